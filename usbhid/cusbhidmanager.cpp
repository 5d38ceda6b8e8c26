#include "cusbhidmanager.h"

#include "cusbhiddevice.h"
#include "cusbhidenum.h"
#include "cusbhidpipe.h"

#include <cerrno>
#include <cstring>

bool CUsbHidManager::SkippedInterface::IsPermissionProblem() const
{
    return reason.find(std::strerror(EACCES)) != std::string::npos ||
           reason.find(std::strerror(EPERM)) != std::string::npos;
}

CUsbHidManager::CUsbHidManager()
{
    m_bApi = CUsbHidApi::acquire();
}

CUsbHidManager::~CUsbHidManager()
{
    if (m_pRecipientWindow)
        unregisterDeviceNotification();
    removeAllDevices();
    if (m_bApi)
        CUsbHidApi::release();
}

void CUsbHidManager::setFilter(uint16_t vendorId, uint16_t productId, const std::string& product,
                               const std::string& extraString, int selector)
{
    m_Filter.vendorId = vendorId;
    m_Filter.productId = productId;
    m_Filter.product = product;
    m_Filter.extraString = extraString;
    m_Filter.selector = selector;
}

int CUsbHidManager::enumerate()
{
    removeAllDevices();
    const CUsbHidFilter filter = m_Filter;
    return CUsbHidEnum().enumerateInto(*this, filter);
}

uint8_t CUsbHidManager::deviceCount() const
{
    return static_cast<uint8_t>(m_Devices.size() > 255 ? 255 : m_Devices.size());
}

CUsbHidDevice* CUsbHidManager::device(uint8_t index) const
{
    return index < m_Devices.size() ? m_Devices[index] : nullptr;
}

int CUsbHidManager::addDevice()
{
    if (m_Devices.size() >= 256)
        return -1; // indices are 8-bit
    m_Devices.push_back(new CUsbHidDevice);
    return static_cast<int>(m_Devices.size() - 1);
}

bool CUsbHidManager::removeDevice(uint8_t index)
{
    if (index >= m_Devices.size())
        return false;
    delete m_Devices[index];
    m_Devices.erase(m_Devices.begin() + index);
    return true;
}

void CUsbHidManager::removeAllDevices()
{
    for (CUsbHidDevice* device : m_Devices)
        delete device;
    m_Devices.clear();
}

bool CUsbHidManager::moveDevice(uint8_t from, uint8_t to)
{
    if (from >= m_Devices.size() || to >= m_Devices.size())
        return false;
    CUsbHidDevice* device = m_Devices[from];
    m_Devices.erase(m_Devices.begin() + from);
    m_Devices.insert(m_Devices.begin() + to, device);
    return true;
}

CUsbHidDevice* CUsbHidManager::findDevice(const CUsbHidPipe* pipe) const
{
    if (!pipe)
        return nullptr;
    const int index = findDeviceByNode(pipe->deviceNode());
    return index < 0 ? nullptr : m_Devices[static_cast<size_t>(index)];
}

int CUsbHidManager::findDeviceByNode(const CUsbHidNode& node) const
{
    if (node.isNull())
        return -1; // interfaces whose device is unknown are never grouped
    for (size_t i = 0; i < m_Devices.size(); ++i)
        if (m_Devices[i]->node() == node)
            return static_cast<int>(i);
    return -1;
}

int CUsbHidManager::claimDevices(int count, int mode)
{
    const int target = count == -1 ? static_cast<int>(m_Devices.size()) : count;
    if (m_Devices.empty() || target <= 0)
        return 0;
    int claimed = 0;
    size_t i = 0;
    while (i < m_Devices.size())
    {
        if (m_Devices[i]->claim(true))
        {
            if (++claimed == target)
            {
                if (mode == 2)
                    while (m_Devices.size() > i + 1)
                        removeDevice(static_cast<uint8_t>(m_Devices.size() - 1));
                return target;
            }
            ++i;
        }
        else if (mode == 1 || mode == 2)
        {
            removeDevice(static_cast<uint8_t>(i));
        }
        else
        {
            ++i;
        }
    }
    return claimed;
}

int CUsbHidManager::isDeviceClaimedElsewhere(uint8_t index) const
{
    if (index >= m_Devices.size())
        return -1;
    return m_Devices[index]->isClaimedElsewhere() ? 1 : 0;
}

int CUsbHidManager::removeDevicesClaimedElsewhere()
{
    int removed = 0;
    size_t i = 0;
    while (i < m_Devices.size())
    {
        if (m_Devices[i]->isClaimedElsewhere())
        {
            removeDevice(static_cast<uint8_t>(i));
            ++removed;
        }
        else
        {
            ++i;
        }
    }
    return removed;
}

UsbHidResult CUsbHidManager::registerDeviceNotification(void* window)
{
    if (m_pRecipientWindow)
        return HID_ALREADY_REGISTERED;
    if (!window)
        return HID_NO_RECIPIENT;
    // Nothing on this platform delivers window messages: the recipient is only recorded,
    // and device changes reach handleDeviceChange from whoever observes them.
    m_pRecipientWindow = window;
    return HID_OK;
}

UsbHidResult CUsbHidManager::unregisterDeviceNotification()
{
    if (!m_pRecipientWindow)
        return HID_NOT_REGISTERED;
    m_pRecipientWindow = nullptr;
    return HID_OK;
}

UsbHidResult CUsbHidManager::handleDeviceChange(unsigned event, const void* header)
{
    if (!m_pRecipientWindow)
        return HID_NOT_REGISTERED;
    if (event != USBHID_DEVICE_ARRIVAL && event != USBHID_DEVICE_REMOVE_COMPLETE)
        return HID_EVENT_IGNORED;
    const CUsbHidDeviceChangeHeader* h = static_cast<const CUsbHidDeviceChangeHeader*>(header);
    if (!h || h->deviceType != USBHID_DEVICE_TYPE_INTERFACE)
        return HID_NO_CHANGE;
    if (m_Devices.empty())
        return HID_DEVICE_NOT_PRESENT;
    bool notPresent = false;
    bool changed = false;
    for (CUsbHidDevice* device : m_Devices)
        for (uint8_t i = 0; i < device->pipeCount(); ++i)
        {
            const UsbHidResult r = device->pipe(i)->deviceChanged(event);
            if (r == HID_DEVICE_NOT_PRESENT)
                notPresent = true;
            else if (r == HID_RECONNECTED || r == HID_DEVICE_REMOVED)
                changed = true;
        }
    if (notPresent)
        return HID_DEVICE_NOT_PRESENT;
    return changed ? HID_DEVICE_CHANGED : HID_NO_CHANGE;
}

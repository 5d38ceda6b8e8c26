/*
 * Owns the devices found by an enumeration and looks them up by index, pipe or node. The search
 * itself is done by CUsbHidEnum, which receives this manager together with a copy of the filter.
 * Pointers handed out stay valid only until their device is removed, and each enumerate() removes
 * them all.
 */
#include "cusbhidmanager.h"

#include "cusbhiddevice.h"
#include "cusbhidenum.h"
#include "cusbhidpipe.h"

#include <cerrno>
#include <cstring>

bool CUsbHidManager::SkippedInterface::IsPermissionProblem() const
{
    // Works on the message text, so reason must contain the strerror() wording unchanged.
    return reason.find(std::strerror(EACCES)) != std::string::npos ||
           reason.find(std::strerror(EPERM)) != std::string::npos;
}

CUsbHidManager::CUsbHidManager()
{
    m_bApi = CUsbHidApi::acquire();
}

CUsbHidManager::~CUsbHidManager()
{
    // Devices go before the API is released, since they may still hold open interfaces. The
    // release must match a successful acquire.
    removeAllDevices();
    if (m_bApi)
        CUsbHidApi::release();
}

void CUsbHidManager::setFilter(uint16_t vendorId, uint16_t productId, const std::string& product,
                               const std::string& extraString, int selector)
{
    // Takes effect at the next enumerate(); devices already held are not filtered again.
    m_Filter.vendorId = vendorId;
    m_Filter.productId = productId;
    m_Filter.product = product;
    m_Filter.extraString = extraString;
    m_Filter.selector = selector;
}

UsbHidResult CUsbHidManager::enumerate()
{
    removeAllDevices();
    const CUsbHidFilter filter = m_Filter;
    return CUsbHidEnum().enumerateInto(*this, filter);
}

uint8_t CUsbHidManager::deviceCount() const
{
    // Capped because 256 devices would wrap to 0 in 8 bits.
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
    // Later devices move down by one, so indices held by callers above this one go stale.
    m_Devices.erase(m_Devices.begin() + index);
    return true;
}

void CUsbHidManager::removeAllDevices()
{
    for (CUsbHidDevice* device : m_Devices)
        delete device;
    m_Devices.clear();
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

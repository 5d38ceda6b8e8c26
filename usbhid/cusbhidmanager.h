#ifndef CUSBHIDMANAGER_H
#define CUSBHIDMANAGER_H

#include "cusbhidapi.h"
#include "usbhidresult.h"

#include <cstdint>
#include <string>
#include <vector>

class CUsbHidDevice;
class CUsbHidPipe;

// The filter of one enumeration.
struct CUsbHidFilter
{
    uint16_t vendorId = 0;  // 0 accepts any
    uint16_t productId = 0; // 0 accepts any
    std::string product;    // empty accepts any
    std::string extraString;
    int selector = -1; // only the low 8 bits, signed, count: -1 accepts any, 0 or more none
};

// Finds HID interfaces that pass a filter and keeps them, grouped into devices
// and in device-tree order.
class CUsbHidManager
{
public:
    // An interface that passed the ID filter but could not be opened.
    struct SkippedInterface
    {
        std::string node;
        uint16_t vendorId = 0;
        uint16_t productId = 0;
        std::string reason; // e.g. "open /dev/hidraw3: Permission denied"

        // The login may not open it (EACCES or EPERM): the udev rule would help.
        bool isPermissionProblem() const;
    };

    CUsbHidManager();
    virtual ~CUsbHidManager();

    void setFilter(uint16_t vendorId, uint16_t productId, const std::string& product,
                   const std::string& extraString, int selector);
    const CUsbHidFilter& filter() const { return m_Filter; }

    // Removes all devices, then lists the HID interfaces and keeps those that pass the
    // filter. HID_OK, or HID_LIST_FAILED with the reason in lastError().
    UsbHidResult enumerate();
    const std::string& lastError() const { return m_strLastError; }
    // The system's own reason alone, for callers that say the rest in their words.
    const std::string& listError() const { return m_strListError; }

    uint8_t deviceCount() const;
    CUsbHidDevice* device(uint8_t index) const;
    int addDevice();
    bool removeDevice(uint8_t index);
    void removeAllDevices();
    CUsbHidDevice* findDevice(const CUsbHidPipe* pipe) const;
    int findDeviceByNode(const CUsbHidNode& node) const;

    // Lines of the last enumeration: slow identifications, interfaces that could
    // not be opened, and why the interfaces could not be listed.
    const std::vector<std::string>& diagnostics() const { return m_Diagnostics; }
    const std::vector<SkippedInterface>& skippedInterfaces() const { return m_Skipped; }

private:
    friend class CUsbHidEnum;

    CUsbHidManager(const CUsbHidManager&) = delete;
    CUsbHidManager& operator=(const CUsbHidManager&) = delete;

    CUsbHidFilter m_Filter;
    std::vector<CUsbHidDevice*> m_Devices;
    std::vector<std::string> m_Diagnostics;
    std::vector<SkippedInterface> m_Skipped;
    std::string m_strLastError;
    std::string m_strListError;
    bool m_bApi = false;
};

#endif // CUSBHIDMANAGER_H

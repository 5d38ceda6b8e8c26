#ifndef CUSBHIDDEVICEINFO_H
#define CUSBHIDDEVICEINFO_H

#include <cstdint>
#include <string>

// Identity of a device as read from one of its interfaces.
class CUsbHidDeviceInfo
{
public:
    virtual ~CUsbHidDeviceInfo() {}

    std::string manufacturer;
    std::string product; // string descriptor 2
    std::string
        extraString; // descriptor 5 when the product string equals descriptor 2, else the product string
    std::string serialNumber;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint16_t versionNumber = 0;
};

#endif // CUSBHIDDEVICEINFO_H

#ifndef CUSBHIDSYSFS_H
#define CUSBHIDSYSFS_H

// Parsers of the sysfs texts the Linux backend reads. Plain C++; the input is
// whatever the files hold, so every parser is safe on any bytes.

#include "cusbhidapi.h"

#include <cstdint>
#include <string>

class CUsbHidSysfs
{
public:
    virtual ~CUsbHidSysfs() {}

    // 1 to 8 hex digits and nothing else.
    static bool parseHex(const std::string& text, uint32_t& value);
    // The value of KEY= in a uevent file (one KEY=value per line).
    static bool ueventValue(const std::string& uevent, const char* key, std::string& value);
    // HID_ID=<bus>:<vendor, 8 hex>:<product, 8 hex>; vendor and product must fit 16 bits.
    static bool parseHidId(const std::string& uevent, CUsbHidAttributes& attributes);
};

#endif // CUSBHIDSYSFS_H

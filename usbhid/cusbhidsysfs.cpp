/*
 * Extracts the vendor and product numbers from uevent text. parseHidId has ueventValue find the
 * HID_ID line, cuts its value at the colons and passes both numbers to parseHex. No state is kept,
 * and outputs are written only on success.
 */
#include "cusbhidsysfs.h"

#include <cstring>

bool CUsbHidSysfs::parseHex(const std::string& text, uint32_t& value)
{
    // strtoul alone would take a sign, leading blanks, or stop at an embedded zero
    // byte ("-ffffffff" as 1, "12\0zz" as 0x12).
    if (text.empty() || text.size() > 8)
        return false;
    uint32_t v = 0;
    for (const char c : text)
    {
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        // Eight digits fill the 32 bits exactly, so the shift loses none: "1a" gives 1, then 0x1A.
        v = (v << 4) | digit;
    }
    value = v;
    return true;
}

bool CUsbHidSysfs::ueventValue(const std::string& uevent, const char* key, std::string& value)
{
    const size_t keyLength = std::strlen(key);
    size_t start = 0;
    while (start < uevent.size())
    {
        size_t end = uevent.find('\n', start);
        if (end == std::string::npos)
            end = uevent.size();
        // The length test keeps the '=' lookup inside this line; the '=' itself rejects longer
        // keys that begin with key.
        if (end - start > keyLength && uevent.compare(start, keyLength, key) == 0 &&
            uevent[start + keyLength] == '=')
        {
            value = uevent.substr(start + keyLength + 1, end - start - keyLength - 1);
            return true;
        }
        start = end + 1;
    }
    return false;
}

bool CUsbHidSysfs::parseHidId(const std::string& uevent, CUsbHidAttributes& attributes)
{
    std::string id;
    if (!ueventValue(uevent, "HID_ID", id))
        return false;
    const size_t first = id.find(':');
    // Without a first colon, second becomes npos too, so one test covers both.
    const size_t second = first == std::string::npos ? first : id.find(':', first + 1);
    if (second == std::string::npos)
        return false;
    uint32_t vendor = 0, product = 0;
    // A third colon would land in the product text, where parseHex refuses it.
    if (!parseHex(id.substr(first + 1, second - first - 1), vendor) ||
        !parseHex(id.substr(second + 1), product) || vendor > 0xFFFF || product > 0xFFFF)
        return false;
    attributes.vendorId = static_cast<uint16_t>(vendor);
    attributes.productId = static_cast<uint16_t>(product);
    return true;
}

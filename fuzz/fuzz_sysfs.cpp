// The uevent and ID parsers on any text, checked against what they promise.
#include "cusbhidsysfs.h"

#include <cstdlib>
#include <string>

namespace
{
// The test's own idea of plain hex: one to eight digits, so the value fits 32 bits. No sign, space
// or prefix passes; "0x1F" fails at the x.
bool IsHexDigits(const std::string& text)
{
    if (text.empty() || text.size() > 8)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    uint32_t value = 0;
    const bool hex = CUsbHidSysfs::parseHex(text, value);
    // strtoul alone would take spaces, a sign or "0x", so the digit check comes first and the
    // values are compared only for plain hex.
    if (hex != IsHexDigits(text) || (hex && value != std::strtoul(text.c_str(), nullptr, 16)))
        std::abort();

    std::string id;
    CUsbHidAttributes attributes;
    const bool parsed = CUsbHidSysfs::parseHidId(text, attributes);
    if (parsed)
    {
        // The IDs must come from an HID_ID line whose fields are plain hex.
        if (!CUsbHidSysfs::ueventValue(text, "HID_ID", id))
            std::abort();
        // In "0003:00001234:0000ABCD" the colons are at 4 and 13, so the fields checked are
        // "00001234" and "0000ABCD"; the one before the first colon is not.
        const size_t first = id.find(':');
        const size_t second = id.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos ||
            !IsHexDigits(id.substr(first + 1, second - first - 1)) || !IsHexDigits(id.substr(second + 1)))
            std::abort();
    }
    std::string value2;
    if (CUsbHidSysfs::ueventValue(text, "HID_NAME", value2) && value2.find('\n') != std::string::npos)
        std::abort();
    return 0;
}

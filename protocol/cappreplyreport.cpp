/*
 * Reads fields and data out of a reply whose contents come from the device. The single-byte
 * readers check the payload size before they index it, and the wider readers are built on them.
 * Copying goes through copyFrom, which sizes the buffer before it fills it.
 */
#include "cappreplyreport.h"

#include <cstring>

CAppReplyReport::CAppReplyReport(const CUsbHidReport& report)
{
    copyFrom(report);
}

CAppReplyReport::CAppReplyReport(const CAppReplyReport& other) : CUsbHidReport()
{
    copyFrom(other);
}

CAppReplyReport& CAppReplyReport::operator=(const CAppReplyReport& other)
{
    // Copying onto itself would hand memcpy the same memory as source and destination, which it
    // does not allow.
    if (this != &other)
        copyFrom(other);
    return *this;
}

CAppReplyReport::~CAppReplyReport() {}

void CAppReplyReport::copyFrom(const CUsbHidReport& report)
{
    // resize keeps the buffer when the size is unchanged, so a queue of
    // same-sized reports copies without allocating.
    resize(report.size());
    std::memcpy(data(), report.data(), report.size());
}

uint8_t CAppReplyReport::command() const
{
    return payloadLength() > 0 ? payload()[0] : 0;
}

uint8_t CAppReplyReport::status() const
{
    return payloadLength() > 1 ? payload()[1] : 0;
}

uint8_t CAppReplyReport::length() const
{
    return payloadLength() > 2 ? payload()[2] : 0;
}

unsigned CAppReplyReport::maxLength() const
{
    // The subtraction is unsigned: without the test, a 2-byte payload would give a huge capacity
    // instead of 0.
    return payloadLength() > APP_HEADER ? payloadLength() - APP_HEADER : 0;
}

uint8_t CAppReplyReport::byteAt(unsigned index) const
{
    return index < maxLength() ? payload()[APP_HEADER + index] : 0;
}

uint16_t CAppReplyReport::wordAt(unsigned index) const
{
    // A word that straddles the end keeps its low byte: with capacity 5, index 4 gives byte 4 and
    // a high byte of 0.
    return static_cast<uint16_t>(byteAt(index) | (byteAt(index + 1) << 8));
}

uint32_t CAppReplyReport::longAt(unsigned index) const
{
    return static_cast<uint32_t>(wordAt(index)) | (static_cast<uint32_t>(wordAt(index + 2)) << 16);
}

const uint8_t* CAppReplyReport::dataAt(unsigned index) const
{
    return index < maxLength() ? payload() + APP_HEADER + index : nullptr;
}

bool CAppReplyReport::copyData(unsigned index, void* dest, unsigned n) const
{
    uint8_t* out = static_cast<uint8_t*>(dest);
    const unsigned cap = maxLength();
    // Comparing cap - index with n avoids index + n, which could wrap. With cap 61, index 60 and n
    // 4, one byte is copied, three are zeroed and the result is false.
    const unsigned inside = index < cap ? (cap - index < n ? cap - index : n) : 0;
    if (inside > 0)
        std::memcpy(out, payload() + APP_HEADER + index, inside);
    if (inside < n)
        std::memset(out + inside, 0, n - inside);
    return inside == n;
}

/*
 * Manages the report buffer, which each constructor allocates through resize() so that copying and
 * the accessors can rely on it.
 */
#include "cusbhidreport.h"

#include <cstring>

CUsbHidReport::CUsbHidReport()
{
    resize(1);
}

CUsbHidReport::CUsbHidReport(uint8_t payloadLength)
{
    // Computed in 16 bits: a payload of 255 needs 256 bytes.
    resize(static_cast<uint16_t>(payloadLength + 1));
}

CUsbHidReport::CUsbHidReport(const CUsbHidReport& other)
{
    resize(1);
    assign(other);
}

CUsbHidReport& CUsbHidReport::operator=(const CUsbHidReport& other)
{
    if (this != &other)
        assign(other);
    return *this;
}

CUsbHidReport::~CUsbHidReport()
{
    delete[] m_pData;
}

void CUsbHidReport::resize(uint16_t size)
{
    if (size == 0)
        size = 1; // the report-ID byte always exists
    if (m_pData && size == m_nSize)
        return;
    delete[] m_pData;
    m_pData = new uint8_t[size]();
    m_nSize = size;
}

void CUsbHidReport::assign(const CUsbHidReport& other)
{
    const uint8_t mine = static_cast<uint8_t>(m_nSize - 1);
    const uint8_t theirs = static_cast<uint8_t>(other.m_nSize - 1);
    // Grows only: copying 65 bytes into a 9-byte report resizes it to 65, while copying 9 into 65
    // replaces the first 9 bytes and keeps the size.
    if (!m_pData || mine < theirs)
        resize(static_cast<uint16_t>(theirs + 1));
    // Never copy more than either buffer holds, whatever the 8-bit length arithmetic says.
    const uint16_t n = other.m_nSize < m_nSize ? other.m_nSize : m_nSize;
    std::memcpy(m_pData, other.m_pData, n);
}

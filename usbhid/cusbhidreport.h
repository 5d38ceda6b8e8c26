#ifndef CUSBHIDREPORT_H
#define CUSBHIDREPORT_H

#include <cstdint>

// One HID report as it crosses the wire: byte 0 is the report ID (always 0
// here), bytes 1..size-1 are the payload. The buffer always exists and is
// zero-filled whenever it is (re)allocated.
class CUsbHidReport
{
public:
    CUsbHidReport();
    explicit CUsbHidReport(uint8_t payloadLength);
    CUsbHidReport(const CUsbHidReport& other);
    CUsbHidReport& operator=(const CUsbHidReport& other);
    virtual ~CUsbHidReport();

    // Reallocates (zero-filled) unless the size is unchanged; then the contents stay.
    void resize(uint16_t size);
    void setPayloadLength(uint8_t n) { resize(static_cast<uint16_t>(n + 1)); }
    uint16_t payloadLength() const { return static_cast<uint16_t>(m_nSize - 1); }

    uint16_t size() const { return m_nSize; }
    uint8_t* data() { return m_pData; }
    const uint8_t* data() const { return m_pData; }
    uint8_t* payload() { return m_pData + 1; }
    const uint8_t* payload() const { return m_pData + 1; }

    uint8_t reportId() const { return m_pData[0]; }
    void setReportId(uint8_t id) { m_pData[0] = id; }

    // Copies another report; a longer report is never shrunk (the tail stays).
    void assign(const CUsbHidReport& other);

private:
    uint8_t* m_pData = nullptr;
    uint16_t m_nSize = 0;
};

#endif // CUSBHIDREPORT_H

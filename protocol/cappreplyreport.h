#ifndef CAPPREPLYREPORT_H
#define CAPPREPLYREPORT_H

#include "cusbhidreport.h"

#include <QMetaType>

#include <cstdint>

// A reply report of the limiter protocol (and the base of the command report).
// Payload byte 0 = command code (0xE0 events, 0xEF service), byte 1 = status
// (1 = success), byte 2 = data length n, data from payload byte 3.
//
// Every reader is bounds-safe: the data length byte comes from the device and
// may claim more than the report holds, so readers look only at the report's
// capacity (maxLength()) and read what lies outside it as 0.
// Copies are exact (same size), unlike CUsbHidReport::assign, so a reply
// copied into a slot that once held a longer report carries no stale tail.
class CAppReplyReport : public CUsbHidReport
{
public:
    static constexpr unsigned APP_HEADER = 3; // command, parameter/status, data length

    CAppReplyReport() = default;
    explicit CAppReplyReport(const CUsbHidReport& report);
    CAppReplyReport(const CAppReplyReport& other);
    CAppReplyReport& operator=(const CAppReplyReport& other);
    ~CAppReplyReport() override;

    // Exact copy of any report: same size, same bytes.
    void copyFrom(const CUsbHidReport& report);

    uint8_t command() const;    // payload byte 0 (0 when the report is too short)
    uint8_t status() const;     // payload byte 1
    uint8_t length() const;     // payload byte 2, as the device wrote it
    unsigned maxLength() const; // data capacity: payload length - 3 (0 when shorter)

    // True when the data length byte lies within the capacity. A reply that
    // fails this fails its command.
    bool lengthValid() const { return length() <= maxLength(); }
    // The data length limited to the capacity: what may safely be read.
    unsigned safeLength() const { return lengthValid() ? length() : maxLength(); }

    // Readers by data index (0 = payload byte 3). Outside the capacity they yield 0.
    uint8_t byteAt(unsigned index) const;
    uint16_t wordAt(unsigned index) const; // little-endian
    uint32_t longAt(unsigned index) const; // little-endian
    // Pointer to data byte index, or nullptr when index is outside the capacity.
    const uint8_t* dataAt(unsigned index) const;
    // Copies n data bytes from index into dest. Bytes outside the capacity are
    // written as 0; returns true when all n lay inside it.
    bool copyData(unsigned index, void* dest, unsigned n) const;
};

Q_DECLARE_METATYPE(CAppReplyReport)

#endif // CAPPREPLYREPORT_H

#ifndef CAPPSENDREPORT_H
#define CAPPSENDREPORT_H

#include "cappreplyreport.h"

// A command report. Build it in this order: size it with the pipe's
// outputReportLength, setCommand, setParameter (where the command has one), the
// data with the indexed writers from index 0, and last setLength with the index
// the last writer returned.
//
// Indexed writers return the index after what they would have written. A value
// that does not fit inside the capacity is not written at all, so a returned
// index greater than maxLength() tells the builder that the data did not fit.
class CAppSendReport : public CAppReplyReport
{
public:
    CAppSendReport() = default;
    CAppSendReport(const CAppSendReport& other) = default;
    CAppSendReport& operator=(const CAppSendReport& other) = default;
    ~CAppSendReport() override;

    void setCommand(uint8_t code);
    void setParameter(uint8_t value);
    void setStatus(uint8_t value) { setParameter(value); } // when building a reply (simulator)
    void setLength(uint8_t n);

    unsigned setByte(unsigned index, uint8_t value);
    unsigned setWord(unsigned index, uint16_t value); // little-endian
    unsigned setLong(unsigned index, uint32_t value); // little-endian
    unsigned setBytes(unsigned index, const void* source, uint8_t n);

    // True when data up to (not including) endIndex fits the capacity.
    bool fits(unsigned endIndex) const { return endIndex <= maxLength(); }
};

#endif // CAPPSENDREPORT_H

#ifndef CUSBHIDREPORTDESCRIPTOR_H
#define CUSBHIDREPORTDESCRIPTOR_H

// Parses a HID report descriptor far enough to know the byte lengths of the
// input, output and feature reports, report-ID byte included, as the HID
// capability record counts them. Plain C++: the platform backends use it.

#include <cstddef>
#include <cstdint>
#include <string>

class CUsbHidReportDescriptor
{
public:
    CUsbHidReportDescriptor() {}
    virtual ~CUsbHidReportDescriptor() {}

    // False, with error() naming the fault, for a descriptor that cannot be read;
    // the lengths are then 0.
    bool parse(const uint8_t* data, size_t length);

    // The longest report of each kind in bytes plus the report-ID byte; 0 when none.
    uint16_t inputReportLength() const { return m_nInput; }
    uint16_t outputReportLength() const { return m_nOutput; }
    uint16_t featureReportLength() const { return m_nFeature; }
    // The device numbers its reports (a Report ID item occurs).
    bool usesReportIds() const { return m_bReportIds; }
    const std::string& error() const { return m_strError; }

private:
    uint16_t m_nInput = 0;
    uint16_t m_nOutput = 0;
    uint16_t m_nFeature = 0;
    bool m_bReportIds = false;
    std::string m_strError;
};

#endif // CUSBHIDREPORTDESCRIPTOR_H

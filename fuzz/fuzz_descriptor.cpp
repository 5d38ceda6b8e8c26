// The report-descriptor parser on any bytes: it must not read outside them, and
// its lengths must be 0 when it fails.
#include "cusbhidreportdescriptor.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CUsbHidReportDescriptor parser;
    const bool ok = parser.parse(data, size);
    if (!ok && (parser.inputReportLength() || parser.outputReportLength() || parser.featureReportLength() ||
                parser.error().empty()))
        std::abort();
    return 0;
}

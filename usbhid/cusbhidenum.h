#ifndef CUSBHIDENUM_H
#define CUSBHIDENUM_H

#include "cusbhidapi.h"
#include "cusbhidmanager.h"

#include <vector>

class CUsbHidPipe;

// The work of one enumeration; holds no data.
class CUsbHidEnum
{
public:
    virtual ~CUsbHidEnum() {}

    UsbHidResult listInterfaces(std::vector<CUsbHidInterfaceEntry>& entries, std::string& error) const;
    // HID_OK, or HID_LIST_FAILED with the reason in the manager's lastError().
    UsbHidResult enumerateInto(CUsbHidManager& manager, const CUsbHidFilter& filter) const;
    // The IDs alone, from the records the platform keeps (nothing is opened).
    static bool matchesIds(const CUsbHidAttributes& attributes, const CUsbHidFilter& filter);
    bool matches(const CUsbHidPipe& pipe, const CUsbHidFilter& filter) const;
    bool orderByDeviceTree(CUsbHidManager& manager) const;
    int findDeviceByNode(const CUsbHidManager& manager, const CUsbHidNode& node) const;
};

#endif // CUSBHIDENUM_H

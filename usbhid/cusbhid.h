#ifndef CUSBHID_H
#define CUSBHID_H

// PUBLIC API FIXED (other layers code against it); private members are the backend owner's.
#include "cusbhidapi.h"
#include "usbhidresult.h"

#include <string>
#include <vector>

class CUsbHidReport;
class CUsbHidDeviceInfo;

// One opened HID interface.
class CUsbHid
{
public:
    CUsbHid();
    virtual ~CUsbHid();

    UsbHidResult open(const std::string& path, const CUsbHidSetupRecord& setupDeviceRecord);
    UsbHidResult close();
    bool isOpen() const;
    UsbHidResult checkPresent() const;

    UsbHidResult writeReportTimeout(const CUsbHidReport& report, unsigned milliseconds);
    UsbHidResult writeReport(const CUsbHidReport& report);
    UsbHidResult readReportTimeout(CUsbHidReport& report, unsigned milliseconds);

    // Capability lengths (report-ID byte included); a given report is resized to it first.
    uint16_t inputReportLength(CUsbHidReport* report = nullptr) const;
    uint16_t outputReportLength(CUsbHidReport* report = nullptr) const;

    // Claims this interface against every other open of it (see CUsbHidDevice::claim);
    // HID_OK with a handle for CUsbHidApiTable::releaseClaim.
    UsbHidResult claimInterface(CUsbHidHandle& claim);
    // Who held the interface when the last claim gave HID_IN_USE (see CUsbHidClaimHolder).
    const CUsbHidClaimHolder& claimHolder() const { return m_ClaimHolder; }

    void getDeviceInfo(CUsbHidDeviceInfo& info) const;
    // As above; a slow identification (over 1000 ms) adds a line to `diagnostics`.
    void getDeviceInfo(CUsbHidDeviceInfo& info, std::vector<std::string>* diagnostics) const;
    CUsbHidNode deviceNode() const;

    const std::string& path() const { return m_strPath; }
    const std::string& savedPath() const { return m_strSavedPath; }
    const CUsbHidSetupRecord& setupRecord() const { return m_SetupRecord; }
    const CUsbHidCaps& caps() const { return m_Caps; }
    // Why the last open (or the last start of a pipe's reader) failed, e.g.
    // "open /dev/hidraw3: Permission denied", "start reader for /dev/hidraw3: Too many open files".
    const std::string& lastError() const { return m_strLastError; }

    // Presence of an interface at `path` with this setup record.
    static UsbHidResult checkPresent(const std::string& path, const CUsbHidSetupRecord& record);

protected:
    std::string m_strPath;
    std::string m_strSavedPath;
    CUsbHidHandle m_hHandle = kUsbHidInvalidHandle;
    CUsbHidCaps m_Caps;
    CUsbHidSetupRecord m_SetupRecord;
    const CUsbHidApiTable* m_pApi = nullptr; // bound while this object holds a CUsbHidApi reference
    std::string m_strLastError;
    CUsbHidClaimHolder m_ClaimHolder;

private:
    CUsbHid(const CUsbHid&) = delete;
    CUsbHid& operator=(const CUsbHid&) = delete;
};

#endif // CUSBHID_H

#ifndef CUSBHIDAPI_H
#define CUSBHIDAPI_H

// The HID transport. Error convention of the whole layer: every operation that
// can fail returns a UsbHidResult (HID_OK is success); the object it ran on keeps
// the reason as text, in lastError() of the interface, device or manager. The
// layer shows nothing and throws nothing.
//
// This header: the table of entry points through which every HID and OS call of
// the transport goes. Platform-neutral: no Qt, no OS headers. Each platform
// supplies one table (cusbhidapi_<platform>.cpp); tests may substitute one.
// Entries that can fail return a UsbHidResult and write the reason into `error`.

#include "usbhidresult.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// An OS handle (file descriptor on Linux, HANDLE on Windows); all bits set = invalid.
using CUsbHidHandle = intptr_t;
constexpr CUsbHidHandle kUsbHidInvalidHandle = -1;

// The process that holds a claim, as far as the system tells: a process id of 0
// means it is not known (a claim from another container, or no lock table to read).
struct CUsbHidClaimHolder
{
    int pid = 0;
    std::string program; // its command name, e.g. "limiterconfig"
    std::string user;    // its user's login name, or the user id in digits

    bool isKnown() const { return pid > 0; }
};

// Identity of one HID interface as the device setup lists it; what `open` takes.
struct CUsbHidSetupRecord
{
    // Linux: the class entry R/sys/class/hidraw/<name>; Windows: the interface's device path.
    std::string interfaceEntry;
    // Linux: canonical path of the HID device directory D (filled at open when empty).
    std::string deviceDir;
    // Windows: the configuration-manager node of the interface; unused on Linux.
    uint32_t devInst = 0;

    bool operator==(const CUsbHidSetupRecord& o) const
    {
        return interfaceEntry == o.interfaceEntry && deviceDir == o.deviceDir && devInst == o.devInst;
    }
};

// The grouping node of the interfaces of one physical device (Linux: the
// canonical path of the USB device U). Ordered as a depth-first pre-order walk
// of the device tree visits the nodes: path components compared in turn, a
// parent before its children, numbers in digits compared by value ("1-2" < "1-10").
class CUsbHidNode
{
public:
    CUsbHidNode() {}
    explicit CUsbHidNode(std::string key, uint32_t devInst = 0)
        : m_strKey(std::move(key)), m_nDevInst(devInst)
    {
    }
    virtual ~CUsbHidNode() {}

    bool isNull() const { return m_strKey.empty() && m_nDevInst == 0; }
    const std::string& key() const { return m_strKey; }
    uint32_t devInst() const { return m_nDevInst; }

    bool operator==(const CUsbHidNode& o) const
    {
        return m_nDevInst == o.m_nDevInst && m_strKey == o.m_strKey;
    }
    bool operator!=(const CUsbHidNode& o) const { return !(*this == o); }
    bool operator<(const CUsbHidNode& o) const;

private:
    std::string m_strKey;
    uint32_t m_nDevInst = 0;
};

// One listed interface: the path to open and its setup record.
struct CUsbHidInterfaceEntry
{
    std::string path;
    CUsbHidSetupRecord record;
};

// What the HID attributes request yields.
struct CUsbHidAttributes
{
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint16_t versionNumber = 0;
};

// Report lengths, report-ID byte included; 0 = the interface has no such report.
struct CUsbHidCaps
{
    uint16_t inputReportByteLength = 0;
    uint16_t outputReportByteLength = 0;
    // The device numbers its reports: reads deliver the report-ID byte. Otherwise
    // the backend puts a 0 in front, so every report looks the same on every platform.
    bool numberedReports = false;
};

enum class CUsbHidString
{
    Manufacturer,
    Product,
    SerialNumber,
    Indexed,
};

// Outcome of the reader thread's wait.
enum class CUsbHidWait
{
    Report,  // a report was read
    Stopped, // the stop event was signalled
    Gone,    // the device hung up or failed; nothing more will come
};

struct CUsbHidApiTable
{
    // Lists every present HID interface; HID_LIST_FAILED when they cannot be listed.
    UsbHidResult (*listInterfaces)(std::vector<CUsbHidInterfaceEntry>& entries, std::string& error);
    // Vendor and product ID alone, as cheaply as the platform allows, without opening the node:
    // HID_OK (both 0 when the record names none), HID_READ_FAILED when the record cannot be read.
    UsbHidResult (*getIds)(const CUsbHidSetupRecord& record, CUsbHidAttributes& attributes,
                           std::string& error);
    // IDs and release number from the platform's records, without opening the node.
    bool (*getAttributes)(const CUsbHidSetupRecord& record, CUsbHidAttributes& attributes);
    // A string of the device; false (text empty) when it cannot be supplied.
    bool (*getString)(const CUsbHidSetupRecord& record, CUsbHidString which, int index, std::string& text);
    // Opens the node; completes `record` and fills the capability record.
    UsbHidResult (*openDevice)(const std::string& path, CUsbHidSetupRecord& record, CUsbHidHandle& handle,
                               CUsbHidCaps& caps, std::string& error);
    void (*closeHandle)(CUsbHidHandle handle);
    CUsbHidHandle (*duplicateHandle)(CUsbHidHandle handle);
    // The interface is still listed and its node still exists.
    bool (*isPresent)(const std::string& path, const CUsbHidSetupRecord& record);
    // Writes one report (report-ID byte first) within the limit (-1: no limit).
    UsbHidResult (*writeReport)(CUsbHidHandle handle, const uint8_t* data, size_t length, int milliseconds);
    // Reads one report into `data` (report-ID byte first) within the limit; the rest of
    // `data` after the report is zeroed. waitReport fills `data` the same way.
    UsbHidResult (*readReport)(CUsbHidHandle handle, const CUsbHidCaps& caps, uint8_t* data, size_t length,
                               int milliseconds, size_t* transferred);
    // The grouping node two levels above the HID device.
    CUsbHidNode (*deviceNode)(const CUsbHidSetupRecord& record);

    // Reader thread: an event that wakes it, and a wait on the device and the event together.
    CUsbHidHandle (*createStopEvent)();
    void (*signalStopEvent)(CUsbHidHandle event);
    void (*closeStopEvent)(CUsbHidHandle event);
    CUsbHidWait (*waitReport)(CUsbHidHandle device, CUsbHidHandle stopEvent, const CUsbHidCaps& caps,
                              uint8_t* data, size_t length, size_t* transferred);
    // Waits for the stop event alone (after the device has gone).
    void (*waitStop)(CUsbHidHandle stopEvent);

    // Claims the interface open on `handle` against every other open of it, whatever
    // the other's user or runtime directory; the OS drops the claim when the process ends.
    // HID_OK with a claim handle to release, HID_IN_USE when another open holds it, or
    // HID_CLAIM_FAILED with the reason in `error`. With HID_IN_USE, `holder` names the
    // process that holds the claim when that can be found out.
    UsbHidResult (*claimInterface)(CUsbHidHandle handle, const CUsbHidSetupRecord& record,
                                   CUsbHidHandle& claim, CUsbHidClaimHolder& holder, std::string& error);
    void (*releaseClaim)(CUsbHidHandle claim);
};

// The process-wide binding with its reference count.
class CUsbHidApi
{
public:
    virtual ~CUsbHidApi() {}

    // Takes a reference; binds the platform table on the first one. True when usable.
    static bool acquire();
    // Gives a reference back; unbinds on the last one.
    static void release();
    static int referenceCount();
    // The bound table, or null while nothing is bound.
    static const CUsbHidApiTable* table();

    // The table a binding uses (null = the platform's own). For tests and ports.
    static void setPlatformTable(const CUsbHidApiTable* table);
    static const CUsbHidApiTable* platformTable(); // the built-in backend's table
    // The directory where the built-in backend finds device nodes (under
    // ZELVO_HID_ROOT on Linux), for watching them come and go; empty where
    // nodes are not files in one directory.
    static std::string nodeDirectory();
};

#endif // CUSBHIDAPI_H

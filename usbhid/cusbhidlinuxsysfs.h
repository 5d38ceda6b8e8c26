#ifndef CUSBHIDLINUXSYSFS_H
#define CUSBHIDLINUXSYSFS_H

// What the Linux backend reads from sysfs below ZELVO_HID_ROOT: the list of hidraw
// interfaces, their IDs, strings and grouping node. Plain C++ and POSIX, no Qt.
// Only regular files are read, opened without blocking: a FIFO or a device node
// planted in the tree would otherwise hang open() or read().

#include "cusbhidapi.h"
#include "usbhidresult.h"

#include <string>
#include <vector>

class CUsbHidLinuxSysfs
{
public:
    static constexpr size_t MaxAttributeBytes = 4096;

    virtual ~CUsbHidLinuxSysfs() {}

    // The root of the tree, read anew each time; "" stands for "/".
    static std::string Root();
    // "<what> <path>: <strerror(error)>".
    static std::string ErrnoText(const char* what, const std::string& path, int error);
    // At most MaxAttributeBytes of a regular file; HID_READ_FAILED with the reason.
    static UsbHidResult ReadFile(const std::string& path, std::string& content, std::string& error);
    // A text attribute without its line end; false when it cannot be read.
    static bool ReadAttribute(const std::string& path, std::string& text);
    static std::string Canonical(const std::string& path); // empty when it does not resolve
    static std::string Parent(const std::string& path);
    // The HID device directory D of an interface.
    static std::string DeviceDir(const CUsbHidSetupRecord& record);
    // The USB device U: two levels above the HID device D.
    static std::string UsbDeviceDir(const CUsbHidSetupRecord& record);

    // The entries of the API table that read sysfs.
    static UsbHidResult ListInterfaces(std::vector<CUsbHidInterfaceEntry>& entries, std::string& error);
    static UsbHidResult GetIds(const CUsbHidSetupRecord& record, CUsbHidAttributes& attributes,
                               std::string& error);
    static bool GetAttributes(const CUsbHidSetupRecord& record, CUsbHidAttributes& attributes);
    static bool GetString(const CUsbHidSetupRecord& record, CUsbHidString which, int index,
                          std::string& text);
    static CUsbHidNode DeviceNode(const CUsbHidSetupRecord& record);

private:
    // The IDs of HID_ID in the HID device's uevent; `named` false when it has none.
    static UsbHidResult ReadIds(const CUsbHidSetupRecord& record, CUsbHidAttributes& attributes, bool& named,
                                std::string& error);
};

#endif // CUSBHIDLINUXSYSFS_H

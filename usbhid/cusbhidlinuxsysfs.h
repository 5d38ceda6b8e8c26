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
    static std::string treeRoot();
    // "<what> <path>: <strerror(error)>".
    static std::string errnoText(const char* what, const std::string& path, int error);
    // At most MaxAttributeBytes of a regular file; HID_READ_FAILED with the reason.
    static UsbHidResult readFile(const std::string& path, std::string& content, std::string& error);
    // A text attribute without its line end; false when it cannot be read.
    static bool readAttribute(const std::string& path, std::string& text);
    static std::string canonical(const std::string& path); // empty when it does not resolve
    static std::string parent(const std::string& path);
    // The HID device directory D of an interface.
    static std::string deviceDir(const CUsbHidSetupRecord& record);
    // The USB device U: two levels above the HID device D.
    static std::string usbDeviceDir(const CUsbHidSetupRecord& record);

    // The entries of the API table that read sysfs.
    static UsbHidResult listInterfaces(std::vector<CUsbHidInterfaceEntry>& entries, std::string& error);
    static UsbHidResult getIds(const CUsbHidSetupRecord& record, CUsbHidAttributes& attributes,
                               std::string& error);
    static bool getAttributes(const CUsbHidSetupRecord& record, CUsbHidAttributes& attributes);
    static bool getString(const CUsbHidSetupRecord& record, CUsbHidString which, int index,
                          std::string& text);
    static CUsbHidNode deviceNode(const CUsbHidSetupRecord& record);

private:
    // The IDs of HID_ID in the HID device's uevent; `named` false when it has none.
    static UsbHidResult readIds(const CUsbHidSetupRecord& record, CUsbHidAttributes& attributes, bool& named,
                                std::string& error);
};

#endif // CUSBHIDLINUXSYSFS_H

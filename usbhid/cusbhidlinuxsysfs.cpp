/*
 * Reads HID interface data straight from the sysfs tree below Root(), keeping no state between
 * calls. ListInterfaces turns the hidraw class directory into entries, and the other calls take
 * the record of such an entry. From a record, DeviceDir finds the HID device's directory and
 * UsbDeviceDir climbs from there to the USB device. IDs come first from the HID device's uevent
 * and then from the USB attributes, while strings are sought in the opposite order. File contents
 * are read through ReadFile, which caps the size and refuses anything but regular files.
 */
#if defined(__linux__)

#include "cusbhidlinuxsysfs.h"

#include "cusbhidsysfs.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Looks at the first character only; NaturalLess passes it one character at a time.
bool IsDigitsName(const std::string& a)
{
    return !a.empty() && a[0] >= '0' && a[0] <= '9';
}

// hidraw2 before hidraw10.
bool NaturalLess(const std::string& a, const std::string& b)
{
    // Walks both names together, comparing digit runs by value and other characters one by one.
    // For hidraw2 and hidraw10 the letters match, then 2 < 10 decides, where a plain string
    // comparison would put hidraw10 first.
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
    {
        if (IsDigitsName(a.substr(i, 1)) && IsDigitsName(b.substr(j, 1)))
        {
            size_t ie = i, je = j;
            while (ie < a.size() && a[ie] >= '0' && a[ie] <= '9')
                ++ie;
            while (je < b.size() && b[je] >= '0' && b[je] <= '9')
                ++je;
            const unsigned long long x = std::strtoull(a.substr(i, ie - i).c_str(), nullptr, 10);
            const unsigned long long y = std::strtoull(b.substr(j, je - j).c_str(), nullptr, 10);
            if (x != y)
                return x < y;
            i = ie;
            j = je;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j))
        return a.size() - i < b.size() - j;
    // Reached when the names differ at most in leading zeros, such as hidraw02 and hidraw2. The
    // plain comparison still orders them, so only identical names count as equal, which gives
    // std::sort a consistent order.
    return a < b;
}

} // namespace

std::string CUsbHidLinuxSysfs::ErrnoText(const char* what, const std::string& path, int error)
{
    return std::string(what) + " " + path + ": " + std::strerror(error);
}

std::string CUsbHidLinuxSysfs::Root()
{
    const char* env = std::getenv("ZELVO_HID_ROOT");
    // An empty variable counts as unset. Trailing slashes go, so "/" becomes "" and "/tmp/t/"
    // becomes "/tmp/t"; callers append "/sys/..." without doubling the slash.
    std::string root = env && *env ? env : "/";
    while (!root.empty() && root.back() == '/')
        root.pop_back();
    return root;
}

UsbHidResult CUsbHidLinuxSysfs::ReadFile(const std::string& path, std::string& content, std::string& error)
{
    content.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
    {
        // errno is saved first and restored last, because building the message or closing the
        // descriptor may change it and a caller may still want the cause.
        const int e = errno;
        error = ErrnoText("read", path, e);
        errno = e;
        return HID_READ_FAILED;
    }
    // The check is made on the open descriptor, not the path, so the file examined is the very
    // file that is read.
    struct stat st;
    if (::fstat(fd, &st) != 0)
    {
        const int e = errno;
        ::close(fd);
        error = ErrnoText("stat", path, e);
        errno = e;
        return HID_READ_FAILED;
    }
    if (!S_ISREG(st.st_mode))
    {
        ::close(fd);
        error = "read " + path + ": not a regular file";
        errno = EINVAL;
        return HID_READ_FAILED;
    }
    char buffer[MaxAttributeBytes];
    size_t total = 0;
    // One read() may return less than asked for, so reading goes on until the end of the file or a
    // full buffer. Content beyond 4096 bytes is cut off without an error.
    while (total < sizeof buffer)
    {
        const ssize_t n = ::read(fd, buffer + total, sizeof buffer - total);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        total += static_cast<size_t>(n);
    }
    ::close(fd);
    content.assign(buffer, total);
    return HID_OK;
}

bool CUsbHidLinuxSysfs::ReadAttribute(const std::string& path, std::string& text)
{
    std::string ignored;
    if (ReadFile(path, text, ignored) != HID_OK)
        return false;
    // Strips all trailing newlines and NULs, so "1234\n" gives "1234". An empty attribute still
    // counts as read and returns true.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\0'))
        text.pop_back();
    return true;
}

std::string CUsbHidLinuxSysfs::Canonical(const std::string& path)
{
    // With a null buffer realpath() allocates the result, which must be released with free().
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return std::string();
    std::string result(resolved);
    std::free(resolved);
    return result;
}

std::string CUsbHidLinuxSysfs::Parent(const std::string& path)
{
    // "/a/b" gives "/a", "/a" gives "/", and a name without a slash gives an empty string.
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return slash == 0 ? "/" : std::string();
    return path.substr(0, slash);
}

std::string CUsbHidLinuxSysfs::DeviceDir(const CUsbHidSetupRecord& record)
{
    // The link must be resolved before anyone takes its parent: Parent works on the text alone,
    // and from the unresolved path it would climb the class directory instead of the device tree.
    return record.deviceDir.empty() ? Canonical(record.interfaceEntry + "/device") : record.deviceDir;
}

std::string CUsbHidLinuxSysfs::UsbDeviceDir(const CUsbHidSetupRecord& record)
{
    const std::string d = DeviceDir(record);
    // Steps over the USB interface directory: ".../1-2/1-2:1.0/0003:1234:5678.0001" gives
    // ".../1-2". For a device on another bus the result is merely some ancestor directory, so
    // callers must cope with missing USB attributes.
    return d.empty() ? std::string() : Parent(Parent(d));
}

UsbHidResult CUsbHidLinuxSysfs::ListInterfaces(std::vector<CUsbHidInterfaceEntry>& entries,
                                               std::string& error)
{
    entries.clear();
    const std::string root = Root();
    const std::string classDir = root + "/sys/class/hidraw";
    DIR* dir = ::opendir(classDir.c_str());
    if (!dir)
    {
        // Saved before stat() below can overwrite it.
        const int e = errno;
        // Without the hidraw class a sysfs simply has no HID interfaces; without a sysfs
        // there is nothing to list.
        struct stat st;
        if (e == ENOENT && ::stat((root + "/sys/class").c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return HID_OK;
        error = ErrnoText("open", classDir, e);
        return HID_LIST_FAILED;
    }
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(dir))
    {
        if (entry->d_name[0] == '.')
            continue;
        names.push_back(entry->d_name);
    }
    ::closedir(dir);
    // readdir() promises no order; sorting makes the list repeatable and puts the numbers in
    // sequence.
    std::sort(names.begin(), names.end(), NaturalLess);
    entries.reserve(names.size());
    for (const std::string& name : names)
    {
        CUsbHidInterfaceEntry entry;
        // The same name serves twice: below /dev as the node to open, and below the class
        // directory as the key for later sysfs lookups.
        entry.path = root + "/dev/" + name;
        entry.record.interfaceEntry = classDir + "/" + name;
        entries.push_back(std::move(entry));
    }
    return HID_OK;
}

UsbHidResult CUsbHidLinuxSysfs::GetIds(const CUsbHidSetupRecord& record, CUsbHidAttributes& attributes,
                                       std::string& error)
{
    // The flag is dropped here, so HID_OK means only that the uevent was readable; without a
    // usable HID_ID the attributes keep the caller's values.
    bool named = false;
    return ReadIds(record, attributes, named, error);
}

UsbHidResult CUsbHidLinuxSysfs::ReadIds(const CUsbHidSetupRecord& record, CUsbHidAttributes& attributes,
                                        bool& named, std::string& error)
{
    named = false;
    std::string uevent;
    const std::string path =
        record.deviceDir.empty() ? record.interfaceEntry + "/device/uevent" : record.deviceDir + "/uevent";
    const UsbHidResult result = ReadFile(path, uevent, error);
    if (result != HID_OK)
        return result;
    // Parsed into a temporary so that only the two IDs are copied, and only on success; the
    // version number and the rest of the caller's attributes stay as they were.
    CUsbHidAttributes parsed;
    named = CUsbHidSysfs::ParseHidId(uevent, parsed);
    if (named)
    {
        attributes.vendorId = parsed.vendorId;
        attributes.productId = parsed.productId;
    }
    return HID_OK;
}

bool CUsbHidLinuxSysfs::GetAttributes(const CUsbHidSetupRecord& record, CUsbHidAttributes& attributes)
{
    bool ok = false;
    std::string ignored;
    // The result can be ignored: if the uevent cannot be read, ok stays false and the USB
    // attributes below are tried.
    ReadIds(record, attributes, ok, ignored);
    const std::string usb = UsbDeviceDir(record);
    std::string text;
    uint32_t value = 0;
    // The version is optional and does not affect the return value. The range check guards the
    // cast, which would turn 0x10001 into 1.
    if (!usb.empty() && ReadAttribute(usb + "/bcdDevice", text) && CUsbHidSysfs::ParseHex(text, value) &&
        value <= 0xFFFF)
        attributes.versionNumber = static_cast<uint16_t>(value);
    if (!ok && !usb.empty())
    {
        // A HID device without HID_ID: the USB device's own IDs.
        uint32_t vendor = 0, product = 0;
        // Both IDs must be read and fit 16 bits before either is stored, so a half-filled pair
        // never results.
        if (ReadAttribute(usb + "/idVendor", text) && CUsbHidSysfs::ParseHex(text, vendor) &&
            vendor <= 0xFFFF && ReadAttribute(usb + "/idProduct", text) &&
            CUsbHidSysfs::ParseHex(text, product) && product <= 0xFFFF)
        {
            attributes.vendorId = static_cast<uint16_t>(vendor);
            attributes.productId = static_cast<uint16_t>(product);
            return true;
        }
    }
    return ok;
}

bool CUsbHidLinuxSysfs::GetString(const CUsbHidSetupRecord& record, CUsbHidString which, int index,
                                  std::string& text)
{
    text.clear();
    const std::string usb = UsbDeviceDir(record);
    if (usb.empty())
        return false;
    const char* attribute = nullptr;
    switch (which)
    {
    case CUsbHidString::Manufacturer:
        attribute = "manufacturer";
        break;
    case CUsbHidString::Product:
        attribute = "product";
        break;
    case CUsbHidString::SerialNumber:
        attribute = "serial";
        break;
    case CUsbHidString::Indexed:
    {
        // sysfs names only the strings the device descriptor points at; any other index
        // cannot be supplied.
        std::string descriptor;
        std::string ignored;
        // Index 0 means "no string" in USB, so it is refused rather than matched against an unset
        // field. The descriptor must hold the full 18 bytes of a device descriptor, whose type
        // byte is 1, before its fields are used.
        if (index <= 0 || ReadFile(usb + "/descriptors", descriptor, ignored) != HID_OK ||
            descriptor.size() < 18 || static_cast<uint8_t>(descriptor[1]) != 1)
            return false;
        // Bytes 14, 15 and 16 hold the string indices of manufacturer, product and serial number.
        // If byte 15 is 2, index 2 reads "product"; when fields share an index, the first match
        // wins.
        if (static_cast<uint8_t>(descriptor[14]) == index)
            attribute = "manufacturer";
        else if (static_cast<uint8_t>(descriptor[15]) == index)
            attribute = "product";
        else if (static_cast<uint8_t>(descriptor[16]) == index)
            attribute = "serial";
        else
            return false;
        break;
    }
    }
    if (ReadAttribute(usb + "/" + attribute, text))
        return true;
    std::string probe;
    // A readable idVendor proves that this is a USB device which simply lacks the string, so the
    // call fails instead of substituting a HID name. Indexed requests never fall back, as an index
    // has meaning only in a USB descriptor.
    if (which != CUsbHidString::Indexed && !ReadAttribute(usb + "/idVendor", probe))
    {
        // Not a USB device (Bluetooth, I2C): the HID device's own name and unique ID.
        std::string uevent, ignored;
        if (ReadFile(DeviceDir(record) + "/uevent", uevent, ignored) == HID_OK)
        {
            if (which == CUsbHidString::Product)
                return CUsbHidSysfs::UeventValue(uevent, "HID_NAME", text);
            if (which == CUsbHidString::SerialNumber)
                return CUsbHidSysfs::UeventValue(uevent, "HID_UNIQ", text);
        }
    }
    text.clear();
    return false;
}

CUsbHidNode CUsbHidLinuxSysfs::DeviceNode(const CUsbHidSetupRecord& record)
{
    // Interfaces of one USB device share this directory, which is what lets them be grouped.
    return CUsbHidNode(UsbDeviceDir(record));
}

#endif // __linux__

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

bool IsDigitsName(const std::string& a)
{
    return !a.empty() && a[0] >= '0' && a[0] <= '9';
}

// hidraw2 before hidraw10.
bool NaturalLess(const std::string& a, const std::string& b)
{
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
    return a < b;
}

} // namespace

std::string CUsbHidLinuxSysfs::errnoText(const char* what, const std::string& path, int error)
{
    return std::string(what) + " " + path + ": " + std::strerror(error);
}

std::string CUsbHidLinuxSysfs::treeRoot()
{
    const char* env = std::getenv("ZELVO_HID_ROOT");
    std::string path = env && *env ? env : "/";
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}

UsbHidResult CUsbHidLinuxSysfs::readFile(const std::string& path, std::string& content, std::string& error)
{
    content.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
    {
        const int e = errno;
        error = errnoText("read", path, e);
        errno = e;
        return HID_READ_FAILED;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0)
    {
        const int e = errno;
        ::close(fd);
        error = errnoText("stat", path, e);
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

bool CUsbHidLinuxSysfs::readAttribute(const std::string& path, std::string& text)
{
    std::string ignored;
    if (readFile(path, text, ignored) != HID_OK)
        return false;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\0'))
        text.pop_back();
    return true;
}

std::string CUsbHidLinuxSysfs::canonical(const std::string& path)
{
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return std::string();
    std::string result(resolved);
    std::free(resolved);
    return result;
}

std::string CUsbHidLinuxSysfs::parent(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return slash == 0 ? "/" : std::string();
    return path.substr(0, slash);
}

std::string CUsbHidLinuxSysfs::deviceDir(const CUsbHidSetupRecord& record)
{
    return record.deviceDir.empty() ? canonical(record.interfaceEntry + "/device") : record.deviceDir;
}

std::string CUsbHidLinuxSysfs::usbDeviceDir(const CUsbHidSetupRecord& record)
{
    const std::string d = deviceDir(record);
    return d.empty() ? std::string() : parent(parent(d));
}

UsbHidResult CUsbHidLinuxSysfs::listInterfaces(std::vector<CUsbHidInterfaceEntry>& entries,
                                               std::string& error)
{
    entries.clear();
    const std::string root = treeRoot();
    const std::string classDir = root + "/sys/class/hidraw";
    DIR* dir = ::opendir(classDir.c_str());
    if (!dir)
    {
        const int e = errno;
        // Without the hidraw class a sysfs simply has no HID interfaces; without a sysfs
        // there is nothing to list.
        struct stat st;
        if (e == ENOENT && ::stat((root + "/sys/class").c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return HID_OK;
        error = errnoText("open", classDir, e);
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
    std::sort(names.begin(), names.end(), NaturalLess);
    entries.reserve(names.size());
    for (const std::string& name : names)
    {
        CUsbHidInterfaceEntry entry;
        entry.path = root + "/dev/" + name;
        entry.record.interfaceEntry = classDir + "/" + name;
        entries.push_back(std::move(entry));
    }
    return HID_OK;
}

UsbHidResult CUsbHidLinuxSysfs::getIds(const CUsbHidSetupRecord& record, CUsbHidAttributes& attributes,
                                       std::string& error)
{
    bool named = false;
    return readIds(record, attributes, named, error);
}

UsbHidResult CUsbHidLinuxSysfs::readIds(const CUsbHidSetupRecord& record, CUsbHidAttributes& attributes,
                                        bool& named, std::string& error)
{
    named = false;
    std::string uevent;
    const std::string path =
        record.deviceDir.empty() ? record.interfaceEntry + "/device/uevent" : record.deviceDir + "/uevent";
    const UsbHidResult result = readFile(path, uevent, error);
    if (result != HID_OK)
        return result;
    CUsbHidAttributes parsed;
    named = CUsbHidSysfs::parseHidId(uevent, parsed);
    if (named)
    {
        attributes.vendorId = parsed.vendorId;
        attributes.productId = parsed.productId;
    }
    return HID_OK;
}

bool CUsbHidLinuxSysfs::getAttributes(const CUsbHidSetupRecord& record, CUsbHidAttributes& attributes)
{
    bool ok = false;
    std::string ignored;
    readIds(record, attributes, ok, ignored);
    const std::string usb = usbDeviceDir(record);
    std::string text;
    uint32_t value = 0;
    if (!usb.empty() && readAttribute(usb + "/bcdDevice", text) && CUsbHidSysfs::parseHex(text, value) &&
        value <= 0xFFFF)
        attributes.versionNumber = static_cast<uint16_t>(value);
    if (!ok && !usb.empty())
    {
        // A HID device without HID_ID: the USB device's own IDs.
        uint32_t vendor = 0, product = 0;
        if (readAttribute(usb + "/idVendor", text) && CUsbHidSysfs::parseHex(text, vendor) &&
            vendor <= 0xFFFF && readAttribute(usb + "/idProduct", text) &&
            CUsbHidSysfs::parseHex(text, product) && product <= 0xFFFF)
        {
            attributes.vendorId = static_cast<uint16_t>(vendor);
            attributes.productId = static_cast<uint16_t>(product);
            return true;
        }
    }
    return ok;
}

bool CUsbHidLinuxSysfs::getString(const CUsbHidSetupRecord& record, CUsbHidString which, int index,
                                  std::string& text)
{
    text.clear();
    const std::string usb = usbDeviceDir(record);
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
        if (index <= 0 || readFile(usb + "/descriptors", descriptor, ignored) != HID_OK ||
            descriptor.size() < 18 || static_cast<uint8_t>(descriptor[1]) != 1)
            return false;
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
    if (readAttribute(usb + "/" + attribute, text))
        return true;
    std::string probe;
    if (which != CUsbHidString::Indexed && !readAttribute(usb + "/idVendor", probe))
    {
        // Not a USB device (Bluetooth, I2C): the HID device's own name and unique ID.
        std::string uevent, ignored;
        if (readFile(deviceDir(record) + "/uevent", uevent, ignored) == HID_OK)
        {
            if (which == CUsbHidString::Product)
                return CUsbHidSysfs::ueventValue(uevent, "HID_NAME", text);
            if (which == CUsbHidString::SerialNumber)
                return CUsbHidSysfs::ueventValue(uevent, "HID_UNIQ", text);
        }
    }
    text.clear();
    return false;
}

CUsbHidNode CUsbHidLinuxSysfs::deviceNode(const CUsbHidSetupRecord& record)
{
    return CUsbHidNode(usbDeviceDir(record));
}

#endif // __linux__

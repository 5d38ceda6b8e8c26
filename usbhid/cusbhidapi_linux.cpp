// The Linux backend of the HID table: sysfs and hidraw below ZELVO_HID_ROOT.
// Plain C++ and POSIX, no Qt.
#if defined(__linux__)

#include "cusbhidapi.h"
#include "cusbhidreportdescriptor.h"
#include "cusbhidsysfs.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/hidraw.h>
#include <poll.h>
#include <pwd.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

const size_t kMaxAttributeBytes = 4096;

std::string ErrnoText(const char* what, const std::string& path, int error)
{
    return std::string(what) + " " + path + ": " + std::strerror(error);
}

// The root of the tree, read anew each time; "" stands for "/".
std::string Root()
{
    const char* env = std::getenv("ZELVO_HID_ROOT");
    std::string root = env && *env ? env : "/";
    while (!root.empty() && root.back() == '/')
        root.pop_back();
    return root;
}

// Reads a sysfs attribute. Only a regular file is read, opened without blocking:
// a FIFO or a device node planted in the tree would otherwise hang open() or read().
bool ReadFile(const std::string& path, std::string& content, std::string* error = nullptr)
{
    content.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
    {
        const int e = errno;
        if (error)
            *error = ErrnoText("read", path, e);
        errno = e;
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0)
    {
        const int e = errno;
        ::close(fd);
        if (error)
            *error = ErrnoText("stat", path, e);
        errno = e;
        return false;
    }
    if (!S_ISREG(st.st_mode))
    {
        ::close(fd);
        if (error)
            *error = "read " + path + ": not a regular file";
        errno = EINVAL;
        return false;
    }
    char buffer[kMaxAttributeBytes];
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
    return true;
}

// A sysfs text attribute without its line end.
bool ReadAttribute(const std::string& path, std::string& text)
{
    if (!ReadFile(path, text))
        return false;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\0'))
        text.pop_back();
    return true;
}

std::string Canonical(const std::string& path)
{
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return std::string();
    std::string result(resolved);
    std::free(resolved);
    return result;
}

std::string Parent(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return slash == 0 ? "/" : std::string();
    return path.substr(0, slash);
}

std::string DeviceDir(const CUsbHidSetupRecord& record)
{
    return record.deviceDir.empty() ? Canonical(record.interfaceEntry + "/device") : record.deviceDir;
}

// The USB device U: two levels above the HID device D.
std::string UsbDeviceDir(const CUsbHidSetupRecord& record)
{
    const std::string d = DeviceDir(record);
    return d.empty() ? std::string() : Parent(Parent(d));
}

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

// ---- entry points ----

bool LinuxListInterfaces(std::vector<CUsbHidInterfaceEntry>& entries, std::string* error)
{
    entries.clear();
    const std::string root = Root();
    const std::string classDir = root + "/sys/class/hidraw";
    DIR* dir = ::opendir(classDir.c_str());
    if (!dir)
    {
        const int e = errno;
        // Without the hidraw class a sysfs simply has no HID interfaces; without a sysfs
        // there is nothing to list.
        struct stat st;
        if (e == ENOENT && ::stat((root + "/sys/class").c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return true;
        if (error)
            *error = ErrnoText("open", classDir, e);
        return false;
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
    return true;
}

bool LinuxGetIds(const CUsbHidSetupRecord& record, CUsbHidAttributes& attributes, std::string* error)
{
    std::string uevent;
    const std::string path =
        record.deviceDir.empty() ? record.interfaceEntry + "/device/uevent" : record.deviceDir + "/uevent";
    return ReadFile(path, uevent, error) && CUsbHidSysfs::ParseHidId(uevent, attributes);
}

bool LinuxGetAttributes(const CUsbHidSetupRecord& record, CUsbHidAttributes& attributes)
{
    const bool ok = LinuxGetIds(record, attributes, nullptr);
    const std::string usb = UsbDeviceDir(record);
    std::string text;
    uint32_t value = 0;
    if (!usb.empty() && ReadAttribute(usb + "/bcdDevice", text) && CUsbHidSysfs::ParseHex(text, value) &&
        value <= 0xFFFF)
        attributes.versionNumber = static_cast<uint16_t>(value);
    if (!ok && !usb.empty())
    {
        // A HID device without HID_ID: the USB device's own IDs.
        uint32_t vendor = 0, product = 0;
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

bool LinuxGetString(const CUsbHidSetupRecord& record, CUsbHidString which, int index, std::string& text)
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
        if (index <= 0 || !ReadFile(usb + "/descriptors", descriptor) || descriptor.size() < 18 ||
            static_cast<uint8_t>(descriptor[1]) != 1)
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
    if (ReadAttribute(usb + "/" + attribute, text))
        return true;
    std::string probe;
    if (which != CUsbHidString::Indexed && !ReadAttribute(usb + "/idVendor", probe))
    {
        // Not a USB device (Bluetooth, I2C): the HID device's own name and unique ID.
        std::string uevent;
        if (ReadFile(DeviceDir(record) + "/uevent", uevent))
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

bool ConnectSocket(const std::string& path, int& fd, std::string* error)
{
    sockaddr_un addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path)
    {
        if (error)
            *error = ErrnoText("connect", path, ENAMETOOLONG);
        return false;
    }
    std::memcpy(addr.sun_path, path.c_str(), path.size());
    fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
    {
        if (error)
            *error = ErrnoText("socket for", path, errno);
        return false;
    }
    // A device whose queue of connections is full must not hang the enumeration.
    timeval limit = {1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    int r;
    do
        r = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    while (r != 0 && errno == EINTR);
    if (r != 0)
    {
        if (error)
            *error = ErrnoText("connect", path, errno);
        ::close(fd);
        fd = -1;
        return false;
    }
    limit = {0, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    return true;
}

bool LinuxOpenDevice(const std::string& path, CUsbHidSetupRecord& record, CUsbHidHandle& handle,
                     CUsbHidCaps& caps, std::string* error)
{
    handle = kUsbHidInvalidHandle;
    if (record.deviceDir.empty())
    {
        record.deviceDir = Canonical(record.interfaceEntry + "/device");
        if (record.deviceDir.empty())
        {
            if (error)
                *error = ErrnoText("resolve", record.interfaceEntry + "/device", errno);
            return false;
        }
    }
    std::string descriptor;
    const std::string descriptorPath = record.deviceDir + "/report_descriptor";
    if (!ReadFile(descriptorPath, descriptor, error))
        return false;
    CUsbHidReportDescriptor parser;
    if (!parser.parse(reinterpret_cast<const uint8_t*>(descriptor.data()), descriptor.size()))
    {
        if (error)
            *error = "parse " + descriptorPath + ": " + parser.error();
        return false;
    }

    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
    {
        if (error)
            *error = ErrnoText("open", path, errno);
        return false;
    }
    int fd = -1;
    caps.inputReportByteLength = parser.inputReportLength();
    caps.outputReportByteLength = parser.outputReportLength();
    caps.featureReportByteLength = parser.featureReportLength();
    caps.numberedReports = parser.usesReportIds();
    if (S_ISSOCK(st.st_mode))
    {
        if (!ConnectSocket(path, fd, error))
            return false;
        // A socket node carries reports without the ID byte, whatever the descriptor says.
        caps.numberedReports = false;
    }
    else if (S_ISCHR(st.st_mode))
    {
        fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
        {
            if (error)
                *error = ErrnoText("open", path, errno);
            return false;
        }
    }
    else
    {
        if (error)
            *error = ErrnoText("open", path, S_ISDIR(st.st_mode) ? EISDIR : ENODEV);
        return false;
    }
    handle = fd;
    return true;
}

void LinuxCloseHandle(CUsbHidHandle handle)
{
    if (handle >= 0)
        ::close(static_cast<int>(handle));
}

CUsbHidHandle LinuxDuplicateHandle(CUsbHidHandle handle)
{
    if (handle < 0)
        return kUsbHidInvalidHandle;
    const int fd = ::fcntl(static_cast<int>(handle), F_DUPFD_CLOEXEC, 0);
    return fd < 0 ? kUsbHidInvalidHandle : fd;
}

bool LinuxIsPresent(const std::string& path, const CUsbHidSetupRecord& record)
{
    if (path.empty() || record.interfaceEntry.empty())
        return false;
    struct stat st;
    if (::lstat(record.interfaceEntry.c_str(), &st) != 0 || ::stat(path.c_str(), &st) != 0)
        return false;
    // The same device must still stand behind the entry (a name is reused after an unplug).
    if (!record.deviceDir.empty() && Canonical(record.interfaceEntry + "/device") != record.deviceDir)
        return false;
    return true;
}

using Clock = std::chrono::steady_clock;

int Remaining(bool unlimited, Clock::time_point deadline)
{
    if (unlimited)
        return -1;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, INT_MAX));
}

UsbHidResult LinuxWriteReport(CUsbHidHandle handle, const uint8_t* data, size_t length, int milliseconds)
{
    if (handle < 0)
        return HID_NOT_OPEN;
    const int fd = static_cast<int>(handle);
    const bool unlimited = milliseconds < 0;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(unlimited ? 0 : milliseconds);
    bool socket = true;
    for (;;)
    {
        ssize_t n =
            socket ? ::send(fd, data, length, MSG_NOSIGNAL | MSG_DONTWAIT) : ::write(fd, data, length);
        if (n < 0 && socket && errno == ENOTSOCK)
        {
            socket = false;
            continue;
        }
        if (n >= 0)
            return static_cast<size_t>(n) == length ? HID_OK : HID_WRITE_FAILED;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return HID_WRITE_FAILED;
        // The device takes no report now: wait for room within the limit.
        for (;;)
        {
            const int left = Remaining(unlimited, deadline);
            if (left == 0)
                return HID_WRITE_TIMEOUT;
            pollfd p = {fd, POLLOUT, 0};
            const int r = ::poll(&p, 1, left);
            if (r < 0 && errno == EINTR)
                continue;
            if (r < 0)
                return HID_WAIT_FAILED;
            if (r == 0)
                return HID_WRITE_TIMEOUT;
            if (p.revents & (POLLERR | POLLHUP | POLLNVAL))
                return HID_WRITE_FAILED;
            break;
        }
    }
}

// One read: ID byte put back for unnumbered reports. 1 = report, 0 = nothing now, -1 = gone.
int ReadOnce(int fd, const CUsbHidCaps& caps, uint8_t* data, size_t length, size_t* transferred)
{
    const size_t offset = caps.numberedReports ? 0 : 1;
    uint8_t scratch[1];
    uint8_t* target = data + offset;
    size_t room = length > offset ? length - offset : 0;
    if (room == 0)
    {
        // The caller's buffer has no room: the report is still taken off the queue.
        target = scratch;
        room = sizeof scratch;
    }
    for (;;)
    {
        const ssize_t n = ::read(fd, target, room);
        if (n > 0)
        {
            if (offset && length)
                data[0] = 0;
            *transferred = target == scratch ? 0 : static_cast<size_t>(n) + offset;
            // Callers reuse their buffers: a short report must not carry an older one's tail.
            if (*transferred < length)
                std::fill(data + *transferred, data + length, uint8_t(0));
            return 1;
        }
        if (n == 0)
        {
            // End of stream, or an empty message on a socket that is still connected.
            pollfd p = {fd, POLLIN, 0};
            if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)))
                return -1;
            *transferred = 0;
            return 0;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        return -1;
    }
}

UsbHidResult LinuxReadReport(CUsbHidHandle handle, const CUsbHidCaps& caps, uint8_t* data, size_t length,
                             int milliseconds, size_t* transferred)
{
    size_t dummy = 0;
    if (!transferred)
        transferred = &dummy;
    *transferred = 0;
    if (handle < 0)
        return HID_NOT_OPEN;
    const int fd = static_cast<int>(handle);
    const bool unlimited = milliseconds < 0;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(unlimited ? 0 : milliseconds);
    for (;;)
    {
        pollfd p = {fd, POLLIN, 0};
        const int r = ::poll(&p, 1, Remaining(unlimited, deadline));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return HID_WAIT_FAILED;
        if (r == 0)
            return HID_READ_TIMEOUT;
        if (p.revents & POLLIN)
        {
            const int got = ReadOnce(fd, caps, data, length, transferred);
            if (got > 0)
                return HID_OK;
            if (got < 0)
                return HID_DEVICE_REMOVED;
        }
        else if (p.revents & (POLLHUP | POLLERR | POLLNVAL))
        {
            return HID_DEVICE_REMOVED;
        }
        if (!unlimited && Remaining(false, deadline) == 0)
            return HID_READ_TIMEOUT;
    }
}

UsbHidResult LinuxGetFeature(CUsbHidHandle handle, uint8_t* data, size_t length)
{
    if (handle < 0)
        return HID_NOT_OPEN;
    if (length == 0 || length > 0x3FFF)
        return HID_READ_FAILED;
    const int r = ::ioctl(static_cast<int>(handle), HIDIOCGFEATURE(length), data);
    return r < 0 ? HID_READ_FAILED : HID_OK;
}

UsbHidResult LinuxSetFeature(CUsbHidHandle handle, const uint8_t* data, size_t length)
{
    if (handle < 0)
        return HID_NOT_OPEN;
    if (length == 0 || length > 0x3FFF)
        return HID_WRITE_FAILED;
    const int r = ::ioctl(static_cast<int>(handle), HIDIOCSFEATURE(length), const_cast<uint8_t*>(data));
    return r < 0 ? HID_WRITE_FAILED : HID_OK;
}

CUsbHidNode LinuxDeviceNode(const CUsbHidSetupRecord& record)
{
    return CUsbHidNode(UsbDeviceDir(record));
}

CUsbHidHandle LinuxCreateStopEvent()
{
    const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return fd < 0 ? kUsbHidInvalidHandle : fd;
}

void LinuxSignalStopEvent(CUsbHidHandle event)
{
    if (event < 0)
        return;
    const uint64_t one = 1;
    ssize_t n;
    do
        n = ::write(static_cast<int>(event), &one, sizeof one);
    while (n < 0 && errno == EINTR);
}

void LinuxCloseStopEvent(CUsbHidHandle event)
{
    LinuxCloseHandle(event);
}

bool TakeStop(int fd)
{
    uint64_t value = 0;
    ssize_t n;
    do
        n = ::read(fd, &value, sizeof value);
    while (n < 0 && errno == EINTR);
    return n == sizeof value; // auto-reset: reading clears the event
}

CUsbHidWait LinuxWaitReport(CUsbHidHandle device, CUsbHidHandle stopEvent, const CUsbHidCaps& caps,
                            uint8_t* data, size_t length, size_t* transferred)
{
    *transferred = 0;
    for (;;)
    {
        // No time limit: the thread sleeps until a report or the stop event arrives.
        pollfd p[2] = {{static_cast<int>(stopEvent), POLLIN, 0}, {static_cast<int>(device), POLLIN, 0}};
        const int r = ::poll(p, 2, -1);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return CUsbHidWait::Gone;
        if ((p[0].revents & POLLIN) && TakeStop(p[0].fd))
            return CUsbHidWait::Stopped;
        if (p[0].revents & (POLLERR | POLLNVAL))
            return CUsbHidWait::Gone;
        if (p[1].revents & POLLIN)
        {
            const int got = ReadOnce(p[1].fd, caps, data, length, transferred);
            if (got > 0)
                return CUsbHidWait::Report;
            if (got < 0)
                return CUsbHidWait::Gone;
            continue;
        }
        if (p[1].revents & (POLLHUP | POLLERR | POLLNVAL))
            return CUsbHidWait::Gone;
    }
}

void LinuxWaitStop(CUsbHidHandle stopEvent)
{
    for (;;)
    {
        pollfd p = {static_cast<int>(stopEvent), POLLIN, 0};
        const int r = ::poll(&p, 1, -1);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 || (p.revents & (POLLERR | POLLNVAL)))
            return;
        if ((p.revents & POLLIN) && TakeStop(p.fd))
            return;
    }
}

// ---- claims ----

std::string UserName()
{
    char buffer[1024];
    passwd pw;
    passwd* result = nullptr;
    if (::getpwuid_r(::geteuid(), &pw, buffer, sizeof buffer, &result) == 0 && result && result->pw_name)
        return result->pw_name;
    return std::to_string(::geteuid());
}

// The login's runtime directory; like Qt's runtime location, <temp>/runtime-<user> (0700)
// where XDG_RUNTIME_DIR is unset.
bool RuntimeDir(std::string& dir, std::string* error)
{
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    struct stat st;
    if (xdg && *xdg && ::stat(xdg, &st) == 0 && S_ISDIR(st.st_mode))
    {
        dir = xdg;
        return true;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && *tmp ? tmp : "/tmp";
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    dir = base + "/runtime-" + UserName();
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
    {
        if (error)
            *error = ErrnoText("mkdir", dir, errno);
        return false;
    }
    if (::lstat(dir.c_str(), &st) != 0)
    {
        if (error)
            *error = ErrnoText("stat", dir, errno);
        return false;
    }
    // Someone else's directory (or a link planted in its place) must not hold our claims.
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
    {
        if (error)
            *error = "runtime directory " + dir + " is not a directory owned by the user";
        return false;
    }
    if ((st.st_mode & 077) && ::chmod(dir.c_str(), 0700) != 0)
    {
        if (error)
            *error = ErrnoText("chmod", dir, errno);
        return false;
    }
    return true;
}

// A file name for the node: a hash of the whole key plus its readable tail, nothing
// that could leave the directory.
std::string ClaimFileName(const CUsbHidNode& node)
{
    uint64_t hash = 1469598103934665603ull;
    const std::string key = node.key() + "#" + std::to_string(node.devInst());
    for (unsigned char c : key)
    {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    std::string tail = node.key();
    if (tail.size() > 64)
        tail = tail.substr(tail.size() - 64);
    for (char& c : tail)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
              c == '.'))
            c = '_';
    return "claimdevice_" + std::string(hex) + "_" + tail + ".lock";
}

CUsbHidHandle LinuxClaimNode(const CUsbHidNode& node, bool* elsewhere, std::string* error)
{
    if (elsewhere)
        *elsewhere = false;
    std::string dir;
    if (!RuntimeDir(dir, error))
        return kUsbHidInvalidHandle;
    const std::string path = dir + "/" + ClaimFileName(node);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
    {
        if (error)
            *error = ErrnoText("open", path, errno);
        return kUsbHidInvalidHandle;
    }
    int r;
    do
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r != 0)
    {
        const int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK)
        {
            if (elsewhere)
                *elsewhere = true;
        }
        else if (error)
        {
            *error = ErrnoText("lock", path, e);
        }
        return kUsbHidInvalidHandle;
    }
    return fd;
}

void LinuxReleaseClaim(CUsbHidHandle claim)
{
    LinuxCloseHandle(claim);
}

const CUsbHidApiTable g_LinuxTable = {
    LinuxListInterfaces, LinuxGetIds,          LinuxGetAttributes, LinuxGetString,       LinuxOpenDevice,
    LinuxCloseHandle,    LinuxDuplicateHandle, LinuxIsPresent,     LinuxWriteReport,     LinuxReadReport,
    LinuxGetFeature,     LinuxSetFeature,      LinuxDeviceNode,    LinuxCreateStopEvent, LinuxSignalStopEvent,
    LinuxCloseStopEvent, LinuxWaitReport,      LinuxWaitStop,      LinuxClaimNode,       LinuxReleaseClaim,
};

} // namespace

const CUsbHidApiTable* CUsbHidApi::platformTable()
{
    return &g_LinuxTable;
}

std::string CUsbHidApi::nodeDirectory()
{
    return Root() + "/dev";
}

#endif // __linux__

// The fake kernel tree of a published device: sysfs entries of its USB device,
// interface and HID device, the class entry and the node.
#include "csimhidpublisher.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

// The USB host controller under which published USB devices sit.
const char* const kControllerDir = "sys/devices/pci0000:00/0000:00:14.0";

// Shared by the publishers of one process. Publish counts it up per device for the suffix of the
// HID device's directory name, the first being 0001; the suffix wraps after FFFF.
std::atomic<unsigned> g_nHidSequence{0};

std::string ErrnoText(const std::string& what, const std::string& path, int error)
{
    return what + " " + path + ": " + std::strerror(error);
}

// Drops trailing slashes so that the pieces join with exactly one: "/r//" and "dev" give "/r/dev".
// A root of "/" is reduced to nothing and gives "/dev", as an empty root does.
std::string JoinRoot(const std::string& root, const std::string& rel)
{
    std::string base = root;
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    if (base == "/")
        base.clear();
    return base + "/" + rel;
}

// Creates the missing levels from the top down: for "/a/b" the search starts behind the leading
// slash, so "/a" is made first and then "/a/b". Levels that exist are accepted, which lets several
// publishers share a tree. After a failure the levels already made stay.
bool MakeDirs(const std::string& path, std::string* error)
{
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos)
    {
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        if (partial.empty())
            continue;
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
        {
            if (error)
                *error = ErrnoText("mkdir", partial, errno);
            return false;
        }
    }
    return true;
}

bool WriteFile(const std::string& path, const void* data, size_t length, std::string* error)
{
    // O_NOFOLLOW makes the open fail when the last path component is a symbolic link, so nothing
    // is written through it to another place. An existing file is replaced from its start.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
    {
        if (error)
            *error = ErrnoText("create", path, errno);
        return false;
    }
    const char* p = static_cast<const char*>(data);
    size_t done = 0;
    // write() may take less than asked, so the rest is offered again from the point reached. A
    // result of 0 counts as a failure, otherwise the loop could spin without progress.
    while (done < length)
    {
        const ssize_t n = ::write(fd, p + done, length - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            // The message is made before close(), which could overwrite errno.
            if (error)
                *error = ErrnoText("write", path, errno);
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    return true;
}

bool WriteText(const std::string& path, const std::string& text, std::string* error)
{
    return WriteFile(path, text.data(), text.size(), error);
}

// Removes a directory tree without following symbolic links.
void RemoveTree(const std::string& path)
{
    // lstat() looks at the link itself. The published tree contains a "device" link that points
    // back up to its own HID device directory; following it would send the recursion round in
    // circles.
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return;
    if (S_ISDIR(st.st_mode))
    {
        if (DIR* dir = ::opendir(path.c_str()))
        {
            // The names are collected and the directory closed before anything is deleted, so
            // entries do not vanish during the listing and the recursion does not hold a directory
            // handle per level.
            std::vector<std::string> names;
            while (dirent* entry = ::readdir(dir))
            {
                const std::string name = entry->d_name;
                if (name != "." && name != "..")
                    names.push_back(name);
            }
            ::closedir(dir);
            for (const std::string& name : names)
                RemoveTree(path + "/" + name);
        }
        ::rmdir(path.c_str());
    }
    else
    {
        ::unlink(path.c_str());
    }
}

// Guards names that become parts of a path below the root. With allowSlash, "usb2/2-1" passes as
// two segments, while "/2-1" and "../x" fail, because an empty or ".." segment could lead
// elsewhere.
bool IsSafeName(const std::string& name, bool allowSlash)
{
    if (name.empty() || name.size() > 64)
        return false;
    for (char c : name)
    {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        c == '-' || c == '_' || c == '.' || c == ':' || (allowSlash && c == '/');
        if (!ok)
            return false;
    }
    // No "." or ".." segments and no empty ones.
    size_t start = 0;
    // The bound includes the end of the name so that a trailing slash yields its empty last
    // segment: "2-1/" has length 4, the second round starts at 4 and refuses it.
    while (start <= name.size())
    {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        const std::string segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// The digits are a minimum width filled with zeros: 0x2A with 4 digits gives "002A". A larger
// value is not cut, so a caller that needs a fixed width must mask it first.
std::string Hex(unsigned value, int digits, bool upper)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, upper ? "%0*X" : "%0*x", digits, value);
    return buffer;
}

// Relative path from directory `from` to `to`, both absolute and below a common root.
std::string RelativePath(const std::string& from, const std::string& to)
{
    auto split = [](const std::string& p)
    {
        std::vector<std::string> parts;
        size_t start = 0;
        while (start < p.size())
        {
            size_t end = p.find('/', start);
            if (end == std::string::npos)
                end = p.size();
            if (end > start)
                parts.push_back(p.substr(start, end - start));
            start = end + 1;
        }
        return parts;
    };
    // From "/r/sys/class/hidraw" to "/r/sys/devices/x" the first two parts agree; the two left
    // over on the first side become "../../" and the rest of the target follows, giving
    // "../../devices/x". Comparing whole parts keeps "dev" and "devices" apart.
    const std::vector<std::string> a = split(from);
    const std::vector<std::string> b = split(to);
    size_t common = 0;
    while (common < a.size() && common < b.size() && a[common] == b[common])
        ++common;
    std::string rel;
    for (size_t i = common; i < a.size(); ++i)
        rel += "../";
    for (size_t i = common; i < b.size(); ++i)
        rel += b[i] + (i + 1 < b.size() ? "/" : "");
    return rel.empty() ? "." : rel;
}

// The low two bits of the item's first byte give the number of data bytes, low byte first. With
// prefix 0x94, 64 becomes 95 40 and 300 becomes 96 2C 01. The value must fit 16 bits, which the
// uint16_t report lengths ensure.
void AppendCount(std::vector<uint8_t>& d, uint8_t tagPrefix, unsigned value)
{
    // tagPrefix carries tag and type with size bits 0; pick the shortest unsigned encoding.
    if (value <= 0xFF)
    {
        d.push_back(static_cast<uint8_t>(tagPrefix | 1));
        d.push_back(static_cast<uint8_t>(value));
    }
    else
    {
        d.push_back(static_cast<uint8_t>(tagPrefix | 2));
        d.push_back(static_cast<uint8_t>(value & 0xFF));
        d.push_back(static_cast<uint8_t>(value >> 8));
    }
}

std::vector<uint8_t> MakeDeviceDescriptor(const CSimHidDescription& d)
{
    // The first byte is the length of the whole descriptor and has to match what is appended: 8
    // bytes here, 6 for the three identifiers, 3 string indexes and 1 at the end make 18. The
    // identifiers go low byte first.
    std::vector<uint8_t> b = {18, 1, 0x00, 0x02, 0, 0, 0, 64};
    b.push_back(static_cast<uint8_t>(d.vendorId & 0xFF));
    b.push_back(static_cast<uint8_t>(d.vendorId >> 8));
    b.push_back(static_cast<uint8_t>(d.productId & 0xFF));
    b.push_back(static_cast<uint8_t>(d.productId >> 8));
    b.push_back(static_cast<uint8_t>(d.bcdDevice & 0xFF));
    b.push_back(static_cast<uint8_t>(d.bcdDevice >> 8));
    // String index 0 means that there is no such string, in step with Publish, which writes no
    // attribute file for an empty one.
    b.push_back(d.manufacturer.empty() ? 0 : 1);
    b.push_back(d.product.empty() ? 0 : 2);
    b.push_back(d.serial.empty() ? 0 : 3);
    b.push_back(1);
    return b;
}

// A socket node that nobody listens on: left behind by a publisher that was killed.
// A live publisher holds a lock on its hidraw "dev" attribute; only where nobody
// holds it is the node tried (so a live one never sees a probing connection).
bool IsStaleSocket(const std::string& classEntry, const std::string& node)
{
    struct stat st;
    // Something other than a socket under this name is not judged abandoned and therefore not
    // removed.
    if (::lstat(node.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode))
        return false;
    // When the file cannot be opened, for example because the publisher died before it made the
    // class entry, the connection attempt below decides alone.
    const int lock = ::open((classEntry + "/dev").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (lock >= 0)
    {
        // A shared lock is refused while a publisher holds its exclusive one, yet two probing
        // processes do not hinder each other. The kernel drops a killed process's lock together
        // with its descriptors.
        const bool held = ::flock(lock, LOCK_SH | LOCK_NB) != 0;
        ::close(lock);
        if (held)
            return false;
    }
    sockaddr_un addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    // The path must leave room for the terminating zero, which the memset above has already put
    // there.
    if (node.size() >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, node.c_str(), node.size());
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    int r;
    do
        r = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    while (r != 0 && errno == EINTR);
    // Just a refused connection proves that nobody listens. Another error, such as missing
    // permission, leaves the node alone, so in doubt the name counts as in use.
    const bool refused = r != 0 && errno == ECONNREFUSED;
    ::close(fd);
    return refused;
}

// Gives an empty string for a path without a parent below "/": "/a/b" gives "/a", "/a" gives "".
// Repeated calls on a short path therefore end at empty, which the caller's length check rejects.
std::string ParentDir(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}
} // namespace

std::vector<uint8_t> CSimHidPublisher::MakeVendorDescriptor(uint16_t inputLength, uint16_t outputLength)
{
    // Logical Maximum is a signed item, so 255 needs two bytes; a single FF would mean -1. The
    // report size of 8 bits stays in force for both the input and the output item.
    std::vector<uint8_t> d = {
        0x06, 0x00, 0xFF, // Usage Page (vendor 0xFF00)
        0x09, 0x01,       // Usage (1)
        0xA1, 0x01,       // Collection (Application)
        0x15, 0x00,       //   Logical Minimum (0)
        0x26, 0xFF, 0x00, //   Logical Maximum (255)
        0x75, 0x08,       //   Report Size (8)
    };
    // The lengths include the report-ID byte, which the descriptor does not count: 65 gives a
    // report count of 64. A length of 1 has no data and leaves the item out. With 65 both ways the
    // result has 27 bytes.
    if (inputLength > 1)
    {
        AppendCount(d, 0x94, inputLength - 1u);      // Report Count
        d.insert(d.end(), {0x09, 0x01, 0x81, 0x02}); // Usage (1), Input (Data,Var,Abs)
    }
    if (outputLength > 1)
    {
        AppendCount(d, 0x94, outputLength - 1u);
        d.insert(d.end(), {0x09, 0x01, 0x91, 0x02}); // Usage (1), Output (Data,Var,Abs)
    }
    d.push_back(0xC0); // End Collection
    return d;
}

// Builds the tree from the node outwards: socket, USB device, interface, HID device, class entry,
// then the worker thread. Each path is kept in a member as it is claimed, because RemoveEntries
// works from those members alone, both after a failure here and at the later unplug. The claims
// rest on calls that fail when the name exists, so several processes can publish under one root at
// the same time.
bool CSimHidPublisher::Publish(const std::string& root, const CSimHidDescription& description,
                               std::string* error)
{
    // An earlier publication of this object ends first. This has to precede the lock below, as
    // Unpublish takes the same mutex, which is not recursive.
    Unpublish();
    if (m_Thread.joinable())
        m_Thread.join();
    // Whoever sends input reports (the simulator's own thread) reads the node, the
    // lengths and the wake-up descriptor under the mutex: set them up under it too.
    std::lock_guard<std::mutex> lock(m_Mutex);

    // Used for the failures below, with the mutex held: it closes the descriptors and removes the
    // entries recorded so far. The shared directories below the root stay. The text is put
    // together before the call, so the clean-up cannot disturb its errno.
    auto fail = [&](const std::string& text)
    {
        if (error)
            *error = text;
        CloseAllLocked();
        RemoveEntries();
        return false;
    };

    // Names are checked before anything is created, since they become parts of paths. An empty
    // name or port is valid and asks for a free one.
    if (!description.name.empty() && !IsSafeName(description.name, false))
        return fail("invalid hidraw name \"" + description.name + "\"");
    if (!description.usbPort.empty() && !IsSafeName(description.usbPort, true))
        return fail("invalid USB port \"" + description.usbPort + "\"");
    // A length of 1 is allowed and describes a direction without data.
    if (description.inputLength < 1 || description.outputLength < 1)
        return fail("report lengths must count the report-ID byte");

    std::string err;
    const std::string classDir = JoinRoot(root, "sys/class/hidraw");
    const std::string devDir = JoinRoot(root, "dev");
    const std::string controller = JoinRoot(root, kControllerDir);
    if (!MakeDirs(classDir, &err) || !MakeDirs(devDir, &err) || !MakeDirs(controller + "/usb1", &err))
        return fail(err);

    m_nInputLength = description.inputLength;
    m_nOutputLength = description.outputLength;

    // The node: binding the socket claims the name atomically.
    m_nListen = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // From here on the descriptor sits in its member, so the failure path closes it.
    if (m_nListen < 0)
        return fail(std::string("socket: ") + std::strerror(errno));
    for (unsigned n = 0;; ++n)
    {
        // Without a given name the rounds try hidraw0, hidraw1 and so on. A given name has one
        // round, because a name in use then fails below.
        const std::string name = description.name.empty() ? "hidraw" + std::to_string(n) : description.name;
        const std::string node = devDir + "/" + name;
        sockaddr_un addr;
        std::memset(&addr, 0, sizeof addr);
        addr.sun_family = AF_UNIX;
        if (node.size() >= sizeof addr.sun_path)
            return fail("bind " + node + ": path too long for a socket");
        std::memcpy(addr.sun_path, node.c_str(), node.size());
        struct stat st;
        // Comes before the check for a class entry: the dead publisher's entry would otherwise
        // make its name look taken.
        if (IsStaleSocket(classDir + "/" + name, node))
            RemoveStaleLocked(root, classDir + "/" + name, node);
        // lstat() also finds a link whose target is gone; such an entry still occupies the name,
        // and the later symlink() would fail on it.
        const bool taken = ::lstat((classDir + "/" + name).c_str(), &st) == 0;
        if (!taken && ::bind(m_nListen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
        {
            m_strName = name;
            m_strNode = node;
            break;
        }
        // When the class entry exists, bind() was not called and errno says nothing, so the same
        // error is put in its place. Just this error moves on to the next number; after hidraw4097
        // the search gives up.
        const int e = taken ? EADDRINUSE : errno;
        if (e != EADDRINUSE || !description.name.empty() || n > 4096)
            return fail(ErrnoText("bind", node, e));
    }
    // Listening starts before the class entry appears, so a host that finds the interface can
    // connect at once. Its connection waits in the queue until it is accepted.
    if (::listen(m_nListen, 16) != 0)
        return fail(ErrnoText("listen", m_strNode, errno));

    // The USB device U: an existing one is shared (a second interface of the same device).
    // Whoever creates its idVendor first describes it; a hub's directory may exist already.
    bool createdUsb = false;
    auto claimUsb = [&](const std::string& dir)
    {
        // O_EXCL lets exactly one publisher create the file. The result is 1 for the creator, 0
        // when the file was there before and -1 for another error, with errno left for the
        // caller's message.
        const int fd = ::open((dir + "/idVendor").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            return errno == EEXIST ? 0 : -1;
        ::close(fd);
        return 1;
    };
    if (description.usbPort.empty())
    {
        for (unsigned n = 1;; ++n)
        {
            const std::string port = "1-" + std::to_string(n);
            const std::string dir = controller + "/usb1/" + port;
            if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST)
                return fail(ErrnoText("mkdir", dir, errno));
            // With an automatic port just a fresh device will do: if 1-1 already has its idVendor,
            // the result is 0 and the search goes on with 1-2. A bare directory without that file
            // can still be claimed.
            const int claimed = claimUsb(dir);
            if (claimed < 0)
                return fail(ErrnoText("create", dir + "/idVendor", errno));
            if (claimed > 0)
            {
                m_strUsbDevice = dir;
                m_strUsbPortName = port;
                createdUsb = true;
                break;
            }
            if (n > 4096)
                return fail("no free USB port under " + controller + "/usb1");
        }
    }
    else
    {
        // A port without a slash belongs to bus usb1: "1-2" becomes "usb1/1-2", while "usb2/2-1"
        // stays as it is. The port name is the last part, here "2-1", and it prefixes the
        // interface directories.
        const std::string rel = description.usbPort.find('/') == std::string::npos
                                    ? "usb1/" + description.usbPort
                                    : description.usbPort;
        m_strUsbDevice = controller + "/" + rel;
        m_strUsbPortName = m_strUsbDevice.substr(m_strUsbDevice.rfind('/') + 1);
        if (!MakeDirs(m_strUsbDevice, &err))
            return fail(err);
        const int claimed = claimUsb(m_strUsbDevice);
        if (claimed < 0)
            return fail(ErrnoText("create", m_strUsbDevice + "/idVendor", errno));
        // Here an existing device is joined, not passed over, which is how two interfaces come to
        // share one device.
        createdUsb = claimed > 0;
    }
    if (createdUsb)
    {
        // Just the creator writes the attributes; a publisher that joins leaves the first one's
        // identifiers and strings in place. The first write fills the idVendor file that the claim
        // left empty.
        const std::vector<uint8_t> descriptors = MakeDeviceDescriptor(description);
        bool ok =
            WriteText(m_strUsbDevice + "/idVendor", Hex(description.vendorId, 4, false) + "\n", &err) &&
            WriteText(m_strUsbDevice + "/idProduct", Hex(description.productId, 4, false) + "\n", &err) &&
            WriteText(m_strUsbDevice + "/bcdDevice", Hex(description.bcdDevice, 4, false) + "\n", &err) &&
            WriteFile(m_strUsbDevice + "/descriptors", descriptors.data(), descriptors.size(), &err);
        if (ok && !description.manufacturer.empty())
            ok = WriteText(m_strUsbDevice + "/manufacturer", description.manufacturer + "\n", &err);
        if (ok && !description.product.empty())
            ok = WriteText(m_strUsbDevice + "/product", description.product + "\n", &err);
        if (ok && !description.serial.empty())
            ok = WriteText(m_strUsbDevice + "/serial", description.serial + "\n", &err);
        if (!ok)
            return fail(err);
    }

    // The USB interface, then the HID device D below it.
    for (unsigned n = 0;; ++n)
    {
        // mkdir() claims the interface number: on port 1-2 the first interface becomes "1-2:1.0",
        // a second one finds that directory and becomes "1-2:1.1". A number freed by an unplug is
        // used again.
        const std::string dir = m_strUsbDevice + "/" + m_strUsbPortName + ":1." + std::to_string(n);
        if (::mkdir(dir.c_str(), 0755) == 0)
        {
            m_strInterface = dir;
            break;
        }
        if (errno != EEXIST || n > 255)
            return fail(ErrnoText("mkdir", dir, errno));
    }
    // For bus 3, vendor 0x1234, product 0x00AB and a sequence number of 1 this gives
    // "0003:1234:00AB.0001". These digits are upper case, whereas the USB attributes above use
    // lower case.
    const std::string hidName = Hex(description.bus, 4, true) + ":" + Hex(description.vendorId, 4, true) +
                                ":" + Hex(description.productId, 4, true) + "." +
                                Hex((g_nHidSequence.fetch_add(1) + 1) & 0xFFFF, 4, true);
    m_strHidDevice = m_strInterface + "/" + hidName;
    const std::string hidrawDir = m_strHidDevice + "/hidraw/" + m_strName;
    if (!MakeDirs(hidrawDir, &err))
        return fail(err);

    std::string uevent = "DRIVER=hid-generic\n";
    // The identifiers have eight digits here and four in the directory name: the same device reads
    // "0003:00001234:000000AB".
    uevent += "HID_ID=" + Hex(description.bus, 4, true) + ":" + Hex(description.vendorId, 8, true) + ":" +
              Hex(description.productId, 8, true) + "\n";
    std::string hidNameText = description.manufacturer;
    // The space is added just between two texts, so a missing manufacturer leaves no leading
    // blank.
    if (!description.product.empty())
        hidNameText += (hidNameText.empty() ? "" : " ") + description.product;
    uevent += "HID_NAME=" + hidNameText + "\n";
    // Port 1-2 with interface 1-2:1.0 gives "usb-0000:00:14.0-2/input0". In a port name without
    // "-" the search result plus one wraps to 0, so the whole name is used.
    uevent += "HID_PHYS=usb-0000:00:14.0-" + m_strUsbPortName.substr(m_strUsbPortName.find('-') + 1) +
              "/input" + m_strInterface.substr(m_strInterface.rfind('.') + 1) + "\n";
    uevent += "HID_UNIQ=" + description.serial + "\n";
    uevent += "MODALIAS=hid:b" + Hex(description.bus, 4, true) + "g0001v" +
              Hex(description.vendorId, 8, true) + "p" + Hex(description.productId, 8, true) + "\n";
    // A descriptor given by the caller is not compared with the report lengths; the socket keeps
    // working with the lengths of the description.
    const std::vector<uint8_t> reportDescriptor =
        description.reportDescriptor.empty()
            ? MakeVendorDescriptor(description.inputLength, description.outputLength)
            : description.reportDescriptor;
    if (!WriteText(m_strHidDevice + "/uevent", uevent, &err) ||
        !WriteFile(m_strHidDevice + "/report_descriptor", reportDescriptor.data(), reportDescriptor.size(),
                   &err) ||
        !WriteText(hidrawDir + "/dev", "243:" + std::to_string(g_nHidSequence.load()) + "\n", &err))
        return fail(err);
    // Held while published: tells a later publisher that this node is alive.
    m_nLock = ::open((hidrawDir + "/dev").c_str(), O_RDONLY | O_CLOEXEC);
    // LOCK_NB makes a lock held elsewhere a failure, not a wait. The descriptor stays open because
    // closing it would release the lock.
    if (m_nLock < 0 || ::flock(m_nLock, LOCK_EX | LOCK_NB) != 0)
        return fail(ErrnoText("lock", hidrawDir + "/dev", errno));
    // Three levels up from <HID device>/hidraw/<name> is the interface directory, so the link
    // leads back to the HID device.
    if (::symlink(("../../../" + hidName).c_str(), (hidrawDir + "/device").c_str()) != 0)
        return fail(ErrnoText("symlink", hidrawDir + "/device", errno));

    // The class entry comes last: an enumeration sees the interface only when it is complete.
    m_strClassEntry = classDir + "/" + m_strName;
    if (::symlink(RelativePath(classDir, hidrawDir).c_str(), m_strClassEntry.c_str()) != 0)
    {
        // The text needs the path and errno, so it is made first. The member is then cleared,
        // because a class entry that exists at this point was not made here and RemoveEntries
        // would delete it.
        const std::string text = ErrnoText("symlink", m_strClassEntry, errno);
        m_strClassEntry.clear();
        return fail(text);
    }

    // Must exist before the thread starts, as Run polls it from its first round.
    m_nWake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_nWake < 0)
        return fail(std::string("eventfd: ") + std::strerror(errno));
    // The flag is still set if an earlier thread was stopped; Run would return at once if it were
    // not reset before the start.
    m_bStop = false;
    m_nAccepted = 0;
    m_bPublished = true;
    // The new thread's first step takes the mutex, so it waits until this method has returned and
    // sees the finished state.
    m_Thread = std::thread(&CSimHidPublisher::Run, this);
    return true;
}

void CSimHidPublisher::RemoveStaleLocked(const std::string& root, const std::string& classEntry,
                                         const std::string& node)
{
    // The entries of the dead publisher, found from its class entry
    // (<U>/<port>:1.<n>/<HID device>/hidraw/<name>), go as its own unplug would remove them;
    // directories only when the entry leads into the tree below the root.
    m_strClassEntry = classEntry;
    // The members are lent to the dead publisher's paths so that RemoveEntries can do the work,
    // which also empties them again. This object has not recorded paths of its own yet when
    // Publish calls this.
    m_strNode = node;
    // Both paths are resolved because the root may itself be reached through a link and would then
    // not match as a prefix. A missing or dangling class entry gives null, and just the entry and
    // the node are removed.
    char* resolvedRoot = ::realpath(root.empty() ? "/" : root.c_str(), nullptr);
    char* resolved = ::realpath(classEntry.c_str(), nullptr);
    if (resolvedRoot && resolved)
    {
        const std::string base = std::string(resolvedRoot) + "/" + kControllerDir + "/";
        const std::string hidraw(resolved);
        // Three steps up from <HID device>/hidraw/<name> lead to the interface, for example
        // 1-2:1.0, and one more to its USB device 1-2.
        const std::string interface = ParentDir(ParentDir(ParentDir(hidraw)));
        const std::string usb = ParentDir(interface);
        // The base ends in a slash and the path must be longer, so neither the controller itself
        // nor a directory whose name merely begins like it is accepted for removal.
        if (usb.size() > base.size() && usb.compare(0, base.size(), base) == 0)
        {
            m_strInterface = interface;
            m_strUsbDevice = usb;
            m_strUsbPortName = usb.substr(usb.rfind('/') + 1);
        }
    }
    std::free(resolved);
    std::free(resolvedRoot);
    RemoveEntries();
}

// Expects the mutex to be held. An empty path means that this part was not created and is skipped,
// so it also serves a Publish that failed halfway. Errors are ignored, since an entry may be gone
// already.
void CSimHidPublisher::RemoveEntries()
{
    // In the order in which an unplugged device disappears: class entry, node, devices.
    if (!m_strClassEntry.empty())
        ::unlink(m_strClassEntry.c_str());
    if (!m_strNode.empty())
        ::unlink(m_strNode.c_str());
    // Its own interface goes before the search below, which would otherwise find it and keep the
    // USB device.
    if (!m_strInterface.empty())
        RemoveTree(m_strInterface);
    if (!m_strUsbDevice.empty())
    {
        // The USB device goes with its last interface.
        bool otherInterface = false;
        if (DIR* dir = ::opendir(m_strUsbDevice.c_str()))
        {
            // The colon limits the match to interfaces: "1-2:" fits "1-2:1.1" but not "1-2.1", a
            // device behind a hub at that port.
            const std::string prefix = m_strUsbPortName + ":";
            while (dirent* entry = ::readdir(dir))
                if (std::string(entry->d_name).compare(0, prefix.size(), prefix) == 0)
                    otherInterface = true;
            ::closedir(dir);
        }
        if (!otherInterface)
        {
            // Only its own entries: a hub's directory keeps the devices behind it.
            for (const char* name :
                 {"idVendor", "idProduct", "bcdDevice", "descriptors", "manufacturer", "product", "serial"})
                ::unlink((m_strUsbDevice + "/" + name).c_str());
            ::rmdir(m_strUsbDevice.c_str());
        }
    }
    // Emptied so that a second call, such as the destructor's after an explicit Unpublish, does
    // not delete entries that another publisher has made under the same names since.
    m_strClassEntry.clear();
    m_strNode.clear();
    m_strInterface.clear();
    m_strUsbDevice.clear();
    m_strHidDevice.clear();
}

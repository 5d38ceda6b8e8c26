/*
 * Presents the simulated HID device to a real USB host through the Linux gadget framework in
 * configfs. Publish builds the gadget tree, binds it to a device controller, opens the resulting
 * character device and starts two threads. The reader passes the host's output reports to the
 * handler, and the writer sends the input reports that SendInputReport queues. m_Mutex guards the
 * queue, the handler and the paths. Unpublish stops the threads and unbinds but keeps the tree for
 * a later Publish, while Remove deletes the tree too.
 */
#include "csimusbgadget.h"

#include "csimhidpublisher.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace
{
constexpr long kConfigfsMagic = 0x62656570;
constexpr size_t kQueueLimit = 32; // reports a host that does not poll can leave waiting
// OpenNode gives up after this time.
constexpr int kNodeWaitMs = 5000;  // the node appears with the bind
// The process ID follows the prefix. RemoveStale reads it back to find out whether the owner still
// runs.
const char* const kPrefix = "zelvo-limiter-";

// Puts a system path under a root: "/tmp/t" and "sys" give "/tmp/t/sys", while an empty root or
// "/" gives "/sys". The path must come without a leading slash.
std::string Join(const std::string& root, const std::string& path)
{
    if (root.empty() || root == "/")
        return "/" + path;
    return (root.back() == '/' ? root : root + "/") + path;
}

bool IsDirectory(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Tells a real configfs from a plain directory tree used in its place, because the two are taken
// down differently.
bool IsConfigfs(const std::string& path)
{
    struct statfs fs;
    return statfs(path.c_str(), &fs) == 0 && static_cast<long>(fs.f_type) == kConfigfsMagic;
}

// A directory that is missing or cannot be read gives an empty list. Sorting makes the choice of
// the first controller in Create repeatable.
std::vector<std::string> Entries(const std::string& dir)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str()))
    {
        while (dirent* e = readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Reads up to 512 bytes and trims newlines and spaces at the end, so the UDC attribute of an
// unbound gadget, a bare newline, comes back empty.
bool ReadText(const std::string& path, std::string& text)
{
    FILE* f = std::fopen(path.c_str(), "re");
    if (!f)
        return false;
    char buffer[512];
    const size_t n = std::fread(buffer, 1, sizeof buffer, f);
    std::fclose(f);
    text.assign(buffer, n);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return true;
}

// One write, as configfs takes an attribute (a binary one such as report_desc too).
bool WriteAttribute(const std::string& path, const void* data, size_t length, std::string* error)
{
    // O_CREAT serves the plain tree, where the attribute file does not exist yet.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        if (error)
            *error = path + ": " + std::strerror(errno);
        return false;
    }
    const ssize_t n = write(fd, data, length);
    // Saved before close, which may change errno.
    const int code = errno;
    close(fd);
    // A partial write counts as a failure, since the attribute has to arrive in a single write.
    if (n != static_cast<ssize_t>(length))
    {
        if (error)
            *error = path + ": " + (n < 0 ? std::strerror(code) : "short write");
        return false;
    }
    return true;
}

bool WriteAttribute(const std::string& path, const std::string& text, std::string* error)
{
    return WriteAttribute(path, text.data(), text.size(), error);
}

// Four hex digits as configfs takes IDs: 0x45 becomes "0x0045". Higher bits are masked off.
std::string Hex4(unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%04x", value & 0xFFFF);
    return text;
}

// A directory made by us in configfs goes with rmdir alone; a plain directory
// (a stand-in tree) holds the attribute files that were written, which go first.
void RemoveDirectory(const std::string& dir)
{
    if (!IsDirectory(dir))
        return;
    if (!IsConfigfs(dir))
        for (const std::string& name : Entries(dir))
        {
            const std::string path = dir + "/" + name;
            struct stat st;
            // lstat looks at the entry itself, so a symbolic link is removed rather than followed.
            // Subdirectories stay, and the caller has to remove them first.
            if (lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
                unlink(path.c_str());
        }
    rmdir(dir.c_str());
}

// Signal 0 only asks whether the process exists. EPERM means that it does, but belongs to another
// user. The test for a positive number matters, as kill takes 0 and negative numbers for process
// groups.
bool ProcessAlive(long pid)
{
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}
} // namespace

CSimUsbGadget::CSimUsbGadget(const std::string& udc) : m_strWantedUdc(udc) {}

CSimUsbGadget::~CSimUsbGadget()
{
    Remove();
}

// May be called while the reader runs. ReadLoop copies the handler under the same lock, so a
// change takes effect with the next report.
void CSimUsbGadget::SetOutputHandler(OutputHandler handler)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Handler = std::move(handler);
}

std::string CSimUsbGadget::PublishContext(const std::string& root) const
{
    (void)root;
    return "USB gadget";
}

std::string CSimUsbGadget::GadgetPath() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_strGadget;
}

std::string CSimUsbGadget::Udc() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_strUdc;
}

// Empty while the gadget is not bound, even though m_strNode keeps the last name.
std::string CSimUsbGadget::NodePath() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_bBound ? m_strNode : std::string();
}

bool CSimUsbGadget::IsPublished() const
{
    return m_bBound;
}

size_t CSimUsbGadget::ConnectionCount() const
{
    return m_bBound ? 1 : 0; // the host's side is out of sight; bound is as close as it gets
}

// Clears away gadgets whose process ended without removing them. Returns how many trees it tried
// to remove. RemoveTree reports no errors, so this is not proof that they are gone.
int CSimUsbGadget::RemoveStale(const std::string& root)
{
    const std::string gadgets = Join(root, "sys/kernel/config/usb_gadget");
    int removed = 0;
    for (const std::string& name : Entries(gadgets))
    {
        if (name.compare(0, std::strlen(kPrefix), kPrefix) != 0)
            continue;
        // A name without digits gives 0, which ProcessAlive takes for dead, so that gadget is
        // removed too.
        const long pid = std::strtol(name.c_str() + std::strlen(kPrefix), nullptr, 10);
        if (ProcessAlive(pid))
            continue;
        RemoveTree(gadgets + "/" + name);
        ++removed;
    }
    return removed;
}

// Takes a tree down from the outside in. Errors are ignored, so it also works on a tree that
// Create left half built.
void CSimUsbGadget::RemoveTree(const std::string& gadget)
{
    if (!IsDirectory(gadget))
        return;
    // Unbound first; then links, configurations, functions and strings, as configfs wants.
    const std::string udc = gadget + "/UDC";
    std::string bound;
    // An empty line written to UDC releases the controller.
    if (ReadText(udc, bound) && !bound.empty())
        WriteAttribute(udc, "\n", nullptr);
    for (const std::string& config : Entries(gadget + "/configs"))
    {
        const std::string dir = gadget + "/configs/" + config;
        // The links to the functions have to go first, since a linked function cannot be removed.
        for (const std::string& name : Entries(dir))
        {
            struct stat st;
            if (lstat((dir + "/" + name).c_str(), &st) == 0 && S_ISLNK(st.st_mode))
                unlink((dir + "/" + name).c_str());
        }
        for (const std::string& language : Entries(dir + "/strings"))
            RemoveDirectory(dir + "/strings/" + language);
        // In configfs the strings directory comes and goes with its parent. Only in a plain tree
        // must it be removed by hand, or the rmdir of the parent would fail.
        if (!IsConfigfs(dir))
            rmdir((dir + "/strings").c_str());
        RemoveDirectory(dir);
    }
    // Possible only now that no configuration links to a function any more.
    for (const std::string& function : Entries(gadget + "/functions"))
        RemoveDirectory(gadget + "/functions/" + function);
    for (const std::string& language : Entries(gadget + "/strings"))
        RemoveDirectory(gadget + "/strings/" + language);
    if (!IsConfigfs(gadget))
        for (const char* dir : {"/configs", "/functions", "/strings"})
            rmdir((gadget + dir).c_str());
    RemoveDirectory(gadget);
}

// Checks the surroundings first, so that a missing mount, module or controller gets a message of
// its own, and then builds the tree. On failure it may leave part of a tree, which Publish
// removes.
bool CSimUsbGadget::Create(const CSimHidDescription& description, std::string* error)
{
    auto fail = [error](const std::string& text)
    {
        if (error)
            *error = text;
        return false;
    };
    const std::string config = Join(m_strRoot, "sys/kernel/config");
    const std::string gadgets = config + "/usb_gadget";
    if (!IsDirectory(gadgets))
    {
        // An empty directory is taken for a mount point with nothing mounted. One with entries
        // lacks only the gadget framework.
        if (!IsDirectory(config) || Entries(config).empty())
            return fail("configfs is not mounted at " + config + " (mount -t configfs none " + config + ")");
        return fail("configfs at " + config +
                    " has no usb_gadget: the USB gadget framework is not loaded (modprobe libcomposite)");
    }
    const std::string classUdc = Join(m_strRoot, "sys/class/udc");
    const std::vector<std::string> udcs = Entries(classUdc);
    if (udcs.empty())
        return fail("no USB device controller in " + classUdc +
                    ": this machine has no USB port in device mode (a board's OTG port needs its "
                    "controller's driver, e.g. dtoverlay=dwc2; a test machine can load dummy_hcd)");
    // Without a wanted controller the first name in sorted order is taken.
    std::string udc = m_strWantedUdc.empty() ? udcs.front() : m_strWantedUdc;
    if (std::find(udcs.begin(), udcs.end(), udc) == udcs.end())
    {
        std::string known;
        for (const std::string& u : udcs)
            known += (known.empty() ? "" : ", ") + u;
        return fail("no USB device controller " + udc + " in " + classUdc + " (there is: " + known + ")");
    }
    // Before the new gadget is made, because one left by a dead process may still hold the
    // controller.
    RemoveStale(m_strRoot);

    // The process ID keeps simulators that run side by side apart, and protects this gadget from
    // RemoveStale while the process lives.
    const std::string gadget = gadgets + "/" + kPrefix + std::to_string(getpid());
    if (mkdir(gadget.c_str(), 0755) != 0)
    {
        const int code = errno;
        if (code == EACCES || code == EPERM || code == EROFS)
            return fail("cannot make a gadget in " + gadgets + ": " + std::strerror(code) +
                        " (--gadget needs root rights)");
        return fail("cannot make a gadget in " + gadgets + ": " + std::strerror(code));
    }
    {
        // Noted as soon as the directory exists, so that Remove finds the tree if a later step
        // fails.
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_strGadget = gadget;
        m_strUdc = udc;
    }
    std::string err;
    // Both helpers leave their message in err, and the && chain below stops at the first failure,
    // so err describes that step.
    auto attribute = [&](const std::string& path, const std::string& text)
    { return WriteAttribute(gadget + "/" + path, text + "\n", &err); };
    auto directory = [&](const std::string& path)
    {
        // An existing directory is fine: configfs makes strings, configs and functions together
        // with their parents.
        if (mkdir((gadget + "/" + path).c_str(), 0755) == 0 || errno == EEXIST)
            return true;
        err = gadget + "/" + path + ": " + std::strerror(errno);
        return false;
    };
    // The description counts the report ID byte, which does not travel over this interface: a
    // length of 65 gives 64. One value serves both directions, so the longer one decides.
    const unsigned reportLength = std::max<unsigned>(description.inputLength, description.outputLength) - 1u;
    const std::vector<uint8_t> descriptor =
        description.reportDescriptor.empty()
            ? CSimHidPublisher::MakeVendorDescriptor(description.inputLength, description.outputLength)
            : description.reportDescriptor;
    // A stand-in tree has none of the directories that configfs makes by itself.
    const bool ok = attribute("idVendor", Hex4(description.vendorId)) &&
                    attribute("idProduct", Hex4(description.productId)) &&
                    attribute("bcdDevice", Hex4(description.bcdDevice)) && attribute("bcdUSB", "0x0200") &&
                    directory("strings") && directory("strings/0x409") &&
                    attribute("strings/0x409/manufacturer", description.manufacturer) &&
                    attribute("strings/0x409/product", description.product) &&
                    attribute("strings/0x409/serialnumber", description.serial) && directory("configs") &&
                    directory("configs/c.1") && directory("configs/c.1/strings") &&
                    directory("configs/c.1/strings/0x409") &&
                    attribute("configs/c.1/strings/0x409/configuration", "Limiter") &&
                    attribute("configs/c.1/MaxPower", "100") && directory("functions");
    if (!ok)
        return fail(err);
    // Separate from the chain above, because an error here usually points to the missing HID
    // function, which deserves its own hint.
    if (mkdir((gadget + "/functions/hid.usb0").c_str(), 0755) != 0)
    {
        const int code = errno;
        if (code == ENOENT || code == ENODEV || code == EINVAL)
            return fail("configfs has no HID gadget function: the usb_f_hid module is not loaded "
                        "(modprobe usb_f_hid)");
        return fail(gadget + "/functions/hid.usb0: " + std::strerror(code));
    }
    // Set before the function is linked, as it takes no changes once a configuration uses it. The
    // descriptor is binary and goes out without a newline.
    if (!attribute("functions/hid.usb0/protocol", "0") || !attribute("functions/hid.usb0/subclass", "0") ||
        !attribute("functions/hid.usb0/report_length", std::to_string(reportLength)) ||
        !WriteAttribute(gadget + "/functions/hid.usb0/report_desc", descriptor.data(), descriptor.size(),
                        &err))
        return fail(err);
    // The link makes the function part of the configuration. Without it the host would see no HID
    // interface.
    if (symlink((gadget + "/functions/hid.usb0").c_str(), (gadget + "/configs/c.1/hid.usb0").c_str()) != 0 &&
        errno != EEXIST)
        return fail(gadget + "/configs/c.1/hid.usb0: " + std::strerror(errno));
    return true;
}

// Binding makes the device visible to the host. Create must have recorded the gadget and
// controller before.
bool CSimUsbGadget::Bind(std::string* error)
{
    std::string gadget, udc;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        gadget = m_strGadget;
        udc = m_strUdc;
    }
    std::string err;
    if (WriteAttribute(gadget + "/UDC", udc + "\n", &err))
        return true;
    if (errno == EBUSY)
    {
        // Another gadget holds the controller: name it.
        const std::string gadgets = Join(m_strRoot, "sys/kernel/config/usb_gadget");
        for (const std::string& other : Entries(gadgets))
        {
            // ReadText has trimmed the newline, so the name can be compared with udc directly. The
            // gadget's own entry is left out of the search.
            std::string bound;
            if (gadgets + "/" + other != gadget && ReadText(gadgets + "/" + other + "/UDC", bound) &&
                bound == udc)
                err = "USB device controller " + udc + " is in use by the gadget " + gadgets + "/" + other;
        }
    }
    if (error)
        *error = "cannot bind to the USB device controller: " + err;
    return false;
}

// Needs a bound gadget, because the node appears only with the bind. It polls every 20 ms until
// the node is there or the time is up.
bool CSimUsbGadget::OpenNode(std::string* error)
{
    std::string gadget;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        gadget = m_strGadget;
    }
    auto fail = [error](const std::string& text)
    {
        if (error)
            *error = text;
        return false;
    };
    // functions/hid.usb0/dev names the character device; sysfs gives its node's name.
    std::string dev;
    // Holds the device number as "major:minor", which is also the name of its entry under
    // sys/dev/char.
    if (!ReadText(gadget + "/functions/hid.usb0/dev", dev) || dev.empty())
        return fail("the HID gadget function names no device (" + gadget + "/functions/hid.usb0/dev)");
    std::string node;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kNodeWaitMs);
    for (;;)
    {
        std::string uevent;
        if (ReadText(Join(m_strRoot, "sys/dev/char/" + dev + "/uevent"), uevent))
        {
            // The text after the 8 characters of "DEVNAME=" is the node name: "DEVNAME=hidg0"
            // leads to dev/hidg0. ReadText drops the last newline, so the search for it may find
            // nothing, and substr then takes the rest of the text.
            const size_t at = uevent.find("DEVNAME=");
            if (at != std::string::npos)
                node = Join(m_strRoot, "dev/" + uevent.substr(at + 8, uevent.find('\n', at) - at - 8));
        }
        // sysfs may know the name before the node exists under dev, so both are checked.
        if (!node.empty() && access(node.c_str(), F_OK) == 0)
            break;
        if (std::chrono::steady_clock::now() > deadline)
            return fail("no device node for the HID gadget function (character device " + dev + ", node " +
                        (node.empty() ? std::string("unknown") : node) + ")");
        struct timespec pause = {0, 20 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
    // Non-blocking, because the two loops wait in poll, where m_nWake can interrupt them.
    const int fd = open(node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(node + ": " + std::strerror(errno));
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_nFd = fd;
    m_strNode = node;
    return true;
}

bool CSimUsbGadget::Publish(const std::string& root, const CSimHidDescription& description,
                            std::string* error)
{
    // Already published: nothing is changed, and the new root and description are not looked at.
    if (m_bBound)
        return true;
    bool made = false;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Unpublish leaves the tree in place. It is then bound again instead of being created a
        // second time.
        made = !m_strGadget.empty();
        m_strRoot = root;
        m_nInputLength = description.inputLength;
        m_nOutputLength = description.outputLength;
    }
    if (!made && !Create(description, error))
    {
        Remove();
        return false;
    }
    if (!Bind(error))
    {
        Remove();
        return false;
    }
    // Set before the node is opened, so that Remove unbinds the gadget if OpenNode fails.
    m_bBound = true;
    if (!OpenNode(error))
    {
        Remove();
        return false;
    }
    // Made before the threads start, as both poll it. If it fails, poll ignores the -1 and the
    // loops notice a stop inside poll only at its one-second timeout.
    m_nWake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m_bStop = false;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Nothing queued before this point should reach the new host.
        m_Queue.clear();
    }
    m_Reader = std::thread(&CSimUsbGadget::ReadLoop, this);
    m_Writer = std::thread(&CSimUsbGadget::WriteLoop, this);
    return true;
}

// Does nothing harmful when no thread runs, so Remove can call it after a failed Publish. It joins
// the reader, so the output handler must not call it, nor Unpublish or Remove.
void CSimUsbGadget::StopThreads()
{
    m_bStop = true;
    if (m_nWake >= 0)
    {
        // No thread reads the counter back, so it stays readable and ends the poll of both loops.
        const uint64_t one = 1;
        (void)!write(m_nWake, &one, sizeof one);
    }
    m_QueueChanged.notify_all();
    if (m_Reader.joinable())
        m_Reader.join();
    if (m_Writer.joinable())
        m_Writer.join();
    if (m_nWake >= 0)
        close(m_nWake);
    m_nWake = -1;
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Closed only after both joins, since the loops use the descriptor without holding the lock
    // during their calls.
    if (m_nFd >= 0)
        close(m_nFd);
    m_nFd = -1;
    m_Queue.clear();
}

void CSimUsbGadget::Unpublish()
{
    StopThreads();
    // The exchange lets only one caller go on to unbind. A gadget that was never bound ends here.
    if (!m_bBound.exchange(false))
        return;
    std::string gadget;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        gadget = m_strGadget;
    }
    WriteAttribute(gadget + "/UDC", "\n", nullptr);
}

void CSimUsbGadget::Remove()
{
    Unpublish();
    std::string gadget;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // The swap takes the path and empties the member in one step, so a second Remove finds
        // nothing to do and the next Publish creates a new tree.
        gadget.swap(m_strGadget);
    }
    if (!gadget.empty())
        RemoveTree(gadget);
}

// Only queues the report, so the caller does not wait for the host. Reports are dropped silently
// while no gadget is published.
void CSimUsbGadget::SendInputReport(const uint8_t* payload, size_t length)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_bBound || m_nFd < 0)
        return;
    // Always the full report length without the ID byte: a length of 65 gives 64 bytes, padded
    // with zeros. A longer payload is cut.
    std::vector<uint8_t> report(m_nInputLength > 1 ? m_nInputLength - 1u : 0u, 0);
    std::copy(payload, payload + std::min(length, report.size()), report.begin());
    // When the host does not poll, the oldest report gives way to the newest.
    if (m_Queue.size() >= kQueueLimit)
        m_Queue.pop_front();
    m_Queue.push_back(std::move(report));
    m_QueueChanged.notify_all();
}

// Holds the lock except while it polls and writes, so a slow host does not block SendInputReport.
void CSimUsbGadget::WriteLoop()
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    while (!m_bStop)
    {
        m_QueueChanged.wait(lock, [this] { return m_bStop || !m_Queue.empty(); });
        if (m_bStop)
            break;
        // A copy, because the queue may change while the lock is released.
        const std::vector<uint8_t> report = m_Queue.front();
        const int fd = m_nFd;
        lock.unlock();
        // The function takes one report at a time: wait until the host has read the last.
        pollfd fds[2] = {{fd, POLLOUT, 0}, {m_nWake, POLLIN, 0}};
        const int n = poll(fds, 2, 1000);
        bool sent = false;
        if (n > 0 && (fds[0].revents & POLLOUT))
        {
            const ssize_t written = write(fd, report.data(), report.size());
            // After a timeout, a short write, EAGAIN or EINTR, sent stays false and the front of
            // the queue is tried again.
            sent = written == static_cast<ssize_t>(report.size());
            // Not configured by a host yet, or gone: the report is lost, as on the wire.
            if (written < 0 && errno != EAGAIN && errno != EINTR)
                sent = true;
        }
        lock.lock();
        if (sent && !m_Queue.empty())
            m_Queue.pop_front();
    }
}

void CSimUsbGadget::ReadLoop()
{
    // One byte more than is read, for the report ID put in front.
    std::vector<uint8_t> buffer(1 + std::max<size_t>(m_nOutputLength, 1024));
    while (!m_bStop)
    {
        pollfd fds[2] = {{m_nFd, POLLIN, 0}, {m_nWake, POLLIN, 0}};
        const int n = poll(fds, 2, 1000);
        // A timeout or a wake-up only leads back to the check of m_bStop.
        if (n <= 0 || (fds[1].revents & POLLIN))
            continue;
        if (!(fds[0].revents & POLLIN))
        {
            // An error or a hangup while the host resets the device: try again shortly.
            struct timespec pause = {0, 50 * 1000 * 1000};
            nanosleep(&pause, nullptr);
            continue;
        }
        const ssize_t got = read(m_nFd, buffer.data() + 1, buffer.size() - 1);
        if (got <= 0)
            continue;
        buffer[0] = 0; // no report IDs: the host wrote ID 0 first
        // The handler is copied under the lock and called without it. It may therefore call
        // SendInputReport, which takes the same mutex, without a deadlock.
        OutputHandler handler;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            handler = m_Handler;
        }
        // The length includes the ID byte: 64 bytes read are passed on as 65. The handler runs on
        // the reader thread, so the next report waits until it returns.
        if (handler)
            handler(buffer.data(), static_cast<size_t>(got) + 1);
    }
}

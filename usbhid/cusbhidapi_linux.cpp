// The Linux backend of the HID table: hidraw nodes (and the simulator's socket
// nodes) below ZELVO_HID_ROOT, opened, read, written and claimed; what it reads
// from sysfs is CUsbHidLinuxSysfs. Plain C++ and POSIX, no Qt.
#if defined(__linux__)

#include "cusbhidapi.h"
#include "cusbhidlinuxsysfs.h"
#include "cusbhidreportdescriptor.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

using Sysfs = CUsbHidLinuxSysfs;

std::string ErrnoText(const char* what, const std::string& path, int error)
{
    return Sysfs::errnoText(what, path, error);
}

// On success the caller owns fd, connected and non-blocking; on failure nothing stays open and
// error names the step that failed.
bool ConnectSocket(const std::string& path, int& fd, std::string& error)
{
    sockaddr_un addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    // On Linux sun_path holds 108 bytes, so a path of 107 characters still leaves the terminating
    // zero from the memset. One of 108 is refused with ENAMETOOLONG, as cutting it short would
    // name a different node.
    if (path.size() >= sizeof addr.sun_path)
    {
        error = ErrnoText("connect", path, ENAMETOOLONG);
        return false;
    }
    std::memcpy(addr.sun_path, path.c_str(), path.size());
    // SOCK_SEQPACKET keeps message boundaries, so one send carries one report and one read takes
    // one report off the queue, as with a hidraw node.
    fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
    {
        error = ErrnoText("socket for", path, errno);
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
        // The text is built before the close, which may change errno.
        error = ErrnoText("connect", path, errno);
        ::close(fd);
        fd = -1;
        return false;
    }
    // A zero timeval takes the send limit off again. From here on the descriptor does not block,
    // and the time limits come from poll in the read and write functions.
    limit = {0, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    return true;
}

// Reads and parses the report descriptor before touching the node, so a device whose descriptor
// makes no sense is never opened. handle is set in the last step and stays invalid on each
// failure; caps may be filled in by then, so they count only with HID_OK.
UsbHidResult LinuxOpenDevice(const std::string& path, CUsbHidSetupRecord& record, CUsbHidHandle& handle,
                             CUsbHidCaps& caps, std::string& error)
{
    handle = kUsbHidInvalidHandle;
    // Resolved once and left in the caller's record: LinuxIsPresent later compares against this
    // directory, and LinuxClaimInterface locks it for a socket node.
    if (record.deviceDir.empty())
    {
        record.deviceDir = Sysfs::canonical(record.interfaceEntry + "/device");
        if (record.deviceDir.empty())
        {
            error = ErrnoText("resolve", record.interfaceEntry + "/device", errno);
            return HID_OPEN_FAILED;
        }
    }
    std::string descriptor;
    const std::string descriptorPath = record.deviceDir + "/report_descriptor";
    if (Sysfs::readFile(descriptorPath, descriptor, error) != HID_OK)
        return HID_OPEN_FAILED;
    CUsbHidReportDescriptor parser;
    if (!parser.parse(reinterpret_cast<const uint8_t*>(descriptor.data()), descriptor.size()))
    {
        error = "parse " + descriptorPath + ": " + parser.error();
        return HID_OPEN_FAILED;
    }

    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
    {
        error = ErrnoText("open", path, errno);
        return HID_OPEN_FAILED;
    }
    int fd = -1;
    caps.inputReportByteLength = parser.inputReportLength();
    caps.outputReportByteLength = parser.outputReportLength();
    caps.numberedReports = parser.usesReportIds();
    if (S_ISSOCK(st.st_mode))
    {
        if (!ConnectSocket(path, fd, error))
            return HID_OPEN_FAILED;
        // A socket node carries reports without the ID byte, whatever the descriptor says.
        caps.numberedReports = false;
    }
    else if (S_ISCHR(st.st_mode))
    {
        // O_NONBLOCK makes a read or write that cannot proceed return EAGAIN, which the callers
        // turn into a poll with their own time limit; a blocking descriptor would ignore that
        // limit.
        fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
        {
            error = ErrnoText("open", path, errno);
            return HID_OPEN_FAILED;
        }
    }
    else
    {
        // stat succeeded, so errno explains nothing here and a fitting code is chosen by file
        // type.
        error = ErrnoText("open", path, S_ISDIR(st.st_mode) ? EISDIR : ENODEV);
        return HID_OPEN_FAILED;
    }
    handle = fd;
    return HID_OK;
}

// Negative handles are ignored, so a handle that was never opened can be passed in. Stop events
// are closed here too, being plain descriptors.
void LinuxCloseHandle(CUsbHidHandle handle)
{
    if (handle >= 0)
        ::close(static_cast<int>(handle));
}

// The copy shares the open file description with the original, and so its queue of reports, its
// O_NONBLOCK flag and any flock on it, but each of the two must be closed on its own.
CUsbHidHandle LinuxDuplicateHandle(CUsbHidHandle handle)
{
    if (handle < 0)
        return kUsbHidInvalidHandle;
    const int fd = ::fcntl(static_cast<int>(handle), F_DUPFD_CLOEXEC, 0);
    return fd < 0 ? kUsbHidInvalidHandle : fd;
}

// Needs both the sysfs entry and the node to exist. lstat looks at the entry itself, which may be
// a link, while stat follows the node's path to its end. With no deviceDir on record the identity
// check is left out.
bool LinuxIsPresent(const std::string& path, const CUsbHidSetupRecord& record)
{
    if (path.empty() || record.interfaceEntry.empty())
        return false;
    struct stat st;
    if (::lstat(record.interfaceEntry.c_str(), &st) != 0 || ::stat(path.c_str(), &st) != 0)
        return false;
    // The same device must still stand behind the entry (a name is reused after an unplug).
    if (!record.deviceDir.empty() && Sysfs::canonical(record.interfaceEntry + "/device") != record.deviceDir)
        return false;
    return true;
}

using Clock = std::chrono::steady_clock;

// Gives the time left in the form poll expects: -1 waits without limit, 0 does not wait. Fractions
// are cut off, so 2.7 ms left gives 2 and 0.7 ms left gives 0, which counts as expired. Very long
// limits are capped at INT_MAX.
int Remaining(bool unlimited, Clock::time_point deadline)
{
    if (unlimited)
        return -1;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, INT_MAX));
}

// The first attempt comes before any look at the clock, so a limit of 0 still sends the report if
// there is room and gives HID_WRITE_TIMEOUT only if there is none. A negative limit waits for as
// long as it takes.
UsbHidResult LinuxWriteReport(CUsbHidHandle handle, const uint8_t* data, size_t length, int milliseconds)
{
    if (handle < 0)
        return HID_NOT_OPEN;
    const int fd = static_cast<int>(handle);
    const bool unlimited = milliseconds < 0;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(unlimited ? 0 : milliseconds);
    // The handle does not say what kind of node it is, so send is tried first: MSG_NOSIGNAL turns
    // a closed peer into an error where write would raise SIGPIPE. On a hidraw node send fails
    // with ENOTSOCK before any byte goes out, and write is used from then on.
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
        // A report goes out in one piece. A short count is a failure and is not continued, as the
        // remainder would arrive as a report of its own.
        if (n >= 0)
            return static_cast<size_t>(n) == length ? HID_OK : HID_WRITE_FAILED;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return HID_WRITE_FAILED;
        // The device takes no report now: wait for room within the limit.
        for (;;)
        {
            // Worked out afresh from the fixed deadline in each round, so signals cannot stretch
            // the limit: with 100 ms allowed and an interruption after 40, the next poll waits 60
            // at most.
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
            // Leaves only the inner loop. The outer one sends again and comes back to waiting if
            // the room has been taken in the meantime.
            break;
        }
    }
}

// One read: ID byte put back for unnumbered reports. 1 = report, 0 = nothing now, -1 = gone.
int ReadOnce(int fd, const CUsbHidCaps& caps, uint8_t* data, size_t length, size_t* transferred)
{
    // Numbered reports arrive with their ID as the first byte and are stored as they come. Others
    // arrive without one and are stored from data[1] on: an 8-byte report in a 9-byte buffer is
    // read with room 8, gets data[0] = 0 and counts as 9 bytes.
    const size_t offset = caps.numberedReports ? 0 : 1;
    uint8_t scratch[1];
    uint8_t* target = data + offset;
    size_t room = length > offset ? length - offset : 0;
    if (room == 0)
    {
        // The caller's buffer has no room: the report is still taken off the queue.
        target = scratch;
        // One byte is enough: both node kinds drop the rest of a report that does not fit. The
        // caller then gets a return of 1 with *transferred at 0.
        room = sizeof scratch;
    }
    for (;;)
    {
        const ssize_t n = ::read(fd, target, room);
        if (n > 0)
        {
            // With a length of 0 not even the ID byte may be written.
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
        // *transferred is not touched on this path; both callers have set it to 0 beforehand.
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        return -1;
    }
}

// Polls at least once, so a limit of 0 fetches a report that is already queued and otherwise
// returns HID_READ_TIMEOUT at once. transferred may be null; a local then takes the count.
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
        // POLLIN is tested before the hang-up flags, so reports still queued when the device goes
        // are delivered first and the removal is reported after them.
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
        // Reached when the node was readable but gave no report, for instance because a reader on
        // a duplicated handle was quicker. Without this test a run of empty messages could hold
        // the loop beyond its limit, since a poll with 0 still reports readable data.
        if (!unlimited && Remaining(false, deadline) == 0)
            return HID_READ_TIMEOUT;
    }
}

// The counter starts at 0, which is not signalled. EFD_NONBLOCK lets TakeStop return when another
// thread has already taken the signal; a blocking read would hang there.
CUsbHidHandle LinuxCreateStopEvent()
{
    const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return fd < 0 ? kUsbHidInvalidHandle : fd;
}

// Adds 1 to the counter, which makes it readable and wakes the poll. Signals sent before anyone
// waits merge: after three of them one read returns 3 and clears the event, so a single waiter is
// stopped. A counter too full to take more is signalled already, so that failure needs no
// handling.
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

// True only for the caller whose read got the counter. Threads that were woken by the same signal
// but came later find it at 0, get EAGAIN and go on waiting.
bool TakeStop(int fd)
{
    uint64_t value = 0;
    ssize_t n;
    do
        n = ::read(fd, &value, sizeof value);
    while (n < 0 && errno == EINTR);
    return n == sizeof value; // auto-reset: reading clears the event
}

// The stop event is looked at before the device, so a pending stop wins over queued reports and a
// busy device cannot delay it. Returning Stopped uses the signal up; the next wait sleeps again
// until a new one comes.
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
            // Readable but no report after all: sleep again, without telling the caller.
            continue;
        }
        if (p[1].revents & (POLLHUP | POLLERR | POLLNVAL))
            return CUsbHidWait::Gone;
    }
}

// Waits for the stop event with no device beside it, and takes the signal as LinuxWaitReport does.
// A failing poll or event also ends the wait, as poll would report the same error at once in each
// further round.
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

// A hidraw node is claimed by an flock on its own open descriptor: every open of the
// node conflicts with it, whoever made it, and the kernel drops it with the process.
// A simulated node is a socket, whose descriptors lock nothing in common; the HID
// device directory that stands behind it is locked in its place, with the same effect.
// The holder of an flock on the file `locked`, from the kernel's lock table:
// lines like "1: FLOCK  ADVISORY  WRITE 4242 00:05:123 0 EOF" (device numbers in
// hex, then the inode); a waiter's line carries "->" and is no holder.
CUsbHidClaimHolder FindFlockHolder(const struct stat& locked)
{
    // Stays unknown when the lock table cannot be opened or no line fits, for instance because the
    // holder let go after the failed flock. The result only serves messages.
    CUsbHidClaimHolder holder;
    std::FILE* pLocks = std::fopen("/proc/locks", "re");
    if (!pLocks)
        return holder;
    char line[256];
    while (std::fgets(line, sizeof line, pLocks))
    {
        char kind[16] = {};
        char mode[16] = {};
        char access[16] = {};
        int pid = 0;
        unsigned major = 0;
        unsigned minor = 0;
        unsigned long long inode = 0;
        // The sample line above gives kind FLOCK, pid 4242, device 0:5 and inode 123. The leading
        // number is skipped by %*d and not counted, which leaves 7 conversions.
        if (std::strstr(line, "->") || std::sscanf(line, "%*d: %15s %15s %15s %d %x:%x:%llu", kind, mode,
                                                   access, &pid, &major, &minor, &inode) != 7)
            continue;
        // An inode number is unique only within its file system, so the device must match too. A
        // pid of 0 or less names no process that could be looked up under /proc.
        if (std::strcmp(kind, "FLOCK") != 0 || pid <= 0 || inode != locked.st_ino ||
            makedev(major, minor) != locked.st_dev)
            continue;
        holder.pid = pid;
        break;
    }
    std::fclose(pLocks);
    if (!holder.isKnown())
        return holder;
    const std::string proc = "/proc/" + std::to_string(holder.pid);
    if (std::FILE* pComm = std::fopen((proc + "/comm").c_str(), "re"))
    {
        char name[64] = {};
        if (std::fgets(name, sizeof name, pComm))
            holder.program.assign(name, std::strcspn(name, "\n"));
        std::fclose(pComm);
    }
    // The directory /proc/<pid> belongs to the user the process runs as. A user without a passwd
    // entry is shown by number.
    struct stat process;
    if (::stat(proc.c_str(), &process) == 0)
    {
        passwd entry;
        passwd* pFound = nullptr;
        std::vector<char> buffer(4096);
        if (::getpwuid_r(process.st_uid, &entry, buffer.data(), buffer.size(), &pFound) == 0 && pFound)
            holder.user = pFound->pw_name;
        else
            holder.user = std::to_string(process.st_uid);
    }
    return holder;
}

// The lock lasts as long as claim is held, and the caller must give it to LinuxReleaseClaim. The
// device handle itself is neither closed nor replaced. holder is filled in only when another open
// already has the lock.
UsbHidResult LinuxClaimInterface(CUsbHidHandle handle, const CUsbHidSetupRecord& record, CUsbHidHandle& claim,
                                 CUsbHidClaimHolder& holder, std::string& error)
{
    claim = kUsbHidInvalidHandle;
    if (handle < 0)
        return HID_NOT_OPEN;
    struct stat st;
    if (::fstat(static_cast<int>(handle), &st) != 0)
    {
        error = ErrnoText("claim", record.interfaceEntry, errno);
        return HID_CLAIM_FAILED;
    }
    std::string target;
    int fd = -1;
    if (S_ISSOCK(st.st_mode))
    {
        target = record.deviceDir;
        fd = target.empty() ? -1 : ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // open was not called, so errno is set by hand to give the error text below a reason.
        if (target.empty())
            errno = ENOENT;
    }
    else
    {
        // Only names the interface in messages; what gets locked is the node behind the handle.
        target = record.interfaceEntry;
        // The same open file description: the lock is the node's own.
        fd = ::fcntl(static_cast<int>(handle), F_DUPFD_CLOEXEC, 0);
    }
    if (fd < 0)
    {
        error = ErrnoText("claim", target, errno);
        return HID_CLAIM_FAILED;
    }
    int r;
    do
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r != 0)
    {
        // Kept aside because fstat, the search for the holder and close may all change errno
        // before it is used again below.
        const int e = errno;
        struct stat locked;
        if (e == EWOULDBLOCK && ::fstat(fd, &locked) == 0)
            holder = FindFlockHolder(locked);
        ::close(fd);
        if (e == EWOULDBLOCK)
        {
            error = target + " is claimed by another process";
            if (holder.isKnown())
                error += " (" + holder.program + ", process " + std::to_string(holder.pid) + ", user " +
                         holder.user + ")";
            return HID_IN_USE;
        }
        error = ErrnoText("lock", target, e);
        return HID_CLAIM_FAILED;
    }
    claim = fd;
    return HID_OK;
}

void LinuxReleaseClaim(CUsbHidHandle claim)
{
    if (claim < 0)
        return;
    // Unlocked explicitly: the descriptor may share its lock with others still open.
    ::flock(static_cast<int>(claim), LOCK_UN);
    ::close(static_cast<int>(claim));
}

// Filled by position: the order must follow the members of CUsbHidApiTable, and two neighbours of
// the same type could be swapped without an error from the compiler.
const CUsbHidApiTable g_LinuxTable = {
    Sysfs::listInterfaces, Sysfs::getIds,        Sysfs::getAttributes, Sysfs::getString,    LinuxOpenDevice,
    LinuxCloseHandle,      LinuxDuplicateHandle, LinuxIsPresent,       LinuxWriteReport,    LinuxReadReport,
    Sysfs::deviceNode,     LinuxCreateStopEvent, LinuxSignalStopEvent, LinuxCloseStopEvent, LinuxWaitReport,
    LinuxWaitStop,         LinuxClaimInterface,  LinuxReleaseClaim,
};

} // namespace

const CUsbHidApiTable* CUsbHidApi::platformTable()
{
    // The table is constant and has static lifetime, so the pointer may be kept, as CUsbHidDevice
    // does with the one it claims through.
    return &g_LinuxTable;
}

std::string CUsbHidApi::nodeDirectory()
{
    return Sysfs::treeRoot() + "/dev";
}

#endif // __linux__

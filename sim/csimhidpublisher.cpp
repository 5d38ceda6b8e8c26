/*
 * Runs the socket side of a published HID device: hosts connect to a listening socket, a worker
 * thread passes their output reports to the handler, and input reports go out on the caller's
 * thread. One mutex guards the handler, the descriptors and the connection list. The worker sleeps
 * in poll() without holding it and is woken through an eventfd when what it must watch has
 * changed. Unpublishing joins the worker before it closes descriptors, so poll() never works on a
 * closed one.
 */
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

CSimHidPublisher::CSimHidPublisher() {}

CSimHidPublisher::~CSimHidPublisher()
{
    Unpublish();
}

void CSimHidPublisher::SetOutputHandler(OutputHandler handler)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Handler = std::move(handler);
}

void CSimHidPublisher::Unpublish()
{
    // Joined before the mutex is taken: Run needs the mutex to finish its round, so joining under
    // it would deadlock. From the output handler the thread would join itself.
    if (m_Thread.joinable())
    {
        m_bStop = true;
        Wake();
        m_Thread.join();
    }
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Entries go while the lock file is still held, so another publisher does not take the
    // half-removed node for an abandoned one.
    RemoveEntries();
    CloseAllLocked();
    m_bPublished = false;
}

void CSimHidPublisher::CloseAllLocked()
{
    for (int fd : m_Connections)
        ::close(fd);
    m_Connections.clear();
    if (m_nListen >= 0)
        ::close(m_nListen);
    // -1 marks a closed descriptor; a second call must not close a number that the process has
    // since reused.
    m_nListen = -1;
    if (m_nWake >= 0)
        ::close(m_nWake);
    m_nWake = -1;
    if (m_nLock >= 0)
        ::close(m_nLock);
    m_nLock = -1;
}

bool CSimHidPublisher::IsPublished() const
{
    return m_bPublished;
}

void CSimHidPublisher::Wake()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_nWake >= 0)
    {
        const uint64_t one = 1;
        ssize_t n = ::write(m_nWake, &one, sizeof one);
        (void)n;
    }
}

void CSimHidPublisher::SetReceiving(bool on)
{
    // The worker chose its poll events before it slept, so without a wake-up the new setting would
    // wait for the next traffic.
    m_bReceiving = on;
    Wake();
}

void CSimHidPublisher::AcceptPendingLocked() const
{
    if (m_nListen < 0)
        return;
    bool accepted = false;
    for (;;)
    {
        // The listening socket is non-blocking, so the loop ends with -1 once the queue is empty.
        const int fd = ::accept4(m_nListen, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            break;
        m_Connections.push_back(fd);
        ++m_nAccepted;
        accepted = true;
    }
    if (accepted && m_nWake >= 0)
    {
        // The publisher's thread must watch the new connections too.
        const uint64_t one = 1;
        ssize_t n = ::write(m_nWake, &one, sizeof one);
        (void)n;
    }
}

void CSimHidPublisher::SendInputReport(const uint8_t* payload, size_t length)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    AcceptPendingLocked(); // a host that has connected gets this report
    if (m_Connections.empty())
        return;
    // With an input length of 65 the message has 64 bytes: a payload of 10 is followed by 54
    // zeros, one of 70 loses its last 6.
    std::vector<uint8_t> message(m_nInputLength > 1 ? m_nInputLength - 1u : 0u, 0);
    if (payload && length)
        std::memcpy(message.data(), payload, length < message.size() ? length : message.size());
    for (int fd : m_Connections)
    {
        // A connection that does not read loses the report, as with hidraw.
        ssize_t n = ::send(fd, message.data(), message.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        (void)n;
    }
}

std::string CSimHidPublisher::NodePath() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_strNode;
}

std::string CSimHidPublisher::Name() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_strName;
}

std::string CSimHidPublisher::SysfsEntry() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_strClassEntry;
}

std::string CSimHidPublisher::UsbDevicePath() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_strUsbDevice;
}

std::string CSimHidPublisher::HidDevicePath() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_strHidDevice;
}

size_t CSimHidPublisher::ConnectionCount() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    AcceptPendingLocked();
    return m_Connections.size();
}

size_t CSimHidPublisher::AcceptedCount() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    AcceptPendingLocked();
    return m_nAccepted;
}

void CSimHidPublisher::Run()
{
    // The 64 spare bytes let an overlong report reach the handler with its real length, up to 129
    // bytes for an output length of 65.
    std::vector<uint8_t> buffer(m_nOutputLength + 64u);
    std::vector<pollfd> fds;
    for (;;)
    {
        int wakeFd;
        fds.clear();
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            wakeFd = m_nWake;
            fds.push_back({wakeFd, POLLIN, 0});
            fds.push_back({m_nListen, POLLIN, 0});
            // With no events requested, poll() still reports hangups and errors, so a closed
            // connection is noticed while receiving is off.
            const short events = m_bReceiving ? POLLIN : 0;
            for (int fd : m_Connections)
                fds.push_back({fd, events, 0});
        }
        if (m_bStop)
            return;
        const int r = ::poll(fds.data(), fds.size(), -1);
        if (r < 0)
        {
            if (errno == EINTR)
                continue;
            return;
        }
        if (m_bStop)
            return;
        if (fds[0].revents & POLLIN)
        {
            // Reading resets the eventfd's counter; left unread, it would make the next poll()
            // return at once.
            uint64_t value;
            ssize_t n = ::read(wakeFd, &value, sizeof value);
            (void)n;
        }
        if (fds[1].revents & POLLIN)
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            AcceptPendingLocked();
        }
        for (size_t i = 2; i < fds.size(); ++i)
        {
            const short re = fds[i].revents;
            if (!re)
                continue;
            bool closeIt = (re & (POLLERR | POLLNVAL)) != 0;
            // Data goes before a hangup: reports that a host wrote before it closed are still
            // delivered, one per round.
            if (!closeIt && (re & POLLIN))
            {
                const ssize_t n = ::recv(fds[i].fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
                if (n > 0)
                {
                    // The handler is copied and called without the mutex, so it may answer through
                    // SendInputReport, which takes the mutex itself.
                    OutputHandler handler;
                    {
                        std::lock_guard<std::mutex> lock(m_Mutex);
                        handler = m_Handler;
                    }
                    if (handler)
                        handler(buffer.data(), static_cast<size_t>(n));
                }
                else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                {
                    closeIt = true;
                }
            }
            else if (!closeIt && (re & POLLHUP))
            {
                closeIt = true;
            }
            if (closeIt)
            {
                std::lock_guard<std::mutex> lock(m_Mutex);
                // Searched by descriptor, because a connection closed earlier in this round has
                // shifted the positions.
                for (size_t k = 0; k < m_Connections.size(); ++k)
                    if (m_Connections[k] == fds[i].fd)
                    {
                        ::close(m_Connections[k]);
                        m_Connections.erase(m_Connections.begin() + static_cast<long>(k));
                        break;
                    }
            }
        }
    }
}

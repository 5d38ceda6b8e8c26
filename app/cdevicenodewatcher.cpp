/*
 * Turns inotify events on the HID node directory into one debounced signal. Start opens a
 * non-blocking inotify descriptor and a socket notifier on it; slot_Readable drains the events,
 * collects removed hidraw paths and restarts a single-shot timer, whose timeout emits the list. If
 * the directory itself goes away, the watch is stopped and the signal is sent at once, after which
 * Start has to be called again.
 */
#include "cdevicenodewatcher.h"

#include "cusbhidapi.h"

#include <QFile>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>

#include <cerrno>
#include <cstring>

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>
#endif

CDeviceNodeWatcher::CDeviceNodeWatcher(QObject* pParent) : QObject(pParent)
{
    m_pDebounce = new QTimer(this);
    m_pDebounce->setSingleShot(true);
    m_pDebounce->setInterval(DefaultDebounceMs);
    connect(m_pDebounce, &QTimer::timeout, this, &CDeviceNodeWatcher::slot_Debounced);
}

CDeviceNodeWatcher::~CDeviceNodeWatcher()
{
    Stop();
}

bool CDeviceNodeWatcher::Start()
{
#ifdef __linux__
    const QString directory = QFile::decodeName(QByteArray::fromStdString(CUsbHidApi::nodeDirectory()));
    if (directory.isEmpty())
    {
        m_strLastError = QStringLiteral("device nodes cannot be watched on this system");
        return false;
    }
    if (IsWatching() && directory == m_strDirectory)
        return true;
    Stop();
    m_strDirectory = directory;
    m_nInotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_nInotify < 0)
    {
        m_strLastError = QStringLiteral("inotify: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // IN_ATTRIB reports the permission change that may follow a node's creation, and IN_ONLYDIR
    // makes the call fail when the path is not a directory.
    m_nWatch =
        inotify_add_watch(m_nInotify, QFile::encodeName(directory).constData(),
                          IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO | IN_MOVED_FROM | IN_ONLYDIR);
    if (m_nWatch < 0)
    {
        // The message is built before Stop, because closing the descriptor may change errno.
        m_strLastError =
            QStringLiteral("watch %1: %2").arg(directory, QString::fromLocal8Bit(std::strerror(errno)));
        Stop();
        m_strDirectory = directory;
        return false;
    }
    m_strLastError.clear();
    m_pNotifier = new QSocketNotifier(m_nInotify, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CDeviceNodeWatcher::slot_Readable);
    return true;
#else
    m_strLastError = QStringLiteral("device nodes cannot be watched on this system");
    return false;
#endif
}

void CDeviceNodeWatcher::Stop()
{
    delete m_pNotifier;
    m_pNotifier = nullptr;
#ifdef __linux__
    if (m_nInotify >= 0)
        ::close(m_nInotify); // also removes the watch
#endif
    m_nInotify = -1;
    m_nWatch = -1;
    // A pending report is dropped together with the paths collected for it, so no signal follows a
    // Stop.
    m_pDebounce->stop();
    m_Removed.clear();
}

void CDeviceNodeWatcher::slot_Readable()
{
#ifdef __linux__
    alignas(struct inotify_event) char buffer[4096];
    bool relevant = false;
    for (;;)
    {
        const ssize_t n = ::read(m_nInotify, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // The descriptor does not block, so an empty queue ends the loop here with an error
        // instead of hanging the event loop.
        if (n <= 0)
            break;
        for (ssize_t offset = 0; offset + static_cast<ssize_t>(sizeof(struct inotify_event)) <= n;)
        {
            const struct inotify_event* pEvent =
                reinterpret_cast<const struct inotify_event*>(buffer + offset);
            // Events vary in length: a 16 byte header with len 16 puts the next event at offset
            // 32. The pointer to the current one stays valid, as it points into the buffer.
            offset += static_cast<ssize_t>(sizeof(struct inotify_event) + pEvent->len);
            if (pEvent->mask & (IN_IGNORED | IN_DELETE_SELF))
            {
                // The directory itself went away: the connect tick sets the watch up again.
                Stop();
                emit sig_NodesChanged(QStringList());
                return;
            }
            if (pEvent->mask & IN_Q_OVERFLOW)
            {
                // The kernel dropped events, so a change is reported although the removed names
                // may be incomplete.
                relevant = true;
                continue;
            }
            if (pEvent->len == 0)
                continue;
            const QString name = QFile::decodeName(pEvent->name);
            if (!name.startsWith(QLatin1String("hidraw")))
                continue;
            relevant = true;
            if (pEvent->mask & (IN_DELETE | IN_MOVED_FROM))
                m_Removed << m_strDirectory + QLatin1Char('/') + name;
        }
    }
    if (relevant)
        m_pDebounce->start();
#endif
}

void CDeviceNodeWatcher::slot_Debounced()
{
    // Copied and cleared before the signal, so that whatever a receiver triggers starts with an
    // empty list.
    const QStringList removed = m_Removed;
    m_Removed.clear();
    emit sig_NodesChanged(removed);
}

/*
 * Carries process signals into the Qt event loop through a non-blocking pipe: OnSignal writes a
 * byte, the notifier wakes slot_Signal, and that closes the window or ends the loop. The pipe is
 * global because a signal handler gets no object pointer, so a second instance finds it open and
 * stays uninstalled.
 */
#include "cquitonsignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{
int g_SignalPipe[2] = {-1, -1};

void OnSignal(int)
{
    const char byte = 1;
    // Nothing else is safe here; a full pipe already has a quit pending.
    const ssize_t ignored = ::write(g_SignalPipe[1], &byte, 1);
    (void)ignored;
}
} // namespace

CQuitOnSignal::CQuitOnSignal(QObject* pParent) : QObject(pParent)
{
    if (g_SignalPipe[0] >= 0 || ::pipe2(g_SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_pNotifier = new QSocketNotifier(g_SignalPipe[0], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CQuitOnSignal::slot_Signal);
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

CQuitOnSignal::~CQuitOnSignal()
{
    if (!m_pNotifier)
        return;
    // The default actions come back before the pipe is closed, or a late signal would write to a
    // closed descriptor.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    delete m_pNotifier;
    ::close(g_SignalPipe[0]);
    ::close(g_SignalPipe[1]);
    g_SignalPipe[0] = g_SignalPipe[1] = -1;
}

void CQuitOnSignal::slot_Signal()
{
    char buffer[16];
    ssize_t got = 0;
    int received = 0;
    // Empties the pipe; being non-blocking, read returns -1 instead of waiting once nothing is
    // left.
    while ((got = ::read(g_SignalPipe[0], buffer, sizeof buffer)) > 0)
        received += static_cast<int>(got);
    // Each signal is a close: the second one closes a window that waits for a store.
    for (int i = 0; i < received && m_pWindow && m_pWindow->isVisible(); ++i)
        m_pWindow->close();
    if (!m_pWindow || !m_pWindow->isVisible())
        QCoreApplication::quit();
}

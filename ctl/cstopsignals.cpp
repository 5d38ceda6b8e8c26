/*
 * Notes the first stop signal for Received and ends the program on the second, through file-level
 * variables because a signal handler gets no object; only one CStopSignals should therefore exist
 * at a time.
 */
#include "cstopsignals.h"

#include <atomic>

#include <unistd.h>

namespace
{
std::atomic<int> s_nReceived{0};
const char* s_pSecondText = nullptr;
size_t s_nSecondLength = 0;
} // namespace

CStopSignals::CStopSignals(const QByteArray& SecondSignalText) : m_SecondText(SecondSignalText)
{
    // The state is filled before the handlers are installed, so even an immediate signal finds the
    // text in place.
    s_nReceived.store(0);
    s_pSecondText = m_SecondText.constData();
    s_nSecondLength = static_cast<size_t>(m_SecondText.size());
    struct sigaction action = {};
    action.sa_handler = &CStopSignals::Handle;
    sigemptyset(&action.sa_mask);
    // A write or wait that a signal interrupts goes on: the command under way finishes.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &m_OldInt);
    sigaction(SIGTERM, &action, &m_OldTerm);
}

CStopSignals::~CStopSignals()
{
    sigaction(SIGINT, &m_OldInt, nullptr);
    sigaction(SIGTERM, &m_OldTerm, nullptr);
    s_pSecondText = nullptr;
    s_nSecondLength = 0;
}

int CStopSignals::Received()
{
    return s_nReceived.load();
}

void CStopSignals::Handle(int Signal)
{
    // The exchange succeeds only while the value is 0. SIGINT followed by SIGTERM thus keeps
    // SIGINT as the first and exits with 143.
    int none = 0;
    if (s_nReceived.compare_exchange_strong(none, Signal))
        return;
    // Only async-signal-safe calls from here on.
    if (s_pSecondText && s_nSecondLength > 0)
    {
        const ssize_t written = write(STDERR_FILENO, s_pSecondText, s_nSecondLength);
        (void)written;
    }
    _exit(ExitStatus(Signal));
}

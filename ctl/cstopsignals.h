#ifndef CSTOPSIGNALS_H
#define CSTOPSIGNALS_H

#include <QByteArray>

#include <csignal>

// SIGINT and SIGTERM while limiterctl writes to a limiter: the first one is
// only noted, so that the command under way finishes and the store can undo
// what it wrote; a second one ends the program at once with the text given,
// since the limiter may then be half-written. The previous handlers come back
// when the object goes.
class CStopSignals
{
public:
    // Text is written to the error stream on a second signal (kept, as a
    // signal handler cannot build one).
    explicit CStopSignals(const QByteArray& SecondSignalText);
    virtual ~CStopSignals();

    // The first signal received, 0 while none came.
    static int Received();
    // The exit status for a signal: 128 + its number (130 for SIGINT, 143 for SIGTERM).
    static int ExitStatus(int Signal) { return 128 + Signal; }

private:
    CStopSignals(const CStopSignals&) = delete;
    CStopSignals& operator=(const CStopSignals&) = delete;

    static void Handle(int Signal);

    QByteArray m_SecondText;
    struct sigaction m_OldInt = {};
    struct sigaction m_OldTerm = {};
};

#endif // CSTOPSIGNALS_H

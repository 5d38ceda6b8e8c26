#ifndef CCTLPROGRESS_H
#define CCTLPROGRESS_H

#include <QCoreApplication>
#include <QString>

class CLimiterTransfer;

// The progress of a read or a store on standard error ("Storing settings 2/4"),
// one line rewritten in place, only when standard error is a terminal and
// --quiet was not given. The line is gone when the object is.
class CCtlProgress
{
    Q_DECLARE_TR_FUNCTIONS(CLimiterCtl)

public:
    explicit CCtlProgress(bool Quiet);
    ~CCtlProgress(); // clears the line

    void Step(const QString& Text, int N, int M);
    // The transfer's own steps (the parts of a store).
    void Follow(CLimiterTransfer& Transfer);

private:
    CCtlProgress(const CCtlProgress&) = delete;
    CCtlProgress& operator=(const CCtlProgress&) = delete;

    bool m_bShown = false;
    bool m_bDirty = false; // a line is on the terminal
};

#endif // CCTLPROGRESS_H

#ifndef CCTLCOMMAND_H
#define CCTLCOMMAND_H

#include "cctlarguments.h"
#include "cctloutput.h"
#include "climitersession.h"

#include <QCoreApplication>
#include <QString>

// One limiterctl command. Run() returns the exit status after printing
// the results, or the message that says why there are none.
class CCtlCommand
{
    // One context for all of limiterctl's messages.
    Q_DECLARE_TR_FUNCTIONS(CLimiterCtl)

public:
    explicit CCtlCommand(CCtlOutput& output);
    virtual ~CCtlCommand();

    virtual int Run(const CCtlArguments& arguments) = 0;

protected:
    // Finds the one limiter to use and attaches the session to it. ExitOk when
    // attached, otherwise the exit status after the message is printed.
    int Open(CLimiterSession& session, const QString& node, bool requireClaim);
    // ExitOk when the trimmed name may be recorded by the attached limiter, else the status after the
    // message.
    int CheckInstaller(CLimiterSession& session, const QString& name);

    int Fail(int code, const QString& text) { return m_Output.Fail(code, text); }
    QTextStream& Out() { return m_Output.Out(); }

    CCtlOutput& m_Output;

private:
    CCtlCommand(const CCtlCommand&) = delete;
    CCtlCommand& operator=(const CCtlCommand&) = delete;
};

#endif // CCTLCOMMAND_H

#ifndef CCTLCOMMAND_H
#define CCTLCOMMAND_H

#include "cctlarguments.h"
#include "cctloutput.h"
#include "chistoryrecord.h"
#include "climitersession.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

class CHistoryStore;
class CSystemInfo;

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
    // Where the history is kept (--history); empty: the default SQLite file.
    void SetHistoryLocation(const QString& location) { m_strHistoryLocation = location; }

protected:
    // Finds the one limiter to use and attaches the session to it. ExitOk when
    // attached, otherwise the exit status after the message is printed.
    int Open(CLimiterSession& session, const QString& node, bool requireClaim);
    // ExitOk when the trimmed name may be recorded by the attached limiter, else the status after the
    // message.
    int CheckInstaller(CLimiterSession& session, const QString& name);

    int Fail(int code, const QString& text) { return m_Output.Fail(code, text); }

    // The history, opened at the first use; null (after a one-line warning) when none can be used.
    CHistoryStore* History();
    // A record of the identified limiter by limiterctl, for Installer.
    static CHistoryRecord NewRecord(const CSystemInfo& info, const char* action, const QString& installer);
    // Adds it when there is a history; what limiterctl does never depends on it.
    void Record(CHistoryRecord& record);
    // The store cut short that Open() found (m_nId 0: none).
    const CHistoryRecord& Interrupted() const { return m_Interrupted; }
    // Once the identity is read: a store to this limiter that was cut short is
    // named on standard error before anything else is said about the limiter.
    void CheckInterrupted(CLimiterSession& session);
    QTextStream& Out() { return m_Output.Out(); }

    CCtlOutput& m_Output;

private:
    QString m_strHistoryLocation;
    std::unique_ptr<CHistoryStore> m_pHistory;
    bool m_bHistoryTried = false;
    CHistoryRecord m_Interrupted;

    CCtlCommand(const CCtlCommand&) = delete;
    CCtlCommand& operator=(const CCtlCommand&) = delete;
};

#endif // CCTLCOMMAND_H

#ifndef CCONNECTIONREAD_H
#define CCONNECTIONREAD_H

#include "calinfo.h"
#include "climitertransfer.h"
#include "csettinglist.h"
#include "csysteminfo.h"
#include "ctimeslottable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

class CLimiterSession;
class CLimiterWorker;

// The connection sequence's work on the limiter's I/O thread: finds and
// attaches a limiter, then reads identity, settings list, timeslots, bypasses
// and user data, in that order, stopping at the first failure. Everything it
// found is plain data here, for the window to show page by page.
class CConnectionRead
{
    Q_DECLARE_TR_FUNCTIONS(CConnectionRead)

public:
    // The reads in their order; a stage not reached was not read.
    enum Stage
    {
        StageAttach,
        StageIdentity,
        StageSettings,
        StageTimeslots,
        StageBypasses,
        StageUserdata,
        StageDone,
    };

    // On the I/O thread. Probe: the document the settings must fit into (a copy).
    // Node: the limiter to attach (its node path); empty: the first free one.
    void Run(CLimiterWorker& Worker, CLimiterDocument Probe, const QString& Node = QString());

    bool Attached() const { return m_bAttached; }
    // The stage that failed, StageDone when all went well.
    Stage Failed() const { return m_nFailed; }
    // The stage ran (and gave its data), or it is the one that failed.
    bool Reached(Stage Which) const { return Which <= m_nFailed; }

    // --- attach --------------------------------------------------------------------
    bool m_bListed = false;
    bool m_bAttached = false;
    bool m_bBusy = false;
    bool m_bNoInterfaces = false;
    QString m_strAttachError;
    // No interface could be opened: what the listing said, for the log.
    QString m_strNoInterfaceReason;
    QStringList m_Diagnostics;  // the listing's lines
    bool m_bPermission = false; // an interface was passed over because this login may not open it
    QString m_strClaimWarning;
    QString m_strNode;
    int m_nMaxUserdataBytes = 0;

    // --- reads ---------------------------------------------------------------------
    CSystemInfo m_Identity;
    CSettingList m_Settings;
    CTimeslotTable m_Timeslots;
    cal_info_t m_TimeslotInfo;
    std::array<QString, CTimeslotTable::Days> m_DayProblems;
    CLimiterTransfer::BypassEntries m_Bypasses;
    cal_info_t m_BypassInfo;
    QDateTime m_UserdataStamp;
    QString m_strUserdataName;

    // --- the failure -------------------------------------------------------------------
    Stage m_nFailed = StageDone;
    CLimiterTransfer::Step m_nFailedStep = CLimiterTransfer::StepNone;
    QString m_strMessage; // the status text of the failed step
    QString m_strError;   // its reason
    bool m_bCancelled = false;

private:
    bool Fail(Stage Which, const CLimiterTransfer& Transfer);
    // A read of the limiter failed, or was cancelled.
    void FailRead(Stage Which, CLimiterWorker& Worker);
    void Attach(CLimiterSession& Session, const QString& Node);
};

#endif // CCONNECTIONREAD_H

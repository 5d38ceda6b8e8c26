/*
 * Attaches to a limiter and reads its identity, settings and stored data into members, stopping at
 * the first stage that fails. The identity has to come first, because its model decides which of
 * the later reads take place. Fail and FailRead record the stage and the reason, and what earlier
 * stages read stays in the members. Only a run that gets to its end sets m_nFailed to StageDone.
 */
#include "cconnectionread.h"

#include "cappdatahandler.h"
#include "climitermodel.h"
#include "climitersession.h"
#include "climiterworker.h"
#include "cusbhiddevice.h"
#include "cusbhidmanager.h"

bool CConnectionRead::Fail(Stage Which, const CLimiterTransfer& Transfer)
{
    const CLimiterTransfer::Outcome outcome = Transfer.Result(false);
    m_nFailed = Which;
    m_nFailedStep = outcome.failed;
    m_strMessage = outcome.text;
    m_strError = outcome.reason;
    return false;
}

void CConnectionRead::FailRead(Stage Which, CLimiterWorker& Worker)
{
    Fail(Which, Worker.Transfer());
    // A read that stopped because the installer cancelled it is no fault of the limiter.
    m_bCancelled = Worker.IsCancelled();
}

void CConnectionRead::Attach(CLimiterSession& Session, const QString& Node)
{
    Session.Close();
    m_bListed = Session.Enumerate();
    if (Node.isEmpty())
    {
        m_bAttached = Session.AttachFirstFree(m_strAttachError, m_bBusy);
    }
    else
    {
        // Stands as the reason when no listed interface matches the node; an attempt to attach is
        // handed the same string for its own reason.
        m_strAttachError = QStringLiteral("%1 is gone").arg(Node);
        for (const CLimiterSession::Interface& limiter : Session.Interfaces())
        {
            // Only an interface on its device's first pipe qualifies, and no further attempt
            // follows a successful one. This path does not clear m_bAttached, so it must be false
            // on entry.
            if (!m_bAttached && limiter.device->pipe(0) == limiter.pipe &&
                CLimiterSession::Matches(*limiter.pipe, Node))
                m_bAttached = Session.Attach(limiter, false, m_strAttachError, m_bBusy);
        }
    }
    if (m_bAttached)
    {
        m_strClaimWarning = Session.ClaimWarning();
        m_strNode = Session.AttachedNode();
        m_nMaxUserdataBytes = Session.Handler().MaxUserdataNameBytes();
        return;
    }
    Session.Close();
    // With a busy limiter or a listed interface, m_strAttachError is the explanation; the reasons
    // gathered below are for an empty list.
    if (m_bBusy || !Session.Interfaces().empty())
        return;
    m_bNoInterfaces = true;
    QString reason;
    bool permission = false;
    const CUsbHidManager& manager = Session.Manager();
    if (!m_bListed)
    {
        // The transport's line says the same in English: the system's reason goes into ours.
        reason =
            tr("the HID interfaces could not be listed: %1").arg(QString::fromStdString(manager.listError()));
        m_Diagnostics << reason;
    }
    else
    {
        for (const std::string& line : manager.diagnostics())
        {
            m_Diagnostics << QString::fromStdString(line);
            reason += (reason.isEmpty() ? QString() : QStringLiteral("; ")) + QString::fromStdString(line);
        }
    }
    // One skipped interface with a permission problem is enough to set the flag.
    for (const CUsbHidManager::SkippedInterface& skipped : manager.skippedInterfaces())
        permission = permission || skipped.isPermissionProblem();
    // The window names the udev rule where the package installs it.
    m_bPermission = permission;
    m_strNoInterfaceReason = reason.isEmpty() ? m_strAttachError : reason;
}

// Probe is a copy that only tests whether the settings fit a document for this model; the caller's
// own document is not changed.
void CConnectionRead::Run(CLimiterWorker& Worker, CLimiterDocument Probe, const QString& Node)
{
    m_nFailed = StageAttach;
    Worker.ReportProgress(tr("Looking for the limiter"), 0, 0);
    Attach(Worker.Session(), Node);
    if (!m_bAttached)
        return;
    CLimiterTransfer& transfer = Worker.Transfer();
    // The total is 5 for every model: one without a calendar goes from step 2 straight to 5, or
    // ends at 2 when it has no user data to read either.
    const int total = 5;
    Worker.ReportProgress(tr("Reading the identity"), 1, total);
    if (!transfer.ReadIdentity())
    {
        FailRead(StageIdentity, Worker);
        return;
    }
    m_Identity = Worker.Handler().SystemInfo();
    const int model = m_Identity.Model();

    Worker.ReportProgress(tr("Reading the settings"), 2, total);
    if (!transfer.ReadSettings())
    {
        FailRead(StageSettings, Worker);
        return;
    }
    m_Settings = transfer.Settings();
    if (!Probe.FromSettings(m_Settings, model))
    {
        // The read itself succeeded here, so Fail is used and m_bCancelled stays untouched.
        Fail(StageSettings, transfer);
        return;
    }

    if (CLimiterModel::HasCalendar(model))
    {
        Worker.ReportProgress(tr("Reading the timeslots"), 3, total);
        if (!transfer.ReadTimeslots(m_Timeslots, m_TimeslotInfo))
        {
            FailRead(StageTimeslots, Worker);
            return;
        }
        m_DayProblems = transfer.DayProblems();
        Worker.ReportProgress(tr("Reading the bypasses"), 4, total);
        if (!transfer.ReadBypasses(m_Bypasses, m_BypassInfo))
        {
            FailRead(StageBypasses, Worker);
            return;
        }
    }
    if (CLimiterModel::ConfigurableThroughUsb(model))
    {
        Worker.ReportProgress(tr("Reading the user data"), 5, total);
        if (!transfer.ReadUserdata(m_UserdataStamp, m_strUserdataName))
        {
            FailRead(StageUserdata, Worker);
            return;
        }
    }
    m_nFailed = StageDone;
}

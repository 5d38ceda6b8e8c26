/*
 * Turns a limiter session and a command's options into the steps that commands share. Opening
 * lists the interfaces, narrows them by node and attaches the session when just one is left;
 * otherwise a message goes out and its exit status comes back. Once the identity has been read,
 * the session can be checked against the history for a store that was cut short. The history opens
 * at its first use and stays with the command object, and trouble with it ends in a warning, not
 * in a changed exit status.
 */
#include "cctlcommand.h"

#include "chistorystore.h"
#include "climitermodel.h"
#include "csysteminfo.h"
#include "cusbhiddevice.h"
#include "cusbhidpipe.h"

#include <vector>

// Kept as a reference, so the output must outlive the command.
CCtlCommand::CCtlCommand(CCtlOutput& output) : m_Output(output) {}

// Defined here because the header only declares CHistoryStore, and deleting it through the
// unique_ptr needs the complete type.
CCtlCommand::~CCtlCommand() = default;

int CCtlCommand::Open(CLimiterSession& session, const QString& node, bool requireClaim)
{
    if (!session.Enumerate())
    {
        QString text = tr("the HID interfaces could not be listed");
        for (const std::string& line : session.Manager().diagnostics())
            text += QStringLiteral("\n  ") + CCtlOutput::Printable(line);
        return Fail(CCtlOutput::ExitFailed, text);
    }

    std::vector<CLimiterSession::Interface> candidates;
    for (const CLimiterSession::Interface& limiter : session.Interfaces())
        if (node.isEmpty() || CLimiterSession::Matches(*limiter.pipe, node))
            candidates.push_back(limiter);

    if (candidates.empty())
    {
        // Name what stands in the way: an interface this login may not open.
        QString text = tr(CCtlOutput::NoLimiterFound);
        if (!node.isEmpty())
            text = CCtlOutput::Printable(node) + QStringLiteral(": ") + text;
        bool permissionHint = false;
        for (const CUsbHidManager::SkippedInterface& skipped : session.Manager().skippedInterfaces())
        {
            // With a node given, a skipped interface at another path has no bearing on the failure
            // and is left out, as is its permission hint.
            if (!node.isEmpty() && !CLimiterSession::MatchesPath(skipped.node, node))
                continue;
            text += QStringLiteral("\n  ") + CCtlOutput::DescribeSkipped(skipped);
            permissionHint = permissionHint || skipped.isPermissionProblem();
        }
        // Interfaces that did open but did not match the node, so that a mistyped --device can be
        // corrected from the message.
        if (!node.isEmpty())
            for (const CLimiterSession::Interface& limiter : session.Interfaces())
                text += QStringLiteral("\n  ") +
                        tr("attached: %1").arg(CCtlOutput::Printable(limiter.pipe->path()));
        if (session.Interfaces().empty() && !CLimiterSession::WslAttachHint().isEmpty())
            text += QStringLiteral("\n") + CLimiterSession::WslAttachHint();
        // Fail() comes first so that the udev instructions follow the message they belong to.
        const int code = Fail(CCtlOutput::ExitFailed, text);
        if (permissionHint)
        {
            CCtlOutput::PrintPermissionHint(m_Output.Err());
            m_Output.Err().flush();
        }
        return code;
    }
    // More than one match is a usage error (status 2) and nothing is attached: the choice is left
    // to the user.
    if (candidates.size() > 1)
    {
        QString text = tr("%n limiters are attached; choose one with --device NODE:", nullptr,
                          static_cast<int>(candidates.size()));
        for (const CLimiterSession::Interface& limiter : candidates)
            text +=
                QStringLiteral("\n  ") + CCtlOutput::DescribeInterface(*limiter.pipe, limiter.device->info());
        return Fail(CCtlOutput::ExitUsage, text);
    }

    QString error;
    bool busy = false;
    if (!session.Attach(candidates.front(), requireClaim, error, busy))
        return Fail(
            CCtlOutput::ExitFailed,
            QStringLiteral("%1: %2").arg(CCtlOutput::Printable(candidates.front().pipe->path()), error));
    if (!session.ClaimWarning().isEmpty())
        m_Output.Warn(session.ClaimWarning());
    return CCtlOutput::ExitOk;
}

CHistoryStore* CCtlCommand::History()
{
    if (!m_bHistoryTried)
    {
        // Set before the attempt, so a history that cannot be opened is tried once and warned
        // about once; later calls just return null. The location therefore has to be set before
        // the first call.
        m_bHistoryTried = true;
        m_pHistory.reset(new CHistoryStore);
        m_pHistory->Open(m_strHistoryLocation);
        if (!m_pHistory->Notice().isEmpty())
            m_Output.Warn(m_pHistory->Notice());
    }
    return m_pHistory->IsOpen() ? m_pHistory.get() : nullptr;
}

CHistoryRecord CCtlCommand::NewRecord(const CSystemInfo& info, const char* action, const QString& installer)
{
    return CHistoryRecord::Of(info, action, installer, QStringLiteral("limiterctl"));
}

void CCtlCommand::Record(CHistoryRecord& record)
{
    if (CHistoryStore* pHistory = History())
        if (pHistory->Add(record) <= 0)
            m_Output.Warn(tr("the history could not record this (%1)").arg(pHistory->LastError()));
}

void CCtlCommand::CheckInterrupted(CLimiterSession& session)
{
    // Cleared first, so that each early return leaves an empty record and not the one of a
    // previous check.
    m_Interrupted = CHistoryRecord();
    CHistoryStore* pHistory = History();
    CAppDataHandler& handler = session.Handler();
    if (!pHistory || !CLimiterModel::IsKnown(handler.SystemInfo().Model()))
        return;
    const CSystemInfo& info = handler.SystemInfo();
    if (pHistory->Interrupted(info.Model(), info.SerialNumberText(), m_Interrupted))
        m_Output.Warn(m_Interrupted.InterruptedNotice());
}

int CCtlCommand::CheckInstaller(CLimiterSession& session, const QString& name)
{
    // The handler's rule: the name must go out with its zero byte and come back
    // whole in one input report, and the limiter keeps at most 49 bytes.
    const int maxBytes = session.Handler().MaxUserdataNameBytes();
    // Counts bytes, not characters: with a limit of 49, 24 letters "ä" take 48 bytes and pass, 25
    // take 50 and are refused.
    if (name.toUtf8().size() > maxBytes)
        return Fail(
            CCtlOutput::ExitUsage,
            tr("the installer name is too long for the Limiter (at most %1 bytes in UTF-8)").arg(maxBytes));
    return CCtlOutput::ExitOk;
}

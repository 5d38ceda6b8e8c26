#include "clistcommand.h"

#include "climiterscan.h"
#include "csysteminfo.h"
#include "cusbhiddevice.h"
#include "cusbhidpipe.h"

bool CListCommand::Identify(CLimiterSession& session, const CLimiterSession::Interface& limiter)
{
    QTextStream& out = Out();
    const CLimiterScan::Limiter found = CLimiterScan::Identify(session, limiter, false);
    if (!found.identified)
    {
        out << "  " << (found.busy ? tr("not asked: %1") : tr("identify failed: %1")).arg(found.error)
            << "\n";
        return false;
    }
    out << "  model=" << CCtlOutput::ModelName(found.model)
        << " firmware=" << CSystemInfo::VersionText(found.firmware) << " serial=" << found.serial << "\n";
    return true;
}

int CListCommand::Run(const CCtlArguments& arguments)
{
    const QString& node = arguments.Node();
    const bool identify = arguments.Identify();
    QTextStream& out = Out();
    CLimiterSession session;
    if (!session.Enumerate())
    {
        return Fail(CCtlOutput::ExitFailed, tr("the HID interfaces could not be listed: %1")
                                                .arg(CCtlOutput::Printable(session.Manager().listError())));
    }

    int found = 0;
    int answered = 0;
    for (const CLimiterSession::Interface& limiter : session.Interfaces())
    {
        if (!node.isEmpty() && !CLimiterSession::Matches(*limiter.pipe, node))
            continue;
        ++found;
        out << CCtlOutput::DescribeInterface(*limiter.pipe, limiter.device->info()) << "\n";
        if (CLimiterSession::IsUsbIp(limiter.pipe->deviceNode().key()))
            out << "  " << tr("attached over USB/IP (through the vhci_hcd controller)") << "\n";
        if (identify && Identify(session, limiter))
            ++answered;
    }

    bool permissionHint = false;
    for (const CUsbHidManager::SkippedInterface& skipped : session.Manager().skippedInterfaces())
    {
        if (!node.isEmpty() && !CLimiterSession::MatchesPath(skipped.node, node))
            continue;
        out << CCtlOutput::DescribeSkipped(skipped) << "\n";
        permissionHint = permissionHint || skipped.isPermissionProblem();
    }
    if (permissionHint)
        CCtlOutput::PrintPermissionHint(out);

    // The same words as every other command: interfaces that could not be opened are listed above.
    if (found == 0)
    {
        QString text = node.isEmpty() ? tr(CCtlOutput::NoLimiterFound)
                                      : CCtlOutput::Printable(node) + QStringLiteral(": ") +
                                            tr(CCtlOutput::NoLimiterFound);
        const QString wsl = CLimiterSession::WslAttachHint();
        if (!wsl.isEmpty())
            text += QStringLiteral("\n") + wsl;
        return Fail(CCtlOutput::ExitFailed, text);
    }
    if (identify && answered == 0)
        return Fail(CCtlOutput::ExitFailed, tr("No limiter answered."));
    out.flush();
    return CCtlOutput::ExitOk;
}

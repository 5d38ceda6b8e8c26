#include "cloadcommand.h"

#include "cconfigfile.h"
#include "cctlprogress.h"
#include "climitermodel.h"
#include "climitertransfer.h"
#include "cstorejournal.h"

#include <QFileInfo>

int CLoadCommand::Run(const CCtlArguments& arguments)
{
    // "venue" after `save venue` is the venue.vrk that save wrote.
    const QString file = CConfigFile::ExistingName(arguments.File());
    const QString name = arguments.Installer().trimmed();
    if (name.isEmpty())
        return Fail(CCtlOutput::ExitUsage, tr("an installer name is required to configure the Limiter"));
    // A file that names no known model is refused before any limiter is touched.
    if (CLimiterModel::CodeForName(CConfigFile::ModelOf(file)) < 0)
    {
        CLimiterDocument scratch;
        QString error;
        CConfigFile::Load(file, CConfigFile::Device(), scratch, nullptr, &error);
        return Fail(CCtlOutput::ExitUsage, QStringLiteral("%1 (%2)").arg(tr(CCtlOutput::InvalidFile), error));
    }

    CLimiterSession session;
    const int opened = Open(session, arguments.Node(), true);
    if (opened != CCtlOutput::ExitOk)
        return opened;
    const int checked = CheckInstaller(session, name);
    if (checked != CCtlOutput::ExitOk)
        return checked;
    CAppDataHandler& handler = session.Handler();
    CLimiterTransfer transfer(handler);
    CCtlProgress progress(arguments.Quiet());
    progress.Follow(transfer);
    progress.Step(tr("Reading the limiter"), 0, 0);
    if (!transfer.ReadIdentity())
        return Fail(CCtlOutput::ExitFailed, transfer.LastError());
    CheckInterrupted(session);
    const CSystemInfo& info = handler.SystemInfo();
    if (!CLimiterModel::ConfigurableThroughUsb(info.Model()))
        return Fail(CCtlOutput::ExitFailed, tr("This Limiter model cannot be configured through USB."));

    const int fileModel = CLimiterModel::CodeForName(CConfigFile::ModelOf(file));
    if (!CLimiterDocument::SameLevelScale(fileModel, info.Model()))
        return Fail(CCtlOutput::ExitUsage,
                    tr("A %1 file cannot be stored into a %2: the two measure levels on different scales.")
                        .arg(CLimiterModel::Name(fileModel), CLimiterModel::Name(info.Model())));

    // What the window holds before the file is opened: the limiter's own values.
    CLimiterDocument document;
    if (!transfer.Read(document))
        return Fail(CCtlOutput::ExitFailed, transfer.LastError());
    CConfigFile::Loaded loaded;
    QString error;
    if (CConfigFile::Load(file, CConfigFile::Device::Of(info), document, &loaded, &error) != CConfigFile::Ok)
        return Fail(CCtlOutput::ExitUsage, QStringLiteral("%1 (%2)").arg(tr(CCtlOutput::InvalidFile), error));
    CHistoryRecord base = NewRecord(info, CHistoryRecord::ActionStore, name);
    base.m_strDetail = QFileInfo(file).absoluteFilePath();
    CStoreJournal journal(History(), base);
    journal.Follow(transfer);
    // Everything is checked before the first command that changes the limiter.
    if (!transfer.Prepare(document))
    {
        journal.Finish(transfer, false, &document);
        const bool fileFault = transfer.FailedStep() != CLimiterTransfer::StepCalendar;
        return Fail(fileFault ? CCtlOutput::ExitUsage : CCtlOutput::ExitFailed,
                    fileFault
                        ? QStringLiteral("%1 (%2)").arg(tr(CCtlOutput::InvalidFile), transfer.LastError())
                        : transfer.LastError());
    }
    // The live peak-limiter values go out only once the store has gone through.
    const bool stored = transfer.Write(name);
    journal.Finish(transfer, stored, &document);
    if (!stored)
        return Fail(CCtlOutput::ExitFailed, transfer.LastError());
    if (loaded.peakLimiter && !transfer.SendPeakLimiter())
        return Fail(CCtlOutput::ExitFailed, transfer.LastError());
    progress.Step(tr("Reading back"), 0, 0);
    if (!transfer.Verify())
    {
        const QString why =
            (transfer.Unconfirmed() ? tr("the limiter's configuration could not be confirmed: %1")
                                    : tr("the limiter does not hold what was sent: %1"))
                .arg(transfer.LastError());
        journal.FailAfterwards(why);
        return Fail(CCtlOutput::ExitFailed, why);
    }
    Out() << tr("All limiter settings programmed successfully.") << "\n";
    Out().flush();
    return CCtlOutput::ExitOk;
}

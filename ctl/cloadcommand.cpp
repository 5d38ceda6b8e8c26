#include "cloadcommand.h"

#include "cconfigfile.h"
#include "cctlprogress.h"
#include "climitermodel.h"
#include "climitertransfer.h"
#include "csettinglist.h"
#include "cstopsignals.h"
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
    // A value the limiter would get changed is refused, not stored as something else.
    if (!loaded.adjusted.isEmpty())
        return Fail(CCtlOutput::ExitUsage, QStringLiteral("%1 (%2: %3)")
                                               .arg(tr(CCtlOutput::InvalidFile), CCtlOutput::Printable(file),
                                                    loaded.AdjustedText()));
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
    // A list read short would leave entries the file sets unwritten.
    if (!transfer.CheckListHolds(loaded.softpanel ? SETTING_OUTPUT : SETTING_OUTPUT_RANGE))
    {
        journal.Finish(transfer, false, &document);
        return Fail(CCtlOutput::ExitFailed, transfer.LastError());
    }

    // Ctrl-C or SIGTERM from here on: the command under way finishes, and the
    // store puts back what it wrote; a second signal ends at once.
    CStopSignals stopSignals(tr("limiterctl: stopped at once; the Limiter may be half-written: load a "
                                "configuration into it again.")
                                 .append(QLatin1Char('\n'))
                                 .toUtf8());
    transfer.SetStopCheck([] { return CStopSignals::Received() != 0; });
    // The live peak-limiter values go out only once the store has gone through.
    const bool written = transfer.Write(name);
    // A store stopped by a signal has put back what it wrote: the journal says so.
    journal.Finish(transfer, written, &document);
    if (const int signal = CStopSignals::Received())
        return Fail(CStopSignals::ExitStatus(signal),
                    written ? tr("Stopped on request after the store had gone through; it was not read back.")
                            : transfer.Message());
    if (!written)
        return Fail(CCtlOutput::ExitFailed, transfer.LastError());
    if (loaded.peakLimiter && !transfer.SendPeakLimiter())
    {
        const QString peak = transfer.LastError();
        const bool confirmed = transfer.Verify();
        return Fail(CCtlOutput::ExitFailed, confirmed
                                                ? tr("%1; the rest reads back as stored.").arg(peak)
                                                : tr("%1; reading back: %2").arg(peak, transfer.LastError()));
    }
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

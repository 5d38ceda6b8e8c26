#include "cdiffcommand.h"

#include "cconfigdiff.h"
#include "cconfigfile.h"
#include "climitermodel.h"
#include "climitertransfer.h"

#include <QDate>

int CDiffCommand::Run(const CCtlArguments& arguments)
{
    // "venue" after `save venue` is the venue.vrk that save wrote.
    const QString file = CConfigFile::ExistingName(arguments.File());
    const auto invalid = [this](const QString& why)
    { return Fail(CCtlOutput::ExitUsage, QStringLiteral("%1 (%2)").arg(tr(CCtlOutput::InvalidFile), why)); };
    // A file that names no known model is refused before any limiter is touched.
    const QString fileModel = CConfigFile::ModelOf(file);
    if (CLimiterModel::CodeForName(fileModel) < 0)
    {
        CLimiterDocument scratch;
        QString error;
        CConfigFile::Load(file, CConfigFile::Device(), scratch, nullptr, &error);
        return invalid(error);
    }

    CLimiterSession session;
    const int opened = Open(session, arguments.Node(), false);
    if (opened != CCtlOutput::ExitOk)
        return opened;
    CLimiterTransfer transfer(session.Handler());
    CLimiterDocument held;
    if (!transfer.Read(held))
        return Fail(CCtlOutput::ExitFailed, transfer.LastError());
    const CSystemInfo& info = session.Handler().SystemInfo();
    const int model = info.Model();

    // The file as load stores it: over the limiter's own values, held to the same limits.
    CLimiterDocument stored = held;
    QString error;
    if (CConfigFile::Load(file, CConfigFile::Device::Of(info), stored, nullptr, &error) != CConfigFile::Ok)
        return invalid(error);
    if (!transfer.Prepare(stored))
    {
        if (transfer.FailedStep() != CLimiterTransfer::StepCalendar)
            return invalid(transfer.LastError());
        return Fail(CCtlOutput::ExitFailed, transfer.LastError());
    }
    session.Detach();

    CConfigDiff::Limiter limiter;
    limiter.model = model;
    limiter.fileModel = fileModel;
    limiter.calendar = CLimiterModel::HasCalendar(model);
    stored = transfer.Prepared();
    if (limiter.calendar)
    {
        const cal_info_t& cal = transfer.CalendarInfo();
        limiter.withTime = cal.FullBypassFormat();
        limiter.bypassRecordLength = static_cast<int>(cal.BypassEntryLength());
        // The periods as their editor sends them (Prepare() accepted every one).
        const int year = QDate::currentDate().year();
        for (CBypassEntry& entry : stored.m_Bypasses)
            CLimiterTransfer::AsEditor(entry, limiter.withTime, year, entry);
    }
    // What the limiter holds, not what its fields would show of it.
    held.FromSettings(transfer.Settings(), model);

    const QVector<CConfigDiff::Difference> differences =
        CConfigDiff::Compare(limiter, stored, transfer.Writes(), held, transfer.Settings());
    for (const CConfigDiff::Difference& difference : differences)
        Out() << CCtlOutput::Printable(difference.Line()) << "\n";
    Out().flush();
    return differences.isEmpty() ? CCtlOutput::ExitOk : CCtlOutput::ExitFailed;
}

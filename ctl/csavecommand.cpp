/*
 * Reads the whole configuration from the limiter into a fresh document and writes that to a file.
 * Run goes from the cheapest check to the costliest: folder, session, transfer, model and
 * bypasses, and only then the file. Refusals before the file is written leave no history entry
 * from this code, while the save itself is recorded whether it worked or not.
 */
#include "csavecommand.h"

#include "cconfigfile.h"
#include "cctlprogress.h"
#include "climitermodel.h"
#include "climitertransfer.h"

#include <QDir>
#include <QFileInfo>

int CSaveCommand::Run(const CCtlArguments& arguments)
{
    const QString name = CConfigFile::WithExtension(arguments.File());
    // A mistyped folder is not made up: refused before the limiter is asked for anything.
    const QString folder = QFileInfo(name).absolutePath();
    if (!QFileInfo::exists(folder))
        return Fail(CCtlOutput::ExitFailed,
                    tr("Failed to save the limiter configuration: the folder %1 does not exist")
                        .arg(CCtlOutput::Printable(QDir::toNativeSeparators(folder))));

    CLimiterSession session;
    const int opened = Open(session, arguments.Node(), false);
    if (opened != CCtlOutput::ExitOk)
        return opened;
    CAppDataHandler& handler = session.Handler();
    CLimiterTransfer transfer(handler);
    // The window's fields right after connecting: a fresh document filled from the limiter.
    CLimiterDocument document;
    // The inner block ends the progress display before CheckInterrupted or an error message can
    // print; the result is declared outside so that it outlives the block.
    bool read = false;
    {
        CCtlProgress progress(arguments.Quiet());
        progress.Step(tr("Reading the limiter"), 0, 0);
        read = transfer.Read(document);
    }
    CheckInterrupted(session);
    if (!read)
        return Fail(CCtlOutput::ExitFailed, transfer.LastError());
    session.Detach();
    const CSystemInfo& info = handler.SystemInfo();
    if (!CLimiterModel::IsKnown(info.Model()))
        return Fail(CCtlOutput::ExitFailed, tr("the limiter reports the unknown model %1").arg(info.Model()));
    // InvalidBypass() gives a zero-based index, negative when there is none: index 0 is reported
    // as bypass 1, and no file is written.
    if (transfer.InvalidBypass() >= 0)
        return Fail(CCtlOutput::ExitFailed, tr("Configuration has not been saved! Bypass %1 is not valid.")
                                                .arg(transfer.InvalidBypass() + 1));

    QString error;
    const CConfigFile::Status status =
        CConfigFile::Save(name, document, CConfigFile::Device::Of(info), &error);
    // Made after the save, so that one record can carry either outcome.
    CHistoryRecord record = NewRecord(info, CHistoryRecord::ActionSave, QString());
    record.SetConfiguration(document, CConfigFile::Device::Of(info));
    record.m_strDetail = QFileInfo(name).absoluteFilePath();
    if (status != CConfigFile::Ok)
    {
        record.m_strOutcome = QString::fromLatin1(CHistoryRecord::OutcomeFailed);
        record.m_strDetail += QStringLiteral(": ") + error;
    }
    Record(record);
    if (status != CConfigFile::Ok)
        return Fail(CCtlOutput::ExitFailed, tr("Failed to save the limiter configuration: %1").arg(error));
    Out() << tr("Limiter configuration has been saved successfully: %1").arg(CCtlOutput::Printable(name))
          << "\n";
    Out().flush();
    return CCtlOutput::ExitOk;
}

#include "chistorycommand.h"

#include "cconfigdigest.h"
#include "chistorystore.h"
#include "climiterdocument.h"
#include "climitermodel.h"
#include "clocaletext.h"
#include "csysteminfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

int CHistoryCommand::Run(const CCtlArguments& arguments)
{
    if (arguments.ShowId() > 0 || arguments.ExportId() > 0)
        return ShowOrExport(arguments);
    return List(arguments);
}

int CHistoryCommand::List(const CCtlArguments& arguments)
{
    QString serial = arguments.Serial();
    if (serial.isEmpty())
    {
        // The attached limiter's.
        CLimiterSession session;
        const int opened = Open(session, arguments.Node(), false);
        if (opened != CCtlOutput::ExitOk)
            return opened;
        CAppDataHandler& handler = session.Handler();
        if (!handler.GetSystemInfo())
            return Fail(CCtlOutput::ExitFailed,
                        tr("reading the identity failed: %1").arg(handler.LastError()));
        CheckInterrupted(session);
        serial = handler.SystemInfo().SerialNumberText();
        session.Detach();
    }
    CHistoryStore* pHistory = History();
    if (!pHistory)
        return Fail(CCtlOutput::ExitFailed, tr("there is no history to list"));
    QVector<CHistoryRecord> records;
    if (!pHistory->List(records, serial))
        return Fail(CCtlOutput::ExitFailed,
                    tr("the history could not be read: %1").arg(pHistory->LastError()));
    QTextStream& out = Out();
    if (arguments.Json())
    {
        QJsonArray array;
        for (const CHistoryRecord& r : records)
        {
            QJsonObject o;
            o[QStringLiteral("id")] = r.m_nId;
            o[QStringLiteral("time")] = r.m_Time.toString(Qt::ISODateWithMs);
            o[QStringLiteral("model")] = CLimiterModel::Name(r.m_Limiter.model);
            o[QStringLiteral("serial")] = r.m_strSerial;
            o[QStringLiteral("program")] = r.m_strProgram;
            o[QStringLiteral("installer")] = r.m_strInstaller;
            o[QStringLiteral("action")] = r.m_strAction;
            o[QStringLiteral("outcome")] = r.m_strOutcome;
            o[QStringLiteral("detail")] = r.m_strDetail;
            o[QStringLiteral("configurationSha256")] = r.m_strSha256;
            o[QStringLiteral("previousSha256")] = r.m_strPreviousSha256;
            o[QStringLiteral("progress")] = r.ProgressText();
            o[QStringLiteral("interrupted")] = r.m_bJournalOpen;
            array.append(o);
        }
        out << QJsonDocument(array).toJson(QJsonDocument::Indented);
        out.flush();
        return CCtlOutput::ExitOk;
    }
    if (records.isEmpty())
        out << tr("No records of the limiter %1.").arg(CCtlOutput::Printable(serial)) << "\n";
    for (const CHistoryRecord& r : records)
    {
        QString line =
            QStringLiteral("%1  %2  %3  %4")
                .arg(r.m_nId, 5)
                .arg(CLocaleText::DateTime(r.m_Time.toLocalTime()), CCtlOutput::Printable(r.LimiterText()),
                     CHistoryRecord::ActionText(r.m_strAction));
        line += QStringLiteral(", ") + CHistoryRecord::OutcomeText(r.m_strOutcome);
        if (!r.ProgressText().isEmpty() && r.m_bJournalOpen)
            line += QStringLiteral(" (") + tr("after %1").arg(r.ProgressText()) + QLatin1Char(')');
        if (!r.m_strInstaller.isEmpty())
            line += QStringLiteral("  ") + tr("by \"%1\"").arg(CCtlOutput::Printable(r.m_strInstaller));
        line += QStringLiteral("  ") + r.m_strProgram;
        if (!r.m_strSha256.isEmpty())
            line += QStringLiteral("  SHA-256 ") + r.m_strSha256.left(16);
        out << line << "\n";
    }
    out.flush();
    return CCtlOutput::ExitOk;
}

int CHistoryCommand::ShowOrExport(const CCtlArguments& arguments)
{
    CHistoryStore* pHistory = History();
    if (!pHistory)
        return Fail(CCtlOutput::ExitFailed, tr("there is no history to read"));
    const qint64 id = arguments.ShowId() > 0 ? arguments.ShowId() : arguments.ExportId();
    CHistoryRecord record;
    if (!pHistory->Get(id, record))
        return Fail(CCtlOutput::ExitUsage, tr("the history holds no record %1").arg(id));
    if (record.m_Configuration.isEmpty())
        return Fail(CCtlOutput::ExitUsage, tr("record %1 holds no configuration").arg(id));
    if (arguments.ShowId() > 0)
    {
        // The canonical text itself: its SHA-256 is the record's.
        Out() << QString::fromUtf8(record.m_Configuration);
        Out().flush();
        return CCtlOutput::ExitOk;
    }
    CLimiterDocument document;
    QString error;
    if (!record.ToDocument(record.m_Configuration, document, &error))
        return Fail(CCtlOutput::ExitFailed, tr("record %1 cannot be read back: %2").arg(id).arg(error));
    const QString name = CConfigFile::WithExtension(arguments.File());
    if (CConfigFile::Save(name, document, record.m_Limiter, &error) != CConfigFile::Ok)
        return Fail(CCtlOutput::ExitFailed, tr("Failed to save the limiter configuration: %1").arg(error));
    Out()
        << tr("Record %1 has been saved as a configuration file: %2").arg(id).arg(CCtlOutput::Printable(name))
        << "\n";
    Out().flush();
    return CCtlOutput::ExitOk;
}

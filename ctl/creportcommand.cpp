/*
 * Draws a PDF configuration report from either a configuration file or the attached limiter; both
 * sources fill the same CReportData, so the drawing code does not depend on which was used. Run
 * picks the source, and ReadLimiter does the device work and prepares m_Record on the way. The
 * model in m_Record doubles as the sign that a limiter was read. Run therefore writes to the
 * history only in that case, and only after the PDF attempt, when the outcome is known.
 */
#include "creportcommand.h"

#include "cconfigreport.h"
#include "climitermodel.h"
#include "climitertransfer.h"
#include "creportdata.h"
#include "csysteminfo.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cstring>

CReportCommand::CReportCommand(CCtlOutput& output, std::function<QDateTime()> now)
    : CCtlCommand(output), m_Now(std::move(now))
{
}

bool CReportCommand::Requested(int argc, char* argv[])
{
    // Starts at 1 to skip the program name. The word counts at any position, so another command
    // with an argument spelled exactly "report" gets the GUI application too.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "report") == 0)
            return true;
    return false;
}

int CReportCommand::ReadLimiter(const QString& node, CReportData& data)
{
    CLimiterSession session;
    const int opened = Open(session, node, false);
    if (opened != CCtlOutput::ExitOk)
        return opened;
    CAppDataHandler& handler = session.Handler();
    CLimiterTransfer transfer(handler);
    const bool read = transfer.Read(data.m_Document);
    CheckInterrupted(session);
    if (!read)
        return Fail(CCtlOutput::ExitFailed, transfer.LastError());
    const CSystemInfo& info = handler.SystemInfo();
    const int model = info.Model();
    if (!CLimiterModel::IsKnown(model))
        return Fail(CCtlOutput::ExitFailed, tr("the limiter reports the unknown model %1").arg(model));

    // A model that cannot be configured through USB is not asked for user data; the flag tells the
    // report so.
    data.m_bUserdata = CLimiterModel::ConfigurableThroughUsb(model);
    if (data.m_bUserdata && !handler.GetUserdata(data.m_ConfiguredAt, data.m_strInstaller))
        return Fail(CCtlOutput::ExitFailed, tr("reading the user data failed: %1").arg(handler.LastError()));
    if (!handler.GetDeviceClock(data.m_LimiterClock))
        return Fail(CCtlOutput::ExitFailed, tr("reading the clock failed: %1").arg(handler.LastError()));
    // Taken straight after the limiter's clock, with no device access in between, so that the two
    // readings can be compared.
    data.m_ComputerClock = m_Now();
    session.Detach();

    data.m_Limiter = CConfigFile::Device::Of(info);
    // The returns above leave m_Record without a model; Run stops on them too, so a failed read
    // adds no history entry here.
    m_Record = NewRecord(info, CHistoryRecord::ActionReport, QString());
    m_Record.SetConfiguration(data.m_Document, data.m_Limiter);
    data.m_bLimiterControl = info.HasLimiterControl();
    data.m_strSerial = info.SerialNumberText();
    data.m_strFirmware = CSystemInfo::VersionText(info.SoftwareVersionByte());
    return CCtlOutput::ExitOk;
}

int CReportCommand::Run(const CCtlArguments& arguments)
{
    // Text cannot be drawn without the GUI application (main() makes one for this command).
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return Fail(CCtlOutput::ExitFailed, tr("the report needs a QGuiApplication"));
    CReportData data;
    if (!arguments.From().isEmpty())
    {
        if (!arguments.Node().isEmpty())
            return Fail(CCtlOutput::ExitUsage, tr("--from and --device exclude each other"));
        QString error;
        if (!data.FromFile(arguments.From(), &error))
            return Fail(CCtlOutput::ExitUsage,
                        tr("Invalid Limiter configuration file: %1").arg(CCtlOutput::Printable(error)));
    }
    else
    {
        const int read = ReadLimiter(arguments.Node(), data);
        if (read != CCtlOutput::ExitOk)
            return read;
    }
    // Set for both sources; a file report never passes through ReadLimiter and its clock reading.
    data.m_ReportDate = m_Now();

    const CConfigReport report(data);
    QString error;
    const bool written = report.WritePdf(arguments.File(), &error);
    if (m_Record.m_Limiter.model >= 0)
    {
        m_Record.m_strDetail = QFileInfo(arguments.File()).absoluteFilePath();
        if (!written)
        {
            m_Record.m_strOutcome = QString::fromLatin1(CHistoryRecord::OutcomeFailed);
            // The detail then reads as the absolute path, a colon and the reason.
            m_Record.m_strDetail += QStringLiteral(": ") + error;
        }
        Record(m_Record);
    }
    if (!written)
        return Fail(CCtlOutput::ExitFailed,
                    tr("Failed to write the report: %1").arg(CCtlOutput::Printable(error)));
    Out() << tr("Configuration report written: %1").arg(CCtlOutput::Printable(arguments.File())) << "\n"
          << "SHA-256: " << report.Digest() << "\n";
    Out().flush();
    return CCtlOutput::ExitOk;
}

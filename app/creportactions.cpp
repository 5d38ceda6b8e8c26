#include "creportactions.h"

#include "cappdatahandler.h"
#include "cattachedlimiter.h"
#include "cclock.h"
#include "cconfigreport.h"
#include "cconfigurationpage.h"
#include "chistoryrecord.h"
#include "climitermodel.h"
#include "climitertransfer.h"
#include "climiterworker.h"
#include "cpagehost.h"
#include "creportdata.h"
#include "cuserprompts.h"
#include "cwindowhistory.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QtDebug>

#include <memory>

CReportActions::CReportActions(CPageHost& Host, const QVector<CConfigurationPage*>& Pages)
    : m_Host(Host), m_Pages(Pages)
{
}

void CReportActions::Collect(std::function<void(const CReportData&)> Then)
{
    const CSystemInfo& info = m_Host.Identity();
    if (!m_Host.IsConnected() || !CLimiterModel::IsKnown(info.Model()))
    {
        m_Host.ReportFailure(tr("Connect a limiter first: the report shows the connected limiter."));
        return;
    }
    // By default the report shows what the limiter holds, read from it now, so
    // its digest is the one limiterctl gives. With changes not stored the
    // installer chooses; the report says which one it shows.
    bool window = false;
    if (m_Host.Limiter().HasUnstoredEdits())
    {
        const QMessageBox::StandardButton answer = m_Host.Prompts().AskTwoWays(
            m_Host.DialogParent(), tr("Configuration report"),
            tr("Some pages have changes that are not stored in the Limiter.\n\nWhich configuration should "
               "the "
               "report show?"),
            tr("The &Limiter's configuration"), tr("The &window's configuration"));
        if (answer == QMessageBox::Cancel)
            return;
        window = answer == QMessageBox::No;
    }
    // An invalid bypass entry is shown as it stands.
    for (CConfigurationPage* pPage : m_Pages)
    {
        int invalid = -1;
        pPage->CollectFields(&invalid);
    }
    auto data = std::make_shared<CReportData>();
    // The peak limiter, which a limiter never reports, as last sent.
    data->m_Document = window ? m_Host.Document() : m_Host.Limiter().Held();
    data->m_bUnstoredEdits = window;
    data->m_Limiter = CConfigFile::Device::Of(info);
    data->m_bLimiterControl = info.HasLimiterControl();
    data->m_strSerial = info.SerialNumberText();
    data->m_strFirmware = CSystemInfo::VersionText(info.SoftwareVersionByte());
    data->m_bUserdata = CLimiterModel::ConfigurableThroughUsb(info.Model());
    auto failure = std::make_shared<QString>();
    m_Host.RunOnLimiter(
        [data, failure, window](CLimiterWorker& Worker)
        {
            CAppDataHandler& handler = Worker.Handler();
            if (!window && !Worker.Transfer().Read(data->m_Document))
                *failure = tr("The Limiter's configuration could not be read for the report.");
            else if (data->m_bUserdata && !handler.GetUserdata(data->m_ConfiguredAt, data->m_strInstaller))
                *failure = tr("Failed to retrieve userdata.");
            else if (!handler.GetDeviceClock(data->m_LimiterClock))
                *failure = tr("Failed to read the limiter's clock.");
        },
        [&Host = m_Host, data, failure, Then]()
        {
            if (!failure->isEmpty())
            {
                Host.ReportFailure(*failure);
                return;
            }
            data->m_ComputerClock = Host.Clock().Now();
            data->m_ReportDate = data->m_ComputerClock;
            // A support call compares this with the filed report and limiterctl show --json.
            qInfo("Configuration report of %s, SHA-256 %s",
                  data->m_bUnstoredEdits ? "the window's configuration" : "the limiter's configuration",
                  qPrintable(CConfigReport(*data).Digest()));
            Then(*data);
        },
        true);
}

void CReportActions::Export()
{
    CPageHost& host = m_Host;
    Collect([&host](const CReportData& Data) { Write(host, Data); });
}

void CReportActions::Write(CPageHost& Host, const CReportData& Data)
{
    QString name = Host.Prompts().SaveFileName(Host.DialogParent(), tr("Export report"), QString(),
                                               tr("PDF files (*.pdf);;All files (*)"));
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    QString error;
    const bool written = CConfigReport(Data).WritePdf(name, &error);
    CWindowHistory::Record(Host, CHistoryRecord::ActionReport, written, Host.Installer(), &Data.m_Document,
                           written ? QFileInfo(name).absoluteFilePath()
                                   : QFileInfo(name).absoluteFilePath() + QStringLiteral(": ") + error);
    if (written)
        Host.ReportSuccess(tr("The configuration report has been written to %1.").arg(name));
    else
        Host.ReportFailure(tr("The configuration report has not been written: %1").arg(error));
}

void CReportActions::Print()
{
    CPageHost& host = m_Host;
    Collect([&host](const CReportData& Data) { PrintOut(host, Data); });
}

void CReportActions::PrintOut(CPageHost& Host, const CReportData& Data)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QPrintDialog dialog(&printer, Host.DialogParent());
    dialog.setWindowTitle(tr("Print the configuration report"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool printed = CConfigReport(Data).Paint(printer);
    CWindowHistory::Record(Host, CHistoryRecord::ActionReport, printed, Host.Installer(), &Data.m_Document,
                           printer.printerName());
    if (printed)
        Host.ReportSuccess(tr("The configuration report has been printed."));
    else
        Host.ReportFailure(tr("The configuration report could not be printed."));
}

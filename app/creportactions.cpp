#include "creportactions.h"

#include "cappdatahandler.h"
#include "cclock.h"
#include "cconfigreport.h"
#include "cconfigurationpage.h"
#include "climitermodel.h"
#include "climiterworker.h"
#include "cpagehost.h"
#include "creportdata.h"
#include "cuserprompts.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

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
    // The report shows what the fields show; an invalid bypass entry is shown as it stands.
    for (CConfigurationPage* pPage : m_Pages)
    {
        int invalid = -1;
        pPage->CollectFields(&invalid);
    }
    auto data = std::make_shared<CReportData>();
    data->m_Document = m_Host.Document();
    data->m_Limiter = CConfigFile::Device::Of(info);
    data->m_bLimiterControl = info.HasLimiterControl();
    data->m_strSerial = info.SerialNumberText();
    data->m_strFirmware = CSystemInfo::VersionText(info.SoftwareVersionByte());
    data->m_bUserdata = CLimiterModel::ConfigurableThroughUsb(info.Model());
    auto failure = std::make_shared<QString>();
    m_Host.RunOnLimiter(
        [data, failure](CLimiterWorker& Worker)
        {
            CAppDataHandler& handler = Worker.Handler();
            if (data->m_bUserdata && !handler.GetUserdata(data->m_ConfiguredAt, data->m_strInstaller))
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
    if (CConfigReport(Data).WritePdf(name, &error))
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
    if (CConfigReport(Data).Paint(printer))
        Host.ReportSuccess(tr("The configuration report has been printed."));
    else
        Host.ReportFailure(tr("The configuration report could not be printed."));
}

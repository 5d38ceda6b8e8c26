#include "creportactions.h"

#include "cappdatahandler.h"
#include "cclock.h"
#include "cconfigreport.h"
#include "cconfigurationpage.h"
#include "climitermodel.h"
#include "cpagehost.h"
#include "creportdata.h"
#include "cuserprompts.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

CReportActions::CReportActions(CPageHost& Host, const QVector<CConfigurationPage*>& Pages)
    : m_Host(Host), m_Pages(Pages)
{
}

bool CReportActions::Collect(CReportData& Data)
{
    CAppDataHandler& handler = m_Host.Handler();
    const CSystemInfo& info = handler.SystemInfo();
    if (!m_Host.IsConnected() || !CLimiterModel::IsKnown(info.Model()))
    {
        m_Host.ReportFailure(tr("Connect a limiter first: the report shows the connected limiter."));
        return false;
    }
    // The report shows what the fields show; an invalid bypass entry is shown as it stands.
    for (CConfigurationPage* pPage : m_Pages)
    {
        int invalid = -1;
        pPage->CollectFields(&invalid);
    }
    Data.m_Document = m_Host.Document();
    Data.m_Limiter = CConfigFile::Device::Of(info);
    Data.m_bLimiterControl = info.HasLimiterControl();
    Data.m_strSerial = info.SerialNumberText();
    Data.m_strFirmware = CSystemInfo::VersionText(info.SoftwareVersionByte());
    Data.m_bUserdata = CLimiterModel::ConfigurableThroughUsb(info.Model());
    if (Data.m_bUserdata && !handler.GetUserdata(Data.m_ConfiguredAt, Data.m_strInstaller))
    {
        m_Host.ReportFailure(tr("Failed to retrieve userdata."));
        return false;
    }
    if (!handler.GetDeviceClock(Data.m_LimiterClock))
    {
        m_Host.ReportFailure(tr("Failed to read the limiter's clock."));
        return false;
    }
    Data.m_ComputerClock = m_Host.Clock().Now();
    Data.m_ReportDate = Data.m_ComputerClock;
    return true;
}

void CReportActions::Export()
{
    CReportData data;
    if (!Collect(data))
        return;
    QString name = m_Host.Prompts().SaveFileName(m_Host.DialogParent(), tr("Export report"), QString(),
                                                 tr("PDF files (*.pdf);;All files (*)"));
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    QString error;
    if (CConfigReport(data).WritePdf(name, &error))
        m_Host.ReportSuccess(tr("The configuration report has been written to %1.").arg(name));
    else
        m_Host.ReportFailure(tr("The configuration report has not been written: %1").arg(error));
}

void CReportActions::Print()
{
    CReportData data;
    if (!Collect(data))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QPrintDialog dialog(&printer, m_Host.DialogParent());
    dialog.setWindowTitle(tr("Print the configuration report"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (CConfigReport(data).Paint(printer))
        m_Host.ReportSuccess(tr("The configuration report has been printed."));
    else
        m_Host.ReportFailure(tr("The configuration report could not be printed."));
}

/*
 * Builds the configuration report in two stages and hands it to a PDF file or a printer. Collect
 * settles on the GUI thread which configuration to show, posts the reads to the limiter's worker
 * and, if they all succeed, calls Then with the result; Export and Print differ only in the Then
 * they pass. The later steps hold a reference to the window and none to this object, so the window
 * has to outlive a posted read.
 */
#include "creportactions.h"

#include "cappdatahandler.h"
#include "cattachedlimiter.h"
#include "cclock.h"
#include "cconfigreport.h"
#include "cconfigurationpage.h"
#include "chistoryrecord.h"
#include "climiterlink.h"
#include "climitermodel.h"
#include "climitertransfer.h"
#include "climiterworker.h"
#include "creportdata.h"
#include "cuserprompts.h"
#include "cwindowhistory.h"
#include "cwindowservices.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QtDebug>

#include <memory>

CReportActions::CReportActions(CLimiterLink& Link, CWindowServices& Window) : m_Link(Link), m_Window(Window)
{
}

// Returns before the report exists. Then is not called at all when no known limiter is connected,
// the user cancels or a read fails.
void CReportActions::Collect(std::function<void(const CReportData&)> Then)
{
    const CSystemInfo& info = m_Link.Identity();
    if (!m_Link.IsConnected() || !CLimiterModel::IsKnown(info.Model()))
    {
        m_Window.ShowOutcome(tr("Connect a limiter first: the report shows the connected limiter."), true);
        return;
    }
    // By default the report shows what the limiter holds, read from it now, so
    // its digest is the one limiterctl gives. With changes not stored the
    // installer chooses; the report says which one it shows.
    bool window = false;
    if (m_Link.Limiter().HasUnstoredEdits())
    {
        const QMessageBox::StandardButton answer = m_Window.Prompts().AskTwoWays(
            m_Window.DialogParent(), tr("Configuration report"),
            tr("Some pages have changes that are not stored in the Limiter.\n\nWhich configuration should "
               "the "
               "report show?"),
            tr("The &Limiter's configuration"), tr("The &window's configuration"));
        if (answer == QMessageBox::Cancel)
            return;
        // The answer No stands for the second button, the window's configuration; it is not a
        // refusal.
        window = answer == QMessageBox::No;
    }
    // An invalid bypass entry is shown as it stands.
    CConfigurationPage::CollectAll(m_Window.Pages());
    // Shared by both lambdas below, which run after this function has returned: the first fills
    // it, the second reads it.
    auto data = std::make_shared<CReportData>();
    // The peak limiter, which a limiter never reports, as last sent.
    data->m_Document = window ? m_Link.Limiter().Edited() : m_Link.Limiter().Held();
    // Tells which configuration was chosen, not whether edits exist: it stays false when the
    // limiter's configuration is reported despite unstored changes.
    data->m_bUnstoredEdits = window;
    data->m_Limiter = CConfigFile::Device::Of(info);
    data->m_bLimiterControl = info.HasLimiterControl();
    data->m_strSerial = info.SerialNumberText();
    data->m_strFirmware = CSystemInfo::VersionText(info.SoftwareVersionByte());
    data->m_bUserdata = CLimiterModel::ConfigurableThroughUsb(info.Model());
    // Stays empty as long as everything succeeds; the second lambda takes any text as a failure.
    auto failure = std::make_shared<QString>();
    m_Link.Post(
        [data, failure, window](CLimiterWorker& Worker)
        {
            // The chain ends at the first failure, so one message is kept and the remaining reads
            // are skipped. For the window's configuration the transfer is left out, as reading
            // into m_Document would replace the edits.
            CAppDataHandler& handler = Worker.Handler();
            if (!window && !Worker.Transfer().Read(data->m_Document))
                *failure = tr("The Limiter's configuration could not be read for the report.");
            else if (data->m_bUserdata && !handler.GetUserdata(data->m_ConfiguredAt, data->m_strInstaller))
                *failure = tr("Failed to retrieve userdata.");
            else if (!handler.GetDeviceClock(data->m_LimiterClock))
                *failure = tr("Failed to read the limiter's clock.");
        },
        [&Window = m_Window, data, failure, Then]()
        {
            if (!failure->isEmpty())
            {
                Window.ShowOutcome(*failure, true);
                return;
            }
            // Taken before Then opens a dialog, so the time the user spends there does not add to
            // the difference between the two clocks.
            data->m_ComputerClock = Window.Clock().Now();
            data->m_ReportDate = data->m_ComputerClock;
            // A support call compares this with the filed report and limiterctl show --json.
            qInfo("Configuration report of %s, SHA-256 %s",
                  data->m_bUnstoredEdits ? "the window's configuration" : "the limiter's configuration",
                  qPrintable(CConfigReport(*data).Digest()));
            Then(*data);
        },
        CLimiterWorker::KindRead);
}

void CReportActions::Export()
{
    Collect([&Window = m_Window](const CReportData& Data) { Write(Window, Data); });
}

void CReportActions::Write(CWindowServices& Window, const CReportData& Data)
{
    QString name = Window.Prompts().SaveFileName(Window.DialogParent(), tr("Export report"), QString(),
                                                 tr("PDF files (*.pdf);;All files (*)"));
    if (name.isEmpty())
        return;
    // Only a name without a suffix is completed: "report" becomes "report.pdf", while "report.v2"
    // already has the suffix "v2" and stays.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    QString error;
    const bool written = CConfigReport(Data).WritePdf(name, &error);
    // A failed write is recorded as well, with the error after the path; a cancelled file dialog
    // leaves no record.
    Window.History().Record(CHistoryRecord::ActionReport, written, &Data.m_Document,
                            written ? QFileInfo(name).absoluteFilePath()
                                    : QFileInfo(name).absoluteFilePath() + QStringLiteral(": ") + error);
    if (written)
        Window.ShowOutcome(tr("The configuration report has been written to %1.").arg(name), false);
    else
        Window.ShowOutcome(tr("The configuration report has not been written: %1").arg(error), true);
}

void CReportActions::Print()
{
    Collect([&Window = m_Window](const CReportData& Data) { PrintOut(Window, Data); });
}

void CReportActions::PrintOut(CWindowServices& Window, const CReportData& Data)
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog is created, so A4 portrait with 15 mm margins is where the user's
    // choices start.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QPrintDialog dialog(&printer, Window.DialogParent());
    dialog.setWindowTitle(tr("Print the configuration report"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool printed = CConfigReport(Data).Paint(printer);
    // Read after the dialog, so the record names the printer the user picked.
    Window.History().Record(CHistoryRecord::ActionReport, printed, &Data.m_Document, printer.printerName());
    if (printed)
        Window.ShowOutcome(tr("The configuration report has been printed."), false);
    else
        Window.ShowOutcome(tr("The configuration report could not be printed."), true);
}

/*
 * Lays out a limiter's configuration as a report of one or two pages, on a paged device or as a
 * PDF file. The constructor computes the digest once; the row builders then turn the report data
 * into caption and text pairs, which the page painters place. WritePdf() prepares an in-memory
 * writer and calls Paint(), which draws the first page and, for a model with a calendar, the week
 * page. PageCount() decides both whether that second page is drawn and the total in the footers,
 * so the two agree.
 */
#include "cconfigreport.h"

#include "catomicfile.h"
#include "cbypassentry.h"
#include "cconfigdigest.h"
#include "climitermodel.h"
#include "creportpage.h"
#include "creportweek.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>

namespace
{
constexpr double PageMarginMm = 15.0;

// A bypass point as a date and time; a yearly entry has no year.
QString PointText(const bypass_point_t& Point, bool Yearly)
{
    const QString time = QStringLiteral("%1:%2")
                             .arg(Point.hour, 2, 10, QLatin1Char('0'))
                             .arg(Point.minute, 2, 10, QLatin1Char('0'));
    const QString day = QStringLiteral("%1-%2")
                            .arg(Point.month, 2, 10, QLatin1Char('0'))
                            .arg(Point.day, 2, 10, QLatin1Char('0'));
    if (Yearly)
        return day + QLatin1Char(' ') + time;
    // Year 24, month 3, day 7 at 9:05 gives "2024-03-07 09:05", or "03-07 09:05" for a yearly
    // entry. The remainder keeps the printed year within 2000..2099 for non-negative input.
    return QStringLiteral("%1-%2 %3").arg(2000 + Point.year % 100).arg(day, time);
}
} // namespace

// The digest is taken from the argument rather than from m_Data, so it does not depend on the
// order in which the members are initialised.
CConfigReport::CConfigReport(const CReportData& Data)
    : m_Data(Data), m_strDigest(CConfigDigest::Sha256(Data.m_Document, Data.m_Limiter))
{
}

int CConfigReport::PageCount() const
{
    return m_Data.m_Limiter.HasCalendar() ? 2 : 1;
}

QString CConfigReport::DateTimeText(const QDateTime& DateTime, bool Seconds)
{
    // An invalid QDateTime gives an empty text here, so HeaderRows() tests the limiter clock and
    // the configuration time first and prints "not known" instead.
    return DateTime.toString(Seconds ? QStringLiteral("yyyy-MM-dd hh:mm:ss")
                                     : QStringLiteral("yyyy-MM-dd hh:mm"));
}

QVector<CConfigReport::row_t> CConfigReport::HeaderRows() const
{
    const CReportData& d = m_Data;
    const QString unknown = tr("not known");
    QVector<row_t> rows;
    rows << row_t(tr("Model"), CLimiterModel::Name(d.m_Limiter.model));
    rows << row_t(tr("Serial number"), d.m_strSerial.isEmpty() ? unknown : d.m_strSerial);
    rows << row_t(tr("Firmware"), d.m_strFirmware.isEmpty() ? unknown : d.m_strFirmware);
    rows << row_t(tr("Report date"), DateTimeText(d.m_ReportDate, false));
    rows << row_t(tr("Limiter clock"),
                  d.m_LimiterClock.isValid() ? DateTimeText(d.m_LimiterClock, true) : unknown);
    // The computer clock is shown only as the counterpart of the limiter clock: without a valid
    // limiter clock both rows read "not known", even if m_ComputerClock is set.
    rows << row_t(tr("Computer clock"),
                  d.m_LimiterClock.isValid() ? DateTimeText(d.m_ComputerClock, true) : unknown);
    // The order of the tests matters. Data from a file says nothing of the last configuration, so
    // it comes first whatever the other fields hold; then come models without user data. "never"
    // needs both the time and the installer to be missing; if only one is, its half reads "not
    // known". Both values go into one arg() call, so a "%1" inside an installer name stays as
    // typed.
    QString configured;
    if (!d.m_strSourceFile.isEmpty())
        configured = unknown;
    else if (!d.m_bUserdata)
        configured = tr("This Limiter model cannot be configured through USB.");
    else if (!d.m_ConfiguredAt.isValid() && d.m_strInstaller.isEmpty())
        configured = tr("never");
    else
        configured = tr("%1 by %2")
                         .arg(d.m_ConfiguredAt.isValid() ? DateTimeText(d.m_ConfiguredAt, false) : unknown,
                              d.m_strInstaller.isEmpty() ? unknown : d.m_strInstaller);
    rows << row_t(tr("Last configured"), configured);
    // A source file takes precedence over unstored edits, so a report made from a file names the
    // file even when m_bUnstoredEdits is set.
    QString source = tr("the limiter");
    if (!d.m_strSourceFile.isEmpty())
        source = tr("the configuration file %1").arg(d.m_strSourceFile);
    else if (d.m_bUnstoredEdits)
        source = tr("the window, with changes not stored in the limiter");
    rows << row_t(tr("Read from"), source);
    return rows;
}

QVector<CConfigReport::row_t> CConfigReport::Rows(CConfigRows::Section Section) const
{
    QVector<row_t> rows;
    for (const CConfigRows::Row& r :
         CConfigRows::Report(Section, m_Data.m_Document, m_Data.m_Limiter, m_Data.m_bLimiterControl))
        rows << row_t(r.caption, r.text);
    return rows;
}

QVector<CConfigReport::row_t> CConfigReport::SettingRows() const
{
    return Rows(CConfigRows::SettingsSection);
}

QVector<CConfigReport::row_t> CConfigReport::PeakLimiterRows() const
{
    // An empty result has two causes, no peak limiter or settings that are not known.
    // PaintFirstPage() tests both conditions itself, to leave the section out in the first case
    // and print a sentence in the second.
    if (!m_Data.m_Limiter.HasPeakLimiter() || !m_Data.m_bPeakLimiterKnown)
        return QVector<row_t>();
    return Rows(CConfigRows::PeakLimiterSection);
}

QString CConfigReport::Footer() const
{
    const QString model = CLimiterModel::Name(m_Data.m_Limiter.model);
    if (m_Data.m_strSerial.isEmpty())
        return tr("%1 configuration, %2").arg(model, DateTimeText(m_Data.m_ReportDate, false));
    return tr("%1 %2, %3").arg(model, m_Data.m_strSerial, DateTimeText(m_Data.m_ReportDate, false));
}

void CConfigReport::PaintBypasses(CReportPage& Page) const
{
    Page.Heading(tr("Bypass calendar"));
    QVector<QStringList> rows;
    for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
    {
        const CBypassEntry& entry = m_Data.m_Document.m_Bypasses[i];
        if (entry.IsDisabled())
        {
            // An unused entry still gets a row with all four cells, so the numbers 1 to
            // BypassCount run without gaps and the columns stay filled.
            rows << QStringList{QString::number(i + 1), tr("Off", "bypass entry not used"), QString(),
                                QString()};
            continue;
        }
        // Only the start year decides whether an entry repeats; both points are then printed
        // without a year, so the end's own year value is not shown.
        const bool yearly = entry.m_Start.year >= CBypassEntry::YearRepeats;
        rows << QStringList{QString::number(i + 1), PointText(entry.m_Start, yearly),
                            PointText(entry.m_End, yearly), yearly ? tr("Yes") : tr("No")};
    }
    Page.Table({tr("Bypass"), tr("Start"), tr("End"), tr("Every year")}, rows, {60, 150, 150, 0});
}

void CConfigReport::PaintFirstPage(CReportPage& Page) const
{
    Page.Title(tr("Limiter configuration report"), CLimiterModel::Name(m_Data.m_Limiter.model));
    Page.Grid(HeaderRows(), 2, 95);

    Page.Heading(tr("Limiter settings"));
    Page.Grid(SettingRows(), 2, 130);

    if (m_Data.m_Limiter.HasPeakLimiter())
    {
        Page.Heading(tr("Peak limiter"));
        if (m_Data.m_bPeakLimiterKnown)
            Page.Grid(PeakLimiterRows(), 2, 130);
        else
            Page.Paragraph(tr("The limiter does not report its peak limiter settings."),
                           CReportPage::Font(10), true);
    }

    if (m_Data.m_Limiter.HasCalendar())
        PaintBypasses(Page);
    else
    {
        Page.Heading(tr("Timeslots and bypasses"));
        Page.Paragraph(tr("Timeslots and bypasses are not supported by this Limiter model."),
                       CReportPage::Font(10), true);
    }

    Page.Heading(tr("Configuration digest (SHA-256)"));
    Page.Paragraph(CConfigDigest::Grouped(m_strDigest), CReportPage::MonospaceFont(11));
    Page.Paragraph(tr("Computed from the settings, timeslots and bypasses as the configuration file holds "
                      "them (the peak limiter, which the limiter does not report, is left out). Two "
                      "configurations are the same exactly when their digests are."),
                   CReportPage::Font(8), true);
    // The page number is fixed because this is the first page drawn, while the total follows the
    // model: "Page 1 of 1" without a calendar, "Page 1 of 2" with one.
    Page.Footer(Footer(), tr("Page %1 of %2").arg(1).arg(PageCount()));
}

void CConfigReport::PaintWeekPage(CReportPage& Page) const
{
    Page.Title(tr("Timeslots"), CLimiterModel::Name(m_Data.m_Limiter.model));
    const CTimeslotTable& table = m_Data.m_Document.m_Timeslots;

    const double tableWidth = 250.0;
    // The chart takes the width left of the table, less two gaps. With a page width of 700 and a
    // gap of 10 it would be 700 - 250 - 20 = 430 wide, and the table would start at x = 450.
    const double weekWidth = Page.Width() - tableWidth - 2 * CReportPage::Gap;
    const double top = Page.Y();
    // Draw() receives only the painter and a rectangle, not the page, so it cannot move the page's
    // own position; the table is placed beside the chart through its x and width.
    CReportWeek::Draw(Page.Painter(), QRectF(0, top, weekWidth, Page.Left() - CReportPage::Gap), table);

    QVector<QStringList> rows;
    for (int day = 0; day < CTimeslotTable::Days; ++day)
    {
        QStringList cells{CReportWeek::DayName(day)};
        for (int slot = 0; slot < CTimeslotTable::SlotsPerDay; ++slot)
        {
            const timeslot_t t = table.Slot(day, slot);
            // Levels are stored as positive reductions: 6 is passed on as -6, and MaxLevel or more
            // reads "mute". The cast precedes the minus so that the negation is done in signed
            // int.
            const QString level = t.nLevel >= CTimeslotTable::MaxLevel
                                      ? tr("mute")
                                      : CConfigRows::ReportDecibel(-static_cast<int>(t.nLevel), 0);
            cells << CTimeslotTable::TimeText(t.nStart) + QLatin1Char('\n') + level;
        }
        rows << cells;
    }
    const double x = Page.Width() - tableWidth;
    Page.Table({tr("Day"), tr("Slot 1"), tr("Slot 2"), tr("Slot 3")}, rows, {70, 60, 60, 0}, x, tableWidth);
    Page.Painter().setFont(CReportPage::Font(8));
    Page.Painter().setPen(QColor(0x60, 0x60, 0x60));
    // Drawn directly with the painter, 4 units below the position read after Table(), and in the
    // table's column. A longer text wraps within that width but has only 80 units of height.
    Page.Painter().drawText(QRectF(x, Page.Y() + 4, tableWidth, 80), Qt::AlignLeft | Qt::TextWordWrap,
                            tr("Start time and reduction level of each slot. A slot lasts until the next "
                               "slot of its day starts, slot 3 until 24:00; before slot 1 the level of the "
                               "previous day's slot 3 applies."));
    Page.Footer(Footer(), tr("Page %1 of %2").arg(2).arg(PageCount()));
}

bool CConfigReport::Paint(QPagedPaintDevice& Device) const
{
    CReportPage page(Device);
    // Without an active page nothing is drawn, and WritePdf() reports the failure before it
    // touches the target file.
    if (!page.IsActive())
        return false;
    PaintFirstPage(page);
    if (PageCount() > 1)
    {
        page.NewPage(true);
        PaintWeekPage(page);
    }
    return true;
}

bool CConfigReport::WritePdf(const QString& FileName, QString* pError) const
{
    const QFileInfo info(FileName);
    // Checked before any drawing, so a wrong folder gets its own message. A relative name is
    // resolved against the current directory, and pError may be null.
    if (!info.absoluteDir().exists())
    {
        if (pError)
            *pError = tr("the folder %1 does not exist").arg(info.absolutePath());
        return false;
    }
    // Drawn in memory first: the file is replaced only by a whole document, never left half written.
    QBuffer pdf;
    // The buffer must be open before the writer draws into it, and it is declared first so that it
    // outlives the writer.
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setCreator(QStringLiteral("limiterconfig"));
    writer.setTitle(tr("Limiter configuration report") + QStringLiteral(" - ") +
                    CLimiterModel::Name(m_Data.m_Limiter.model));
    // Set before Paint() starts, so that the first page already has this size and these margins.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(PageMarginMm, PageMarginMm, PageMarginMm, PageMarginMm),
                                     QPageLayout::Millimeter));
    if (!Paint(writer))
    {
        if (pError)
            *pError = tr("%1 cannot be written").arg(FileName);
        return false;
    }
    // The CReportPage is local to Paint(), so drawing is over before the buffer is read; a PDF is
    // complete only once its painting has ended. The result of the write is passed on unchanged.
    return CAtomicFile::Write(FileName, pdf.data(), pError);
}

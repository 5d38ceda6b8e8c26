/*
 * Paints a report as a stack of blocks straight onto a paged device. Setup maps the page to points
 * and puts the cursor m_dY at the top; a block works out its height, draws at the cursor and moves
 * it down past itself. The footer is placed from the page's foot instead and leaves the cursor
 * alone. No block starts a new page, so the caller has to compare Left() with what comes next and
 * call NewPage itself.
 */
#include "creportpage.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>

#include <algorithm>

namespace
{
const QColor Ink(0x20, 0x20, 0x20);
const QColor Quiet(0x60, 0x60, 0x60);
const QColor Accent(0x1f, 0x38, 0x64);
const QColor Rule(0xb0, 0xb8, 0xc4);
const QColor HeaderFill(0xe8, 0xec, 0xf2);
constexpr double CellPadding = 3.0;
// Measuring and drawing share these flags; with different ones the text could wrap to another
// height than the one reserved for it.
constexpr int WrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
} // namespace

CReportPage::CReportPage(QPagedPaintDevice& Device) : m_Device(Device)
{
    if (m_Painter.begin(&m_Device))
        Setup();
}

CReportPage::~CReportPage()
{
    // QPainter warns when end is called on a painter whose begin failed.
    if (m_Painter.isActive())
        m_Painter.end();
}

void CReportPage::Setup()
{
    // The painter keeps the first page's viewport across pages: set it for this page's size.
    const QRect device(0, 0, m_Device.width(), m_Device.height());
    // The painter keeps its scale across pages, so it is cleared first; otherwise the second page
    // would be scaled twice.
    m_Painter.resetTransform();
    m_Painter.setViewport(device);
    m_Painter.setWindow(device);
    // Device dots per point: at 600 dpi the scale is 8.33, and a page 4800 dots wide becomes 576
    // points wide.
    const double scale = m_Device.logicalDpiX() / 72.0;
    m_Painter.scale(scale, scale);
    m_Painter.setRenderHint(QPainter::Antialiasing);
    m_Painter.setRenderHint(QPainter::TextAntialiasing);
    m_dWidth = m_Device.width() / scale;
    m_dHeight = m_Device.height() / scale;
    m_dY = 0.0;
}

void CReportPage::NewPage(bool Landscape)
{
    // The orientation applies to the next page started, so it is set before newPage; Setup comes
    // last to take up the new width and height.
    m_Device.setPageOrientation(Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_Device.newPage();
    Setup();
}

QFont CReportPage::Font(int Size, bool Bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // Pixel sizes in the page's units: the painter scales points to the device.
    font.setPixelSize(Size);
    font.setBold(Bold);
    return font;
}

QFont CReportPage::MonospaceFont(int Size)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(Size);
    return font;
}

// The box is a million points tall so that only TextWidth limits the text. Empty text still counts
// as one line, which keeps a row with an empty value from collapsing.
double CReportPage::TextHeight(const QString& Text, const QFont& Font, double TextWidth) const
{
    const QFontMetricsF metrics(Font);
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, TextWidth, 1e6), WrapFlags, Text);
    return std::max(bounds.height(), metrics.height());
}

void CReportPage::Title(const QString& Text, const QString& Aside)
{
    const QFont font = Font(18, true);
    const double height = QFontMetricsF(font).height();
    m_Painter.setFont(font);
    m_Painter.setPen(Accent);
    m_Painter.drawText(QRectF(0, m_dY, m_dWidth, height), Qt::AlignLeft | Qt::AlignVCenter, Text);
    m_Painter.drawText(QRectF(0, m_dY, m_dWidth, height), Qt::AlignRight | Qt::AlignVCenter, Aside);
    m_dY += height + 3;
    m_Painter.setPen(QPen(Accent, 1.2));
    m_Painter.drawLine(QPointF(0, m_dY), QPointF(m_dWidth, m_dY));
    m_dY += Gap;
}

void CReportPage::Heading(const QString& Text)
{
    m_dY += Gap;
    const QFont font = Font(12, true);
    const double height = QFontMetricsF(font).height();
    m_Painter.setFont(font);
    m_Painter.setPen(Accent);
    m_Painter.drawText(QRectF(0, m_dY, m_dWidth, height), Qt::AlignLeft | Qt::AlignVCenter, Text);
    m_dY += height + 1;
    m_Painter.setPen(QPen(Rule, 0.6));
    m_Painter.drawLine(QPointF(0, m_dY), QPointF(m_dWidth, m_dY));
    m_dY += 3;
}

void CReportPage::Paragraph(const QString& Text, const QFont& Font, bool bQuiet)
{
    const double height = TextHeight(Text, Font, m_dWidth);
    m_Painter.setFont(Font);
    m_Painter.setPen(bQuiet ? Quiet : Ink);
    m_Painter.drawText(QRectF(0, m_dY, m_dWidth, height), WrapFlags, Text);
    m_dY += height + 2;
}

// Each row takes two passes, because its tallest cell sets the height before anything is drawn.
// Seven cells in 2 columns give rows starting at 0, 2, 4 and 6, the last one half filled. Columns
// must be above zero.
void CReportPage::Grid(const QVector<QPair<QString, QString>>& Cells, int Columns, double LabelWidth)
{
    const QFont label = Font(9);
    const QFont value = Font(10);
    const double cellWidth = m_dWidth / Columns;
    // On a page 540 points wide, 2 columns with 90-point labels leave 270 - 90 - 6 = 174 points
    // for a value.
    const double valueWidth = cellWidth - LabelWidth - CellPadding * 2;
    for (int first = 0; first < Cells.size(); first += Columns)
    {
        double rowHeight = 0.0;
        for (int i = first; i < std::min<int>(first + Columns, Cells.size()); ++i)
            rowHeight = std::max({rowHeight, TextHeight(Cells[i].first, label, LabelWidth - CellPadding),
                                  TextHeight(Cells[i].second, value, valueWidth)});
        rowHeight += 2 * CellPadding;
        for (int i = first; i < std::min<int>(first + Columns, Cells.size()); ++i)
        {
            const double x = (i - first) * cellWidth;
            m_Painter.setFont(label);
            m_Painter.setPen(Quiet);
            // The label's baseline meets the value's.
            const double shift = QFontMetricsF(value).ascent() - QFontMetricsF(label).ascent();
            m_Painter.drawText(QRectF(x, m_dY + CellPadding + shift, LabelWidth - CellPadding, rowHeight),
                               WrapFlags, Cells[i].first);
            m_Painter.setFont(value);
            m_Painter.setPen(Ink);
            m_Painter.drawText(QRectF(x + LabelWidth, m_dY + CellPadding, valueWidth, rowHeight), WrapFlags,
                               Cells[i].second);
        }
        m_dY += rowHeight;
        m_Painter.setPen(QPen(HeaderFill, 0.6));
        m_Painter.drawLine(QPointF(0, m_dY), QPointF(m_dWidth, m_dY));
    }
    m_dY += 2;
}

void CReportPage::Table(const QStringList& Header, const QVector<QStringList>& Rows,
                        const QVector<double>& Widths, double X, double TableWidth)
{
    if (TableWidth <= 0.0)
        TableWidth = m_dWidth - X;
    // A copy, because the last width is replaced by what the others leave: 100, 150 and any third
    // value in a table of 500 give 250 for the third. Widths must hold at least one entry.
    QVector<double> widths = Widths;
    double used = 0.0;
    for (int i = 0; i + 1 < widths.size(); ++i)
        used += widths[i];
    widths.back() = TableWidth - used;

    // Inside the lambda, Font is the parameter and not the static method. Cells beyond the given
    // widths are not drawn, and a shorter row leaves its last columns blank.
    const auto row = [&](const QStringList& Cells, const QFont& Font, bool bHeader)
    {
        double height = 0.0;
        for (int c = 0; c < Cells.size() && c < widths.size(); ++c)
            height = std::max(height, TextHeight(Cells[c], Font, widths[c] - 2 * CellPadding));
        height += 2 * CellPadding;
        if (bHeader)
            m_Painter.fillRect(QRectF(X, m_dY, TableWidth, height), HeaderFill);
        m_Painter.setFont(Font);
        m_Painter.setPen(bHeader ? Accent : Ink);
        double x = X;
        for (int c = 0; c < Cells.size() && c < widths.size(); ++c)
        {
            m_Painter.drawText(
                QRectF(x + CellPadding, m_dY + CellPadding, widths[c] - 2 * CellPadding, height), WrapFlags,
                Cells[c]);
            x += widths[c];
        }
        m_dY += height;
        m_Painter.setPen(QPen(Rule, 0.5));
        m_Painter.drawLine(QPointF(X, m_dY), QPointF(X + TableWidth, m_dY));
    };
    row(Header, Font(9, true), true);
    for (const QStringList& cells : Rows)
        row(cells, Font(10), false);
    m_dY += 2;
}

void CReportPage::Footer(const QString& LeftText, const QString& RightText)
{
    const QFont font = Font(8);
    // On a page 770 points high the rule lies at 754, exactly where Left() reaches zero, and the
    // text gets the 14 points from 756 down.
    const double y = m_dHeight - FooterHeight();
    m_Painter.setPen(QPen(Rule, 0.6));
    m_Painter.drawLine(QPointF(0, y), QPointF(m_dWidth, y));
    m_Painter.setFont(font);
    m_Painter.setPen(Quiet);
    const QRectF box(0, y + 2, m_dWidth, FooterHeight() - 2);
    m_Painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, LeftText);
    m_Painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, RightText);
}

#ifndef CREPORTPAGE_H
#define CREPORTPAGE_H

#include <QFont>
#include <QPainter>
#include <QPair>
#include <QString>
#include <QVector>

class QPagedPaintDevice;

// The pages of a report being painted, laid out from top to bottom. Units are
// points (1/72 inch) from the top left corner of the page's printable area,
// whatever the device's resolution; fonts are sized in those units too.
class CReportPage
{
public:
    static constexpr double Gap = 6.0; // between blocks

    explicit CReportPage(QPagedPaintDevice& Device);
    virtual ~CReportPage();

    bool IsActive() const { return m_Painter.isActive(); }
    QPainter& Painter() { return m_Painter; }
    // A new page, landscape or portrait from here on.
    void NewPage(bool Landscape);

    double Width() const { return m_dWidth; }
    double Height() const { return m_dHeight; }
    double Y() const { return m_dY; }
    void Skip(double Points) { m_dY += Points; }
    // The room left above the footer.
    double Left() const { return m_dHeight - FooterHeight() - m_dY; }

    static QFont Font(int Size, bool Bold = false);
    static QFont MonospaceFont(int Size);
    static double FooterHeight() { return 16.0; }

    // The report's title on the left, Aside on the right, a rule below.
    void Title(const QString& Text, const QString& Aside);
    void Heading(const QString& Text);
    // Text wrapped to the page width, grey when Quiet.
    void Paragraph(const QString& Text, const QFont& Font, bool Quiet = false);
    // Label and value pairs in Columns columns, values wrapped within their cell.
    void Grid(const QVector<QPair<QString, QString>>& Cells, int Columns, double LabelWidth);
    // A table with a header row; column widths in points (the last takes the rest).
    void Table(const QStringList& Header, const QVector<QStringList>& Rows, const QVector<double>& Widths,
               double X = 0.0, double TableWidth = 0.0);
    // Footer: Left on the left, "Right" on the right, at the page's foot.
    void Footer(const QString& LeftText, const QString& RightText);

private:
    void Setup();
    double TextHeight(const QString& Text, const QFont& Font, double Width) const;

    QPagedPaintDevice& m_Device;
    QPainter m_Painter;
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
    double m_dY = 0.0;
};

#endif // CREPORTPAGE_H

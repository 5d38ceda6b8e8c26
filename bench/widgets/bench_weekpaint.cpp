// Cost of drawing the week: the week painter's layout and paint of a full
// table, on a raster image at 96 and 144 dpi at the size of the editor on a
// maximized 1920x1080 window, and into a PDF page (vector). Prints the median
// and p90 per drawing. With a directory argument it also writes the drawings
// as week-96dpi.png, week-144dpi.png and week.pdf there, to look at.
#include "ctimeslotspainter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
CTimeslotTable SampleTable()
{
    CTimeslotTable table;
    table.SetSlot(0, 0, 6 * 60 + 30, 0);
    table.SetSlot(2, 1, 19 * 60 + 15, 31);
    table.SetSlot(4, 2, 23 * 60 + 45, 12);
    table.SetSlot(5, 0, 9 * 60, 3);
    table.SetSlot(5, 1, 9 * 60 + 15, 20);
    return table;
}

QImage ImageAt(int dpi, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const int dpm = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    return image;
}

void Measure(const char* what, int dpi, const QSize& size, const QString& png)
{
    CTimeslotsPainter painter;
    const CTimeslotTable table = SampleTable();
    CTimeslotsPainter::state_t state;
    state.bMarker = true;
    state.MarkerTime = QTime(14, 5);
    state.bCurrentSlot = true;
    state.nCurrentDay = 2;
    state.nCurrentSlot = 0;
    state.bFocus = true;
    state.nFocusDay = 5;
    state.nFocusSlot = 1;
    QImage image = ImageAt(dpi, size);
    std::vector<qint64> ns;
    for (int i = 0; i < 60; ++i)
    {
        QElapsedTimer timer;
        timer.start();
        QPainter p(&image);
        painter.Paint(p, image.rect(), table, state);
        p.end();
        ns.push_back(timer.nsecsElapsed());
    }
    std::sort(ns.begin(), ns.end());
    std::printf("  %-24s %4dx%-4d median %.2f ms  p90 %.2f ms\n", what, size.width(), size.height(),
                ns[ns.size() / 2] / 1e6, ns[ns.size() * 9 / 10] / 1e6);
    if (!png.isEmpty())
        image.save(png);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    auto path = [&](const char* name) { return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + name; };

    std::printf("week drawing (layout and paint):\n");
    CTimeslotsPainter probe;
    const QSize at96 = probe.MinimumSize(nullptr).expandedTo(QSize(1880, 0));
    Measure("raster, 96 dpi", 96, at96, path("week-96dpi.png"));
    QImage probe144 = ImageAt(144, QSize(1, 1));
    const QSize at144 = probe.MinimumSize(&probe144).expandedTo(QSize(1880, 0));
    Measure("raster, 144 dpi", 144, at144, path("week-144dpi.png"));

    // A PDF page at 96 dpi: the week as vectors, the way a report draws it.
    const QString pdf = dir.isEmpty() ? QStringLiteral("/dev/null") : path("week.pdf");
    QPdfWriter writer(pdf);
    writer.setResolution(96);
    writer.setPageOrientation(QPageLayout::Landscape);
    QElapsedTimer timer;
    timer.start();
    QPainter p(&writer);
    CTimeslotsPainter painter;
    painter.Paint(p, QRect(QPoint(0, 0), painter.MinimumSize(&writer)), SampleTable(), {});
    p.end();
    std::printf("  %-24s one page %.2f ms\n", "PDF, 96 dpi", timer.nsecsElapsed() / 1e6);
    return 0;
}

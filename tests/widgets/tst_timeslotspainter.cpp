// The week drawing's boxes, measured with the fonts on the device drawn on:
// every time, level and day name fits its box, and the rows do not overlap,
// for several fonts at 96, 144 and 192 dpi.
#include "ctimeslotspainter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

namespace
{
QImage ImageAt(int dpi, const QSize& size = QSize(1, 1))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const int dpm = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    return image;
}
} // namespace

class TestTimeslotsPainter : public QObject
{
    Q_OBJECT

private slots:
    void boxesHoldTheirText_data()
    {
        QTest::addColumn<QFont>("small");
        QTest::addColumn<QFont>("names");
        QTest::addColumn<int>("dpi");

        const QList<QPair<QFont, QFont>> fonts = {
            {QFont("Arial", 10, QFont::Bold), QFont("Arial", 20, QFont::Bold)},
            {QFont("DejaVu Sans", 10, QFont::Bold), QFont("DejaVu Sans", 20, QFont::Bold)},
            {QFont("Liberation Serif", 12), QFont("Liberation Serif", 24)},
            {QFont("DejaVu Sans", 14, QFont::Bold), QFont("DejaVu Sans", 28, QFont::Bold)},
        };
        for (const auto& f : fonts)
            for (int dpi : {96, 144, 192})
                QTest::addRow("%s %g pt, %d dpi", qPrintable(f.first.family()), f.first.pointSizeF(), dpi)
                    << f.first << f.second << dpi;
    }
    void boxesHoldTheirText()
    {
        QFETCH(QFont, small);
        QFETCH(QFont, names);
        QFETCH(int, dpi);

        CTimeslotsPainter painter;
        painter.SetFonts(small, names);
        const QImage probe = ImageAt(dpi);
        const QSize minimum = painter.MinimumSize(&probe);
        for (const QSize& size : {minimum, minimum + QSize(400, 300)})
        {
            QImage image = ImageAt(dpi, size);
            painter.Layout(image.rect(), &image);
            const CTimeslotsPainter::boxes_t& boxes = painter.Boxes();
            const QFontMetrics fm(small, &image);

            // Every start time a table can hold, and the hour labels.
            for (int minutes = 0; minutes <= CTimeslotTable::MinutesPerDay; ++minutes)
            {
                const int width = fm.horizontalAdvance(CTimeslotTable::TimeText(minutes));
                QVERIFY2(width <= boxes.Time.width(), qPrintable(CTimeslotTable::TimeText(minutes)));
                // Drawn inside a handle: the box's corners stay in the circle.
                QVERIFY(std::hypot(double(width), double(fm.height())) <= boxes.nHandle);
            }
            QVERIFY(fm.height() <= boxes.Time.height());
            for (int level = 0; level <= CTimeslotTable::MaxLevel; ++level)
                QVERIFY(fm.horizontalAdvance(CTimeslotTable::LevelText(level)) <= boxes.LevelText.width());
            QVERIFY(fm.height() <= boxes.LevelText.height());

            const QFontMetrics nameFm(boxes.NameFont, &image);
            QVERIFY(boxes.NameFont.pointSizeF() >= small.pointSizeF()); // shrunk, never below the small font
            QVERIFY(nameFm.height() <= boxes.Name.height());
            for (int d = 0; d < CTimeslotTable::Days; ++d)
            {
                QVERIFY2(nameFm.horizontalAdvance(CTimeslotsPainter::DayName(d)) <= boxes.Name.width(),
                         qPrintable(CTimeslotsPainter::DayName(d)));
                const QRect name = painter.DayNameRect(d);
                QVERIFY(name.left() >= 0);
                QVERIFY(name.height() >= boxes.Name.width());
            }

            // Rows: a day's highest text stays below the row above (its handles), Monday's
            // below the hour labels, Sunday's handles above the lower labels.
            const CTimeslotTable table;
            for (int d = 1; d < CTimeslotTable::Days; ++d)
            {
                const int highest = painter.LevelY(d, 0) - boxes.LevelText.height() - 1;
                QVERIFY(highest > painter.HandleRect(table, d - 1, 0).bottom());
                QVERIFY(painter.DayNameRect(d).top() > painter.HandleRect(table, d - 1, 0).bottom());
            }
            const int labelsBottom = painter.AxisTop() - 1 + boxes.Time.height();
            QVERIFY(painter.LevelY(0, 0) - boxes.LevelText.height() - 1 > labelsBottom);
            QVERIFY(painter.DayNameRect(0).top() >= labelsBottom);
            QVERIFY(painter.HandleRect(table, 6, 0).bottom() < size.height() - 11 - boxes.Time.height());
            // The lowest hour label and 24:00 at the right edge stay on the drawing.
            QVERIFY(painter.XOfMinutes(CTimeslotTable::MinutesPerDay) + boxes.Time.width() / 2 <
                    size.width());
            QVERIFY(painter.XOfMinutes(0) - boxes.Time.width() / 2 >= 0);
        }
    }

    void drawsOntoAnyRectangle()
    {
        // The same week drawn at an offset (a report page) lands at that offset.
        CTimeslotsPainter painter;
        QImage image = ImageAt(96, painter.MinimumSize(nullptr) + QSize(200, 100));
        image.fill(Qt::white);
        const QRect target(QPoint(150, 80), painter.MinimumSize(&image));
        QPainter p(&image);
        painter.Paint(p, target, CTimeslotTable(), {});
        p.end();
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
        QCOMPARE(image.pixelColor(target.topLeft() + QPoint(2, 2)), QColor(Qt::black));
        QVERIFY(painter.XOfMinutes(0) > target.left());
        QVERIFY(painter.AxisTop() > target.top());
        // Monday's baseline is drawn in blue across the axis.
        const QColor baseline = image.pixelColor(painter.XOfMinutes(3 * 60), painter.BaselineY(0));
        QVERIFY(baseline.blue() > 200 && baseline.red() < 60);
    }
};

QTEST_MAIN(TestTimeslotsPainter)
#include "tst_timeslotspainter.moc"

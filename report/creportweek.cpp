/*
 * Draws a week of timeslots at a fixed size of 1120 by 1000 pixels and lets the painter scale it
 * into the target. The black ground and the time grid come first, then day by day the baseline,
 * the name, the level carried in and the slots. DrawLevelStep turns a level into a height above
 * the day's baseline. Later items paint over earlier ones, so the order of drawing matters.
 */
#include "creportweek.h"

#include "ctimeslottable.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace
{
// The editor's geometry (pixels).
constexpr int Width = 1120;
constexpr int Height = 1000;
constexpr int Left = 30;
constexpr int Top = 50;
constexpr int LevelStep = 3; // pixels per dB of reduction

QFont EditorFont(int PixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // Pixel sizes: the drawing is scaled as a whole, whatever the device's resolution.
    font.setPixelSize(PixelSize);
    return font;
}

QString LevelText(int Level)
{
    return Level >= CTimeslotTable::MaxLevel ? QStringLiteral("mute") : QStringLiteral("-%1dB").arg(Level);
}

void DrawLevelStep(QPainter& p, int x, int w, int baseline, int level, const QColor& colour)
{
    // Less reduction means a higher line: a level 20 dB short of MaxLevel lies 60 pixels above the
    // baseline, MaxLevel itself lies on it.
    const int d = (CTimeslotTable::MaxLevel - level) * LevelStep;
    const int y = baseline - d;
    p.setPen(QPen(colour, 2));
    p.drawLine(x, y, x + w, y);
    p.drawLine(x, y - 2, x, y + 2);
    p.drawLine(x + w, y - 2, x + w, y + 2);
    const QString text = LevelText(level);
    // The text lies flat only on a step at least 40 pixels wide: an hour spans about 44 and
    // qualifies, 45 minutes span about 33 and get upright text.
    if (w >= 40)
    {
        p.drawText(QRect(x, y - 16, w, 30), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text);
        return;
    }
    p.save();
    p.translate(x, y - 5);
    p.rotate(-90);
    // After the rotation x runs up the page. On a low step the text starts just above the line;
    // from 63 pixels up, 21 dB short of MaxLevel, it hangs below the line, so a high step takes no
    // more room above.
    if (d < 63)
        p.drawText(QRect(0, 0, 30, w), Qt::AlignLeft | Qt::AlignVCenter, text);
    else
        p.drawText(QRect(-40, 0, 30, w), Qt::AlignRight | Qt::AlignVCenter, text);
    p.restore();
}
} // namespace

QSizeF CReportWeek::NaturalSize()
{
    return QSizeF(Width, Height);
}

QString CReportWeek::DayName(int Day)
{
    switch (Day)
    {
    case 0:
        return tr("Monday");
    case 1:
        return tr("Tuesday");
    case 2:
        return tr("Wednesday");
    case 3:
        return tr("Thursday");
    case 4:
        return tr("Friday");
    case 5:
        return tr("Saturday");
    case 6:
        return tr("Sunday");
    default:
        return QString();
    }
}

void CReportWeek::Draw(QPainter& p, const QRectF& Target, const CTimeslotTable& Table)
{
    // The smaller ratio wins: a target of 760 by 500 gives 0.5, so the drawing is 560 wide with a
    // margin of 100 on either side.
    const double scale = std::min(Target.width() / Width, Target.height() / Height);
    p.save();
    p.translate(Target.left() + (Target.width() - Width * scale) / 2,
                Target.top() + (Target.height() - Height * scale) / 2);
    p.scale(scale, scale);
    p.setClipRect(QRect(0, 0, Width, Height));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const int right = Width - 31;
    const int bottom = Height - 11;
    const int axis = Width - 60;
    const auto xOf = [&](int minutes) { return Left + minutes * axis / CTimeslotTable::MinutesPerDay; };

    p.fillRect(QRect(0, 0, Width, Height), Qt::black);
    p.setFont(EditorFont(13));
    // One line for each quarter of an hour, 97 in all because both 00:00 and 24:00 are drawn;
    // every fourth is a labelled hour.
    for (int i = 0; i <= 96; ++i)
    {
        const int x = Left + i * axis / 96;
        if (i % 4 == 0)
        {
            const QString hour = QStringLiteral("%1:00").arg(i / 4, 2, 10, QLatin1Char('0'));
            p.setPen(Qt::yellow);
            p.drawText(QRect(x - 15, Top - 1, 30, 20), Qt::AlignCenter | Qt::TextDontClip, hour);
            p.drawText(QRect(x - 15, bottom - 21, 30, 20), Qt::AlignCenter | Qt::TextDontClip, hour);
            p.setPen(QPen(Qt::darkYellow, 1));
        }
        else
        {
            p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1));
        }
        p.drawLine(x, Top + 20, x, bottom - 20);
    }

    // The whole division gives 895 / 7 = 127 pixels a day, which puts the baselines at 182 for day
    // 0 and 944 for day 6.
    const int pitch = (bottom - Top - 44) / 7;
    const QColor blue(0x00, 0x6d, 0xf0);
    for (int day = 0; day < CTimeslotTable::Days; ++day)
    {
        const int h = Top - 4 + (day + 1) * pitch;
        const int l = h + 9;
        p.setPen(QPen(blue, 2));
        p.drawLine(Left, l, right, l);

        p.save();
        p.setFont(EditorFont(27));
        p.setPen(Qt::white);
        p.translate(Left - 27, l);
        p.rotate(-90);
        p.drawText(QRect(0, 0, (bottom - Top - 79) / 7, 30), Qt::AlignLeft | Qt::AlignTop, DayName(day));
        p.restore();

        // Until the day's first slot starts, the carried level applies; it is drawn in darker
        // colours than the day's own slots.
        const int carried = Table.CarriedLevel(day);
        const int first = xOf(Table.Slot(day, 0).nStart);
        DrawLevelStep(p, Left, first - Left, l, carried,
                      carried >= CTimeslotTable::MaxLevel ? QColor(Qt::darkRed) : QColor(0x00, 0x55, 0x00));
        for (int slot = 0; slot < CTimeslotTable::SlotsPerDay; ++slot)
        {
            const timeslot_t t = Table.Slot(day, slot);
            const int x0 = xOf(t.nStart);
            const int x1 = xOf(Table.SlotEnd(day, slot));
            DrawLevelStep(p, x0, x1 - x0, l, t.nLevel,
                          t.nLevel >= CTimeslotTable::MaxLevel ? QColor(Qt::red) : QColor(0x00, 0xaa, 0x00));
            p.setPen(QPen(blue, 2));
            // The circle is centred on the baseline at the slot's start. Its black fill hides the
            // lines already drawn there, so the time inside stays readable.
            p.setBrush(Qt::black);
            p.drawEllipse(QRect(x0 - 20, h - 11, 40, 40));
            p.setBrush(Qt::NoBrush);
            p.setPen(Qt::white);
            p.drawText(QRect(x0 - 15, h - 1, 30, 20), Qt::AlignCenter | Qt::TextDontClip,
                       CTimeslotTable::TimeText(t.nStart));
        }
    }
    p.restore();
}

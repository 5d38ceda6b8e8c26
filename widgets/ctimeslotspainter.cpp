/*
 * Turns a week's table into boxes and drawing for whichever device the painter works on. Measure
 * derives text boxes and margins from the fonts, Layout spreads the rows over a rectangle and
 * stores the result in members, and the geometry getters, the hit rectangles and the const Paint
 * read those members. So Layout has to run first, and again after a change of fonts, device or
 * rectangle; the Paint that takes a rectangle does this itself. Drawing goes from back to front:
 * grid, time marker, days, focus frame, dimming.
 */
#include "ctimeslotspainter.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{
const QColor Blue(0x00, 0x6d, 0xf0);
const QColor StepGreen(0x00, 0xaa, 0x00);
const QColor CarriedGreen(0x00, 0x55, 0x00);
const QColor GridGrey(0x44, 0x44, 0x44);

// The smallest margins and boxes, as the editor was first drawn at 96 dpi.
constexpr int MinMargin = 30;
constexpr int MinTop = 50;
constexpr int MinTimeWidth = 30;
constexpr int MinTimeHeight = 20;
constexpr int MinHandle = 40;
constexpr int BottomGap = 10; // below the lower hour labels
constexpr int MinAxisWidth = 480;

// The names are only marked for translation here; DayName translates them on each call, so a
// change of language needs nothing rebuilt. The context has to match the class name given to
// Q_DECLARE_TR_FUNCTIONS, or tr finds no entry.
const char* const DayNames[CTimeslotTable::Days] = {
    QT_TRANSLATE_NOOP("CTimeslotsPainter", "Monday"),    QT_TRANSLATE_NOOP("CTimeslotsPainter", "Tuesday"),
    QT_TRANSLATE_NOOP("CTimeslotsPainter", "Wednesday"), QT_TRANSLATE_NOOP("CTimeslotsPainter", "Thursday"),
    QT_TRANSLATE_NOOP("CTimeslotsPainter", "Friday"),    QT_TRANSLATE_NOOP("CTimeslotsPainter", "Saturday"),
    QT_TRANSLATE_NOOP("CTimeslotsPainter", "Sunday")};

QFontMetrics MetricsOf(const QFont& font, const QPaintDevice* device)
{
    return device ? QFontMetrics(font, device) : QFontMetrics(font);
}

// The widest "hh:mm" the font can give: every digit position takes the widest digit.
int WidestTime(const QFontMetrics& fm)
{
    int digit = 0;
    for (char c = '0'; c <= '9'; ++c)
        digit = std::max(digit, fm.horizontalAdvance(QLatin1Char(c)));
    return 4 * digit + fm.horizontalAdvance(QLatin1Char(':'));
}

int WidestLevel(const QFontMetrics& fm)
{
    int widest = fm.horizontalAdvance(CTimeslotTable::LevelText(CTimeslotTable::MaxLevel));
    for (int level = 0; level < CTimeslotTable::MaxLevel; ++level)
        widest = std::max(widest, fm.horizontalAdvance(CTimeslotTable::LevelText(level)));
    return widest;
}

int WidestName(const QFontMetrics& fm)
{
    int widest = 0;
    for (int d = 0; d < CTimeslotTable::Days; ++d)
        widest = std::max(widest, fm.horizontalAdvance(CTimeslotsPainter::DayName(d)));
    return widest;
}

QFont Resized(const QFont& font, qreal factor)
{
    // Point sizes are rounded down to half points, so a factor below 1 does not round back to the
    // old size: 20 * 0.97 = 19.4 becomes 19.0. A font set in pixels reports a point size of -1 and
    // takes the other branch.
    QFont f(font);
    if (font.pointSizeF() > 0)
        f.setPointSizeF(std::max(1.0, std::floor(font.pointSizeF() * factor * 2) / 2));
    else
        f.setPixelSize(std::max(1, int(font.pixelSize() * factor)));
    return f;
}

// The unit is points or pixels, depending on how the font was set. Measure and Layout compare the
// small font with the name font through this, so both need to be given in the same unit.
qreal SizeOf(const QFont& font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
}
} // namespace

CTimeslotsPainter::CTimeslotsPainter()
    : m_SmallFont(QStringLiteral("Arial"), 10, QFont::Bold),
      m_NameFont(QStringLiteral("Arial"), 20, QFont::Bold)
{
    m_Boxes.NameFont = m_NameFont;
}

void CTimeslotsPainter::SetFonts(const QFont& small, const QFont& names)
{
    // m_Boxes and the row positions keep the old measurements until the next Layout.
    m_SmallFont = small;
    m_NameFont = names;
}

QString CTimeslotsPainter::DayName(int day)
{
    if (!CTimeslotTable::IsValidIndex(day, 0))
        return QString();
    return tr(DayNames[day]);
}

// --- layout ----------------------------------------------------------------------------------------

CTimeslotsPainter::metrics_t CTimeslotsPainter::Measure(const QPaintDevice* device) const
{
    // MinimumSize and Layout both start from these numbers, which is what keeps the advertised
    // minimum and the actual rows in agreement.
    metrics_t m;
    const QFontMetrics small = MetricsOf(m_SmallFont, device);
    const int timeText = WidestTime(small);
    m.boxes.Time = QSize(std::max(MinTimeWidth, timeText + 4), std::max(MinTimeHeight, small.height()));
    m.boxes.LevelText = QSize(WidestLevel(small) + 2, small.height());
    // A time sits inside a handle: the circle must hold its whole box.
    m.boxes.nHandle =
        std::max(MinHandle, int(std::ceil(std::hypot(double(timeText), double(small.height())))) + 2);

    // Level 0 stands 31 * 3 = 93 pixels above the baseline, with its text line and a little air on
    // top. LevelSpan goes with the 3 pixels per level in LevelY and DrawLevelStep; change them
    // together.
    m.nAbove = LevelSpan + m.boxes.LevelText.height() + 4;
    m.nBelow = m.boxes.nHandle / 2 + 4;
    m.nTop = std::max(MinTop, m.boxes.nHandle + 10);
    m.nRightMargin = std::max(MinMargin, m.boxes.Time.width() / 2 + 2);

    // Names shrink to the row down to the size of the small font; a row is at
    // least as long as the widest name at that size.
    const QFont smallest = Resized(m_NameFont, SizeOf(m_SmallFont) / std::max(1.0, SizeOf(m_NameFont)));
    const int nameAtSmallest = WidestName(MetricsOf(smallest, device));
    m.nMinPitch = std::max(m.nAbove + m.nBelow, nameAtSmallest + m.nBelow + 4);

    m.boxes.NameFont = m_NameFont;
    const QFontMetrics names = MetricsOf(m_NameFont, device);
    m.boxes.Name = QSize(WidestName(names), names.height());
    // The names stand left of the 00:00 handles, which would cover their first letters.
    m.nLeft = std::max({MinMargin, names.height() + m.boxes.nHandle / 2 + 4, m.boxes.Time.width() / 2 + 2});
    return m;
}

QSize CTimeslotsPainter::MinimumSize(const QPaintDevice* device) const
{
    const metrics_t m = Measure(device);
    // This is Layout solved for the height: its span then comes to firstAbove + (Days - 1) *
    // nMinPitch, and its division gives back rows of nMinPitch. The last + 1 is needed because
    // QRect::bottom() is top + height - 1.
    const int firstAbove = std::max(m.nAbove, m.nMinPitch - m.nBelow - 4);
    const int height = m.nTop + m.boxes.Time.height() + firstAbove +
                       (CTimeslotTable::Days - 1) * m.nMinPitch + m.nBelow + m.boxes.Time.height() +
                       BottomGap + 1;
    return QSize(m.nLeft + MinAxisWidth + m.nRightMargin, height);
}

void CTimeslotsPainter::Layout(const QRect& rect, const QPaintDevice* device)
{
    const metrics_t m = Measure(device);
    m_Rect = rect;
    m_Boxes = m.boxes;
    m_nTop = rect.top() + m.nTop;
    m_nBottom = rect.bottom() - BottomGap;

    // The rows share what lies between the hour labels. Monday's name may
    // reach up to them, so the first row takes a row's length when it is
    // longer than the room for level 0.
    const int span = (m_nBottom - m.boxes.Time.height() - m.nBelow) - (m_nTop + m.boxes.Time.height());
    // With the first row's room set to pitch - nBelow - 4, span = 7 * pitch - nBelow - 4. For
    // nBelow 24 and nAbove 113, a span of 1000 gives 1028 / 7 = 146 and 118 above. A span of 900
    // gives 132 and only 104, so the first row takes 113 and the other six share 787, 131 each.
    int pitch = (span + m.nBelow + 4) / CTimeslotTable::Days;
    int firstAbove = pitch - m.nBelow - 4;
    if (firstAbove < m.nAbove)
    {
        firstAbove = m.nAbove;
        pitch = (span - firstAbove) / (CTimeslotTable::Days - 1);
    }
    m_nPitch = pitch;
    m_nFirstBaseline = m_nTop + m.boxes.Time.height() + firstAbove;

    // Each name reads upwards from its baseline, clear of the row above.
    const int length = std::max(1, pitch - m.nBelow - 4);
    // Each pass shrinks by the ratio still missing, but not much below the small font's size. A 20
    // point font whose widest name takes 130 pixels in a length of 80 goes to 20 * 0.615 = 12.3,
    // rounded to 12, and is measured again, since text width does not scale exactly with size.
    QFont font = m_NameFont;
    const qreal smallest = SizeOf(m_SmallFont);
    int widest = WidestName(MetricsOf(font, device));
    while (widest > length && SizeOf(font) > smallest)
    {
        font = Resized(font, std::max(smallest / SizeOf(font), std::min(0.97, qreal(length) / widest)));
        widest = WidestName(MetricsOf(font, device));
    }
    m_Boxes.NameFont = font;
    // At the smallest size a name may still be longer than the row; the box then follows the name,
    // so it is not cut.
    m_Boxes.Name = QSize(std::max(length, widest), MetricsOf(font, device).height());

    m_nLeft = rect.left() + m.nLeft;
    m_nAxisWidth = std::max(1, rect.width() - m.nLeft - m.nRightMargin);
}

int CTimeslotsPainter::HourLabelStep() const
{
    // A label's box holds its text with a few pixels to spare: boxes that overlap
    // run together into one number.
    const int needed = m_Boxes.Time.width();
    // Each step divides 24, so 00:00 and 24:00 are both labelled. On an axis of 480 pixels an hour
    // takes 20: a box 44 wide fails at 2 hours (40) and fits at 3 (60).
    for (const int step : {1, 2, 3, 4, 6})
        if (step * m_nAxisWidth / 24 >= needed)
            return step;
    return 12;
}

int CTimeslotsPainter::XOfMinutes(int minutes) const
{
    return m_nLeft + minutes * m_nAxisWidth / CTimeslotTable::MinutesPerDay;
}

int CTimeslotsPainter::BaselineY(int day) const
{
    return m_nFirstBaseline + day * m_nPitch;
}

int CTimeslotsPainter::LevelY(int day, int level) const
{
    // MaxLevel lies on the baseline and each level less is 3 pixels higher: level 10 is (31 - 10)
    // * 3 = 63 above it.
    return BaselineY(day) - (CTimeslotTable::MaxLevel - level) * 3;
}

QRect CTimeslotsPainter::HandleRect(const CTimeslotTable& table, int day, int slot) const
{
    // Rows hit-test from the axis's left edge + 1.
    const int n = m_Boxes.nHandle;
    const int x = m_nLeft + 1 + table.Slot(day, slot).nStart * m_nAxisWidth / CTimeslotTable::MinutesPerDay;
    return QRect(x - n / 2, BaselineY(day) - n / 2, n, n);
}

QRect CTimeslotsPainter::LevelRect(const CTimeslotTable& table, int day, int slot) const
{
    const int origin = m_nLeft + 1;
    const timeslot_t t = table.Slot(day, slot);
    const int x0 = origin + t.nStart * m_nAxisWidth / CTimeslotTable::MinutesPerDay;
    // A step's band ends one pixel before the next start, so neighbouring bands do not share a
    // column; the last slot's band runs to the end of the axis.
    const int x1 =
        slot + 1 < CTimeslotTable::SlotsPerDay
            ? origin + table.Slot(day, slot + 1).nStart * m_nAxisWidth / CTimeslotTable::MinutesPerDay - 1
            : origin + m_nAxisWidth - 1;
    if (x1 < x0)
        return QRect(); // starts out of order: nothing to hit
    // LevelBand's 5 pixels are centred on the line, two above and two below. The - 1 is there
    // because a QRect built from two points includes both.
    const int y = LevelY(day, t.nLevel) - 2;
    return QRect(QPoint(x0, y), QPoint(x1, y + LevelBand - 1));
}

QRect CTimeslotsPainter::DayNameRect(int day) const
{
    const int l = BaselineY(day);
    const int right = m_nLeft - m_Boxes.nHandle / 2;
    // The name is turned by 90 degrees, so the box's width counts upwards and its height counts
    // sideways. The left edge matches the translation in DrawDay; move both or the pointer misses
    // the name.
    return QRect(QPoint(right - m_Boxes.Name.height() - 2, l - m_Boxes.Name.width()), QPoint(right, l + 9));
}

QRect CTimeslotsPainter::FocusRect(const CTimeslotTable& table, int day, int slot) const
{
    const timeslot_t t = table.Slot(day, slot);
    const int l = BaselineY(day);
    const int half = m_Boxes.nHandle / 2;
    const int x0 = XOfMinutes(t.nStart);
    // A slot of a few minutes would give a frame narrower than the handle; the lower limit keeps
    // the handle inside.
    const int x1 = std::max(XOfMinutes(table.SlotEnd(day, slot)), x0 + half + 2);
    const int yTop = std::min(l - half - 2, LevelY(day, t.nLevel) - m_Boxes.LevelText.height() - 2);
    return QRect(QPoint(x0 - half - 2, yTop), QPoint(x1, l + half + 2));
}

// --- painting --------------------------------------------------------------------------------------

void CTimeslotsPainter::Paint(QPainter& painter, const QRect& rect, const CTimeslotTable& table,
                              const state_t& state)
{
    Layout(rect, painter.device());
    Paint(painter, table, state);
}

void CTimeslotsPainter::PaintFitted(QPainter& painter, const QRect& target, const CTimeslotTable& table,
                                    const state_t& state)
{
    if (target.isEmpty())
        return;
    const QSize minimum = MinimumSize(painter.device());
    // The smallest size of target's proportions that holds the minimum.
    const qreal scale =
        std::min({1.0, qreal(target.width()) / minimum.width(), qreal(target.height()) / minimum.height()});
    // A target of 300 x 400 with a minimum of 600 x 1000 gives a scale of min(0.5, 0.4) = 0.4 and
    // a natural size of 750 x 1000, which scales back to the target exactly.
    const QSize natural(qRound(target.width() / scale), qRound(target.height() / scale));
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    Paint(painter, QRect(QPoint(0, 0), natural), table, state);
    painter.restore();
}

void CTimeslotsPainter::PaintFitted(QPainter& painter, const QRect& target, const CTimeslotTable& table)
{
    PaintFitted(painter, target, table, state_t());
}

void CTimeslotsPainter::DrawLevelStep(QPainter& p, int x, int w, int baseline, int level,
                                      const QColor& colour, const QString& text) const
{
    const int d = (CTimeslotTable::MaxLevel - level) * 3;
    const int y = baseline - d;
    const QSize box = m_Boxes.LevelText;
    p.setPen(QPen(colour, 2));
    p.drawLine(x, y, x + w, y);
    p.drawLine(x, y - 2, x, y + 2);
    p.drawLine(x + w, y - 2, x + w, y + 2);
    if (w >= HorizontalTextWidth())
    {
        p.drawText(QRect(x, y - box.height() - 1, w, box.height()), Qt::AlignHCenter | Qt::AlignBottom, text);
        return;
    }
    // Too narrow for the text: turn it upright beside the step, centred on it.
    const int across = std::max(w, box.height());
    p.save();
    // After the turn by -90 degrees x counts upwards and y to the right, so the first rectangle
    // starts 5 pixels above the line. From 63 pixels up (level 10 and lower numbers) the text
    // hangs under the step instead: its rectangle ends at -10, which is 5 pixels below the line.
    // Above level 0, nAbove has room for a text line lying flat, not for an upright one.
    p.translate(x + w / 2 - across / 2, y - 5);
    p.rotate(-90);
    if (d < 63)
        p.drawText(QRect(0, 0, box.width(), across), Qt::AlignLeft | Qt::AlignVCenter, text);
    else
        p.drawText(QRect(-box.width() - 10, 0, box.width(), across), Qt::AlignRight | Qt::AlignVCenter, text);
    p.restore();
}

void CTimeslotsPainter::Paint(QPainter& p, const CTimeslotTable& table, const state_t& state) const
{
    const int left = m_nLeft;
    const int top = m_nTop, bottom = m_nBottom;
    const QSize timeBox = m_Boxes.Time;
    const int handle = m_Boxes.nHandle;

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(m_Rect, Qt::black);
    p.setFont(m_SmallFont);

    // Quarter-hour grid with the hours labelled above and below.
    const int labelStep = HourLabelStep();
    // 97 lines, both ends included. i = 28 is hour 28 / 4 = 7, and i = 96 gives the 24:00 label.
    for (int i = 0; i <= 96; ++i)
    {
        const int x = left + i * m_nAxisWidth / 96;
        if (i % 4 == 0)
        {
            if (i / 4 % labelStep == 0)
            {
                const QString label = CTimeslotTable::TimeText(i / 4 * 60);
                p.setPen(Qt::yellow);
                p.drawText(QRect(x - timeBox.width() / 2, top - 1, timeBox.width(), timeBox.height()),
                           Qt::AlignCenter, label);
                p.drawText(QRect(x - timeBox.width() / 2, bottom - timeBox.height() - 1, timeBox.width(),
                                 timeBox.height()),
                           Qt::AlignCenter, label);
            }
            p.setPen(QPen(Qt::darkYellow, 1));
        }
        else
            p.setPen(QPen(GridGrey, 1));
        p.drawLine(x, top + timeBox.height(), x, bottom - timeBox.height());
    }

    if (state.bMarker)
    {
        const int minutes = state.MarkerTime.hour() * 60 + state.MarkerTime.minute();
        const int x = XOfMinutes(minutes);
        const QRect circle(x - handle / 2, m_Rect.top() + 5, handle, handle);
        p.setPen(QPen(Qt::red, 2));
        p.setBrush(Qt::NoBrush);
        p.drawLine(x, circle.bottom(), x, bottom);
        p.drawEllipse(circle);
        p.drawText(circle, Qt::AlignCenter, CTimeslotTable::TimeText(minutes));
    }

    for (int d = 0; d < CTimeslotTable::Days; ++d)
        DrawDay(p, table, state, d);

    if (state.bFocus)
    {
        // A dashed frame around the keyboard's slot: its handle and its step.
        p.setPen(QPen(Qt::white, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(FocusRect(table, state.nFocusDay, state.nFocusSlot));
    }
    if (state.bDimmed)
        p.fillRect(m_Rect, QColor(0, 0, 0, 100));
    p.restore();
}

void CTimeslotsPainter::DrawDay(QPainter& p, const CTimeslotTable& table, const state_t& state, int d) const
{
    const day_marks_t& marks = state.Days[d];
    const int left = m_nLeft, right = m_nLeft + m_nAxisWidth - 1;
    const int l = BaselineY(d);
    const int handle = m_Boxes.nHandle;
    const QSize timeBox = m_Boxes.Time;
    const bool currentDay = state.bCurrentSlot && d == state.nCurrentDay;

    p.setPen(QPen(Blue, 2));
    p.drawLine(left, l, right, l);

    // Day name, reading upwards from the baseline left of the axis.
    {
        QColor colour = currentDay ? QColor(Qt::yellow) : QColor(Qt::white);
        if (marks.bNameHovered)
            colour = Qt::gray;
        const QSize box = m_Boxes.Name;
        p.save();
        p.setFont(m_Boxes.NameFont);
        p.setPen(colour);
        p.translate(left - handle / 2 - box.height() - 2, marks.bNameHovered ? l + 1 : l);
        p.rotate(-90);
        p.drawText(QRect(0, 0, box.width(), box.height()), Qt::AlignLeft | Qt::AlignVCenter, DayName(d));
        p.restore();
    }

    // Before slot 0 the previous day's last level is still in force.
    // A day whose first slot starts at 00:00 carries nothing: no step, and no
    // upright label over the day's name.
    if (XOfMinutes(table.Slot(d, 0).nStart) > left)
    {
        const int carried = table.CarriedLevel(d);
        const bool mute = carried == CTimeslotTable::MaxLevel;
        DrawLevelStep(p, left, XOfMinutes(table.Slot(d, 0).nStart) - left, l, carried,
                      mute ? QColor(Qt::darkRed) : CarriedGreen, CTimeslotTable::LevelText(carried));
    }

    // A held handle is drawn last, so it stays on top while it passes another.
    int order[CTimeslotTable::SlotsPerDay] = {0, 1, 2};
    // Moves a held slot to the back and keeps the others in order: with slot 0 held {0, 1, 2}
    // becomes {1, 2, 0}, with slot 1 held {0, 2, 1}. Slot 2 is last already, so the loop can stop
    // before it.
    for (int k = 0; k < CTimeslotTable::SlotsPerDay - 1; ++k)
        if (marks.bHandleHeld[order[k]])
            std::rotate(order + k, order + k + 1, order + CTimeslotTable::SlotsPerDay);
    for (int k : order)
    {
        const timeslot_t t = table.Slot(d, k);
        const int x0 = XOfMinutes(t.nStart);
        const int x1 = XOfMinutes(table.SlotEnd(d, k));
        const bool mute = t.nLevel == CTimeslotTable::MaxLevel;
        QColor colour = mute ? QColor(Qt::red) : StepGreen;
        if (marks.bLevelHeld[k])
            colour = mute ? QColor(Qt::darkRed) : QColor(Qt::gray);
        else if (marks.bLevelHovered[k])
            colour = Qt::white;
        DrawLevelStep(p, x0, x1 - x0, l, t.nLevel, colour, CTimeslotTable::LevelText(t.nLevel));

        const bool current = currentDay && k == state.nCurrentSlot;
        QColor outline = current ? QColor(Qt::yellow) : Blue;
        if (current)
        {
            p.setPen(QPen(Qt::yellow, 2));
            // Stops short of the next handle. It has to come before this slot's own handle, whose
            // fill covers the line's start.
            p.drawLine(x0, l, x1 - handle / 2 - 2, l);
        }
        QBrush fill(Qt::black);
        if (marks.bHandleHeld[k])
        {
            fill = QBrush(Blue);
            outline = Qt::white;
        }
        else if (marks.bHandleHovered[k])
            outline = Qt::white;
        p.setPen(QPen(outline, 2));
        p.setBrush(fill);
        p.drawEllipse(QRect(x0 - handle / 2, l - handle / 2, handle, handle));
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::white);
        p.drawText(
            QRect(x0 - timeBox.width() / 2, l - timeBox.height() / 2, timeBox.width(), timeBox.height()),
            Qt::AlignCenter, CTimeslotTable::TimeText(t.nStart));
    }
}

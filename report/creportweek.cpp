#include "creportweek.h"

#include "ctimeslotspainter.h"
#include "ctimeslottable.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{
// The editor's height on screen, which the drawing keeps its proportions from.
constexpr int EditorHeight = 1000;

// The editor's fonts (Arial 10 and 20 point bold at 96 dpi) in pixels: the
// drawing is laid out in the editor's pixels and scaled as a whole, whatever
// the resolution of the device.
QFont PixelFont(int Pixels)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(Pixels);
    return font;
}
} // namespace

QString CReportWeek::DayName(int Day)
{
    return CTimeslotsPainter::DayName(Day);
}

void CReportWeek::Draw(QPainter& Painter, const QRectF& Target, const CTimeslotTable& Table)
{
    if (Target.width() <= 0 || Target.height() <= 0)
        return;
    CTimeslotsPainter week;
    week.SetFonts(PixelFont(13), PixelFont(27));
    // As tall as the editor, as wide as the target's proportions allow.
    const QSize minimum = week.MinimumSize(Painter.device());
    const int height = std::max(EditorHeight, minimum.height());
    const int width = std::max(minimum.width(), int(std::floor(height * Target.width() / Target.height())));
    const double scale = std::min(Target.width() / width, Target.height() / height);

    Painter.save();
    Painter.translate(Target.left() + (Target.width() - width * scale) / 2,
                      Target.top() + (Target.height() - height * scale) / 2);
    Painter.scale(scale, scale);
    week.Paint(Painter, QRect(0, 0, width, height), Table, CTimeslotsPainter::state_t());
    Painter.restore();
}

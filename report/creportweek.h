#ifndef CREPORTWEEK_H
#define CREPORTWEEK_H

#include <QRectF>
#include <QString>

class CTimeslotTable;
class QPainter;

// The week of a configuration report, drawn by the week editor's own painter
// (CTimeslotsPainter): seven rows on a 24-hour axis, each day's slots as a step
// line. Vector drawing, scaled as a whole to fit the target, centred.
class CReportWeek
{
public:
    virtual ~CReportWeek() = default;

    static void Draw(QPainter& Painter, const QRectF& Target, const CTimeslotTable& Table);
    // The day's name as the week editor shows it, 0 Monday to 6 Sunday.
    static QString DayName(int Day);
};

#endif // CREPORTWEEK_H

#ifndef CREPORTWEEK_H
#define CREPORTWEEK_H

#include <QCoreApplication>
#include <QRectF>
#include <QString>

class CTimeslotTable;
class QPainter;

// The week of a configuration report, drawn as the week editor draws it:
// seven rows on a 24-hour axis, each day's slots as a step line. Vector
// drawing, scaled to fit the target, proportions kept, centred.
class CReportWeek
{
    Q_DECLARE_TR_FUNCTIONS(CReportWeek)

public:
    virtual ~CReportWeek() = default;

    // Size of the drawing before scaling, in the editor's pixels.
    static QSizeF NaturalSize();
    static void Draw(QPainter& Painter, const QRectF& Target, const CTimeslotTable& Table);
    // The day's name as the report shows it, 0 Monday to 6 Sunday.
    static QString DayName(int Day);
};

#endif // CREPORTWEEK_H

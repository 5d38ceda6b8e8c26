#include "cbypasstext.h"

#include <QDate>

QString CBypassText::FromRecord(const uint8_t record[RecordBytes])
{
    const int minute = record[0];
    const int hour = record[1];
    const int day = record[2];
    const int month = record[3];
    const int yearByte = record[4];
    if (minute > 59 || hour > 23 || month < 1 || month > 12 || day < 1)
        return QString();
    // A yearly entry may fall on 29 February; a dated one only in a leap year.
    const int year = yearByte >= 100 ? 2000 : 2000 + yearByte;
    if (day > QDate(year, month, 1).daysInMonth())
        return QString();
    const auto two = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1-%2-%3_%4:%5")
        .arg(two(yearByte % 100), two(month), two(day), two(hour), two(minute));
}

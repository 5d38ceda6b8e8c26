/*
 * Turns the five bytes of a point in time into sortable text and back. The record runs from minute
 * to year with the hour second, the text from year to minute, so both methods reorder the numbers.
 * The yearly mark does not survive the round trip: year byte 100 is written as "00" and read back
 * as 0.
 */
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
    // The month was checked first because daysInMonth needs a valid date to count from.
    if (day > QDate(year, month, 1).daysInMonth())
        return QString();
    const auto two = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1-%2-%3_%4:%5")
        .arg(two(yearByte % 100), two(month), two(day), two(hour), two(minute));
}

bool CBypassText::ToRecord(const QString& text, uint8_t record[RecordBytes])
{
    // Set before any test, so that each early return leaves this record behind.
    record[0] = 255;
    record[1] = 255;
    record[2] = 0;
    record[3] = 0;
    record[4] = 0;
    // Read as digits, not through QDate: "yy" would name a year of 1900 to 1999,
    // and 1900 has no 29 February.
    static const char pattern[] = "00-00-00_00:00";
    if (text.size() != static_cast<int>(sizeof(pattern) - 1))
        return false;
    int numbers[5] = {};
    for (int i = 0; i < text.size(); ++i)
    {
        const QChar c = text.at(i);
        if (pattern[i] == '0')
        {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
            // Two digits and a separator take three places, so i / 3 names the number: places 9
            // and 10 both go to numbers[3], the hour. The digits "23" build up as 2, then 2 * 10 +
            // 3.
            numbers[i / 3] = numbers[i / 3] * 10 + (c.unicode() - '0');
        }
        else if (c != QLatin1Char(pattern[i]))
        {
            return false;
        }
    }
    const int year = numbers[0];
    const int month = numbers[1];
    const int day = numbers[2];
    const int hour = numbers[3];
    const int minute = numbers[4];
    if (month < 1 || month > 12 || day < 1 || day > QDate(2000 + year, month, 1).daysInMonth() || hour > 23 ||
        minute > 59)
        return false;
    record[0] = static_cast<uint8_t>(minute);
    record[1] = static_cast<uint8_t>(hour);
    record[2] = static_cast<uint8_t>(day);
    record[3] = static_cast<uint8_t>(month);
    record[4] = static_cast<uint8_t>(year);
    return true;
}

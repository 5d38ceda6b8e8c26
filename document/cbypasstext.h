#ifndef CBYPASSTEXT_H
#define CBYPASSTEXT_H

#include <QString>

#include <cstdint>

// The date-and-time text of one bypass point in time, "yy-MM-dd_hh:mm", as the
// configuration file stores a bypass's start and end and the command-line tool
// shows them.
//
// A point is the full-format record of 5 bytes: minute, hour, day, month, year
// byte (0 to 99 the year within the century, 100 or more: every year). The
// text's year is the year byte modulo 100, so an entry that repeats every year
// reads "00".
class CBypassText
{
public:
    static constexpr unsigned RecordBytes = 5;
    // The QDateTime format of the text.
    static constexpr const char* Format = "yy-MM-dd_hh:mm";

    virtual ~CBypassText() {}

    // The text of a record; empty when the record names no date and time (month
    // outside 1 to 12, a day the month does not have, hour over 23, minute over 59).
    // Year byte 0 gives "00" and a yearly 29 February is a date; both are checked
    // as plain digits, not through a QDate whose year 0 or 100 would not hold them.
    static QString FromRecord(const uint8_t record[RecordBytes]);
    // The record of a text: exactly "yy-MM-dd_hh:mm" with two digits each, a
    // month and a day that the month has in the year 2000 + yy (so "00-02-29"
    // is a date), hour 0 to 23, minute 0 to 59. The year byte is yy. False, and
    // the record an unparsable text gives (day, month and year 0, hour and
    // minute 255), for any other text.
    static bool ToRecord(const QString& text, uint8_t record[RecordBytes]);
};

#endif // CBYPASSTEXT_H

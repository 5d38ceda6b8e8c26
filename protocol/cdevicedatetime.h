#ifndef CDEVICEDATETIME_H
#define CDEVICEDATETIME_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>

// Date and time as the limiter keeps them (local civil time, no zone):
//   0 minute  1 hour  2 day  3 month  4 year - 2000  5 weekday (0 Monday; sent only)
// The clock setting adds byte 6 = second. User data is these 6 bytes then the
// installer name in UTF-8 (at most 49 bytes, up to the first zero).
class CDeviceDateTime
{
public:
    static constexpr unsigned DateTimeBytes = 6;
    static constexpr unsigned ClockBytes = 7;
    static constexpr unsigned UserdataMin = 7; // reply length range of CMD_GET_USERDATA
    static constexpr unsigned UserdataMax = 56;
    static constexpr unsigned NameMax = 49; // name bytes the device returns at most

    virtual ~CDeviceDateTime() {}

    // The 7 bytes of CMD_SET_CLOCK from a local date and time (years before 2000 as 0).
    static void EncodeClock(const QDateTime& local, uint8_t out[ClockBytes]);
    // Date and time from bytes 0..4 (seconds 0) as a zone-less wall-clock time
    // (Qt::UTC): format it as it is, never convert it. Invalid when not a calendar date.
    static QDateTime DecodeDateTime(const uint8_t* bytes);
    // User-data reply data: false unless 7 <= length <= 56. The name ends at its
    // first zero or after 49 bytes, whichever comes first.
    static bool DecodeUserdata(const uint8_t* data, unsigned length, QDateTime& dateTime, QString& name);
    // Data of CMD_SET_USERDATA: the name in UTF-8 and one zero byte.
    static QByteArray EncodeUserdataName(const QString& name);
};

#endif // CDEVICEDATETIME_H

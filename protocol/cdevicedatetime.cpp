#include "cdevicedatetime.h"

#include <cstring>

void CDeviceDateTime::EncodeClock(const QDateTime& local, uint8_t out[ClockBytes])
{
    const QDate date = local.date();
    const QTime time = local.time();
    out[0] = static_cast<uint8_t>(time.minute());
    out[1] = static_cast<uint8_t>(time.hour());
    out[2] = static_cast<uint8_t>(date.day());
    out[3] = static_cast<uint8_t>(date.month());
    const int year = date.year();
    out[4] = static_cast<uint8_t>(year >= 2000 ? (year - 2000 > 255 ? 255 : year - 2000) : 0);
    out[5] = static_cast<uint8_t>(date.dayOfWeek() - 1); // Monday = 1 in Qt, 0 on the device
    out[6] = static_cast<uint8_t>(time.second());
}

QDateTime CDeviceDateTime::DecodeDateTime(const uint8_t* bytes)
{
    const QDate date(2000 + bytes[4], bytes[3], bytes[2]);
    const QTime time(bytes[1], bytes[0], 0);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    // The device's wall-clock time has no zone. As local time, an instant in the
    // hour skipped at the spring change (02:30 on a last Sunday of March) would not
    // exist and read as invalid; UTC holds every wall-clock time and formats as stored.
    return QDateTime(date, time, Qt::UTC);
}

bool CDeviceDateTime::DecodeUserdata(const uint8_t* data, unsigned length, QDateTime& dateTime, QString& name)
{
    if (!data || length < UserdataMin || length > UserdataMax)
        return false;
    uint8_t buffer[UserdataMax + 1] = {};
    std::memcpy(buffer, data, length);
    const unsigned nameBytes = length - DateTimeBytes < NameMax ? length - DateTimeBytes : NameMax;
    buffer[DateTimeBytes + nameBytes] = 0; // the name can never run past the buffer
    dateTime = DecodeDateTime(buffer);
    const char* text = reinterpret_cast<const char*>(buffer + DateTimeBytes);
    unsigned size = static_cast<unsigned>(std::strlen(text));
    if (size == nameBytes)
    {
        // The device cut the name at its limit: a character split there is left
        // out rather than shown as a replacement character.
        unsigned lead = size;
        while (lead > 0 && size - lead < 4 && (static_cast<uint8_t>(text[lead - 1]) & 0xC0) == 0x80)
            --lead;
        if (lead > 0)
        {
            const uint8_t first = static_cast<uint8_t>(text[lead - 1]);
            const unsigned needed = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
            if (needed > 1 && size - (lead - 1) < needed)
                size = lead - 1;
        }
    }
    name = QString::fromUtf8(text, static_cast<int>(size));
    return true;
}

QByteArray CDeviceDateTime::EncodeUserdataName(const QString& name)
{
    QByteArray bytes = name.toUtf8();
    // An embedded zero would end the name on the device; keep what comes before it.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    bytes.append('\0');
    return bytes;
}

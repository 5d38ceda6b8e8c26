#ifndef CBYPASSENTRY_H
#define CBYPASSENTRY_H

#include <QString>

#include <cstdint>

// One point in time of a bypass entry, as the full record carries it.
struct bypass_point_t
{
    uint8_t minute = 0;
    uint8_t hour = 0;
    uint8_t day = 0; // day of month; 0 (or 255) in the start point marks a disabled entry
    uint8_t month = 0;
    uint8_t year = 0; // 0..99 within the century, 100 every year

    bool operator==(const bypass_point_t& o) const
    {
        return minute == o.minute && hour == o.hour && day == o.day && month == o.month && year == o.year;
    }
    bool operator!=(const bypass_point_t& o) const { return !(*this == o); }
};

// One bypass calendar entry, a start point and an end point, in both record
// formats of the device: full (5 bytes per point: minute, hour, day, month,
// year) and date-only (3 bytes per point: day, month, year).
class CBypassEntry
{
public:
    static constexpr unsigned FullBytes = 10;
    static constexpr unsigned DateOnlyBytes = 6;
    static constexpr uint8_t YearRepeats = 100;
    static constexpr uint8_t DayDisabled = 0;
    static constexpr uint8_t DayDisabledToo = 255; // read as disabled as well

    virtual ~CBypassEntry() = default;

    bypass_point_t m_Start;
    bypass_point_t m_End;

    // A disabled entry: every byte zero, as it is written.
    static CBypassEntry Disabled() { return CBypassEntry(); }
    bool IsDisabled() const { return m_Start.day == DayDisabled || m_Start.day == DayDisabledToo; }

    static CBypassEntry FromFullRecord(const uint8_t bytes[FullBytes]);
    // A date-only entry covers whole days: start 00:00, end 23:59.
    static CBypassEntry FromDateOnlyRecord(const uint8_t bytes[DateOnlyBytes]);
    // length 6 (date-only) or 10 (full); false for any other length.
    static bool FromRecord(const uint8_t* bytes, unsigned length, CBypassEntry& entry);

    void ToFullRecord(uint8_t bytes[FullBytes]) const;
    void ToDateOnlyRecord(uint8_t bytes[DateOnlyBytes]) const;
    bool ToRecord(uint8_t* bytes, unsigned length) const;

    // An enabled entry whose bytes name no time (minute above 59, hour above 23),
    // no day or month (day 1..31, month 1..12), or a year byte above 100 is
    // implausible: false with the reason. A disabled entry is always plausible.
    bool CheckRecord(bool withTime, QString* error = nullptr) const;

    bool operator==(const CBypassEntry& o) const { return m_Start == o.m_Start && m_End == o.m_End; }
    bool operator!=(const CBypassEntry& o) const { return !(*this == o); }
};

#endif // CBYPASSENTRY_H

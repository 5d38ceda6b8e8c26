#ifndef CBYPASSCALENDAR_H
#define CBYPASSCALENDAR_H

#include "cbypassentry.h"

#include <array>

// The limiter's ten bypass periods, with the record format the limiter uses
// for them (full: with times of day; date-only: whole days). Entries move to
// and from the device one record at a time, in the format the calendar
// information names.
class CBypassCalendar
{
public:
    static constexpr int Count = 10;

    virtual ~CBypassCalendar() = default;

    // Every entry disabled, full format.
    CBypassCalendar() = default;

    static bool IsValidIndex(int index) { return static_cast<unsigned>(index) < Count; }

    // A disabled entry for an index out of range.
    CBypassEntry Entry(int index) const;
    // False (nothing changed) for an index out of range.
    bool SetEntry(int index, const CBypassEntry& entry);

    // Whether the entries carry times of day (10-byte records) or dates only (6 bytes).
    bool WithTime() const { return m_bWithTime; }
    void SetWithTime(bool bWithTime) { m_bWithTime = bWithTime; }
    unsigned RecordLength() const
    {
        return m_bWithTime ? CBypassEntry::FullBytes : CBypassEntry::DateOnlyBytes;
    }

    // One entry from its device record of RecordLength() bytes; false (nothing
    // changed) for an index out of range or another length.
    bool FromRecord(int index, const uint8_t* bytes, unsigned length);
    // One entry as a device record of length bytes (6 or 10); false for an
    // index out of range or another length.
    bool ToRecord(int index, uint8_t* bytes, unsigned length) const;

    bool operator==(const CBypassCalendar& other) const;
    bool operator!=(const CBypassCalendar& other) const { return !(*this == other); }

private:
    std::array<CBypassEntry, Count> m_Entries;
    bool m_bWithTime = true;
};

#endif // CBYPASSCALENDAR_H

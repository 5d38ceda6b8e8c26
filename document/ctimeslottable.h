#ifndef CTIMESLOTTABLE_H
#define CTIMESLOTTABLE_H

#include <QString>

#include <cstdint>

// One timeslot: its start in minutes since midnight (0 to 1440, 1440 is 24:00)
// and its reduction level in dB (0 to 31, 31 is mute).
struct timeslot_t
{
    int nStart = 0;
    uint8_t nLevel = 0;

    bool operator==(const timeslot_t& other) const
    {
        return nStart == other.nStart && nLevel == other.nLevel;
    }
    bool operator!=(const timeslot_t& other) const { return !(*this == other); }
};

// The week's timeslot table: seven days (0 Monday to 6 Sunday) of three slots.
// A slot lasts until the next slot of its day starts, slot 2 until 24:00; the
// stretch before slot 0 carries the previous day's slot 2 level. Start times
// that arrive out of order are kept as they are.
class CTimeslotTable
{
public:
    static constexpr int Days = 7;
    static constexpr int SlotsPerDay = 3;
    static constexpr int DayBytes = 9; // per slot: minute, hour, level
    static constexpr int MinutesPerDay = 24 * 60;
    static constexpr int MaxLevel = 31;  // shown as mute
    static constexpr int StartStep = 15; // start times move in quarter hours

    // The initial table, the same every day: 07:00 level 0, 19:00 level 5, 23:00 level 10.
    CTimeslotTable();
    virtual ~CTimeslotTable() = default;

    static bool IsValidIndex(int day, int slot)
    {
        return static_cast<unsigned>(day) < Days && static_cast<unsigned>(slot) < SlotsPerDay;
    }

    // An index out of range gives a zero slot.
    timeslot_t Slot(int day, int slot) const;
    // Clamps the minutes to 0..1440 and caps the level's low 8 bits at 31;
    // false (and nothing changed) for an index out of range.
    bool SetSlot(int day, int slot, int minutes, int level);
    // Copies all three slots of one day onto another.
    bool CopyDay(int sourceDay, int destDay);

    // Where a slot ends: the next slot's start, 24:00 for slot 2.
    int SlotEnd(int day, int slot) const;
    // Level in force before the day's slot 0: the previous day's slot 2 (Monday takes Sunday's).
    uint8_t CarriedLevel(int day) const;
    // Keeps a new start of the slot within 0..1440 and 15 minutes clear of its neighbours.
    int LimitStart(int day, int slot, int minutes) const;

    // The nine wire bytes of one day (minute, hour, level per slot; 1440 is minute 0, hour 24).
    bool DayToBytes(int day, uint8_t bytes[DayBytes]) const;
    // Takes a day from its wire bytes. Bytes that are no start time or level
    // (minute above 59, hour above 24, 24 with minutes, level above 31) change
    // nothing and give false with the reason in error.
    bool DayFromBytes(int day, const uint8_t bytes[DayBytes], QString* error = nullptr);
    // Takes a day from its wire bytes as the limiter holds it: a start or level
    // the table cannot hold is clamped. False, with the reason, when one was.
    bool DayFromBytesClamped(int day, const uint8_t bytes[DayBytes], QString* error = nullptr);

    // "Monday" .. "Sunday" (fixed, not translated).
    static QString DayName(int day);
    // "-%1dB" with the level, "mute" for 31.
    static QString LevelText(int level);
    // "hh:mm" of minutes since midnight (1440 gives 24:00).
    static QString TimeText(int minutes);

    bool operator==(const CTimeslotTable& other) const;
    bool operator!=(const CTimeslotTable& other) const { return !(*this == other); }

private:
    timeslot_t m_Slots[Days][SlotsPerDay];
};

#endif // CTIMESLOTTABLE_H

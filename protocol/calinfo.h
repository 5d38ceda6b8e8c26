#ifndef CALINFO_H
#define CALINFO_H

#include <cstdint>

// Sizes and formats of the timeslot table and the bypass calendar with the
// entries now in force: the 7 data bytes of the reply to CMD_GET_CALENDAR_INFO.
#pragma pack(push, 1)
struct cal_info_t
{
    uint8_t days = 0;          // 7 required for timeslots
    uint8_t slotsPerDay = 0;   // 3 required for timeslots
    uint8_t bypassFormat = 0;  // 0: date-only entries (6 bytes), else full (10 bytes)
    uint8_t bypasses = 0;      // 10 required for bypasses
    uint8_t currentSlot = 0;   // 0..2
    uint8_t currentDay = 0;    // 0 Monday .. 6 Sunday, > 6 none known
    uint8_t currentBypass = 0; // 0..9, > 9 none

    static constexpr unsigned Size = 7;
    static constexpr unsigned Days = 7;
    static constexpr unsigned SlotsPerDay = 3;
    static constexpr unsigned Bypasses = 10;
    static constexpr unsigned DayBytes = 9;         // three slots of minute, hour, level
    static constexpr unsigned BypassBytesDate = 6;  // day, month, year; twice
    static constexpr unsigned BypassBytesFull = 10; // minute, hour, day, month, year; twice
    static constexpr uint8_t YearRepeats = 100;     // bypass year byte: every year
    static constexpr uint8_t LevelMute = 31;        // timeslot level shown as mute

    static cal_info_t FromBytes(const uint8_t* bytes); // Size bytes

    bool TimeslotsUsable() const { return days == Days && slotsPerDay == SlotsPerDay; }
    bool BypassesUsable() const { return bypasses == Bypasses; }
    bool FullBypassFormat() const { return bypassFormat != 0; }
    unsigned BypassEntryLength() const { return FullBypassFormat() ? BypassBytesFull : BypassBytesDate; }
    bool HasCurrentSlot() const { return currentDay <= 6; }
    bool HasCurrentBypass() const { return currentBypass <= 9; }

    // Slot start in minutes since midnight <-> wire bytes (1440 -> minute 0, hour 24).
    static void EncodeSlotStart(int minutes, uint8_t& minute, uint8_t& hour);
    static int DecodeSlotStart(uint8_t minute, uint8_t hour) { return hour * 60 + minute; }
};
#pragma pack(pop)
static_assert(sizeof(cal_info_t) == cal_info_t::Size, "cal_info_t is the 7-byte wire record");

#endif // CALINFO_H

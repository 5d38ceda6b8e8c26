/*
 * Holds a week of start times and levels and converts it to and from wire bytes and texts. New
 * values enter through SetSlot, which forces them into range; DayToBytes relies on that to fit
 * hour and minute into one byte each. The order of slots within a day is not enforced here: a
 * caller that wants it asks LimitStart before SetSlot.
 */
#include "ctimeslottable.h"

#include <QCoreApplication>

#include <algorithm>

CTimeslotTable::CTimeslotTable()
{
    for (int d = 0; d < Days; ++d)
    {
        SetSlot(d, 0, 7 * 60, 0);
        SetSlot(d, 1, 19 * 60, 5);
        SetSlot(d, 2, 23 * 60, 10);
    }
}

timeslot_t CTimeslotTable::Slot(int day, int slot) const
{
    if (!IsValidIndex(day, slot))
        return timeslot_t();
    return m_Slots[day][slot];
}

bool CTimeslotTable::SetSlot(int day, int slot, int minutes, int level)
{
    if (!IsValidIndex(day, slot))
        return false;
    timeslot_t& s = m_Slots[day][slot];
    s.nStart = std::clamp(minutes, 0, MinutesPerDay);
    // The mask comes before the cap, so the level wraps at 256: 40 gives 31, 256 gives 0 and -1
    // gives 31.
    s.nLevel = std::min<uint8_t>(static_cast<uint8_t>(level & 0xFF), MaxLevel);
    return true;
}

bool CTimeslotTable::CopyDay(int sourceDay, int destDay)
{
    if (!IsValidIndex(sourceDay, 0) || !IsValidIndex(destDay, 0))
        return false;
    for (int s = 0; s < SlotsPerDay; ++s)
        m_Slots[destDay][s] = m_Slots[sourceDay][s];
    return true;
}

int CTimeslotTable::SlotEnd(int day, int slot) const
{
    if (slot + 1 >= SlotsPerDay)
        return MinutesPerDay;
    return Slot(day, slot + 1).nStart;
}

uint8_t CTimeslotTable::CarriedLevel(int day) const
{
    // Adding Days - 1 instead of subtracting 1 keeps the dividend from going negative: Monday
    // gives (0 + 6) % 7 = 6, Sunday.
    return Slot((day + Days - 1) % Days, SlotsPerDay - 1).nLevel;
}

int CTimeslotTable::LimitStart(int day, int slot, int minutes) const
{
    minutes = std::clamp(minutes, 0, MinutesPerDay);
    if (slot > 0)
        minutes = std::max(minutes, Slot(day, slot - 1).nStart + StartStep);
    // Applied last, so the later neighbour wins when the two are less than 30 minutes apart. With
    // neighbours at 420 and 1380, slot 1 can start from 435 to 1365.
    if (slot < SlotsPerDay - 1)
        minutes = std::min(minutes, Slot(day, slot + 1).nStart - StartStep);
    return minutes;
}

bool CTimeslotTable::DayToBytes(int day, uint8_t bytes[DayBytes]) const
{
    if (!IsValidIndex(day, 0))
        return false;
    for (int s = 0; s < SlotsPerDay; ++s)
    {
        const timeslot_t& t = m_Slots[day][s];
        bytes[s * 3 + 0] = static_cast<uint8_t>(t.nStart % 60);
        bytes[s * 3 + 1] = static_cast<uint8_t>(t.nStart / 60);
        bytes[s * 3 + 2] = t.nLevel;
    }
    return true;
}

bool CTimeslotTable::DayFromBytes(int day, const uint8_t bytes[DayBytes], QString* error)
{
    if (!IsValidIndex(day, 0))
    {
        if (error)
            *error = QStringLiteral("timeslot day %1 does not exist").arg(day);
        return false;
    }
    for (int s = 0; s < SlotsPerDay; ++s)
    {
        const uint8_t minute = bytes[s * 3], hour = bytes[s * 3 + 1], level = bytes[s * 3 + 2];
        QString problem;
        // Hour 24 passes only with minute 0, since 1440 is the last start a slot can hold.
        if (minute > 59 || hour > 24 || (hour == 24 && minute != 0))
            problem = QStringLiteral("start %1:%2 is no time of day")
                          .arg(hour)
                          .arg(minute, 2, 10, QLatin1Char('0'));
        else if (level > MaxLevel)
            problem = QStringLiteral("level %1 is above %2").arg(level).arg(MaxLevel);
        if (!problem.isEmpty())
        {
            if (error)
                *error = QStringLiteral("%1, slot %2: %3").arg(DayName(day)).arg(s + 1).arg(problem);
            return false;
        }
    }
    // Stored only after all three slots have passed, so a bad last slot cannot leave the day half
    // changed.
    for (int s = 0; s < SlotsPerDay; ++s)
        SetSlot(day, s, bytes[s * 3 + 1] * 60 + bytes[s * 3], bytes[s * 3 + 2]);
    return true;
}

bool CTimeslotTable::DayFromBytesClamped(int day, const uint8_t bytes[DayBytes], QString* error)
{
    // A scratch table runs the strict check for the verdict and the reason. The bytes are then
    // stored whatever the verdict: hour 7, minute 75 becomes 495, or 08:15, and hour 24, minute 30
    // is cut from 1470 to 1440.
    CTimeslotTable check;
    const bool plain = check.DayFromBytes(day, bytes, error);
    for (int s = 0; s < SlotsPerDay; ++s)
        SetSlot(day, s, bytes[s * 3 + 1] * 60 + bytes[s * 3], bytes[s * 3 + 2]);
    return plain;
}

QString CTimeslotTable::DayName(int day)
{
    // In the language of the texts, like the rest of the window.
    static const char* const names[Days] = {
        QT_TRANSLATE_NOOP("CTimeslotTable", "Monday"),    QT_TRANSLATE_NOOP("CTimeslotTable", "Tuesday"),
        QT_TRANSLATE_NOOP("CTimeslotTable", "Wednesday"), QT_TRANSLATE_NOOP("CTimeslotTable", "Thursday"),
        QT_TRANSLATE_NOOP("CTimeslotTable", "Friday"),    QT_TRANSLATE_NOOP("CTimeslotTable", "Saturday"),
        QT_TRANSLATE_NOOP("CTimeslotTable", "Sunday")};
    if (!IsValidIndex(day, 0))
        return QString();
    // The table only marks the names for translation; the lookup happens at each call, so a
    // translator installed later takes effect.
    return QCoreApplication::translate("CTimeslotTable", names[day]);
}

QString CTimeslotTable::LevelText(int level)
{
    if (level == MaxLevel)
        return QCoreApplication::translate("CTimeslotTable", "mute");
    return QStringLiteral("-%1dB").arg(level);
}

QString CTimeslotTable::TimeText(int minutes)
{
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

bool CTimeslotTable::operator==(const CTimeslotTable& other) const
{
    for (int d = 0; d < Days; ++d)
        for (int s = 0; s < SlotsPerDay; ++s)
            if (m_Slots[d][s] != other.m_Slots[d][s])
                return false;
    return true;
}

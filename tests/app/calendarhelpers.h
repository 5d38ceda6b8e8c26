#ifndef CALENDARHELPERS_H
#define CALENDARHELPERS_H

// What the simulated limiter holds, as the calendar pages hold it.

#include "appfixture.h"
#include "cbypasscalendar.h"
#include "cbypasspage.h"
#include "ctimeslotpage.h"
#include "ctimeslottable.h"

#include <QPushButton>

#include <vector>

namespace calendar
{
const uint8_t CmdCalendarInfo = 0x40, CmdGetDay = 0x41, CmdSetDay = 0x42, CmdStoreTimeslots = 0x43,
              CmdGetBypass = 0x44, CmdSetBypass = 0x45, CmdStoreBypasses = 0x46;

inline CTimeslotPage* TimeslotPage(const CAppFixture& f)
{
    return f.Window()->findChild<CTimeslotPage*>();
}
inline CBypassPage* BypassPage(const CAppFixture& f)
{
    return f.Window()->findChild<CBypassPage*>();
}

inline CTimeslotTable DeviceTable(const CSimDeviceState& s)
{
    CTimeslotTable table;
    for (int d = 0; d < CTimeslotTable::Days && d < static_cast<int>(s.timeslots.size()); ++d)
        table.DayFromBytes(d, s.timeslots[d].data());
    return table;
}

// The records as the device holds them, one per entry.
inline std::vector<std::vector<uint8_t>> Records(const CBypassCalendar& calendar)
{
    std::vector<std::vector<uint8_t>> out;
    for (int i = 0; i < CBypassCalendar::Count; ++i)
    {
        std::vector<uint8_t> record(calendar.RecordLength());
        calendar.ToRecord(i, record.data(), calendar.RecordLength());
        out.push_back(record);
    }
    return out;
}

inline std::vector<std::vector<uint8_t>> PageRecords(const CAppFixture& f)
{
    CBypassCalendar calendar;
    if (!BypassPage(f)->Entries(calendar))
        return {};
    return Records(calendar);
}

// Codes and parameters of the calendar commands, in the order they reached the device.
inline QStringList CalendarCommands(const CAppFixture& f)
{
    QStringList out;
    for (const CSimTraceEntry& e : f.Simulator()->Trace())
        if (e.direction == CSimTraceEntry::In && e.Code() >= CmdCalendarInfo && e.Code() <= CmdStoreBypasses &&
            e.payload.size() > 1)
            out << QStringLiteral("%1/%2").arg(e.Code(), 2, 16, QLatin1Char('0')).arg(e.payload[1]);
    return out;
}

inline QString DayText(int day, int slot)
{
    return QStringLiteral("%1, slot %2")
        .arg(QLocale::system().standaloneDayName(day + 1, QLocale::LongFormat))
        .arg(slot + 1);
}

inline void Unlock(CAppFixture& f)
{
    f.Window()->Prompts().PrepareText(QStringLiteral("Calendar Tester"));
    f.Find<QPushButton>("pushButtonUnlock")->click();
}
} // namespace calendar

#endif // CALENDARHELPERS_H

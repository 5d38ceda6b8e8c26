/*
 * Gives calendar tests comparable views of the same data from both ends: the simulated device's
 * state and command trace on one side, the window's pages and editors on the other. Timeslots are
 * compared as tables and bypasses as lists of raw records, with printers that make a failed
 * comparison readable. The window must exist before the page helpers are used, and the simulator
 * before the trace is read.
 */
#ifndef CALENDARHELPERS_H
#define CALENDARHELPERS_H

// What the simulated limiter holds, as the calendar pages hold it.

#include "appfixture.h"
#include "cbypasscalendar.h"
#include "cbypasspage.h"
#include "cbypasswidget.h"
#include "ctimeslotpage.h"
#include "ctimeslottable.h"

#include <QPushButton>

#include <vector>

namespace QTest
{
// QCOMPARE calls this to print both values on a mismatch. The text is a heap copy from qstrdup
// because QTest releases it with delete[].
template <> inline char* toString(const CTimeslotTable& table)
{
    QString text;
    for (int d = 0; d < CTimeslotTable::Days; ++d)
        for (int s = 0; s < CTimeslotTable::SlotsPerDay; ++s)
            text += QStringLiteral("%1/%2 ")
                        .arg(CTimeslotTable::TimeText(table.Slot(d, s).nStart))
                        .arg(table.Slot(d, s).nLevel);
    return qstrdup(text.toLatin1().constData());
}
// Bytes are printed in decimal with a bar after each record, so {1, 2} and {} read "1 2 | | " and
// an empty record stays visible.
template <> inline char* toString(const std::vector<std::vector<uint8_t>>& records)
{
    QString text;
    for (const std::vector<uint8_t>& r : records)
    {
        for (uint8_t b : r)
            text += QString::number(b) + QLatin1Char(' ');
        text += QStringLiteral("| ");
    }
    return qstrdup(text.toLatin1().constData());
}
} // namespace QTest

namespace calendar
{
// CalendarCommands filters by the range from the first code to the last, so a calendar command
// outside 0x40 to 0x46 would be missed there.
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

// Stops at the shorter of the table's days and the device's list; days the device lacks keep the
// table's initial content.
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

// The editors' records in the limiter's format; an empty record for an invalid entry.
inline std::vector<std::vector<uint8_t>> PageRecords(const CAppFixture& f,
                                                     unsigned length = CBypassEntry::FullBytes)
{
    std::vector<std::vector<uint8_t>> out;
    for (int i = 0; i < CBypassCalendar::Count; ++i)
    {
        std::vector<uint8_t> record(length);
        if (!BypassPage(f)->Editor(i)->GetRecord(record.data(), length))
            record.clear();
        out.push_back(record);
    }
    return out;
}

// Codes and parameters of the calendar commands, in the order they reached the device.
inline QStringList CalendarCommands(const CAppFixture& f)
{
    // The size check protects the read of payload[1], so commands without a parameter byte are
    // left out. Code 0x41 with parameter 3 becomes "41/3": the code in hex, the parameter in
    // decimal.
    QStringList out;
    for (const CSimTraceEntry& e : f.Simulator()->Trace())
        if (e.direction == CSimTraceEntry::In && e.Code() >= CmdCalendarInfo &&
            e.Code() <= CmdStoreBypasses && e.payload.size() > 1)
            out << QStringLiteral("%1/%2").arg(e.Code(), 2, 16, QLatin1Char('0')).arg(e.payload[1]);
    return out;
}

// Slots count from 0 in code and from 1 in the text, so slot 0 reads "slot 1".
inline QString DayText(int day, int slot)
{
    return QStringLiteral("%1, slot %2").arg(CTimeslotTable::DayName(day)).arg(slot + 1);
}

// The answer is prepared before the click, since the click runs its handlers before returning. A
// failed QVERIFY leaves only this helper; the calling test continues unless it checks for the
// failure itself.
inline void Unlock(CAppFixture& f)
{
    f.Window()->Prompts().PrepareText(QStringLiteral("Calendar Tester"));
    f.Find<QPushButton>("pushButtonUnlock")->click();
    QVERIFY(f.WaitIdle());
}
} // namespace calendar

#endif // CALENDARHELPERS_H

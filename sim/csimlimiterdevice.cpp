/*
 * Holds the state of a simulated limiter and answers what its clock, settings and calendar say at
 * a given moment. Power-on builds the settings and tables from the configuration, anchors the
 * device clock to the caller's millisecond count, and then derives the weekday, slot and bypass in
 * force, which needs both tables and clock in place. Timeslots and bypasses exist twice, live and
 * staged; the calendar reads the live copy, and a USB disconnect sets the staged copy back to it.
 * The threshold, output level and switches likewise exist as stored settings and as live values,
 * and storing a setting updates both.
 */
#include "csimlimiterdevice.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr uint8_t kTypeByte = 1;  // unsigned byte
constexpr uint8_t kTypeWord = 4;  // signed 16-bit
constexpr uint8_t kTypeRange = 5; // two signed bytes: lower, upper bound
constexpr uint8_t kTypeBits = 6;  // 16 switch bits

// Little-endian, and p must have two readable bytes. The bytes 0x9C 0xFF give 0xFF9C, which
// callers cast to int16_t to read as -100.
uint16_t Word(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Decides how many data bytes a setting takes: types 3 to 6 take two, all others one. Type 3
// counts as two bytes although it has no constant above.
bool TwoByteType(uint8_t type)
{
    return type >= 3 && type <= 6;
}
} // namespace

// Runs a full power-on so that the object is usable at once. The clock then counts from
// millisecond 0 until PowerOn is called again with another time.
CSimLimiterDevice::CSimLimiterDevice(const CSimConfig& config) : m_Config(config), m_Signal(config.signalSeed)
{
    PowerOn(0);
}

unsigned CSimLimiterDevice::DataCapacity() const
{
    // The comparison comes first because the subtraction is unsigned: a payload of 2 would
    // otherwise wrap to a huge capacity instead of 0.
    return m_Config.inputPayload > 3 ? m_Config.inputPayload - 3u : 0u;
}

// ---------------------------------------------------------------------------
// Factory state

void CSimLimiterDevice::MakeSettings()
{
    // The position in the list below is the setting's index. Indexes 7, 8 and 9 are used by number
    // for switches, threshold and output level, so entries must not be reordered.
    const bool lock = m_Config.IsLockModel();
    m_Settings.clear();
    // Entries 0..10 with the meanings the tool expects; ranges fit the model
    // (the lock model keeps its output values 120 dB down) and take in every
    // value the window's fields offer, down to an output range from -60 dB;
    // the values are ones those fields show as they are.
    std::vector<Setting> all = {
        {3, kTypeByte, 0, 255, "Param\xE8tres version"},
        {1, kTypeByte, 1, 2, "Mic weighting A/C"},
        {20, kTypeByte, 10, 30, "Sanction time [s]"},
        {30, kTypeByte, 10, 60, "Sanction reset time"},
        {1, kTypeByte, 0, 1, "Auto DST"},
        {static_cast<uint16_t>(static_cast<uint8_t>(-24) | (0 << 8)), kTypeRange, -40, 20, "Threshold range"},
        lock ? Setting{static_cast<uint16_t>(static_cast<uint8_t>(-60) | (0 << 8)), kTypeRange, -80, 0,
                       "Sound level range"}
             : Setting{static_cast<uint16_t>(static_cast<uint8_t>(-30) | (0 << 8)), kTypeRange, -60, 10,
                       "Output range"},
        {0x0002, kTypeBits, 0, 7, "Switches"},
        {static_cast<uint16_t>(-100), kTypeWord, -400, 200, "Threshold"},
        lock ? Setting{static_cast<uint16_t>(-200), kTypeWord, -800, 0, "Sound level"}
             : Setting{0, kTypeWord, -600, 100, "Output level"},
        {static_cast<uint16_t>(-60), kTypeWord, -200, 0, "Pilot tone gain"},
    };
    // The configured count may cut the list short or extend it. A count of 8 leaves out the levels
    // from index 8 on; a count of 13 adds "Spare 11" and "Spare 12".
    for (unsigned i = 0; i < m_Config.settingsCount; ++i)
    {
        if (i < all.size())
            m_Settings.push_back(all[i]);
        else
            m_Settings.push_back({0, kTypeByte, 0, 255, "Spare " + std::to_string(i)});
    }
    // Configured limits replace the factory ones, and the factory value is pulled inside them so
    // that no setting starts out of its own range. Indexes the model lacks are skipped.
    for (const CSimConfig::SettingRange& r : m_Config.settingRanges)
    {
        if (r.index >= m_Settings.size())
            continue;
        Setting& s = m_Settings[r.index];
        s.minimum = r.minimum;
        s.maximum = r.maximum;
        // The minimum is applied last, so it wins should the two limits be the wrong way round.
        auto held = [&r](int v) { return std::max<int>(r.minimum, std::min<int>(r.maximum, v)); };
        if (s.type == kTypeRange)
        {
            // A range packs its lower bound in the low byte and its upper bound in the high byte,
            // both signed. With limits -20 to -10, the factory range -24 to 0 becomes -20 to -10,
            // stored as 0xF6EC.
            const int lower = held(static_cast<int8_t>(s.value & 0xFF));
            const int upper = std::max(lower, held(static_cast<int8_t>(s.value >> 8)));
            s.value = static_cast<uint16_t>((static_cast<uint8_t>(upper) << 8) | static_cast<uint8_t>(lower));
        }
        else if (TwoByteType(s.type))
            s.value = static_cast<uint16_t>(held(static_cast<int16_t>(s.value)));
        else
            s.value = static_cast<uint16_t>(held(s.value & 0xFF));
    }
    // Seeds the live values after the overrides have been applied. The fallbacks equal the factory
    // values, so a model with too few settings starts with the same levels and switches.
    m_nThreshold = static_cast<int16_t>(SettingSigned(8, -100));
    m_nOutput = static_cast<int16_t>(SettingSigned(9, lock ? -200 : 0));
    m_nSwitches = m_Settings.size() > 7 ? m_Settings[7].value : 0x0002;
}

void CSimLimiterDevice::MakeTables()
{
    // Each day is one flat byte row with three bytes per slot: start minute, start hour, reduction
    // in dB.
    const unsigned slotCount = m_Config.slotsPerDay;
    m_Timeslots.assign(m_Config.calendarDays, Payload(slotCount * 3, 0));
    for (unsigned d = 0; d < m_Timeslots.size(); ++d)
    {
        const bool weekend = d >= 4; // Friday to Sunday run later
        // Night reduced, day open, evening reduced a little.
        const uint8_t table[3][3] = {{0, 0, 10}, {0, 9, 0}, {0, static_cast<uint8_t>(weekend ? 23 : 22), 6}};
        for (unsigned s = 0; s < slotCount; ++s)
        {
            // Slots past the third repeat the third row. With five slots, the last three all start
            // at the evening time, and UpdateCalendar settles on the last of them.
            const unsigned k = std::min(s, 2u);
            m_Timeslots[d][s * 3 + 0] = table[k][0];
            m_Timeslots[d][s * 3 + 1] = table[k][1];
            m_Timeslots[d][s * 3 + 2] = table[k][2];
        }
    }
    // The full format stores minute, hour, day, month and year for start and end, 10 bytes in all.
    // The short one leaves out the times and needs 6.
    const bool full = m_Config.bypassFormat != 0;
    m_Bypasses.assign(m_Config.bypassCount, Payload(full ? 10 : 6, 0));
    // New Year's night every year, as two entries: an entry that runs over the
    // year's end is one that the window's bypass editor refuses, and a fresh
    // limiter must store back unchanged. Then a festival weekend.
    const std::vector<Payload> factory =
        full ? std::vector<Payload>{{0, 20, 31, 12, 100, 59, 23, 31, 12, 100},
                                    {0, 0, 1, 1, 100, 0, 4, 1, 1, 100},
                                    {0, 18, 12, 7, 25, 0, 2, 14, 7, 25}}
             : std::vector<Payload>{
                   {31, 12, 100, 31, 12, 100}, {1, 1, 100, 1, 1, 100}, {12, 7, 25, 14, 7, 25}};
    // Configured entries replace the factory set as a whole; the two are not merged.
    const std::vector<Payload>& initial = m_Config.bypassEntries.empty() ? factory : m_Config.bypassEntries;
    // Surplus entries are dropped. One whose length does not fit the format leaves its row at
    // zero, and a start day of 0 means a disabled entry.
    for (size_t i = 0; i < initial.size() && i < m_Bypasses.size(); ++i)
        if (initial[i].size() == m_Bypasses[i].size())
            m_Bypasses[i] = initial[i];
    m_StagedTimeslots = m_Timeslots;
    m_StagedBypasses = m_Bypasses;
}

void CSimLimiterDevice::PowerOn(int64_t nowMs)
{
    MakeSettings();
    MakeTables();
    QDateTime start;
    // An empty or unreadable start leaves the date invalid, and the host's current local time is
    // used instead.
    if (!m_Config.clockStart.empty())
        start = ParseClockStart(m_Config.clockStart);
    if (!start.isValid())
        start = QDateTime::currentDateTime();
    // Civil time without zone: UTC arithmetic never skips or repeats an hour.
    m_ClockBase = QDateTime(start.date(), start.time(), Qt::UTC);
    // Belongs together with m_ClockBase: DeviceTime adds the milliseconds passed since this
    // moment, so the two must change together.
    m_nClockBaseMs = nowMs;
    m_bClockSet = false;
    m_strUserName.clear();
    m_UserStamp.assign(6, 0);
    m_nTimeslotCommits = m_nBypassCommits = m_nRefusedTransfers = 0;
    m_Transfer = ETransfer::None;
    m_nPeakThresholdOffset = 0;
    m_nPeakTriggerLevel = 30;
    m_nPeakReductionLevel = 60;
    m_nPeakAttackTime = 5;
    m_nPeakReleaseTime = 500;
    m_nVolume = 0;
    m_bDebugMode = false;
    m_nLedTestUntilMs = -1;
    // Taken from the device clock rather than the host's, so a configured start in July begins in
    // summer time whatever the real date.
    m_bSummertime = InDstPeriod(m_ClockBase);
    m_bCalendarAnnounced = false;
    m_nCommands = m_nReplies = m_nEventReports = m_nEvents = 0;
    // Must come after the tables and the clock base are set, since it looks up the slot and bypass
    // for the device time.
    UpdateCalendar(DeviceTime(nowMs));
    UsbConnected(nowMs);
}

void CSimLimiterDevice::UsbDisconnected()
{
    m_Transfer = ETransfer::None;
    // Overwriting the staged tables with the live ones keeps a half-finished transfer from leaking
    // into the next session. Settings, clock and live tables stay as they are.
    m_StagedTimeslots = m_Timeslots;
    m_StagedBypasses = m_Bypasses;
    m_bDebugMode = false;
    m_nLedTestUntilMs = -1;
}

void CSimLimiterDevice::UsbConnected(int64_t nowMs)
{
    // Due times restart from now, so time spent unplugged leaves no overdue ones behind.
    m_nNextMeterMs = nowMs;
    m_nNextHalfMs = nowMs;
    m_nNextDebugMs = nowMs;
    m_nNextInvertedMs = nowMs + 5000;
    m_nInvertedResultMs = -1;
    m_bColon = false;
    // A newly connected host has been told nothing yet, so the calendar position counts as
    // unannounced even if it has not changed.
    m_bCalendarAnnounced = false;
}

// ---------------------------------------------------------------------------
// Settings

int CSimLimiterDevice::SettingSigned(unsigned index, int fallback) const
{
    // The configuration may hold fewer settings than the fixed indexes assume.
    if (index >= m_Settings.size())
        return fallback;
    return static_cast<int16_t>(m_Settings[index].value);
}

// Both limits are inclusive, and the value must already be signed: -100 passes for -400 to 200,
// while its raw form 65436 would not.
bool CSimLimiterDevice::InRange(unsigned index, int value) const
{
    if (index >= m_Settings.size())
        return true; // no entry, no limits known
    return value >= m_Settings[index].minimum && value <= m_Settings[index].maximum;
}

bool CSimLimiterDevice::SetSettingValue(unsigned index, const uint8_t* data, size_t length)
{
    if (index >= m_Settings.size())
        return false;
    Setting& s = m_Settings[index];
    const bool two = TwoByteType(s.type);
    // The length must match exactly and is tested before any data byte is read.
    if (length != (two ? 2u : 1u))
        return false;
    uint16_t value = two ? Word(data) : data[0];
    switch (s.type)
    {
    case kTypeRange:
    {
        // The bytes 0xE8 0x00 mean -24 to 0. Checking the lower bound against the minimum, the
        // upper against the maximum and their order is enough to keep both inside the limits.
        const int lower = static_cast<int8_t>(value & 0xFF);
        const int upper = static_cast<int8_t>(value >> 8);
        if (lower < s.minimum || upper > s.maximum || lower > upper)
            return false;
        break;
    }
    case kTypeWord:
        if (static_cast<int16_t>(value) < s.minimum || static_cast<int16_t>(value) > s.maximum)
            return false;
        break;
    // Bytes and switch bits are compared unsigned.
    default:
        if (static_cast<int>(value) < s.minimum || static_cast<int>(value) > s.maximum)
            return false;
        break;
    }
    // Reached after all checks have passed, so a refused value leaves both the stored and the live
    // one untouched.
    s.value = value;
    // The stored values are also the ones in force from now on.
    if (index == 7)
        m_nSwitches = value;
    else if (index == 8)
        m_nThreshold = static_cast<int16_t>(value);
    else if (index == 9)
        m_nOutput = static_cast<int16_t>(value);
    return true;
}

// ---------------------------------------------------------------------------
// Clock and calendars

QDateTime CSimLimiterDevice::ParseClockStart(const std::string& text)
{
    const QString value = QString::fromStdString(text);
    // The fixed length and the separator at position 10 make the two cuts below line up with date
    // and time.
    if (value.size() != 19 || value.at(10) != QLatin1Char(' '))
        return QDateTime();
    const QDate date = QDate::fromString(value.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(value.mid(11), QStringLiteral("hh:mm:ss"));
    // The time needs its own check, because QDateTime turns an invalid time on a valid date into
    // midnight.
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

QDateTime CSimLimiterDevice::DeviceTime(int64_t nowMs) const
{
    // If the base is 12:00:00 at 5000 ms, then 65000 ms gives 12:01:00.
    return m_ClockBase.addMSecs(nowMs - m_nClockBaseMs);
}

CSimLimiterDevice::Payload CSimLimiterDevice::DateTimeBytes(const QDateTime& t) const
{
    // The year is sent as an offset from 2000, held to 0 to 255, and Monday is weekday 0. Sunday
    // 14 July 2024, 18:30 gives 30, 18, 14, 7, 24, 6.
    const int year = t.date().year() - 2000;
    return {static_cast<uint8_t>(t.time().minute()),
            static_cast<uint8_t>(t.time().hour()),
            static_cast<uint8_t>(t.date().day()),
            static_cast<uint8_t>(t.date().month()),
            static_cast<uint8_t>(std::max(0, std::min(255, year))),
            static_cast<uint8_t>(t.date().dayOfWeek() - 1)};
}

// Expects 10 bytes in the full format and 6 in the short one.
bool CSimLimiterDevice::BypassValid(const uint8_t* b) const
{
    const bool full = m_Config.bypassFormat != 0;
    const unsigned point = full ? 5 : 3;
    const uint8_t startDay = b[full ? 2 : 0];
    if (startDay == 0 || startDay == 255)
        return true; // a disabled entry; the rest is not looked at
    for (unsigned p = 0; p < 2; ++p)
    {
        const uint8_t* q = b + p * point;
        const uint8_t* date = full ? q + 2 : q;
        if (full && (q[0] > 59 || q[1] > 23))
            return false;
        // Each field is checked by itself, so 31 February passes here; CurrentBypassAt then finds
        // no such date and does not match it. Year 100 is allowed because it marks an annual
        // entry.
        if (date[0] < 1 || date[0] > 31 || date[1] < 1 || date[1] > 12 || date[2] > 100)
            return false;
    }
    return true;
}

// Returns the index of the first entry that covers the given time, so a lower index wins when
// entries overlap. 0xFF means none.
int CSimLimiterDevice::CurrentBypassAt(const QDateTime& now) const
{
    const bool full = m_Config.bypassFormat != 0;
    const unsigned point = full ? 5 : 3;
    for (unsigned i = 0; i < m_Bypasses.size(); ++i)
    {
        const uint8_t* b = m_Bypasses[i].data();
        const uint8_t* sd = full ? b + 2 : b;
        const uint8_t* ed = full ? b + point + 2 : b + point;
        if (sd[0] == 0 || sd[0] == 255)
            continue;
        // Short entries have no times and cover whole days, from 00:00:00 to 23:59:59.
        const QTime startTime = full ? QTime(b[1], b[0]) : QTime(0, 0);
        // The end minute counts whole: an entry to 23:59 holds until the next day begins.
        const QTime endTime = full ? QTime(b[point + 1], b[point]).addSecs(59) : QTime(23, 59, 59);
        // Year 100 in either point makes the whole entry annual, and the other point's year is
        // then ignored.
        const bool repeats = sd[2] == 100 || ed[2] == 100;
        auto in = [&](int startYear, int endYear)
        {
            const QDate s(startYear, sd[1], sd[0]);
            const QDate e(endYear, ed[1], ed[0]);
            if (!s.isValid() || !e.isValid())
                return false;
            const QDateTime from(s, startTime, Qt::UTC), to(e, endTime, Qt::UTC);
            return now >= from && now <= to;
        };
        if (repeats)
        {
            // An annual period may run over the new year: try the one that began last year too.
            const int y = now.date().year();
            // The year wraps if the end falls before the start within one year. Days are capped at
            // 28 so that both dates exist in any month. For 20 December to 5 January, 3 January
            // 2025 fails for 2025/2026 but matches 2024/2025.
            const bool wraps =
                QDate(2000, ed[1], std::min<int>(ed[0], 28)) < QDate(2000, sd[1], std::min<int>(sd[0], 28));
            if (in(y, wraps ? y + 1 : y) || (wraps && in(y - 1, y)))
                return static_cast<int>(i);
        }
        else if (in(2000 + sd[2], 2000 + ed[2]))
            return static_cast<int>(i);
    }
    return 0xFF;
}

void CSimLimiterDevice::UpdateCalendar(const QDateTime& now)
{
    // Without a usable calendar the day becomes 0xFF, which TimeslotReductionDb takes as no
    // reduction.
    if (!m_Config.hasCalendar || m_Timeslots.empty() || m_Config.slotsPerDay == 0)
    {
        m_nCurrentDay = 0xFF;
        m_nCurrentSlot = 0;
        m_nCurrentBypass = 0xFF;
        return;
    }
    const int days = static_cast<int>(m_Timeslots.size());
    // Monday is 0. The remainder folds the week onto shorter tables; with a single day, every
    // weekday uses row 0.
    const int dow = (now.date().dayOfWeek() - 1) % days;
    const int minutes = now.time().hour() * 60 + now.time().minute();
    int slot = -1, best = -1;
    for (unsigned s = 0; s < m_Config.slotsPerDay; ++s)
    {
        const int start = m_Timeslots[dow][s * 3 + 1] * 60 + m_Timeslots[dow][s * 3];
        // Picks the latest start that is not after now, so slots need not be sorted, and on equal
        // starts the higher index wins. At 21:30, minute 1290, the factory starts 0, 540 and 1320
        // give slot 1.
        if (start <= minutes && start >= best)
        {
            best = start;
            slot = static_cast<int>(s);
        }
    }
    if (slot < 0)
    {
        // Before the day's first slot the previous day's last slot is still in force.
        m_nCurrentDay = static_cast<uint8_t>((dow + days - 1) % days);
        // Last by position in the table, not by start time.
        m_nCurrentSlot = static_cast<uint8_t>(m_Config.slotsPerDay - 1);
    }
    else
    {
        m_nCurrentDay = static_cast<uint8_t>(dow);
        m_nCurrentSlot = static_cast<uint8_t>(slot);
    }
    m_nCurrentBypass = static_cast<uint8_t>(CurrentBypassAt(now));
}

int CSimLimiterDevice::TimeslotReductionDb() const
{
    // Catches the 0xFF that stands for no calendar before it is used as an index.
    if (m_nCurrentDay >= m_Timeslots.size())
        return 0;
    return m_Timeslots[m_nCurrentDay][m_nCurrentSlot * 3 + 2];
}

QDate CSimLimiterDevice::LastSunday(int year, int month)
{
    // Starts at the month's last day and steps back by its weekday, where Sunday, 7, becomes 0. 31
    // October 2024 is a Thursday, so four days back gives the 27th; 31 March 2024 is itself a
    // Sunday and stays.
    QDate d(year, month, QDate(year, month, 1).daysInMonth());
    return d.addDays(-(d.dayOfWeek() % 7));
}

bool CSimLimiterDevice::InDstPeriod(const QDateTime& now)
{
    // The start is included and the end is not. In 2024 the period runs from 31 March 02:00 up to
    // 27 October 03:00. The clock carries no zone, so the hour from 02:00 on that October day
    // counts as summer time.
    const int y = now.date().year();
    const QDateTime start(LastSunday(y, 3), QTime(2, 0), Qt::UTC);
    const QDateTime end(LastSunday(y, 10), QTime(3, 0), Qt::UTC);
    return now >= start && now < end;
}

// ---------------------------------------------------------------------------

CSimDeviceState CSimLimiterDevice::State(int64_t nowMs) const
{
    CSimDeviceState s;
    for (const Setting& e : m_Settings)
        s.settings.push_back({e.value, e.type, e.minimum, e.maximum, e.name});
    // The one field that depends on nowMs. The format is the one ParseClockStart reads, so the
    // text can serve as a start time again.
    s.clock = DeviceTime(nowMs).toString("yyyy-MM-dd hh:mm:ss").toStdString();
    s.clockSet = m_bClockSet;
    s.userName = m_strUserName;
    s.userStamp = m_UserStamp;
    s.timeslots = m_Timeslots;
    s.stagedTimeslots = m_StagedTimeslots;
    s.bypasses = m_Bypasses;
    s.stagedBypasses = m_StagedBypasses;
    // Day, slot and bypass are those of the last UpdateCalendar call; they are not worked out
    // afresh for nowMs.
    s.currentDay = m_nCurrentDay;
    s.currentSlot = m_nCurrentSlot;
    s.currentBypass = m_nCurrentBypass;
    s.timeslotCommits = m_nTimeslotCommits;
    s.bypassCommits = m_nBypassCommits;
    s.refusedTransfers = m_nRefusedTransfers;
    s.threshold = m_nThreshold;
    s.output = m_nOutput;
    s.switches = m_nSwitches;
    s.peakThresholdOffset = m_nPeakThresholdOffset;
    s.peakTriggerLevel = m_nPeakTriggerLevel;
    s.peakReductionLevel = m_nPeakReductionLevel;
    s.peakAttackTime = m_nPeakAttackTime;
    s.peakReleaseTime = m_nPeakReleaseTime;
    s.volume = m_nVolume;
    s.debugMode = m_bDebugMode;
    s.lastServiceCode = m_nLastServiceCode;
    s.lastServiceData = m_LastServiceData;
    s.leds = m_nLeds;
    s.sanctionSeen = m_bSanctionSeen;
    s.warningSeen = m_bWarningSeen;
    s.reductionSeen = m_bReductionSeen;
    s.commands = m_nCommands;
    s.replies = m_nReplies;
    s.eventReports = m_nEventReports;
    s.events = m_nEvents;
    return s;
}

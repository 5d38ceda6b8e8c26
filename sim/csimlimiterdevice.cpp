#include "csimlimiterdevice.h"

#include "appcommands.h"
#include "evevent.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr uint8_t kTypeByte = 1;        // unsigned byte
constexpr uint8_t kTypeWord = 4;        // signed 16-bit
constexpr uint8_t kTypeRange = 5;       // two signed bytes: lower, upper bound
constexpr uint8_t kTypeBits = 6;        // 16 switch bits
constexpr int64_t kMeterPeriodMs = 100; // front panel, about 10 Hz
constexpr int64_t kHalfSecondMs = 500;  // colon blink
constexpr int64_t kDebugPeriodMs = 50;  // service levels, 20 samples a second
constexpr int64_t kInvertedPeriodMs = 30000;
constexpr int64_t kInvertedTestMs = 4000;
constexpr int64_t kLedTestMs = 2000;
constexpr int64_t kMaxCatchUpMs = 1000; // a device does not replay what it missed

uint16_t Word(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

bool TwoByteType(uint8_t type)
{
    return type >= 3 && type <= 6;
}

// Schedules a periodic deadline: the next multiple after now, skipping what was missed long ago.
void Advance(int64_t& due, int64_t period, int64_t nowMs)
{
    due += period;
    if (due < nowMs - kMaxCatchUpMs)
        due = nowMs;
}

int16_t Tenths(double dB)
{
    return static_cast<int16_t>(std::lround(std::max(-3276.0, std::min(3276.0, dB)) * 10));
}
} // namespace

CSimLimiterDevice::CSimLimiterDevice(const CSimConfig& config) : m_Config(config), m_Signal(config.signalSeed)
{
    PowerOn(0);
}

unsigned CSimLimiterDevice::DataCapacity() const
{
    return m_Config.inputPayload > 3 ? m_Config.inputPayload - 3u : 0u;
}

// ---------------------------------------------------------------------------
// Factory state

void CSimLimiterDevice::MakeSettings()
{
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
    for (unsigned i = 0; i < m_Config.settingsCount; ++i)
    {
        if (i < all.size())
            m_Settings.push_back(all[i]);
        else
            m_Settings.push_back({0, kTypeByte, 0, 255, "Spare " + std::to_string(i)});
    }
    m_nThreshold = static_cast<int16_t>(SettingSigned(8, -100));
    m_nOutput = static_cast<int16_t>(SettingSigned(9, lock ? -200 : 0));
    m_nSwitches = m_Settings.size() > 7 ? m_Settings[7].value : 0x0002;
}

void CSimLimiterDevice::MakeTables()
{
    const unsigned slotCount = m_Config.slotsPerDay;
    m_Timeslots.assign(m_Config.calendarDays, Payload(slotCount * 3, 0));
    for (unsigned d = 0; d < m_Timeslots.size(); ++d)
    {
        const bool weekend = d >= 4; // Friday to Sunday run later
        // Night reduced, day open, evening reduced a little.
        const uint8_t table[3][3] = {{0, 0, 10}, {0, 9, 0}, {0, static_cast<uint8_t>(weekend ? 23 : 22), 6}};
        for (unsigned s = 0; s < slotCount; ++s)
        {
            const unsigned k = std::min(s, 2u);
            m_Timeslots[d][s * 3 + 0] = table[k][0];
            m_Timeslots[d][s * 3 + 1] = table[k][1];
            m_Timeslots[d][s * 3 + 2] = table[k][2];
        }
    }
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
    const std::vector<Payload>& initial = m_Config.bypassEntries.empty() ? factory : m_Config.bypassEntries;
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
    if (!m_Config.clockStart.empty())
        start = ParseClockStart(m_Config.clockStart);
    if (!start.isValid())
        start = QDateTime::currentDateTime();
    // Civil time without zone: UTC arithmetic never skips or repeats an hour.
    m_ClockBase = QDateTime(start.date(), start.time(), Qt::UTC);
    m_nClockBaseMs = nowMs;
    m_bClockSet = false;
    m_strUserName.clear();
    m_UserStamp.assign(6, 0);
    m_nTimeslotCommits = m_nBypassCommits = 0;
    m_nPeakThresholdOffset = 0;
    m_nPeakTriggerLevel = 30;
    m_nPeakReductionLevel = 60;
    m_nPeakAttackTime = 5;
    m_nPeakReleaseTime = 500;
    m_nVolume = 0;
    m_bDebugMode = false;
    m_nLedTestUntilMs = -1;
    m_bSummertime = InDstPeriod(m_ClockBase);
    m_bCalendarAnnounced = false;
    m_nCommands = m_nReplies = m_nEventReports = m_nEvents = 0;
    UpdateCalendar(DeviceTime(nowMs));
    UsbConnected(nowMs);
}

void CSimLimiterDevice::UsbDisconnected()
{
    m_StagedTimeslots = m_Timeslots;
    m_StagedBypasses = m_Bypasses;
    m_bDebugMode = false;
    m_nLedTestUntilMs = -1;
}

void CSimLimiterDevice::UsbConnected(int64_t nowMs)
{
    m_nNextMeterMs = nowMs;
    m_nNextHalfMs = nowMs;
    m_nNextDebugMs = nowMs;
    m_nNextInvertedMs = nowMs + 5000;
    m_nInvertedResultMs = -1;
    m_bColon = false;
    m_bCalendarAnnounced = false;
}

// ---------------------------------------------------------------------------
// Settings

int CSimLimiterDevice::SettingSigned(unsigned index, int fallback) const
{
    if (index >= m_Settings.size())
        return fallback;
    return static_cast<int16_t>(m_Settings[index].value);
}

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
    if (length != (two ? 2u : 1u))
        return false;
    uint16_t value = two ? Word(data) : data[0];
    switch (s.type)
    {
    case kTypeRange:
    {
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
    default:
        if (static_cast<int>(value) < s.minimum || static_cast<int>(value) > s.maximum)
            return false;
        break;
    }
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
    if (value.size() != 19 || value.at(10) != QLatin1Char(' '))
        return QDateTime();
    const QDate date = QDate::fromString(value.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(value.mid(11), QStringLiteral("hh:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

QDateTime CSimLimiterDevice::DeviceTime(int64_t nowMs) const
{
    return m_ClockBase.addMSecs(nowMs - m_nClockBaseMs);
}

CSimLimiterDevice::Payload CSimLimiterDevice::DateTimeBytes(const QDateTime& t) const
{
    const int year = t.date().year() - 2000;
    return {static_cast<uint8_t>(t.time().minute()),
            static_cast<uint8_t>(t.time().hour()),
            static_cast<uint8_t>(t.date().day()),
            static_cast<uint8_t>(t.date().month()),
            static_cast<uint8_t>(std::max(0, std::min(255, year))),
            static_cast<uint8_t>(t.date().dayOfWeek() - 1)};
}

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
        if (date[0] < 1 || date[0] > 31 || date[1] < 1 || date[1] > 12 || date[2] > 100)
            return false;
    }
    return true;
}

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
        const QTime startTime = full ? QTime(b[1], b[0]) : QTime(0, 0);
        // The end minute counts whole: an entry to 23:59 holds until the next day begins.
        const QTime endTime = full ? QTime(b[point + 1], b[point]).addSecs(59) : QTime(23, 59, 59);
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
    if (!m_Config.hasCalendar || m_Timeslots.empty() || m_Config.slotsPerDay == 0)
    {
        m_nCurrentDay = 0xFF;
        m_nCurrentSlot = 0;
        m_nCurrentBypass = 0xFF;
        return;
    }
    const int days = static_cast<int>(m_Timeslots.size());
    const int dow = (now.date().dayOfWeek() - 1) % days;
    const int minutes = now.time().hour() * 60 + now.time().minute();
    int slot = -1, best = -1;
    for (unsigned s = 0; s < m_Config.slotsPerDay; ++s)
    {
        const int start = m_Timeslots[dow][s * 3 + 1] * 60 + m_Timeslots[dow][s * 3];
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
    if (m_nCurrentDay >= m_Timeslots.size())
        return 0;
    return m_Timeslots[m_nCurrentDay][m_nCurrentSlot * 3 + 2];
}

QDate CSimLimiterDevice::LastSunday(int year, int month)
{
    QDate d(year, month, QDate(year, month, 1).daysInMonth());
    return d.addDays(-(d.dayOfWeek() % 7));
}

bool CSimLimiterDevice::InDstPeriod(const QDateTime& now)
{
    const int y = now.date().year();
    const QDateTime start(LastSunday(y, 3), QTime(2, 0), Qt::UTC);
    const QDateTime end(LastSunday(y, 10), QTime(3, 0), Qt::UTC);
    return now >= start && now < end;
}

void CSimLimiterDevice::DstEvents(const QDateTime& now, std::vector<Event>& events)
{
    const int y = now.date().year();
    const QDate s = LastSunday(y, 3), e = LastSunday(y, 10);
    events.push_back({EV_CLK_DST_PERIOD_START, static_cast<uint16_t>(s.day() | (s.month() << 8))});
    events.push_back({EV_CLK_DST_PERIOD_END, static_cast<uint16_t>(e.day() | (e.month() << 8))});
    events.push_back({EV_CLK_SUMMERTIME, static_cast<uint16_t>(m_bSummertime ? 1 : 0)});
}

// ---------------------------------------------------------------------------
// Commands

CSimLimiterDevice::Payload CSimLimiterDevice::MakeReply(uint8_t code, uint8_t status, const uint8_t* data,
                                                        size_t length) const
{
    Payload reply(std::max<size_t>(m_Config.inputPayload, 3), 0);
    // What does not fit the report is cut, as firmware copies into a fixed buffer.
    const size_t n = std::min<size_t>({length, DataCapacity(), 255});
    reply[0] = code;
    reply[1] = status;
    reply[2] = static_cast<uint8_t>(n);
    if (n)
        std::memcpy(reply.data() + 3, data, n);
    return reply;
}

CSimLimiterDevice::Payload CSimLimiterDevice::HandleCommand(const uint8_t* payload, size_t length,
                                                            int64_t nowMs)
{
    ++m_nCommands;
    ++m_nReplies;
    uint8_t header[3] = {0, 0, 0};
    std::memcpy(header, payload, std::min<size_t>(length, 3));
    const uint8_t code = header[0], param = header[1], n = header[2];
    const uint8_t* d = length > 3 ? payload + 3 : nullptr;
    auto ok = [&](const uint8_t* data = nullptr, size_t len = 0) { return MakeReply(code, 1, data, len); };
    auto fail = [&]() { return MakeReply(code, 0, nullptr, 0); };
    if (length < 3 || n > length - 3)
        return fail(); // data length beyond the report
    auto needs = [&](size_t len) { return n == len; };
    const bool hasPeak = (m_Config.features & 0x04) != 0;
    const bool calendar = m_Config.hasCalendar;

    switch (code)
    {
    case CMD_GET_SYSTEMINFO:
    {
        uint8_t info[16] = {};
        info[0] = m_Config.siv;
        info[1] = m_Config.softwareVersion;
        info[2] = m_Config.hardwareVersion;
        info[3] = m_Config.features;
        info[4] = m_Config.serialGroup3;
        info[6] = m_Config.serialGroup2;
        info[7] = static_cast<uint8_t>(m_Config.serialGroup1 + 44);
        info[8] = m_Config.model;
        return ok(info, sizeof info);
    }
    case CMD_GET_CLOCK:
    {
        const Payload t = DateTimeBytes(DeviceTime(nowMs));
        return ok(t.data(), t.size());
    }
    case CMD_SET_CLOCK:
    {
        if (!needs(7))
            return fail();
        const QDate date(2000 + d[4], d[3], d[2]);
        if (!date.isValid() || d[1] > 23 || d[0] > 59 || d[6] > 59)
            return fail();
        m_ClockBase = QDateTime(date, QTime(d[1], d[0], d[6]), Qt::UTC);
        m_nClockBaseMs = nowMs;
        m_bClockSet = true;
        m_bSummertime = InDstPeriod(m_ClockBase);
        return ok();
    }
    case CMD_GET_SETTING_INFO:
    {
        if (param >= m_Settings.size())
            return ok(); // the end of the list
        const Setting& s = m_Settings[param];
        Payload e(10, 0);
        e[0] = static_cast<uint8_t>(s.value & 0xFF);
        e[1] = static_cast<uint8_t>(s.value >> 8);
        e[2] = s.type;
        e[5] = static_cast<uint8_t>(s.minimum & 0xFF);
        e[6] = static_cast<uint8_t>((s.minimum >> 8) & 0xFF);
        e[7] = static_cast<uint8_t>(s.maximum & 0xFF);
        e[8] = static_cast<uint8_t>((s.maximum >> 8) & 0xFF);
        e.insert(e.end(), s.name.begin(), s.name.end());
        e.push_back(0);
        return ok(e.data(), e.size());
    }
    case CMD_GET_SETTING:
    {
        if (param >= m_Settings.size())
            return fail();
        const uint8_t v[2] = {static_cast<uint8_t>(m_Settings[param].value & 0xFF),
                              static_cast<uint8_t>(m_Settings[param].value >> 8)};
        return ok(v, 2);
    }
    case CMD_SET_SETTING:
        return SetSettingValue(param, d, n) ? ok() : fail();
    case CMD_SERVICE_1F:
        m_nLastServiceCode = code;
        m_LastServiceData.assign(d, d + n);
        return ok(d, n);
    case CMD_GET_USERDATA:
    {
        Payload u = m_UserStamp;
        u.insert(u.end(), m_strUserName.begin(), m_strUserName.end());
        u.push_back(0);
        return ok(u.data(), u.size());
    }
    case CMD_SET_USERDATA:
    {
        size_t len = 0;
        while (len < n && d[len] != 0)
            ++len;
        m_strUserName.assign(reinterpret_cast<const char*>(d), std::min<size_t>(len, 49));
        m_UserStamp = DateTimeBytes(DeviceTime(nowMs));
        return ok();
    }
    case CMD_SERVICE_30:
    case CMD_SERVICE_B1:
    case CMD_SERVICE_B3:
        if (!needs(1))
            return fail();
        m_nLastServiceCode = code;
        m_LastServiceData.assign(d, d + n);
        return ok();
    case CMD_SERVICE_B4:
    case CMD_SERVICE_B5:
    case CMD_SERVICE_B7:
        if (!needs(code == CMD_SERVICE_B4 ? 3 : 2))
            return fail();
        m_nLastServiceCode = code;
        m_LastServiceData.assign(d, d + n);
        return ok();
    case CMD_SERVICE_B6:
    {
        if (!needs(5))
            return fail();
        const uint32_t guard =
            static_cast<uint32_t>(d[0] | (d[1] << 8) | (d[2] << 16)) | (static_cast<uint32_t>(d[3]) << 24);
        if (guard != m_Config.serviceGuard)
            return fail(); // the guard protects the service interface from stray writes
        m_nLastServiceCode = code;
        m_LastServiceData.assign(d, d + n);
        return ok();
    }
    case CMD_GET_CALENDAR_INFO:
    {
        if (!calendar)
            break;
        // A transfer begins here: anything staged and never stored is forgotten.
        m_StagedTimeslots = m_Timeslots;
        m_StagedBypasses = m_Bypasses;
        UpdateCalendar(DeviceTime(nowMs));
        const uint8_t info[7] = {m_Config.calendarDays, m_Config.slotsPerDay, m_Config.bypassFormat,
                                 m_Config.bypassCount,  m_nCurrentSlot,       m_nCurrentDay,
                                 m_nCurrentBypass};
        return ok(info, sizeof info);
    }
    case CMD_GET_TIMESLOT_DAY:
        if (!calendar)
            break;
        if (param >= m_Timeslots.size())
            return fail();
        return ok(m_Timeslots[param].data(), m_Timeslots[param].size());
    case CMD_SET_TIMESLOT_DAY:
    {
        if (!calendar)
            break;
        if (param >= m_StagedTimeslots.size() || !needs(m_Config.slotsPerDay * 3u))
            return fail();
        for (unsigned s = 0; s < m_Config.slotsPerDay; ++s)
        {
            const uint8_t minute = d[s * 3], hour = d[s * 3 + 1], level = d[s * 3 + 2];
            if (minute > 59 || hour > 24 || (hour == 24 && minute != 0) || level > 31)
                return fail();
        }
        m_StagedTimeslots[param].assign(d, d + n);
        return ok();
    }
    case CMD_STORE_TIMESLOTS:
        if (!calendar)
            break;
        m_Timeslots = m_StagedTimeslots;
        ++m_nTimeslotCommits;
        UpdateCalendar(DeviceTime(nowMs));
        return ok();
    case CMD_GET_BYPASS:
        if (!calendar)
            break;
        if (param >= m_Bypasses.size())
            return fail();
        return ok(m_Bypasses[param].data(), m_Bypasses[param].size());
    case CMD_SET_BYPASS:
        if (!calendar)
            break;
        if (param >= m_StagedBypasses.size() || !needs(m_Config.bypassFormat ? 10 : 6) || !BypassValid(d))
            return fail();
        m_StagedBypasses[param].assign(d, d + n);
        return ok();
    case CMD_STORE_BYPASSES:
        if (!calendar)
            break;
        m_Bypasses = m_StagedBypasses;
        ++m_nBypassCommits;
        UpdateCalendar(DeviceTime(nowMs));
        return ok();
    case CMD_SET_THRESHOLD:
        if (!needs(2) || !InRange(8, static_cast<int16_t>(Word(d))))
            return fail();
        m_nThreshold = static_cast<int16_t>(Word(d));
        return ok();
    case CMD_SET_OUTPUT:
        if (!needs(2) || !InRange(9, static_cast<int16_t>(Word(d))))
            return fail();
        m_nOutput = static_cast<int16_t>(Word(d));
        return ok();
    case CMD_SET_SWITCHES:
        if (!needs(2) || Word(d) > 7)
            return fail();
        m_nSwitches = Word(d);
        return ok();
    case CMD_SET_PEAK_THRESHOLD_OFFSET:
    case CMD_SET_PEAK_TRIGGER_LEVEL:
    case CMD_SET_PEAK_REDUCTION_LEVEL:
        if (!hasPeak)
            break;
        if (!needs(1))
            return fail();
        (code == CMD_SET_PEAK_THRESHOLD_OFFSET ? m_nPeakThresholdOffset
         : code == CMD_SET_PEAK_TRIGGER_LEVEL  ? m_nPeakTriggerLevel
                                               : m_nPeakReductionLevel) = static_cast<int8_t>(d[0]);
        return ok();
    case CMD_SET_PEAK_ATTACK_TIME:
    case CMD_SET_PEAK_RELEASE_TIME:
        if (!hasPeak)
            break;
        if (!needs(2))
            return fail();
        (code == CMD_SET_PEAK_ATTACK_TIME ? m_nPeakAttackTime : m_nPeakReleaseTime) = Word(d);
        return ok();
    case CMD_LED_TEST_B0:
    case CMD_LED_TEST_B2:
        if (!needs(1))
            return fail();
        (code == CMD_LED_TEST_B0 ? m_nLedTestTimeslot : m_nLedTestStatus) = d[0];
        if (code == CMD_LED_TEST_B0)
            m_nLedTestStatus = 0;
        m_nLedTestUntilMs = nowMs + kLedTestMs;
        return ok();
    case CMD_DEBUG_MODE:
        if (!needs(1))
            return fail();
        // Any value enters service mode (the tool sends 0); 0xFF leaves it.
        m_bDebugMode = d[0] != 0xFF;
        m_bDstAnnounced = false;
        m_nNextDebugMs = nowMs;
        return ok();
    case CMD_SET_VOLUME:
        if (!needs(2) || static_cast<int16_t>(Word(d)) < -2000 || static_cast<int16_t>(Word(d)) > 0)
            return fail();
        m_nVolume = static_cast<int16_t>(Word(d));
        return ok();
    default:
        break;
    }
    return fail(); // a command this firmware does not know
}

// ---------------------------------------------------------------------------
// Events

std::vector<CSimLimiterDevice::Payload> CSimLimiterDevice::PackEvents(const std::vector<Event>& events) const
{
    std::vector<Payload> reports;
    const size_t perReport = std::max<size_t>(1, std::min<size_t>(DataCapacity(), 255) / 3);
    for (size_t i = 0; i < events.size(); i += perReport)
    {
        const size_t count = std::min(perReport, events.size() - i);
        Payload data;
        for (size_t k = 0; k < count; ++k)
        {
            data.push_back(events[i + k].first);
            data.push_back(static_cast<uint8_t>(events[i + k].second & 0xFF));
            data.push_back(static_cast<uint8_t>(events[i + k].second >> 8));
        }
        reports.push_back(MakeReply(REPORT_EVENTS, 1, data.data(), data.size()));
    }
    return reports;
}

int64_t CSimLimiterDevice::NextDueMs() const
{
    int64_t due = std::min(m_nNextMeterMs, m_nNextHalfMs);
    if (m_bDebugMode)
        due = std::min(due, m_nNextDebugMs);
    return due;
}

void CSimLimiterDevice::MeterTick(int64_t nowMs, std::vector<Event>& events)
{
    const bool lock = m_Config.IsLockModel();
    const bool bypassed = (m_nSwitches & 0x0004) != 0 || m_nCurrentBypass <= 9;
    const double tsReduction = TimeslotReductionDb();
    double left = 0, right = 0;
    m_Signal.Sample(nowMs, left, right);
    // Where the song sits: around the factory threshold for a limiter, around
    // 98 dB SPL for the lock model, whose limit is its output level.
    const double nominal = lock ? 98.0 : -10.0;
    left += nominal;
    right += nominal;
    const double limit = (lock ? m_nOutput / 10.0 + 120.0 : m_nThreshold / 10.0) - tsReduction;
    const double peak = std::max(left, right);
    m_dLeft = left;
    m_dRight = right;
    m_dAverage = m_dAverage < -300 ? peak : m_dAverage * 0.9 + peak * 0.1;
    m_dOvershoot = peak - limit;

    // Gain reduction: attack and release follow the peak-limiter times when it is on.
    double target = bypassed ? 0.0 : std::max(0.0, std::min(20.0, m_dOvershoot));
    const bool peakOn = (m_Config.features & 0x04) && (m_nPeakReleaseTime & 0x8000);
    if (peakOn && !bypassed && m_dOvershoot * 10 > m_nPeakTriggerLevel)
        target += std::abs(m_nPeakReductionLevel) / 10.0;
    const double attack = peakOn ? std::min(1.0, 100.0 / std::max<int>(1, m_nPeakAttackTime)) : 0.8;
    const double release =
        peakOn ? std::min(1.0, 100.0 / std::max<int>(1, m_nPeakReleaseTime & 0x7FFF)) : 0.2;
    m_dReduction += (target - m_dReduction) * (target > m_dReduction ? attack : release);
    if (m_dReduction < 0.05)
        m_dReduction = 0;

    // Too loud for too long: a warning first, then the sanction.
    const double sanctionTime = SettingSigned(2, 20) & 0xFF;
    const double resetTime = SettingSigned(3, 30) & 0xFF;
    if (m_dSanctionLeftS > 0)
    {
        m_dSanctionLeftS -= kMeterPeriodMs / 1000.0;
        if (m_dSanctionLeftS < 0)
            m_dSanctionLeftS = 0;
    }
    else if (!bypassed && m_dAverage > limit)
    {
        m_dOverTimeS += kMeterPeriodMs / 1000.0;
        if (m_dOverTimeS >= sanctionTime)
        {
            m_dSanctionLeftS = resetTime;
            m_dOverTimeS = 0;
            m_bSanctionSeen = true;
        }
    }
    else
        m_dOverTimeS = std::max(0.0, m_dOverTimeS - 2 * kMeterPeriodMs / 1000.0);

    uint16_t leds = 0;
    if (m_dReduction > 0.5)
        leds |= 0x01;
    if (bypassed)
        leds |= 0x04;
    if (m_dOvershoot > 0)
        leds |= 0x10;
    if (m_dSanctionLeftS > 0)
        leds |= 0x20;
    if (m_dSanctionLeftS <= 0 && m_dOverTimeS >= std::min(3.0, sanctionTime / 2))
        leds |= 0x40;
    if (m_dOvershoot > 6)
        leds |= 0x80;
    m_bReductionSeen |= (leds & 0x01) != 0;
    m_bWarningSeen |= (leds & 0x40) != 0;
    m_nLeds = leds;

    uint16_t tsLeds = 0;
    if (m_nCurrentDay <= 6)
        tsLeds = static_cast<uint16_t>(0x20 << std::min<int>(m_nCurrentSlot, 2));
    if (m_nLedTestUntilMs >= nowMs)
    {
        leds = m_nLedTestStatus;
        tsLeds = m_nLedTestTimeslot;
    }
    events.push_back({EV_FP_LEDS, leds});
    events.push_back({EV_FP_TIMESLOT_LEDS, tsLeds});
    const double sanctionDb = m_dSanctionLeftS > 0 ? 10.0 : 0.0;
    if (lock)
    {
        events.push_back({EV_FP_LEVEL, static_cast<uint16_t>(Tenths(m_dAverage))});
        events.push_back({EV_FP_FAST_LEVEL, static_cast<uint16_t>(Tenths(peak))});
        events.push_back({EV_FP_THRESHOLD, static_cast<uint16_t>(std::max<int16_t>(0, Tenths(limit)))});
    }
    else
    {
        events.push_back({EV_FP_PEAK_LEFT, static_cast<uint16_t>(Tenths(left))});
        events.push_back({EV_FP_PEAK_RIGHT, static_cast<uint16_t>(Tenths(right))});
        events.push_back({EV_FP_REDUCTION, static_cast<uint16_t>(Tenths(-(m_dReduction + sanctionDb)))});
    }
}

void CSimLimiterDevice::SecondTick(int64_t nowMs, std::vector<Event>& events)
{
    const QDateTime now = DeviceTime(nowMs);
    if (m_bHeartbeat)
        events.push_back({EV_SYS_ALIVE, 0});
    events.push_back({EV_CLK_TIME, static_cast<uint16_t>(now.time().hour() * 100 + now.time().minute())});
    events.push_back({EV_CLK_COLON, 1});

    // Current threshold and output level, in the codes this firmware version uses.
    const bool lock = m_Config.IsLockModel();
    const int ts = TimeslotReductionDb() * 10;
    const int16_t threshold = static_cast<int16_t>(lock ? m_nThreshold : m_nThreshold - ts);
    const int16_t output = static_cast<int16_t>(lock ? m_nOutput - ts : m_nOutput);
    const bool newCodes = m_Config.softwareVersion > 49;
    events.push_back({newCodes ? EV_LIM_THRESHOLD : EV_LIM_THRESHOLD_OLD, static_cast<uint16_t>(threshold)});
    events.push_back({newCodes ? EV_LIM_OUTPUT : EV_LIM_OUTPUT_OLD, static_cast<uint16_t>(output)});

    // Calendar entries in force: announced when they change.
    if (m_Config.hasCalendar)
    {
        UpdateCalendar(now);
        if (!m_bCalendarAnnounced || m_nAnnouncedDay != m_nCurrentDay || m_nAnnouncedSlot != m_nCurrentSlot)
            events.push_back({EV_TS_CURRENT, static_cast<uint16_t>((m_nCurrentDay << 8) | m_nCurrentSlot)});
        if (!m_bCalendarAnnounced || m_nAnnouncedBypass != m_nCurrentBypass)
            events.push_back({EV_BP_CURRENT, m_nCurrentBypass});
        m_nAnnouncedDay = m_nCurrentDay;
        m_nAnnouncedSlot = m_nCurrentSlot;
        m_nAnnouncedBypass = m_nCurrentBypass;
        m_bCalendarAnnounced = true;
    }

    // Daylight saving: the period changes state at its two transitions.
    const bool summer = (SettingSigned(4, 1) & 0xFF) != 0 && InDstPeriod(now);
    if (summer != m_bSummertime)
    {
        m_bSummertime = summer;
        if (m_bDebugMode)
        {
            events.push_back({EV_CLK_DST_PERIOD_TRANSITION, static_cast<uint16_t>(summer ? 1 : 0)});
            events.push_back({EV_CLK_SUMMERTIME, static_cast<uint16_t>(summer ? 1 : 0)});
        }
    }

    // The inverted-lines detector tests now and then when there is enough signal.
    if (nowMs >= m_nNextInvertedMs)
    {
        m_nNextInvertedMs = nowMs + kInvertedPeriodMs;
        const double limit = lock ? m_nOutput / 10.0 + 120.0 : m_nThreshold / 10.0;
        if (m_dAverage > limit - 20.0)
        {
            events.push_back({EV_AI_INVERTED_LINES_DETECTOR, EV_INVERTED_TEST_BEGINS});
            m_nInvertedResultMs = nowMs + kInvertedTestMs;
        }
        else
            events.push_back({EV_AI_INVERTED_LINES_DETECTOR, EV_INVERTED_NOT_ENOUGH_SIGNAL});
    }
    if (m_nInvertedResultMs >= 0 && nowMs >= m_nInvertedResultMs)
    {
        m_nInvertedResultMs = -1;
        // Mostly the lines are right; now and then someone swapped them.
        const bool inverted = ((nowMs / kInvertedPeriodMs) % 4) == 2;
        if (inverted != m_bInverted)
            events.push_back({EV_AI_INVERTED_LINES_DETECTOR,
                              static_cast<uint16_t>(EV_INVERTED_CHANGE_BIT | (inverted ? 1 : 0))});
        else
            events.push_back({EV_AI_INVERTED_LINES_DETECTOR, static_cast<uint16_t>(inverted ? 1 : 0)});
        m_bInverted = inverted;
    }
    if (m_bDebugMode)
        events.push_back({EV_MIC_MICDETECTOR, static_cast<uint16_t>(512 + static_cast<int>(m_dLeft))});
}

void CSimLimiterDevice::DebugTick(int64_t nowMs, std::vector<Event>& events)
{
    const QDateTime now = DeviceTime(nowMs);
    if (!m_bDstAnnounced)
    {
        m_bDstAnnounced = true;
        events.push_back({EV_MIC_MICTYPE, 2});
        DstEvents(now, events);
    }
    const bool lock = m_Config.IsLockModel();
    const double ts = TimeslotReductionDb();
    const double threshold = lock ? m_nOutput / 10.0 + 120.0 : m_nThreshold / 10.0;
    const double sanction = m_dSanctionLeftS > 0 ? 10.0 : 0.0;
    // Every fifth second one sample carries a measurement mark (a left peak of k * 1111).
    const bool mark = nowMs % 5000 < kDebugPeriodMs;
    const uint16_t left =
        mark ? static_cast<uint16_t>(1111 * (++m_nMarker % 10)) : static_cast<uint16_t>(Tenths(m_dLeft));
    events.push_back({EV_DBG_TIMESLOT_REDUCTION_DB, static_cast<uint16_t>(Tenths(-ts))});
    events.push_back({EV_DBG_THRESHOLD_DB, static_cast<uint16_t>(Tenths(threshold))});
    events.push_back({EV_DBG_OUTPUTLEVEL_DB, static_cast<uint16_t>(m_nOutput)});
    events.push_back({EV_DBG_EXTERNALATTENUATION_DB, static_cast<uint16_t>(m_nVolume)});
    events.push_back({EV_DBG_LEFT_PEAK_DB, left});
    events.push_back({EV_DBG_RIGHT_PEAK_DB, static_cast<uint16_t>(Tenths(m_dRight))});
    events.push_back({EV_DBG_AVERAGE_PEAK_DB, static_cast<uint16_t>(Tenths(m_dAverage))});
    events.push_back({EV_DBG_FAST_PEAK_DB, static_cast<uint16_t>(Tenths(std::max(m_dLeft, m_dRight)))});
    events.push_back({EV_DBG_OVERSHOOT_DB, static_cast<uint16_t>(Tenths(std::max(0.0, m_dOvershoot)))});
    events.push_back({EV_DBG_REDUCTION_DB, static_cast<uint16_t>(Tenths(-m_dReduction))});
    events.push_back(
        {EV_DBG_TOTALREDUCTION_DB, static_cast<uint16_t>(Tenths(-(m_dReduction + ts + sanction)))});
    events.push_back({EV_DBG_MIC_AVERAGE_PEAK, static_cast<uint16_t>(Tenths(m_dAverage - 3.0))});
}

std::vector<CSimLimiterDevice::Payload> CSimLimiterDevice::Tick(int64_t nowMs)
{
    std::vector<Payload> reports;
    // Handle deadlines in time order; what falls due together goes out together.
    for (;;)
    {
        const int64_t due = NextDueMs();
        if (due > nowMs)
            break;
        std::vector<Event> events;
        if (m_nNextHalfMs == due)
        {
            m_bColon = !m_bColon;
            if (m_bColon)
                SecondTick(due, events);
            else
                events.push_back({EV_CLK_COLON, 0});
            Advance(m_nNextHalfMs, kHalfSecondMs, nowMs);
        }
        if (m_nNextMeterMs == due)
        {
            MeterTick(due, events);
            Advance(m_nNextMeterMs, kMeterPeriodMs, nowMs);
        }
        if (m_bDebugMode && m_nNextDebugMs == due)
        {
            DebugTick(due, events);
            Advance(m_nNextDebugMs, kDebugPeriodMs, nowMs);
        }
        m_nEvents += events.size();
        for (Payload& r : PackEvents(events))
            reports.push_back(std::move(r));
    }
    m_nEventReports += reports.size();
    return reports;
}

// ---------------------------------------------------------------------------

CSimDeviceState CSimLimiterDevice::State(int64_t nowMs) const
{
    CSimDeviceState s;
    for (const Setting& e : m_Settings)
        s.settings.push_back({e.value, e.type, e.minimum, e.maximum, e.name});
    s.clock = DeviceTime(nowMs).toString("yyyy-MM-dd hh:mm:ss").toStdString();
    s.clockSet = m_bClockSet;
    s.userName = m_strUserName;
    s.userStamp = m_UserStamp;
    s.timeslots = m_Timeslots;
    s.stagedTimeslots = m_StagedTimeslots;
    s.bypasses = m_Bypasses;
    s.stagedBypasses = m_StagedBypasses;
    s.currentDay = m_nCurrentDay;
    s.currentSlot = m_nCurrentSlot;
    s.currentBypass = m_nCurrentBypass;
    s.timeslotCommits = m_nTimeslotCommits;
    s.bypassCommits = m_nBypassCommits;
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

// The commands of the simulated limiter: one output report in, its reply out.
#include "csimlimiterdevice.h"

#include "appcommands.h"

#include <algorithm>
#include <cstring>

namespace
{
// How long MeterTick shows the LED test patterns in place of the real lamp state.
constexpr int64_t kLedTestMs = 2000;

// Reads a little-endian pair: 0x34 0x12 gives 0x1234. It reads both bytes unchecked, so callers
// test the data length first.
uint16_t Word(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
} // namespace

// ---------------------------------------------------------------------------
// Commands

CSimLimiterDevice::Payload CSimLimiterDevice::MakeReply(uint8_t code, uint8_t status, const uint8_t* data,
                                                        size_t length) const
{
    // At least three bytes, so that the header fits even with a tiny configured report. The zero
    // fill pads the rest of the report.
    Payload reply(std::max<size_t>(m_Config.inputPayload, 3), 0);
    // What does not fit the report is cut, as firmware copies into a fixed buffer.
    const size_t n = std::min<size_t>({length, DataCapacity(), 255});
    reply[0] = code;
    reply[1] = status;
    // The length after cutting, so the host is never told of more data than was copied.
    reply[2] = static_cast<uint8_t>(n);
    // ok() and fail() pass a null pointer with length 0, which must not reach memcpy.
    if (n)
        std::memcpy(reply.data() + 3, data, n);
    return reply;
}

CSimLimiterDevice::Payload CSimLimiterDevice::HandleCommand(const uint8_t* payload, size_t length,
                                                            int64_t nowMs)
{
    // Both counters go up on entry because each path below ends in a reply, refusals included.
    ++m_nCommands;
    ++m_nReplies;
    // A report shorter than the header leaves zeros here, so even an empty one gets a refusal,
    // with code 0.
    uint8_t header[3] = {0, 0, 0};
    std::memcpy(header, payload, std::min<size_t>(length, 3));
    const uint8_t code = header[0], param = header[1], n = header[2];
    // Null when the report holds only a header. A case may read d only after its length check has
    // passed.
    const uint8_t* d = length > 3 ? payload + 3 : nullptr;
    auto ok = [&](const uint8_t* data = nullptr, size_t len = 0) { return MakeReply(code, 1, data, len); };
    auto fail = [&]() { return MakeReply(code, 0, nullptr, 0); };
    // The first test keeps the subtraction from wrapping below zero. With an 8-byte report, n may
    // be 5 at most.
    if (length < 3 || n > length - 3)
        return fail(); // data length beyond the report
    // An exact match, not a minimum: surplus data is refused as well.
    auto needs = [&](size_t len) { return n == len; };
    const bool hasPeak = (m_Config.features & 0x04) != 0;
    const bool calendar = m_Config.hasCalendar;

    // A table is read or written in a transfer that begins with the calendar
    // information and covers one table; any other command ends it, as does a commit.
    const ETransfer transfer = m_Transfer;
    // The state was copied to transfer above, because the reset below may clear m_Transfer before
    // the check that needs the old value.
    const bool timeslotCommand =
        code == CMD_GET_TIMESLOT_DAY || code == CMD_SET_TIMESLOT_DAY || code == CMD_STORE_TIMESLOTS;
    const bool bypassCommand = code == CMD_GET_BYPASS || code == CMD_SET_BYPASS || code == CMD_STORE_BYPASSES;
    if (code != CMD_GET_CALENDAR_INFO && !timeslotCommand && !bypassCommand)
        m_Transfer = ETransfer::None;
    // Without a calendar these commands pass through to the switch, where they end as unknown.
    if (calendar && (timeslotCommand || bypassCommand))
    {
        const ETransfer table = timeslotCommand ? ETransfer::Timeslots : ETransfer::Bypasses;
        // Calendar info followed by a timeslot command locks the transfer to timeslots. A bypass
        // command is then refused, and the host has to ask for the calendar information again.
        if (transfer != ETransfer::Begun && transfer != table)
        {
            m_Transfer = ETransfer::None;
            ++m_nRefusedTransfers;
            return fail();
        }
        // This happens before the switch checks the data, so a refused SET leaves the transfer
        // open and the host can send that entry again.
        m_Transfer = code == CMD_STORE_TIMESLOTS || code == CMD_STORE_BYPASSES ? ETransfer::None : table;
    }

    switch (code)
    {
    case CMD_GET_SYSTEMINFO:
    {
        // Bytes that are not assigned below go out as zero.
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
        // The validity check catches dates such as 30 February. d[5] is not read.
        const QDate date(2000 + d[4], d[3], d[2]);
        if (!date.isValid() || d[1] > 23 || d[0] > 59 || d[6] > 59)
            return fail();
        m_ClockBase = QDateTime(date, QTime(d[1], d[0], d[6]), Qt::UTC);
        // The set time and the moment it was set belong together and must change together.
        m_nClockBaseMs = nowMs;
        m_bClockSet = true;
        // Taken over at once, so that with setting 4 on, SecondTick does not report a clock jump
        // across a period boundary as a transition.
        m_bSummertime = InDstPeriod(m_ClockBase);
        return ok();
    }
    case CMD_GET_SETTING_INFO:
    {
        // Success with no data, unlike CMD_GET_SETTING: the host can walk the list from 0 until an
        // empty reply.
        if (param >= m_Settings.size())
            return ok(); // the end of the list
        const Setting& s = m_Settings[param];
        // Ten fixed bytes, then the name and a zero. Bytes 3, 4 and 9 stay zero. MakeReply cuts a
        // long name at the end of the report, and the closing zero goes with it.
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
        // The stamp comes first, then the name, closed by a zero.
        Payload u = m_UserStamp;
        u.insert(u.end(), m_strUserName.begin(), m_strUserName.end());
        u.push_back(0);
        return ok(u.data(), u.size());
    }
    case CMD_SET_USERDATA:
    {
        // The name ends at the first zero or at the end of the data, whichever comes first. At
        // most 49 characters are kept, so 60 sent become 49.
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
        // The top byte is widened to unsigned before the shift, since 0x80 or more shifted by 24
        // would run into the sign bit of an int.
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
        m_Transfer = ETransfer::Begun;
        // Brings the current slot, day and bypass up to date before they are copied into the
        // reply.
        UpdateCalendar(DeviceTime(nowMs));
        const uint8_t info[7] = {m_Config.calendarDays, m_Config.slotsPerDay, m_Config.bypassFormat,
                                 m_Config.bypassCount,  m_nCurrentSlot,       m_nCurrentDay,
                                 m_nCurrentBypass};
        return ok(info, sizeof info);
    }
    case CMD_GET_TIMESLOT_DAY:
        if (!calendar)
            break;
        // Reads the stored table, not the staged one: a day just set reads back with its old
        // values until CMD_STORE_TIMESLOTS.
        if (param >= m_Timeslots.size())
            return fail();
        return ok(m_Timeslots[param].data(), m_Timeslots[param].size());
    case CMD_SET_TIMESLOT_DAY:
    {
        if (!calendar)
            break;
        // Three bytes for each slot, so 4 slots a day need exactly 12.
        if (param >= m_StagedTimeslots.size() || !needs(m_Config.slotsPerDay * 3u))
            return fail();
        for (unsigned s = 0; s < m_Config.slotsPerDay; ++s)
        {
            const uint8_t minute = d[s * 3], hour = d[s * 3 + 1], level = d[s * 3 + 2];
            // 24:00 is accepted as the end of the day, but 24:01 is not.
            if (minute > 59 || hour > 24 || (hour == 24 && minute != 0) || level > 31)
                return fail();
        }
        // Reached only when all slots have passed, so one bad slot leaves the staged day as it
        // was.
        m_StagedTimeslots[param].assign(d, d + n);
        return ok();
    }
    case CMD_STORE_TIMESLOTS:
        if (!calendar)
            break;
        // Replaces the whole table in one step. Staging began as a copy of it, so days the host
        // did not send keep their values.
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
        // The length is tested before BypassValid, which gets only the pointer and cannot know how
        // much data there is.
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
        // The order matters: Word may read d only once two bytes are known to be there.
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
        // Only the lowest three bits may be set. MeterTick treats 0x0004 as a bypass.
        if (!needs(2) || Word(d) > 7)
            return fail();
        m_nSwitches = Word(d);
        return ok();
    case CMD_SET_PEAK_THRESHOLD_OFFSET:
    case CMD_SET_PEAK_TRIGGER_LEVEL:
    case CMD_SET_PEAK_REDUCTION_LEVEL:
        if (!hasPeak)
            break;
        // The byte is signed and MeterTick takes it in tenths of a dB: 0xF6 is -10, or -1.0 dB.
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
        // Stored as sent. In the release time, bit 15 is the switch that turns the peak limiter on
        // in MeterTick, and the lower 15 bits are the time.
        if (!needs(2))
            return fail();
        (code == CMD_SET_PEAK_ATTACK_TIME ? m_nPeakAttackTime : m_nPeakReleaseTime) = Word(d);
        return ok();
    case CMD_LED_TEST_B0:
    case CMD_LED_TEST_B2:
        if (!needs(1))
            return fail();
        (code == CMD_LED_TEST_B0 ? m_nLedTestTimeslot : m_nLedTestStatus) = d[0];
        // A B0 test blanks the status lamps, while a B2 test leaves the timeslot pattern of an
        // earlier B0 in place.
        if (code == CMD_LED_TEST_B0)
            m_nLedTestStatus = 0;
        // Each test command starts the period afresh.
        m_nLedTestUntilMs = nowMs + kLedTestMs;
        return ok();
    case CMD_DEBUG_MODE:
        if (!needs(1))
            return fail();
        // Any value enters service mode (the tool sends 0); 0xFF leaves it.
        m_bDebugMode = d[0] != 0xFF;
        // Entering again repeats the opening announcements of DebugTick, and the first sample
        // falls due at once.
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

// What the simulated limiter streams unasked: front panel, clock, calendar,
// service levels, each on its own schedule.
#include "csimlimiterdevice.h"

#include "appcommands.h"
#include "evevent.h"

#include <algorithm>
#include <cmath>

namespace
{
// These periods are counted in device time. MeterTick also uses this one as its time step, so
// changing it alters the sanction timing only in step, but its smoothing factors are per tick.
constexpr int64_t kMeterPeriodMs = 100; // front panel, about 10 Hz
constexpr int64_t kHalfSecondMs = 500;  // colon blink
constexpr int64_t kDebugPeriodMs = 50;  // service levels, 20 samples a second
constexpr int64_t kInvertedPeriodMs = 30000;
constexpr int64_t kInvertedTestMs = 4000;
// Up to this much delay is caught up tick by tick. Anything older is dropped by Advance.
constexpr int64_t kMaxCatchUpMs = 1000; // a device does not replay what it missed

// Schedules a periodic deadline: the next multiple after now, skipping what was missed long ago.
void Advance(int64_t& due, int64_t period, int64_t nowMs)
{
    // With a period of 100 and now at 1250, a deadline of 1000 becomes 1100 and the loop in Tick
    // works through the rest. With now at 5000, 1100 is too old and becomes 5000, which is still
    // due and so fires once more in the same call.
    due += period;
    if (due < nowMs - kMaxCatchUpMs)
        due = nowMs;
}

// Converts dB to the signed tenths used on the wire: -10.04 becomes -100. The clamp at 3276 keeps
// the result, 32760 at most, within 16 bits.
int16_t Tenths(double dB)
{
    return static_cast<int16_t>(std::lround(std::max(-3276.0, std::min(3276.0, dB)) * 10));
}
} // namespace

// ---------------------------------------------------------------------------
// Events

std::vector<CSimLimiterDevice::Payload> CSimLimiterDevice::PackEvents(const std::vector<Event>& events) const
{
    std::vector<Payload> reports;
    // Three bytes for each event, within the one-byte length: a capacity of 61 gives 20 events a
    // report, and 255 gives 85. At least one, or the loop below would not advance.
    const size_t perReport = std::max<size_t>(1, std::min<size_t>(DataCapacity(), 255) / 3);
    for (size_t i = 0; i < events.size(); i += perReport)
    {
        const size_t count = std::min(perReport, events.size() - i);
        Payload data;
        for (size_t k = 0; k < count; ++k)
        {
            data.push_back(events[i + k].first);
            // Low byte first, in the order that Word reads on the command side.
            data.push_back(static_cast<uint8_t>(events[i + k].second & 0xFF));
            data.push_back(static_cast<uint8_t>(events[i + k].second >> 8));
        }
        reports.push_back(MakeReply(REPORT_EVENTS, 1, data.data(), data.size()));
    }
    return reports;
}

// The debug deadline counts only in service mode. Outside it nobody advances that deadline, and
// Tick would loop on it for ever.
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
    // Either the switch bit or a bypass entry in force, numbered 0 to 9, turns limiting off.
    // Higher numbers mean that no entry applies.
    const bool bypassed = (m_nSwitches & 0x0004) != 0 || m_nCurrentBypass <= 9;
    const double tsReduction = TimeslotReductionDb();
    double left = 0, right = 0;
    m_Signal.Sample(nowMs, left, right);
    // Where the song sits: around the factory threshold for a limiter, around
    // 98 dB SPL for the lock model, whose limit is its output level.
    const double nominal = lock ? 98.0 : -10.0;
    left += nominal;
    right += nominal;
    // In dB: an output of -200 gives 100.0 for the lock model, a threshold of -100 gives -10.0 for
    // the others. The timeslot reduction lowers either one.
    const double limit = (lock ? m_nOutput / 10.0 + 120.0 : m_nThreshold / 10.0) - tsReduction;
    const double peak = std::max(left, right);
    m_dLeft = left;
    m_dRight = right;
    // A value below -300 means there is no average yet, so the first peak is taken whole. After
    // that each tick moves it a tenth of the way: from -20, a peak of -10 gives -19.
    m_dAverage = m_dAverage < -300 ? peak : m_dAverage * 0.9 + peak * 0.1;
    m_dOvershoot = peak - limit;

    // Gain reduction: attack and release follow the peak-limiter times when it is on.
    double target = bypassed ? 0.0 : std::max(0.0, std::min(20.0, m_dOvershoot));
    // Bit 15 of the release time switches the peak limiter on, so it has to be masked off where
    // the time itself is used.
    const bool peakOn = (m_Config.features & 0x04) && (m_nPeakReleaseTime & 0x8000);
    if (peakOn && !bypassed && m_dOvershoot * 10 > m_nPeakTriggerLevel)
        target += std::abs(m_nPeakReductionLevel) / 10.0;
    // The share of the gap closed in one tick: a time of 400 gives 0.25, and 100 or less closes it
    // at once. The floor of 1 avoids a division by zero.
    const double attack = peakOn ? std::min(1.0, 100.0 / std::max<int>(1, m_nPeakAttackTime)) : 0.8;
    const double release =
        peakOn ? std::min(1.0, 100.0 / std::max<int>(1, m_nPeakReleaseTime & 0x7FFF)) : 0.2;
    m_dReduction += (target - m_dReduction) * (target > m_dReduction ? attack : release);
    // The decay only approaches zero, so the last small remainder is dropped.
    if (m_dReduction < 0.05)
        m_dReduction = 0;

    // Too loud for too long: a warning first, then the sanction.
    const double sanctionTime = SettingSigned(2, 20) & 0xFF;
    const double resetTime = SettingSigned(3, 30) & 0xFF;
    // While a sanction runs, no time above the limit is gathered, so the next one has to build up
    // from zero.
    if (m_dSanctionLeftS > 0)
    {
        m_dSanctionLeftS -= kMeterPeriodMs / 1000.0;
        if (m_dSanctionLeftS < 0)
            m_dSanctionLeftS = 0;
    }
    else if (!bypassed && m_dAverage > limit)
    {
        // Adds 0.1 s a tick. The branch below takes off 0.2 s, so a pause cancels loud time twice
        // as fast as it was gathered, and short dips do not clear it.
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
    // The warning comes after 3 s, or after half the sanction time if that is shorter: a time of 4
    // s warns after 2 s. It goes out once the sanction starts.
    if (m_dSanctionLeftS <= 0 && m_dOverTimeS >= std::min(3.0, sanctionTime / 2))
        leds |= 0x40;
    if (m_dOvershoot > 6)
        leds |= 0x80;
    m_bReductionSeen |= (leds & 0x01) != 0;
    m_bWarningSeen |= (leds & 0x40) != 0;
    // Stored before the LED test can replace the local value, so a test changes what is sent but
    // not the state that is kept.
    m_nLeds = leds;

    uint16_t tsLeds = 0;
    // Slots 0, 1 and 2 light 0x20, 0x40 and 0x80, and later slots share the last lamp. A day above
    // 6 lights none.
    if (m_nCurrentDay <= 6)
        tsLeds = static_cast<uint16_t>(0x20 << std::min<int>(m_nCurrentSlot, 2));
    if (m_nLedTestUntilMs >= nowMs)
    {
        leds = m_nLedTestStatus;
        tsLeds = m_nLedTestTimeslot;
    }
    events.push_back({EV_FP_LEDS, leds});
    events.push_back({EV_FP_TIMESLOT_LEDS, tsLeds});
    // A running sanction shows as 10 dB more reduction: 3.2 dB is sent as -132. m_dReduction
    // itself stays unchanged.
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

// Runs on every other half-second tick, when the colon comes on, and so once a second.
void CSimLimiterDevice::SecondTick(int64_t nowMs, std::vector<Event>& events)
{
    const QDateTime now = DeviceTime(nowMs);
    if (m_bHeartbeat)
        events.push_back({EV_SYS_ALIVE, 0});
    // Hours and minutes as one decimal number: 13:05 is sent as 1305.
    events.push_back({EV_CLK_TIME, static_cast<uint16_t>(now.time().hour() * 100 + now.time().minute())});
    events.push_back({EV_CLK_COLON, 1});

    // Current threshold and output level, in the codes this firmware version uses.
    const bool lock = m_Config.IsLockModel();
    const int ts = TimeslotReductionDb() * 10;
    // The timeslot reduction is taken from the value that does the limiting: the output for the
    // lock model, the threshold for the others.
    const int16_t threshold = static_cast<int16_t>(lock ? m_nThreshold : m_nThreshold - ts);
    const int16_t output = static_cast<int16_t>(lock ? m_nOutput - ts : m_nOutput);
    const bool newCodes = m_Config.softwareVersion > 49;
    events.push_back({newCodes ? EV_LIM_THRESHOLD : EV_LIM_THRESHOLD_OLD, static_cast<uint16_t>(threshold)});
    events.push_back({newCodes ? EV_LIM_OUTPUT : EV_LIM_OUTPUT_OLD, static_cast<uint16_t>(output)});

    // Calendar entries in force: announced when they change.
    if (m_Config.hasCalendar)
    {
        UpdateCalendar(now);
        // The flag forces a first announcement whatever the remembered values are. Day 2 with slot
        // 1 is sent as 0x0201.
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
        // The state is followed outside service mode too, but without events. DstEvents sends the
        // current state when service mode begins.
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
        // The test needs an average within 20 dB of the limit, here without the timeslot
        // reduction. Its result follows 4 s later, well before the next test after 30 s.
        if (m_dAverage > limit - 20.0)
        {
            events.push_back({EV_AI_INVERTED_LINES_DETECTOR, EV_INVERTED_TEST_BEGINS});
            m_nInvertedResultMs = nowMs + kInvertedTestMs;
        }
        else
            events.push_back({EV_AI_INVERTED_LINES_DETECTOR, EV_INVERTED_NOT_ENOUGH_SIGNAL});
    }
    // -1 means that no result is pending.
    if (m_nInvertedResultMs >= 0 && nowMs >= m_nInvertedResultMs)
    {
        m_nInvertedResultMs = -1;
        // Mostly the lines are right; now and then someone swapped them.
        const bool inverted = ((nowMs / kInvertedPeriodMs) % 4) == 2;
        // Derived from the time, so a run can be repeated: results from 60 s up to 90 s come out
        // inverted, then again 120 s later. The change bit marks a result that differs from the
        // one before.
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
    // HandleCommand clears the flag on each debug command, so these opening events go out once per
    // entry.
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
    // Samples are 50 ms apart and the window is 50 ms long, so one sample in each five seconds
    // falls into it. The marks step through multiples of 1111, up to 9999, and then start again at
    // 0.
    const uint16_t left =
        mark ? static_cast<uint16_t>(1111 * (++m_nMarker % 10)) : static_cast<uint16_t>(Tenths(m_dLeft));
    events.push_back({EV_DBG_TIMESLOT_REDUCTION_DB, static_cast<uint16_t>(Tenths(-ts))});
    events.push_back({EV_DBG_THRESHOLD_DB, static_cast<uint16_t>(Tenths(threshold))});
    // Output and volume are already in device units, so they skip Tenths.
    events.push_back({EV_DBG_OUTPUTLEVEL_DB, static_cast<uint16_t>(m_nOutput)});
    events.push_back({EV_DBG_EXTERNALATTENUATION_DB, static_cast<uint16_t>(m_nVolume)});
    events.push_back({EV_DBG_LEFT_PEAK_DB, left});
    events.push_back({EV_DBG_RIGHT_PEAK_DB, static_cast<uint16_t>(Tenths(m_dRight))});
    events.push_back({EV_DBG_AVERAGE_PEAK_DB, static_cast<uint16_t>(Tenths(m_dAverage))});
    events.push_back({EV_DBG_FAST_PEAK_DB, static_cast<uint16_t>(Tenths(std::max(m_dLeft, m_dRight)))});
    events.push_back({EV_DBG_OVERSHOOT_DB, static_cast<uint16_t>(Tenths(std::max(0.0, m_dOvershoot)))});
    events.push_back({EV_DBG_REDUCTION_DB, static_cast<uint16_t>(Tenths(-m_dReduction))});
    // The total adds the timeslot reduction and the sanction, which the plain reduction event
    // above leaves out.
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
        // Each round handles the earliest deadline and passes that time to the ticks, not nowMs,
        // so a late call yields the same samples as punctual ones as long as little was missed.
        const int64_t due = NextDueMs();
        if (due > nowMs)
            break;
        std::vector<Event> events;
        // Comes before the meter, so that MeterTick already works with a calendar slot that
        // SecondTick has just changed.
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
        // The mode is tested as well, since an old debug deadline may happen to equal due.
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

void CSimLimiterDevice::DstEvents(const QDateTime& now, std::vector<Event>& events)
{
    const int y = now.date().year();
    const QDate s = LastSunday(y, 3), e = LastSunday(y, 10);
    // Day in the low byte, month in the high byte: 30 March is sent as 0x031E.
    events.push_back({EV_CLK_DST_PERIOD_START, static_cast<uint16_t>(s.day() | (s.month() << 8))});
    events.push_back({EV_CLK_DST_PERIOD_END, static_cast<uint16_t>(e.day() | (e.month() << 8))});
    events.push_back({EV_CLK_SUMMERTIME, static_cast<uint16_t>(m_bSummertime ? 1 : 0)});
}

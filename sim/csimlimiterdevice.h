#ifndef CSIMLIMITERDEVICE_H
#define CSIMLIMITERDEVICE_H

#include "csimconfig.h"
#include "csimdevicestate.h"
#include "csimsignal.h"

#include <QDateTime>

#include <cstdint>
#include <string>
#include <vector>

// The limiter itself, as pure logic: no I/O and no clock of its own. Every
// call carries the time (milliseconds on any monotonic scale), so tests drive
// it by hand. Reports are payloads without the report-ID byte, sized to the
// configured input length.
class CSimLimiterDevice
{
public:
    using Payload = std::vector<uint8_t>;
    using Event = std::pair<uint8_t, uint16_t>;

    explicit CSimLimiterDevice(const CSimConfig& config);
    virtual ~CSimLimiterDevice() {}

    // "yyyy-MM-dd hh:mm:ss" as a zone-less wall-clock time (Qt::UTC), so that a time in
    // the hour skipped at the spring change is valid too; invalid for no such date or time.
    static QDateTime ParseClockStart(const std::string& text);

    // Factory state: settings, tables, clock (from the configured start), live values.
    void PowerOn(int64_t nowMs);
    // The USB session ends: staged tables are dropped, service mode and the LED test end.
    void UsbDisconnected();
    // The USB session begins: events are scheduled from now.
    void UsbConnected(int64_t nowMs);

    // Executes one command (output report payload) and returns its reply.
    Payload HandleCommand(const uint8_t* payload, size_t length, int64_t nowMs);
    // Events that fell due up to now, packed into as few event reports as fit.
    std::vector<Payload> Tick(int64_t nowMs);
    // When Tick has something to do next.
    int64_t NextDueMs() const;

    void SetHeartbeat(bool on) { m_bHeartbeat = on; }
    bool Heartbeat() const { return m_bHeartbeat; }

    // Reports built as this device builds them.
    Payload MakeReply(uint8_t code, uint8_t status, const uint8_t* data, size_t length) const;
    std::vector<Payload> PackEvents(const std::vector<Event>& events) const;
    unsigned DataCapacity() const; // input payload minus the 3 header bytes

    QDateTime DeviceTime(int64_t nowMs) const; // civil time, no zone
    CSimDeviceState State(int64_t nowMs) const;
    const CSimConfig& Config() const { return m_Config; }

private:
    struct Setting
    {
        uint16_t value;
        uint8_t type;
        int16_t minimum;
        int16_t maximum;
        std::string name; // Latin-1
    };

    void MakeSettings();
    void MakeTables();
    bool SetSettingValue(unsigned index, const uint8_t* data, size_t length);
    int SettingSigned(unsigned index, int fallback) const;
    bool InRange(unsigned index, int value) const;

    Payload DateTimeBytes(const QDateTime& t) const;
    void UpdateCalendar(const QDateTime& now);
    int CurrentBypassAt(const QDateTime& now) const;
    bool BypassValid(const uint8_t* b) const;
    int TimeslotReductionDb() const;

    void MeterTick(int64_t nowMs, std::vector<Event>& events);
    void SecondTick(int64_t nowMs, std::vector<Event>& events);
    void DebugTick(int64_t nowMs, std::vector<Event>& events);
    void DstEvents(const QDateTime& now, std::vector<Event>& events);
    static QDate LastSunday(int year, int month);
    static bool InDstPeriod(const QDateTime& now);

    const CSimConfig m_Config;
    CSimSignal m_Signal;

    std::vector<Setting> m_Settings;

    // Clock: civil time at m_nClockBaseMs, running from there.
    QDateTime m_ClockBase;
    int64_t m_nClockBaseMs = 0;
    bool m_bClockSet = false;

    std::string m_strUserName;
    Payload m_UserStamp;

    // Where a table transfer stands: none, begun by the calendar information, or on one table.
    enum class ETransfer
    {
        None,
        Begun,
        Timeslots,
        Bypasses,
    };
    ETransfer m_Transfer = ETransfer::None;
    unsigned m_nRefusedTransfers = 0;
    std::vector<Payload> m_Timeslots, m_StagedTimeslots;
    std::vector<Payload> m_Bypasses, m_StagedBypasses;
    unsigned m_nTimeslotCommits = 0, m_nBypassCommits = 0;
    uint8_t m_nCurrentDay = 0xFF, m_nCurrentSlot = 0, m_nCurrentBypass = 0xFF;
    // What events 16 and 17 last told the host; a change by a store or a query is announced too.
    uint8_t m_nAnnouncedDay = 0xFF, m_nAnnouncedSlot = 0, m_nAnnouncedBypass = 0xFF;
    bool m_bCalendarAnnounced = false;

    // Live values.
    int16_t m_nThreshold = 0, m_nOutput = 0;
    uint16_t m_nSwitches = 0;
    int8_t m_nPeakThresholdOffset = 0, m_nPeakTriggerLevel = 0, m_nPeakReductionLevel = 0;
    uint16_t m_nPeakAttackTime = 0, m_nPeakReleaseTime = 0;
    int16_t m_nVolume = 0;

    // Service state.
    bool m_bDebugMode = false;
    bool m_bDstAnnounced = false;
    bool m_bSummertime = false;
    uint8_t m_nLastServiceCode = 0;
    Payload m_LastServiceData;
    int64_t m_nLedTestUntilMs = -1;
    uint8_t m_nLedTestStatus = 0, m_nLedTestTimeslot = 0;

    // Signal processing state (tenths of a dB unless said otherwise).
    double m_dLeft = -400, m_dRight = -400, m_dAverage = -400;
    double m_dReduction = 0; // dB of gain reduction now (positive)
    double m_dOverTimeS = 0; // seconds above the threshold, leaking
    double m_dSanctionLeftS = 0;
    double m_dOvershoot = 0; // dB
    uint16_t m_nLeds = 0;
    bool m_bSanctionSeen = false, m_bWarningSeen = false, m_bReductionSeen = false;
    bool m_bInverted = false;
    int64_t m_nInvertedResultMs = -1;
    unsigned m_nMarker = 0;

    // Schedules.
    bool m_bHeartbeat = true;
    int64_t m_nNextMeterMs = 0, m_nNextHalfMs = 0, m_nNextDebugMs = 0, m_nNextInvertedMs = 0;
    bool m_bColon = false;

    // Traffic.
    uint64_t m_nCommands = 0, m_nReplies = 0, m_nEventReports = 0, m_nEvents = 0;
};

#endif // CSIMLIMITERDEVICE_H

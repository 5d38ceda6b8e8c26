// The limiter model alone, driven by hand with its injected time.
#include "appcommands.h"
#include "csimlimiterdevice.h"
#include "evevent.h"

#include <QtTest>

#include <map>

namespace
{
using Payload = CSimLimiterDevice::Payload;

Payload Command(CSimLimiterDevice& device, uint8_t code, uint8_t param, std::vector<uint8_t> data,
                int64_t nowMs)
{
    std::vector<uint8_t> report(device.Config().outputPayload, 0);
    report[0] = code;
    report[1] = param;
    report[2] = static_cast<uint8_t>(data.size());
    std::copy(data.begin(), data.end(), report.begin() + 3);
    return device.HandleCommand(report.data(), report.size(), nowMs);
}

std::vector<uint8_t> Data(const Payload& reply)
{
    return std::vector<uint8_t>(reply.begin() + 3, reply.begin() + 3 + reply[2]);
}

struct Events
{
    std::vector<std::pair<int64_t, ev_event_t>> list; // time, event
    size_t reports = 0;

    void Run(CSimLimiterDevice& device, int64_t fromMs, int64_t toMs, int64_t stepMs = 10)
    {
        for (int64_t t = fromMs; t <= toMs; t += stepMs)
            for (const Payload& r : device.Tick(t))
            {
                QCOMPARE(int(r[0]), int(REPORT_EVENTS));
                QCOMPARE(int(r[2]) % 3, 0);
                QVERIFY(r[2] <= device.DataCapacity());
                ++reports;
                for (unsigned i = 0; i + 2 < r[2]; i += 3)
                    list.push_back({t, ev_event_t::FromBytes(r.data() + 3 + i)});
            }
    }
    std::vector<std::pair<int64_t, ev_event_t>> Of(uint8_t code) const
    {
        std::vector<std::pair<int64_t, ev_event_t>> out;
        for (const auto& e : list)
            if (e.second.code == code)
                out.push_back(e);
        return out;
    }
    size_t Count(uint8_t code) const { return Of(code).size(); }
};

CSimConfig Model(int model)
{
    CSimConfig c;
    CSimConfig::ForModelCode(model, c);
    c.clockStart = "2024-03-04 10:00:00"; // a Monday
    return c;
}
} // namespace

class TestSimDevice : public QObject
{
    Q_OBJECT

private slots:
    void settingsCount_data();
    void settingsCount();
    void settingsValidateAndStore();
    void lockModelRanges();
    void replyCutToShortReport();
    void clockRunsFromWhenSet();
    void userdataStampedWithClock();
    void timeslotCommit();
    void tableTransfers();
    void bypassCommitAndCurrent();
    void storedTablesAnnounceNewCurrentEntries();
    void unknownAndUnsupportedCommands();
    void heartbeatAndClockEvents();
    void eventCodesByModelAndFirmware_data();
    void eventCodesByModelAndFirmware();
    void musicTriggersDetectionAndSanction();
    void serviceStream();
    void eventsPackedToShortReports();
};

void TestSimDevice::settingsCount_data()
{
    QTest::addColumn<int>("count");
    for (int n : {0, 6, 7, 9, 10, 11, 14})
        QTest::addRow("%d", n) << n;
}

void TestSimDevice::settingsCount()
{
    QFETCH(int, count);
    CSimConfig c = Model(3);
    c.settingsCount = unsigned(count);
    CSimLimiterDevice device(c);
    for (int i = 0; i <= count; ++i)
    {
        const Payload r = Command(device, CMD_GET_SETTING_INFO, uint8_t(i), {}, 0);
        QCOMPARE(int(r[0]), int(CMD_GET_SETTING_INFO));
        QCOMPARE(int(r[1]), 1);
        if (i == count)
            QCOMPARE(int(r[2]), 0); // the end of the list
        else
        {
            QVERIFY(r[2] >= 11);
            QCOMPARE(int(r[3 + r[2] - 1]), 0); // Latin-1 name with its zero
        }
    }
}

void TestSimDevice::settingsValidateAndStore()
{
    CSimLimiterDevice device(Model(3));
    // Threshold (entry 8, two-byte signed): in range stores and takes effect.
    Payload r = Command(device, CMD_SET_SETTING, 8, {0x9C, 0xFF}, 0); // -100
    QCOMPARE(int(r[1]), 1);
    r = Command(device, CMD_SET_SETTING, 8, {0x38, 0xFF}, 0); // -200
    QCOMPARE(int(r[1]), 1);
    QCOMPARE(int(device.State(0).threshold), -200);
    QCOMPARE(Data(Command(device, CMD_GET_SETTING, 8, {}, 0)), (std::vector<uint8_t>{0x38, 0xFF}));
    // Out of range or with the wrong width: refused, nothing changes.
    QCOMPARE(int(Command(device, CMD_SET_SETTING, 8, {0x00, 0x80}, 0)[1]), 0);
    QCOMPARE(int(Command(device, CMD_SET_SETTING, 8, {0x10}, 0)[1]), 0);
    QCOMPARE(int(Command(device, CMD_SET_SETTING, 2, {5}, 0)[1]), 0); // sanction time 10..30
    QCOMPARE(int(Command(device, CMD_SET_SETTING, 2, {25}, 0)[1]), 1);
    QCOMPARE(int(device.State(0).settings[2].value), 25);
    // A range whose lower bound is above its upper bound is refused.
    QCOMPARE(int(Command(device, CMD_SET_SETTING, 5, {0x00, 0xF6}, 0)[1]), 0);
    // The live threshold takes effect without being stored.
    QCOMPARE(int(Command(device, CMD_SET_THRESHOLD, 0, {0x9C, 0xFF}, 0)[1]), 1);
    QCOMPARE(int(device.State(0).threshold), -100);
    QCOMPARE(int(int16_t(device.State(0).settings[8].value)), -200);
    // Beyond the list.
    QCOMPARE(int(Command(device, CMD_SET_SETTING, 11, {0}, 0)[1]), 0);
    QCOMPARE(int(Command(device, CMD_GET_SETTING, 11, {}, 0)[1]), 0);
}

void TestSimDevice::lockModelRanges()
{
    CSimLimiterDevice device(Model(4));
    const CSimDeviceState s = device.State(0);
    // Output values travel 120 dB down: 60..120 dB is -60..0, 100 dB is -1000 tenths.
    QCOMPARE(int(int8_t(s.settings[6].value & 0xFF)), -60);
    QCOMPARE(int(int8_t(s.settings[6].value >> 8)), 0);
    QVERIFY(s.settings[6].maximum <= 0);
    QVERIFY(int16_t(s.settings[9].value) <= 0);
    QVERIFY(s.settings[9].maximum <= 0);
    // Storing 60..120 dB as the tool sends it: 0xC4, 0x00.
    QCOMPARE(int(Command(device, CMD_SET_SETTING, 6, {0xC4, 0x00}, 0)[1]), 1);
    QCOMPARE(int(Command(device, CMD_SET_OUTPUT, 0, {0x38, 0xFF}, 0)[1]), 1); // -200: 100 dB
    QCOMPARE(int(device.State(0).output), -200);
}

void TestSimDevice::replyCutToShortReport()
{
    CSimConfig c = Model(3);
    c.inputPayload = 32;
    c.outputPayload = 32;
    CSimLimiterDevice device(c);
    QCOMPARE(device.DataCapacity(), 29u);
    // "Sanction reset time" plus its zero needs 30 bytes: the zero is cut.
    Payload r = Command(device, CMD_GET_SETTING_INFO, 3, {}, 0);
    QCOMPARE(r.size(), size_t(32));
    QCOMPARE(int(r[2]), 29);
    QCOMPARE(std::string(r.begin() + 13, r.begin() + 32), std::string("Sanction reset time"));
    // A 49-byte name comes back with as much as fits.
    const std::vector<uint8_t> name(25, 'n');
    std::vector<uint8_t> data = name;
    data.push_back(0);
    QCOMPARE(int(Command(device, CMD_SET_USERDATA, 0, data, 0)[1]), 1);
    r = Command(device, CMD_GET_USERDATA, 0, {}, 0);
    QCOMPARE(int(r[2]), 29);
    // The echo of 1F is cut the same way.
    r = Command(device, CMD_SERVICE_1F, 0, std::vector<uint8_t>(29, 7), 0);
    QCOMPARE(int(r[2]), 29);
}

void TestSimDevice::clockRunsFromWhenSet()
{
    CSimLimiterDevice device(Model(3));
    // Sunday 31 December 2023 23:59:58.
    QCOMPARE(int(Command(device, CMD_SET_CLOCK, 0, {59, 23, 31, 12, 23, 6, 58}, 1000)[1]), 1);
    QCOMPARE(Data(Command(device, CMD_GET_CLOCK, 0, {}, 1500)),
             (std::vector<uint8_t>{59, 23, 31, 12, 23, 6}));
    // Three seconds later it is a Monday in 2024.
    QCOMPARE(Data(Command(device, CMD_GET_CLOCK, 0, {}, 4000)), (std::vector<uint8_t>{0, 0, 1, 1, 24, 0}));
    QVERIFY(device.State(4000).clockSet);
    // Impossible dates are refused and the clock keeps running.
    QCOMPARE(int(Command(device, CMD_SET_CLOCK, 0, {0, 0, 30, 2, 24, 0, 0}, 5000)[1]), 0);
    QCOMPARE(int(Command(device, CMD_SET_CLOCK, 0, {60, 0, 1, 2, 24, 0, 0}, 5000)[1]), 0);
    QCOMPARE(int(Command(device, CMD_SET_CLOCK, 0, {0, 0, 1, 2, 24, 0}, 5000)[1]), 0); // 6 bytes
    QCOMPARE(QString::fromStdString(device.State(61000).clock), QString("2024-01-01 00:00:58"));
}

void TestSimDevice::userdataStampedWithClock()
{
    CSimLimiterDevice device(Model(3));
    // Never written: zero date, empty name, 7 bytes.
    Payload r = Command(device, CMD_GET_USERDATA, 0, {}, 0);
    QCOMPARE(Data(r), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(int(Command(device, CMD_SET_CLOCK, 0, {10, 8, 6, 5, 24, 0, 30}, 0)[1]),
             1); // 2024-05-06 08:10:30
    const std::string name = "J\xC3\xB6rg";
    std::vector<uint8_t> data(name.begin(), name.end());
    data.push_back(0);
    // Arrives 95 s later: 08:12.
    QCOMPARE(int(Command(device, CMD_SET_USERDATA, 0, data, 95000)[1]), 1);
    r = Command(device, CMD_GET_USERDATA, 0, {}, 200000);
    std::vector<uint8_t> expected = {12, 8, 6, 5, 24, 0};
    expected.insert(expected.end(), data.begin(), data.end());
    QCOMPARE(Data(r), expected);
}

void TestSimDevice::timeslotCommit()
{
    CSimLimiterDevice device(Model(3));
    QCOMPARE(int(Command(device, CMD_GET_CALENDAR_INFO, 0, {}, 0)[1]), 1);
    const std::vector<uint8_t> before = Data(Command(device, CMD_GET_TIMESLOT_DAY, 2, {}, 0));
    QCOMPARE(before.size(), size_t(9));
    const std::vector<uint8_t> day = {0, 3, 3, 30, 7, 0, 0, 24, 31}; // 03:00, 07:30, 24:00 (mute)
    QCOMPARE(int(Command(device, CMD_GET_CALENDAR_INFO, 0, {}, 0)[1]), 1);
    QCOMPARE(int(Command(device, CMD_SET_TIMESLOT_DAY, 2, day, 0)[1]), 1);
    // Staged, not stored.
    QCOMPARE(Data(Command(device, CMD_GET_TIMESLOT_DAY, 2, {}, 0)), before);
    // A new transfer forgets what was staged and never stored.
    QCOMPARE(int(Command(device, CMD_GET_CALENDAR_INFO, 0, {}, 0)[1]), 1);
    QCOMPARE(int(Command(device, CMD_STORE_TIMESLOTS, 0, {}, 0)[1]), 1);
    QCOMPARE(int(Command(device, CMD_GET_CALENDAR_INFO, 0, {}, 0)[1]), 1);
    QCOMPARE(Data(Command(device, CMD_GET_TIMESLOT_DAY, 2, {}, 0)), before);
    // A whole transfer with its commit stores.
    QCOMPARE(int(Command(device, CMD_GET_CALENDAR_INFO, 0, {}, 0)[1]), 1);
    QCOMPARE(int(Command(device, CMD_SET_TIMESLOT_DAY, 2, day, 0)[1]), 1);
    QCOMPARE(int(Command(device, CMD_STORE_TIMESLOTS, 0, {}, 0)[1]), 1);
    QCOMPARE(int(Command(device, CMD_GET_CALENDAR_INFO, 0, {}, 0)[1]), 1);
    QCOMPARE(Data(Command(device, CMD_GET_TIMESLOT_DAY, 2, {}, 0)), day);
    // Invalid slots are refused: minute 60, hour 24 with minutes, level 32, day 7.
    QCOMPARE(int(Command(device, CMD_SET_TIMESLOT_DAY, 0, {60, 0, 0, 0, 9, 0, 0, 22, 0}, 0)[1]), 0);
    QCOMPARE(int(Command(device, CMD_SET_TIMESLOT_DAY, 0, {1, 24, 0, 0, 9, 0, 0, 22, 0}, 0)[1]), 0);
    QCOMPARE(int(Command(device, CMD_SET_TIMESLOT_DAY, 0, {0, 0, 32, 0, 9, 0, 0, 22, 0}, 0)[1]), 0);
    QCOMPARE(int(Command(device, CMD_SET_TIMESLOT_DAY, 7, day, 0)[1]), 0);
    QCOMPARE(int(Command(device, CMD_SET_TIMESLOT_DAY, 0, {0, 0, 0}, 0)[1]), 0);
    // The slot in force follows the clock: Wednesday 2024-03-06 07:45 is day 2, slot 1.
    QCOMPARE(int(Command(device, CMD_SET_CLOCK, 0, {45, 7, 6, 3, 24, 2, 0}, 0)[1]), 1);
    std::vector<uint8_t> info = Data(Command(device, CMD_GET_CALENDAR_INFO, 0, {}, 0));
    QCOMPARE(int(info[4]), 1);
    QCOMPARE(int(info[5]), 2);
    // Thursday 02:00: Thursday's first slot starts at 00:00.
    QCOMPARE(int(Command(device, CMD_SET_CLOCK, 0, {0, 2, 7, 3, 24, 3, 0}, 0)[1]), 1);
    info = Data(Command(device, CMD_GET_CALENDAR_INFO, 0, {}, 0));
    QCOMPARE(int(info[4]), 0);
    QCOMPARE(int(info[5]), 3);
    // Wednesday 02:00 with a day whose first slot starts at 03:00: Tuesday's last slot.
    QCOMPARE(int(Command(device, CMD_SET_CLOCK, 0, {0, 2, 6, 3, 24, 2, 0}, 0)[1]), 1);
    info = Data(Command(device, CMD_GET_CALENDAR_INFO, 0, {}, 0));
    QCOMPARE(int(info[4]), 2);
    QCOMPARE(int(info[5]), 1);
}

// Every read or write of a table follows its own calendar information: one
// that does not is refused and not executed.
void TestSimDevice::tableTransfers()
{
    CSimLimiterDevice device(Model(3));
    const std::vector<uint8_t> day = {0, 3, 3, 30, 7, 0, 0, 24, 31};
    const std::vector<uint8_t> entry = {0, 9, 1, 6, 24, 30, 17, 2, 6, 24};
    auto status = [&](uint8_t code, uint8_t param, const std::vector<uint8_t>& data = {})
    { return int(Command(device, code, param, data, 0)[1]); };
    // Without the calendar information first.
    QCOMPARE(status(CMD_GET_TIMESLOT_DAY, 0), 0);
    QCOMPARE(status(CMD_SET_BYPASS, 3, entry), 0);
    // Another command ends a transfer.
    QCOMPARE(status(CMD_GET_CALENDAR_INFO, 0), 1);
    QCOMPARE(status(CMD_GET_USERDATA, 0), 1);
    QCOMPARE(status(CMD_GET_TIMESLOT_DAY, 0), 0);
    // A transfer covers one table.
    QCOMPARE(status(CMD_GET_CALENDAR_INFO, 0), 1);
    QCOMPARE(status(CMD_GET_TIMESLOT_DAY, 0), 1);
    QCOMPARE(status(CMD_GET_BYPASS, 0), 0);
    // Its commit ends it: the next write is refused and nothing of it staged.
    QCOMPARE(status(CMD_GET_CALENDAR_INFO, 0), 1);
    QCOMPARE(status(CMD_SET_TIMESLOT_DAY, 4, day), 1);
    QCOMPARE(status(CMD_STORE_TIMESLOTS, 0), 1);
    QCOMPARE(status(CMD_SET_TIMESLOT_DAY, 5, day), 0);
    QCOMPARE(status(CMD_STORE_TIMESLOTS, 0), 0);
    const CSimDeviceState state = device.State(0);
    QCOMPARE(state.timeslots[4], day);
    QVERIFY(state.stagedTimeslots[5] != day);
    QCOMPARE(state.refusedTransfers, 6u);
}

void TestSimDevice::bypassCommitAndCurrent()
{
    CSimLimiterDevice device(Model(1));
    QCOMPARE(Data(Command(device, CMD_GET_CALENDAR_INFO, 0, {}, 0)).size(), size_t(7));
    const std::vector<uint8_t> entry = {0, 9, 1, 6, 24, 30, 17, 2, 6, 24}; // 1 June 09:00 to 2 June 17:30
    QCOMPARE(int(Command(device, CMD_SET_BYPASS, 3, entry, 0)[1]), 1);
    QVERIFY(Data(Command(device, CMD_GET_BYPASS, 3, {}, 0)) != entry);
    QCOMPARE(int(Command(device, CMD_STORE_BYPASSES, 0, {}, 0)[1]), 1);
    QCOMPARE(int(Command(device, CMD_GET_CALENDAR_INFO, 0, {}, 0)[1]), 1);
    QCOMPARE(Data(Command(device, CMD_GET_BYPASS, 3, {}, 0)), entry);
    QCOMPARE(device.State(0).bypassCommits, 1u);
    // Bad entries are refused; a disabled one is taken as it is.
    QCOMPARE(int(Command(device, CMD_GET_CALENDAR_INFO, 0, {}, 0)[1]), 1);
    QCOMPARE(int(Command(device, CMD_SET_BYPASS, 4, {0, 9, 32, 6, 24, 0, 9, 2, 6, 24}, 0)[1]), 0);
    QCOMPARE(int(Command(device, CMD_SET_BYPASS, 4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0)[1]), 1);
    QCOMPARE(int(Command(device, CMD_SET_BYPASS, 10, entry, 0)[1]), 0);
    QCOMPARE(int(Command(device, CMD_SET_BYPASS, 4, {1, 6, 24, 2, 6, 24}, 0)[1]), 0); // date-only form

    // The bypass in force follows the clock, announced by event 16 when it changes.
    QCOMPARE(int(Command(device, CMD_SET_CLOCK, 0, {59, 8, 1, 6, 24, 5, 58}, 0)[1]), 1);
    Events events;
    events.Run(device, 0, 1500);
    QCOMPARE(events.Count(EV_BP_CURRENT), size_t(1));
    QCOMPARE(int(events.Of(EV_BP_CURRENT)[0].second.data), 0xFF);
    events.list.clear();
    events.Run(device, 1510, 4000);
    QCOMPARE(events.Count(EV_BP_CURRENT), size_t(1));
    QCOMPARE(int(events.Of(EV_BP_CURRENT)[0].second.data), 3);
    QCOMPARE(int(device.State(4000).currentBypass), 3);
    // New Year's night of the factory table repeats every year, as two entries
    // on either side of midnight; the first holds through its last minute.
    QCOMPARE(int(Command(device, CMD_SET_CLOCK, 0, {59, 23, 31, 12, 29, 0, 30}, 5000)[1]), 1);
    QCOMPARE(int(Data(Command(device, CMD_GET_CALENDAR_INFO, 0, {}, 5000))[6]), 0);
    QCOMPARE(int(Command(device, CMD_SET_CLOCK, 0, {30, 1, 1, 1, 30, 1, 0}, 5000)[1]), 1);
    QCOMPARE(int(Data(Command(device, CMD_GET_CALENDAR_INFO, 0, {}, 5000))[6]), 1);

    // Date-only format: 6-byte entries, whole days.
    CSimConfig c = Model(3);
    c.bypassFormat = 0;
    CSimLimiterDevice dateOnly(c);
    QCOMPARE(int(Data(Command(dateOnly, CMD_GET_CALENDAR_INFO, 0, {}, 0))[2]), 0);
    QCOMPARE(Data(Command(dateOnly, CMD_GET_BYPASS, 0, {}, 0)).size(), size_t(6));
    QCOMPARE(int(Command(dateOnly, CMD_SET_BYPASS, 5, {4, 3, 24, 4, 3, 24}, 0)[1]), 1);
    QCOMPARE(int(Command(dateOnly, CMD_STORE_BYPASSES, 0, {}, 0)[1]), 1);
    QCOMPARE(int(Data(Command(dateOnly, CMD_GET_CALENDAR_INFO, 0, {}, 0))[6]), 5); // clock starts 2024-03-04
}

// A store that changes the entry in force is announced with the next second,
// as when the clock crosses a boundary; a query in between must not swallow it.
void TestSimDevice::storedTablesAnnounceNewCurrentEntries()
{
    CSimLimiterDevice device(Model(3)); // Monday 10:00: day 0, slot 1, no bypass
    Events events;
    events.Run(device, 0, 1500);
    QCOMPARE(events.Count(EV_TS_CURRENT), size_t(1));
    QCOMPARE(int(events.Of(EV_TS_CURRENT)[0].second.data), 0x0001);
    QCOMPARE(int(events.Of(EV_BP_CURRENT)[0].second.data), 0xFF);

    QCOMPARE(int(Command(device, CMD_GET_CALENDAR_INFO, 0, {}, 2000)[1]), 1);
    QCOMPARE(int(Command(device, CMD_SET_TIMESLOT_DAY, 0, {0, 0, 10, 0, 9, 0, 30, 9, 6}, 2000)[1]), 1);
    QCOMPARE(int(Command(device, CMD_STORE_TIMESLOTS, 0, {}, 2000)[1]), 1);
    QCOMPARE(int(Command(device, CMD_GET_CALENDAR_INFO, 0, {}, 2000)[1]), 1);
    // 3 March 2024 12:00 to 5 March 2024 12:00.
    QCOMPARE(int(Command(device, CMD_SET_BYPASS, 4, {0, 12, 3, 3, 24, 0, 12, 5, 3, 24}, 2000)[1]), 1);
    QCOMPARE(int(Command(device, CMD_STORE_BYPASSES, 0, {}, 2000)[1]), 1);
    QCOMPARE(int(Data(Command(device, CMD_GET_CALENDAR_INFO, 0, {}, 2000))[4]), 2);

    events.list.clear();
    events.Run(device, 2000, 3500);
    QCOMPARE(events.Count(EV_TS_CURRENT), size_t(1));
    QCOMPARE(int(events.Of(EV_TS_CURRENT)[0].second.data), 0x0002);
    QCOMPARE(events.Count(EV_BP_CURRENT), size_t(1));
    QCOMPARE(int(events.Of(EV_BP_CURRENT)[0].second.data), 4);
}

void TestSimDevice::unknownAndUnsupportedCommands()
{
    CSimLimiterDevice vrk2(Model(0));
    for (uint8_t code : {uint8_t(0x03), uint8_t(0x7E), uint8_t(0xC0), uint8_t(CMD_GET_CALENDAR_INFO),
                         uint8_t(CMD_SET_PEAK_ATTACK_TIME)})
    {
        const Payload r = Command(vrk2, code, 0, {1, 2}, 0);
        QCOMPARE(int(r[0]), int(code));
        QCOMPARE(int(r[1]), 0);
        QCOMPARE(int(r[2]), 0);
    }
    // Service commands are taken; B6 only behind its guard.
    CSimLimiterDevice vrk3(Model(3));
    QCOMPARE(int(Command(vrk3, CMD_SERVICE_B4, 0, {0x34, 0x12, 9}, 0)[1]), 1);
    QCOMPARE(int(vrk3.State(0).lastServiceCode), int(CMD_SERVICE_B4));
    QCOMPARE(int(Command(vrk3, CMD_SERVICE_B6, 0, {0x6B, 0xB6, 0xA5, 0x5A, 1}, 0)[1]), 1);
    QCOMPARE(int(Command(vrk3, CMD_SERVICE_B6, 0, {0, 0, 0, 0, 1}, 0)[1]), 0);
    QCOMPARE(int(Command(vrk3, CMD_SERVICE_B5, 0, {1}, 0)[1]), 0);
    // A data length beyond the report is refused.
    std::vector<uint8_t> report(64, 0);
    report[0] = CMD_SERVICE_1F;
    report[2] = 62;
    QCOMPARE(int(vrk3.HandleCommand(report.data(), report.size(), 0)[1]), 0);
}

void TestSimDevice::heartbeatAndClockEvents()
{
    CSimLimiterDevice device(Model(3));
    Events events;
    events.Run(device, 0, 10000);
    // Heartbeat once a second, the colon blinking at 1 Hz, the time with each lit colon.
    QCOMPARE(events.Count(EV_SYS_ALIVE), size_t(11));
    QCOMPARE(events.Count(EV_CLK_COLON), size_t(21));
    QCOMPARE(events.Count(EV_CLK_TIME), size_t(11));
    QCOMPARE(int(events.Of(EV_CLK_TIME)[0].second.data), 1000);
    const auto colon = events.Of(EV_CLK_COLON);
    for (size_t i = 1; i < colon.size(); ++i)
        QCOMPARE(colon[i].second.data != 0, colon[i - 1].second.data == 0);
    // The time comes before the colon in the same report.
    for (size_t i = 0; i + 1 < events.list.size(); ++i)
        if (events.list[i].second.code == EV_CLK_TIME)
            QCOMPARE(int(events.list[i + 1].second.code), int(EV_CLK_COLON));
    // LEDs and meters at 10 Hz.
    QVERIFY(events.Count(EV_FP_LEDS) >= 100 && events.Count(EV_FP_LEDS) <= 101);
    QVERIFY(events.Count(EV_FP_PEAK_LEFT) >= 100);
    // Without heartbeat the rest goes on.
    device.SetHeartbeat(false);
    events.list.clear();
    events.Run(device, 10010, 13000);
    QCOMPARE(events.Count(EV_SYS_ALIVE), size_t(0));
    QVERIFY(events.Count(EV_CLK_TIME) >= 3);
}

void TestSimDevice::eventCodesByModelAndFirmware_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<QList<int>>("absent");
    const QList<int> peak = {EV_FP_PEAK_LEFT, EV_FP_PEAK_RIGHT, EV_FP_REDUCTION};
    const QList<int> level = {EV_FP_LEVEL, EV_FP_FAST_LEVEL, EV_FP_THRESHOLD};
    const QList<int> newCodes = {EV_LIM_THRESHOLD, EV_LIM_OUTPUT};
    const QList<int> oldCodes = {EV_LIM_THRESHOLD_OLD, EV_LIM_OUTPUT_OLD};
    QTest::newRow("VRK2 v5.0") << 0 << 50 << peak + newCodes << level + oldCodes;
    QTest::newRow("VRK3 v4.9") << 2 << 49 << peak + oldCodes << level + newCodes;
    QTest::newRow("VRK3TS v4.5") << 3 << 45 << peak + oldCodes + QList<int>{EV_TS_CURRENT, EV_BP_CURRENT}
                                 << level + newCodes;
    QTest::newRow("ROVIVIV v5.0") << 4 << 50 << level + newCodes + QList<int>{EV_TS_CURRENT}
                                  << peak + oldCodes;
    QTest::newRow("VRK2 no calendar")
        << 0 << 50 << QList<int>{EV_FP_TIMESLOT_LEDS} << QList<int>{EV_TS_CURRENT, EV_BP_CURRENT};
}

void TestSimDevice::eventCodesByModelAndFirmware()
{
    QFETCH(int, model);
    QFETCH(int, firmware);
    QFETCH(QList<int>, present);
    QFETCH(QList<int>, absent);
    CSimConfig c = Model(model);
    c.softwareVersion = uint8_t(firmware);
    CSimLimiterDevice device(c);
    Events events;
    events.Run(device, 0, 3000);
    for (int code : present)
        QVERIFY2(events.Count(uint8_t(code)) > 0, qPrintable(QString("code %1 missing").arg(code)));
    for (int code : absent)
        QVERIFY2(events.Count(uint8_t(code)) == 0, qPrintable(QString("code %1 present").arg(code)));
    if (model == 4)
    {
        // Output level 120 dB down on the wire; the meters in absolute tenths of a dB.
        QCOMPARE(int(int16_t(events.Of(EV_LIM_OUTPUT)[0].second.data)), -200); // 100 dB, day slot
        const int levelTenths = int16_t(events.Of(EV_FP_LEVEL)[0].second.data);
        QVERIFY(levelTenths > 600 && levelTenths < 1200);
    }
}

void TestSimDevice::musicTriggersDetectionAndSanction()
{
    CSimConfig c = Model(3);
    c.clockStart = "2024-03-04 12:00:00"; // the day slot: no timeslot reduction
    CSimLimiterDevice device(c);
    Events events;
    events.Run(device, 0, 2 * 80000, 100);
    std::map<int, int> seen;
    for (const auto& e : events.Of(EV_FP_LEDS))
        for (int bit : {0x01, 0x10, 0x20, 0x40, 0x80})
            if (e.second.data & bit)
                ++seen[bit];
    QVERIFY(seen[0x10] > 0); // detection
    QVERIFY(seen[0x01] > 0); // reduction
    QVERIFY(seen[0x40] > 0); // warning
    QVERIFY(seen[0x20] > 0); // sanction
    QVERIFY(seen[0x80] > 0); // overload
    const CSimDeviceState s = device.State(160000);
    QVERIFY(s.sanctionSeen && s.warningSeen && s.reductionSeen);
    // Reduction meter shows negative tenths while it reduces, and never a positive value.
    bool reduced = false;
    for (const auto& e : events.Of(EV_FP_REDUCTION))
    {
        QVERIFY(int16_t(e.second.data) <= 0);
        reduced |= int16_t(e.second.data) < -10;
    }
    QVERIFY(reduced);
    // Not everything is loud: the quiet break lets the LEDs go dark.
    QVERIFY(events.Of(EV_FP_LEDS).size() > size_t(seen[0x10]));

    // Bypassed through the switches: no reduction at all, the bypass LED on.
    CSimLimiterDevice bypassed(c);
    QCOMPARE(int(Command(bypassed, CMD_SET_SWITCHES, 0, {0x06, 0x00}, 0)[1]), 1);
    Events quiet;
    quiet.Run(bypassed, 0, 80000, 100);
    for (const auto& e : quiet.Of(EV_FP_LEDS))
    {
        QVERIFY(e.second.data & 0x04);
        QVERIFY(!(e.second.data & 0x21));
    }
}

void TestSimDevice::serviceStream()
{
    CSimLimiterDevice device(Model(3));
    Events events;
    events.Run(device, 0, 2000);
    QCOMPARE(events.Count(EV_DBG_THRESHOLD_DB), size_t(0));
    QCOMPARE(int(Command(device, CMD_DEBUG_MODE, 0, {0}, 2000)[1]), 1);
    QCOMPARE(int(Command(device, CMD_SET_VOLUME, 0, {0x0C, 0xFE}, 2000)[1]), 1); // -500
    events.list.clear();
    events.Run(device, 2000, 4000);
    // 20 samples a second of the twelve levels, in code order, 234 before 235.
    for (int code = EV_DBG_TIMESLOT_REDUCTION_DB; code <= EV_DBG_MIC_AVERAGE_PEAK; ++code)
    {
        const size_t n = events.Count(uint8_t(code));
        QVERIFY2(n >= 40 && n <= 41, qPrintable(QString("code %1: %2").arg(code).arg(n)));
    }
    QCOMPARE(int(int16_t(events.Of(EV_DBG_EXTERNALATTENUATION_DB).back().second.data)), -500);
    // Daylight-saving state once on entry; March 31st 2024 and October 27th 2024 as day-month.
    QCOMPARE(events.Count(EV_CLK_DST_PERIOD_START), size_t(1));
    QCOMPARE(int(events.Of(EV_CLK_DST_PERIOD_START)[0].second.data), 31 | (3 << 8));
    QCOMPARE(int(events.Of(EV_CLK_DST_PERIOD_END)[0].second.data), 27 | (10 << 8));
    QCOMPARE(events.Count(EV_CLK_SUMMERTIME), size_t(1));
    // A transition is announced when the clock crosses it.
    QCOMPARE(int(Command(device, CMD_SET_CLOCK, 0, {59, 1, 31, 3, 24, 6, 58}, 4000)[1]), 1);
    events.list.clear();
    events.Run(device, 4000, 7000);
    QCOMPARE(events.Count(EV_CLK_DST_PERIOD_TRANSITION), size_t(1));
    QCOMPARE(int(events.Of(EV_CLK_DST_PERIOD_TRANSITION)[0].second.data), 1);
    // A marked measurement now and then: a left peak that is a multiple of 1111.
    bool marked = false;
    for (const auto& e : events.Of(EV_DBG_LEFT_PEAK_DB))
        marked |= e.second.data != 0 && e.second.data % 1111 == 0;
    QVERIFY(marked);
    // Leaving service mode and unplugging end the stream.
    device.UsbDisconnected();
    events.list.clear();
    events.Run(device, 7000, 8000);
    QCOMPARE(events.Count(EV_DBG_THRESHOLD_DB), size_t(0));
}

void TestSimDevice::eventsPackedToShortReports()
{
    CSimConfig c = Model(3);
    c.inputPayload = 32;
    CSimLimiterDevice device(c);
    QCOMPARE(int(Command(device, CMD_DEBUG_MODE, 0, {0}, 0)[1]), 1);
    Events events;
    events.Run(device, 0, 1000);
    // 29 data bytes hold 9 events; a whole tick of the stream needs more than one report.
    QVERIFY(events.reports > 30);
    const std::vector<CSimLimiterDevice::Payload> packed =
        device.PackEvents(std::vector<CSimLimiterDevice::Event>(20, {EV_SYS_TRACE, 7}));
    QCOMPARE(packed.size(), size_t(3));
    QCOMPARE(int(packed[0][2]), 27);
    QCOMPARE(int(packed[2][2]), 6);
}

QTEST_GUILESS_MAIN(TestSimDevice)
#include "tst_simdevice.moc"

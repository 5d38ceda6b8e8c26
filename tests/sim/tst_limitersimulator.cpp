// The simulated limiter as the tool meets it: published under a temporary
// ZELVO_HID_ROOT, found by the HID manager, driven through CAppDataHandler.
#include "cappdatahandler.h"
#include "climitersimulator.h"
#include "cusbhiddevice.h"
#include "cusbhidmanager.h"
#include "cusbhidpipe.h"

#include <QtTest>

#include <algorithm>

#include <functional>
#include <memory>

#include "simrig.h"

namespace
{
// Says which models must carry a command out. everyCommand() compares it with the configuration
// and expects the handler's call to fail on the others.
enum Needs
{
    Always,
    Calendar,
    PeakLimiter,
};

// One command run through the handler, with the bytes it must put on the wire and the change it
// must leave in the device. The cases of one model share a single simulator, so a case sees what
// the earlier ones changed.
struct CCommandCase
{
    const char* name;
    Needs needs;
    std::function<bool(CAppDataHandler&, int model)> op; // returns the handler's result plus its own checks
    // Compared with the last command the device received. An op that sends several, such as
    // GetSetting, which reads the list first, names the final one here.
    std::function<QByteArray(int model)> sent;           // command, parameter, length, data
    // Null where the case has no device state to check. It is called just for models that support
    // the command.
    std::function<bool(const CSimDeviceState&, int model)> effect;
};

// One day as three slots of three bytes. Bytes 3 and 4, 0 and 10, start slot 1 at 10:00, which
// calendarCommit() relies on when it looks for the slot in force.
const uint8_t kDay[9] = {0, 6, 12, 0, 10, 0, 30, 22, 31};
// An entry in the ten-byte full format. Its third byte is 1, which lets calendarCommit() tell it
// from an entry that was not stored, where that byte is 0.
const uint8_t kBypass[10] = {0, 9, 1, 6, 24, 30, 17, 2, 6, 24};

// Gives its argument back unchanged, so the bytes are compared exactly as the case lists them.
QByteArray Fixed(QByteArray b)
{
    return b;
}

// The table is built on the first call and shared after that. The order of the cases matters:
// SetDeviceClock has to come before GetCalendarInfo, whose expected bypass depends on the date it
// sets.
const std::vector<CCommandCase>& Cases()
{
    static const std::vector<CCommandCase> cases = {
        {"GetSystemInfo", Always,
         [](CAppDataHandler& h, int model)
         {
             // The serial number differs by model, so an answer from the wrong configuration is
             // noticed. Model 0 gives 0021-07-00123, model 4 gives 0021-11-00167: 7 + 4 padded to
             // two digits, 123 + 44 padded to five.
             return h.GetSystemInfo() && h.SystemInfo().Model() == model &&
                    h.SystemInfo().SoftwareVersion() == 50 && h.SystemInfo().HasLimiterControl() &&
                    h.SystemInfo().SerialNumberText() == QString("0021-%1-%2")
                                                             .arg(7 + model, 2, 10, QChar('0'))
                                                             .arg(123 + 11 * model, 5, 10, QChar('0'));
         },
         [](int) {
             return Bytes({0x00, 0, 0});
         },
         nullptr},
        {"GetDeviceClock", Always,
         [](CAppDataHandler& h, int)
         {
             QDateTime t;
             // The clock starts at 12:00:00 from ModelConfig() and keeps running, so the date and
             // hour are compared but not minutes or seconds.
             return h.GetDeviceClock(t) && t.date() == QDate(2024, 3, 4) && t.time().hour() == 12;
         },
         [](int) {
             return Bytes({0x01, 0, 0});
         },
         nullptr},
        {"SetDeviceClock", Always,
         [](CAppDataHandler& h, int)
         { return h.SetDeviceClock(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58))); },
         [](int) {
             // Minute, hour, day, month, year without the century, weekday and second. 31 December
             // 2023 is a Sunday, which is 6 because the days count from Monday as 0. The effect
             // compares just the start of the year, as two seconds later the clock reads 2024.
             return Bytes({0x02, 0, 7, 59, 23, 31, 12, 23, 6, 58});
         },
         [](const CSimDeviceState& s, int) { return s.clockSet && s.clock.rfind("202", 0) == 0; }},
        {"GetUserdata (never written)", Always,
         [](CAppDataHandler& h, int)
         {
             QDateTime t;
             // Filled beforehand, so an empty name afterwards shows that the handler cleared it
             // and did not merely leave it alone.
             QString name = "x";
             return h.GetUserdata(t, name) && !t.isValid() && name.isEmpty();
         },
         [](int) {
             return Bytes({0x20, 0, 0});
         },
         nullptr},
        {"SetUserdata", Always,
         [](CAppDataHandler& h, int) { return h.SetUserdata(QString::fromUtf8("J\xC3\xB6rg")); },
         [](int) {
             // The length counts bytes, not letters: four letters take five bytes in UTF-8, since
             // the second one needs C3 B6, and the closing zero makes six.
             return Bytes({0x21, 0, 6, 'J', 0xC3, 0xB6, 'r', 'g', 0});
         },
         [](const CSimDeviceState& s, int) { return s.userName == "J\xC3\xB6rg"; }},
        {"GetSettingList", Always,
         [](CAppDataHandler& h, int)
         {
             CSettingList list;
             // Setting names are expected as Latin-1, where E8 is a single byte, unlike the user
             // name, which travels as UTF-8. The last check reads a negative value through its
             // signed form.
             return h.GetSettingList(list) && list.Count() == 11 && list.IsValid() &&
                    list.At(0)->name == QString::fromLatin1("Param\xE8tres version") &&
                    list.At(8)->SignedValue() == -100;
         },
         [](int) {
             // The list has entries 0 to 10, and the last request on the wire asks for 11, the
             // index after the last entry. That is where reading the list stops.
             return Bytes({0x04, 11, 0});
         },
         nullptr},
        {"GetSetting", Always,
         [](CAppDataHandler& h, int model)
         {
             CSettingList list;
             uint16_t value = 0;
             // The list is read first because GetSetting() takes it as an argument. The raw value
             // is unsigned, so -200 arrives as 0xFF38 and needs the cast before it is compared.
             return h.GetSettingList(list) && h.GetSetting(list, 9, value) &&
                    int16_t(value) == (model == 4 ? -200 : 0);
         },
         [](int) {
             return Bytes({0x05, 9, 0});
         },
         nullptr},
        {"SetSetting", Always,
         [](CAppDataHandler& h, int)
         {
             CSettingList list;
             return h.GetSettingList(list) && h.SetSetting(list, 8, uint16_t(-150));
         },
         [](int) {
             // Values go low byte first: -150 is 0xFF6A and travels as 6A FF. Setting 8 and the
             // live threshold are the same quantity, so the effect expects both to change.
             return Bytes({0x06, 8, 2, 0x6A, 0xFF});
         },
         [](const CSimDeviceState& s, int)
         { return int16_t(s.settings[8].value) == -150 && s.threshold == -150; }},
        {"SetLimiterThreshold", Always, [](CAppDataHandler& h, int) { return h.SetLimiterThreshold(-123); },
         [](int) {
             // The direct way to the threshold that setting 8 also writes: -123 is 0xFF85, sent as
             // 85 FF.
             return Bytes({0x50, 0, 2, 0x85, 0xFF});
         },
         [](const CSimDeviceState& s, int) { return s.threshold == -123; }},
        {"SetLimiterOutput", Always,
         [](CAppDataHandler& h, int model) { return h.SetLimiterOutput(model == 4 ? -250 : -50); },
         [](int model) {
             // -250 is 0xFF06 and -50 is 0xFFCE. Model 4 is given a different value, so the bytes
             // have to be worked out per model.
             return model == 4 ? Bytes({0x51, 0, 2, 0x06, 0xFF}) : Bytes({0x51, 0, 2, 0xCE, 0xFF});
         },
         [](const CSimDeviceState& s, int model) { return s.output == (model == 4 ? -250 : -50); }},
        {"SetLimiterSwitches", Always, [](CAppDataHandler& h, int) { return h.SetLimiterSwitches(6); },
         [](int) {
             return Bytes({0x52, 0, 2, 6, 0});
         },
         [](const CSimDeviceState& s, int) { return s.switches == 6; }},
        {"SetPeakThresholdOffset", PeakLimiter,
         [](CAppDataHandler& h, int) { return h.SetPeakThresholdOffset(-5); },
         [](int) {
             // The three peak levels take one signed byte each, so -5 is FB. The two cases after
             // this one send 127 and -128, the ends of that range.
             return Bytes({0x60, 0, 1, 0xFB});
         },
         [](const CSimDeviceState& s, int) { return s.peakThresholdOffset == -5; }},
        {"SetPeakTriggerLevel", PeakLimiter,
         [](CAppDataHandler& h, int) { return h.SetPeakTriggerLevel(127); },
         [](int) {
             return Bytes({0x61, 0, 1, 0x7F});
         },
         [](const CSimDeviceState& s, int) { return s.peakTriggerLevel == 127; }},
        {"SetPeakReductionLevel", PeakLimiter,
         [](CAppDataHandler& h, int) { return h.SetPeakReductionLevel(-128); },
         [](int) {
             return Bytes({0x62, 0, 1, 0x80});
         },
         [](const CSimDeviceState& s, int) { return s.peakReductionLevel == -128; }},
        {"SetPeakAttackTime", PeakLimiter, [](CAppDataHandler& h, int) { return h.SetPeakAttackTime(300); },
         [](int) {
             // Times need two bytes: 300 is 0x012C, sent as 2C 01.
             return Bytes({0x63, 0, 2, 0x2C, 0x01});
         },
         [](const CSimDeviceState& s, int) { return s.peakAttackTime == 300; }},
        {"SetPeakReleaseTime", PeakLimiter,
         [](CAppDataHandler& h, int) { return h.SetPeakReleaseTime(500, true); },
         [](int) {
             // The flag travels in the top bit of the time: 500 is 0x01F4, with 0x8000 added it is
             // 0x81F4, sent as F4 81. The device keeps the combined value, 33268.
             return Bytes({0x64, 0, 2, 0xF4, 0x81});
         },
         [](const CSimDeviceState& s, int) { return s.peakReleaseTime == 33268; }},
        {"GetCalendarInfo", Calendar,
         [](CAppDataHandler& h, int)
         {
             cal_info_t info;
             // The clock was set to New Year's Eve 23:59:58 above: the factory New Year bypass is on.
             return h.GetCalendarInfo(info) && info.TimeslotsUsable() && info.BypassesUsable() &&
                    info.FullBypassFormat() && info.HasCurrentSlot() && info.currentBypass == 0;
         },
         [](int) {
             return Bytes({0x40, 0, 0});
         },
         nullptr},
        {"GetTimeslotDay", Calendar,
         [](CAppDataHandler& h, int)
         {
             uint8_t day[9] = {};
             const uint8_t expected[9] = {0, 0, 10, 0, 9, 0, 0, 23, 6}; // Sunday
             return h.GetTimeslotDay(6, day) && std::equal(day, day + 9, expected);
         },
         [](int) {
             return Bytes({0x41, 6, 0});
         },
         nullptr},
        {"SetTimeslotDay", Calendar, [](CAppDataHandler& h, int) { return h.SetTimeslotDay(3, kDay); },
         [](int) {
             return Bytes({0x42, 3, 9, 0, 6, 12, 0, 10, 0, 30, 22, 31});
         },
         [](const CSimDeviceState& s, int)
         {
             // Writing a day changes the staged copy alone. The second check makes sure the table
             // in force still holds something else, which also requires kDay to differ from the
             // factory's day 3.
             return s.stagedTimeslots[3] == std::vector<uint8_t>(kDay, kDay + 9) &&
                    s.timeslots[3] != s.stagedTimeslots[3];
         }},
        {"CommitTimeslots", Calendar, [](CAppDataHandler& h, int) { return h.CommitTimeslots(); },
         [](int) {
             // The count runs from the start of the simulator, so this holds as long as no earlier
             // case commits time slots.
             return Bytes({0x43, 0, 0});
         },
         [](const CSimDeviceState& s, int) { return s.timeslotCommits == 1; }},
        {"GetBypassEntry", Calendar,
         [](CAppDataHandler& h, int)
         {
             uint8_t entry[10] = {};
             const uint8_t expected[10] = {0, 20, 31, 12, 100, 59, 23, 31, 12, 100};
             cal_info_t info; // a table transfer begins with the calendar information
             // The result is not used: on a model without a calendar this call fails as well, and
             // the read after it then gives the failure the case expects. The entry read is also
             // the last command sent, as the expected bytes require.
             h.GetCalendarInfo(info);
             return h.GetBypassEntry(0, entry, 10) && std::equal(entry, entry + 10, expected);
         },
         [](int) {
             return Bytes({0x44, 0, 0});
         },
         nullptr},
        {"SetBypassEntry", Calendar, [](CAppDataHandler& h, int) { return h.SetBypassEntry(9, kBypass, 10); },
         [](int) {
             return Bytes({0x45, 9, 10, 0, 9, 1, 6, 24, 30, 17, 2, 6, 24});
         },
         [](const CSimDeviceState& s, int)
         {
             // Bypasses are staged like days: the entry in force must stay as it was until the
             // commit that follows.
             return s.stagedBypasses[9] == std::vector<uint8_t>(kBypass, kBypass + 10) &&
                    s.bypasses[9] != s.stagedBypasses[9];
         }},
        {"CommitBypasses", Calendar, [](CAppDataHandler& h, int) { return h.CommitBypasses(); },
         [](int) {
             return Bytes({0x46, 0, 0});
         },
         [](const CSimDeviceState& s, int) { return s.bypassCommits == 1; }},
        {"LedTestB0", Always, [](CAppDataHandler& h, int) { return h.LedTestB0(0xE0); },
         [](int) {
             return Bytes({0xB0, 0, 1, 0xE0});
         },
         nullptr},
        {"LedTestB2", Always, [](CAppDataHandler& h, int) { return h.LedTestB2(0xFF); },
         [](int) {
             return Bytes({0xB2, 0, 1, 0xFF});
         },
         nullptr},
        {"SetDebugMode", Always, [](CAppDataHandler& h, int) { return h.SetDebugMode(0); },
         [](int) {
             // The data byte is 0, yet the effect expects the mode to be on: it is the command
             // that switches it, not its value.
             return Bytes({0xB8, 0, 1, 0});
         },
         [](const CSimDeviceState& s, int) { return s.debugMode; }},
        {"SetVolume", Always, [](CAppDataHandler& h, int) { return h.SetVolume(-2000); },
         [](int) {
             // -2000 is 0xF830, low byte first.
             return Bytes({0xB9, 0, 2, 0x30, 0xF8});
         },
         [](const CSimDeviceState& s, int) { return s.volume == -2000; }},
        {"ServiceB1", Always, [](CAppDataHandler& h, int) { return h.ServiceB1(0x11); },
         [](int) {
             return Bytes({0xB1, 0, 1, 0x11});
         },
         nullptr},
        {"ServiceB3", Always, [](CAppDataHandler& h, int) { return h.ServiceB3(0x33); },
         [](int) {
             return Bytes({0xB3, 0, 1, 0x33});
         },
         nullptr},
        {"ServiceB4", Always, [](CAppDataHandler& h, int) { return h.ServiceB4(0x1234, 9); },
         [](int) {
             // The 16-bit argument comes low byte first and the single byte after it, so the
             // length is 3.
             return Bytes({0xB4, 0, 3, 0x34, 0x12, 9});
         },
         [](const CSimDeviceState& s, int) { return s.lastServiceCode == 0xB4; }},
        {"ServiceB5", Always, [](CAppDataHandler& h, int) { return h.ServiceB5(0x55AA); },
         [](int) {
             return Bytes({0xB5, 0, 2, 0xAA, 0x55});
         },
         nullptr},
        {"ServiceB6", Always, [](CAppDataHandler& h, int) { return h.ServiceB6(7); },
         [](int) {
             // The handler puts four fixed bytes ahead of the argument, which is why one byte of
             // input gives a length of 5.
             return Bytes({0xB6, 0, 5, 0x6B, 0xB6, 0xA5, 0x5A, 7});
         },
         [](const CSimDeviceState& s, int) { return s.lastServiceCode == 0xB6; }},
        {"ServiceB7", Always, [](CAppDataHandler& h, int) { return h.ServiceB7(0x0102); },
         [](int) {
             return Bytes({0xB7, 0, 2, 0x02, 0x01});
         },
         nullptr},
        {"Service30", Always, [](CAppDataHandler& h, int) { return h.Service30(3); },
         [](int) {
             return Bytes({0x30, 0, 1, 3});
         },
         nullptr},
        {"Service1F", Always,
         [](CAppDataHandler& h, int)
         {
             const uint8_t data[4] = {1, 2, 0xFE, 0};
             CAppReplyReport reply;
             // The data comes back through the reply. Its last byte is 0 and must still be
             // counted, so the length has to come from the header and not from a terminator.
             return h.Service1F(data, 4, reply) && reply.length() == 4 && reply.byteAt(2) == 0xFE;
         },
         [](int) {
             return Bytes({0x1F, 0, 4, 1, 2, 0xFE, 0});
         },
         nullptr},
    };
    return cases;
}
} // namespace

// Each test builds its own CSimRig, so it starts from a fresh device as ModelConfig() describes it
// and does not depend on the order of the tests.
class TestLimiterSimulator : public QObject
{
    Q_OBJECT

private slots:
    void everyCommand_data();
    void everyCommand();
    void readWholeState_data();
    void readWholeState();
    void calendarCommit();
    void calendarFormats();
    void userdataTimeStamp();
    void unplugAndReplug();
    void traceAndStop();
};

void TestLimiterSimulator::everyCommand_data()
{
    QTest::addColumn<int>("model");
    // The five model codes, 0 to 4. The same number goes into the configuration and is expected
    // back in the system information.
    for (int m = 0; m < 5; ++m)
        QTest::newRow(CSimConfig::ModelName(m).c_str()) << m;
}

void TestLimiterSimulator::everyCommand()
{
    QFETCH(int, model);
    CSimRig rig;
    const CSimConfig config = ModelConfig(model);
    QVERIFY(rig.Start(config));
    for (const CCommandCase& c : Cases())
    {
        // Calendar support is a field of its own in the configuration, while the peak limiter is
        // bit 0x04 of its features.
        const bool supported = c.needs == Always || (c.needs == Calendar && config.hasCalendar) ||
                               (c.needs == PeakLimiter && (config.features & 0x04));
        // Without this, a handler that sent nothing would be credited with the previous case's
        // command.
        rig.sim->ClearTrace();
        const bool result = c.op(rig.handler, model);
        // Works both ways: a supported command must succeed, and one the model lacks must be
        // reported as failed.
        QVERIFY2(result == supported,
                 qPrintable(QString("%1: %2 (%3)").arg(c.name).arg(result).arg(rig.handler.LastError())));
        // Checked for unsupported commands too, so the handler has to send them and learn of the
        // refusal from the device. Hex text makes a mismatch readable in the log.
        QCOMPARE(rig.LastCommand().toHex(' '), Fixed(c.sent(model)).toHex(' '));
        // A refused command is not expected to change anything, so its effect is left out.
        if (supported && c.effect)
            QVERIFY2(c.effect(rig.sim->State(), model), c.name);
    }
}

void TestLimiterSimulator::readWholeState_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("reportSize");
    // Every model runs with both report sizes, because the size limits how much of a name fits
    // into a report.
    for (int size : {32, 64})
        for (int m = 0; m < 5; ++m)
            QTest::addRow("%s/%d", CSimConfig::ModelName(m).c_str(), size) << m << size;
}

void TestLimiterSimulator::readWholeState()
{
    QFETCH(int, model);
    QFETCH(int, reportSize);
    CSimRig rig;
    CSimConfig config = ModelConfig(model, uint16_t(reportSize));
    QVERIFY(rig.Start(config));
    // The pipe's length includes the report number ahead of the payload, so 32 is seen as 33 and
    // 64 as 65.
    QCOMPARE(int(rig.manager->device(0)->pipe(0)->inputReportLength()), reportSize + 1);
    QVERIFY(rig.handler.GetSystemInfo());
    QCOMPARE(int(rig.handler.SystemInfo().Model()), model);
    CSettingList list;
    QVERIFY(rig.handler.GetSettingList(list));
    QCOMPARE(list.Count(), 11);
    // Short reports cut long names to what fits; the entries stay valid.
    QVERIFY(list.At(3)->name.startsWith("Sanction reset"));
    if (config.hasCalendar)
    {
        cal_info_t info;
        QVERIFY(rig.handler.GetCalendarInfo(info));
        uint8_t day[9];
        for (uint8_t d = 0; d < 7; ++d)
            QVERIFY(rig.handler.GetTimeslotDay(d, day));
        uint8_t entry[10];
        // Asked again because each table transfer begins with the calendar information, and the
        // days above were a transfer of their own.
        QVERIFY(rig.handler.GetCalendarInfo(info));
        // The entry length comes from the device's own answer, so the buffer must hold the longer
        // form of ten bytes.
        for (uint8_t b = 0; b < 10; ++b)
            QVERIFY(rig.handler.GetBypassEntry(b, entry, info.BypassEntryLength()));
    }
    // The longest name the reports carry both ways comes back whole; one more byte is refused.
    const int longest = rig.handler.MaxUserdataNameBytes();
    // Three header bytes and six more share the report with the name. A 32-byte report leaves 23
    // bytes for it; a 64-byte one would leave 55, so there the limit of 49 applies.
    QCOMPARE(longest, std::min(49, reportSize - 3 - 6));
    const QString name = QString(longest, QChar('a'));
    // Tried just where the report size sets the limit, which here means the 32-byte reports.
    if (longest < 49)
        QVERIFY(!rig.handler.SetUserdata(name + QChar('a')));
    QCOMPARE(rig.handler.SetUserdata(name), true);
    QDateTime stamp;
    QString back;
    QVERIFY(rig.handler.GetUserdata(stamp, back));
    QCOMPARE(back, name);
    // Before anything was written the stamp is invalid, as the GetUserdata case shows, so a valid
    // one means the device stamped this write.
    QVERIFY(stamp.isValid());
    // The event stream arrives with the front-panel codes of the model.
    QTRY_VERIFY_WITH_TIMEOUT(rig.receiver.Count(EV_SYS_ALIVE) >= 2, 10000);
    // Checked without waiting: the two heartbeats above have given the other events time to
    // arrive.
    for (uint8_t code :
         {EV_FP_LEDS, EV_FP_TIMESLOT_LEDS, EV_CLK_TIME, EV_CLK_COLON, EV_LIM_THRESHOLD, EV_LIM_OUTPUT})
        QVERIFY2(rig.receiver.Count(code) > 0, qPrintable(QString::number(code)));
    // Model 4 reports a level where the others report peaks, so each model must send one kind and
    // must not send the other.
    const bool lock = model == 4;
    QCOMPARE(rig.receiver.Count(EV_FP_PEAK_LEFT) > 0, !lock);
    QCOMPARE(rig.receiver.Count(EV_FP_LEVEL) > 0, lock);
}

// Days and bypasses are written to a staged copy and take effect with their commit. The test first
// abandons transfers, then commits with nothing staged, and last stores both tables and reads them
// back. GetCalendarInfo() before each transfer is what drops whatever was staged earlier.
void TestLimiterSimulator::calendarCommit()
{
    CSimRig rig;
    QVERIFY(rig.Start(ModelConfig(3)));
    cal_info_t info;
    uint8_t before[9], after[9];
    QVERIFY(rig.handler.GetCalendarInfo(info));
    // The factory's day is kept for comparison; both abandoned attempts below must leave exactly
    // these nine bytes.
    QVERIFY(rig.handler.GetTimeslotDay(3, before));
    // A transfer that ends without its store command stores nothing.
    QVERIFY(rig.handler.GetCalendarInfo(info));
    QVERIFY(rig.handler.SetTimeslotDay(3, kDay));
    QVERIFY(rig.handler.GetTimeslotDay(3, after));
    QVERIFY(std::equal(before, before + 9, after));
    QVERIFY(rig.handler.GetCalendarInfo(info));
    QVERIFY(rig.handler.SetBypassEntry(9, kBypass, 10));
    // The next transfer starts afresh: committing it does not bring the abandoned day back.
    QVERIFY(rig.handler.GetCalendarInfo(info));
    // A commit with nothing staged since the last calendar request succeeds and keeps the stored
    // table.
    QVERIFY(rig.handler.CommitTimeslots());
    QVERIFY(rig.handler.GetCalendarInfo(info));
    QVERIFY(rig.handler.CommitBypasses());
    QVERIFY(rig.handler.GetCalendarInfo(info));
    QVERIFY(rig.handler.GetTimeslotDay(3, after));
    QVERIFY(std::equal(before, before + 9, after));
    uint8_t entry[10];
    QVERIFY(rig.handler.GetCalendarInfo(info));
    QVERIFY(rig.handler.GetBypassEntry(9, entry, 10));
    // kBypass has 1 in this byte, so 0 shows that the abandoned entry did not get into the table.
    QCOMPARE(int(entry[2]), 0);
    // With the commit both tables are stored.
    QVERIFY(rig.handler.GetCalendarInfo(info));
    for (uint8_t d = 0; d < 7; ++d)
        QVERIFY(rig.handler.SetTimeslotDay(d, kDay));
    // One commit stores all seven days together.
    QVERIFY(rig.handler.CommitTimeslots());
    QVERIFY(rig.handler.GetCalendarInfo(info));
    QVERIFY(rig.handler.SetBypassEntry(9, kBypass, 10));
    QVERIFY(rig.handler.CommitBypasses());
    QVERIFY(rig.handler.GetCalendarInfo(info));
    for (uint8_t d = 0; d < 7; ++d)
    {
        QVERIFY(rig.handler.GetTimeslotDay(d, after));
        QVERIFY(std::equal(kDay, kDay + 9, after));
    }
    QVERIFY(rig.handler.GetCalendarInfo(info));
    QVERIFY(rig.handler.GetBypassEntry(9, entry, 10));
    QVERIFY(std::equal(kBypass, kBypass + 10, entry));
    // The slot in force follows the stored table (Monday 12:00 is now slot 1, from 10:00).
    QVERIFY(rig.handler.GetCalendarInfo(info));
    // The simulated clock started on Monday, 4 March 2024, and days count from Monday as 0.
    QCOMPARE(int(info.currentDay), 0);
    QCOMPARE(int(info.currentSlot), 1);
    // A change of the slot in force is announced: Monday 09:59:58, and slot 1 begins at 10:00.
    QVERIFY(rig.handler.SetDeviceClock(QDateTime(QDate(2024, 3, 4), QTime(9, 59, 58))));
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(rig.receiver.events.begin(), rig.receiver.events.end(),
                                         [](const ev_event_t& e)
                                         { return e.code == EV_TS_CURRENT && e.data == 0x0001; }),
                             15000);
    // A date-only read of a full-format table fails on its length.
    QVERIFY(rig.handler.GetCalendarInfo(info));
    QVERIFY(!rig.handler.GetBypassEntry(0, entry, 6));
}

void TestLimiterSimulator::calendarFormats()
{
    // A limiter with four slots a day and date-only bypass entries.
    CSimConfig config = ModelConfig(3);
    // Four slots make a day longer than the nine bytes the handler works with, and format 0 cuts a
    // bypass entry from ten bytes to six.
    config.slotsPerDay = 4;
    config.bypassFormat = 0;
    CSimRig rig;
    QVERIFY(rig.Start(config));
    cal_info_t info;
    QVERIFY(rig.handler.GetCalendarInfo(info));
    // The two tables are judged separately: the days are unusable for the host while the bypasses
    // stay usable.
    QVERIFY(!info.TimeslotsUsable());
    QVERIFY(info.BypassesUsable());
    QCOMPARE(info.BypassEntryLength(), 6u);
    // Its days do not have the nine bytes of three slots.
    uint8_t day[9];
    QVERIFY(!rig.handler.GetTimeslotDay(0, day));
    // Bypasses move in the date-only form only, and are stored by their commit.
    QVERIFY(rig.handler.GetCalendarInfo(info));
    uint8_t entry[10];
    // The handler must refuse a reply of the wrong length and not fill part of the buffer; the
    // same entry is then read with the right one.
    QVERIFY(!rig.handler.GetBypassEntry(2, entry, 10));
    QVERIFY(rig.handler.GetBypassEntry(2, entry, 6));
    const uint8_t expected[6] = {12, 7, 25, 14, 7, 25};
    QVERIFY(std::equal(expected, expected + 6, entry));
    const uint8_t written[6] = {1, 2, 26, 3, 2, 26};
    // The refused ten-byte write goes to the same entry as the good one after it, so a trace of it
    // would show when entry 4 is read back.
    QVERIFY(!rig.handler.SetBypassEntry(4, kBypass, 10));
    QVERIFY(rig.handler.SetBypassEntry(4, written, 6));
    QVERIFY(rig.handler.CommitBypasses());
    // Just the one accepted commit is counted.
    QCOMPARE(rig.sim->State().bypassCommits, 1u);
    QVERIFY(rig.handler.GetCalendarInfo(info));
    QVERIFY(rig.handler.GetBypassEntry(4, entry, 6));
    QVERIFY(std::equal(written, written + 6, entry));
}

void TestLimiterSimulator::userdataTimeStamp()
{
    CSimRig rig;
    QVERIFY(rig.Start(ModelConfig(1)));
    // Set to a full minute, so the stamp has almost 60 seconds before its minute would change and
    // the checks below would fail.
    const QDateTime set(QDate(2024, 5, 6), QTime(7, 8, 0));
    QVERIFY(rig.handler.SetDeviceClock(set));
    QVERIFY(rig.handler.SetUserdata("Installer"));
    QDateTime stamp;
    QString name;
    QVERIFY(rig.handler.GetUserdata(stamp, name));
    QCOMPARE(name, QString("Installer"));
    QCOMPARE(stamp.date(), set.date());
    QCOMPARE(stamp.time().hour(), 7);
    QCOMPARE(stamp.time().minute(), 8);
    // The device clock ran on from the time it was set.
    QDateTime now;
    QVERIFY(rig.handler.GetDeviceClock(now));
    // A window of two minutes instead of an exact time, because the device clock moves on between
    // the calls.
    QVERIFY(now >= QDateTime(QDate(2024, 5, 6), QTime(7, 8)) &&
            now <= QDateTime(QDate(2024, 5, 6), QTime(7, 10)));
}

void TestLimiterSimulator::unplugAndReplug()
{
    CSimRig rig;
    QVERIFY(rig.Start(ModelConfig(4)));
    QVERIFY(rig.handler.SetLimiterThreshold(-111));
    // Switched on so that there is something for the unplugging to reset; the threshold above is
    // the value that must survive it.
    QVERIFY(rig.handler.SetDebugMode(0));
    QVERIFY(rig.sim->Unplug());
    QVERIFY(!rig.sim->IsPlugged());
    // The handler still holds the pipe of the pulled device, and the command has to end in a
    // failure.
    QVERIFY(!rig.handler.GetSystemInfo());
    QVERIFY(!QFile::exists(QString::fromStdString(rig.sim->NodePath())) || rig.sim->NodePath().empty());
    QVERIFY(rig.sim->Plug());
    // A fresh manager and pipe are needed, as the old ones belong to the node that went away.
    // Attach() drops them itself before it looks again.
    QVERIFY(rig.Attach());
    QVERIFY(rig.handler.GetSystemInfo());
    // Stored and live values survive the cable; service mode does not.
    const CSimDeviceState s = rig.sim->State();
    QCOMPARE(int(s.threshold), -111);
    QVERIFY(!s.debugMode);
    QTRY_VERIFY_WITH_TIMEOUT(rig.receiver.Count(EV_SYS_ALIVE) >= 1, 10000);
}

void TestLimiterSimulator::traceAndStop()
{
    CSimRig rig;
    QVERIFY(rig.Start(ModelConfig(0)));
    rig.sim->ClearTrace();
    QVERIFY(rig.handler.GetSystemInfo());
    // The trace is filled by the simulator while the test runs, so the test waits until it holds
    // at least a command and one more report.
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim->Trace().size() >= 2, 10000);
    bool sawCommand = false, sawReply = false;
    for (const CSimTraceEntry& e : rig.sim->Trace())
    {
        sawCommand |= e.direction == CSimTraceEntry::In && e.Code() == CMD_GET_SYSTEMINFO;
        // The third byte is the data length: system information comes back as 16 bytes.
        sawReply |=
            e.direction == CSimTraceEntry::Out && e.Code() == CMD_GET_SYSTEMINFO && e.payload[2] == 16;
        // Entries hold the whole report with its padding, 64 bytes in either direction, however
        // little data the header names.
        QCOMPARE(e.payload.size(), size_t(64));
    }
    QVERIFY(sawCommand && sawReply);
    for (const CSimTraceEntry& e : rig.sim->Trace())
        if (e.direction == CSimTraceEntry::In)
            QVERIFY(QString::fromStdString(e.Text()).endsWith(" < 00 00 00")); // header and named data only
    // The path is copied while the simulator still runs, because it is needed after Stop() to see
    // that the file has gone.
    const QString node = QString::fromStdString(rig.sim->NodePath());
    QVERIFY(QFile::exists(node));
    // The host lets go first, so the simulator is stopped without a reader still attached to its
    // node.
    rig.Detach();
    rig.sim->Stop();
    QVERIFY(!rig.sim->IsRunning());
    QVERIFY(!QFile::exists(node));
}

// An event loop without a display is enough: the handler's signals have to reach the receiver on
// this thread while the QTRY checks wait.
QTEST_GUILESS_MAIN(TestLimiterSimulator)
#include "tst_limitersimulator.moc"

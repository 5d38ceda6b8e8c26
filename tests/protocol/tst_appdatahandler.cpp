// The transaction engine and every command against a scripted device that is
// published under a temporary ZELVO_HID_ROOT and reached through the real
// Linux backend, pipe and reader thread.
#include "cappdatahandler.h"
#include "cdevicedatetime.h"
#include "cusbhiddevice.h"
#include "cusbhidmanager.h"
#include "cusbhidpipe.h"
#include "scripteddevice.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

// Receives the handler's signals on the test (GUI) thread, as the window does.
class CReceiver : public QObject
{
    Q_OBJECT
public:
    // Filled only by the slots below. Tests wait with the QTRY macros, which run the event loop,
    // before they read these lists; without a running loop, signals queued from the reader thread
    // would not be delivered.
    QList<ev_event_t> events;
    QList<CAppReplyReport> debug;

public slots:
    void slot_pAsyncEvent(CAppDataHandler*, ev_event_t e) { events.append(e); }
    void slot_pAsyncDebug(CAppDataHandler*, CAppReplyReport r) { debug.append(r); }
};

namespace
{
// Takes int rather than char so that values above 127, such as 0xE0, and run-time ints can stand
// in the braces without a narrowing error. Each value keeps its low 8 bits.
QByteArray Bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

// Builds the 16-byte identity reply that GetSystemInfo() expects; rejectedReplies() shows that 15
// or 17 bytes are refused. Byte 1 carries the software number and byte 8 the model, so
// SystemInfoBytes(3, 45) puts 45 at offset 1 and 3 at offset 8. The other bytes are fixed filler
// for these tests.
QByteArray SystemInfoBytes(int model, int sw)
{
    QByteArray b(16, '\0');
    b[1] = char(sw);
    b[3] = 0x06;
    b[4] = char(123);
    b[6] = 7;
    b[7] = 64;
    b[8] = char(model);
    return b;
}

// One published device, the manager that found it and the handler attached to it.
// Destroyed in reverse: the manager stops the reader before the handler goes.
struct CRig
{
    QTemporaryDir dir;
    CScriptedDevice device;
    CReceiver receiver;
    CAppDataHandler handler;
    std::unique_ptr<CUsbHidManager> manager;

    // The length counts the report ID byte, so the default of 65 means 64 bytes of payload.
    explicit CRig(uint16_t reportLength = 65) : device(reportLength) {}

    // Brings the rig up in a fixed order: publish the device, enumerate it, connect the receiver,
    // hand the pipe to the handler, start reading, then wait for the connection. It returns false
    // at the first step that fails, so callers wrap it in QVERIFY.
    bool Attach()
    {
        if (!dir.isValid())
            return false;
        // The variable is process-wide, so each new rig points the backend at its own temporary
        // directory before it enumerates. Two rigs alive at once would share the later setting.
        qputenv("ZELVO_HID_ROOT", QFile::encodeName(dir.path()));
        std::string error;
        if (!device.Publish(dir.path(), &error))
        {
            qWarning("publish: %s", error.c_str());
            return false;
        }
        manager = std::make_unique<CUsbHidManager>();
        manager->setFilter(0x22F1, 0x0010, std::string(), std::string(), -1);
        // A zero result alone is not enough: device(0) below needs at least one device in the
        // list.
        if (manager->enumerate() != 0 || manager->deviceCount() == 0)
            return false;
        CUsbHidPipe* pipe = manager->device(0)->pipe(0);
        if (!pipe)
            return false;
        // Connected before startReading(), so that a report arriving as soon as the reader runs
        // already has a receiver.
        handler.ConnectSignals(&receiver, &CReceiver::slot_pAsyncEvent, &CReceiver::slot_pAsyncDebug, true);
        handler.setPipe(pipe);
        if (!handler.startReading())
            return false;
        // Unasked reports reach only connections that exist.
        QElapsedTimer t;
        t.start();
        while (device.Publisher().ConnectionCount() == 0 && t.elapsed() < 30000)
            QTest::qWait(5);
        // The loop ends on a connection or on the 30 s limit, so the count is read again to tell
        // the two apart.
        return device.Publisher().ConnectionCount() > 0;
    }
};

// One row of the command table. The operation runs the handler method and also checks what it
// decoded from the scripted reply, while the bytes that reached the device are compared separately
// in commands().
struct CCommandCase
{
    const char* name;
    // May be empty for commands that need no particular reply data. commands() tests it before the
    // call, because calling an empty std::function throws.
    std::function<void(CScriptedDevice&)> setup;
    std::function<bool(CAppDataHandler&)> op;
    // Starts at byte 1 of the report, behind the report ID. Words go low byte first: 1000 is
    // 0x03E8 and is sent as E8 03, and -123 is 0xFF85 and is sent as 85 FF. The release time
    // carries its enable flag in the top bit: 500 is 0x01F4, sent as F4 81 when enabled and F4 01
    // when disabled.
    QByteArray sent; // payload: command, parameter, length, data
};

// The table is built once and returned by reference, so the index stored in a test row by
// commands_data() still names the same case when commands() looks it up.
const std::vector<CCommandCase>& CommandCases()
{
    static const std::vector<CCommandCase> cases = {
        {"GetSystemInfo", [](CScriptedDevice& d) { d.SetAnswer(CMD_GET_SYSTEMINFO, SystemInfoBytes(3, 45)); },
         [](CAppDataHandler& h) { return h.GetSystemInfo() && h.SystemInfo().Model() == 3; },
         Bytes({0x00, 0, 0})},
        {"GetDeviceClock",
         [](CScriptedDevice& d) {
             // The order is minute, hour, day, month, year since 2000, then a sixth byte the
             // expected value does not depend on; this decodes to 2024-06-15 08:30 UTC.
             // SetDeviceClock in the next case sends the same first five fields, then 6 for a
             // Sunday, then the seconds.
             d.SetAnswer(CMD_GET_CLOCK, Bytes({30, 8, 15, 6, 24, 5}));
         },
         [](CAppDataHandler& h)
         {
             QDateTime dt;
             return h.GetDeviceClock(dt) && dt == QDateTime(QDate(2024, 6, 15), QTime(8, 30), Qt::UTC);
         },
         Bytes({0x01, 0, 0})},
        {"SetDeviceClock", nullptr,
         [](CAppDataHandler& h)
         { return h.SetDeviceClock(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58))); },
         Bytes({0x02, 0, 7, 59, 23, 31, 12, 23, 6, 58})},
        {"GetUserdata",
         [](CScriptedDevice& d) {
             // A 6-byte time stamp in the clock's layout comes first, then the name with its
             // ending zero. The sixth byte is 0 here and 5 in the clock case, yet the same date is
             // expected, so it must not affect the result.
             d.SetAnswer(CMD_GET_USERDATA, Bytes({30, 8, 15, 6, 24, 0, 'J', 'o', 0}));
         },
         [](CAppDataHandler& h)
         {
             QDateTime dt;
             QString name;
             return h.GetUserdata(dt, name) && name == QLatin1String("Jo") &&
                    dt == QDateTime(QDate(2024, 6, 15), QTime(8, 30), Qt::UTC);
         },
         Bytes({0x20, 0, 0})},
        {"SetUserdata", nullptr, [](CAppDataHandler& h) { return h.SetUserdata(QStringLiteral("Jan")); },
         Bytes({0x21, 0, 4, 'J', 'a', 'n', 0})},
        {"GetCalendarInfo",
         [](CScriptedDevice& d) {
             // The last of the seven bytes is the current bypass, which is why the check below
             // looks for 9.
             d.SetAnswer(CMD_GET_CALENDAR_INFO, Bytes({7, 3, 1, 10, 2, 6, 9}));
         },
         [](CAppDataHandler& h)
         {
             cal_info_t info;
             return h.GetCalendarInfo(info) && info.TimeslotsUsable() && info.currentBypass == 9;
         },
         Bytes({0x40, 0, 0})},
        {"GetTimeslotDay",
         [](CScriptedDevice& d) {
             d.SetAnswer(CMD_GET_TIMESLOT_DAY, Bytes({0, 8, 3, 30, 12, 0, 0, 22, 31}));
         },
         [](CAppDataHandler& h)
         {
             // Zeroed first, so a method that returned true without filling the buffer would fail
             // the checks on bytes 1 and 8. The day number itself travels in the parameter byte,
             // as the 3 in the expected command shows.
             uint8_t day[9] = {};
             return h.GetTimeslotDay(3, day) && day[1] == 8 && day[8] == 31;
         },
         Bytes({0x41, 3, 0})},
        {"SetTimeslotDay", nullptr,
         [](CAppDataHandler& h)
         {
             // Nine different values, so a swapped or missing byte shows up in the comparison with
             // the sent report.
             const uint8_t day[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
             return h.SetTimeslotDay(6, day);
         },
         Bytes({0x42, 6, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {"CommitTimeslots", nullptr, [](CAppDataHandler& h) { return h.CommitTimeslots(); },
         Bytes({0x43, 0, 0})},
        {"GetBypassEntry full",
         [](CScriptedDevice& d) {
             // A full entry has 10 bytes. Without bytes 0, 1, 5 and 6 it leaves 24, 12, 100, 26,
             // 12, 100, which is the 6-byte date-only form written by the SetBypassEntry case.
             d.SetAnswer(CMD_GET_BYPASS, Bytes({0, 8, 24, 12, 100, 0, 9, 26, 12, 100}));
         },
         [](CAppDataHandler& h)
         {
             uint8_t e[10] = {};
             return h.GetBypassEntry(9, e, 10) && e[4] == 100 && e[7] == 26;
         },
         Bytes({0x44, 9, 0})},
        {"SetBypassEntry date-only", nullptr,
         [](CAppDataHandler& h)
         {
             const uint8_t e[6] = {24, 12, 100, 26, 12, 100};
             return h.SetBypassEntry(2, e, 6);
         },
         Bytes({0x45, 2, 6, 24, 12, 100, 26, 12, 100})},
        {"CommitBypasses", nullptr, [](CAppDataHandler& h) { return h.CommitBypasses(); },
         Bytes({0x46, 0, 0})},
        {"SetLimiterThreshold", nullptr, [](CAppDataHandler& h) { return h.SetLimiterThreshold(-123); },
         Bytes({0x50, 0, 2, 0x85, 0xFF})},
        {"SetLimiterOutput", nullptr, [](CAppDataHandler& h) { return h.SetLimiterOutput(-195); },
         Bytes({0x51, 0, 2, 0x3D, 0xFF})},
        {"SetLimiterSwitches", nullptr, [](CAppDataHandler& h) { return h.SetLimiterSwitches(6); },
         Bytes({0x52, 0, 2, 6, 0})},
        {"SetPeakThresholdOffset", nullptr, [](CAppDataHandler& h) { return h.SetPeakThresholdOffset(-128); },
         Bytes({0x60, 0, 1, 0x80})},
        {"SetPeakTriggerLevel", nullptr, [](CAppDataHandler& h) { return h.SetPeakTriggerLevel(127); },
         Bytes({0x61, 0, 1, 0x7F})},
        {"SetPeakReductionLevel low byte", nullptr,
         [](CAppDataHandler& h) { return h.SetPeakReductionLevel(128); }, Bytes({0x62, 0, 1, 0x80})},
        {"SetPeakAttackTime", nullptr, [](CAppDataHandler& h) { return h.SetPeakAttackTime(1000); },
         Bytes({0x63, 0, 2, 0xE8, 0x03})},
        {"SetPeakReleaseTime enabled", nullptr,
         [](CAppDataHandler& h) { return h.SetPeakReleaseTime(500, true); }, Bytes({0x64, 0, 2, 0xF4, 0x81})},
        {"SetPeakReleaseTime disabled", nullptr,
         [](CAppDataHandler& h) { return h.SetPeakReleaseTime(500, false); },
         Bytes({0x64, 0, 2, 0xF4, 0x01})},
        {"LedTestB0", nullptr, [](CAppDataHandler& h) { return h.LedTestB0(0xE0); },
         Bytes({0xB0, 0, 1, 0xE0})},
        {"ServiceB1", nullptr, [](CAppDataHandler& h) { return h.ServiceB1(5); }, Bytes({0xB1, 0, 1, 5})},
        {"LedTestB2", nullptr, [](CAppDataHandler& h) { return h.LedTestB2(0xFF); },
         Bytes({0xB2, 0, 1, 0xFF})},
        {"ServiceB3", nullptr, [](CAppDataHandler& h) { return h.ServiceB3(7); }, Bytes({0xB3, 0, 1, 7})},
        {"ServiceB4", nullptr, [](CAppDataHandler& h) { return h.ServiceB4(0x1234, 9); },
         Bytes({0xB4, 0, 3, 0x34, 0x12, 9})},
        {"ServiceB5", nullptr, [](CAppDataHandler& h) { return h.ServiceB5(0xABCD); },
         Bytes({0xB5, 0, 2, 0xCD, 0xAB})},
        {"ServiceB6 guard", nullptr,
         [](CAppDataHandler& h)
         {
             // ServiceB6 sends the stored guard ahead of its own argument, low byte first:
             // 0x11223344 becomes 44 33 22 11, then the 3. The guard must therefore be set before
             // the call. Each case has its own handler, so the value does not leak into other
             // rows.
             h.SetServiceGuard(0x11223344u);
             return h.ServiceB6(3);
         },
         Bytes({0xB6, 0, 5, 0x44, 0x33, 0x22, 0x11, 3})},
        {"ServiceB7", nullptr, [](CAppDataHandler& h) { return h.ServiceB7(1); }, Bytes({0xB7, 0, 2, 1, 0})},
        {"SetDebugMode", nullptr, [](CAppDataHandler& h) { return h.SetDebugMode(0); },
         Bytes({0xB8, 0, 1, 0})},
        {"SetVolume", nullptr, [](CAppDataHandler& h) { return h.SetVolume(-2000); },
         Bytes({0xB9, 0, 2, 0x30, 0xF8})},
        {"Service30", nullptr, [](CAppDataHandler& h) { return h.Service30(1); }, Bytes({0x30, 0, 1, 1})},
        {"Service1F",
         [](CScriptedDevice& d) {
             d.SetAnswer(CMD_SERVICE_1F, Bytes({7, 8, 9}));
         },
         [](CAppDataHandler& h)
         {
             const uint8_t data[3] = {1, 2, 3};
             CAppReplyReport reply;
             // byteAt() counts from the first data byte, not from the start of the report, so
             // index 2 is the third answer byte, 9.
             return h.Service1F(data, 3, reply) && reply.byteAt(2) == 9;
         },
         Bytes({0x1F, 0, 3, 1, 2, 3})},
        {"GetSetting short reply", [](CScriptedDevice& d) { d.SetAnswer(CMD_GET_SETTING, Bytes({0x2A})); },
         [](CAppDataHandler& h)
         {
             // The device answers with one byte although the value is a word. The missing high
             // byte must read as zero, both in the returned value and in the list entry.
             CSettingList list;
             for (int i = 0; i < 3; ++i)
             {
                 setting_t e;
                 e.valid = true;
                 // Leftover value bytes that the read must replace completely. If the high byte
                 // were kept, the entry would read 0x772A instead of 0x2A.
                 e.descriptor[0] = 0x77;
                 e.descriptor[1] = 0x77;
                 list.Append(e);
             }
             uint16_t value = 0xFFFF;
             return h.GetSetting(list, 2, value) && value == 0x2A && list.At(2)->Value() == 0x2A;
         },
         Bytes({0x05, 2, 0})},
        {"SendWordCommand with parameter", nullptr,
         [](CAppDataHandler& h) { return h.SendWordCommand(0x55, 0x0102, 7); }, Bytes({0x55, 7, 2, 2, 1})},
        {"SetSetting two-byte", nullptr,
         [](CAppDataHandler& h)
         {
             // All nine entries are marked valid because a single invalid entry makes the handler
             // refuse the whole list, as settingWriteOutsideList() checks.
             CSettingList list;
             for (int i = 0; i < 9; ++i)
             {
                 setting_t e;
                 e.valid = true;
                 // Descriptor byte 2 decides the width of a write: 4 makes entry 8 a two-byte
                 // setting, so -123 goes out as 85 FF with length 2. With 1, only one byte would
                 // be sent.
                 e.descriptor[2] = i == 8 ? 4 : 1;
                 list.Append(e);
             }
             return h.SetSetting(list, 8, uint16_t(-123)) && list.At(8)->SignedValue() == -123;
         },
         Bytes({0x06, 8, 2, 0x85, 0xFF})},
        {"SetSetting one-byte", nullptr,
         [](CAppDataHandler& h)
         {
             // Type 1 is a one-byte setting, so 0x0102 loses its high byte: 2 is sent with length
             // 1, and the entry holds 2 afterwards.
             CSettingList list;
             for (int i = 0; i < 2; ++i)
             {
                 setting_t e;
                 e.valid = true;
                 e.descriptor[2] = 1;
                 list.Append(e);
             }
             return h.SetSetting(list, 1, 0x0102) && list.At(1)->Value() == 2;
         },
         Bytes({0x06, 1, 1, 2})},
    };
    return cases;
}
} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name. The tests that talk to a device build their own CRig, so no queue, scripted
// answer or received report carries over between rows.
class TestAppDataHandler : public QObject
{
    Q_OBJECT

private slots:
    void commands_data();
    void commands();
    void reportSizes_data();
    void reportSizes();
    void rejectedReplies_data();
    void rejectedReplies();
    void timeout();
    void lateReplyDiscarded();
    void replyToAnotherCommandSkipped_data();
    void replyToAnotherCommandSkipped();
    void reply101st();
    void eventSplitting_data();
    void eventSplitting();
    void serviceReport();
    void connectSignalsTwice();
    void settingList_data();
    void settingList();
    void settingWriteOutsideList();
    void unplugDuringTransaction();
    void noPipe();
    void nameLimit_data();
    void nameLimit();
    void truncateUtf8_data();
    void truncateUtf8();
};

void TestAppDataHandler::commands_data()
{
    // Rows carry only an index because a case holds std::function members, which are simpler to
    // look up in the table than to pass as test data.
    QTest::addColumn<int>("index");
    const auto& cases = CommandCases();
    for (size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << int(i);
}

void TestAppDataHandler::commands()
{
    QFETCH(int, index);
    const CCommandCase& c = CommandCases()[size_t(index)];
    CRig rig;
    QVERIFY(rig.Attach());
    if (c.setup)
        c.setup(rig.device);
    QVERIFY2(c.op(rig.handler), qPrintable(rig.handler.LastError()));
    const QList<QByteArray> sent = rig.device.Received();
    // Exactly one report may go out per command; a repeat or an extra query by the handler would
    // fail here.
    QCOMPARE(sent.size(), 1);
    // The whole output report: report ID 0, the command, then zeros.
    QByteArray expected(65, '\0');
    // Replaces as many bytes as it inserts, so the expected report keeps its length of 65, and the
    // comparison also covers the size and the zero padding.
    expected.replace(1, c.sent.size(), c.sent);
    QCOMPARE(sent[0].toHex(' '), expected.toHex(' '));
}

void TestAppDataHandler::reportSizes_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("16 data bytes (17)") << 17;
    QTest::newRow("32 data bytes (33)") << 33;
    QTest::newRow("64 data bytes (65)") << 65;
}

// Runs the same exchange at three report sizes to show that the limits follow the report length
// and not a fixed 64 bytes.
void TestAppDataHandler::reportSizes()
{
    QFETCH(int, length);
    CRig rig{static_cast<uint16_t>(length)};
    QVERIFY(rig.Attach());
    // Four bytes go to the report ID, the command, the parameter or status, and the length. That
    // leaves 13, 29 and 61 data bytes for the three rows.
    const int capacity = length - 4;
    rig.device.SetAnswer(CMD_GET_SYSTEMINFO, SystemInfoBytes(1, 50));
    // A 16-byte identity does not fit a 17-byte report: the device's reply is cut
    // and its length byte claims more than the report holds, so it must fail.
    QCOMPARE(rig.handler.GetSystemInfo(), capacity >= 16);
    QCOMPARE(int(rig.handler.SystemInfo().Model()), capacity >= 16 ? 1 : 0);

    // The longest name must also come back whole behind the 6-byte time stamp.
    const int longest = std::min(capacity - 6, 49);
    QCOMPARE(rig.handler.MaxUserdataNameBytes(), longest);
    const QString fits(longest, QLatin1Char('n'));
    QVERIFY(rig.handler.SetUserdata(fits));
    // The identity request was the first report, the name the second.
    QCOMPARE(rig.device.ReceivedCount(), 2);
    QCOMPARE(rig.device.Received().last().size(), length);
    // Byte 3 is the length byte. It counts the ending zero too, hence one more than the name.
    QCOMPARE(int(uint8_t(rig.device.Received().last()[3])), longest + 1);
    // One byte too many is refused before anything is written, so the received count below stays
    // at 2.
    QVERIFY(!rig.handler.SetUserdata(fits + QLatin1Char('x')));
    QVERIFY(rig.handler.LastError().contains(QLatin1String("installer name")));
    QCOMPARE(rig.device.ReceivedCount(), 2);
    // No ending zero is added. In the 17-byte report the stamp and name fill all 13 data bytes (6
    // + 7), so the handler must end the name at the end of the data instead of looking for a zero.
    rig.device.SetAnswer(CMD_GET_USERDATA, Bytes({30, 8, 15, 6, 24, 0}) + fits.toLatin1());
    QDateTime stamp;
    QString back;
    QVERIFY2(rig.handler.GetUserdata(stamp, back), qPrintable(rig.handler.LastError()));
    QCOMPARE(back, fits);

    // Events: a length byte that claims more yields only the whole events inside.
    QByteArray events = Bytes({REPORT_EVENTS, 1, 255});
    // Byte i has the value i, and an event takes three bytes, so event k has code 3k. With 13 data
    // bytes there are 4 whole events, the last with code 9, and the 13th byte is left over.
    for (int i = 0; i < capacity; ++i)
        events.append(char(i));
    rig.device.Send(events);
    QTRY_COMPARE_WITH_TIMEOUT(rig.receiver.events.size(), capacity / 3, 30000);
    QCOMPARE(int(rig.receiver.events.last().code), (capacity / 3 - 1) * 3);
}

void TestAppDataHandler::rejectedReplies_data()
{
    QTest::addColumn<int>("replyCommand");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("dataSize");
    // -1 leaves the length byte matching the data; other values override it with a false claim.
    QTest::addColumn<int>("lengthByte");

    QTest::newRow("accepted") << 0x00 << 1 << 16 << -1;
    QTest::newRow("other command") << 0x01 << 1 << 16 << -1;
    QTest::newRow("status 0 with data") << 0x00 << 0 << 16 << -1;
    QTest::newRow("status 2") << 0x00 << 2 << 16 << -1;
    QTest::newRow("15 bytes") << 0x00 << 1 << 15 << -1;
    QTest::newRow("17 bytes") << 0x00 << 1 << 17 << -1;
    // A 65-byte report holds 61 data bytes, so 62 is the smallest claim that runs past its end.
    QTest::newRow("length beyond the report") << 0x00 << 1 << 16 << 62;
    QTest::newRow("length 255") << 0x00 << 1 << 16 << 255;
}

void TestAppDataHandler::rejectedReplies()
{
    QFETCH(int, replyCommand);
    QFETCH(int, status);
    QFETCH(int, dataSize);
    QFETCH(int, lengthByte);

    CRig rig;
    QVERIFY(rig.Attach());
    CScriptedDevice::Answer a;
    // Appending and then truncating yields the requested size from one identity: 17 gets one extra
    // byte, 15 loses the last one, and 16 stays as it is.
    a.data = SystemInfoBytes(4, 52) + QByteArray(dataSize > 16 ? dataSize - 16 : 0, '\x01');
    a.data.truncate(dataSize);
    a.replyCommand = replyCommand;
    a.status = uint8_t(status);
    a.lengthByte = lengthByte;
    rig.device.SetAnswer(CMD_GET_SYSTEMINFO, a);
    // Comparing with QLatin1String compares the text, not the pointers. Only the first row expects
    // success.
    const bool accepted = QTest::currentDataTag() == QLatin1String("accepted");
    QCOMPARE(rig.handler.GetSystemInfo(), accepted);
    QCOMPARE(int(rig.handler.SystemInfo().Model()), accepted ? 4 : 0); // unchanged on failure
    QCOMPARE(int(rig.handler.QueuedReplies()), 0);                     // consumed either way
    if (!accepted)
        QVERIFY(!rig.handler.LastError().isEmpty());
}

void TestAppDataHandler::timeout()
{
    CRig rig;
    QVERIFY(rig.Attach());
    CScriptedDevice::Answer silent;
    silent.silent = true;
    rig.device.SetAnswer(CMD_GET_SYSTEMINFO, silent);
    QElapsedTimer t;
    t.start();
    QVERIFY(!rig.handler.GetSystemInfo());
    // The command's limit is 1000 ms; the margin of 50 ms absorbs timer granularity.
    QVERIFY(t.elapsed() >= 950);
    QVERIFY(rig.handler.LastError().contains(QLatin1String("no reply")));
    // The handler gives up after one attempt and does not send the command again.
    QCOMPARE(rig.device.ReceivedCount(), 1);
}

void TestAppDataHandler::lateReplyDiscarded()
{
    CRig rig;
    QVERIFY(rig.Attach());
    CScriptedDevice::Answer silent;
    silent.silent = true;
    rig.device.SetAnswer(CMD_GET_SYSTEMINFO, silent);
    // The request is built by hand because TransactTimeout() takes the limit as an argument. 50 ms
    // lets the command expire quickly, where GetSystemInfo() would wait the full second.
    CAppSendReport request;
    rig.handler.pipe()->outputReportLength(&request);
    request.setCommand(CMD_GET_SYSTEMINFO);
    request.setLength(0);
    CAppReplyReport reply;
    QVERIFY(!rig.handler.TransactTimeout(request, reply, 50));

    // The late answer (model 2) arrives and waits in the queue ...
    rig.device.Send(CScriptedDevice::Reply(CMD_GET_SYSTEMINFO, 1, SystemInfoBytes(2, 45)));
    // Waiting for the queue fixes the order: the old reply must be there before the next command
    // goes out.
    QTRY_COMPARE_WITH_TIMEOUT(int(rig.handler.QueuedReplies()), 1, 30000);
    // ... and is never taken as the answer to the next command (model 3).
    rig.device.SetAnswer(CMD_GET_SYSTEMINFO, SystemInfoBytes(3, 45));
    // Both replies carry the same command byte, so that byte cannot tell them apart. Only dropping
    // what was queued before the command is sent makes model 3 the result.
    QVERIFY(rig.handler.GetSystemInfo());
    QCOMPARE(int(rig.handler.SystemInfo().Model()), 3);
}

void TestAppDataHandler::replyToAnotherCommandSkipped_data()
{
    QTest::addColumn<int>("stale"); // replies to CMD_GET_BYPASS sent ahead of the answer
    QTest::addColumn<bool>("answered");
    QTest::newRow("one stale reply") << 1 << true;
    QTest::newRow("three stale replies") << 3 << true;
    QTest::newRow("stale replies only") << 3 << false;
}

void TestAppDataHandler::replyToAnotherCommandSkipped()
{
    // The late answers of a command that timed out (or of a program killed mid-read)
    // come ahead of the answer: they are skipped, within the command's time limit.
    QFETCH(int, stale);
    QFETCH(bool, answered);
    CRig rig;
    QVERIFY(rig.Attach());
    CScriptedDevice* device = &rig.device;
    rig.device.SetResponder(
        [device, stale, answered](const QByteArray& command, QByteArray& reply)
        {
            // Sent from inside the responder, so the stale replies go out before the real answer,
            // which the device sends only after this function returns.
            for (int i = 0; i < stale; ++i)
                device->Send(CScriptedDevice::Reply(CMD_GET_BYPASS, 1, Bytes({i, 0, 0, 0, 0, 0})));
            // Byte 0 of a received report is the report ID, so the command is in byte 1. Returning
            // false leaves the command unanswered.
            if (!answered || command.size() < 2 || uint8_t(command[1]) != CMD_GET_SYSTEMINFO)
                return false;
            reply = CScriptedDevice::Reply(CMD_GET_SYSTEMINFO, 1, SystemInfoBytes(3, 50));
            return true;
        });
    QCOMPARE(rig.handler.GetSystemInfo(), answered);
    if (answered)
    {
        QCOMPARE(int(rig.handler.SystemInfo().Model()), 3);
    }
    else
    {
        // The skipped replies neither count as an answer nor change the error: the command still
        // ends at its normal limit and names itself in the message.
        QCOMPARE(rig.handler.LastError(), QStringLiteral("no reply to command 0x00 within 1000 ms"));
        QCOMPARE(int(rig.handler.SystemInfo().Model()), 0);
    }
}

// The queue holds 100 replies. When it is full the newest reply is dropped, not the oldest, so
// numbers 0 to 99 survive and number 100 is lost.
void TestAppDataHandler::reply101st()
{
    CRig rig;
    QVERIFY(rig.Attach());
    // Replies nobody asked for; sent in small batches so the socket never drops one.
    for (int i = 0; i < 101; ++i)
    {
        // The data byte numbers the replies, so the loop below can check both order and content.
        rig.device.Send(CScriptedDevice::Reply(CMD_GET_SETTING, 1, Bytes({i})));
        if (i % 10 == 9)
            QTRY_COMPARE_WITH_TIMEOUT(int(rig.handler.ReceivedReplies()), i + 1, 30000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(int(rig.handler.ReceivedReplies()), 101, 30000);
    // Received counts the dropped reply as well: 101 received = 100 queued + 1 dropped.
    QCOMPARE(int(rig.handler.DroppedReplies()), 1);
    QCOMPARE(int(rig.handler.QueuedReplies()), 100);
    for (int i = 0; i < 100; ++i)
    {
        CAppReplyReport r;
        QVERIFY(rig.handler.TakeReply(r, 0));
        QCOMPARE(int(r.byteAt(0)), i); // the 100 queued replies stayed intact
    }
    CAppReplyReport r;
    // Taking from an empty queue with a wait of 0 fails at once.
    QVERIFY(!rig.handler.TakeReply(r, 0));
    // After 100 replies in and 100 out, both indices are back at 0. A dropped reply that had moved
    // the write index would show up here.
    QCOMPARE(int(rig.handler.Replies().ReadIndex()), 0);
    QCOMPARE(int(rig.handler.Replies().WriteIndex()), 0);
}

void TestAppDataHandler::eventSplitting_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QByteArray>("expected"); // code, data low, data high per event

    // An event is a code byte and a data word, low byte first: 50, 0x17, 0x09 is code 50 with data
    // 0x0917. Seven bytes give two events, and the leftover 0x99 must not start a third.
    QTest::newRow("7 bytes: two events, 7th ignored")
        << Bytes({0xE0, 1, 7, 50, 0x17, 0x09, 51, 1, 0, 0x99}) << Bytes({50, 0x17, 0x09, 51, 1, 0});
    QTest::newRow("length 2: none") << Bytes({0xE0, 1, 2, 1, 0}) << QByteArray();
    QTest::newRow("length 3: one") << Bytes({0xE0, 1, 3, 1, 0, 0}) << Bytes({1, 0, 0});
    // Unlike a reply to a command, an event report with status 0 is still delivered.
    QTest::newRow("status ignored") << Bytes({0xE0, 0, 3, 0x3C, 0x85, 0xFF}) << Bytes({0x3C, 0x85, 0xFF});
}

void TestAppDataHandler::eventSplitting()
{
    QFETCH(QByteArray, report);
    QFETCH(QByteArray, expected);
    CRig rig;
    QVERIFY(rig.Attach());
    rig.device.Send(report);
    // A marker event in a second report: once it is in, everything before it is too.
    rig.device.Send(Bytes({0xE0, 1, 3, 0x02, 0x34, 0x12}));
    // The empty check comes first because last() needs an element. The marker value 0x1234 does
    // not occur in the rows above, so a tested event cannot end the wait early.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.receiver.events.isEmpty() && rig.receiver.events.last().data == 0x1234,
                             30000);
    QByteArray got;
    // Stops one short of the end to leave out the marker event.
    for (int i = 0; i < rig.receiver.events.size() - 1; ++i)
    {
        const ev_event_t& e = rig.receiver.events[i];
        got.append(char(e.code));
        got.append(char(e.data & 0xFF));
        got.append(char(e.data >> 8));
    }
    QCOMPARE(got.toHex(' '), expected.toHex(' '));
    QCOMPARE(int(rig.handler.ReceivedReplies()), 0); // the reply queue is not touched
    QCOMPARE(int(rig.handler.QueuedReplies()), 0);
}

void TestAppDataHandler::serviceReport()
{
    CRig rig;
    QVERIFY(rig.Attach());
    rig.device.Send(Bytes({0xEF, 1, 4, 9, 8, 7, 6}));
    QTRY_COMPARE_WITH_TIMEOUT(rig.receiver.debug.size(), 1, 30000);
    QCOMPARE(int(rig.receiver.debug[0].command()), 0xEF);
    QCOMPARE(int(rig.receiver.debug[0].byteAt(3)), 6);
    // The receiver gets the whole 65-byte report, although its length byte claims only 4 data
    // bytes.
    QCOMPARE(int(rig.receiver.debug[0].size()), 65);
    QCOMPARE(int(rig.handler.QueuedReplies()), 0);
}

// Connecting the same receiver repeatedly must not multiply the deliveries. One report of each
// kind is sent between two events, and the event with code 2 marks the end.
void TestAppDataHandler::connectSignalsTwice()
{
    CRig rig;
    QVERIFY(rig.Attach()); // connects once
    rig.handler.ConnectSignals(&rig.receiver, &CReceiver::slot_pAsyncEvent, &CReceiver::slot_pAsyncDebug,
                               true);
    rig.handler.ConnectSignals(&rig.receiver, &CReceiver::slot_pAsyncEvent, &CReceiver::slot_pAsyncDebug,
                               true);
    rig.device.Send(Bytes({0xE0, 1, 3, 1, 0, 0}));
    rig.device.Send(Bytes({0xEF, 1, 0}));
    rig.device.Send(CScriptedDevice::Reply(0x05, 1, QByteArray()));
    rig.device.Send(Bytes({0xE0, 1, 3, 2, 0, 0}));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.receiver.events.isEmpty() && rig.receiver.events.last().code == 2, 30000);
    // Delivers signals that are still queued. Without this, a second copy of the last event could
    // arrive after the counts were checked and go unnoticed.
    QCoreApplication::processEvents();
    QCOMPARE(rig.receiver.events.size(), 2);
    QCOMPARE(rig.receiver.debug.size(), 1);
    QCOMPARE(int(rig.handler.QueuedReplies()), 1); // the reply went to the queue alone
}

void TestAppDataHandler::settingList_data()
{
    QTest::addColumn<int>("shortEntry");    // index of an entry with 9 data bytes, -1 none
    QTest::addColumn<int>("oversizeEntry"); // index of an entry whose length byte exceeds the report
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::newRow("11 entries") << -1 << -1 << true << 11;
    QTest::newRow("9-byte descriptor fails") << 4 << -1 << false << 11;
    QTest::newRow("length beyond the report fails") << -1 << 7 << false << 11;
}

// The handler asks for entries by index until the device answers with no data. A bad entry makes
// the result false, but it keeps its place in the list as invalid and reading goes on, so later
// entries keep their indices.
void TestAppDataHandler::settingList()
{
    QFETCH(int, shortEntry);
    QFETCH(int, oversizeEntry);
    QFETCH(bool, ok);
    QFETCH(int, count);
    CRig rig;
    QVERIFY(rig.Attach());
    rig.device.SetResponder(
        [shortEntry, oversizeEntry](const QByteArray& cmd, QByteArray& reply)
        {
            // Byte 2 is the parameter byte, which carries the entry index.
            const int n = uint8_t(cmd[2]);
            if (uint8_t(cmd[1]) != CMD_GET_SETTING_INFO)
                return false;
            QByteArray data;
            // From index 11 on, the reply has a good status but no data, which ends the list.
            if (n < 11)
            {
                // A 10-byte descriptor: the value word, the type in byte 2, and the minimum in
                // bytes 5 and 6, where 38 FF is 0xFF38 or -200. Entry 8 gets type 4 so that it is
                // a two-byte setting.
                data = Bytes({n, 0, n == 8 ? 4 : 1, 0, 0, 0x38, 0xFF, 0xC8, 0, 0});
                data += "Entry" + QByteArray::number(n) + QByteArray(1, '\0');
                if (n == shortEntry)
                    data.truncate(9);
            }
            reply = CScriptedDevice::Reply(CMD_GET_SETTING_INFO, 1, data, n == oversizeEntry ? 62 : -1);
            return true;
        });
    CSettingList list;
    QCOMPARE(rig.handler.GetSettingList(list), ok);
    QCOMPARE(list.Count(), count);
    // Eleven entries plus the request that gets the empty answer. The count is the same in the
    // failing rows, so a bad entry does not stop the reading.
    QCOMPARE(rig.device.ReceivedCount(), 12);
    const int bad = shortEntry >= 0 ? shortEntry : oversizeEntry;
    if (bad >= 0)
    {
        QVERIFY(!list.At(bad)->valid);
        QVERIFY(list.At(bad)->name.isEmpty());
    }
    if (ok)
    {
        QCOMPARE(list.At(8)->name, QStringLiteral("Entry8"));
        QVERIFY(list.At(8)->IsTwoByte());
        QCOMPARE(int(list.At(8)->Minimum()), -200);
        QCOMPARE(int(uint8_t(rig.device.Received()[10][2])), 10); // parameter byte = entry index
    }
}

void TestAppDataHandler::settingWriteOutsideList()
{
    CRig rig;
    QVERIFY(rig.Attach());
    CSettingList list;
    for (int i = 0; i < 10; ++i)
    {
        setting_t e;
        e.valid = true;
        list.Append(e);
    }
    // Valid indices are 0 to 9, so 10 is just past the end.
    QVERIFY(!rig.handler.SetSetting(list, 10, 5)); // the pilot tone gain of a 10-entry list
    list.Append(setting_t());                      // an invalid entry makes the list invalid
    QVERIFY(!rig.handler.SetSetting(list, 1, 5));
    // Both writes were refused before anything reached the device.
    QCOMPARE(rig.device.ReceivedCount(), 0);
    // A refused write still leaves the value in the entry.
    CSettingList good;
    setting_t e;
    e.valid = true;
    good.Append(e);
    CScriptedDevice::Answer refuse;
    refuse.status = 0;
    rig.device.SetAnswer(CMD_SET_SETTING, refuse);
    QVERIFY(!rig.handler.SetSetting(good, 0, 9));
    // SetSetting() returns false here, yet the list already shows 9. Callers cannot take the entry
    // as proof that the device accepted the value.
    QCOMPARE(int(good.At(0)->Value()), 9);
}

void TestAppDataHandler::unplugDuringTransaction()
{
    CRig rig;
    QVERIFY(rig.Attach());
    // Atomic because the device's command callback sets it while the unplug thread polls it.
    std::atomic<bool> asked{false};
    CScriptedDevice::Answer silent;
    silent.silent = true;
    rig.device.SetAnswer(CMD_GET_SYSTEMINFO, silent);
    rig.device.SetOnCommand([&asked](const QByteArray&) { asked = true; });
    // The device goes away while the handler waits for its reply.
    std::thread unplug(
        [&]
        {
            // Waits until the command has arrived, so the unplug falls inside the transaction. As
            // the device stays silent, the handler is still waiting at that point.
            while (!asked.load())
                std::this_thread::yield();
            rig.device.Publisher().Unpublish();
        });
    // The reader sees the hang-up and fails the waiting command with that reason
    // (not with the time limit).
    QVERIFY(!rig.handler.GetSystemInfo());
    unplug.join();
    QVERIFY2(rig.handler.LastError().contains(QLatin1String("disconnected")),
             qPrintable(rig.handler.LastError()));
    // Every further command fails without writing.
    QVERIFY(!rig.handler.SetDebugMode(0));
    QVERIFY2(rig.handler.LastError().contains(QLatin1String("present")), qPrintable(rig.handler.LastError()));
    // Only the first command was ever written; the one after the unplug did not reach the device.
    QCOMPARE(rig.device.ReceivedCount(), 1);
    // Destroying the pipe detaches it from the handler.
    rig.manager->removeAllDevices();
    // The handler holds a plain pointer to a pipe owned by the manager's device, so the pointer
    // must be cleared when the pipe is destroyed. Later commands then fail with their own message
    // instead of using it.
    QVERIFY(rig.handler.pipe() == nullptr);
    QVERIFY(!rig.handler.GetSystemInfo());
    QCOMPARE(rig.handler.LastError(), QStringLiteral("no limiter attached"));
}

void TestAppDataHandler::noPipe()
{
    CAppDataHandler handler;
    QVERIFY(!handler.IsConnected());
    QVERIFY(!handler.GetSystemInfo());
    QVERIFY(!handler.SetUserdata(QStringLiteral("x")));
    CAppSendReport request;
    CAppReplyReport reply;
    QVERIFY(!handler.Transact(request, reply));
    // The initial identity already counts as valid, with model 0, so IsValid() does not tell
    // whether a device has been read.
    QVERIFY(handler.SystemInfo().IsValid());
    QCOMPARE(int(handler.SystemInfo().Model()), 0);
}

void TestAppDataHandler::nameLimit_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("limit");
    QTest::newRow("32-byte reports") << 33 << 33 << 23;
    QTest::newRow("short reply") << 65 << 17 << 7;
    QTest::newRow("short command") << 17 << 65 << 12;
    QTest::newRow("the device keeps 49") << 65 << 65 << 49;
    QTest::newRow("too short for any") << 5 << 5 << 0;
}

// The rows agree with the smallest of output - 5 (four header bytes and the ending zero), input -
// 10 (four header bytes and the 6-byte stamp) and 49, but not below 0. For 17 and 65 that is 12,
// 55 and 49, so 12; for 65 and 17 it is 60, 7 and 49, so 7.
void TestAppDataHandler::nameLimit()
{
    QFETCH(int, output);
    QFETCH(int, input);
    QFETCH(int, limit);
    QCOMPARE(CAppDataHandler::MaxUserdataNameBytes(unsigned(output), unsigned(input)), limit);
}

void TestAppDataHandler::truncateUtf8_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("cut");
    QTest::newRow("fits") << "Jan" << 3 << "Jan";
    QTest::newRow("ASCII") << "Jansen" << 3 << "Jan";
    // The name takes 4 characters but 5 bytes. A limit of 2 would end inside the second character,
    // so the cut moves back to the J; a limit of 3 keeps it.
    QTest::newRow("two-byte character not split") << QString::fromUtf8("J\xc3\xb8rn") << 2 << "J";
    QTest::newRow("two-byte character kept")
        << QString::fromUtf8("J\xc3\xb8rn") << 3 << QString::fromUtf8("J\xc3\xb8");
    QTest::newRow("three-byte character") << QString::fromUtf8("a\xe2\x82\xac") << 3 << "a";
    // One letter and a 4-byte character need 5 bytes, so a limit of 4 leaves only the letter. In
    // the QString that character is two units, which must be kept or dropped together. The literal
    // is split before the b because b is a hex digit and would otherwise extend the \x80 escape.
    QTest::newRow("surrogate pair") << QString::fromUtf8("a\xf0\x9f\x98\x80"
                                                         "b")
                                    << 4 << "a";
    QTest::newRow("surrogate pair kept") << QString::fromUtf8("a\xf0\x9f\x98\x80"
                                                              "b")
                                         << 5 << QString::fromUtf8("a\xf0\x9f\x98\x80");
    QTest::newRow("zero") << "Jan" << 0 << "";
    // A negative limit gives an empty string, like zero.
    QTest::newRow("negative") << "Jan" << -1 << "";
}

void TestAppDataHandler::truncateUtf8()
{
    QFETCH(QString, text);
    QFETCH(int, maxBytes);
    QFETCH(QString, cut);
    const QString result = CAppDataHandler::TruncateUtf8(text, maxBytes);
    QCOMPARE(result, cut);
    // The limit counts UTF-8 bytes, not characters. A negative limit is raised to 0, since a size
    // cannot be below that.
    QVERIFY(result.toUtf8().size() <= std::max(maxBytes, 0));
}

// Creates a QCoreApplication, which provides the event loop for the waits and needs no display.
// The moc output is included below because the Q_OBJECT classes are declared in this source file.
QTEST_GUILESS_MAIN(TestAppDataHandler)
#include "tst_appdatahandler.moc"

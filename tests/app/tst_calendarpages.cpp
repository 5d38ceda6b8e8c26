// The timeslot and bypass pages against the simulated limiter: what the
// connection reads, what the store buttons write and commit, what a failure
// leaves behind, and the current timeslot and bypass from the events.
#include "calendarhelpers.h"
#include "cbypasswidget.h"
#include "clanguage.h"
#include "ctimeslotswidget.h"

#include <QFrame>
#include <QStackedWidget>
#include <QtTest>

using namespace calendar;

class TestCalendarPages : public QObject
{
    Q_OBJECT

private slots:
    void retrieveFillsEditors_data();
    void retrieveFillsEditors();
    void modelsWithoutCalendar_data();
    void modelsWithoutCalendar();
    void unusableCalendarFailsTheRead_data();
    void unusableCalendarFailsTheRead();
    void currentFromEvents_data();
    void currentFromEvents();
    void dayNamesFromSystemLocale();
    void markerFollowsDeviceClockUntilLost();
    void storeWritesInOrderAndCommits();
    void failedStoreCommitsNothing_data();
    void failedStoreCommitsNothing();
    void failedCommitStopsTheSequence_data();
    void failedCommitStopsTheSequence();
    void invalidBypassStopsBeforeAnyTransfer();

private:
    static CSimConfig Config(const char* clock = "2024-01-01 02:00:00")
    {
        CSimConfig config = CAppFixture::ConfigForModel(3);
        config.clockStart = clock; // a Monday, in the New Year's night bypass (entry 1)
        // A yearly entry across New Year, which the bypass editor refuses, and a festival weekend.
        config.bypassEntries = {{0, 20, 31, 12, 100, 0, 4, 1, 1, 100}, {0, 18, 12, 7, 25, 0, 2, 14, 7, 25}};
        return config;
    }
};

void TestCalendarPages::retrieveFillsEditors_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("full") << 1;
    QTest::newRow("date-only") << 0;
}

void TestCalendarPages::retrieveFillsEditors()
{
    QFETCH(int, format);
    CAppFixture f;
    CSimConfig config = Config();
    config.bypassFormat = static_cast<uint8_t>(format);
    if (format == 0)
        config.bypassEntries = {{31, 12, 100, 1, 1, 100}, {12, 7, 25, 14, 7, 25}};
    QVERIFY(f.StartSimulator(config));
    f.CreateWindow();
    QVERIFY(f.WaitConnected());

    const CSimDeviceState s = f.Simulator()->State();
    QCOMPARE(TimeslotPage(f)->Table(), DeviceTable(s));
    // The New Year's night entry runs across the year end every year, which
    // the editor refuses ("Start date is past the end date."); the others
    // come back as the limiter holds them.
    std::vector<std::vector<uint8_t>> expectedRecords = s.bypasses;
    expectedRecords[0].clear();
    QCOMPARE(PageRecords(f, format ? 10 : 6), expectedRecords);
    QCOMPARE(BypassPage(f)->Editor(0)->findChild<QLabel*>("labelFeedback")->text(),
             QStringLiteral("Start date is past the end date."));
    QCOMPARE(BypassPage(f)->Editor(0)->WithTime(), format != 0);
    QCOMPARE(f.Find<QStackedWidget>("stackedWidgetTimeslot")->currentWidget()->objectName(),
             QStringLiteral("pageTimeslot"));
    QCOMPARE(f.Find<QStackedWidget>("stackedWidgetBypass")->currentWidget()->objectName(),
             QStringLiteral("pageBypass"));

    // Monday 02:00: slot 1 of Monday, New Year's night (entry 1).
    QCOMPARE(f.Find<QLabel>("labelCurrentTimeslot")->text(), DayText(0, 0));
    QCOMPARE(f.Find<QLabel>("labelCurrentBypass")->text(), QStringLiteral("1"));
    QVERIFY(BypassPage(f)->Editor(0)->findChild<QFrame*>("frameBypassPanel")->styleSheet().contains("gold"));
    QVERIFY(TimeslotPage(f)->Editor()->HasCurrentSlot());

    // Each transfer begins with the calendar information; days 0..6, entries 0..9.
    QStringList expected{"40/0"};
    for (int d = 0; d < 7; ++d)
        expected << QStringLiteral("41/%1").arg(d);
    expected << "40/0";
    for (int i = 0; i < 10; ++i)
        expected << QStringLiteral("44/%1").arg(i);
    QCOMPARE(CalendarCommands(f), expected);
}

void TestCalendarPages::modelsWithoutCalendar_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("calendar");
    QTest::newRow("VRK2") << 0 << false;
    QTest::newRow("VRK2TS") << 1 << true;
    QTest::newRow("VRK3") << 2 << false;
    QTest::newRow("VRK3TS") << 3 << true;
    QTest::newRow("ROVIVIV") << 4 << true;
}

void TestCalendarPages::modelsWithoutCalendar()
{
    QFETCH(int, model);
    QFETCH(bool, calendar);
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(model)));
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    QCOMPARE(f.Find<QStackedWidget>("stackedWidgetTimeslot")->currentWidget()->objectName(),
             calendar ? QStringLiteral("pageTimeslot") : QStringLiteral("pageTimeslotNotSupported"));
    QCOMPARE(f.Find<QStackedWidget>("stackedWidgetBypass")->currentWidget()->objectName(),
             calendar ? QStringLiteral("pageBypass") : QStringLiteral("pageBypassNotSupported"));
    if (calendar)
    {
        QVERIFY(f.CommandCount(CmdCalendarInfo) == 2);
        return;
    }
    QVERIFY(CalendarCommands(f).isEmpty());
    QCOMPARE(f.Find<QLabel>("labelCurrentTimeslot")->text(),
             QStringLiteral("Timeslots are not supported by this Limiter model."));
    QCOMPARE(f.Find<QLabel>("labelCurrentBypass")->text(),
             QStringLiteral("Bypasses are not supported by this Limiter model."));
    QCOMPARE(f.Find<QLabel>("labelCurrentBypass")->styleSheet(),
             QStringLiteral("color: palette(window-text); font: bold;"));
    // Storing on such a model sends no calendar command either.
    Unlock(f);
    f.Find<QPushButton>("pushButtonStoreTimeslots")->click();
    QVERIFY(f.WaitIdle());
    QVERIFY(CalendarCommands(f).isEmpty());
}

void TestCalendarPages::unusableCalendarFailsTheRead_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<int>("bypasses");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("daysRead");
    QTest::newRow("4 slots per day") << 7 << 4 << 10 << "Failed to retrieve timeslot settings." << 0;
    QTest::newRow("8 days") << 8 << 3 << 10 << "Failed to retrieve timeslot settings." << 0;
    QTest::newRow("9 bypasses") << 7 << 3 << 9 << "Failed to retrieve bypass settings." << 7;
}

void TestCalendarPages::unusableCalendarFailsTheRead()
{
    QFETCH(int, days);
    QFETCH(int, slotCount);
    QFETCH(int, bypasses);
    QFETCH(QString, status);
    QFETCH(int, daysRead);
    CAppFixture f;
    CSimConfig config = Config();
    config.calendarDays = static_cast<uint8_t>(days);
    config.slotsPerDay = static_cast<uint8_t>(slotCount);
    config.bypassCount = static_cast<uint8_t>(bypasses);
    QVERIFY(f.StartSimulator(config));
    f.CreateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(f.StatusText(), status, CAppFixture::ConnectTimeoutMs);
    QCOMPARE(f.StatusStyle(), QStringLiteral("color: red;"));
    QVERIFY(!f.Window()->IsConnected());
    QCOMPARE(f.CommandCount(CmdGetDay) % 7, 0);
    QVERIFY(f.CommandCount(CmdGetDay) >= daysRead);
    if (daysRead == 0)
        QCOMPARE(f.CommandCount(CmdGetDay), 0);
    QCOMPARE(f.CommandCount(CmdGetBypass), 0);
}

void TestCalendarPages::currentFromEvents_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("data");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("highlighted"); // bypass editor, -1 none
    QTest::newRow("Wednesday slot 1") << 0x11 << 0x0200 << DayText(2, 0) << 0;
    QTest::newRow("Sunday slot 3") << 0x11 << 0x0602 << DayText(6, 2) << 0;
    QTest::newRow("day 7") << 0x11 << 0x0700 << "Unknown" << 0;
    QTest::newRow("slot 3 does not exist") << 0x11 << 0x0103 << "Unknown" << 0;
    QTest::newRow("bypass 10") << 0x10 << 9 << "10" << 9;
    QTest::newRow("bypass index 10") << 0x10 << 10 << "None" << -1;
    QTest::newRow("bypass index 255") << 0x10 << 255 << "None" << -1;
}

void TestCalendarPages::currentFromEvents()
{
    QFETCH(int, code);
    QFETCH(int, data);
    QFETCH(QString, text);
    QFETCH(int, highlighted);
    CAppFixture f;
    QVERIFY(f.StartSimulator(Config()));
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    QLabel* timeslot = f.Find<QLabel>("labelCurrentTimeslot");
    QLabel* bypass = f.Find<QLabel>("labelCurrentBypass");
    QCOMPARE(bypass->text(), QStringLiteral("1"));

    f.Simulator()->InjectEvents({{static_cast<uint8_t>(code), static_cast<uint16_t>(data)}});
    QTRY_COMPARE_WITH_TIMEOUT((code == 0x11 ? timeslot : bypass)->text(), text, 5000);
    for (int i = 0; i < CBypassCalendar::Count; ++i)
        QCOMPARE(BypassPage(f)->Editor(i)->findChild<QFrame*>("frameBypassPanel")->styleSheet().isEmpty(),
                 i != highlighted);
}

void TestCalendarPages::dayNamesFromSystemLocale()
{
    // main() runs this test in German: with the catalog of the system's language,
    // as limiterconfig loads it, the names are German like the rest of the texts.
    CAppFixture f;
    QVERIFY(f.StartSimulator(Config()));
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    CLanguage language;
    language.SetDirectories({QStringLiteral(ZELVO_QM_DIR)});
    QCOMPARE(language.Select(CLanguage::Preferred({})), QStringLiteral("de_DE"));
    f.Simulator()->InjectEvents({{0x11, 0x0200}});
    QTRY_COMPARE_WITH_TIMEOUT(f.Find<QLabel>("labelCurrentTimeslot")->text(),
                              QStringLiteral("Mittwoch, Zeitfenster 1"), 5000);
}

void TestCalendarPages::markerFollowsDeviceClockUntilLost()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(Config("2024-01-01 02:00:00")));
    CAppOptions options;
    options.m_nWatchdogIntervalMs = 1500;
    options.m_nConnectIntervalMs = 600000; // no reconnect while the test looks
    f.CreateWindow(options);
    QVERIFY(f.WaitConnected());
    CTimeslotsWidget* editor = TimeslotPage(f)->Editor();
    // The device's clock, not the computer's: 02:00 (or a minute later).
    QTRY_VERIFY_WITH_TIMEOUT(editor->MarkerTime().hour() == 2 && editor->MarkerTime().minute() <= 1, 5000);
    QVERIFY(editor->HasCurrentSlot());

    f.Simulator()->SetFault(ESimFault::NoHeartbeat);
    QTRY_VERIFY_WITH_TIMEOUT(!editor->HasCurrentSlot(), 10000);
    // Back on the computer's clock.
    QVERIFY(qAbs(editor->MarkerTime().secsTo(QTime::currentTime())) <= 120);
}

void TestCalendarPages::storeWritesInOrderAndCommits()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(Config()));
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    Unlock(f);

    CTimeslotTable table = TimeslotPage(f)->Table();
    table.SetSlot(0, 0, 30, 3);
    table.SetSlot(3, 2, 1439, 31); // minute 59, hour 23
    table.SetSlot(6, 2, 1440, 12); // minute 0, hour 24
    TimeslotPage(f)->SetTable(table);
    CBypassCalendar calendar;
    CBypassEntry entry;
    entry.m_Start = {15, 9, 3, 4, 24};
    entry.m_End = {45, 17, 5, 4, 24};
    calendar.SetEntry(7, entry);
    BypassPage(f)->SetEntries(calendar);
    const unsigned commitsBefore = f.Simulator()->State().timeslotCommits;
    f.Simulator()->ClearTrace();

    f.Find<QPushButton>("pushButtonStoreBypasses")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QStringLiteral("All limiter settings programmed successfully."));
    QCOMPARE(f.StatusStyle(), QString());

    // The calendar information, then what the limiter holds (kept to restore a
    // failed store); bypasses before the settings, timeslots after them; each
    // table committed once. Every transfer of a table begins with the calendar information.
    QStringList expected{"40/0", "40/0"};
    for (int d = 0; d < 7; ++d)
        expected << QStringLiteral("41/%1").arg(d);
    expected << "40/0";
    for (int i = 0; i < 10; ++i)
        expected << QStringLiteral("44/%1").arg(i);
    expected << "40/0";
    for (int i = 0; i < 10; ++i)
        expected << QStringLiteral("45/%1").arg(i);
    expected << "46/0"
             << "40/0";
    for (int d = 0; d < 7; ++d)
        expected << QStringLiteral("42/%1").arg(d);
    expected << "43/0";
    QCOMPARE(CalendarCommands(f), expected);

    const CSimDeviceState s = f.Simulator()->State();
    QCOMPARE(s.timeslotCommits, commitsBefore + 1);
    QCOMPARE(DeviceTable(s), table);
    QCOMPARE(s.timeslots[3][6], uint8_t(59));
    QCOMPARE(s.timeslots[3][7], uint8_t(23));
    QCOMPARE(s.timeslots[6][6], uint8_t(0));
    QCOMPARE(s.timeslots[6][7], uint8_t(24));
    QCOMPARE(s.bypasses, Records(calendar));
}

void TestCalendarPages::failedStoreCommitsNothing_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("bypassesStored");
    QTest::newRow("calendar information")
        << int(CmdCalendarInfo) << "Failed to set bypass calendar." << false;
    QTest::newRow("bypass transfer") << int(CmdSetBypass) << "Failed to transfer bypass data." << false;
    QTest::newRow("timeslot transfer") << int(CmdSetDay) << "Failed to transfer timeslot data." << true;
}

void TestCalendarPages::failedStoreCommitsNothing()
{
    QFETCH(int, command);
    QFETCH(QString, status);
    QFETCH(bool, bypassesStored);
    CAppFixture f;
    QVERIFY(f.StartSimulator(Config()));
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    Unlock(f);
    const CSimDeviceState before = f.Simulator()->State();

    CTimeslotTable table = TimeslotPage(f)->Table();
    table.SetSlot(2, 1, 600, 20);
    TimeslotPage(f)->SetTable(table);
    CBypassCalendar calendar;
    CBypassEntry entry;
    entry.m_Start = {0, 8, 1, 6, 24};
    entry.m_End = {0, 9, 1, 6, 24};
    calendar.SetEntry(4, entry);
    BypassPage(f)->SetEntries(calendar);

    CSimFault fault;
    fault.kind = ESimFault::StatusZero;
    fault.command = command;
    fault.once = true;
    f.Simulator()->SetFault(fault);
    f.Find<QPushButton>("pushButtonStoreTimeslots")->click();
    QVERIFY(f.WaitIdle());
    QVERIFY2(f.StatusText().startsWith(status), qPrintable(f.StatusText()));
    // Once something was written, what the limiter held is written back.
    QCOMPARE(f.StatusText().contains("The previous configuration was restored."), command != CmdCalendarInfo);
    QCOMPARE(f.StatusStyle(), QStringLiteral("color: red;"));
    f.Simulator()->ClearFaults();

    const CSimDeviceState after = f.Simulator()->State();
    QCOMPARE(after.timeslots, before.timeslots);
    QCOMPARE(after.bypasses, before.bypasses);
    // The first failed transfer ends the step before its commit, and the
    // store-all sequence with it: the restore commits each table it reached
    // once more, with what the limiter held.
    QCOMPARE(after.bypassCommits, before.bypassCommits + (command == CmdCalendarInfo ? 0
                                                          : bypassesStored           ? 2
                                                                                     : 1));
    QCOMPARE(after.timeslotCommits, before.timeslotCommits + (bypassesStored ? 1 : 0));

    // What was transferred before the failure stays out of the next read.
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    QCOMPARE(TimeslotPage(f)->Table(), DeviceTable(before));
}

void TestCalendarPages::failedCommitStopsTheSequence_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("status");
    QTest::newRow("bypass commit") << int(CmdStoreBypasses) << "Failed to store bypass data.";
    QTest::newRow("timeslot commit") << int(CmdStoreTimeslots) << "Failed to store timeslot data.";
}

void TestCalendarPages::failedCommitStopsTheSequence()
{
    // The limiter may have taken a commit whose answer went wrong; the window
    // only knows that it failed, says so and writes nothing after it.
    QFETCH(int, command);
    QFETCH(QString, status);
    CAppFixture f;
    QVERIFY(f.StartSimulator(Config()));
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    Unlock(f);
    BypassPage(f)->SetEntries(CBypassCalendar());
    f.Simulator()->SetFault(ESimFault::StatusZero, command);
    f.Find<QPushButton>("pushButtonStoreBypasses")->click();
    QVERIFY(f.WaitIdle());
    // The restore's own commit fails the same way, and the message says what
    // the limiter may hold.
    QVERIFY2(f.StatusText().startsWith(status) &&
                 f.StatusText().contains("Restoring the previous configuration failed; the limiter holds: "),
             qPrintable(f.StatusText()));
    QCOMPARE(f.StatusStyle(), QStringLiteral("color: red;"));
    QCOMPARE(f.CommandCount(static_cast<uint8_t>(command)), 2);
    if (command == CmdStoreBypasses)
        QCOMPARE(f.CommandCount(CmdSetDay), 0);
}

void TestCalendarPages::invalidBypassStopsBeforeAnyTransfer()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(Config()));
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    Unlock(f);
    CBypassCalendar calendar;
    CBypassEntry entry;
    entry.m_Start = {0, 0, 10, 5, 24};
    entry.m_End = {0, 23, 9, 5, 24};
    calendar.SetEntry(3, entry);
    BypassPage(f)->SetEntries(calendar);
    const CSimDeviceState before = f.Simulator()->State();
    f.Simulator()->ClearTrace();

    f.Find<QPushButton>("pushButtonStoreBypasses")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QStringLiteral("Bypass 4 is not valid. Please fix the error."));
    QCOMPARE(f.StatusStyle(), QStringLiteral("color: red;"));
    QCOMPARE(BypassPage(f)->Editor(3)->findChild<QLabel*>("labelFeedback")->text(),
             QStringLiteral("Start date is past the end date."));
    // Not one entry travelled, and the settings and timeslots were not written either.
    QCOMPARE(f.CommandCount(CmdSetBypass), 0);
    QCOMPARE(f.CommandCount(CmdStoreBypasses), 0);
    QCOMPARE(f.CommandCount(CmdSetDay), 0);
    QCOMPARE(f.Simulator()->State().bypasses, before.bypasses);
}

int main(int argc, char** argv)
{
    // Day names come from the system locale; run in one that is not English.
    qputenv("LC_ALL", "de_DE.UTF-8");
    qunsetenv("LANGUAGE");
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    TestCalendarPages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_calendarpages.moc"

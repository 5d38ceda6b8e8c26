// Connection sequence, identity, model table, watchdog and reconnects of the
// real window against the simulated limiter.
#include "appfixture.h"
#include "cfrontpanelvrklimiterwidget.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

namespace
{
// Must stay above the one second between two heartbeats of the limiter; 1500 leaves half a second
// for delays. A smaller value would make the watchdog act on a healthy connection.
const int WatchdogMs = 1500;
// Shown in labelUserdataTimestamp in place of a time stamp for models that cannot be configured.
const char* const NotConfigurable = "This Limiter model cannot be configured through USB.";

// Qt's message handler is a plain function without a context pointer, so the captured lines and
// the previous handler have to be global. Tests clear the list, install CaptureLog, cause the
// event, restore the previous handler and then count lines with filter().
QStringList g_LogLines;
QtMessageHandler g_PreviousHandler = nullptr;
// Keeps the text and hands the message on, so that it still appears in the normal test output.
void CaptureLog(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    g_LogLines << text;
    if (g_PreviousHandler)
        g_PreviousHandler(type, context, text);
}
} // namespace

// Tests that wait for timers shorten them through CAppOptions, and
// nodeWatchConnectsWithoutTheTimer makes them too long to matter. What depends on timers or on the
// simulator is awaited with QTRY macros under generous limits; fixed waits are used where the
// point is that nothing further happens.
class TestConnection : public QObject
{
    Q_OBJECT

private slots:
    void connectsEachModel_data();
    void connectsEachModel();
    void firmwareWarningPage_data();
    void firmwareWarningPage();
    void noLimiterStaysLockedAndLogsOnce();
    void heartbeatLostReconnectsAndLocksAgain();
    void unplugAndReplugWhileRunning();
    void nodeWatchConnectsWithoutTheTimer();
    void failedReadLogsTheReasonOnce_data();
    void failedReadLogsTheReasonOnce();
    void skippedInterfaceLoggedOnceWithoutHint();
    void secondWindowWaitsForTheLimiter();
    void debugOptionShowsServiceTabs_data();
    void debugOptionShowsServiceTabs();
};

void TestConnection::connectsEachModel_data()
{
    // One row holds what the simulated limiter reports (model, features, firmware) and what the
    // window must make of it. The firmware is a number in tenths: 45 is shown as v4.5.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("features");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("panelText");
    QTest::addColumn<QString>("timeslotPage");
    QTest::addColumn<QString>("bypassPage");
    QTest::addColumn<QString>("settingsPage");
    QTest::addColumn<bool>("micHidden");
    QTest::addColumn<bool>("unlockEnabled");
    QTest::addColumn<bool>("levelMode");
    QTest::addColumn<QString>("firmwareText");

    // Firmware 45 here and 44 in the VRK3 row lie on the two sides of the limit for the reduction
    // meter, which is visible above 44.
    QTest::newRow("0 VRK2") << 0 << 0x02 << 45 << "VRK2"
                            << "VRK2"
                            << "pageTimeslotNotSupported"
                            << "pageBypassNotSupported"
                            << "pageVrk3SettingsNotSupported" << true << false << false << "Firmware: v4.5";
    QTest::newRow("1 VRK2TS") << 1 << 0x02 << 50 << "VRK2TS"
                              << "VRK2TS"
                              << "pageTimeslot"
                              << "pageBypass"
                              << "pageVrk3SettingsNotSupported" << true << true << false << "Firmware: v5.0";
    // Same model code as the row before, but with feature bit 0x04. The model name stays VRK2TS,
    // while the front panel says VRK2-SPORT and the peak limiter tab appears.
    QTest::newRow("1 VRK2TS sport") << 1 << 0x06 << 50 << "VRK2TS"
                                    << "VRK2-SPORT"
                                    << "pageTimeslot"
                                    << "pageBypass"
                                    << "pageVrk3SettingsNotSupported" << true << true << false
                                    << "Firmware: v5.0";
    QTest::newRow("2 VRK3") << 2 << 0x02 << 44 << "VRK3"
                            << "VRK3"
                            << "pageTimeslotNotSupported"
                            << "pageBypassNotSupported"
                            << "pageVrk3Settings" << false << false << false << "Firmware: v4.4";
    QTest::newRow("3 VRK3TS") << 3 << 0x06 << 51 << "VRK3TS"
                              << "VRK3TS"
                              << "pageTimeslot"
                              << "pageBypass"
                              << "pageVrk3Settings" << false << true << false << "Firmware: v5.1";
    // The one row with level mode. It is also the model whose threshold controls are expected to
    // be hidden.
    QTest::newRow("4 ROVIVIV") << 4 << 0x02 << 50 << "ROVIVIV"
                               << "ROVIVIV"
                               << "pageTimeslot"
                               << "pageBypass"
                               << "pageVrk3Settings" << true << true << true << "Firmware: v5.0";
    // An unknown code changes nothing model-specific and cannot be configured.
    QTest::newRow("7 unknown") << 7 << 0x02 << 50 << ""
                               << ""
                               << "pageTimeslotBeingRetrieved"
                               << "pageBypassBeingRetrieved"
                               << "pageVrk3SettingsNotSupported" << false << false << false
                               << "Firmware: v5.0";
}

void TestConnection::connectsEachModel()
{
    QFETCH(int, model);
    QFETCH(int, features);
    QFETCH(int, firmware);
    QFETCH(QString, name);
    QFETCH(QString, panelText);
    QFETCH(QString, timeslotPage);
    QFETCH(QString, bypassPage);
    QFETCH(QString, settingsPage);
    QFETCH(bool, micHidden);
    QFETCH(bool, unlockEnabled);
    QFETCH(bool, levelMode);
    QFETCH(QString, firmwareText);

    CAppFixture f;
    QVERIFY(f.IsValid());
    CSimConfig config = CAppFixture::ConfigForModel(model);
    config.features = static_cast<uint8_t>(features);
    config.softwareVersion = static_cast<uint8_t>(firmware);
    QVERIFY(f.StartSimulator(config));
    MainWindow* w = f.CreateWindow();
    // Right after creation, before any connection: the window starts locked and Unlock cannot be
    // clicked yet.
    QVERIFY(w->IsLocked());
    QVERIFY(!f.Find<QPushButton>("pushButtonUnlock")->isEnabled());

    QVERIFY(f.WaitConnected());
    QCOMPARE(f.StatusStyle(), QString());
    QCOMPARE(int(w->Link().Model()), model);
    QCOMPARE(w->Link().ModelName(), name);
    QCOMPARE(f.Find<QLabel>("labelFirmware")->text(), firmwareText);
    QCOMPARE(f.Find<QLabel>("labelFrontcovertextLimiterModel")->text(), panelText);
    // Pages are compared by object name instead of index, so a page added to the stack does not
    // break the test.
    QCOMPARE(f.Find<QStackedWidget>("stackedWidgetTimeslot")->currentWidget()->objectName(), timeslotPage);
    QCOMPARE(f.Find<QStackedWidget>("stackedWidgetBypass")->currentWidget()->objectName(), bypassPage);
    QCOMPARE(f.Find<QStackedWidget>("stackedWidgetSettings")->currentWidget()->objectName(), settingsPage);
    // isHidden() reports whether the widget itself was hidden. isVisible() would also be false for
    // a widget on a page that is not in front, and could not tell the two cases apart.
    QCOMPARE(f.Find<QWidget>("checkBoxLimiterMic")->isHidden(), micHidden);
    // Bit 0x04 of the features decides: 0x02 hides the tab and 0x06 shows it, whatever the model.
    QCOMPARE(f.Find<QToolButton>("toolButtonTabPeakLimiterSettings")->isHidden(), (features & 0x04) == 0);
    QCOMPARE(f.Find<QPushButton>("pushButtonUnlock")->isEnabled(), unlockEnabled);
    // Connecting enables Unlock for the configurable models but does not unlock; the front panel
    // controls stay disabled until the user does it.
    QVERIFY(w->IsLocked());
    QVERIFY(!f.Find<QWidget>("groupBoxLimiterFrontPanelControl")->isEnabled());

    CFrontPanelVrkLimiterWidget* panel = f.Find<CFrontPanelVrkLimiterWidget>("widgetFrontPanel");
    QCOMPARE(panel->IsLevelMode(), levelMode);
    QCOMPARE(panel->IsReductionMeterVisible(), firmware > 44);
    // The lock model hides the threshold controls.
    QCOMPARE(f.Find<QWidget>("frameThresholdRange")->isHidden(), model == 4);

    const QString stamp = f.Find<QLabel>("labelUserdataTimestamp")->text();
    // The same three models for which the rows expect an enabled Unlock button.
    const bool configurable = model == 1 || model == 3 || model == 4;
    if (configurable)
        QVERIFY(stamp != NotConfigurable);
    else
        QCOMPARE(stamp, QString::fromLatin1(NotConfigurable));
    // The message stands alone, not after "This Limiter was last configured on:".
    QCOMPARE(f.Find<QLabel>("labelLastConfiguredCaption")->isHidden(), !configurable);
    QCOMPARE(f.Find<QLabel>("labelUserdataUsername")->isHidden(), !configurable);
    // For models that cannot be configured the message has to appear without command 0x20 being
    // sent at all.
    QCOMPARE(f.CommandCount(0x20), configurable ? 1 : 0);
    // Index 0 is the normal view. No row has a firmware as old as the 4.0 that leads to index 1 in
    // firmwareWarningPage.
    QCOMPARE(f.Find<QStackedWidget>("stackedWidgetMain")->currentIndex(), 0);
}

void TestConnection::firmwareWarningPage_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<int>("mainIndex");
    // The two rows sit on either side of the limit: 40 leads to the warning page, 41 does not.
    QTest::newRow("4.0 must be updated") << 40 << 1;
    QTest::newRow("4.1") << 41 << 0;
}

void TestConnection::firmwareWarningPage()
{
    QFETCH(int, firmware);
    QFETCH(int, mainIndex);
    CAppFixture f;
    CSimConfig config = CAppFixture::ConfigForModel(3);
    config.softwareVersion = static_cast<uint8_t>(firmware);
    QVERIFY(f.StartSimulator(config));
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    QCOMPARE(f.Find<QStackedWidget>("stackedWidgetMain")->currentIndex(), mainIndex);
    // The expected text has a fixed 4 before the point, so this works for firmware 40 to 49: 41 %
    // 10 gives v4.1.
    QCOMPARE(f.Find<QLabel>("labelFirmware")->text(), QStringLiteral("Firmware: v4.%1").arg(firmware % 10));
}

void TestConnection::noLimiterStaysLockedAndLogsOnce()
{
    CAppFixture f;
    g_LogLines.clear();
    // Installed before the window is created, so that the first failed attempt is captured as
    // well.
    g_PreviousHandler = qInstallMessageHandler(CaptureLog);
    CAppOptions options;
    options.m_nConnectIntervalMs = 100;
    MainWindow* w = f.CreateWindow(options);
    QTRY_COMPARE_WITH_TIMEOUT(f.StatusText(), QStringLiteral("Could not connect to Limiter."), 10000);
    QCOMPARE(f.StatusStyle(), QStringLiteral("color: red;"));
    // Several connect ticks repeat the failure; the log has it once.
    QTest::qWait(10 * options.m_nConnectIntervalMs);
    // Restored before the checks, because a failing QCOMPARE returns from the test and would leave
    // the handler installed for the tests after it.
    qInstallMessageHandler(g_PreviousHandler);
    QCOMPARE(g_LogLines.filter(QStringLiteral("Could not connect to Limiter.")).size(), 1);

    QVERIFY(!w->IsConnected());
    QVERIFY(w->IsLocked());
    QVERIFY(!f.Find<QPushButton>("pushButtonUnlock")->isEnabled());
    QVERIFY(!f.Find<QWidget>("groupBoxLimiterFrontPanelControl")->isEnabled());
    QVERIFY(!f.Find<QPushButton>("pushButtonStoreTimeslots")->isEnabled());
    // The same pages as while a limiter is being read: without a model it is not known whether
    // timeslots and bypasses are supported.
    QCOMPARE(f.Find<QStackedWidget>("stackedWidgetTimeslot")->currentWidget()->objectName(),
             QStringLiteral("pageTimeslotBeingRetrieved"));
    QCOMPARE(f.Find<QStackedWidget>("stackedWidgetBypass")->currentWidget()->objectName(),
             QStringLiteral("pageBypassBeingRetrieved"));
    // The local clock runs without a limiter.
    QVERIFY(!f.Find<QLabel>("labelCurrentSystemTime")->text().startsWith(QLatin1String("--")));
    QCOMPARE(f.Find<QLabel>("labelFirmware")->text(), QString());
}

void TestConnection::heartbeatLostReconnectsAndLocksAgain()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    // The limiter beats once a second; a shorter watchdog than the product's keeps the test short.
    CAppOptions options;
    options.m_nWatchdogIntervalMs = WatchdogMs;
    options.m_nConnectIntervalMs = 500;
    MainWindow* w = f.CreateWindow(options);
    QVERIFY(f.WaitConnected());
    w->Prompts().PrepareText(QStringLiteral("Jane Installer"));
    QTest::mouseClick(f.Find<QPushButton>("pushButtonUnlock"), Qt::LeftButton);
    QVERIFY(f.WaitIdle());
    QVERIFY(!w->IsLocked());
    // The connection read the identity once; unlocking checked it once more.
    QCOMPARE(f.CommandCount(0x00), 2);

    g_LogLines.clear();
    g_PreviousHandler = qInstallMessageHandler(CaptureLog);
    f.Simulator()->SetFault(ESimFault::NoHeartbeat);
    // The watchdog notices, the next connect step reads everything again and locks.
    QTRY_VERIFY_WITH_TIMEOUT(f.CommandCount(0x00) >= 3, 20000);
    // Both conditions are awaited together: the round that reads everything again has to end
    // connected and locked, although the window was unlocked before the fault.
    QTRY_VERIFY_WITH_TIMEOUT(w->IsLocked() && f.StatusText() == "Connected to Limiter.", 10000);
    // Still no heartbeat: it goes on reconnecting, and the log does not grow with every round.
    QTRY_VERIFY_WITH_TIMEOUT(f.CommandCount(0x00) >= 5, 30000);
    qInstallMessageHandler(g_PreviousHandler);
    QCOMPARE(g_LogLines.filter(QStringLiteral("No heartbeat")).size(), 1);
    // At most one, because the reconnects repeat what the log already said.
    QVERIFY(g_LogLines.filter(QStringLiteral("Connected:")).size() <= 1);
    // Between two rounds of reading: locked, with the Unlock button offered.
    QTRY_VERIFY_WITH_TIMEOUT(f.Find<QPushButton>("pushButtonUnlock")->isEnabled(), 20000);
    QVERIFY(!f.Find<QWidget>("groupBoxLimiterFrontPanelControl")->isEnabled());
    QVERIFY(f.Find<QWidget>("labelInvertedLines")->isHidden());

    // Heartbeat back: the connection holds.
    f.Simulator()->ClearFault(ESimFault::NoHeartbeat);
    QTRY_VERIFY_WITH_TIMEOUT(w->IsConnected(), 20000);
    // 2 seconds, longer than one watchdog period, so that a round begun before the heartbeat
    // returned is over before the reads are counted.
    QTest::qWait(WatchdogMs + 500);
    // Three watchdog periods with heartbeats: no further reconnect.
    const int reads = f.CommandCount(0x00);
    // 4.5 seconds. A watchdog that still missed the heartbeat would run out in this time and cause
    // another identity read.
    QTest::qWait(3 * WatchdogMs);
    QCOMPARE(f.CommandCount(0x00), reads);
    QVERIFY(w->IsConnected());
}

void TestConnection::unplugAndReplugWhileRunning()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(1)));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());

    QVERIFY(f.Simulator()->Unplug());
    // No action in the window precedes this: it has to notice the missing limiter by itself.
    QTRY_COMPARE_WITH_TIMEOUT(f.StatusText(), QStringLiteral("Could not connect to Limiter."), 20000);
    QCOMPARE(f.StatusStyle(), QStringLiteral("color: red;"));
    QVERIFY(!w->IsConnected());
    QVERIFY(!f.Find<QPushButton>("pushButtonUnlock")->isEnabled());
    // What reads the connected limiter waits for one.
    const char* const limiterActions[] = {"pushButtonExportReport", "pushButtonPrintReport",
                                          "pushButtonCompareWithFile"};
    // The name is passed as the failure message, because the loop alone would not show which
    // button was wrong.
    for (const char* name : limiterActions)
        QVERIFY2(!f.Find<QPushButton>(name)->isEnabled(), name);

    std::string error;
    QVERIFY2(f.Simulator()->Plug(&error), error.c_str());
    // The same window connects again, without being created anew and without a click.
    QVERIFY(f.WaitConnected());
    QCOMPARE(f.StatusStyle(), QString());
    QVERIFY(f.Find<QPushButton>("pushButtonUnlock")->isEnabled());
    for (const char* name : limiterActions)
        QVERIFY2(f.Find<QPushButton>(name)->isEnabled(), name);
    // The model is known again after the replug, so it was read from the limiter once more.
    QCOMPARE(w->Link().ModelName(), QStringLiteral("VRK2TS"));
}

// The timers are set far beyond the test's limits: connecting at start, noticing
// the unplug and connecting the replugged limiter all come from the node watch.
void TestConnection::nodeWatchConnectsWithoutTheTimer()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    CAppOptions options;
    // 3600 * 1000 ms is one hour, while the waits below give up after 10 seconds. Neither timer
    // can run out during the test, so a pass cannot be due to them.
    options.m_nConnectIntervalMs = 3600 * 1000;
    options.m_nWatchdogIntervalMs = 3600 * 1000;
    MainWindow* w = f.CreateWindow(options);
    QVERIFY(f.WaitConnected(10000));

    QVERIFY(f.Simulator()->Unplug());
    QTRY_COMPARE_WITH_TIMEOUT(f.StatusText(), QStringLiteral("Could not connect to Limiter."), 10000);
    QVERIFY(!w->IsConnected());
    QVERIFY(!f.Find<QPushButton>("pushButtonUnlock")->isEnabled());

    std::string error;
    QVERIFY2(f.Simulator()->Plug(&error), error.c_str());
    QVERIFY(f.WaitConnected(10000));
    QVERIFY(f.Find<QPushButton>("pushButtonUnlock")->isEnabled());
}

void TestConnection::failedReadLogsTheReasonOnce_data()
{
    // The fault is passed as an int, which a test data column takes without registering the
    // enumeration. The reason is a fragment that must occur in the log line, so the rest of its
    // wording may change.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no reply") << int(ESimFault::NoReply) << "no reply";
    QTest::newRow("status 0") << int(ESimFault::StatusZero) << "status";
    QTest::newRow("wrong command") << int(ESimFault::WrongCommand) << "0x";
    QTest::newRow("wrong length") << int(ESimFault::WrongLength) << "data bytes";
}

// The status bar says which step failed; the log also says why, once until it changes.
void TestConnection::failedReadLogsTheReasonOnce()
{
    QFETCH(int, fault);
    QFETCH(QString, reason);
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    // Limited to command 0x00, the identity read, and set before the window exists, so that the
    // very first connection attempt meets it.
    f.Simulator()->SetFault(static_cast<ESimFault>(fault), 0x00);
    g_LogLines.clear();
    g_PreviousHandler = qInstallMessageHandler(CaptureLog);
    CAppOptions options;
    options.m_nConnectIntervalMs = 100;
    f.CreateWindow(options);
    QTRY_COMPARE_WITH_TIMEOUT(f.StatusText(), QStringLiteral("Failed to retrieve system information."),
                              20000);
    // A few more failing rounds.
    QTRY_VERIFY_WITH_TIMEOUT(f.CommandCount(0x00) >= 4, 20000);
    qInstallMessageHandler(g_PreviousHandler);
    const QStringList lines =
        g_LogLines.filter(QStringLiteral("Connect: Failed to retrieve system information."));
    QCOMPARE(lines.size(), 1);
    // The size check above returns on failure, so first() is not called on an empty list.
    QVERIFY2(lines.first().contains(reason, Qt::CaseInsensitive), qPrintable(lines.first()));
}

void TestConnection::skippedInterfaceLoggedOnceWithoutHint()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    // The limiter's node is there but cannot be opened (and not for lack of permission).
    const QString node = QString::fromStdString(f.Simulator()->NodePath());
    // A directory takes the place of the limiter's node. The name is still found, but opening it
    // fails with "Is a directory" instead of a permission error.
    QVERIFY(QFile::remove(node));
    QVERIFY(QDir().mkdir(node));
    g_LogLines.clear();
    g_PreviousHandler = qInstallMessageHandler(CaptureLog);
    CAppOptions options;
    options.m_nConnectIntervalMs = 100;
    f.CreateWindow(options);
    QTRY_COMPARE_WITH_TIMEOUT(f.StatusText(), QStringLiteral("Could not connect to Limiter."), 10000);
    QTest::qWait(5 * options.m_nConnectIntervalMs);
    qInstallMessageHandler(g_PreviousHandler);
    const QStringList lines = g_LogLines.filter(QStringLiteral("Connect:"));
    QCOMPARE(lines.size(), 1);
    // One log line, and the reason occurs in it once, even after several attempts.
    QCOMPARE(lines.first().count(QLatin1String("Is a directory")), 1);
    // Advice about udev rules helps against missing permission, and would mislead here where the
    // cause is another one.
    QVERIFY(!lines.first().contains(QLatin1String("udev")) &&
            !lines.first().contains(QLatin1String(".rules")));
    QDir().rmdir(node);
}

// One program per limiter: a second window says who has it, and connects once it is free.
void TestConnection::secondWindowWaitsForTheLimiter()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    MainWindow* first = f.CreateWindow();
    QVERIFY(f.WaitConnected());

    CAppOptions options;
    options.m_nConnectIntervalMs = 100;
    // Created beside the fixture, whose Find and StatusText serve its own window, so this one is
    // asked through its status bar directly. It is declared after f and therefore destroyed before
    // it, while the simulator is still there.
    std::unique_ptr<MainWindow> second(new MainWindow(options));
    QTRY_COMPARE_WITH_TIMEOUT(second->statusBar()->currentMessage(),
                              QStringLiteral("Limiter is in use by another program."), 10000);
    QCOMPARE(second->statusBar()->styleSheet(), QStringLiteral("color: red;"));
    QVERIFY(!second->IsConnected());
    // The second window's attempts must not disturb the connection of the first.
    QVERIFY(first->IsConnected());

    // Frees the limiter. The second window then has to connect through its own retries; the first
    // pointer is not used after this.
    f.CloseWindow();
    QTRY_VERIFY_WITH_TIMEOUT(second->IsConnected(), 10000);
    // The pages show what was read one by one; the status follows the last of them.
    QTRY_COMPARE_WITH_TIMEOUT(second->statusBar()->currentMessage(), QStringLiteral("Connected to Limiter."),
                              10000);
}

void TestConnection::debugOptionShowsServiceTabs_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("debug");
    // The option is matched with regard to case, so just the first row turns the service tabs on.
    // The empty string in the last row stands for a start without any option.
    QTest::newRow("-debug") << "-debug" << true;
    QTest::newRow("-DEBUG") << "-DEBUG" << false;
    QTest::newRow("-Debug") << "-Debug" << false;
    QTest::newRow("none") << "" << false;
}

void TestConnection::debugOptionShowsServiceTabs()
{
    QFETCH(QString, option);
    QFETCH(bool, debug);
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    // The list starts with the program name, as the application's own arguments do; the option is
    // added behind it.
    QStringList args{QStringLiteral("limiterconfig")};
    if (!option.isEmpty())
        args << option;
    MainWindow* w = f.CreateWindow(args);
    QCOMPARE(w->IsDebug(), debug);
    QCOMPARE(f.Find<QToolButton>("toolButtonTabDEBUG")->isHidden(), !debug);
    QCOMPARE(f.Find<QToolButton>("toolButtonTabDEBUG2")->isHidden(), !debug);
    QVERIFY(f.WaitConnected());
    // Service mode asks the limiter for its service stream after connecting.
    const auto modes = f.Commands(0xB8);
    // Without the option command 0xB8 must not be sent at all. The comparison also protects the
    // access to modes[0] below, since a failure returns here.
    QCOMPARE(int(modes.size()), debug ? 1 : 0);
    if (debug)
    {
        QCOMPARE(int(modes[0][2]), 1);
        QCOMPARE(int(modes[0][3]), 0);
    }
}

QTEST_MAIN(TestConnection)
#include "tst_connection.moc"

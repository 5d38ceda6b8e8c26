// The status bar says which limiter the window works with, that a demo is a
// demo, and why no limiter could be connected.

#include "appfixture.h"
#include "cconnectionstatus.h"
#include "cdemomode.h"

#include <QLabel>
#include <QtTest>

// Checks what the window tells its user about the connection, at two levels. Three tests open the
// real window, against a simulated limiter, the demo or no limiter at all, and read its labels,
// title and style. The other two call CConnectionStatus::Explain directly, without a window, and
// compare the short text and the longer detail that it returns. No fixture is shared, so the tests
// do not depend on their order; the one process-wide state touched is an environment variable,
// which its test removes again.
class TestConnectionStatus : public QObject
{
    Q_OBJECT

private slots:
    void connectedShowsModelAndSerial();
    void demoSaysSo();
    void failureReasons_data();
    void failureReasons();
    void noLimiterInsideWsl();
    void noLimiterReasonInTheStatusBar();
};

void TestConnectionStatus::connectedShowsModelAndSerial()
{
    CAppFixture f;
    CSimConfig config = CAppFixture::ConfigForModel(1);
    // The groups are padded to four, two and five digits and joined with dashes: 31, 4 and 201
    // must appear as 0031-04-00201.
    config.serialGroup1 = 31;
    config.serialGroup2 = 4;
    config.serialGroup3 = 201;
    QVERIFY(f.StartSimulator(config));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());
    QLabel* label = f.Find<QLabel>("labelConnection");
    QVERIFY(label->text().contains(QLatin1String("VRK2TS")));
    QVERIFY2(label->text().contains(QLatin1String("0031-04-00201")), qPrintable(label->text()));
    QCOMPARE(label->styleSheet(), QStringLiteral("color: black;"));
    QVERIFY(f.Find<QLabel>("labelDemoBadge")->isHidden());
    QVERIFY(!w->windowTitle().contains(QLatin1String("Demo")));
}

// Started as main() does in demo mode: the title and a badge say it, with the simulated model.
void TestConnectionStatus::demoSaysSo()
{
    CAppFixture f;
    CDemoMode demo;
    QString error;
    QVERIFY2(demo.Start(QStringLiteral("ROVIVIV"), &error), qPrintable(error));
    // The model is typed here in mixed case, but the checks below are case-sensitive and look for
    // ROVIVIV, so echoing the argument as typed would fail them.
    CAppOptions options = CAppOptions::FromArguments({"limiterconfig", "-simulate=rovIVIV", "-debug"});
    MainWindow* w = f.CreateWindow(options);
    // Both conditions are retried together, because the connection may be up before the status
    // text has changed.
    QTRY_VERIFY_WITH_TIMEOUT(w->IsConnected() && f.StatusText() == "Connected to Limiter.",
                             CAppFixture::ConnectTimeoutMs);
    QVERIFY2(w->windowTitle().contains(QLatin1String("Demo")) && w->windowTitle().contains("ROVIVIV"),
             qPrintable(w->windowTitle()));
    QLabel* badge = f.Find<QLabel>("labelDemoBadge");
    QVERIFY(!badge->isHidden());
    QCOMPARE(badge->text(), QStringLiteral("Demo"));
    QVERIFY(f.Find<QLabel>("labelConnection")->text().contains(QLatin1String("ROVIVIV")));
    // A language change sets the form's title again; the demo stays in it.
    QEvent change(QEvent::LanguageChange);
    // sendEvent handles the event before it returns and does not take ownership, so the event can
    // live on the stack and the title can be checked at once.
    QCoreApplication::sendEvent(w, &change);
    QVERIFY(w->windowTitle().contains(QLatin1String("Demo")));
    // Locals are destroyed in reverse order, demo before f. Closing here ends the window's work
    // while the demo is still running.
    f.CloseWindow();
}

void TestConnectionStatus::failureReasons_data()
{
    // The first six columns are the arguments of Explain in call order, the last two the expected
    // result. Each row must stream its values in this order and with these types.
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QStringList>("diagnostics");
    QTest::addColumn<bool>("permission");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    const QString denied = QStringLiteral("open /dev/hidraw3: Permission denied");
    QTest::newRow("none") << true << QStringList() << false << false << QString() << false
                          << "No Limiter found: check the USB cable."
                          << "no limiter found";
    // The detail keeps the system's own message and appends the advice after a semicolon, so the
    // cause is not lost.
    QTest::newRow("permission") << true << QStringList{denied} << true << false << QString() << false
                                << "No access to the Limiter: install the udev rule " +
                                       CConnectionStatus::UdevRulePath() + ", then plug the Limiter in again."
                                << denied + "; install " + CConnectionStatus::UdevRulePath() +
                                       " for access as a user";
    // A failed listing gets its own text: without a list, nothing can be said about whether a
    // limiter is plugged in.
    QTest::newRow("not listed") << false << QStringList() << false << false << QString() << false
                                << "The USB devices could not be listed."
                                << "the HID interfaces could not be listed";
    QTest::newRow("busy") << true << QStringList() << false << true << "claimed by process 42" << true
                          << "The Limiter is in use by another program."
                          << "claimed by process 42";
    // Like the row above, a limiter was found and the error becomes the detail unchanged; the busy
    // flag selects the other text.
    QTest::newRow("open failed") << true << QStringList() << false << true << "no report descriptor" << false
                                 << "The Limiter could not be opened."
                                 << "no report descriptor";
}

void TestConnectionStatus::failureReasons()
{
    // QFETCH looks a column up by the variable's name and type, so a renamed column must be
    // renamed here too.
    QFETCH(bool, listed);
    QFETCH(QStringList, diagnostics);
    QFETCH(bool, permission);
    QFETCH(bool, found);
    QFETCH(QString, error);
    QFETCH(bool, busy);
    QFETCH(QString, text);
    QFETCH(QString, detail);
    const CConnectionStatus::Failure failure =
        CConnectionStatus::Explain(listed, diagnostics, permission, found, error, busy);
    QCOMPARE(failure.text, text);
    QCOMPARE(failure.detail, detail);
    // The rule as the package installs it, never a path of the source tree.
    QVERIFY(CConnectionStatus::UdevRulePath().startsWith(QLatin1String("/usr/lib/udev/rules.d/")));
    QVERIFY(!CConnectionStatus::UdevRulePath().contains(QLatin1String("packaging")));
}

// Inside WSL no limiter is found until Windows lends it: the status says how, the tooltip in full.
void TestConnectionStatus::noLimiterInsideWsl()
{
    qputenv("WSL_DISTRO_NAME", "Debian");
    // These are the arguments of the "none" row, so the different text comes from the environment
    // variable alone.
    const CConnectionStatus::Failure failure =
        CConnectionStatus::Explain(true, QStringList(), false, false, QString(), false);
    // Unset before the checks: a failing QCOMPARE returns from the function, and the variable
    // would then stay set for the tests that follow.
    qunsetenv("WSL_DISTRO_NAME");
    QCOMPARE(
        failure.text,
        QStringLiteral("No Limiter found: in WSL, attach it first with \"usbipd attach --wsl\" in Windows."));
    QVERIFY2(failure.detail.contains(QLatin1String("usbipd attach --wsl --busid")),
             qPrintable(failure.detail));
}

void TestConnectionStatus::noLimiterReasonInTheStatusBar()
{
    CAppFixture f;
    // A computer with HID devices, none of them a limiter.
    QVERIFY(QDir().mkpath(f.Root() + "/sys/class/hidraw"));
    CAppOptions options;
    // At 100 ms the limit of 10 s below spans a hundred intervals.
    options.m_nConnectIntervalMs = 100;
    f.CreateWindow(options);
    QTRY_COMPARE_WITH_TIMEOUT(f.StatusText(), QStringLiteral("Could not connect to Limiter."), 10000);
    QLabel* label = f.Find<QLabel>("labelConnection");
    QCOMPARE(label->text(), QStringLiteral("No Limiter found: check the USB cable."));
    // The style is compared as an exact string, red here and black when connected, so even a
    // changed space fails the test.
    QCOMPARE(label->styleSheet(), QStringLiteral("color: red;"));
    QVERIFY(!label->toolTip().isEmpty());
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// after it.
QTEST_MAIN(TestConnectionStatus)
#include "tst_connectionstatus.moc"

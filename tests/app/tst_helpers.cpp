// The plain helpers of the application: demo mode, the login's name, the
// prepared answers and the clock seam.
#include "appfixture.h"
#include "cappoptions.h"
#include "cdemomode.h"
#include "cloginname.h"
#include "cscreenshot.h"
#include "cuserprompts.h"

#include <QtTest>

// Checks command line parsing, the demo limiter, the full name cut from a gecos string, the queue
// of prepared answers and the lookup of tab buttons by page name. Each test that fetches columns
// gets them from the slot of the same name ending in _data, which QtTest runs first. Most of the
// tests only compare return values; demoModeConnectsTheWindow alone builds a window. It also
// changes an environment variable that the whole process shares, and so it clears that variable at
// its end.
class TestHelpers : public QObject
{
    Q_OBJECT

private slots:
    void demoOptions_data();
    void demoOptions();
    void demoModeConnectsTheWindow();
    void gecosFullName_data();
    void gecosFullName();
    void preparedAnswersInOrder();
    void screenshotOption();
};

void TestHelpers::demoOptions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("model");
    QTest::newRow("none") << QStringList{"limiterconfig"} << true << false << "VRK3TS";
    QTest::newRow("default") << QStringList{"limiterconfig", "-simulate"} << true << true << "VRK3TS";
    QTest::newRow("model") << QStringList{"limiterconfig", "-simulate=ROVIVIV"} << true << true << "ROVIVIV";
    // The model is matched without regard to case and handed on in capitals: vrk2ts comes out as
    // VRK2TS.
    QTest::newRow("lower case") << QStringList{"limiterconfig", "-simulate=vrk2ts"} << true << true
                                << "VRK2TS";
    // Parsing fails, yet the simulate flag is still expected to be set. The empty model is never
    // compared, because a failed row checks the error text instead.
    QTest::newRow("unknown") << QStringList{"limiterconfig", "-simulate=VRK9"} << false << true << "";
    // The first argument counts as the program's name, so "-simulate" in that place switches
    // nothing on and the default model stays.
    QTest::newRow("program name only") << QStringList{"-simulate"} << true << false << "VRK3TS";
}

void TestHelpers::demoOptions()
{
    QFETCH(QStringList, args);
    QFETCH(bool, ok);
    QFETCH(bool, enabled);
    QFETCH(QString, model);
    CAppOptions options;
    QString error;
    QCOMPARE(CAppOptions::Parse(args, &options, &error), ok);
    QCOMPARE(options.m_bSimulate, enabled);
    if (ok)
        QCOMPARE(options.m_strSimulateModel, model);
    else
        QVERIFY(error.contains(QLatin1String("VRK9")));
}

void TestHelpers::demoModeConnectsTheWindow()
{
    // This is the earlier value that the demo has to replace while it runs and bring back
    // afterwards.
    qputenv("ZELVO_HID_ROOT", "/nonexistent-root-of-this-test");
    {
        // The inner block ends the demo before the variable is checked again. The window is
        // declared after the demo and is therefore destroyed first, while the demo's root is still
        // in place.
        CDemoMode demo;
        QString error;
        QVERIFY2(
            demo.StartFromOptions(CAppOptions::FromArguments({"limiterconfig", "-simulate=VRK2TS"}), &error),
            qPrintable(error));
        QVERIFY(demo.IsRunning());
        // The environment holds bytes, so the path is encoded as a file name before the two are
        // compared.
        QCOMPARE(qgetenv("ZELVO_HID_ROOT"), QFile::encodeName(demo.Root()));
        QVERIFY(QDir(demo.Root()).exists());
        MainWindow w(QStringList{"limiterconfig", "-simulate=VRK2TS"});
        QTRY_VERIFY_WITH_TIMEOUT(w.IsConnected(), CAppFixture::ConnectTimeoutMs);
        QCOMPARE(w.Link().ModelName(), QStringLiteral("VRK2TS"));
        // A demo limiter tells who configured it last.
        QLabel* name = w.findChild<QLabel*>(QStringLiteral("labelUserdataUsername"));
        QVERIFY(name);
        // The pages show what was read one by one after the connection is made.
        QTRY_COMPARE_WITH_TIMEOUT(name->text(), QString::fromLatin1(CDemoMode::DemoInstaller),
                                  CAppFixture::ConnectTimeoutMs);
    }
    // The previous root comes back.
    QCOMPARE(qgetenv("ZELVO_HID_ROOT"), QByteArray("/nonexistent-root-of-this-test"));
    qunsetenv("ZELVO_HID_ROOT");
}

void TestHelpers::gecosFullName_data()
{
    QTest::addColumn<QString>("gecos");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Jane Doe"
                           << "Jane Doe";
    QTest::newRow("fields") << "Jane Doe,Room 4,555-1234,"
                            << "Jane Doe";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("only commas") << ",,,"
                                 << "";
    // The part before the first comma is "  Jane  ", which is then trimmed to "Jane".
    QTest::newRow("blanks") << "  Jane  ,x"
                            << "Jane";
}

void TestHelpers::gecosFullName()
{
    QFETCH(QString, gecos);
    QFETCH(QString, name);
    QCOMPARE(CLoginName::FromGecos(gecos), name);
}

void TestHelpers::preparedAnswersInOrder()
{
    CUserPrompts prompts;
    // Five answers are queued and the five calls below take one each, in this order. The second
    // text meets a Question, which uses it up and returns Cancel, so the file name is next in line
    // for OpenFileName.
    prompts.PrepareText(QStringLiteral("first"));
    prompts.PrepareCancel();
    prompts.PrepareButton(QMessageBox::Yes);
    prompts.PrepareText(QStringLiteral("not a button"));
    prompts.PrepareFileName(QStringLiteral("/tmp/a.vrk"));
    bool accepted = false;
    QCOMPARE(prompts.GetText(nullptr, "t", "l", "suggested", &accepted), QStringLiteral("first"));
    QVERIFY(accepted);
    QCOMPARE(prompts.LastSuggestion(), QStringLiteral("suggested"));
    // The flag is still true from the call before, so the false checked next must have been
    // written by the cancelled prompt.
    QCOMPARE(prompts.GetText(nullptr, "t", "l", "", &accepted), QString());
    QVERIFY(!accepted);
    QCOMPARE(prompts.Question(nullptr, "t", "q", QMessageBox::Yes | QMessageBox::No), QMessageBox::Yes);
    // An answer of the wrong kind never passes for a yes.
    QCOMPARE(prompts.Question(nullptr, "t", "q", QMessageBox::Yes | QMessageBox::No), QMessageBox::Cancel);
    QCOMPARE(prompts.OpenFileName(nullptr, "t", "", ""), QStringLiteral("/tmp/a.vrk"));
    QCOMPARE(prompts.PreparedCount(), 0);
}

void TestHelpers::screenshotOption()
{
    QCOMPARE(CAppOptions::FromArguments({"limiterconfig", "-screenshot=/tmp/x.png"}).m_strScreenshotFile,
             QStringLiteral("/tmp/x.png"));
    QCOMPARE(CAppOptions::FromArguments({"limiterconfig", "-simulate"}).m_strScreenshotFile, QString());
    QCOMPARE(CAppOptions::FromArguments({"limiterconfig", "-screenshot-page=peak"}).m_strScreenshotPage,
             QStringLiteral("peak"));
    // Short page names and the tab buttons' own names pick the same tab; others none.
    QCOMPARE(CScreenshot::TabButtonForPage("Bypasses"), QStringLiteral("toolButtonTabBypassCalender"));
    QCOMPARE(CScreenshot::TabButtonForPage("toolButtonTabTimeslotSettings"),
             QStringLiteral("toolButtonTabTimeslotSettings"));
    QCOMPARE(CScreenshot::TabButtonForPage("calendar"), QString());
    // "-debug" counts only as written.
    QVERIFY(CAppOptions::FromArguments({"limiterconfig", "-debug"}).m_bDebug);
    QVERIFY(!CAppOptions::FromArguments({"limiterconfig", "-Debug", "-DEBUG"}).m_bDebug);
}

QTEST_MAIN(TestHelpers)
#include "tst_helpers.moc"

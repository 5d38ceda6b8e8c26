// limiterctl list as a user runs it: a separate process against devices published
// under a temporary ZELVO_HID_ROOT, next to a foreign device it must not open, and
// its messages in the language the user chose.
#include "csimhidpublisher.h"

#include <QProcess>
#include <QtTest>

#include <atomic>

// Runs limiterctl against simulated HID devices in a temporary directory and checks its exit code
// and output. init creates the directory and two publishers that are not yet visible; each test
// then publishes the limiter, the foreign device or neither before it starts the program. Run
// covers the plain list cases with both output channels merged, while the tests for unwritable
// output start the process themselves. Exit code 0 stands for success, 1 for no usable limiter or
// failed output, and 2 for wrong usage.
class TestLimiterCtlList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsAndIdentifies();
    void identifyWithoutAnswer();
    void noLimiter();
    void noLimiterInsideWsl();
    void help();
    void messagesInTheUsersLanguage_data();
    void messagesInTheUsersLanguage();
    void unwritableOutput_data();
    void unwritableOutput();

private:
    struct Result
    {
        // Stays at -1 when the program did not start or finish in time; Run sets -2 for a crash.
        // Neither can be mistaken for the 0, 1 or 2 that the tests expect.
        int exitCode = -1;
        QString out;
    };
    // LANGUAGE picks the catalog; English unless a test asks for another.
    Result Run(const QStringList& args, const QString& language = QStringLiteral("en"));
    bool PublishLimiter(bool answer);
    bool PublishForeign();

    QTemporaryDir* m_pDir = nullptr;
    CSimHidPublisher* m_pLimiter = nullptr;
    CSimHidPublisher* m_pForeign = nullptr;
};

void TestLimiterCtlList::init()
{
    m_pDir = new QTemporaryDir;
    QVERIFY(m_pDir->isValid());
    m_pLimiter = new CSimHidPublisher;
    m_pForeign = new CSimHidPublisher;
}

void TestLimiterCtlList::cleanup()
{
    // The publishers go before the directory they published into. Clearing the pointers afterwards
    // keeps a later delete harmless.
    delete m_pForeign;
    delete m_pLimiter;
    delete m_pDir;
    m_pForeign = m_pLimiter = nullptr;
    m_pDir = nullptr;
}

TestLimiterCtlList::Result TestLimiterCtlList::Run(const QStringList& args, const QString& language)
{
    QProcess p;
    // systemEnvironment reads the current environment, so a variable set with qputenv in a test
    // reaches the program as well.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZELVO_HID_ROOT"), m_pDir->path());
    env.insert(QStringLiteral("LANGUAGE"), language);
    p.setProcessEnvironment(env);
    // Errors and results arrive in one text, so the tests can look for either in out.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(LIMITERCTL_PATH), QStringList{QStringLiteral("list")} + args);
    Result r;
    if (!p.waitForFinished(120000))
    {
        p.kill();
        p.waitForFinished();
        return r;
    }
    // exitCode means something only after a normal exit, so a crash gets its own value.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAll());
    return r;
}

bool TestLimiterCtlList::PublishLimiter(bool answer)
{
    // The handler is set before Publish, so it is in place for the first request. With answer
    // false it drops every report, which makes a limiter that is present but silent.
    m_pLimiter->SetOutputHandler(
        [this, answer](const uint8_t* report, size_t length)
        {
            // The length is tested first, so report[1] is not read from a report of one byte or
            // none.
            if (!answer || length < 2 || report[1] != 0x00)
                return;
            // CMD_GET_SYSTEMINFO: model 3, firmware 4.5, serial 0020-07-00123.
            const uint8_t reply[3 + 16] = {0x00, 1, 16, 0, 45, 10, 0x06, 123, 0, 7, 64, 3};
            m_pLimiter->SendInputReport(reply, sizeof reply);
        });
    // The ids and report lengths are left at the defaults of CSimHidDescription.
    // listsAndIdentifies relies on these being 22f1, 0010 and 65 each way.
    CSimHidDescription d;
    d.name = "hidraw1";
    d.manufacturer = "Zelvo";
    d.product = "Limiter";
    d.serial = "SN0001";
    std::string error;
    const bool ok = m_pLimiter->Publish(m_pDir->path().toStdString(), d, &error);
    if (!ok)
        qWarning("publish: %s", error.c_str());
    return ok;
}

bool TestLimiterCtlList::PublishForeign()
{
    // Its name sorts before the limiter's, while ids and report lengths differ, so the program has
    // to tell the two apart by more than their presence.
    CSimHidDescription d;
    d.name = "hidraw0";
    d.vendorId = 0x046D;
    d.productId = 0xC31C;
    d.manufacturer = "Keys";
    d.product = "Keyboard";
    d.inputLength = 9;
    d.outputLength = 2;
    std::string error;
    return m_pForeign->Publish(m_pDir->path().toStdString(), d, &error);
}

void TestLimiterCtlList::listsAndIdentifies()
{
    QVERIFY(PublishForeign());
    QVERIFY(PublishLimiter(true));

    Result r = Run({});
    QCOMPARE(r.exitCode, 0);
    // The node is shown as /dev/hidraw1 although it was published under the temporary directory.
    QVERIFY2(r.out.contains(QLatin1String("/dev/hidraw1  vid=22f1 pid=0010")), qPrintable(r.out));
    QVERIFY2(r.out.contains(QLatin1String("product=\"Limiter\"")), qPrintable(r.out));
    QVERIFY2(r.out.contains(QLatin1String("serial=\"SN0001\"")), qPrintable(r.out));
    QVERIFY2(r.out.contains(QLatin1String("in=65 out=65")), qPrintable(r.out));
    QVERIFY2(!r.out.contains(QLatin1String("hidraw0")), qPrintable(r.out));
    // A plain list prints no model, since that comes from the limiter's reply, which only
    // --identify asks for.
    QVERIFY(!r.out.contains(QLatin1String("model=")));

    r = Run({QStringLiteral("--identify")});
    if (qEnvironmentVariableIsSet("SHOW_LIMITERCTL_OUTPUT"))
        qInfo().noquote() << r.out;
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains(QLatin1String("model=VRK3TS firmware=v4.5 serial=0020-07-00123")),
             qPrintable(r.out));
    // The foreign keyboard was never opened.
    QCOMPARE(m_pForeign->AcceptedCount(), size_t(0));
}

void TestLimiterCtlList::identifyWithoutAnswer()
{
    QVERIFY(PublishLimiter(false));
    const Result r = Run({QStringLiteral("--identify")});
    QCOMPARE(r.exitCode, 1);
    // Two messages are expected: one for the device that gave no reply and one for the whole run,
    // which ends with exit code 1.
    QVERIFY2(r.out.contains(QLatin1String("identify failed: no reply")), qPrintable(r.out));
    QVERIFY2(r.out.contains(QLatin1String("No limiter answered.")), qPrintable(r.out));
}

void TestLimiterCtlList::noLimiter()
{
    // With a foreign device present, the message must come from filtering the devices and not
    // merely from an empty directory.
    QVERIFY(PublishForeign());
    const Result r = Run({QStringLiteral("--identify")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.out.contains(QLatin1String("No limiter found.")), qPrintable(r.out));
    QCOMPARE(m_pForeign->AcceptedCount(), size_t(0));
}

// Inside WSL a limiter plugged into Windows is not there until it is attached: list says how.
void TestLimiterCtlList::noLimiterInsideWsl()
{
    QVERIFY(PublishForeign());
    const QString attach = QStringLiteral("usbipd attach --wsl --busid");
    Result r = Run({});
    QCOMPARE(r.exitCode, 1);
    // On a machine that is itself inside WSL the hint is right even in this first run, so its
    // absence is checked only elsewhere.
    if (!qEnvironmentVariableIsSet("WSL_DISTRO_NAME") &&
        !QFileInfo::exists(QStringLiteral("/proc/sys/fs/binfmt_misc/WSLInterop")))
        QVERIFY2(!r.out.contains(attach), qPrintable(r.out));
    qputenv("WSL_DISTRO_NAME", "Debian");
    r = Run({});
    // Removed before the checks, because a failing check returns at once and would leave the
    // variable set for later tests.
    qunsetenv("WSL_DISTRO_NAME");
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.out.contains(QLatin1String("No limiter found.")) && r.out.contains(attach), qPrintable(r.out));
}

void TestLimiterCtlList::help()
{
    const Result r = Run({QStringLiteral("--help")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.contains(QLatin1String("--identify")));
}

void TestLimiterCtlList::messagesInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en, no limiter") << "en" << QStringList{} << 1 << "limiterctl: No limiter found.\n";
    QTest::newRow("de, no limiter") << "de" << QStringList{} << 1 << "limiterctl: Kein Limiter gefunden.\n";
    QTest::newRow("nl, no limiter") << "nl_NL.UTF-8" << QStringList{} << 1
                                    << "limiterctl: Geen limiter gevonden.\n";
    // LANGUAGE may hold several choices in order of preference. fr_BE must fall back to the
    // general French texts before the German second choice is tried.
    QTest::newRow("fr, no limiter") << "fr_BE:de" << QStringList{} << 1
                                    << "limiterctl: Aucun limiteur trouvé.\n";
    // This row gets exit code 2 although no limiter is present either: the wrong option is
    // reported before any search for devices.
    QTest::newRow("de, usage error") << "de" << QStringList{"--json"} << 2
                                     << "limiterctl: --json gilt nicht für list\n";
    QTest::newRow("de, help") << "de" << QStringList{"--help"} << 0
                              << "Aufruf: limiterctl [--device KNOTEN] BEFEHL [Optionen]\n";
    QTest::newRow("fr, help") << "fr" << QStringList{"--help"} << 0
                              << "Utilisation : limiterctl [--device NŒUD] COMMANDE [options]\n";
}

void TestLimiterCtlList::messagesInTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, expected);
    // Only a device that is not a limiter: nothing to find.
    QVERIFY(PublishForeign());
    const Result r = Run(args, language);
    QCOMPARE(r.exitCode, exitCode);
    // Only the beginning is compared, so the help rows need just their first line. As the channels
    // are merged, nothing may be printed ahead of it.
    QVERIFY2(r.out.startsWith(expected), qPrintable(r.out));
}

void TestLimiterCtlList::unwritableOutput_data()
{
    // Unlike the rows for Run, these arguments are the whole command line, so list has to be
    // spelled out.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("closed"); // stdout closed, else a full device
    QTest::newRow("help, full") << QStringList{"--help"} << false;
    QTest::newRow("version, full") << QStringList{"--version"} << false;
    QTest::newRow("list, full") << QStringList{"list"} << false;
    QTest::newRow("help, closed") << QStringList{"--help"} << true;
    QTest::newRow("list, closed") << QStringList{"list"} << true;
}

void TestLimiterCtlList::unwritableOutput()
{
    QFETCH(QStringList, args);
    QFETCH(bool, closed);
    QVERIFY(PublishLimiter(true));
    // Run is not used here because it merges the channels, and the message about standard output
    // must be read from the error channel alone.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZELVO_HID_ROOT"), m_pDir->path());
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    p.setProcessEnvironment(env);
    if (closed)
    {
        // The shell closes standard output with >&- and exec then replaces it, so the exit code is
        // limiterctl's own. After -c and the script, the next argument becomes $0 and the rest
        // "$@": for list this runs the program path with list.
        p.start(QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" >&-"),
                            QStringLiteral(LIMITERCTL_PATH)} +
                    args);
    }
    else
    {
        // /dev/full can be opened like a normal file, but writing to it fails as on a full disk.
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
        p.start(QStringLiteral(LIMITERCTL_PATH), args);
    }
    QVERIFY(p.waitForFinished(120000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    // The system's reason follows the colon and is not compared, since it differs between a full
    // and a closed output.
    QVERIFY2(err.startsWith(QLatin1String("limiterctl: writing the results failed: ")), qPrintable(err));
}

QTEST_GUILESS_MAIN(TestLimiterCtlList)
#include "tst_limiterctllist.moc"

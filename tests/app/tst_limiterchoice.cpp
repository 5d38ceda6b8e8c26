// Which limiter the window works with: the attached ones as a scan finds
// them, and the choice that stays with one of them.

#include "climiterchoice.h"
#include "climiterscan.h"
#include "climitersession.h"
#include "climitersimulator.h"
#include "cuserprompts.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{
CLimiterScan::Limiter Found(const QString& serial, const QString& node, bool busy = false)
{
    CLimiterScan::Limiter limiter;
    limiter.node = node;
    limiter.busy = busy;
    limiter.identified = !busy;
    limiter.model = busy ? -1 : 3;
    limiter.modelName = busy ? QString() : QStringLiteral("VRK3TS");
    limiter.serial = busy ? QString() : serial;
    return limiter;
}
const CLimiterScan::Limiter A = Found("0021-07-00001", "/dev/hidraw0");
const CLimiterScan::Limiter B = Found("0021-07-00002", "/dev/hidraw1");
const CLimiterScan::Limiter Busy = Found(QString(), "/dev/hidraw2", true);
} // namespace

class TestLimiterChoice : public QObject
{
    Q_OBJECT

private slots:
    void scanIdentifiesEachLimiter();
    void firstLimiter_data();
    void firstLimiter();
    void staysWithTheChosenOne();
    void asksOnceForAnother();
    void oneQuestionAtATime();
};

void TestLimiterChoice::scanIdentifiesEachLimiter()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    qputenv("ZELVO_HID_ROOT", QFile::encodeName(root.path()));
    std::vector<std::unique_ptr<CLimiterSimulator>> sims;
    for (uint8_t serial : {11, 12})
    {
        CSimConfig config;
        QVERIFY(CSimConfig::ForModelCode(serial == 11 ? 3 : 2, config));
        config.serialGroup2 = 7;
        config.serialGroup3 = serial;
        sims.emplace_back(new CLimiterSimulator(config));
        std::string error;
        QVERIFY2(sims.back()->Start(QFile::encodeName(root.path()).toStdString(), &error), error.c_str());
    }
    CLimiterSession session;
    QVERIFY(session.Enumerate());
    const QVector<CLimiterScan::Limiter> found = CLimiterScan::Scan(session);
    QVERIFY(!session.IsAttached());
    QCOMPARE(found.size(), 2);
    QStringList seen;
    for (const CLimiterScan::Limiter& limiter : found)
    {
        QVERIFY(limiter.identified && !limiter.busy);
        seen << limiter.modelName + QLatin1Char(' ') + limiter.serial;
    }
    seen.sort();
    QCOMPARE(seen, QStringList({"VRK3 0021-07-00012", "VRK3TS 0021-07-00011"}));
    // The scan let go of both: another session finds them free.
    CLimiterSession other;
    QVERIFY(other.Enumerate());
    for (const CLimiterScan::Limiter& limiter : CLimiterScan::Scan(other))
        QVERIFY(!limiter.busy);
    sims.clear();
    qunsetenv("ZELVO_HID_ROOT");
}

void TestLimiterChoice::firstLimiter_data()
{
    QTest::addColumn<int>("limiters"); // A, then B, then a busy one
    QTest::addColumn<int>("prepared"); // chooser's answer; -1 cancels, -2 none prepared
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("node");
    QTest::newRow("none") << 0 << -2 << int(CLimiterChoice::NoneFree) << QString();
    QTest::newRow("only a busy one") << 3 << -2 << int(CLimiterChoice::NoneFree) << QString();
    QTest::newRow("one, no question") << 1 << -2 << int(CLimiterChoice::Attach) << A.node;
    QTest::newRow("two, the second chosen") << 2 << 1 << int(CLimiterChoice::Attach) << B.node;
    QTest::newRow("two, none chosen") << 2 << -1 << int(CLimiterChoice::NotChosen) << QString();
}

void TestLimiterChoice::firstLimiter()
{
    QFETCH(int, limiters);
    QFETCH(int, prepared);
    QFETCH(int, outcome);
    QFETCH(QString, node);
    QVector<CLimiterScan::Limiter> found;
    if (limiters == 3)
        found << Busy;
    else
        found = QVector<CLimiterScan::Limiter>({A, B}).mid(0, limiters);
    CUserPrompts prompts;
    if (prepared == -1)
        prompts.PrepareCancel();
    else if (prepared >= 0)
        prompts.PrepareLimiter(prepared);
    CLimiterChoice choice(prompts, nullptr);
    const CLimiterChoice::Decision decision = choice.Decide(found);
    QCOMPARE(int(decision.outcome), outcome);
    QCOMPARE(decision.node, node);
    QCOMPARE(prompts.PreparedCount(), 0);
    if (outcome == CLimiterChoice::NotChosen)
    {
        // Not asked again about the same limiters; a new one is offered as the only one.
        QCOMPARE(int(choice.Decide(found).outcome), int(CLimiterChoice::NotChosen));
        const CLimiterScan::Limiter c = Found("0021-07-00003", "/dev/hidraw5");
        QCOMPARE(choice.Decide({A, B, c}).node, c.node);
    }
}

void TestLimiterChoice::staysWithTheChosenOne()
{
    CUserPrompts prompts;
    CLimiterChoice choice(prompts, nullptr);
    choice.Stay(B.serial, B.modelName);
    // Wherever it is in the device tree, with others around: no question.
    const CLimiterChoice::Decision decision = choice.Decide({A, Busy, B});
    QCOMPARE(int(decision.outcome), int(CLimiterChoice::Attach));
    QCOMPARE(decision.node, B.node);
    QCOMPARE(decision.serial, B.serial);
}

void TestLimiterChoice::asksOnceForAnother()
{
    CUserPrompts prompts;
    CLimiterChoice choice(prompts, nullptr);
    choice.Stay(A.serial, A.modelName);
    prompts.PrepareButton(QMessageBox::No);
    CLimiterChoice::Decision decision = choice.Decide({B});
    QCOMPARE(int(decision.outcome), int(CLimiterChoice::Waiting));
    QVERIFY2(decision.status.contains(A.serial), qPrintable(decision.status));
    QCOMPARE(prompts.PreparedCount(), 0);
    // Declined: the next rounds wait without asking.
    prompts.PrepareButton(QMessageBox::Yes);
    QCOMPARE(int(choice.Decide({B}).outcome), int(CLimiterChoice::Waiting));
    QCOMPARE(prompts.PreparedCount(), 1);
    prompts.ClearPrepared();

    // A third limiter is asked about, and taken when wanted.
    const CLimiterScan::Limiter c = Found("0021-07-00003", "/dev/hidraw5");
    prompts.PrepareButton(QMessageBox::Yes);
    decision = choice.Decide({B, c});
    QCOMPARE(int(decision.outcome), int(CLimiterChoice::Attach));
    QCOMPARE(decision.node, c.node);
    QCOMPARE(prompts.PreparedCount(), 0);
}

// A scan while the chooser is open (its dialog runs an event loop, and the
// window scans every two seconds) opens no second chooser.
void TestLimiterChoice::oneQuestionAtATime()
{
    CUserPrompts prompts;
    CLimiterChoice choice(prompts, nullptr);
    CLimiterChoice::Decision nested;
    prompts.PrepareLimiter(1, [&]() { nested = choice.Decide({A, B}); });
    prompts.PrepareLimiter(0); // would be taken by a second chooser
    QVERIFY(!choice.IsAsking());
    const CLimiterChoice::Decision decision = choice.Decide({A, B});
    QCOMPARE(int(nested.outcome), int(CLimiterChoice::Asking));
    QCOMPARE(int(decision.outcome), int(CLimiterChoice::Attach));
    QCOMPARE(decision.node, B.node);
    QCOMPARE(prompts.PreparedCount(), 1);
    QVERIFY(!choice.IsAsking());
}

QTEST_MAIN(TestLimiterChoice)
#include "tst_limiterchoice.moc"

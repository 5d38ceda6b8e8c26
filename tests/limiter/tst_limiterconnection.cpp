// The connection sequence without a window, against simulated limiters: a
// limiter is read and attached, the decider is asked among several, a limiter
// back to unstored edits keeps them, and a missing heartbeat or a node that
// went away makes the limiter lost and read again.

#include "cattachedlimiter.h"
#include "cconnectionread.h"
#include "climiterconnection.h"
#include "climiterdecider.h"
#include "climiterlink.h"
#include "climitersimulator.h"
#include "climiterworker.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{
const int WaitMs = 20000;
const QString SerialA = QStringLiteral("0021-07-00001");
const QString SerialB = QStringLiteral("0021-07-00002");

QStringList g_LogLines;
QtMessageHandler g_PreviousHandler = nullptr;
void CaptureLog(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
{
    g_LogLines << Message;
    if (g_PreviousHandler)
        g_PreviousHandler(Type, Context, Message);
}

// What the person would answer, scripted: the limiter with Pick's serial number
// is attached, any other is not; every question is kept.
class CScriptedDecider : public CLimiterDecider
{
public:
    Decision Decide(const QVector<CLimiterScan::Limiter>& Found) override
    {
        m_Asked << Found;
        Decision decision;
        decision.outcome = Waiting;
        decision.status = QStringLiteral("waiting");
        for (const CLimiterScan::Limiter& limiter : Found)
        {
            if (limiter.serial == m_strPick)
            {
                decision.outcome = Attach;
                decision.node = limiter.node;
                decision.serial = limiter.serial;
                decision.edits = m_nEdits;
            }
        }
        return decision;
    }
    bool IsAsking() const override { return false; }
    void SetEditedPages(const QStringList& Pages) override { m_EditedPages = Pages; }

    QString m_strPick = SerialA;
    EditsChoice m_nEdits = EditsNotAsked;
    QVector<QVector<CLimiterScan::Limiter>> m_Asked;
    QStringList m_EditedPages;
};

// The model with a view that shows every read at once.
class CConnectionRig
{
public:
    CConnectionRig() : m_Link(m_Limiter), m_Connection(m_Link, m_Decider, [this]() { return m_EditedPages; })
    {
        QObject::connect(&m_Connection, &CLimiterConnection::sig_ConnectionRead, &m_Connection,
                         [this](const std::shared_ptr<const CConnectionRead>& Read, bool Kept)
                         {
                             m_pRead = Read;
                             m_bKept = Kept;
                             if (Read->Failed() == CConnectionRead::StageDone)
                                 m_bAgain = m_Connection.Established();
                             else
                                 m_Connection.ReadFailed(*Read);
                             m_Connection.ShowingEnded();
                         });
        QObject::connect(&m_Connection, &CLimiterConnection::sig_NotAttached, &m_Connection,
                         [this](const std::shared_ptr<const CConnectionRead>&)
                         { m_Connection.ConnectFailed(QStringLiteral("not attached")); });
    }

    // Runs a connect step and waits until its job and its showing ended.
    bool Connect()
    {
        m_pRead.reset();
        m_Connection.ConnectStep();
        return Settle();
    }
    bool Settle()
    {
        return QTest::qWaitFor([this]() { return !m_Connection.IsConnecting() && m_Link.Worker().IsIdle(); },
                               WaitMs);
    }
    QString Serial() const { return m_Link.IsConnected() ? m_Link.Identity().SerialNumberText() : QString(); }

    CAttachedLimiter m_Limiter;
    CLimiterLink m_Link;
    CScriptedDecider m_Decider;
    QStringList m_EditedPages;
    CLimiterConnection m_Connection;
    std::shared_ptr<const CConnectionRead> m_pRead;
    bool m_bKept = false;
    bool m_bAgain = false;
};

std::unique_ptr<CLimiterSimulator> StartLimiter(const QTemporaryDir& Root, uint8_t Serial)
{
    CSimConfig config;
    CSimConfig::ForModelCode(3, config);
    config.serialGroup2 = 7;
    config.serialGroup3 = Serial;
    std::unique_ptr<CLimiterSimulator> sim(new CLimiterSimulator(config));
    std::string error;
    if (!sim->Start(QFile::encodeName(Root.path()).toStdString(), &error))
        qWarning("simulator: %s", error.c_str());
    return sim;
}
} // namespace

class TestLimiterConnection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readsAndAttaches();
    void asksAmongSeveral();
    void limiterBackKeepsEdits_data();
    void limiterBackKeepsEdits();
    void missingHeartbeatLosesTheLimiter();
    void nodeGoneLosesTheLimiter();

private:
    std::unique_ptr<QTemporaryDir> m_pRoot;
};

void TestLimiterConnection::init()
{
    m_pRoot.reset(new QTemporaryDir);
    QVERIFY(m_pRoot->isValid());
    qputenv("ZELVO_HID_ROOT", QFile::encodeName(m_pRoot->path()));
    g_LogLines.clear();
    g_PreviousHandler = qInstallMessageHandler(CaptureLog);
}

void TestLimiterConnection::cleanup()
{
    qInstallMessageHandler(g_PreviousHandler);
    qunsetenv("ZELVO_HID_ROOT");
    m_pRoot.reset();
}

void TestLimiterConnection::readsAndAttaches()
{
    std::unique_ptr<CLimiterSimulator> sim = StartLimiter(*m_pRoot, 1);
    QVERIFY(sim->IsRunning());
    CConnectionRig rig;
    QSignalSpy locked(&rig.m_Link, &CLimiterLink::sig_Locked);
    QVERIFY(rig.Connect());
    QVERIFY(rig.m_pRead);
    QCOMPARE(int(rig.m_pRead->Failed()), int(CConnectionRead::StageDone));
    QVERIFY(rig.m_Link.IsConnected());
    QCOMPARE(rig.Serial(), SerialA);
    QCOMPARE(rig.m_Link.ModelName(), QStringLiteral("VRK3TS"));
    QCOMPARE(rig.m_Connection.HeldSerial(), SerialA);
    QCOMPARE(rig.m_Connection.ConnectedNode(), QString::fromStdString(sim->NodePath()));
    QVERIFY(!rig.m_bKept && !rig.m_bAgain);
    // Editing is locked while the sequence runs; the decider was asked about the one limiter read.
    QCOMPARE(locked.count(), 1);
    QCOMPARE(rig.m_Decider.m_Asked.size(), 1);
    QCOMPARE(rig.m_Decider.m_Asked.first().size(), 1);
    QCOMPARE(g_LogLines.filter(QStringLiteral("Connected:")).size(), 1);

    // Connected: a connect step starts nothing. Read again: the same connection is logged once.
    rig.m_Connection.ConnectStep();
    QVERIFY(!rig.m_Connection.IsConnecting());
    rig.m_Connection.Reconnect();
    QVERIFY(rig.m_Connection.IsConnecting());
    QVERIFY(rig.Settle());
    QVERIFY(rig.m_bAgain);
    QCOMPARE(g_LogLines.filter(QStringLiteral("Connected:")).size(), 1);

    // Gone: not connected, the reason logged once over several attempts.
    QSignalSpy failed(&rig.m_Connection, &CLimiterConnection::sig_ConnectFailed);
    QVERIFY(sim->Unplug());
    for (int i = 0; i < 3; ++i)
    {
        rig.m_Connection.Reconnect();
        QVERIFY(rig.Settle());
        QVERIFY(!rig.m_Link.IsConnected());
    }
    QCOMPARE(failed.count(), 3);
    QCOMPARE(g_LogLines.filter(QStringLiteral("Connect: not attached")).size(), 1);
}

void TestLimiterConnection::asksAmongSeveral()
{
    std::unique_ptr<CLimiterSimulator> first = StartLimiter(*m_pRoot, 1);
    std::unique_ptr<CLimiterSimulator> second = StartLimiter(*m_pRoot, 2);
    QVERIFY(first->IsRunning() && second->IsRunning());
    CConnectionRig rig;
    rig.m_Decider.m_strPick = SerialB;
    QVERIFY(rig.Connect());
    // The scan found both; the one chosen was attached by the next job, and accepted once read.
    QVERIFY(rig.m_Decider.m_Asked.size() >= 2);
    QCOMPARE(rig.m_Decider.m_Asked.first().size(), 2);
    QCOMPARE(rig.Serial(), SerialB);
    QCOMPARE(rig.m_Connection.ConnectedNode(), QString::fromStdString(second->NodePath()));

    // Nobody chosen among those there: not connected, and the decider's status said.
    rig.m_Decider.m_strPick = QStringLiteral("0021-07-00009");
    QSignalSpy notChosen(&rig.m_Connection, &CLimiterConnection::sig_NotChosen);
    rig.m_Connection.Reconnect();
    QVERIFY(rig.Settle());
    QVERIFY(!rig.m_Link.IsConnected());
    QCOMPARE(notChosen.count(), 1);
    QCOMPARE(notChosen.first().first().toString(), QStringLiteral("waiting"));
}

void TestLimiterConnection::limiterBackKeepsEdits_data()
{
    QTest::addColumn<bool>("edits");
    QTest::addColumn<bool>("other");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("kept");
    QTest::newRow("same limiter, edits") << true << false << int(CLimiterDecider::EditsNotAsked) << true;
    QTest::newRow("same limiter, no edits") << false << false << int(CLimiterDecider::EditsNotAsked) << false;
    QTest::newRow("other limiter, edits kept for it")
        << true << true << int(CLimiterDecider::EditsKept) << true;
    QTest::newRow("other limiter, edits discarded")
        << true << true << int(CLimiterDecider::EditsDiscarded) << false;
}

void TestLimiterConnection::limiterBackKeepsEdits()
{
    QFETCH(bool, edits);
    QFETCH(bool, other);
    QFETCH(int, choice);
    QFETCH(bool, kept);
    std::unique_ptr<CLimiterSimulator> sim = StartLimiter(*m_pRoot, 1);
    CConnectionRig rig;
    QVERIFY(rig.Connect());
    QCOMPARE(rig.Serial(), SerialA);
    rig.m_Limiter.Unlock(QStringLiteral("Kept Tester"));
    if (edits)
        rig.m_EditedPages << QStringLiteral("Limiter settings");

    // Unplugged: lost at once, then not attached.
    QVERIFY(sim->Unplug());
    rig.m_Connection.Reconnect();
    QVERIFY(rig.Settle());
    QVERIFY(!rig.m_Link.IsConnected());
    if (other)
    {
        sim.reset();
        sim = StartLimiter(*m_pRoot, 2);
        rig.m_Decider.m_strPick = SerialB;
        rig.m_Decider.m_nEdits = CLimiterDecider::EditsChoice(choice);
    }
    else
    {
        std::string error;
        QVERIFY2(sim->Plug(&error), error.c_str());
    }
    QVERIFY(rig.Connect());
    QCOMPARE(rig.Serial(), other ? SerialB : SerialA);
    QCOMPARE(rig.m_bKept, kept);
    QCOMPARE(rig.m_Connection.KeptEdits(), kept);
    QCOMPARE(rig.m_Connection.KeptForOther(), kept && other);
    QCOMPARE(rig.m_Connection.HeldSerial(), rig.Serial());
    // The offer to store them comes once, only for the limiter they were made for.
    QCOMPARE(rig.m_Connection.TakeKeptEditsOffer(rig.m_Limiter.Installer()), kept && !other);
    QVERIFY(!rig.m_Connection.TakeKeptEditsOffer(rig.m_Limiter.Installer()));
}

void TestLimiterConnection::missingHeartbeatLosesTheLimiter()
{
    std::unique_ptr<CLimiterSimulator> sim = StartLimiter(*m_pRoot, 1);
    CConnectionRig rig;
    rig.m_Connection.SetWatchdogInterval(3000);
    QSignalSpy lost(&rig.m_Connection, &CLimiterConnection::sig_Lost);
    // Not connected: the watchdog has nothing to watch.
    rig.m_Connection.WatchdogTick();
    QCOMPARE(lost.count(), 0);
    QVERIFY(rig.Connect());

    // A heartbeat in every period keeps the connection.
    for (int i = 0; i < 3; ++i)
    {
        rig.m_Connection.Heartbeat();
        rig.m_Connection.WatchdogTick();
    }
    QCOMPARE(lost.count(), 0);
    QVERIFY(!rig.m_Link.IsReconnectDue());

    // Periods without one: lost each time, logged once while the heartbeat stays away, read again at the
    // next step.
    rig.m_Connection.WatchdogTick();
    QCOMPARE(lost.count(), 1);
    QVERIFY(rig.m_Link.IsReconnectDue());
    rig.m_Connection.WatchdogTick();
    QCOMPARE(lost.count(), 2);
    QVERIFY(rig.Connect());
    QVERIFY(rig.m_Link.IsConnected() && !rig.m_Link.IsReconnectDue());
    rig.m_Connection.WatchdogTick();
    QCOMPARE(lost.count(), 3);
    const QStringList lines = g_LogLines.filter(QStringLiteral("No heartbeat"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QLatin1String("3000 ms")), qPrintable(lines.first()));
    // A heartbeat again: the next loss is logged again.
    rig.m_Connection.Heartbeat();
    QVERIFY(rig.Connect());
    rig.m_Connection.WatchdogTick();
    rig.m_Connection.WatchdogTick();
    QCOMPARE(g_LogLines.filter(QStringLiteral("No heartbeat")).size(), 2);
}

void TestLimiterConnection::nodeGoneLosesTheLimiter()
{
    std::unique_ptr<CLimiterSimulator> sim = StartLimiter(*m_pRoot, 1);
    CConnectionRig rig;
    QSignalSpy lost(&rig.m_Connection, &CLimiterConnection::sig_Lost);
    QVERIFY(rig.Connect());
    const QString node = rig.m_Connection.ConnectedNode();
    QVERIFY(!node.isEmpty());

    // Another node went away: the connection stands, no job starts.
    rig.m_Connection.NodesChanged({node + QStringLiteral("-other")});
    QCOMPARE(lost.count(), 0);
    QVERIFY(!rig.m_Connection.IsConnecting());

    // The limiter's own: lost, logged, and read again at once.
    QVERIFY(sim->Unplug());
    rig.m_Connection.NodesChanged({node});
    QCOMPARE(lost.count(), 1);
    QVERIFY(rig.m_Connection.IsConnecting());
    QCOMPARE(g_LogLines.filter(QStringLiteral("Limiter node %1 went away; reconnecting.").arg(node)).size(),
             1);
    QVERIFY(rig.Settle());
    QVERIFY(!rig.m_Link.IsConnected());
    std::string error;
    QVERIFY2(sim->Plug(&error), error.c_str());
    rig.m_Connection.NodesChanged({});
    QVERIFY(rig.Settle());
    QCOMPARE(rig.Serial(), SerialA);
}

QTEST_GUILESS_MAIN(TestLimiterConnection)
#include "tst_limiterconnection.moc"

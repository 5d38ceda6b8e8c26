// The limiter's I/O thread: job order, where done functions run, live values
// that coalesce, a cancel that reaches only a read, and a quit that ends a
// wait on a limiter that does not answer.
#include "cappdatahandler.h"
#include "climitersession.h"
#include "climitersimulator.h"
#include "climiterworker.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <vector>

namespace
{
const int WaitMs = 20000;

// Holds the I/O thread inside a job until the test lets it go.
class CGate
{
public:
    void Hold(CLimiterWorker& Worker)
    {
        Worker.Post(
            [this](CLimiterWorker&)
            {
                m_bEntered.store(true);
                while (!m_bOpen.load())
                    QThread::yieldCurrentThread();
            });
        QVERIFY(QTest::qWaitFor([this]() { return m_bEntered.load(); }, WaitMs));
    }
    void Open() { m_bOpen.store(true); }

private:
    std::atomic<bool> m_bEntered{false};
    std::atomic<bool> m_bOpen{false};
};
} // namespace

class TestLimiterWorker : public QObject
{
    Q_OBJECT

private slots:
    void jobsRunInOrderOffThePostingThread();
    void liveValuesOfOneFieldCoalesce();
    void cancelReachesOnlyARead();
    void abandonEndsTheWaitForASilentLimiter();
};

void TestLimiterWorker::jobsRunInOrderOffThePostingThread()
{
    CLimiterWorker worker;
    auto order = std::make_shared<std::vector<int>>(); // written by the I/O thread only
    std::vector<int> done;
    std::atomic<bool> onPoster{false};
    for (int i = 0; i < 5; ++i)
        worker.Post(
            [order, i, &onPoster](CLimiterWorker&)
            {
                order->push_back(i);
                if (QThread::currentThread() == qApp->thread())
                    onPoster.store(true);
            },
            [&done, i]()
            {
                QCOMPARE(QThread::currentThread(), qApp->thread());
                done.push_back(i);
            });
    QVERIFY(!worker.IsIdle());
    QVERIFY(QTest::qWaitFor([&worker]() { return worker.IsIdle(); }, WaitMs));
    QCOMPARE(done, (std::vector<int>{0, 1, 2, 3, 4}));
    // Every done function ran after its job, so the I/O thread's writes are seen here.
    QCOMPARE(*order, done);
    QVERIFY(!onPoster.load());
}

void TestLimiterWorker::liveValuesOfOneFieldCoalesce()
{
    CLimiterWorker worker;
    QSignalSpy failures(&worker, &CLimiterWorker::sig_LiveFailure);
    auto sent = std::make_shared<std::vector<int>>();
    auto live = [sent](int Value)
    {
        return [sent, Value](CLimiterWorker&)
        {
            sent->push_back(Value);
            return Value == 99 ? QStringLiteral("refused 99") : QString();
        };
    };
    CGate gate;
    gate.Hold(worker);
    worker.PostLive(1, live(10));
    worker.PostLive(1, live(11));
    worker.PostLive(2, live(99));
    worker.PostLive(1, live(12));
    gate.Open();
    QVERIFY(QTest::qWaitFor([&worker]() { return worker.IsIdle(); }, WaitMs));
    // Only the newest value of a field that waited goes out, in the order the fields came.
    QCOMPARE(*sent, (std::vector<int>{12, 99}));
    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures.at(0).at(0).toString(), QStringLiteral("refused 99"));

    // A field that is no longer waiting is sent again.
    worker.PostLive(1, live(13));
    QVERIFY(QTest::qWaitFor([&worker]() { return worker.IsIdle(); }, WaitMs));
    QCOMPARE(sent->back(), 13);
}

void TestLimiterWorker::cancelReachesOnlyARead()
{
    CLimiterWorker worker;
    struct Seen
    {
        std::atomic<bool> entered{false};
        std::atomic<bool> open{false};
        bool cancelled = false;
        bool aborted = false;
    };
    auto run = [&worker](CLimiterWorker::Kind Kind, const std::shared_ptr<Seen>& seen)
    {
        worker.Post(
            [seen](CLimiterWorker& Worker)
            {
                seen->entered.store(true);
                while (!seen->open.load())
                    QThread::yieldCurrentThread();
                seen->cancelled = Worker.IsCancelled();
                seen->aborted = Worker.Handler().IsAborted();
            },
            {}, Kind);
    };
    auto store = std::make_shared<Seen>();
    auto read = std::make_shared<Seen>();
    auto after = std::make_shared<Seen>();
    after->open.store(true);
    run(CLimiterWorker::KindStore, store);
    run(CLimiterWorker::KindRead, read);
    run(CLimiterWorker::KindCommand, after);

    QVERIFY(QTest::qWaitFor([&store]() { return store->entered.load(); }, WaitMs));
    worker.CancelRead(); // a store is never cancelled
    store->open.store(true);
    QVERIFY(QTest::qWaitFor([&read]() { return read->entered.load(); }, WaitMs));
    worker.CancelRead();
    read->open.store(true);
    QVERIFY(QTest::qWaitFor([&worker]() { return worker.IsIdle(); }, WaitMs));
    QVERIFY(!store->cancelled);
    QVERIFY(!store->aborted);
    QVERIFY(read->cancelled);
    QVERIFY(read->aborted);
    // The next job talks to the limiter again.
    QVERIFY(!after->cancelled);
    QVERIFY(!after->aborted);
}

void TestLimiterWorker::abandonEndsTheWaitForASilentLimiter()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    qputenv("ZELVO_HID_ROOT", QFile::encodeName(root.path()));
    CSimConfig config;
    QVERIFY(CSimConfig::ForModelName("VRK3TS", config));
    CLimiterSimulator sim(config);
    sim.SetTraceEnabled(true);
    std::string error;
    QVERIFY2(sim.Start(QFile::encodeName(root.path()).toStdString(), &error), error.c_str());
    sim.SetFault(ESimFault::NoReply);

    auto worker = std::make_unique<CLimiterWorker>();
    auto attached = std::make_shared<std::atomic<bool>>(false);
    auto reason = std::make_shared<QString>();
    worker->Post(
        [attached, reason](CLimiterWorker& Worker)
        {
            QString why;
            bool busy = false;
            if (!Worker.Session().Enumerate() || !Worker.Session().AttachFirstFree(why, busy))
            {
                *reason = why;
                return;
            }
            attached->store(true);
            // Asks until the answer is not a time-out: only an abandon ends this.
            CAppDataHandler& handler = Worker.Handler();
            for (int i = 0; i < 100 && !handler.GetSystemInfo() && !handler.IsAborted(); ++i)
            {
            }
            *reason = handler.LastError();
        });
    auto asked = [&sim]()
    {
        for (const CSimTraceEntry& e : sim.Trace())
            if (e.direction == CSimTraceEntry::In && e.Code() == 0x00)
                return true;
        return false;
    };
    QVERIFY(QTest::qWaitFor(asked, WaitMs));
    QVERIFY(attached->load());
    worker->Abandon();
    QVERIFY(QTest::qWaitFor([&worker]() { return worker->IsIdle(); }, WaitMs));
    QVERIFY2(reason->contains(QLatin1String("abandoned")), qPrintable(*reason));
    // Ending the worker lets go of the limiter: another session can claim it.
    worker.reset();
    CLimiterSession next;
    QString why;
    bool busy = false;
    QVERIFY(next.Enumerate());
    QVERIFY2(next.AttachFirstFree(why, busy), qPrintable(why));
    sim.Stop();
    qunsetenv("ZELVO_HID_ROOT");
}

QTEST_GUILESS_MAIN(TestLimiterWorker)
#include "tst_limiterworker.moc"

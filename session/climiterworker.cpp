/*
 * Carries commands to the limiter on one I/O thread and brings their results back to the thread
 * the worker lives on. Post(), PostLive() and Call() put an entry in m_Jobs and queue one
 * slot_RunNext call for it. RunNext() runs the oldest entry, then either hands its done function
 * to slot_FinishNext() through m_Done or fulfils the promise Call() waits for. Cancelling and
 * abandoning go around this queue: they abort the handler directly, under the mutex that guards
 * Run()'s flags.
 */
#include "climiterworker.h"

#include "cappdatahandler.h"
#include "climitercontrol.h"
#include "climiterjobrunner.h"
#include "climitersession.h"
#include "climitertransfer.h"
#include "cqueuedsignalscope.h"

#include <QMetaObject>

#include <utility>

// The session must exist first, because the transfer and the control are built on its handler; the
// members are declared in that order.
CLimiterWorker::CLimiterWorker(QObject* pParent)
    : QObject(pParent), m_pSession(new CLimiterSession),
      m_pTransfer(new CLimiterTransfer(m_pSession->Handler())),
      m_pControl(new CLimiterControl(m_pSession->Handler()))
{
    m_pTransfer->SetProgressCallback([this](const CLimiterTransfer::Progress& Step)
                                     { ReportProgress(tr("Storing %1").arg(Step.name), Step.n, Step.m); });
    m_Thread.setObjectName(QStringLiteral("limiter I/O"));
    m_pRunner = new CLimiterJobRunner(*this);
    m_pRunner->moveToThread(&m_Thread);
    m_Thread.start();
}

CLimiterWorker::~CLimiterWorker()
{
    // The abort comes first so that a transaction in progress does not hold up wait(); the runner
    // is deleted only once its thread can no longer call it.
    Abandon();
    m_Thread.quit();
    m_Thread.wait();
    delete m_pRunner;
    // The I/O thread has ended: its objects are this thread's again.
    m_pSession->Close();
}

CAppDataHandler& CLimiterWorker::Handler()
{
    return m_pSession->Handler();
}

void CLimiterWorker::Post(Job Work, std::function<void()> Done, Kind Type)
{
    ++m_nPending;
    Entry next;
    next.work = std::move(Work);
    next.done = std::move(Done);
    next.type = Type;
    Enqueue(std::move(next));
}

// If 1, 2 and 3 are posted for one field before its job runs, the first queues an entry and the
// others only replace the function in m_Live: just 3 is sent, at the first one's place in the
// queue.
void CLimiterWorker::PostLive(int Field, LiveJob Work)
{
    bool waiting = false;
    {
        std::lock_guard<std::mutex> lock(m_LiveMutex);
        waiting = m_Live.count(Field) != 0;
        m_Live[Field] = std::move(Work);
    }
    // An earlier value of the field still waits: its job sends this one instead.
    if (waiting)
        return;
    ++m_nPending;
    Entry next;
    next.field = Field;
    Enqueue(std::move(next));
}

// Must not be called from a job: it would block the very thread that has to run Work.
void CLimiterWorker::Call(const Job& Work)
{
    Entry next;
    next.work = Work;
    next.call = std::make_shared<std::promise<void>>();
    std::future<void> ran = next.call->get_future();
    Enqueue(std::move(next));
    ran.wait();
}

void CLimiterWorker::Enqueue(Entry Next)
{
    {
        std::lock_guard<std::mutex> lock(m_QueueMutex);
        m_Jobs.push_back(std::move(Next));
    }
    // One call per entry, in the same order: each call runs the oldest entry.
    const CQueuedSignalScope queued;
    QMetaObject::invokeMethod(m_pRunner, "slot_RunNext", Qt::QueuedConnection);
}

void CLimiterWorker::RunNext()
{
    Entry next;
    {
        std::lock_guard<std::mutex> lock(m_QueueMutex);
        if (m_Jobs.empty())
            return;
        next = std::move(m_Jobs.front());
        m_Jobs.pop_front();
    }
    if (next.field >= 0)
        RunLive(next.field);
    else
        Run(next.work, next.type);
    if (next.call)
    {
        next.call->set_value();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_QueueMutex);
        // An empty done function is handed over too, since slot_FinishNext() must run once for
        // each posted job to lower m_nPending.
        m_Done.push_back(std::move(next.done));
    }
    const CQueuedSignalScope queued;
    QMetaObject::invokeMethod(this, "slot_FinishNext", Qt::QueuedConnection);
}

void CLimiterWorker::slot_FinishNext()
{
    std::function<void()> done;
    {
        std::lock_guard<std::mutex> lock(m_QueueMutex);
        if (m_Done.empty())
            return;
        done = std::move(m_Done.front());
        m_Done.pop_front();
    }
    --m_nPending;
    if (done)
        done();
}

void CLimiterWorker::RunLive(int Field)
{
    LiveJob work;
    {
        std::lock_guard<std::mutex> lock(m_LiveMutex);
        auto it = m_Live.find(Field);
        if (it == m_Live.end())
            return;
        // Taken out before it runs, so a value posted from now on queues an entry of its own.
        work = std::move(it->second);
        m_Live.erase(it);
    }
    QString reason;
    Run([&reason, &work](CLimiterWorker& Worker) { reason = work(Worker); }, KindCommand);
    if (!reason.isEmpty())
    {
        const CQueuedSignalScope queued; // received on the poster's thread
        emit sig_LiveFailure(reason);
    }
}

void CLimiterWorker::Run(const Job& Work, Kind Type)
{
    {
        std::lock_guard<std::mutex> lock(m_RunMutex);
        m_bReadRunning = Type == KindRead;
        m_bCancelled = false;
    }
    // Runs without the lock, so that CancelRead() and Abandon() can reach the handler meanwhile.
    Work(*this);
    std::lock_guard<std::mutex> lock(m_RunMutex);
    // A cancelled read leaves the handler aborted: the next job talks again.
    if (m_bCancelled && !m_bAbandoned)
        Handler().Resume();
    m_bReadRunning = false;
    m_bCancelled = false;
}

void CLimiterWorker::CancelRead()
{
    std::lock_guard<std::mutex> lock(m_RunMutex);
    if (!m_bReadRunning || m_bCancelled || m_bAbandoned)
        return;
    m_bCancelled = true;
    Handler().Abort();
}

bool CLimiterWorker::IsCancelled() const
{
    std::lock_guard<std::mutex> lock(m_RunMutex);
    return m_bCancelled;
}

void CLimiterWorker::Abandon()
{
    // Sharing the lock with Run() keeps its Resume() from undoing this abort: it either came
    // earlier or sees m_bAbandoned.
    std::lock_guard<std::mutex> lock(m_RunMutex);
    m_bAbandoned = true;
    Handler().Abort();
}

void CLimiterWorker::ReportProgress(const QString& Text, int N, int M)
{
    const CQueuedSignalScope queued; // received on the poster's thread
    emit sig_Progress(Text, N, M);
}

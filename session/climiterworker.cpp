#include "climiterworker.h"

#include "cappdatahandler.h"
#include "climitercontrol.h"
#include "climitersession.h"
#include "climitertransfer.h"

#include <QMetaObject>

#include <utility>

CLimiterWorker::CLimiterWorker(QObject* pParent)
    : QObject(pParent), m_pSession(new CLimiterSession),
      m_pTransfer(new CLimiterTransfer(m_pSession->Handler())),
      m_pControl(new CLimiterControl(m_pSession->Handler()))
{
    m_pTransfer->SetProgressCallback([this](const CLimiterTransfer::Progress& Step)
                                     { ReportProgress(tr("Storing %1").arg(Step.name), Step.n, Step.m); });
    m_Thread.setObjectName(QStringLiteral("limiter I/O"));
    m_pContext = new QObject;
    m_pContext->moveToThread(&m_Thread);
    m_Thread.start();
}

CLimiterWorker::~CLimiterWorker()
{
    Abandon();
    m_Thread.quit();
    m_Thread.wait();
    delete m_pContext;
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
    QMetaObject::invokeMethod(
        m_pContext,
        [this, Work = std::move(Work), Done = std::move(Done), Type]() mutable
        {
            Run(Work, Type);
            Finish(std::move(Done));
        },
        Qt::QueuedConnection);
}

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
    QMetaObject::invokeMethod(
        m_pContext,
        [this, Field]()
        {
            RunLive(Field);
            Finish({});
        },
        Qt::QueuedConnection);
}

void CLimiterWorker::RunLive(int Field)
{
    LiveJob work;
    {
        std::lock_guard<std::mutex> lock(m_LiveMutex);
        auto it = m_Live.find(Field);
        if (it == m_Live.end())
            return;
        work = std::move(it->second);
        m_Live.erase(it);
    }
    QString reason;
    Run([&reason, &work](CLimiterWorker& Worker) { reason = work(Worker); }, KindCommand);
    if (!reason.isEmpty())
        emit sig_LiveFailure(reason);
}

void CLimiterWorker::Call(const Job& Work)
{
    QMetaObject::invokeMethod(
        m_pContext, [this, &Work]() { Run(Work, KindCommand); }, Qt::BlockingQueuedConnection);
}

void CLimiterWorker::Run(const Job& Work, Kind Type)
{
    {
        std::lock_guard<std::mutex> lock(m_RunMutex);
        m_bReadRunning = Type == KindRead;
        m_bCancelled = false;
    }
    Work(*this);
    std::lock_guard<std::mutex> lock(m_RunMutex);
    // A cancelled read leaves the handler aborted: the next job talks again.
    if (m_bCancelled && !m_bAbandoned)
        Handler().Resume();
    m_bReadRunning = false;
    m_bCancelled = false;
}

void CLimiterWorker::Finish(std::function<void()> Done)
{
    QMetaObject::invokeMethod(
        this,
        [this, Done = std::move(Done)]()
        {
            --m_nPending;
            if (Done)
                Done();
        },
        Qt::QueuedConnection);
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
    std::lock_guard<std::mutex> lock(m_RunMutex);
    m_bAbandoned = true;
    Handler().Abort();
}

void CLimiterWorker::ReportProgress(const QString& Text, int N, int M)
{
    emit sig_Progress(Text, N, M);
}

#ifndef CLIMITERWORKER_H
#define CLIMITERWORKER_H

#include <QObject>
#include <QString>
#include <QThread>

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>

class CAppDataHandler;
class CLimiterJobRunner;
class CLimiterControl;
class CLimiterSession;
class CLimiterTransfer;

// The limiter's I/O thread: the one thread that talks to the attached limiter.
// It owns the session, the transfer and the live control; every command runs
// in a job on that thread, in the order the jobs were posted, so the thread
// that posts (the window's) never waits on the limiter. What a job found goes
// back to the poster in its done function, which runs on the thread this
// object lives on.
//
// Session(), Transfer(), Control() and Handler() belong to the I/O thread: only
// jobs use them. The handler's reader thread and its events stay as they are.
class CLimiterWorker : public QObject
{
    Q_OBJECT

public:
    using Job = std::function<void(CLimiterWorker&)>;
    // A live command: the empty text when the limiter took it, the reason otherwise.
    using LiveJob = std::function<QString(CLimiterWorker&)>;
    enum Kind
    {
        KindCommand, // runs to its end
        KindRead,    // can be cancelled (CancelRead)
        KindStore,   // never cancelled midway; Abandon() only ends it at quit
    };

    explicit CLimiterWorker(QObject* pParent = nullptr);
    // Abandon(), ends the I/O thread, then lets go of the limiter.
    ~CLimiterWorker() override;

    // --- poster's thread ------------------------------------------------------
    // Runs Work on the I/O thread, then Done (if any) on this object's thread.
    void Post(Job Work, std::function<void()> Done = {}, Kind Type = KindCommand);
    // Live values of one field coalesce: a value posted while an earlier one of
    // the same field waits replaces it. A refusal comes back as sig_LiveFailure.
    void PostLive(int Field, LiveJob Work);
    // Runs Work on the I/O thread and waits for it: for tools and tests, never the window.
    void Call(const Job& Work);
    // No job waits or runs, and every done function has run.
    bool IsIdle() const { return m_nPending == 0; }
    // A read job that runs now fails at its next command (a store is left alone).
    void CancelRead();
    // Quitting: the transaction in progress is abandoned and every later one fails at once.
    void Abandon();

    // --- I/O thread --------------------------------------------------------------
    CLimiterSession& Session() { return *m_pSession; }
    CLimiterTransfer& Transfer() { return *m_pTransfer; }
    CLimiterControl& Control() { return *m_pControl; }
    CAppDataHandler& Handler();
    // Step of a long job, for the progress bar: "Reading timeslots", 3 of 7.
    void ReportProgress(const QString& Text, int N, int M);
    // The running read was cancelled.
    bool IsCancelled() const;

signals:
    void sig_Progress(const QString& Text, int N, int M);
    void sig_LiveFailure(const QString& Reason);

private slots:
    // The done function of the oldest job that ended.
    void slot_FinishNext();

private:
    friend class CLimiterJobRunner;
    struct Entry
    {
        Job work;
        std::function<void()> done;
        Kind type = KindCommand;
        int field = -1;                           // a live value's field: work is in m_Live
        std::shared_ptr<std::promise<void>> call; // Call() waits for it; no done
    };
    // Queues the entry and a call of the runner's slot.
    void Enqueue(Entry Next);
    // I/O thread: the oldest job.
    void RunNext();
    void Run(const Job& Work, Kind Type);
    void RunLive(int Field);

    std::unique_ptr<CLimiterSession> m_pSession;
    std::unique_ptr<CLimiterTransfer> m_pTransfer;
    std::unique_ptr<CLimiterControl> m_pControl;
    QThread m_Thread;
    CLimiterJobRunner* m_pRunner = nullptr; // lives on m_Thread
    int m_nPending = 0;                     // poster's thread only: jobs posted whose done has not run

    // Guards m_Jobs (posted, not yet run) and m_Done (done functions of jobs
    // that ended, not yet called): the two hand-overs between the threads.
    std::mutex m_QueueMutex;
    std::deque<Entry> m_Jobs;
    std::deque<std::function<void()>> m_Done;

    // Guards m_bReadRunning, m_bCancelled and m_bAbandoned, and with them the
    // handler's abort state: a cancel reaches only the read it was meant for.
    mutable std::mutex m_RunMutex;
    bool m_bReadRunning = false;
    bool m_bCancelled = false;
    bool m_bAbandoned = false;

    // Guards m_Live: the newest value of each field that waits to be sent.
    std::mutex m_LiveMutex;
    std::map<int, LiveJob> m_Live;
};

#endif // CLIMITERWORKER_H

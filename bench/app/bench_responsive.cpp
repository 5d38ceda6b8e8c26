// The window while the limiter is slow or silent: the GUI thread's longest
// stall (the lateness of a 1 ms timer on it) during the connection sequence
// and a store-all at 1 ms and 10 ms USB frames and with a limiter that does
// not answer, and the time from SIGTERM to a window that has let go of the
// limiter in each case. Targets: stall at most 16 ms, quit at most 100 ms
// (a store is let finish first: that figure holds the rest of the store).
// Each case also names the event that kept the GUI thread busiest, so that a
// missed target points at its cause.
#include "benchwindow.h"
#include "cappoptions.h"
#include "climitersimulator.h"
#include "cquitonsignal.h"
#include "mainwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaEnum>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <unistd.h>

namespace
{
const int TimeoutMs = 60000;

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Times every event the GUI thread delivers, so a stall can be put down to
// the event (and receiver) that caused it.
class CTimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* pReceiver, QEvent* pEvent) override
    {
        // Only the GUI thread's own events: the I/O thread's jobs arrive here too.
        if (QThread::currentThread() != thread())
            return QApplication::notify(pReceiver, pEvent);
        if (m_nDepth++ > 0)
        {
            const bool r = QApplication::notify(pReceiver, pEvent);
            --m_nDepth;
            return r;
        }
        const int type = pEvent->type();
        const char* cls = pReceiver->metaObject()->className();
        const QString name = pReceiver->objectName();
        const double start = ThreadCpuMs();
        const bool r = QApplication::notify(pReceiver, pEvent);
        const double took = ThreadCpuMs() - start;
        --m_nDepth;
        if (took > m_dLongestMs)
        {
            m_dLongestMs = took;
            const char* typeName = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
            m_strLongest = QStringLiteral("%1 to %2 \"%3\"")
                               .arg(typeName ? QLatin1String(typeName) : QLatin1String("event"),
                                    QLatin1String(cls), name);
        }
        return r;
    }
    void ResetLongest()
    {
        m_dLongestMs = 0;
        m_strLongest.clear();
    }
    QString Longest() const
    {
        return QStringLiteral("%1 ms, %2").arg(m_dLongestMs, 0, 'f', 1).arg(m_strLongest);
    }

private:
    int m_nDepth = 0;
    double m_dLongestMs = 0;
    QString m_strLongest;
};

// The lateness of a 1 ms timer on the GUI thread, and the GUI thread's own
// work (its CPU time) between two ticks: on a loaded machine the lateness
// also holds the time the thread waited for a core.
class CStallMeter : public QObject
{
public:
    CStallMeter()
    {
        m_Timer.setTimerType(Qt::PreciseTimer);
        m_Timer.setInterval(1);
        connect(&m_Timer, &QTimer::timeout, this,
                [this]()
                {
                    const double now = m_Clock.nsecsElapsed() / 1e6;
                    const double cpu = ThreadCpuMs();
                    m_dMaxMs = std::max(m_dMaxMs, now - m_dLastMs - 1.0);
                    m_dMaxCpuMs = std::max(m_dMaxCpuMs, cpu - m_dLastCpuMs);
                    m_dLastMs = now;
                    m_dLastCpuMs = cpu;
                });
    }
    void Start()
    {
        m_dMaxMs = 0;
        m_dMaxCpuMs = 0;
        m_Clock.start();
        m_dLastMs = 0;
        m_dLastCpuMs = ThreadCpuMs();
        m_Timer.start();
    }
    double Stop()
    {
        m_Timer.stop();
        return m_dMaxMs;
    }
    double MaxCpuMs() const { return m_dMaxCpuMs; }

private:
    QTimer m_Timer;
    QElapsedTimer m_Clock;
    double m_dLastMs = 0;
    double m_dLastCpuMs = 0;
    double m_dMaxMs = 0;
    double m_dMaxCpuMs = 0;
};

bool RunUntil(const std::function<bool()>& Done, int timeoutMs = TimeoutMs)
{
    return BenchWindow::RunUntil(Done, timeoutMs);
}

QString Status(MainWindow& window)
{
    return window.statusBar()->currentMessage();
}

QString Progress(MainWindow& window)
{
    return window.findChild<QProgressBar*>(QStringLiteral("progressBarLimiter"))->format();
}

std::unique_ptr<MainWindow> Connected(CQuitOnSignal& quit)
{
    CAppOptions options;
    options.m_nConnectIntervalMs = 3600000; // only the first step and the measured calls connect
    options.m_nWatchdogIntervalMs = 3600000;
    std::unique_ptr<MainWindow> window(new MainWindow(options));
    quit.SetWindow(window.get());
    if (!RunUntil([&window]() { return window->IsConnected() && window->IsIdle(); }) ||
        !window->IsConnected())
    {
        std::printf("  no connection: %s\n", qPrintable(Status(*window)));
        window.reset();
        return window;
    }
    // What follows the connection (layouts, paints) settles before anything is measured.
    QElapsedTimer settle;
    settle.start();
    RunUntil([&settle]() { return settle.elapsed() >= 300; });
    return window;
}

bool Unlock(MainWindow& window)
{
    window.Prompts().PrepareText(QStringLiteral("Bench"));
    window.findChild<QPushButton*>(QStringLiteral("pushButtonUnlock"))->click();
    return RunUntil([&window]() { return !window.IsLocked() && window.IsIdle(); });
}

bool StartStore(MainWindow& window)
{
    window.findChild<QPushButton*>(QStringLiteral("pushButtonStoreLimiterSettings"))->click();
    return window.IsStoring();
}

// From the signal(s) to a window that has closed, abandoned its limiter and let go of it.
double QuitMs(std::unique_ptr<MainWindow>& window, int Signals)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Signals; ++i)
        ::kill(::getpid(), SIGTERM);
    MainWindow* pWindow = window.get();
    if (!RunUntil([pWindow]() { return !pWindow->isVisible(); }))
        return -1;
    window.reset();
    return clock.nsecsElapsed() / 1e6;
}

const char* Verdict(double ms, double target)
{
    return ms >= 0 && ms <= target ? "met" : "MISSED";
}

struct stall_t
{
    double wallMs = 0; // longest lateness of the 1 ms timer
    double cpuMs = 0;  // longest GUI-thread work between two ticks
    double idleMs = 0; // longest lateness just after, with nothing to do: the machine's share
    QString longest;   // the event that took the GUI thread longest
};

// Stall while Start's work runs until Done, then as long again with the window idle.
stall_t Measure(const std::function<void()>& Start, const std::function<bool()>& Done)
{
    CStallMeter meter;
    QElapsedTimer clock;
    auto* pApp = static_cast<CTimedApplication*>(qApp);
    pApp->ResetLongest();
    meter.Start();
    clock.start();
    Start();
    RunUntil(Done);
    stall_t r;
    r.wallMs = meter.Stop();
    r.cpuMs = meter.MaxCpuMs();
    const qint64 took = clock.elapsed();
    meter.Start();
    RunUntil([&clock, took]() { return clock.elapsed() >= 2 * took; });
    r.idleMs = meter.Stop();
    r.longest = pApp->Longest();
    return r;
}

void Print(const char* What, const stall_t& Stall, const QString& Outcome)
{
    std::printf(
        "  %-11s longest stall %5.1f ms (%s); longest GUI-thread work %4.1f ms; idle window's longest "
        "stall %5.1f ms: %s\n",
        What, Stall.wallMs, Verdict(Stall.wallMs, 16), Stall.cpuMs, Stall.idleMs, qPrintable(Outcome));
    std::printf("  %-11s longest event %s\n", "", qPrintable(Stall.longest));
}

void Case(CQuitOnSignal& quit, CLimiterSimulator& sim, unsigned frameMs)
{
    std::printf("frame delay %u ms:\n", frameMs);
    std::unique_ptr<MainWindow> window = Connected(quit);
    if (!window)
        return;
    // The connection sequence of a shown window, as after a lost heartbeat.
    QElapsedTimer clock;
    stall_t stall = Measure(
        [&window, &clock]()
        {
            clock.start();
            window->Reconnect();
        },
        [&window]() { return window->IsConnected() && window->IsIdle(); });
    Print("connection:", stall, QStringLiteral("%1 (%2 ms)").arg(Status(*window)).arg(clock.elapsed()));
    if (!Unlock(*window))
        return;
    stall = Measure([&window]() { StartStore(*window); }, [&window]() { return window->IsIdle(); });
    Print("store-all:", stall, Status(*window));

    // Quit while the connection sequence reads.
    window->Reconnect();
    RunUntil([&window]() { return Progress(*window).contains(QLatin1String("timeslots")); });
    double ms = QuitMs(window, 1);
    std::printf("  quit in read: %6.1f ms (%s)\n", ms, Verdict(ms, 100));

    // Quit during a store: it finishes first; a second signal closes at once.
    window = Connected(quit);
    if (!window || !Unlock(*window) || !StartStore(*window))
        return;
    RunUntil([&window]() { return Progress(*window).startsWith(QLatin1String("Storing")); });
    ms = QuitMs(window, 1);
    std::printf("  quit in store, let finish: %6.1f ms (the rest of the store)\n", ms);
    window = Connected(quit);
    if (!window || !Unlock(*window) || !StartStore(*window))
        return;
    RunUntil([&window]() { return Progress(*window).startsWith(QLatin1String("Storing")); });
    ms = QuitMs(window, 2);
    std::printf("  quit in store, second signal: %6.1f ms (%s)\n", ms, Verdict(ms, 100));
    (void)sim;
}

void SilentCase(CQuitOnSignal& quit, CLimiterSimulator& sim)
{
    std::printf("limiter that does not answer (frame delay %u ms):\n", sim.Config().frameDelayMs);
    std::unique_ptr<MainWindow> window = Connected(quit);
    if (!window)
        return;
    sim.SetFault(ESimFault::NoReply);
    const stall_t stall =
        Measure([&window]() { window->Reconnect(); }, [&window]() { return window->IsIdle(); });
    Print("connection:", stall, Status(*window));
    sim.ClearTrace();
    window->Reconnect();
    RunUntil(
        [&sim]()
        {
            for (const CSimTraceEntry& e : sim.Trace())
                if (e.direction == CSimTraceEntry::In)
                    return true;
            return false;
        });
    const double ms = QuitMs(window, 1);
    std::printf("  quit waiting for a reply: %6.1f ms (%s)\n", ms, Verdict(ms, 100));
    sim.ClearFaults();
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.info=false");
    CTimedApplication app(argc, argv);
    QTemporaryDir settingsDir;
    BenchWindow::KeepSettingsIn(settingsDir);
    // The bench closes windows itself; the last one closing must not end anything.
    app.setQuitOnLastWindowClosed(false);
    CQuitOnSignal quit;
    for (unsigned frameMs : {1u, 10u})
    {
        QTemporaryDir root;
        if (!root.isValid())
            return 1;
        qputenv("ZELVO_HID_ROOT", QFile::encodeName(root.path()));
        CSimConfig config;
        CSimConfig::ForModelName("VRK3TS", config);
        config.frameDelayMs = frameMs;
        CLimiterSimulator sim(config);
        sim.SetTraceEnabled(true);
        std::string error;
        if (!sim.Start(QFile::encodeName(root.path()).toStdString(), &error))
        {
            std::fprintf(stderr, "simulator: %s\n", error.c_str());
            return 1;
        }
        Case(quit, sim, frameMs);
        if (frameMs == 1)
            SilentCase(quit, sim);
        sim.Stop();
    }
    return 0;
}

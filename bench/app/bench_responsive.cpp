// The window while the limiter is slow or silent: the GUI thread's longest
// stall (the lateness of a 1 ms timer on it) during the connection sequence
// and a store-all at 1 ms and 10 ms USB frames and with a limiter that does
// not answer, and the time from SIGTERM to a window that has let go of the
// limiter in each case. Targets: stall at most 16 ms, quit at most 100 ms
// (a store is let finish first: that figure holds the rest of the store).
#include "cappoptions.h"
#include "climitersimulator.h"
#include "cquitonsignal.h"
#include "mainwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

namespace
{
const int TimeoutMs = 60000;

// The lateness of a 1 ms timer on the GUI thread.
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
                    m_dMaxMs = std::max(m_dMaxMs, now - m_dLastMs - 1.0);
                    m_dLastMs = now;
                });
    }
    void Start()
    {
        m_dMaxMs = 0;
        m_Clock.start();
        m_dLastMs = 0;
        m_Timer.start();
    }
    double Stop()
    {
        m_Timer.stop();
        return m_dMaxMs;
    }

private:
    QTimer m_Timer;
    QElapsedTimer m_Clock;
    double m_dLastMs = 0;
    double m_dMaxMs = 0;
};

// Runs the event loop (no sleeps, which would be stalls of their own) until
// Done. Not a nested QEventLoop: after the quit of a closed window those end at once.
bool RunUntil(const std::function<bool()>& Done, int timeoutMs = TimeoutMs)
{
    QTimer wake; // WaitForMoreEvents returns at least every millisecond
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(1);
    QElapsedTimer clock;
    clock.start();
    while (!Done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return Done();
}

QString Status(MainWindow& window)
{
    return window.statusBar()->currentMessage();
}

QString Progress(MainWindow& window)
{
    return window.findChild<QProgressBar*>(QStringLiteral("progressBarLimiter"))->format();
}

std::unique_ptr<MainWindow> Connected(CQuitOnSignal& quit, double* pStallMs = nullptr,
                                      double* pWallMs = nullptr)
{
    CAppOptions options;
    options.m_nConnectIntervalMs = 3600000; // only the first step and the measured calls connect
    options.m_nWatchdogIntervalMs = 3600000;
    // The connection starts from the window's event loop: measured from there on.
    std::unique_ptr<MainWindow> window(new MainWindow(options));
    quit.SetWindow(window.get());
    CStallMeter meter;
    QElapsedTimer clock;
    meter.Start();
    clock.start();
    const bool ok =
        RunUntil([&window]() { return window->IsConnected() && window->IsIdle(); }) && window->IsConnected();
    if (pWallMs)
        *pWallMs = clock.nsecsElapsed() / 1e6;
    const double stall = meter.Stop();
    if (pStallMs)
        *pStallMs = stall;
    if (!ok)
    {
        std::printf("  no connection: %s\n", qPrintable(Status(*window)));
        window.reset();
    }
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

void Case(CQuitOnSignal& quit, CLimiterSimulator& sim, unsigned frameMs)
{
    std::printf("frame delay %u ms:\n", frameMs);
    double stall = 0, wall = 0;
    std::unique_ptr<MainWindow> window = Connected(quit, &stall, &wall);
    if (!window)
    {
        std::printf("  no connection\n");
        return;
    }
    std::printf("  connection:   longest stall %6.1f ms (%s), sequence %.0f ms\n", stall, Verdict(stall, 16),
                wall);

    CStallMeter meter;
    if (!Unlock(*window))
        return;
    meter.Start();
    StartStore(*window);
    RunUntil([&window]() { return window->IsIdle(); });
    stall = meter.Stop();
    std::printf("  store-all:    longest stall %6.1f ms (%s): %s\n", stall, Verdict(stall, 16),
                qPrintable(Status(*window)));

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
    CStallMeter meter;
    meter.Start();
    window->Reconnect();
    RunUntil([&window]() { return window->IsIdle(); });
    const double stall = meter.Stop();
    std::printf("  connection:   longest stall %6.1f ms (%s): %s\n", stall, Verdict(stall, 16),
                qPrintable(Status(*window)));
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
    QApplication app(argc, argv);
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

// The connection sequence of the window (identity, settings, calendar
// information, seven timeslot days, ten bypass entries, user data) against a
// simulated VRK3TS whose every report costs one full-speed USB frame (1 ms).
// Prints the transactions, their wall time against the pure wire time of two
// frames per transaction (target: at most 1.05 times), and how long the
// whole sequence takes until the pages show what was read. The window keeps
// taking input meanwhile: bench_responsive measures its stalls.
#include "benchwindow.h"
#include "cappoptions.h"
#include "climitersimulator.h"
#include "mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <vector>

namespace
{
const int Runs = 20;

struct run_t
{
    int transactions = 0;
    double deviceMs = 0; // command received to reply sent, the reply's frame included
    double hostMs = 0;   // reply sent to the next command, the window's own work
    double wallMs = 0;   // first command to its last reply, as the device saw them
    double shownMs = 0;  // the reconnect until the pages show it, enumeration and attach included
};

// Reports as the device saw them, timed in microseconds (the trace keeps milliseconds).
struct stamp_t
{
    bool command = false;
    bool reply = false;
    int64_t us = 0;
};
std::mutex g_Mutex;
std::vector<stamp_t> g_Stamps;

int64_t NowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

run_t Measure(MainWindow& window, CLimiterSimulator& sim)
{
    sim.ClearTrace();
    {
        std::lock_guard<std::mutex> lock(g_Mutex);
        g_Stamps.clear();
    }
    QElapsedTimer timer;
    timer.start();
    window.Reconnect();
    // Not QTest::qWaitFor: its sleeps between looks would hold the window's own steps.
    const bool ok =
        BenchWindow::RunUntil([&window]() { return window.IsConnected() && window.IsIdle(); }, 20000);
    run_t run;
    run.shownMs = timer.nsecsElapsed() / 1e6;
    if (!ok)
    {
        std::fprintf(stderr, "connection sequence failed\n");
        return run;
    }
    for (const CSimTraceEntry& e : sim.Trace())
        if (e.direction == CSimTraceEntry::In)
            ++run.transactions;
    // A reply is traced when the device queues it and leaves one frame later.
    std::lock_guard<std::mutex> lock(g_Mutex);
    int64_t firstUs = -1, lastUs = -1, commandUs = -1, replyUs = -1;
    for (const stamp_t& s : g_Stamps)
    {
        if (s.command)
        {
            if (firstUs < 0)
                firstUs = s.us;
            if (replyUs >= 0)
                run.hostMs += (s.us - replyUs) / 1000.0;
            commandUs = s.us;
            replyUs = -1;
        }
        else if (s.reply && commandUs >= 0 && replyUs < 0)
        {
            replyUs = s.us + 1000 * sim.Config().frameDelayMs;
            run.deviceMs += (replyUs - commandUs) / 1000.0;
            lastUs = replyUs;
        }
    }
    if (firstUs >= 0 && lastUs > firstUs)
        run.wallMs = (lastUs - firstUs) / 1000.0;
    return run;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.info=false");
    QApplication app(argc, argv);
    QTemporaryDir settingsDir;
    BenchWindow::KeepSettingsIn(settingsDir);
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    qputenv("ZELVO_HID_ROOT", QFile::encodeName(root.path()));

    CSimConfig config;
    CSimConfig::ForModelName("VRK3TS", config);
    config.frameDelayMs = 1;
    CLimiterSimulator sim(config);
    sim.SetTraceEnabled(true);
    sim.SetTraceCallback(
        [](const CSimTraceEntry& e)
        {
            stamp_t s;
            s.command = e.direction == CSimTraceEntry::In;
            s.reply = e.direction == CSimTraceEntry::Out && e.Code() < 0xE0;
            s.us = NowUs();
            std::lock_guard<std::mutex> lock(g_Mutex);
            g_Stamps.push_back(s);
        });
    std::string error;
    if (!sim.Start(QFile::encodeName(root.path()).toStdString(), &error))
    {
        std::fprintf(stderr, "simulator: %s\n", error.c_str());
        return 1;
    }

    CAppOptions options;
    options.m_nConnectIntervalMs = 3600000; // only the measured calls connect
    options.m_nWatchdogIntervalMs = 3600000;
    MainWindow window(options);
    // Connected and done showing it: a reconnect asked for before then is not made.
    if (!QTest::qWaitFor([&window]() { return window.IsConnected() && window.IsIdle(); }, 20000))
    {
        std::fprintf(stderr, "no connection\n");
        return 1;
    }

    std::vector<run_t> runs;
    for (int i = 0; i < Runs; ++i)
    {
        runs.push_back(Measure(window, sim));
        QTest::qWait(20); // let the events of the reconnect reach the window
    }
    std::sort(runs.begin(), runs.end(), [](const run_t& a, const run_t& b) { return a.shownMs < b.shownMs; });
    const run_t& median = runs[runs.size() / 2];
    const double wireMs = 2.0 * median.transactions;
    std::printf("connection sequence of a VRK3TS, frame delay 1 ms, %d runs (median by time to shown)\n",
                Runs);
    std::printf("  transactions:          %d\n", median.transactions);
    std::printf("  wall time:             %.1f ms\n", median.wallMs);
    std::printf("  pure wire time:        %.1f ms (2 ms per transaction)\n", wireMs);
    std::printf("  wall / wire:           %.3f (target at most 1.05)\n",
                wireMs > 0 ? median.wallMs / wireMs : 0.0);
    std::printf("  of it in the device:   %.1f ms (command in to reply out, its frame included)\n",
                median.deviceMs);
    std::printf("  of it in the window:   %.1f ms (reply out to the next command)\n", median.hostMs);
    std::printf("  until the pages show:  %.1f ms (fastest %.1f, slowest %.1f)\n", median.shownMs,
                runs.front().shownMs, runs.back().shownMs);
    sim.Stop();
    return 0;
}

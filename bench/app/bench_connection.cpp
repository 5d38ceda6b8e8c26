// The connection sequence of the window (identity, settings, calendar
// information, seven timeslot days, ten bypass entries, user data) against a
// simulated VRK3TS whose every report costs one full-speed USB frame (1 ms).
// Prints the transactions, their wall time against the pure wire time of two
// frames per transaction (target: at most 1.05 times), and how long the
// window is blocked by the whole sequence.
#include "cappoptions.h"
#include "climitersimulator.h"
#include "mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
const uint8_t ReportEvents = 0xE0;
const int Runs = 20;

struct run_t
{
    int transactions = 0;
    double wallMs = 0;    // first command to its last reply, as the device saw them
    double blockedMs = 0; // the window's connect call, enumeration and attach included
};

run_t Measure(MainWindow& window, CLimiterSimulator& sim)
{
    sim.ClearTrace();
    QElapsedTimer timer;
    timer.start();
    const bool ok = window.ConnectToLimiter();
    run_t run;
    run.blockedMs = timer.nsecsElapsed() / 1e6;
    if (!ok)
    {
        std::fprintf(stderr, "connection sequence failed\n");
        return run;
    }
    int64_t first = -1, last = -1;
    for (const CSimTraceEntry& e : sim.Trace())
    {
        if (e.direction == CSimTraceEntry::In)
        {
            ++run.transactions;
            if (first < 0)
                first = e.timeMs;
        }
        else if (first >= 0 && e.Code() != ReportEvents && e.Code() < 0xE0)
        {
            last = e.timeMs;
        }
    }
    run.wallMs = (first >= 0 && last >= first) ? double(last - first) : 0;
    return run;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.info=false");
    QApplication app(argc, argv);
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    qputenv("ZELVO_HID_ROOT", QFile::encodeName(root.path()));

    CSimConfig config;
    CSimConfig::ForModelName("VRK3TS", config);
    config.frameDelayMs = 1;
    CLimiterSimulator sim(config);
    sim.SetTraceEnabled(true);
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
    if (!QTest::qWaitFor([&window]() { return window.IsConnected(); }, 20000))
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
    std::sort(runs.begin(), runs.end(), [](const run_t& a, const run_t& b) { return a.blockedMs < b.blockedMs; });
    const run_t& median = runs[runs.size() / 2];
    const double wireMs = 2.0 * median.transactions;
    std::printf("connection sequence of a VRK3TS, frame delay 1 ms, %d runs (median by blocked time)\n", Runs);
    std::printf("  transactions:          %d\n", median.transactions);
    std::printf("  wall time:             %.1f ms\n", median.wallMs);
    std::printf("  pure wire time:        %.1f ms (2 ms per transaction)\n", wireMs);
    std::printf("  wall / wire:           %.3f (target at most 1.05)\n", wireMs > 0 ? median.wallMs / wireMs : 0.0);
    std::printf("  window blocked:        %.1f ms (fastest %.1f, slowest %.1f)\n", median.blockedMs,
                runs.front().blockedMs, runs.back().blockedMs);
    sim.Stop();
    return 0;
}

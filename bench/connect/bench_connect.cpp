// How long the real window takes, with the product's timers (connect every
// 2000 ms, watchdog 3000 ms), from its construction to "Connected to Limiter."
// and from a simulated limiter being plugged in to connected. Without the
// immediate attempt and the node watch both would wait for a connect tick.
// Prints medians; targets: start at most 300 ms, plug at most 150 ms.
#include "cappoptions.h"
#include "climitersimulator.h"
#include "mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
bool Connected(const MainWindow& w)
{
    return w.IsConnected() && w.statusBar()->currentMessage() == QLatin1String("Connected to Limiter.");
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void Print(const char* what, const std::vector<double>& v, const char* timerFigure)
{
    if (v.empty())
    {
        std::printf("%-22s no successful run\n", what);
        return;
    }
    std::printf("%-22s n=%zu  median %.0f ms  min %.0f ms  max %.0f ms   (%s)\n", what, v.size(), Median(v),
                *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()), timerFigure);
}
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window's log and the offscreen platform's notes would bury the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int limitMs = 10000;

    std::vector<double> start, plug;
    int failures = 0;
    for (int i = 0; i < runs; ++i)
    {
        QTemporaryDir root;
        qputenv("ZELVO_HID_ROOT", QFile::encodeName(root.path()));
        CSimConfig config;
        CSimConfig::ForModelCode(3, config);
        CLimiterSimulator simulator(config);
        std::string error;
        if (!simulator.Start(QFile::encodeName(root.path()).toStdString(), &error))
        {
            std::fprintf(stderr, "simulator: %s\n", error.c_str());
            return 1;
        }

        QElapsedTimer t;
        t.start();
        std::unique_ptr<MainWindow> window(new MainWindow(CAppOptions()));
        if (QTest::qWaitFor([&]() { return Connected(*window); }, limitMs))
            start.push_back(t.nsecsElapsed() / 1e6);
        else
            ++failures;

        simulator.Unplug();
        if (!QTest::qWaitFor([&]() { return !window->IsConnected(); }, limitMs))
            ++failures;
        t.start();
        if (!simulator.Plug(&error))
        {
            std::fprintf(stderr, "plug: %s\n", error.c_str());
            return 1;
        }
        if (QTest::qWaitFor([&]() { return Connected(*window); }, limitMs))
            plug.push_back(t.nsecsElapsed() / 1e6);
        else
            ++failures;
        window.reset();
        simulator.Stop();
    }
    std::printf(
        "The real window against the simulated VRK3TS, product timers (connect 2000 ms, watchdog 3000 ms)\n");
    Print("start to connected", start, "the connect timer alone: 2000 ms + the sequence; target <= 300 ms");
    Print("plug to connected", plug,
          "the connect timer alone: up to 2000 ms + the sequence; target <= 150 ms");
    std::printf("failures: %d\n", failures);
    return failures == 0 ? 0 : 1;
}

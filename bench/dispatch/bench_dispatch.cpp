// The window's side of the limiter's unasked traffic, offscreen:
//
// 1. Events handled per second by MainWindow::slot_pAsyncEvent with the mix a
//    limiter in service mode sends (service levels at 20 Hz, front panel at
//    10 Hz, clock, heartbeat), the DEBUG page shown and plotting; once called
//    directly, once through the real receive path (a second thread hands
//    event reports of 20 events to CAppDataHandler::handlePipeData, the
//    window drains the queued signals). Next to it the most a full-speed
//    limiter can send: 1000 reports a second of (64 - 3) / 3 = 20 events.
//    Target: at least five times that.
// 2. One level-plot sample with its redraw on the real DEBUG page: the twelve
//    service events of a sample dispatched, then the event loop run until the
//    canvas was painted. Target below 2 ms.
// 3. The window's CPU share (process CPU time over wall time) while connected
//    to a simulated limiter running as its own process: in service mode with
//    the DEBUG page plotting 20 samples a second (target below 5 % of one
//    core), and without service mode (target below 1 %).
#include "cappdatahandler.h"
#include "cappoptions.h"
#include "climiterplot.h"
#include "climiterworker.h"
#include "cservicepage.h"
#include "mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <qwt_plot_canvas.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#ifndef LIMITERSIM_PATH
#define LIMITERSIM_PATH ""
#endif

namespace
{
constexpr double LimiterEventsPerSecond = 1000.0 * ((64 - 3) / 3);

qint64 ProcessCpuNs()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

qint64 ThreadCpuNs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void RunEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

template <typename Condition> bool WaitFor(Condition condition, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!condition())
    {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Counts paint events (and resizes) of the watched widget.
class CPaintCounter : public QObject
{
public:
    int m_nPaints = 0;
    int m_nResizes = 0;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++m_nPaints;
        if (pEvent->type() == QEvent::Resize)
            ++m_nResizes;
        return QObject::eventFilter(pWatched, pEvent);
    }
};

// One second of what a limiter in service mode sends, in its order.
std::vector<ev_event_t> ServiceModeSecond()
{
    std::vector<ev_event_t> events;
    auto add = [&](uint8_t code, int data)
    {
        ev_event_t e;
        e.code = code;
        e.data = static_cast<uint16_t>(data);
        events.push_back(e);
    };
    for (int tick = 0; tick < 20; ++tick) // 50 ms steps
    {
        const double t = tick * 0.05;
        const int level = int(-100 + 80 * std::sin(6.0 * t));
        if (tick % 2 == 0)
        {
            add(EV_FP_LEDS, tick & 0x25);
            add(EV_FP_TIMESLOT_LEDS, 0x20);
            add(EV_FP_PEAK_LEFT, level);
            add(EV_FP_PEAK_RIGHT, level - 7);
            add(EV_FP_REDUCTION, -(tick % 7) * 10);
            add(EV_LIM_THRESHOLD, -80);
            add(EV_LIM_OUTPUT, -30);
            add(EV_MIC_MICDETECTOR, 512 + level / 10);
        }
        if (tick % 10 == 0)
        {
            add(EV_CLK_COLON, tick == 0);
            if (tick == 0)
            {
                add(EV_SYS_ALIVE, 0);
                add(EV_CLK_TIME, 1234);
            }
        }
        for (int code = EV_DBG_TIMESLOT_REDUCTION_DB; code <= EV_DBG_MIC_AVERAGE_PEAK; ++code)
            add(static_cast<uint8_t>(code), level - (code - 224) * 13);
    }
    return events;
}

MainWindow* CreateServiceWindow()
{
    CAppOptions options =
        CAppOptions::FromArguments({QStringLiteral("limiterconfig"), QStringLiteral("-debug")});
    MainWindow* pWindow = new MainWindow(options);
    pWindow->showNormal();
    pWindow->resize(1920, 1080);
    pWindow->findChild<QToolButton*>(QStringLiteral("toolButtonTabDEBUG"))->click();
    QCoreApplication::processEvents();
    return pWindow;
}

void DispatchThroughput()
{
    std::printf("Event dispatch, service-mode mix, DEBUG page shown (window 1920x1080):\n");
    MainWindow* pWindow = CreateServiceWindow();
    CLimiterPlot* pPlot = pWindow->findChild<CLimiterPlot*>(QStringLiteral("widgetPlot"));
    CPaintCounter paints;
    pPlot->canvas()->installEventFilter(&paints);
    std::printf("  mix: %zu events a second of service mode\n", ServiceModeSecond().size());
    const std::vector<ev_event_t> second = ServiceModeSecond();
    CAppDataHandler* pHandler = &pWindow->Worker().Handler();

    // The dispatch alone: direct calls, the event loop run once at the end
    // (labels and plot history are updated, the canvas painted once).
    {
        const int seconds = 200;
        const qint64 cpu0 = ThreadCpuNs();
        QElapsedTimer t;
        t.start();
        size_t n = 0;
        for (int s = 0; s < seconds; ++s)
        {
            for (const ev_event_t& e : second)
            {
                pWindow->slot_pAsyncEvent(pHandler, e);
                ++n;
            }
        }
        QCoreApplication::processEvents();
        const double wall = t.nsecsElapsed() / 1e9;
        const double cpu = (ThreadCpuNs() - cpu0) / 1e9;
        std::printf(
            "  dispatch alone: %zu events in %.3f s (CPU %.3f s): %.0f events/s wall, %.0f events/s CPU\n", n,
            wall, cpu, n / wall, n / cpu);
    }

    // Through the receive path: a reader thread hands reports to handlePipeData.
    {
        pWindow->Worker().Handler().ConnectSignals(pWindow, &MainWindow::slot_pAsyncEvent,
                                                   &MainWindow::slot_pAsyncDebug, true);
        std::vector<CUsbHidReport> reports;
        const int seconds = 200;
        for (int s = 0; s < seconds; ++s)
        {
            for (size_t i = 0; i < second.size(); i += 20)
            {
                CUsbHidReport r(64);
                const size_t count = std::min<size_t>(20, second.size() - i);
                r.payload()[0] = 0xE0;
                r.payload()[1] = 1;
                r.payload()[2] = static_cast<uint8_t>(count * 3);
                for (size_t k = 0; k < count; ++k)
                {
                    r.payload()[3 + 3 * k] = second[i + k].code;
                    r.payload()[4 + 3 * k] = static_cast<uint8_t>(second[i + k].data);
                    r.payload()[5 + 3 * k] = static_cast<uint8_t>(second[i + k].data >> 8);
                }
                reports.push_back(r);
            }
        }
        // The last event is a mic reading of its own, to know when all were handled.
        CUsbHidReport last(64);
        last.payload()[0] = 0xE0;
        last.payload()[1] = 1;
        last.payload()[2] = 3;
        last.payload()[3] = EV_MIC_MICDETECTOR;
        last.payload()[4] = 0x39;
        last.payload()[5] = 0x30; // 12345
        reports.push_back(last);
        size_t events = 1;
        for (size_t i = 0; i + 1 < reports.size(); ++i)
            events += reports[i].payload()[2] / 3;

        QLabel* pMic = pWindow->findChild<QLabel*>(QStringLiteral("label_ZELVO_MIC_DETECT_ADC"));
        paints.m_nPaints = 0;
        const qint64 cpu0 = ThreadCpuNs();
        QElapsedTimer t;
        t.start();
        std::thread reader(
            [&]()
            {
                for (const CUsbHidReport& r : reports)
                    pHandler->handlePipeData(r);
            });
        WaitFor([&]() { return pMic->text() == QLatin1String("12345"); }, 120000);
        const double wall = t.nsecsElapsed() / 1e9;
        const double cpu = (ThreadCpuNs() - cpu0) / 1e9;
        reader.join();
        std::printf("  receive path:   %zu events in %.3f s (GUI thread CPU %.3f s): %.0f events/s wall, "
                    "%d canvas paints for %d samples\n",
                    events, wall, cpu, events / wall, paints.m_nPaints, seconds * 20);
        // The GUI thread's CPU time is its capacity; the wall time also holds
        // the reader thread and whatever else runs on the machine.
        std::printf(
            "  full-speed limiter: %.0f events/s; target %.0f events/s (5x): %s by the GUI thread's CPU "
            "(%.0f events/s), %s by wall time\n",
            LimiterEventsPerSecond, 5 * LimiterEventsPerSecond,
            events / cpu >= 5 * LimiterEventsPerSecond ? "met" : "MISSED", events / cpu,
            events / wall >= 5 * LimiterEventsPerSecond ? "met" : "missed");
        pWindow->Worker().Handler().DisconnectSignals();
    }
    delete pWindow;
}

void PlotSampleCost()
{
    MainWindow* pWindow = CreateServiceWindow();
    CLimiterPlot* pPlot = pWindow->findChild<CLimiterPlot*>(QStringLiteral("widgetPlot"));
    std::printf("Plot sample on the DEBUG page (plot %dx%d, canvas %dx%d):\n", pPlot->width(),
                pPlot->height(), pPlot->canvas()->width(), pPlot->canvas()->height());
    CPaintCounter paints;
    pPlot->canvas()->installEventFilter(&paints);
    CAppDataHandler* pHandler = &pWindow->Worker().Handler();
    std::vector<qint64> wallNs, cpuNs;
    const int rounds = 600;
    for (int k = 0; k < rounds + 61; ++k)
    {
        const int before = paints.m_nPaints;
        QElapsedTimer t;
        const qint64 cpu0 = ThreadCpuNs();
        t.start();
        for (int code = EV_DBG_TIMESLOT_REDUCTION_DB; code <= EV_DBG_MIC_AVERAGE_PEAK; ++code)
        {
            ev_event_t e;
            e.code = static_cast<uint8_t>(code);
            e.data = static_cast<uint16_t>(int(-250 + 300 * std::sin(0.07 * k + 0.8 * code)));
            pWindow->slot_pAsyncEvent(pHandler, e);
        }
        while (paints.m_nPaints == before)
            QCoreApplication::processEvents();
        if (k >= 61) // full history
        {
            wallNs.push_back(t.nsecsElapsed());
            cpuNs.push_back(ThreadCpuNs() - cpu0);
        }
    }
    auto print = [](const char* what, std::vector<qint64>& ns)
    {
        std::sort(ns.begin(), ns.end());
        auto at = [&](double q) { return ns[size_t(q * double(ns.size() - 1))] / 1e6; };
        std::printf("  %-10s n=%zu  median %.3f ms  p90 %.3f ms  p99 %.3f ms  min %.3f ms  (target < 2 ms)\n",
                    what, ns.size(), at(0.5), at(0.9), at(0.99), at(0.0));
    };
    print("wall", wallNs);
    print("CPU", cpuNs);
    std::printf("  canvas resized %d times in %d samples\n", paints.m_nResizes, rounds + 61);
    delete pWindow;
}

void CpuShare(bool bDebug, int seconds)
{
    QTemporaryDir root;
    QProcess sim;
    sim.setProgram(QStringLiteral(LIMITERSIM_PATH));
    sim.setArguments(
        {QStringLiteral("--root"), root.path(), QStringLiteral("--model"), QStringLiteral("VRK3TS")});
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim.start();
    if (!sim.waitForStarted(5000))
    {
        std::printf("  limitersim (%s) did not start\n", LIMITERSIM_PATH);
        return;
    }
    qputenv("ZELVO_HID_ROOT", QFile::encodeName(root.path()));
    QStringList args{QStringLiteral("limiterconfig")};
    if (bDebug)
        args << QStringLiteral("-debug");
    MainWindow* pWindow = new MainWindow(CAppOptions::FromArguments(args));
    pWindow->showNormal();
    pWindow->resize(1920, 1080);
    if (bDebug)
        pWindow->findChild<QToolButton*>(QStringLiteral("toolButtonTabDEBUG"))->click();
    CLimiterPlot* pPlot = pWindow->findChild<CLimiterPlot*>(QStringLiteral("widgetPlot"));
    const bool connected = WaitFor([&]() { return pWindow->IsConnected(); }, 20000);
    if (!connected || (bDebug && !WaitFor([&]() { return pPlot->SampleCount() >= 61; }, 20000)))
    {
        std::printf("  %s: the window did not connect to the simulator\n",
                    bDebug ? "service mode" : "normal mode");
    }
    else
    {
        RunEventLoop(1000);
        CPaintCounter paints;
        pPlot->canvas()->installEventFilter(&paints);
        const qint64 cpu0 = ProcessCpuNs();
        QElapsedTimer t;
        t.start();
        RunEventLoop(seconds * 1000);
        const double wall = t.nsecsElapsed() / 1e9;
        const double cpu = (ProcessCpuNs() - cpu0) / 1e9;
        std::printf(
            "  %-13s CPU %.3f s over %.1f s wall: %.2f %% of one core (target < %s), %d plot paints\n",
            bDebug ? "service mode:" : "normal mode:", cpu, wall, 100.0 * cpu / wall, bDebug ? "5 %" : "1 %",
            paints.m_nPaints);
    }
    delete pWindow;
    sim.terminate();
    sim.waitForFinished(5000);
    qunsetenv("ZELVO_HID_ROOT");
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The window logs its connection; the figures are what this prints.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;

    {
        // No limiter is found while the dispatch is measured.
        QTemporaryDir empty;
        qputenv("ZELVO_HID_ROOT", QFile::encodeName(empty.path()));
        DispatchThroughput();
        PlotSampleCost();
        qunsetenv("ZELVO_HID_ROOT");
    }
    std::printf("Window CPU share, connected to limitersim (own process), %d s each:\n", seconds);
    CpuShare(true, seconds);
    CpuShare(false, seconds);
    return 0;
}

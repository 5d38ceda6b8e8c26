// Cost of one level-plot sample: AddSample with the redraw it triggers, the
// canvas painted and the window flushed, on a full three-second history, at
// the size the plot has on a maximized 1920x1080 window and on a 1366x768
// one. Prints wall-clock figures and the thread's CPU time (the difference is
// what other processes took); target: median and p90 below 2 ms.
#include "climiterplot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <qwt_plot_canvas.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace
{
// Counts the canvas's paint events, so every measured round is known to have drawn.
class CPaintCounter : public QObject
{
public:
    int m_nPaints = 0;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++m_nPaints;
        return QObject::eventFilter(pWatched, pEvent);
    }
};

qint64 ThreadCpuNs()
{
    timespec Ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Ts);
    return qint64(Ts.tv_sec) * 1000000000 + Ts.tv_nsec;
}

struct Stats
{
    double median, p90, p99, min, max;
};

Stats Measure(std::vector<qint64>& ns)
{
    std::sort(ns.begin(), ns.end());
    auto at = [&](double q) { return ns[static_cast<size_t>(q * double(ns.size() - 1))] / 1e6; };
    return {at(0.5), at(0.9), at(0.99), ns.front() / 1e6, ns.back() / 1e6};
}

void Print(const char* pWhat, const Stats& s, size_t n)
{
    std::printf("  %-28s n=%zu  median %.3f ms  p90 %.3f ms  p99 %.3f ms  min %.3f ms  max %.3f ms\n", pWhat,
                n, s.median, s.p90, s.p99, s.min, s.max);
}

// Levels that wander across the limiter scale like a live signal.
CLimiterPlot::SampleVector Levels(int k)
{
    CLimiterPlot::SampleVector Sample;
    for (int i = 0; i < CLimiterPlot::CurveCount; ++i)
        Sample[size_t(i)] = -25.0 + 30.0 * std::sin(0.07 * k + 0.8 * i) + 3.0 * std::sin(1.3 * k + i);
    return Sample;
}

// Returns false when a round did not paint the canvas.
bool Run(int nWidth, int nHeight, int nRounds)
{
    CLimiterPlot plot;
    plot.resize(nWidth, nHeight);
    plot.show();
    CPaintCounter counter;
    plot.canvas()->installEventFilter(&counter);
    QCoreApplication::processEvents();

    int k = 0;
    for (int i = 0; i < 200; ++i) // fills the history and warms up
    {
        plot.AddSample(Levels(k++));
        QCoreApplication::processEvents();
    }

    std::vector<qint64> add, round, cpu;
    add.reserve(size_t(nRounds));
    round.reserve(size_t(nRounds));
    cpu.reserve(size_t(nRounds));
    const int nPaintsBefore = counter.m_nPaints;
    QElapsedTimer t;
    for (int i = 0; i < nRounds; ++i)
    {
        const CLimiterPlot::SampleVector Sample = Levels(k++);
        const qint64 nCpu = ThreadCpuNs();
        t.start();
        plot.AddSample(Sample);
        add.push_back(t.nsecsElapsed());
        QCoreApplication::processEvents(); // the queued repaint of the canvas
        round.push_back(t.nsecsElapsed());
        cpu.push_back(ThreadCpuNs() - nCpu);
    }
    const int nPaints = counter.m_nPaints - nPaintsBefore;

    std::printf("plot %dx%d (canvas %dx%d), %d curves x %d points, canvas paints %d in %d rounds\n",
                plot.width(), plot.height(), plot.canvas()->width(), plot.canvas()->height(),
                CLimiterPlot::CurveCount, plot.SampleCount(), nPaints, nRounds);
    Print("AddSample + redraw", Measure(round), round.size());
    Print("  same, thread CPU time", Measure(cpu), cpu.size());
    Print("AddSample alone (no paint)", Measure(add), add.size());
    return nPaints >= nRounds;
}
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int nRounds = argc > 1 ? std::max(100, std::atoi(argv[1])) : 2000;

    std::printf("Level plot sample, platform %s\n", qPrintable(QGuiApplication::platformName()));
    bool bPainted = Run(1300, 650, nRounds);
    bPainted = Run(800, 400, nRounds) && bPainted;
    std::printf("target: median and p90 of AddSample + redraw < 2 ms\n");
    return bPainted ? 0 : 1;
}

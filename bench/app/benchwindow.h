#ifndef BENCHWINDOW_H
#define BENCHWINDOW_H

// What the window benchmarks share: waiting with the window's own event loop,
// and settings of their own.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace BenchWindow
{
// Runs the event loop (no sleeps, which would be stalls of their own and hold
// the window's steps) until Done or the timeout. Not a nested QEventLoop:
// after the quit of a closed window those end at once.
inline bool RunUntil(const std::function<bool()>& Done, int timeoutMs)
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

// The windows' remembered size and folder go to Dir, not to the user's
// settings, where one run's window size would shape the next run's windows.
inline void KeepSettingsIn(const QTemporaryDir& Dir)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Dir.path());
}
} // namespace BenchWindow

#endif // BENCHWINDOW_H

#ifndef CQUITONSIGNAL_H
#define CQUITONSIGNAL_H

#include <QObject>
#include <QPointer>
#include <QWidget>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP close the window like its close button does, so
// the window abandons what it asked the limiter, lets go of its limiter and
// claim and the process exits normally (a store is let finish first; a second
// signal closes at once). Without a window to close, the event loop ends. The
// handler only writes a byte to a pipe; the rest happens on the GUI thread.
class CQuitOnSignal : public QObject
{
    Q_OBJECT

public:
    explicit CQuitOnSignal(QObject* pParent = nullptr);
    // The widget that a signal closes (instead of ending the event loop).
    void SetWindow(QWidget* pWindow) { m_pWindow = pWindow; }
    ~CQuitOnSignal() override;

    bool IsInstalled() const { return m_pNotifier != nullptr; }

private slots:
    void slot_Signal();

private:
    QSocketNotifier* m_pNotifier = nullptr;
    QPointer<QWidget> m_pWindow;
};

#endif // CQUITONSIGNAL_H

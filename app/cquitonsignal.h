#ifndef CQUITONSIGNAL_H
#define CQUITONSIGNAL_H

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP end the event loop like closing the window does,
// so the window lets go of its limiter and claim and the process exits
// normally. The handler only writes a byte to a pipe; the quit happens on the
// GUI thread.
class CQuitOnSignal : public QObject
{
    Q_OBJECT

public:
    explicit CQuitOnSignal(QObject* pParent = nullptr);
    ~CQuitOnSignal() override;

    bool IsInstalled() const { return m_pNotifier != nullptr; }

private slots:
    void slot_Signal();

private:
    QSocketNotifier* m_pNotifier = nullptr;
};

#endif // CQUITONSIGNAL_H

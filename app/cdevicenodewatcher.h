#ifndef CDEVICENODEWATCHER_H
#define CDEVICENODEWATCHER_H

#include <QObject>
#include <QString>

class QSocketNotifier;
class QTimer;

// Watches the HID root's dev/ directory for hidraw nodes that appear or go
// away (the kernel's devtmpfs reports them, and so does the simulator), so the
// window connects at once instead of at its next connect tick. Bursts of
// changes (a node created, then its permissions set) are reported once, after
// a short quiet time. Where the directory cannot be watched nothing is
// reported and the window's connect timer does all the work.
class CDeviceNodeWatcher : public QObject
{
    Q_OBJECT

public:
    static const int DefaultDebounceMs = 20;

    explicit CDeviceNodeWatcher(QObject* pParent = nullptr);
    ~CDeviceNodeWatcher() override;

    // Starts watching the HID backend's node directory; true when the watch is set.
    // Calling it again while watching does nothing, so the connect tick can
    // retry a directory that did not exist yet.
    bool Start();
    void Stop();
    bool IsWatching() const { return m_nWatch >= 0; }
    QString Directory() const { return m_strDirectory; }
    // Why the last Start failed (for the log).
    QString LastError() const { return m_strLastError; }

signals:
    // Something changed among the hidraw nodes; Removed lists the node paths that went away.
    void sig_NodesChanged(const QStringList& Removed);

private slots:
    void slot_Readable();
    void slot_Debounced();

private:
    int m_nInotify = -1;
    int m_nWatch = -1;
    QString m_strDirectory;
    QString m_strLastError;
    QSocketNotifier* m_pNotifier = nullptr;
    QTimer* m_pDebounce = nullptr;
    QStringList m_Removed; // since the last report
};

#endif // CDEVICENODEWATCHER_H

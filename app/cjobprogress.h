#ifndef CJOBPROGRESS_H
#define CJOBPROGRESS_H

#include <QWidget>

#include <cstdint>
#include <functional>

class CLimiterDocument;
class CLimiterWorker;
class CSettingList;
class QProgressBar;
class QToolButton;

// The window's jobs for the limiter and their progress in the status bar: a
// bar with the step ("Reading the timeslots 3/5") while a read or a store
// runs, and beside it a button (and Escape) that cancels a read.
class CJobProgress : public QWidget
{
    Q_OBJECT

public:
    CJobProgress(CLimiterWorker& Worker, QWidget* pParent);

    // Posts Work (a CLimiterWorker::Kind) to the I/O thread; Done runs on the GUI thread when it ended.
    void Post(std::function<void(CLimiterWorker&)> Work, std::function<void()> Done, int Kind);
    // A live value (a CLimiterControl::Field) of the document; a newer one of the field replaces it while it
    // waits.
    void PostLive(int Field, const CLimiterDocument& Document, int Model);

private slots:
    void slot_Progress(const QString& Text, int N, int M);
    void slot_CancelRead();

private:
    void Ended(bool Read);

    CLimiterWorker& m_Worker;
    QProgressBar* m_pBar = nullptr;
    QToolButton* m_pCancel = nullptr;
    int m_nShown = 0; // reads and stores posted whose done has not run
    int m_nReads = 0; // of them, reads
};

#endif // CJOBPROGRESS_H

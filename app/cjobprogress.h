#ifndef CJOBPROGRESS_H
#define CJOBPROGRESS_H

#include <QWidget>

class CLimiterLink;
class QProgressBar;
class QToolButton;

// The progress of the jobs for the limiter in the status bar: a bar with the
// step ("Reading the timeslots 3/5") while a read or a store runs, and beside
// it a button (and Escape) that cancels a read.
class CJobProgress : public QWidget
{
    Q_OBJECT

public:
    CJobProgress(CLimiterLink& Link, QWidget* pParent);

private slots:
    // A job of a CLimiterWorker::Kind was posted, or ended.
    void slot_JobPosted(int Kind);
    void slot_JobEnded(int Kind);
    void slot_Progress(const QString& Text, int N, int M);
    void slot_CancelRead();

private:
    CLimiterLink& m_Link;
    QProgressBar* m_pBar = nullptr;
    QToolButton* m_pCancel = nullptr;
    int m_nShown = 0; // reads and stores posted whose done has not run
    int m_nReads = 0; // of them, reads
};

#endif // CJOBPROGRESS_H

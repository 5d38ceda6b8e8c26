#ifndef CLIMITERJOBRUNNER_H
#define CLIMITERJOBRUNNER_H

#include <QObject>

class CLimiterWorker;

// Lives on the limiter's I/O thread and runs the worker's next job when a
// queued call of its slot arrives. The slot is called by name: the call then
// carries no closure from the posting thread, and the job itself is handed
// over through the worker's mutex.
class CLimiterJobRunner : public QObject
{
    Q_OBJECT

public:
    explicit CLimiterJobRunner(CLimiterWorker& Worker) : m_Worker(Worker) {}

public slots:
    void slot_RunNext();

private:
    CLimiterWorker& m_Worker;
};

#endif // CLIMITERJOBRUNNER_H

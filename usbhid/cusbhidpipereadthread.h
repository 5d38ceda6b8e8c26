#ifndef CUSBHIDPIPEREADTHREAD_H
#define CUSBHIDPIPEREADTHREAD_H

#include <QThread>

class CUsbHidPipe;

// The reader thread of a pipe: runs the pipe's read loop until the pipe stops it.
class CUsbHidPipeReadThread : public QThread
{
public:
    CUsbHidPipeReadThread() {}
    ~CUsbHidPipeReadThread() override {}

    void setPipe(CUsbHidPipe* pipe) { m_pPipe = pipe; }
    CUsbHidPipe* pipe() const { return m_pPipe; }

protected:
    void run() override;

private:
    CUsbHidPipe* m_pPipe = nullptr;
};

#endif // CUSBHIDPIPEREADTHREAD_H

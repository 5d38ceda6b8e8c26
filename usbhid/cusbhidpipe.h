#ifndef CUSBHIDPIPE_H
#define CUSBHIDPIPE_H

// PUBLIC API FIXED (other layers code against it); private members are the backend owner's.
#include "cusbhid.h"
#include "cusbhidpipereadthread.h"

#include <atomic>

class CUsbHidPipeDataHandler;

// A CUsbHid with a reader thread that hands every input report to a receiver.
class CUsbHidPipe : public CUsbHid
{
public:
    CUsbHidPipe();
    ~CUsbHidPipe() override; // stops the reader and detaches the receiver

    // Discards what the device sent before (input the interface queued since it was
    // opened), then hands every report that arrives to `handler` on a thread of its own.
    bool startReadThread(CUsbHidPipeDataHandler* handler);
    void stopReadThread();
    bool isReading() const;
    // The receiver while reading (null otherwise).
    CUsbHidPipeDataHandler* readHandler() const { return m_pHandler; }
    void readLoop(); // body of the reader thread

private:
    // At most this many queued reports are discarded: a device that never stops sending
    // must not hold up the start.
    static constexpr int MaxDrainedReports = 1024;
    void DrainInput();

    CUsbHidPipeReadThread m_Thread;
    CUsbHidPipeDataHandler* m_pHandler = nullptr;
    CUsbHidHandle m_hStopEvent = kUsbHidInvalidHandle;
    CUsbHidHandle m_hReadHandle = kUsbHidInvalidHandle; // the reader's own handle on the device
    // Set by the reader as its last act. QThread::wait() synchronises through Qt's own
    // primitives, which thread checkers may not see; this makes the hand-back explicit.
    std::atomic<bool> m_bReaderDone{false};
};

#endif // CUSBHIDPIPE_H

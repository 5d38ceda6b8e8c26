#include "cusbhidpipe.h"

#include "cusbhidpipedatahandler.h"
#include "cusbhidreport.h"

#include <cerrno>
#include <cstring>
#include <vector>

CUsbHidPipe::CUsbHidPipe() {}

CUsbHidPipe::~CUsbHidPipe()
{
    stopReadThread();
}

bool CUsbHidPipe::startReadThread(CUsbHidPipeDataHandler* handler)
{
    if (!handler || m_Thread.isRunning() || !m_pApi || !isOpen())
    {
        m_strLastError = "start reader for " + m_strSavedPath + ": " +
                         (!handler               ? "no receiver"
                          : m_Thread.isRunning() ? "already reading"
                                                 : "not open");
        return false;
    }
    m_pHandler = handler;
    m_hStopEvent = m_pApi->createStopEvent();
    const int stopError = errno;
    // The reader has a handle of its own, so that closing the interface on the GUI
    // thread never pulls a descriptor from under a waiting reader.
    m_hReadHandle =
        m_hStopEvent == kUsbHidInvalidHandle ? kUsbHidInvalidHandle : m_pApi->duplicateHandle(m_hHandle);
    const int duplicateError = errno;
    if (m_hStopEvent == kUsbHidInvalidHandle || m_hReadHandle == kUsbHidInvalidHandle)
    {
        // Mostly EMFILE: the process has run out of descriptors.
        m_strLastError = "start reader for " + m_strSavedPath + ": " +
                         std::strerror(m_hStopEvent == kUsbHidInvalidHandle ? stopError : duplicateError);
        stopReadThread();
        return false;
    }
    DrainInput();
    m_Thread.setPipe(this);
    m_bReaderDone.store(false, std::memory_order_relaxed);
    m_pHandler->handlePipeStarted();
    m_Thread.start(QThread::InheritPriority);
    return true;
}

void CUsbHidPipe::stopReadThread()
{
    if (m_Thread.isRunning())
        m_pApi->signalStopEvent(m_hStopEvent);
    // Also when it ended on its own: Qt may still be finishing the thread, and
    // destroying or restarting it before then is not allowed. Returns at once otherwise.
    m_Thread.wait();
    (void)m_bReaderDone.load(std::memory_order_acquire);
    // Detach the receiver only after its last call has returned, and only from this pipe.
    if (m_pHandler)
    {
        if (m_pHandler->pipe() == this)
            m_pHandler->setPipe(nullptr);
        m_pHandler = nullptr;
    }
    if (m_pApi)
    {
        if (m_hStopEvent != kUsbHidInvalidHandle)
            m_pApi->closeStopEvent(m_hStopEvent);
        if (m_hReadHandle != kUsbHidInvalidHandle)
            m_pApi->closeHandle(m_hReadHandle);
    }
    m_hStopEvent = kUsbHidInvalidHandle;
    m_hReadHandle = kUsbHidInvalidHandle;
    m_Thread.setPipe(nullptr);
}

void CUsbHidPipe::DrainInput()
{
    // Reports queued since the interface was opened (a late reply to a program that
    // was killed, events nobody read) belong to no one who reads from now on.
    const uint16_t length = m_Caps.inputReportByteLength;
    if (length == 0)
        return;
    std::vector<uint8_t> buffer(length);
    for (int i = 0; i < MaxDrainedReports; ++i)
    {
        size_t transferred = 0;
        if (m_pApi->readReport(m_hReadHandle, m_Caps, buffer.data(), buffer.size(), 0, &transferred) !=
            HID_OK)
            return;
    }
}

bool CUsbHidPipe::isReading() const
{
    return m_Thread.isRunning();
}

namespace
{
struct CDoneFlag
{
    std::atomic<bool>& flag;
    ~CDoneFlag() { flag.store(true, std::memory_order_release); }
};
} // namespace

void CUsbHidPipe::readLoop()
{
    CDoneFlag done{m_bReaderDone};
    const CUsbHidCaps caps = m_Caps;
    if (caps.inputReportByteLength == 0)
    {
        m_pApi->waitStop(m_hStopEvent); // nothing will ever arrive
        return;
    }
    CUsbHidReport report;
    report.resize(caps.inputReportByteLength);
    for (;;)
    {
        size_t transferred = 0;
        const CUsbHidWait wait =
            m_pApi->waitReport(m_hReadHandle, m_hStopEvent, caps, report.data(), report.size(), &transferred);
        if (wait == CUsbHidWait::Stopped)
            return;
        if (wait == CUsbHidWait::Gone)
        {
            // Unplugged: tell the receiver at once (a command waiting for its reply
            // need not wait out its time limit), then deliver nothing more and sleep
            // until stopped.
            if (m_pHandler)
                m_pHandler->handlePipeClosed();
            m_pApi->waitStop(m_hStopEvent);
            return;
        }
        if (transferred > 0 && m_pHandler)
            m_pHandler->handlePipeData(report);
    }
}

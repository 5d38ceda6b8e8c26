#ifndef CUSBHIDPIPEDATAHANDLER_H
#define CUSBHIDPIPEDATAHANDLER_H

class CUsbHidPipe;
class CUsbHidReport;

// Receiver of a pipe's input reports. handlePipeData runs on the pipe's reader
// thread; the report belongs to the reader and is reused, so copy what you keep.
class CUsbHidPipeDataHandler
{
public:
    // Stops the reader of a pipe that still delivers to this object. A derived
    // receiver should stop reading in its own destructor already: by the time this
    // runs, its handlePipeData is gone.
    virtual ~CUsbHidPipeDataHandler();

    void setPipe(CUsbHidPipe* pipe) { m_pPipe = pipe; }
    CUsbHidPipe* pipe() const { return m_pPipe; }

    // Starts the reader thread of the pipe with this object as the receiver.
    bool startReading();

    virtual bool handlePipeData(const CUsbHidReport& report) = 0;
    // Runs on the reader thread once, when the device has hung up or failed
    // (unplugged, connection closed): nothing more will arrive.
    virtual void handlePipeClosed() {}
    // Runs on the starting thread before the reader thread starts.
    virtual void handlePipeStarted() {}

private:
    CUsbHidPipe* m_pPipe = nullptr;
};

#endif // CUSBHIDPIPEDATAHANDLER_H

/*
 * Runs the pipe's read loop; without a pipe, it ends immediately.
 */
#include "cusbhidpipereadthread.h"

#include "cusbhidpipe.h"

void CUsbHidPipeReadThread::run()
{
    if (m_pPipe)
        m_pPipe->readLoop();
}

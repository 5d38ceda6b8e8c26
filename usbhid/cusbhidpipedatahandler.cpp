/*
 * Ties a receiver's lifetime to its pipe, stopping the reader only if it still delivers here.
 */
#include "cusbhidpipedatahandler.h"

#include "cusbhidpipe.h"

bool CUsbHidPipeDataHandler::startReading()
{
    return m_pPipe && m_pPipe->startReadThread(this);
}

CUsbHidPipeDataHandler::~CUsbHidPipeDataHandler()
{
    if (m_pPipe && m_pPipe->readHandler() == this)
        m_pPipe->stopReadThread();
}

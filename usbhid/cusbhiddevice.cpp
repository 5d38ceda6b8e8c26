/*
 * Holds the pipes of one device and claims their interfaces as a unit: either each pipe's
 * interface is claimed or none stays claimed. claim() collects one handle per pipe, and the first
 * refusal gives back those already taken through unclaim(), leaving the reason and the holder to
 * be read afterwards.
 */
#include "cusbhiddevice.h"

#include "cusbhidpipe.h"

CUsbHidDevice::CUsbHidDevice() {}

CUsbHidDevice::~CUsbHidDevice()
{
    removeAllPipes();
    unclaim();
}

int CUsbHidDevice::addPipe(CUsbHidPipe* pipe)
{
    if (!pipe)
        return -1;
    m_Node = pipe->deviceNode();
    m_Pipes.push_back(pipe);
    return static_cast<int>(m_Pipes.size() - 1);
}

uint8_t CUsbHidDevice::pipeCount() const
{
    // Capped before the cast: 300 pipes give 255, where a bare cast would give 44.
    return static_cast<uint8_t>(m_Pipes.size() > 255 ? 255 : m_Pipes.size());
}

CUsbHidPipe* CUsbHidDevice::pipe(uint8_t index) const
{
    return index < m_Pipes.size() ? m_Pipes[index] : nullptr;
}

bool CUsbHidDevice::removePipe(uint8_t index)
{
    if (index >= m_Pipes.size())
        return false;
    delete m_Pipes[index];
    // Later pipes move down: after removing index 1 of three, the former index 2 is 1.
    m_Pipes.erase(m_Pipes.begin() + index);
    return true;
}

void CUsbHidDevice::removeAllPipes()
{
    for (CUsbHidPipe* pipe : m_Pipes)
        delete pipe;
    m_Pipes.clear();
}

UsbHidResult CUsbHidDevice::claim()
{
    if (!m_Claims.empty())
        return HID_OK;
    m_strLastError.clear();
    m_ClaimHolder = CUsbHidClaimHolder();
    const CUsbHidApiTable* api = CUsbHidApi::table();
    if (!api)
    {
        m_strLastError = "HID access is unavailable";
        return HID_CLAIM_FAILED;
    }
    if (m_Pipes.empty())
    {
        m_strLastError = "the device has no interface to claim";
        return HID_CLAIM_FAILED;
    }
    // Set before the loop, as unclaim() needs it to release the handles taken before a refusal.
    m_pClaimApi = api;
    for (CUsbHidPipe* pipe : m_Pipes)
    {
        CUsbHidHandle handle = kUsbHidInvalidHandle;
        const UsbHidResult result = pipe->claimInterface(handle);
        if (result != HID_OK)
        {
            m_strLastError = pipe->lastError();
            m_ClaimHolder = pipe->claimHolder();
            unclaim();
            return result;
        }
        m_Claims.push_back(handle);
    }
    return HID_OK;
}

void CUsbHidDevice::unclaim()
{
    // Released through the table that made them, even if the binding has gone since.
    for (CUsbHidHandle handle : m_Claims)
        if (m_pClaimApi)
            m_pClaimApi->releaseClaim(handle);
    m_Claims.clear();
    m_pClaimApi = nullptr;
}

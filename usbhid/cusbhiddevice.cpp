#include "cusbhiddevice.h"

#include "cusbhidpipe.h"

CUsbHidDevice::CUsbHidDevice() {}

CUsbHidDevice::~CUsbHidDevice()
{
    removeAllPipes();
    claim(false);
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
    m_Pipes.erase(m_Pipes.begin() + index);
    return true;
}

void CUsbHidDevice::removeAllPipes()
{
    for (CUsbHidPipe* pipe : m_Pipes)
        delete pipe;
    m_Pipes.clear();
}

bool CUsbHidDevice::claim(bool on)
{
    if (!on)
    {
        // Released through the table that made it, even if the binding has gone since.
        if (m_hClaim != kUsbHidInvalidHandle && m_pClaimApi)
            m_pClaimApi->releaseClaim(m_hClaim);
        m_hClaim = kUsbHidInvalidHandle;
        m_pClaimApi = nullptr;
        return true;
    }
    const CUsbHidApiTable* api = CUsbHidApi::table();
    if (m_hClaim != kUsbHidInvalidHandle)
        return true;
    m_strClaimError.clear();
    if (!api)
    {
        m_strClaimError = "HID access is unavailable";
        return false;
    }
    if (m_Node.isNull())
    {
        m_strClaimError = "the device has no node to claim";
        return false;
    }
    bool elsewhere = false;
    m_hClaim = api->claimNode(m_Node, &elsewhere, &m_strClaimError);
    if (m_hClaim == kUsbHidInvalidHandle)
        return false;
    m_pClaimApi = api;
    return true;
}

bool CUsbHidDevice::isClaimedElsewhere() const
{
    if (m_hClaim != kUsbHidInvalidHandle)
        return false;
    const CUsbHidApiTable* api = CUsbHidApi::table();
    if (!api || m_Node.isNull())
        return true; // a claim that cannot be tested counts as held
    bool elsewhere = false;
    const CUsbHidHandle probe = api->claimNode(m_Node, &elsewhere, nullptr);
    if (probe == kUsbHidInvalidHandle)
        return true;
    api->releaseClaim(probe);
    return false;
}

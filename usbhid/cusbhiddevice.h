#ifndef CUSBHIDDEVICE_H
#define CUSBHIDDEVICE_H

#include "cusbhidapi.h"
#include "cusbhiddeviceinfo.h"

#include <cstdint>
#include <string>
#include <vector>

class CUsbHidPipe;

// One physical device: its accepted interfaces (pipes, owned) and its identity.
class CUsbHidDevice
{
public:
    CUsbHidDevice();
    virtual ~CUsbHidDevice(); // destroys the pipes, then gives up the claim

    // Takes ownership; the device's node becomes the pipe's deviceNode(). Returns the index.
    int addPipe(CUsbHidPipe* pipe);
    uint8_t pipeCount() const;
    CUsbHidPipe* pipe(uint8_t index) const;
    bool removePipe(uint8_t index);
    void removeAllPipes();

    const CUsbHidDeviceInfo& info() const { return m_Info; }
    void setInfo(const CUsbHidDeviceInfo& info) { m_Info = info; }
    CUsbHidNode node() const { return m_Node; }

    // Cross-process claim of this device for the login.
    bool claim(bool on);
    bool isClaimed() const { return m_hClaim != kUsbHidInvalidHandle; }
    bool isClaimedElsewhere() const;
    // Why the last claim could not be made (empty when another process held it).
    const std::string& claimError() const { return m_strClaimError; }

private:
    CUsbHidDevice(const CUsbHidDevice&) = delete;
    CUsbHidDevice& operator=(const CUsbHidDevice&) = delete;

    CUsbHidDeviceInfo m_Info;
    std::vector<CUsbHidPipe*> m_Pipes;
    CUsbHidNode m_Node;
    CUsbHidHandle m_hClaim = kUsbHidInvalidHandle;
    const CUsbHidApiTable* m_pClaimApi = nullptr;
    std::string m_strClaimError;
};

#endif // CUSBHIDDEVICE_H

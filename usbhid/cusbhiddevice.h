#ifndef CUSBHIDDEVICE_H
#define CUSBHIDDEVICE_H

#include "cusbhidapi.h"
#include "cusbhiddeviceinfo.h"
#include "usbhidresult.h"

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

    // Claims every interface of the device against every other process, whatever its
    // user or runtime directory; the OS drops the claim when the process ends, and
    // nothing is left behind. HID_OK (also when held already), HID_IN_USE when another
    // process holds it, or another failure; the reason is in lastError().
    UsbHidResult claim();
    void unclaim();
    bool isClaimed() const { return !m_Claims.empty(); }
    // Why the last claim was not made, e.g. "/sys/class/hidraw/hidraw0 is claimed by another process".
    const std::string& lastError() const { return m_strLastError; }
    // Who holds the device when claim() gave HID_IN_USE, as far as it can be known.
    const CUsbHidClaimHolder& claimHolder() const { return m_ClaimHolder; }

private:
    CUsbHidDevice(const CUsbHidDevice&) = delete;
    CUsbHidDevice& operator=(const CUsbHidDevice&) = delete;

    CUsbHidDeviceInfo m_Info;
    std::vector<CUsbHidPipe*> m_Pipes;
    CUsbHidNode m_Node;
    std::vector<CUsbHidHandle> m_Claims; // one per interface while claimed
    const CUsbHidApiTable* m_pClaimApi = nullptr;
    std::string m_strLastError;
    CUsbHidClaimHolder m_ClaimHolder;
};

#endif // CUSBHIDDEVICE_H

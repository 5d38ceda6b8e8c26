#ifndef CSIMUSBGADGET_H
#define CSIMUSBGADGET_H

// A simulated HID device as a real USB device: a gadget made through configfs
// with the HID function (libcomposite, usb_f_hid), bound to a USB device
// controller (UDC), talking through the function's /dev/hidgN. The computer at
// the other end of the cable sees a limiter through its USB core and hidraw.
//
// Paths are taken below a root (ZELVO_GADGET_ROOT, default "/"):
// sys/kernel/config/usb_gadget, sys/class/udc, sys/dev/char and dev.
//
// Plain C++ and POSIX (no Qt).

#include "csimhidport.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CSimUsbGadget : public CSimHidPort
{
public:
    // udc: the controller's name in sys/class/udc; empty takes the first.
    explicit CSimUsbGadget(const std::string& udc);
    ~CSimUsbGadget() override; // unbinds and removes the gadget

    CSimUsbGadget(const CSimUsbGadget&) = delete;
    CSimUsbGadget& operator=(const CSimUsbGadget&) = delete;

    void SetOutputHandler(OutputHandler handler) override;
    // The first call makes the gadget; every call binds it to the controller
    // (the cable goes in). Whatever a failure leaves is removed again.
    bool Publish(const std::string& root, const CSimHidDescription& description, std::string* error) override;
    // Unbinds the gadget from its controller: the host sees the device go.
    void Unpublish() override;
    bool IsPublished() const override;
    // Queued for the host, which reads when it polls; a host that does not
    // read loses the oldest reports, as a full device buffer does.
    void SendInputReport(const uint8_t* payload, size_t length) override;
    std::string NodePath() const override; // /dev/hidgN, the device side
    size_t ConnectionCount() const override;
    std::string PublishContext(const std::string& root) const override;

    // Unbinds and removes the gadget from configfs (also done on destruction).
    void Remove();
    std::string GadgetPath() const; // empty until made
    std::string Udc() const;        // the controller in use

    // Gadgets of this program whose process has gone (killed outright) are in the
    // way of a new one: removes them. Returns how many went.
    static int RemoveStale(const std::string& root);

private:
    bool Create(const CSimHidDescription& description, std::string* error);
    bool Bind(std::string* error);
    bool OpenNode(std::string* error);
    void StopThreads();
    void ReadLoop();
    void WriteLoop();
    static void RemoveTree(const std::string& gadget);

    const std::string m_strWantedUdc;
    std::string m_strRoot;
    std::string m_strUdc;
    std::string m_strGadget;
    std::string m_strNode;
    uint16_t m_nInputLength = 65, m_nOutputLength = 65;

    mutable std::mutex m_Mutex;
    OutputHandler m_Handler;
    std::condition_variable m_QueueChanged;
    std::deque<std::vector<uint8_t>> m_Queue;
    int m_nFd = -1;
    int m_nWake = -1; // eventfd that ends the loops
    std::thread m_Reader, m_Writer;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bBound{false};
};

#endif // CSIMUSBGADGET_H

#ifndef CSIMHIDPUBLISHER_H
#define CSIMHIDPUBLISHER_H

// Publishes one HID interface under a fake kernel tree (ZELVO_HID_ROOT), the
// way the kernel presents a USB HID device: sysfs entries for the interface,
// its HID device and its USB device, and a SOCK_SEQPACKET socket as the node
// that behaves as hidraw does for a device without report IDs.
//
// Plain C++ and POSIX (no Qt), so that simulators and tests of any layer can use it.

#include "csimhidport.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CSimHidPublisher : public CSimHidPort
{
public:
    CSimHidPublisher();
    virtual ~CSimHidPublisher(); // unpublishes

    CSimHidPublisher(const CSimHidPublisher&) = delete;
    CSimHidPublisher& operator=(const CSimHidPublisher&) = delete;

    // Called on the publisher's own thread, one call per output report.
    void SetOutputHandler(OutputHandler handler) override;

    // A name whose socket nobody listens on (its publisher was killed) is taken over:
    // the dead publisher's entries are removed first.
    bool Publish(const std::string& root, const CSimHidDescription& description, std::string* error) override;
    // Removes the entries as an unplugged device disappears; connections see a hangup.
    // Must not be called from within the output handler.
    void Unpublish() override;
    bool IsPublished() const override;

    // Payload WITHOUT the report-ID byte; padded or cut to inputLength - 1; goes to
    // every connection; never blocks: a connection whose queue is full loses it.
    void SendInputReport(const uint8_t* payload, size_t length) override;

    std::string NodePath() const override;
    // Open connections. A host's connect() that has returned counts at once (and gets
    // every report sent after it), even before the publisher's thread has seen it.
    size_t ConnectionCount() const override;
    std::string PublishContext(const std::string& root) const override
    {
        return "publish simulated limiter under " + root;
    }

    // Connections accepted since Publish, including closed ones: a foreign device's
    // node must never be opened, and this shows whether it was.
    size_t AcceptedCount() const;
    // While false, output reports are left unread (the host's writes then stall, as
    // against a device that stops taking reports). Default true.
    void SetReceiving(bool on);
    std::string Name() const;
    std::string SysfsEntry() const;    // R/sys/class/hidraw/<name>
    std::string UsbDevicePath() const; // the USB device directory U
    std::string HidDevicePath() const; // the HID device directory D

    // A report descriptor for the given lengths (report-ID byte included), vendor
    // page 0xFF00, no report IDs.
    static std::vector<uint8_t> MakeVendorDescriptor(uint16_t inputLength, uint16_t outputLength);

private:
    void Run();
    void CloseAllLocked();
    void RemoveEntries();
    // Takes over the name of a publisher that died without unpublishing.
    void RemoveStaleLocked(const std::string& root, const std::string& classEntry, const std::string& node);
    void Wake();
    void AcceptPendingLocked() const;

    mutable std::mutex m_Mutex;
    OutputHandler m_Handler;
    mutable std::vector<int> m_Connections;
    int m_nListen = -1;
    int m_nWake = -1; // eventfd that wakes the publisher thread
    int m_nLock = -1; // flock on the hidraw "dev" attribute while published
    std::thread m_Thread;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bReceiving{true};
    std::atomic<bool> m_bPublished{false};
    mutable std::atomic<size_t> m_nAccepted{0};
    uint16_t m_nInputLength = 65;
    uint16_t m_nOutputLength = 65;

    std::string m_strName;
    std::string m_strNode;
    std::string m_strClassEntry;
    std::string m_strUsbDevice;
    std::string m_strUsbPortName;
    std::string m_strInterface;
    std::string m_strHidDevice;
};

#endif // CSIMHIDPUBLISHER_H

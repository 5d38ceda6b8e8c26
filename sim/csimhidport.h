#ifndef CSIMHIDPORT_H
#define CSIMHIDPORT_H

#include "limiterusbid.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct CSimHidDescription
{
    std::string name; // hidraw name; empty = first free "hidrawN" under the root
    uint16_t vendorId = LIMITER_VENDOR_ID, productId = LIMITER_PRODUCT_ID, bcdDevice = 0x0100;
    std::string manufacturer, product, serial;
    uint16_t inputLength = 65, outputLength = 65; // report-ID byte included
    std::string usbPort; // USB device position, e.g. "1-2" (under usb1) or "usb2/2-1"; empty = a free one

    // Optional: the report descriptor to publish as it stands (e.g. a keyboard's);
    // empty = one that describes inputLength/outputLength, vendor-defined, no report IDs.
    std::vector<uint8_t> reportDescriptor;
    uint16_t bus = 0x0003; // HID bus type written into HID_ID (3 = USB)
};

// Where a simulated HID device meets its host: a fake kernel tree, or a real
// USB gadget. Output reports arrive on the port's own thread.
class CSimHidPort
{
public:
    // Report-ID byte first, as written by the host.
    using OutputHandler = std::function<void(const uint8_t* report, size_t length)>;

    virtual ~CSimHidPort() = default;

    virtual void SetOutputHandler(OutputHandler handler) = 0;
    // Makes the device appear to the host ("plugs it in"); false with a reason.
    virtual bool Publish(const std::string& root, const CSimHidDescription& description,
                         std::string* error) = 0;
    // Makes it disappear; must not be called from within the output handler.
    virtual void Unpublish() = 0;
    virtual bool IsPublished() const = 0;
    // Payload WITHOUT the report-ID byte; never blocks.
    virtual void SendInputReport(const uint8_t* payload, size_t length) = 0;
    virtual std::string NodePath() const = 0;
    virtual size_t ConnectionCount() const = 0;
    // What a failed Publish was doing, in front of its reason.
    virtual std::string PublishContext(const std::string& root) const = 0;
};

#endif // CSIMHIDPORT_H

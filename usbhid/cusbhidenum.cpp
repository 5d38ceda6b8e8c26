/*
 * Lists the HID interfaces, picks those that fit a filter and groups their pipes into the devices
 * of a CUsbHidManager. enumerateInto runs the cheap tests first: the IDs from the system's
 * records, then opening the pipe, then the strings if the filter names any. What passes joins a
 * device the manager already has or starts a new one, and a final sort puts the devices in order.
 * An interface that cannot be read or opened is noted in the manager and the run goes on; only a
 * failed listing ends it.
 */
#include "cusbhidenum.h"

#include "cusbhiddevice.h"
#include "cusbhiddeviceinfo.h"
#include "cusbhidpipe.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

UsbHidResult CUsbHidEnum::listInterfaces(std::vector<CUsbHidInterfaceEntry>& entries,
                                         std::string& error) const
{
    const CUsbHidApiTable* api = CUsbHidApi::table();
    if (!api)
    {
        error = "HID access is unavailable";
        return HID_LIST_FAILED;
    }
    return api->listInterfaces(entries, error);
}

bool CUsbHidEnum::matchesIds(const CUsbHidAttributes& attributes, const CUsbHidFilter& filter)
{
    // The low byte of the selector must have its top bit set, or nothing matches: 0x80 becomes
    // -128 and passes, 0x7F stays 127 and is refused. Higher bits have no influence, so 0x17F is
    // refused as well.
    if (static_cast<int8_t>(filter.selector & 0xFF) >= 0)
        return false;
    // An ID of 0 in the filter stands for any, here and for the product below.
    if (filter.vendorId != 0 && filter.vendorId != attributes.vendorId)
        return false;
    if (filter.productId != 0 && filter.productId != attributes.productId)
        return false;
    return true;
}

bool CUsbHidEnum::matches(const CUsbHidPipe& pipe, const CUsbHidFilter& filter) const
{
    CUsbHidDeviceInfo info;
    if (filter.product.empty() && filter.extraString.empty())
    {
        // Only the IDs count: no string requests to the device.
        const CUsbHidApiTable* api = CUsbHidApi::table();
        CUsbHidAttributes attributes;
        if (!api || !pipe.isOpen())
            return false;
        std::string ignored;
        api->getIds(pipe.setupRecord(), attributes, ignored);
        return matchesIds(attributes, filter);
    }
    // With a string filter the device is asked for its identity, and the IDs are compared from
    // that same answer. Strings must be equal in full; an empty one in the filter is not compared.
    pipe.getDeviceInfo(info);
    if (!filter.product.empty() && filter.product != info.product)
        return false;
    if (!filter.extraString.empty() && filter.extraString != info.extraString)
        return false;
    CUsbHidAttributes attributes;
    attributes.vendorId = info.vendorId;
    attributes.productId = info.productId;
    return matchesIds(attributes, filter);
}

UsbHidResult CUsbHidEnum::enumerateInto(CUsbHidManager& manager, const CUsbHidFilter& filter) const
{
    // Clears the messages of the previous run only. Devices already in the manager stay and may
    // gain pipes below.
    manager.m_Diagnostics.clear();
    manager.m_Skipped.clear();
    manager.m_strLastError.clear();
    manager.m_strListError.clear();
    std::vector<CUsbHidInterfaceEntry> entries;
    std::string error;
    if (listInterfaces(entries, error) != HID_OK)
    {
        manager.m_strLastError = "cannot list the HID interfaces: " + error;
        manager.m_strListError = error;
        manager.m_Diagnostics.push_back("Cannot list the HID interfaces: " + error);
        return HID_LIST_FAILED;
    }
    const CUsbHidApiTable* api = CUsbHidApi::table();
    for (const CUsbHidInterfaceEntry& entry : entries)
    {
        // The IDs come from the system's records: a foreign device's node is never opened.
        CUsbHidAttributes attributes;
        std::string idError;
        const bool read = api->getIds(entry.record, attributes, idError) == HID_OK;
        // Carries over just the selector, as there are no IDs to compare. A selector that refuses
        // everything thus reports no skipped interfaces either.
        CUsbHidFilter anyIds;
        anyIds.selector = filter.selector;
        if (!read && matchesIds(attributes, anyIds))
        {
            // The record could not be read (no descriptors left, a bad node in the tree):
            // the interface may well be ours, so it must not vanish without a word.
            CUsbHidManager::SkippedInterface skipped;
            skipped.node = entry.path;
            skipped.reason = idError;
            manager.m_Skipped.push_back(skipped);
            manager.m_Diagnostics.push_back("Skipped " + entry.path + ": " + skipped.reason);
            continue;
        }
        if (!read || !matchesIds(attributes, filter))
            continue;

        CUsbHidPipe* pipe = new CUsbHidPipe;
        CUsbHidManager::SkippedInterface skipped;
        skipped.node = entry.path;
        skipped.vendorId = attributes.vendorId;
        skipped.productId = attributes.productId;
        // Until addPipe takes it over, the pipe belongs to this loop, so each way out must delete
        // it. The delete comes last because reason may refer to a string inside the pipe; after a
        // call the pipe must not be used.
        auto skip = [&](const std::string& reason)
        {
            skipped.reason = reason;
            manager.m_Skipped.push_back(skipped);
            manager.m_Diagnostics.push_back("Skipped " + entry.path + ": " + skipped.reason);
            delete pipe;
        };
        if (pipe->open(entry.path, entry.record) != HID_OK)
        {
            skip(pipe->lastError());
            continue;
        }
        // The IDs matched above; only string filters need the device's strings.
        if (!filter.product.empty() || !filter.extraString.empty())
        {
            // Cleared so that a leftover EMFILE or ENFILE from earlier work is not taken for the
            // outcome of this match.
            errno = 0;
            if (!matches(*pipe, filter))
            {
                // Strings that could not be read for want of descriptors are no mismatch.
                if (errno == EMFILE || errno == ENFILE)
                    skip("read the strings of " + entry.path + ": " + std::strerror(errno));
                else
                    delete pipe;
                continue;
            }
        }
        // Only the pipe that starts a device has its identity read; pipes that join later leave it
        // unchanged. The info therefore comes from the first accepted interface in listing order.
        CUsbHidDevice* device = manager.findDevice(pipe);
        if (!device)
        {
            const int index = manager.addDevice();
            if (index < 0)
            {
                skip("no room for more than 256 devices");
                continue;
            }
            device = manager.device(static_cast<uint8_t>(index));
            CUsbHidDeviceInfo info;
            pipe->getDeviceInfo(info, &manager.m_Diagnostics);
            device->setInfo(info);
        }
        device->addPipe(pipe);
    }
    // Device indexes change here, so one returned by addDevice above is good only within its round
    // of the loop.
    orderByDeviceTree(manager);
    return HID_OK;
}

bool CUsbHidEnum::orderByDeviceTree(CUsbHidManager& manager) const
{
    // The pre-order walk of the device tree visits the nodes in the order of their
    // paths; devices without a node keep their relative order behind the others.
    std::stable_sort(manager.m_Devices.begin(), manager.m_Devices.end(),
                     [](const CUsbHidDevice* a, const CUsbHidDevice* b)
                     {
                         // True only if a has a node and b has none. Two devices without nodes
                         // compare false both ways and so count as equal, which the sort needs for
                         // a consistent order and which lets stable_sort keep their sequence.
                         if (a->node().isNull() || b->node().isNull())
                             return !a->node().isNull() && b->node().isNull();
                         return a->node() < b->node();
                     });
    return true;
}

int CUsbHidEnum::findDeviceByNode(const CUsbHidManager& manager, const CUsbHidNode& node) const
{
    return manager.findDeviceByNode(node);
}

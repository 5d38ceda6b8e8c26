/*
 * Carries out the operations on one HID interface through the function table that CUsbHidApi
 * binds. The constructor takes a reference on that binding, open() gains a handle plus the report
 * lengths and the completed setup record, and reads, writes and claims then work on that handle
 * until close(). Report buffers are fitted here to the interface's report lengths before they
 * reach the backend. The setup record and the saved path outlive close(), so presence by record,
 * the device node and error texts can still refer to the last interface opened.
 */
#include "cusbhid.h"

#include "cusbhiddeviceinfo.h"
#include "cusbhidreport.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <vector>

namespace
{

// Vendors whose devices are never asked for strings (keyboards, mice, hubs and the like).
const uint16_t kNoStringVendors[] = {
    0x0000, 0x041E, 0x043D, 0x044E, 0x045E, 0x0461, 0x046A, 0x046D, 0x047F, 0x048D, 0x04B3, 0x04B4, 0x04D9,
    0x04E8, 0x04EB, 0x04F2, 0x04F3, 0x056A, 0x056D, 0x05A3, 0x05AC, 0x05B8, 0x0603, 0x062A, 0x06CB, 0x0764,
    0x0911, 0x0B05, 0x0B0E, 0x0C04, 0x0C40, 0x0C45, 0x0D62, 0x0D8C, 0x0FD9, 0x1019, 0x145F, 0x17EF, 0x1A2C,
    0x1B1C, 0x1D57, 0x203A, 0x248A, 0x2571, 0x258A, 0x25A7, 0x3938, 0x413C, 0x8C00, 0xBEEF, 0xE0FF,
};
// Adding or removing a vendor needs this number changed too, so an accidental edit of the list
// stops the build.
static_assert(sizeof kNoStringVendors / sizeof kNoStringVendors[0] == 51, "the list has 51 vendors");

int Milliseconds(unsigned ms)
{
    // The backend takes a signed limit in which -1 means none. A plain cast would turn 4294967295
    // into -1 and wait forever; the cap makes it 2147483647 ms instead.
    return ms > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(ms);
}

} // namespace

CUsbHid::CUsbHid()
{
    // When no table can be bound, m_pApi stays null and the object is still usable: open() then
    // fails with a text, and the destructor gives no reference back.
    if (CUsbHidApi::acquire())
        m_pApi = CUsbHidApi::table();
}

CUsbHid::~CUsbHid()
{
    // The handle must go while the reference is still held, because closing it calls through the
    // table.
    close();
    if (m_pApi)
        CUsbHidApi::release();
}

UsbHidResult CUsbHid::open(const std::string& path, const CUsbHidSetupRecord& setupDeviceRecord)
{
    m_strLastError.clear();
    if (!m_pApi)
    {
        m_strLastError = "open " + path + ": HID access is unavailable";
        return HID_OPEN_FAILED;
    }
    // Reopening drops the earlier handle first, so a failed open leaves the object closed rather
    // than on the former interface.
    if (isOpen())
        close();
    // The backend completes the record, so it works on a copy; the members change only once the
    // open has succeeded.
    CUsbHidSetupRecord record = setupDeviceRecord;
    CUsbHidHandle handle = kUsbHidInvalidHandle;
    CUsbHidCaps caps;
    if (m_pApi->openDevice(path, record, handle, caps, m_strLastError) != HID_OK)
        return HID_OPEN_FAILED;
    m_hHandle = handle;
    m_Caps = caps;
    m_SetupRecord = record;
    m_strPath = path;
    m_strSavedPath = path;
    return HID_OK;
}

UsbHidResult CUsbHid::close()
{
    // A repeated close ends here without touching the backend, which lets the destructor call it
    // unconditionally.
    if (m_hHandle == kUsbHidInvalidHandle)
        return HID_NOT_OPEN;
    if (m_pApi)
        m_pApi->closeHandle(m_hHandle);
    m_hHandle = kUsbHidInvalidHandle;
    m_strPath.clear();
    return HID_OK;
}

bool CUsbHid::isOpen() const
{
    return m_hHandle != kUsbHidInvalidHandle;
}

UsbHidResult CUsbHid::checkPresent(const std::string& path, const CUsbHidSetupRecord& record)
{
    // No object is at hand, so this uses the shared binding, which is null unless someone holds a
    // reference; the answer is then HID_DEVICE_REMOVED.
    const CUsbHidApiTable* api = CUsbHidApi::table();
    if (!api || path.empty())
        return HID_DEVICE_REMOVED;
    return api->isPresent(path, record) ? HID_OK : HID_DEVICE_REMOVED;
}

UsbHidResult CUsbHid::checkPresent() const
{
    // close() clears m_strPath, so a closed object reports HID_DEVICE_REMOVED even while the
    // device is plugged in.
    if (m_strPath.empty() || !m_pApi)
        return HID_DEVICE_REMOVED;
    return m_pApi->isPresent(m_strPath, m_SetupRecord) ? HID_OK : HID_DEVICE_REMOVED;
}

UsbHidResult CUsbHid::writeReportTimeout(const CUsbHidReport& report, unsigned milliseconds)
{
    if (!isOpen())
        return HID_NOT_OPEN;
    const uint16_t length = m_Caps.outputReportByteLength;
    if (length == 0)
        return HID_WRITE_FAILED;
    // Exactly the output length is sent. With a length of 65, a report of 70 bytes loses its last
    // 5, and one of 10 bytes gets 55 zeros appended.
    if (report.size() >= length)
        return m_pApi->writeReport(m_hHandle, report.data(), length, Milliseconds(milliseconds));
    // A short report goes out zero-padded: never read past its buffer.
    std::vector<uint8_t> padded(length, 0);
    std::copy(report.data(), report.data() + report.size(), padded.begin());
    return m_pApi->writeReport(m_hHandle, padded.data(), length, Milliseconds(milliseconds));
}

UsbHidResult CUsbHid::writeReport(const CUsbHidReport& report)
{
    if (!isOpen())
        return HID_NOT_OPEN;
    const uint16_t length = m_Caps.outputReportByteLength;
    if (length == 0)
        return HID_WRITE_FAILED;
    std::vector<uint8_t> padded(length, 0);
    std::copy(report.data(), report.data() + std::min<size_t>(report.size(), length), padded.begin());
    // This waits without limit and folds every backend failure into HID_WRITE_FAILED, whereas
    // writeReportTimeout() hands the backend's result on unchanged.
    const UsbHidResult result = m_pApi->writeReport(m_hHandle, padded.data(), length, -1);
    return result == HID_OK ? HID_OK : HID_WRITE_FAILED;
}

UsbHidResult CUsbHid::readReportTimeout(CUsbHidReport& report, unsigned milliseconds)
{
    if (!isOpen())
        return HID_NOT_OPEN;
    // The buffer only grows. A larger one keeps its size, so the caller must not take size() for
    // the length of the report.
    if (report.size() < m_Caps.inputReportByteLength)
        report.resize(m_Caps.inputReportByteLength);
    size_t transferred = 0;
    const UsbHidResult result = m_pApi->readReport(m_hHandle, m_Caps, report.data(), report.size(),
                                                   Milliseconds(milliseconds), &transferred);
    // After a removal the handle is of no more use; closing it makes later calls return
    // HID_NOT_OPEN. A timeout or other failure leaves the interface open.
    if (result == HID_DEVICE_REMOVED)
        close();
    return result;
}

uint16_t CUsbHid::inputReportLength(CUsbHidReport* report) const
{
    if (report)
        report->resize(m_Caps.inputReportByteLength);
    return m_Caps.inputReportByteLength;
}

uint16_t CUsbHid::outputReportLength(CUsbHidReport* report) const
{
    if (report)
        report->resize(m_Caps.outputReportByteLength);
    return m_Caps.outputReportByteLength;
}

UsbHidResult CUsbHid::claimInterface(CUsbHidHandle& claim)
{
    // Set before any return, so a failed claim cannot leave the caller with an old handle to
    // release.
    claim = kUsbHidInvalidHandle;
    if (!isOpen())
    {
        m_strLastError = "claim " + m_strSavedPath + ": not open";
        return HID_NOT_OPEN;
    }
    m_strLastError.clear();
    // Emptied first, so a holder found by an earlier claim is not reported for this one.
    m_ClaimHolder = CUsbHidClaimHolder();
    return m_pApi->claimInterface(m_hHandle, m_SetupRecord, claim, m_ClaimHolder, m_strLastError);
}

void CUsbHid::getDeviceInfo(CUsbHidDeviceInfo& info) const
{
    getDeviceInfo(info, nullptr);
}

void CUsbHid::getDeviceInfo(CUsbHidDeviceInfo& info, std::vector<std::string>* diagnostics) const
{
    if (!isOpen())
        return;
    const auto start = std::chrono::steady_clock::now();
    CUsbHidAttributes attributes;
    // The result is not checked: the IDs start at 0, and vendor 0x0000 is in kNoStringVendors, so
    // a record that yields no IDs ends without string requests.
    m_pApi->getAttributes(m_SetupRecord, attributes);
    info.vendorId = attributes.vendorId;
    info.productId = attributes.productId;
    info.versionNumber = attributes.versionNumber;
    for (uint16_t vendor : kNoStringVendors)
        if (vendor == info.vendorId)
            return;

    std::string productString;
    m_pApi->getString(m_SetupRecord, CUsbHidString::Manufacturer, 0, info.manufacturer);
    m_pApi->getString(m_SetupRecord, CUsbHidString::Product, 0, productString);
    m_pApi->getString(m_SetupRecord, CUsbHidString::Indexed, 2, info.product);
    // The two product texts are kept apart. If string 2 is "B" and the product string "A", product
    // is "B" and extraString "A"; if both are "A", string 5 supplies extraString.
    if (productString == info.product)
        m_pApi->getString(m_SetupRecord, CUsbHidString::Indexed, 5, info.extraString);
    else
        info.extraString = productString;
    m_pApi->getString(m_SetupRecord, CUsbHidString::SerialNumber, 0, info.serialNumber);

    const long long elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    if (elapsed > 1000 && diagnostics)
    {
        // Ample room: with both IDs at 65535 the text takes 45 characters.
        char ids[128];
        std::snprintf(ids, sizeof ids, "    VID=%u (0x%04x)\n    PID=%u (0x%04x)", info.vendorId,
                      info.vendorId, info.productId, info.productId);
        diagnostics->push_back("Get device information response time: " + std::to_string(elapsed) +
                               " ms\n    " + info.manufacturer + "\n    " + info.product + "\n    " +
                               (info.extraString.empty() ? std::string("<unknown>") : info.extraString) +
                               "\n" + ids);
    }
}

CUsbHidNode CUsbHid::deviceNode() const
{
    // Only the record is needed, so this still answers after close(); before the first successful
    // open the node is null.
    if (!m_pApi || m_SetupRecord.interfaceEntry.empty())
        return CUsbHidNode();
    return m_pApi->deviceNode(m_SetupRecord);
}

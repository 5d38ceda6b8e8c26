// The receive path on any report: reply matching into the queue, event
// splitting, and every decoder of reply data (identity, clock and user data,
// settings entries, calendar, events). Input byte 0 picks the report size.
#include "calinfo.h"
#include "cappdatahandler.h"
#include "cappreplyreport.h"
#include "cdevicedatetime.h"
#include "csettinglist.h"
#include "csysteminfo.h"
#include "evevent.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CAppDataHandler* handler = new CAppDataHandler;
    if (size < 1)
        return 0;
    const unsigned reportSize = 1u + data[0] % 80u; // report-ID byte included
    ++data;
    --size;

    CUsbHidReport raw;
    raw.resize(static_cast<uint16_t>(reportSize));
    std::memset(raw.data(), 0, raw.size());
    std::memcpy(raw.data(), data, size < raw.size() ? size : raw.size());

    // Matching: events and service reports are never queued; a reply is.
    handler->handlePipeData(raw);
    CAppReplyReport reply;
    const bool queued = handler->TakeReply(reply, 0);
    const CAppReplyReport local(raw);
    const bool unasked = local.command() == REPORT_EVENTS || local.command() == REPORT_SERVICE;
    if (queued == unasked)
        std::abort();
    if (!queued)
        reply = local;

    // Every reader stays inside the report.
    const unsigned safe = reply.safeLength();
    if (safe > reply.maxLength())
        std::abort();
    uint8_t buffer[256];
    reply.copyData(0, buffer, safe);
    for (unsigned i = 0; i < safe + 4; ++i)
        (void)(reply.byteAt(i) + reply.wordAt(i) + reply.longAt(i));

    // The decoders, each on what its command would accept from this reply.
    uint8_t fixed[CDeviceDateTime::UserdataMax] = {};
    reply.copyData(0, fixed, sizeof fixed);
    CSystemInfo info;
    info.SetBytes(fixed);
    (void)info.InfoText();
    (void)info.FirmwareText();
    (void)info.SerialNumberText();
    (void)CDeviceDateTime::DecodeDateTime(fixed).isValid();
    QDateTime stamp;
    QString name;
    if (CDeviceDateTime::DecodeUserdata(fixed, safe, stamp, name) &&
        (safe < CDeviceDateTime::UserdataMin || name.size() > int(CDeviceDateTime::NameMax)))
        std::abort();
    const setting_t entry = setting_t::FromReply(reply);
    CSettingList list;
    list.Append(entry);
    (void)list.IsValid();
    (void)cal_info_t::FromBytes(fixed).HasCurrentSlot();
    for (unsigned i = 0; i + 3 <= safe; i += 3)
        (void)ev_event_t::FromBytes(reply.dataAt(i));
    return 0;
}

/*
 * Runs the limiter's commands as blocking pairs of request and reply over a HID pipe and turns
 * unasked reports into signals. An operation builds its request with PrepareCommand and
 * FinishCommand, sends it through Transact and checks the answer with Accept before using its
 * data. Replies come in through handlePipeData, which queues them in m_Replies, where WriteAndTake
 * waits for the one that carries its command code. After a timeout m_nResyncAfter keeps the code
 * concerned, and the next command first brings the exchange back in step. A failed exchange
 * returns false with its reason set through SetError.
 */
#include "cappdatahandler.h"

#include "clevelconversion.h"

#include "cdevicedatetime.h"
#include "cqueuedsignalscope.h"
#include "cusbhidpipe.h"
#include "usbhidresult.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMetaType>

#include <algorithm>

static_assert(CAppReplyReport::APP_HEADER == APP_REPORT_HEADER, "one report header, two names");
static_assert(CDeviceDateTime::UserdataMax == CDeviceDateTime::DateTimeBytes + 1 + CDeviceDateTime::NameMax,
              "user data: time stamp, zero byte and the longest name");

namespace
{
// Pads to two digits, so code 5 reads 0x05 in the error texts.
QString Hex(unsigned value)
{
    return QStringLiteral("0x%1").arg(value, 2, 16, QLatin1Char('0'));
}
} // namespace

CAppDataHandler::CAppDataHandler(QObject* parent) : QObject(parent)
{
    // Registered before a signal can be emitted: Qt can carry these argument types over a queued
    // connection only when it knows them.
    RegisterMetaTypes();
    // A limiter on a fast bus, or the simulator, answers within tens of
    // microseconds: watching the queue that long saves the waiter's wake-up.
    m_Replies.SetSpinMicroseconds(ReplySpinUs);
}

CAppDataHandler::~CAppDataHandler()
{
    // A pipe still reading would call into a destroyed object.
    if (CUsbHidPipe* p = pipe())
        p->stopReadThread();
}

// Repeated calls do no harm, as Qt keeps one registration for each type, so a further handler may
// run this again.
void CAppDataHandler::RegisterMetaTypes()
{
    qRegisterMetaType<CAppReplyReport>("CAppReplyReport");
    qRegisterMetaType<ev_event_t>("ev_event_t");
}

// The null receiver and method match every connection of the two signals, whoever made it.
void CAppDataHandler::DisconnectSignals()
{
    disconnect(this, &CAppDataHandler::sig_AsyncEvent, nullptr, nullptr);
    disconnect(this, &CAppDataHandler::sig_AsyncDebug, nullptr, nullptr);
}

// --- transaction engine -------------------------------------------------------

bool CAppDataHandler::Transact(const CAppSendReport& request, CAppReplyReport& reply)
{
    return TransactTimeout(request, reply, CMD_REPLY_TIMEOUT_MS);
}

// The time limit covers this command alone. A resynchronisation before it has its own limit, so a
// call with 50 ms can still block for more than a second after an earlier timeout.
bool CAppDataHandler::TransactTimeout(const CAppSendReport& request, CAppReplyReport& reply, unsigned waitMs)
{
    // -1 means that no command is in doubt; 0 is a real code (CMD_GET_SYSTEMINFO), which is why
    // the test is for 0 or more.
    if (m_nResyncAfter >= 0 && !Resynchronise())
        return false;
    return WriteAndTake(request, reply, waitMs);
}

// Sends a harmless read of a code other than the one that timed out. After CMD_GET_SETTING it asks
// for the system info, and a late settings reply is skipped by WriteAndTake on the way. Only the
// arrival of the answer counts, so its status is not checked.
bool CAppDataHandler::Resynchronise()
{
    // The reply to the command that timed out may still come, carrying the code a
    // later command of the same code waits for. A limiter answers in order, so
    // once the reply to a command of another code is in, nothing late is left.
    const uint8_t code = m_nResyncAfter == CMD_GET_SYSTEMINFO ? CMD_GET_CLOCK : CMD_GET_SYSTEMINFO;
    // Kept aside because WriteAndTake puts its own code into m_nResyncAfter when it times out as
    // well.
    const uint8_t late = static_cast<uint8_t>(m_nResyncAfter);
    CAppSendReport request;
    CAppReplyReport reply;
    if (!PrepareCommand(request, code, 0) || !FinishCommand(request, 0))
        return false;
    // Goes to WriteAndTake directly: TransactTimeout would see m_nResyncAfter still set and call
    // this method again without end.
    if (!WriteAndTake(request, reply, CMD_REPLY_TIMEOUT_MS))
    {
        // The new text takes in the error WriteAndTake has just set, so it must be built before
        // that error is replaced.
        SetError(QStringLiteral("command %1 timed out and the limiter did not answer again (%2)")
                     .arg(Hex(late), m_strLastError));
        // The first command stays the one in doubt, so the next attempt again picks a code that
        // differs from it.
        m_nResyncAfter = late;
        return false;
    }
    m_nResyncAfter = -1;
    return true;
}

// One write and the wait for its reply, without resynchronising. True means only that a reply with
// the right command code came; status and length are left to Accept.
bool CAppDataHandler::WriteAndTake(const CAppSendReport& request, CAppReplyReport& reply, unsigned waitMs)
{
    CUsbHidPipe* p = pipe();
    if (!p)
    {
        SetError(QStringLiteral("no limiter attached"));
        return false;
    }
    // A late reply to an earlier command must never answer this one.
    m_Replies.Clear();
    // Checked after the queue was emptied: an Abort() whose wake-up Clear()
    // removed has set the flag before it.
    if (IsAborted())
    {
        SetError(QStringLiteral("command %1 not sent: abandoned").arg(Hex(request.command())));
        return false;
    }
    // handlePipeClosed closes the queue. Without this test the command would be written to a pipe
    // whose answers can no longer arrive.
    if (m_Replies.IsClosed())
    {
        SetError(
            QStringLiteral("command %1 not sent: the limiter was disconnected").arg(Hex(request.command())));
        return false;
    }
    // The queue is emptied before the write and not after it, since the reader may queue the reply
    // before this call returns.
    const UsbHidResult result = p->writeReportTimeout(request, CMD_WRITE_TIMEOUT_MS);
    if (result != HID_OK)
    {
        SetError(QStringLiteral("write of command %1 failed: %2")
                     .arg(Hex(request.command()), QLatin1String(UsbHidResultName(result))));
        return false;
    }
    // A late answer to an earlier command (one that timed out, or a program's that was
    // killed mid-read) must not end this one: it is skipped, within this command's time
    // limit, and logged once per command.
    const QDeadlineTimer deadline(static_cast<qint64>(waitMs));
    // The count and the first foreign code are gathered for a single log line after the loop,
    // however many replies are skipped.
    unsigned skipped = 0;
    uint8_t firstSkipped = 0;
    bool taken = false;
    for (;;)
    {
        // Each pass waits only for what is left: with a limit of 1000 ms, a foreign reply after
        // 300 ms leaves 700 ms. Below zero it is set to 0, as the cast would otherwise give a huge
        // wait.
        const qint64 left = deadline.remainingTime();
        taken = m_Replies.Take(reply, static_cast<unsigned>(left < 0 ? 0 : left));
        // Tested before the reply is looked at, because what woke the wait may be the empty entry
        // from Abort() and not an answer.
        if (IsAborted())
        {
            SetError(QStringLiteral("no reply to command %1: abandoned").arg(Hex(request.command())));
            return false;
        }
        // Leaves on a failed take, whether by time or by a closed queue, or on the matching code;
        // the code below tells the cases apart by taken and IsClosed().
        if (!taken || reply.command() == request.command())
            break;
        if (skipped++ == 0)
            firstSkipped = reply.command();
    }
    if (skipped == 1)
        qInfo().noquote() << QStringLiteral("Skipped a reply to command %1 while waiting for the reply to %2")
                                 .arg(Hex(firstSkipped), Hex(request.command()));
    else if (skipped > 1)
        qInfo().noquote() << QStringLiteral("Skipped %1 replies to other commands (the first to %2) while "
                                            "waiting for the reply to %3")
                                 .arg(skipped)
                                 .arg(Hex(firstSkipped), Hex(request.command()));
    if (!taken)
    {
        // Only running out of time on an open queue leaves a reply that may still come. A
        // disconnect does not mark the command for resynchronising.
        if (!m_Replies.IsClosed())
            m_nResyncAfter = request.command();
        SetError(m_Replies.IsClosed() ? QStringLiteral("no reply to command %1: the limiter was disconnected")
                                            .arg(Hex(request.command()))
                                      : QStringLiteral("no reply to command %1 within %2 ms")
                                            .arg(Hex(request.command()))
                                            .arg(waitMs));
        return false;
    }
    return true;
}

// The flag is set before the wake-up entry is queued; in the other order a waiting command could
// take the entry, find no flag and go on waiting.
void CAppDataHandler::Abort()
{
    m_bAborted.store(true, std::memory_order_release);
    // Wakes a waiting command; it sees the flag and gives up. The entry is
    // emptied away by the next command.
    m_Replies.Put(CAppReplyReport());
}

// Hands out the next queued reply without writing anything and without comparing codes, so the
// caller has to check which command it belongs to.
bool CAppDataHandler::TakeReply(CAppReplyReport& reply, unsigned waitMs)
{
    if (!m_Replies.Take(reply, waitMs))
    {
        SetError(m_Replies.IsClosed() ? QStringLiteral("no reply: the limiter was disconnected")
                                      : QStringLiteral("no reply within %1 ms").arg(waitMs));
        return false;
    }
    return true;
}

// First step of each command: sets up the request for the attached limiter and fills in code and
// parameter. Data bytes follow, then FinishCommand, which writes the length byte.
bool CAppDataHandler::PrepareCommand(CAppSendReport& request, uint8_t code, uint8_t parameter)
{
    CUsbHidPipe* p = pipe();
    if (!p)
    {
        SetError(QStringLiteral("no limiter attached"));
        return false;
    }
    // Asked before each command, so that an unplugged limiter is reported as such and not as a
    // failed write or a timeout.
    if (p->checkPresent() != HID_OK)
    {
        SetError(QStringLiteral("limiter is no longer present"));
        return false;
    }
    // The request takes its size from the pipe here, so the length test and the header bytes below
    // have to come after it.
    p->outputReportLength(&request);
    if (request.payloadLength() < CAppReplyReport::APP_HEADER)
    {
        SetError(QStringLiteral("output report of %1 bytes is too short for a command").arg(request.size()));
        return false;
    }
    request.setCommand(code);
    request.setParameter(parameter);
    return true;
}

// endIndex is the offset behind the last data byte and so also the data length: a word at offset 0
// gives 2, a command without data 0.
bool CAppDataHandler::FinishCommand(CAppSendReport& request, unsigned endIndex)
{
    // The length travels in one byte, so more than 255 is refused even where the report would have
    // room.
    if (!request.fits(endIndex) || endIndex > 255)
    {
        SetError(QStringLiteral("command %1 needs %2 data bytes, the report holds %3")
                     .arg(Hex(request.command()))
                     .arg(endIndex)
                     .arg(request.maxLength()));
        return false;
    }
    request.setLength(static_cast<uint8_t>(endIndex));
    return true;
}

// Has to pass before reply data is used. The order decides the message: a refused command is
// reported with its status, even if its length byte is wrong too.
bool CAppDataHandler::Accept(const CAppReplyReport& reply, uint8_t code)
{
    if (reply.command() != code)
    {
        SetError(QStringLiteral("reply to command %1 instead of %2").arg(Hex(reply.command()), Hex(code)));
        return false;
    }
    if (reply.status() != REPLY_STATUS_OK)
    {
        SetError(QStringLiteral("command %1 answered with status %2").arg(Hex(code)).arg(reply.status()));
        return false;
    }
    if (!reply.lengthValid())
    {
        SetError(QStringLiteral("reply to command %1 claims %2 data bytes, the report holds %3")
                     .arg(Hex(code))
                     .arg(reply.length())
                     .arg(reply.maxLength()));
        return false;
    }
    return true;
}

// Both limits are inclusive, and equal ones ask for an exact length. Callers run Accept first,
// which has already compared the length byte with what the report can hold.
bool CAppDataHandler::AcceptLength(const CAppReplyReport& reply, unsigned minLength, unsigned maxLength)
{
    if (reply.length() < minLength || reply.length() > maxLength)
    {
        SetError(minLength == maxLength
                     ? QStringLiteral("reply to command %1 has %2 data bytes instead of %3")
                           .arg(Hex(reply.command()))
                           .arg(reply.length())
                           .arg(minLength)
                     : QStringLiteral("reply to command %1 has %2 data bytes, not %3 to %4")
                           .arg(Hex(reply.command()))
                           .arg(reply.length())
                           .arg(minLength)
                           .arg(maxLength));
        return false;
    }
    return true;
}

// For commands whose reply matters only by its status. The data may be null when length is 0, as
// the store commands use it.
bool CAppDataHandler::SendStatusCommand(uint8_t code, uint8_t parameter, const uint8_t* data, unsigned length)
{
    CAppSendReport request;
    CAppReplyReport reply;
    if (!PrepareCommand(request, code, parameter))
        return false;
    // Tested before the cast below, which would turn 256 into 0 and send the command without its
    // data.
    if (length > 255)
    {
        SetError(QStringLiteral("command %1: %2 data bytes are too many").arg(Hex(code)).arg(length));
        return false;
    }
    const unsigned end = request.setBytes(0, data, static_cast<uint8_t>(length));
    if (!FinishCommand(request, end))
        return false;
    if (!Transact(request, reply))
        return false;
    return Accept(reply, code);
}

// For commands that send no data and read some back. The length limits let callers copy into fixed
// buffers, so maxLength must not exceed the buffer the caller copies to.
bool CAppDataHandler::Query(uint8_t code, uint8_t parameter, CAppReplyReport& reply, unsigned minLength,
                            unsigned maxLength)
{
    CAppSendReport request;
    if (!PrepareCommand(request, code, parameter))
        return false;
    if (!FinishCommand(request, 0))
        return false;
    if (!Transact(request, reply))
        return false;
    return Accept(reply, code) && AcceptLength(reply, minLength, maxLength);
}

bool CAppDataHandler::SendByteCommand(uint8_t code, uint8_t value, uint8_t parameter)
{
    const uint8_t data[1] = {value};
    return SendStatusCommand(code, parameter, data, 1);
}

// The low byte goes first: 0x1234 is sent as 0x34, 0x12.
bool CAppDataHandler::SendWordCommand(uint8_t code, uint16_t value, uint8_t parameter)
{
    const uint8_t data[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    return SendStatusCommand(code, parameter, data, 2);
}

// --- identity ---------------------------------------------------------------------

bool CAppDataHandler::GetSystemInfo()
{
    CAppReplyReport reply;
    if (!Query(CMD_GET_SYSTEMINFO, 0, reply, CSystemInfo::Size, CSystemInfo::Size))
        return false;
    // m_SystemInfo is replaced only after a reply of the exact size, so a failed read keeps the
    // previous identity.
    uint8_t bytes[CSystemInfo::Size];
    reply.copyData(0, bytes, CSystemInfo::Size);
    m_SystemInfo.SetBytes(bytes);
    return true;
}

// --- user data and clock --------------------------------------------------------------

bool CAppDataHandler::GetDeviceClock(QDateTime& dateTime)
{
    CAppReplyReport reply;
    if (!Query(CMD_GET_CLOCK, 0, reply, CDeviceDateTime::DateTimeBytes, CDeviceDateTime::DateTimeBytes))
        return false;
    // Query has accepted exactly this many bytes, so the copy fills the whole buffer and dateTime
    // is left alone when the query fails.
    uint8_t bytes[CDeviceDateTime::DateTimeBytes];
    reply.copyData(0, bytes, sizeof bytes);
    dateTime = CDeviceDateTime::DecodeDateTime(bytes);
    return true;
}

// The limiter is given local time: 12:00 UTC on a computer two hours ahead is encoded as 14:00.
bool CAppDataHandler::SetDeviceClock(const QDateTime& dateTime)
{
    uint8_t bytes[CDeviceDateTime::ClockBytes];
    CDeviceDateTime::EncodeClock(dateTime.toLocalTime(), bytes);
    return SendStatusCommand(CMD_SET_CLOCK, 0, bytes, sizeof bytes);
}

// The reply varies with the name, so a range is accepted and the real length is passed on to the
// decoder. The upper limit equals the buffer size, which keeps the copy inside it.
bool CAppDataHandler::GetUserdata(QDateTime& dateTime, QString& name)
{
    CAppReplyReport reply;
    if (!Query(CMD_GET_USERDATA, 0, reply, CDeviceDateTime::UserdataMin, CDeviceDateTime::UserdataMax))
        return false;
    uint8_t bytes[CDeviceDateTime::UserdataMax];
    reply.copyData(0, bytes, reply.length());
    return CDeviceDateTime::DecodeUserdata(bytes, reply.length(), dateTime, name);
}

// The name has to fit on the way out and on the way back, so the smallest of the three limits
// holds. An output report of 65 bytes leaves 65 - 4 - 1 = 60 for sending. Reports too short for
// any name give 0, not a negative number.
int CAppDataHandler::MaxUserdataNameBytes(unsigned outputReportLength, unsigned inputReportLength)
{
    // Both lengths count the report-ID byte; three header bytes follow it.
    const int header = 1 + static_cast<int>(CAppReplyReport::APP_HEADER);
    const int sent = static_cast<int>(outputReportLength) - header - 1; // the zero byte
    const int returned =
        static_cast<int>(inputReportLength) - header - static_cast<int>(CDeviceDateTime::DateTimeBytes);
    const int limit = std::min({sent, returned, static_cast<int>(CDeviceDateTime::NameMax)});
    return limit < 0 ? 0 : limit;
}

// With no limiter attached there are no report lengths to go by, so the protocol's own maximum is
// returned.
int CAppDataHandler::MaxUserdataNameBytes() const
{
    const CUsbHidPipe* p = pipe();
    if (!p)
        return static_cast<int>(CDeviceDateTime::NameMax);
    return MaxUserdataNameBytes(p->outputReportLength(), p->inputReportLength());
}

// Shortens to at most maxBytes of UTF-8 without splitting a character. "aé" has three bytes; cut
// to 2, the byte at the cut belongs to the é, so the cut moves back to 1 and "a" remains. A
// negative limit gives an empty text.
QString CAppDataHandler::TruncateUtf8(const QString& text, int maxBytes)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return text;
    int cut = maxBytes < 0 ? 0 : maxBytes;
    // Step back over continuation bytes (10xxxxxx) to the start of the cut character.
    while (cut > 0 && (static_cast<uint8_t>(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    return QString::fromUtf8(bytes.constData(), cut);
}

bool CAppDataHandler::SetUserdata(const QString& name)
{
    const QByteArray bytes = CDeviceDateTime::EncodeUserdataName(name);
    // A name that does not come back whole is refused: a cut name would be stored as
    // if it were the installer's, and a cut UTF-8 sequence would not even decode.
    const int limit = MaxUserdataNameBytes();
    // The encoded name carries one extra zero byte, which MaxUserdataNameBytes has already allowed
    // for, so it is taken off before comparing.
    if (bytes.size() - 1 > limit)
    {
        SetError(QStringLiteral("installer name of %1 bytes is longer than the %2 bytes the limiter keeps")
                     .arg(bytes.size() - 1)
                     .arg(limit));
        return false;
    }
    return SendStatusCommand(CMD_SET_USERDATA, 0, reinterpret_cast<const uint8_t*>(bytes.constData()),
                             static_cast<unsigned>(bytes.size()));
}

// --- settings ---------------------------------------------------------------------------

bool CAppDataHandler::GetSettingList(CSettingList& list)
{
    // Emptied first, so entries of another limiter cannot stay in it. If reading fails part of the
    // way, the list holds the entries read so far and must not be taken as complete.
    list.Clear();
    // The index goes out as the one-byte parameter, so 256 entries is the most that can be asked
    // for before it would start again at 0.
    for (unsigned n = 0; n < 256; ++n)
    {
        CAppSendReport request;
        CAppReplyReport reply;
        if (!PrepareCommand(request, CMD_GET_SETTING_INFO, static_cast<uint8_t>(n)) ||
            !FinishCommand(request, 0))
            return false;
        if (!Transact(request, reply))
            return false;
        // Only command and status decide here: an entry whose length byte claims
        // more than the report holds is kept as an invalid entry (read safely),
        // which fails the list when it ends.
        if (reply.command() != CMD_GET_SETTING_INFO || reply.status() != REPLY_STATUS_OK)
            return Accept(reply, CMD_GET_SETTING_INFO);
        // A successful reply without data marks the end of the list. Only here is the list judged
        // as a whole, after all its entries are in.
        if (reply.length() == 0)
        {
            if (!list.IsValid())
            {
                SetError(QStringLiteral("the settings list holds an entry of fewer than 10 bytes or one "
                                        "longer than the report"));
                return false;
            }
            return true;
        }
        list.Append(setting_t::FromReply(reply));
    }
    SetError(QStringLiteral("the settings list did not end after 256 entries"));
    return false;
}

// Needs a list filled by GetSettingList. The value read also goes into the entry, so the list
// follows what the limiter reports.
bool CAppDataHandler::GetSetting(CSettingList& list, uint8_t index, uint16_t& value)
{
    setting_t* entry = list.At(index);
    if (!list.IsValid() || !entry)
    {
        SetError(QStringLiteral("no settings entry %1").arg(index));
        return false;
    }
    CAppReplyReport reply;
    // Accepts every length that a length byte can state, so the size of the reply never fails this
    // query.
    if (!Query(CMD_GET_SETTING, index, reply, 0, 255))
        return false;
    // A reply of fewer than two data bytes is read as if it had two (inside the report).
    value = reply.wordAt(0);
    const uint8_t bytes[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    // The first two descriptor bytes hold the current value, low byte first: 0x0102 is kept as
    // 0x02, 0x01.
    entry->descriptor[0] = bytes[0];
    entry->descriptor[1] = bytes[1];
    return true;
}

bool CAppDataHandler::SetSetting(CSettingList& list, uint8_t index, uint16_t value)
{
    setting_t* entry = list.At(index);
    if (!list.IsValid() || !entry)
    {
        SetError(QStringLiteral("no settings entry %1").arg(index));
        return false;
    }
    CAppSendReport request;
    CAppReplyReport reply;
    if (!PrepareCommand(request, CMD_SET_SETTING, index))
        return false;
    // The entry's own size decides how much is sent: 0x0005 goes out as 0x05, 0x00 for a two-byte
    // entry and as 0x05 alone for the others.
    const unsigned end =
        entry->IsTwoByte() ? request.setWord(0, value) : request.setByte(0, static_cast<uint8_t>(value));
    if (!FinishCommand(request, end))
        return false;
    entry->SetValue(value);
    if (!Transact(request, reply))
        return false;
    return Accept(reply, CMD_SET_SETTING);
}

// Negative levels travel as two's complement: -125 tenths becomes 0xFF83 and is sent as 0x83,
// 0xFF.
bool CAppDataHandler::SetLimiterThreshold(int16_t tenths)
{
    return SendWordCommand(CMD_SET_THRESHOLD, static_cast<uint16_t>(tenths));
}

bool CAppDataHandler::SetLimiterOutput(int16_t tenths)
{
    return SendWordCommand(CMD_SET_OUTPUT, static_cast<uint16_t>(tenths));
}

bool CAppDataHandler::SetLimiterSwitches(uint16_t bits)
{
    return SendWordCommand(CMD_SET_SWITCHES, bits);
}

// Like the trigger and reduction levels below, this is sent as one byte in two's complement: -5
// tenths becomes 0xFB.
bool CAppDataHandler::SetPeakThresholdOffset(int tenths)
{
    return SendByteCommand(CMD_SET_PEAK_THRESHOLD_OFFSET, static_cast<uint8_t>(tenths & 0xFF));
}

bool CAppDataHandler::SetPeakTriggerLevel(int tenths)
{
    return SendByteCommand(CMD_SET_PEAK_TRIGGER_LEVEL, static_cast<uint8_t>(tenths & 0xFF));
}

bool CAppDataHandler::SetPeakReductionLevel(int tenths)
{
    return SendByteCommand(CMD_SET_PEAK_REDUCTION_LEVEL, static_cast<uint8_t>(tenths & 0xFF));
}

bool CAppDataHandler::SetPeakAttackTime(uint16_t milliseconds)
{
    return SendWordCommand(CMD_SET_PEAK_ATTACK_TIME, milliseconds);
}

// Time and on/off state share one word, so switching the release on or off always sends the time
// along with it.
bool CAppDataHandler::SetPeakReleaseTime(uint16_t milliseconds, bool enabled)
{
    return SendWordCommand(CMD_SET_PEAK_RELEASE_TIME,
                           CLevelConversion::ReleaseTimeWord(milliseconds, enabled));
}

// --- timeslots and bypass calendar -------------------------------------------------------------

bool CAppDataHandler::GetCalendarInfo(cal_info_t& info)
{
    CAppReplyReport reply;
    if (!Query(CMD_GET_CALENDAR_INFO, 0, reply, cal_info_t::Size, cal_info_t::Size))
        return false;
    // FromBytes reads seven bytes without a check of its own; the exact length asked of Query
    // makes sure they are there.
    uint8_t bytes[cal_info_t::Size];
    reply.copyData(0, bytes, sizeof bytes);
    info = cal_info_t::FromBytes(bytes);
    return true;
}

// The day is the command's parameter, and data is written only when the whole nine-byte record has
// arrived.
bool CAppDataHandler::GetTimeslotDay(uint8_t day, uint8_t data[cal_info_t::DayBytes])
{
    CAppReplyReport reply;
    if (!Query(CMD_GET_TIMESLOT_DAY, day, reply, cal_info_t::DayBytes, cal_info_t::DayBytes))
        return false;
    reply.copyData(0, data, cal_info_t::DayBytes);
    return true;
}

bool CAppDataHandler::SetTimeslotDay(uint8_t day, const uint8_t data[cal_info_t::DayBytes])
{
    return SendStatusCommand(CMD_SET_TIMESLOT_DAY, day, data, cal_info_t::DayBytes);
}

// Parameter 0 and no data: unlike SetTimeslotDay, this command names no day.
bool CAppDataHandler::CommitTimeslots()
{
    return SendStatusCommand(CMD_STORE_TIMESLOTS, 0, nullptr, 0);
}

// The length has to match the limiter's entry format, which cal_info_t::BypassEntryLength gives. A
// reply in the other format fails in Query: asking for 6 bytes and getting 10 is an error, not a
// shortened entry.
bool CAppDataHandler::GetBypassEntry(uint8_t index, uint8_t* data, unsigned length)
{
    if (!data || (length != cal_info_t::BypassBytesDate && length != cal_info_t::BypassBytesFull))
    {
        SetError(QStringLiteral("a bypass entry has 6 or 10 bytes, not %1").arg(length));
        return false;
    }
    CAppReplyReport reply;
    if (!Query(CMD_GET_BYPASS, index, reply, length, length))
        return false;
    reply.copyData(0, data, length);
    return true;
}

bool CAppDataHandler::SetBypassEntry(uint8_t index, const uint8_t* data, unsigned length)
{
    // Refused before anything is sent, so a wrong length never reaches the limiter.
    if (!data || (length != cal_info_t::BypassBytesDate && length != cal_info_t::BypassBytesFull))
    {
        SetError(QStringLiteral("a bypass entry has 6 or 10 bytes, not %1").arg(length));
        return false;
    }
    return SendStatusCommand(CMD_SET_BYPASS, index, data, length);
}

bool CAppDataHandler::CommitBypasses()
{
    return SendStatusCommand(CMD_STORE_BYPASSES, 0, nullptr, 0);
}

// --- live levels and service commands ---------------------------------------------------------------

bool CAppDataHandler::LedTestB0(uint8_t value)
{
    return SendByteCommand(CMD_LED_TEST_B0, value);
}

bool CAppDataHandler::LedTestB2(uint8_t value)
{
    return SendByteCommand(CMD_LED_TEST_B2, value);
}

bool CAppDataHandler::SetDebugMode(uint8_t value)
{
    return SendByteCommand(CMD_DEBUG_MODE, value);
}

// The signed value keeps its bit pattern through the cast: -1 is sent as 0xFF, 0xFF.
bool CAppDataHandler::SetVolume(int16_t value)
{
    return SendWordCommand(CMD_SET_VOLUME, static_cast<uint16_t>(value));
}

bool CAppDataHandler::ServiceB1(uint8_t value)
{
    return SendByteCommand(CMD_SERVICE_B1, value);
}

bool CAppDataHandler::ServiceB3(uint8_t value)
{
    return SendByteCommand(CMD_SERVICE_B3, value);
}

// The word goes low byte first with the extra byte behind it: 0x1234 and 0x56 are sent as 0x34,
// 0x12, 0x56.
bool CAppDataHandler::ServiceB4(uint16_t value, uint8_t byte)
{
    const uint8_t data[3] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), byte};
    return SendStatusCommand(CMD_SERVICE_B4, 0, data, sizeof data);
}

bool CAppDataHandler::ServiceB5(uint16_t value)
{
    return SendWordCommand(CMD_SERVICE_B5, value);
}

// m_nServiceGuard goes ahead of the value as four bytes, lowest first, which puts the value itself
// at data offset 4.
bool CAppDataHandler::ServiceB6(uint8_t byte)
{
    const uint32_t guard = m_nServiceGuard;
    const uint8_t data[5] = {static_cast<uint8_t>(guard), static_cast<uint8_t>(guard >> 8),
                             static_cast<uint8_t>(guard >> 16), static_cast<uint8_t>(guard >> 24), byte};
    return SendStatusCommand(CMD_SERVICE_B6, 0, data, sizeof data);
}

bool CAppDataHandler::ServiceB7(uint16_t value)
{
    return SendWordCommand(CMD_SERVICE_B7, value);
}

bool CAppDataHandler::Service30(uint8_t value)
{
    return SendByteCommand(CMD_SERVICE_30, value);
}

// The answer must carry as many data bytes as were sent. It is received into a local report, so
// the caller's reply changes only on success.
bool CAppDataHandler::Service1F(const uint8_t* data, uint8_t length, CAppReplyReport& reply)
{
    CAppSendReport request;
    CAppReplyReport answer;
    if (!PrepareCommand(request, CMD_SERVICE_1F, 0))
        return false;
    const unsigned end = request.setBytes(0, data, length);
    if (!FinishCommand(request, end))
        return false;
    if (!Transact(request, answer))
        return false;
    if (!Accept(answer, CMD_SERVICE_1F) || !AcceptLength(answer, length, length))
        return false;
    reply = answer;
    return true;
}

// --- receive path -------------------------------------------------------------------------------------

void CAppDataHandler::handlePipeClosed()
{
    // A closed queue lets a waiting command report a disconnect instead of a timeout, and
    // WriteAndTake sends nothing more until the queue is open again.
    m_Replies.Close();
}

// Needed after each close, as WriteAndTake refuses every command while the queue is closed.
void CAppDataHandler::handlePipeStarted()
{
    m_Replies.Open();
}

bool CAppDataHandler::handlePipeData(const CUsbHidReport& report)
{
    // The reader reuses its report object: work on a copy.
    const CAppReplyReport local(report);
    switch (local.command())
    {
    case REPORT_EVENTS:
    {
        // Only whole events that lie inside the report: a length byte that
        // claims more than the report holds is limited to its capacity.
        const unsigned count = local.safeLength() / 3;
        // Events lie back to back, three bytes each: 8 data bytes give two events, and the last 2
        // bytes are ignored.
        for (unsigned i = 0; i < count; ++i)
        {
            const ev_event_t event = ev_event_t::FromBytes(local.dataAt(3 * i));
            const CQueuedSignalScope queued;
            emit sig_AsyncEvent(this, event);
        }
        return true;
    }
    case REPORT_SERVICE:
    {
        const CQueuedSignalScope queued;
        emit sig_AsyncDebug(this, local);
        return true;
    }
    default:
    {
        // Every other code is taken for a reply, including one that nobody waits for; WriteAndTake
        // clears or skips those.
        const bool bStored = m_Replies.Put(local);
        if (!bStored)
            m_nDroppedReplies.fetch_add(1, std::memory_order_relaxed);
        // Counts dropped replies as well, and only after the attempt to queue, so a raised count
        // means that the reply has already been dealt with.
        m_nReceivedReplies.fetch_add(1, std::memory_order_release);
        return bStored;
    }
    }
}

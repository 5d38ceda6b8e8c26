#ifndef CAPPDATAHANDLER_H
#define CAPPDATAHANDLER_H

#include "appcommands.h"
#include "calinfo.h"
#include "cappreplyreport.h"
#include "cappsendreport.h"
#include "csaferingbuffer.h"
#include "csettinglist.h"
#include "csysteminfo.h"
#include "cusbhidpipedatahandler.h"
#include "evevent.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>

// The limiter protocol. Error convention of the whole layer: every operation
// that can fail returns bool (true is success) and shows nothing; LastError()
// of the object it ran on says why the last one failed. Records and codecs
// that only convert return bool for a value they cannot take. No exceptions.
//
// The protocol handler: runs one command at a time on the calling thread (the
// limiter's I/O thread in the window) and receives what the device sends on the
// pipe's reader thread.
//
// Every command operation: fails without writing when there is no pipe or the
// device is not present; sizes the command to the pipe's output report length;
// writes it (200 ms limit) after emptying the reply queue; waits up to 1000 ms
// for its reply, logging and skipping replies to other commands that arrive
// meanwhile (late answers to earlier commands); accepts the reply only when the
// status is 1, the data length lies within the report's capacity and (for
// reads) has the required length.
class CAppDataHandler : public QObject, public CUsbHidPipeDataHandler
{
    Q_OBJECT

public:
    typedef CSafeRingbuffer<CAppReplyReport, 100> ReplyQueue;

    // How long a command watches for its reply before it sleeps on the queue.
    static constexpr unsigned ReplySpinUs = 200;
    // Default guard value written in front of the CMD_SERVICE_B6 data byte.
    static constexpr uint32_t DefaultServiceGuard = 0x5AA5B66Bu;

    explicit CAppDataHandler(QObject* parent = nullptr);
    ~CAppDataHandler() override;

    // True while a limiter is attached and its reader runs; the session that
    // attaches the pipe sets and clears it.
    bool IsConnected() const { return m_bConnected; }
    void SetConnected(bool bConnected) { m_bConnected = bConnected; }
    // Identity of the attached limiter, filled by GetSystemInfo().
    const CSystemInfo& SystemInfo() const { return m_SystemInfo; }
    // Puts back an identity read earlier, when a new read is not to be trusted.
    void RestoreSystemInfo(const CSystemInfo& Info) { m_SystemInfo = Info; }
    QString LastError() const { return m_strLastError; }

    // Any thread: the command waiting for its reply gives up at once, and every
    // later one fails without writing, until Resume(). Quitting and cancelling
    // a read use it.
    void Abort();
    void Resume() { m_bAborted.store(false, std::memory_order_release); }
    bool IsAborted() const { return m_bAborted.load(std::memory_order_acquire); }

    // Guard constant of CMD_SERVICE_B6 (32 bits, sent little-endian at data index 0).
    void SetServiceGuard(uint32_t guard) { m_nServiceGuard = guard; }
    uint32_t ServiceGuard() const { return m_nServiceGuard; }

    // Connects sig_AsyncEvent and sig_AsyncDebug (in this order, automatic
    // connection) to two slots of receiver and sets the queue's full policy.
    // Earlier connections of these signals are removed first, so repeated calls
    // leave exactly one connection per signal.
    template <typename Receiver, typename SlotEvent, typename SlotDebug>
    void ConnectSignals(Receiver* receiver, SlotEvent slotEvent, SlotDebug slotDebug,
                        bool bDropWhenFull = true)
    {
        m_Replies.SetDropWhenFull(bDropWhenFull);
        DisconnectSignals();
        connect(this, &CAppDataHandler::sig_AsyncEvent, receiver, slotEvent, Qt::AutoConnection);
        connect(this, &CAppDataHandler::sig_AsyncDebug, receiver, slotDebug, Qt::AutoConnection);
        RegisterMetaTypes();
    }
    // Removes every connection of the signals.
    void DisconnectSignals();
    static void RegisterMetaTypes();

    // --- transaction engine -------------------------------------------------
    // Writes the request and takes its reply: the first one whose command code is the
    // request's. Replies to other commands that come first are logged and skipped.
    // After a command got no reply in time, the next one is preceded by a command
    // of another code whose reply must arrive first (everything before it is
    // discarded), so that a late reply never answers a later command of its code.
    bool Transact(const CAppSendReport& request, CAppReplyReport& reply);
    bool TransactTimeout(const CAppSendReport& request, CAppReplyReport& reply, unsigned waitMs);
    // Takes the next queued reply; waitMs 0 = do not wait.
    bool TakeReply(CAppReplyReport& reply, unsigned waitMs);
    // True after a command got no reply in time, until a later command resynchronised:
    // what that command asked for may or may not have been done.
    bool ReplyMissing() const { return m_nResyncAfter >= 0; }
    // Commands with one 8-bit / 16-bit value at data index 0; accepted on status.
    bool SendByteCommand(uint8_t code, uint8_t value, uint8_t parameter = 0);
    bool SendWordCommand(uint8_t code, uint16_t value, uint8_t parameter = 0);

    // Reply queue (read-only views for diagnostics and tests).
    uint16_t QueuedReplies() const { return m_Replies.Count(); }
    // Replies the receive path has handled since construction, and how many of them
    // found the queue full.
    uint32_t ReceivedReplies() const { return m_nReceivedReplies.load(std::memory_order_acquire); }
    uint32_t DroppedReplies() const { return m_nDroppedReplies.load(std::memory_order_acquire); }
    const ReplyQueue& Replies() const { return m_Replies; }

    // --- identity ------------------------------------------------------------
    bool GetSystemInfo(); // CMD_GET_SYSTEMINFO: 16 bytes into m_SystemInfo

    // --- user data and clock -------------------------------------------------
    bool GetDeviceClock(QDateTime& dateTime);             // CMD_GET_CLOCK: exactly 6 bytes
    bool SetDeviceClock(const QDateTime& dateTime);       // CMD_SET_CLOCK: 7 bytes from local time
    bool GetUserdata(QDateTime& dateTime, QString& name); // CMD_GET_USERDATA: 7..56 bytes
    // CMD_SET_USERDATA: name in UTF-8 plus a zero byte. A name longer than
    // MaxUserdataNameBytes() is refused: false, nothing is sent.
    bool SetUserdata(const QString& name);
    // The longest installer name (UTF-8 bytes) that travels whole both ways: out with
    // its zero byte in the command, back after the 6-byte time stamp in the reply,
    // and at most CDeviceDateTime::NameMax. Without a pipe only the last limit counts.
    int MaxUserdataNameBytes() const;
    static int MaxUserdataNameBytes(unsigned outputReportLength, unsigned inputReportLength);
    // text cut to at most maxBytes UTF-8 bytes, never inside a character.
    static QString TruncateUtf8(const QString& text, int maxBytes);

    // --- settings ------------------------------------------------------------
    bool GetSettingList(CSettingList& list); // CMD_GET_SETTING_INFO 0, 1, ... until length 0
    bool GetSetting(CSettingList& list, uint8_t index, uint16_t& value); // CMD_GET_SETTING
    bool SetSetting(CSettingList& list, uint8_t index, uint16_t value);  // CMD_SET_SETTING
    bool SetLimiterThreshold(int16_t tenths);                            // CMD_SET_THRESHOLD
    bool SetLimiterOutput(int16_t tenths);   // CMD_SET_OUTPUT (wire tenths; model 4 offset removed by caller)
    bool SetLimiterSwitches(uint16_t bits);  // CMD_SET_SWITCHES
    bool SetPeakThresholdOffset(int tenths); // CMD_SET_PEAK_THRESHOLD_OFFSET, low byte
    bool SetPeakTriggerLevel(int tenths);    // CMD_SET_PEAK_TRIGGER_LEVEL, low byte
    bool SetPeakReductionLevel(int tenths);  // CMD_SET_PEAK_REDUCTION_LEVEL, low byte
    bool SetPeakAttackTime(uint16_t milliseconds);                // CMD_SET_PEAK_ATTACK_TIME
    bool SetPeakReleaseTime(uint16_t milliseconds, bool enabled); // CMD_SET_PEAK_RELEASE_TIME

    // --- timeslots and bypass calendar ---------------------------------------
    bool GetCalendarInfo(cal_info_t& info);                               // exactly 7 bytes
    bool GetTimeslotDay(uint8_t day, uint8_t data[cal_info_t::DayBytes]); // exactly 9 bytes
    bool SetTimeslotDay(uint8_t day, const uint8_t data[cal_info_t::DayBytes]);
    bool CommitTimeslots(); // CMD_STORE_TIMESLOTS
    // length 6 (date-only) or 10 (full), chosen by the caller from bypassFormat.
    bool GetBypassEntry(uint8_t index, uint8_t* data, unsigned length);
    bool SetBypassEntry(uint8_t index, const uint8_t* data, unsigned length);
    bool CommitBypasses(); // CMD_STORE_BYPASSES

    // --- live levels and service commands -------------------------------------
    bool LedTestB0(uint8_t value);    // CMD_LED_TEST_B0 (LED test: 0xE0 first)
    bool LedTestB2(uint8_t value);    // CMD_LED_TEST_B2 (LED test: 0xFF second)
    bool SetDebugMode(uint8_t value); // CMD_DEBUG_MODE
    bool SetVolume(int16_t value);    // CMD_SET_VOLUME
    bool ServiceB1(uint8_t value);
    bool ServiceB3(uint8_t value);
    bool ServiceB4(uint16_t value, uint8_t byte);
    bool ServiceB5(uint16_t value);
    bool ServiceB6(uint8_t byte); // the guard constant, then the byte
    bool ServiceB7(uint16_t value);
    bool Service30(uint8_t value);
    // Sends the caller's bytes; the reply is handed back and accepted only when
    // its data length equals the length sent.
    bool Service1F(const uint8_t* data, uint8_t length, CAppReplyReport& reply);

    // --- receive path (pipe's reader thread) ----------------------------------
    bool handlePipeData(const CUsbHidReport& report) override;
    // The device hung up: a command waiting for its reply fails at once.
    void handlePipeClosed() override;
    void handlePipeStarted() override;

signals:
    void sig_AsyncEvent(CAppDataHandler* pAppDataHandler, ev_event_t Event);
    void sig_AsyncDebug(CAppDataHandler* pAppDataHandler, CAppReplyReport Report);

private:
    bool m_bConnected = false;
    CSystemInfo m_SystemInfo;

    // Presence check and report sizing; false (with LastError) when no limiter is there.
    bool PrepareCommand(CAppSendReport& request, uint8_t code, uint8_t parameter);
    // Sets the data length from the index the last writer returned; false when the data did not fit.
    bool FinishCommand(CAppSendReport& request, unsigned endIndex);
    // Command code, status and a data length within the capacity.
    bool Accept(const CAppReplyReport& reply, uint8_t code);
    bool AcceptLength(const CAppReplyReport& reply, unsigned minLength, unsigned maxLength);
    // Builds a command with the given data, transacts, accepts on status.
    bool SendStatusCommand(uint8_t code, uint8_t parameter, const uint8_t* data, unsigned length);
    // Builds a data-less command, transacts and accepts a reply of minLength..maxLength.
    bool Query(uint8_t code, uint8_t parameter, CAppReplyReport& reply, unsigned minLength,
               unsigned maxLength);
    void SetError(const QString& text) { m_strLastError = text; }
    bool WriteAndTake(const CAppSendReport& request, CAppReplyReport& reply, unsigned waitMs);
    // Sends a command of another code than the one that timed out and waits for its reply.
    bool Resynchronise();

    ReplyQueue m_Replies;
    uint32_t m_nServiceGuard = DefaultServiceGuard;
    std::atomic<uint32_t> m_nReceivedReplies{0};
    std::atomic<uint32_t> m_nDroppedReplies{0};
    // Set by Abort() before it wakes the reply wait; read by the commanding thread.
    std::atomic<bool> m_bAborted{false};
    QString m_strLastError;
    // Command code whose reply did not come in time, until a resynchronisation succeeded; -1 none.
    int m_nResyncAfter = -1;
};

#endif // CAPPDATAHANDLER_H

#ifndef CLIMITERLINK_H
#define CLIMITERLINK_H

#include "cattachedlimiter.h"
#include "csettinglist.h"
#include "csysteminfo.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <memory>

class CConnectionRead;
class CLimiterWorker;

// The work on the attached limiter that does not need a window: the limiter's
// I/O thread (CLimiterWorker), what the connection read (identity, settings
// list, room for the installer's name), the connection serial, and what the
// installer does with the limiter: unlock under a name (only the limiter the
// name was asked for), set its clock (with the name, once per unlock), write
// one settings entry, the store-all sequence, and sending the held live values
// back when edits are discarded. The attached limiter's held, edited and live
// configurations, lock and installer are kept by CAttachedLimiter.
//
// Outcome convention: an operation that cannot start returns false and says
// nothing; every outcome of one that ran comes as a typed signal, with its
// status text and tone (a CLimiterTransfer::Tone); nothing here shows anything.
class CLimiterLink : public QObject
{
    Q_OBJECT

public:
    explicit CLimiterLink(CAttachedLimiter& Limiter, QObject* pParent = nullptr);
    // Abandons what the limiter was asked and ends the I/O thread first.
    ~CLimiterLink() override;

    CAttachedLimiter& Limiter() { return m_Limiter; }
    // The limiter's I/O thread (tests reach the limiter through it).
    CLimiterWorker& Worker() { return *m_pWorker; }
    // Ends the I/O thread now (quitting): no done function runs after this.
    void EndWorker();

    // --- the connection -------------------------------------------------------------
    // A connection attempt begins: not connected, and a new connection serial.
    void BeginConnection();
    // Counts connection attempts: whoever waited for the installer compares it
    // to learn whether the limiter asked about is still the connected one.
    quint64 ConnectionSerial() const { return m_nConnectionSerial; }
    // The connection job attached and read the limiter: settings list and room for the name.
    void Attached(const CConnectionRead& Read);
    void SetIdentity(const CSystemInfo& Identity);
    void SetConnected(bool Connected) { m_bConnected = Connected; }
    // The limiter went quiet or away: it is read again at the next connect step.
    void SetReconnectDue(bool Due) { m_bReconnect = Due; }
    bool IsReconnectDue() const { return m_bReconnect; }
    bool IsConnected() const { return m_bConnected; }
    const CSystemInfo& Identity() const { return m_Identity; }
    const CSettingList& Settings() const { return m_Settings; }
    // Model code of the connected limiter (CLimiterModel::NoModel while none is identified) and its name.
    uint8_t Model() const { return m_nModel; }
    QString ModelName() const;
    bool IsConfigurableModel() const;
    // Longest installer name (UTF-8 bytes) that the connected limiter can take and give back.
    int MaxUserdataBytes() const { return m_nMaxUserdataBytes; }

    // --- jobs -------------------------------------------------------------------------
    // Work (a CLimiterWorker::Kind) on the I/O thread, then Done here; sig_JobPosted and sig_JobEnded tell.
    void Post(std::function<void(CLimiterWorker&)> Work, std::function<void()> Done, int Kind);
    // One live value (a CLimiterControl::Field) of the edited configuration; a
    // newer value of the field replaces one still waiting. A refusal comes as sig_LiveFailure.
    void SendLive(int Field);

    // --- the installer's work -------------------------------------------------------------
    // Locks editing; CanUnlock: whether unlocking is offered (sig_Locked).
    void Lock(bool CanUnlock);
    // Asks the limiter whether it is still itself, then unlocks under Installer
    // when it is the one of SerialAsked and the name fits; says why not.
    void Unlock(const QString& Installer, quint64 SerialAsked);
    // Unlocked under Installer, without asking the limiter again.
    void UnlockAs(const QString& Installer);
    // Sets the limiter's clock to Now, then writes the installer's name (once per unlock).
    void SyncClock(const QDateTime& Now);
    // One settings entry written now, as a store: only while unlocked, and the
    // installer's name first when this unlock has not written it yet. Done
    // gets the outcome and the limiter's reason.
    void StoreSetting(int Index, uint16_t Value, std::function<void(bool, const QString&)> Done);
    // The store-all sequence on the I/O thread: CLimiterTransfer::StoreAll or
    // one that keeps a journal around it.
    using StoreRunner = std::function<bool(CLimiterWorker& Worker, const CLimiterDocument& Document,
                                           const QString& Installer, bool WithUserdata)>;
    // The store-all sequence of the edited configuration as it stands (through
    // Runner when given); false when none started (not connected, locked, a store runs).
    bool StoreAll(StoreRunner Runner = {});
    // Discarding edits: the live values that differ from the stored ones go
    // back to the limiter, then Done runs. False (Done not run) when none runs.
    bool SendHeldLiveValuesBack(std::function<void()> Done);

    // A failed store as it is shown: the transfer's message and, when this
    // store left parts written (Written: CLimiterTransfer::StepNames, empty
    // when none or all were put back), which and what to do next.
    static QString StoreFailureText(int Failed, const QString& Message, const QString& Written);

signals:
    // An outcome to show (Tone: a CLimiterTransfer::Tone).
    void sig_Outcome(const QString& Text, int Tone);
    // A store failed: shown until the installer acts.
    void sig_StoreFailed(const QString& Text, int Tone);
    // The clock was set (Done: and the name written when it went along); Detail: why not.
    void sig_ClockSynchronized(bool Done, const QString& Detail);
    void sig_Locked(bool CanUnlock);
    void sig_Unlocked();
    // The store-all sequence wrote this step (a CLimiterTransfer::Step).
    void sig_StepStored(int Step);
    // One settings entry was written (by StoreSetting or live by a page).
    void sig_SettingStored(int Index);
    // The store-all sequence ended; Stored: it went through.
    void sig_StoreEnded(bool Stored);
    // The limiter no longer answers as itself: read it again.
    void sig_Lost();
    void sig_LiveFailure(const QString& Reason);
    // A job of a CLimiterWorker::Kind was posted, or its done function has run.
    void sig_JobPosted(int Kind);
    void sig_JobEnded(int Kind);

private:
    // One live value of Field, as Values hold it, on the I/O thread (a newer one of the field replaces it).
    void PostLive(int Field, const CLimiterDocument& Values);
    // The limiter refused the installer's name: locked again, and said so
    // (as a failed store when Store).
    void UserdataRefused(const QString& Reason, const QString& Message, bool Store);

    CAttachedLimiter& m_Limiter;
    std::unique_ptr<CLimiterWorker> m_pWorker;
    CSystemInfo m_Identity; // read at connection
    uint8_t m_nModel;
    CSettingList m_Settings; // read at connection, writes of single entries included
    int m_nMaxUserdataBytes = 0;
    bool m_bConnected = false;
    bool m_bReconnect = false;
    quint64 m_nConnectionSerial = 0;
};

#endif // CLIMITERLINK_H

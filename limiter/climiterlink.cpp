/*
 * Turns requests to the attached limiter into jobs for a worker and brings their results back as
 * signals and Done callbacks. Work bodies use only the worker and values captured beforehand; a
 * shared outcome struct carries the results to Done, which alone updates the members and the
 * attached limiter's state. A connection starts with BeginConnection, and Attached then opens the
 * way for live values, clock and stores. The connection serial lets a late result be told from one
 * of the current connection. Storing also needs an unlocked limiter, and the installer's name is
 * written along with the first job that claims it.
 */
#include "climiterlink.h"

#include "cappdatahandler.h"
#include "cconnectionread.h"
#include "climitercontrol.h"
#include "climitermodel.h"
#include "climitersession.h"
#include "climitertransfer.h"
#include "climiterworker.h"

#include <QtDebug>

CLimiterLink::CLimiterLink(CAttachedLimiter& Limiter, QObject* pParent)
    : QObject(pParent), m_Limiter(Limiter), m_pWorker(new CLimiterWorker), m_nModel(CLimiterModel::NoModel)
{
    connect(m_pWorker.get(), &CLimiterWorker::sig_LiveFailure, this, &CLimiterLink::sig_LiveFailure);
}

CLimiterLink::~CLimiterLink()
{
    // Done here, while the members are still alive: the Done callbacks capture this and use the
    // connection state and m_Limiter.
    EndWorker();
}

void CLimiterLink::EndWorker()
{
    // Abandons what the limiter was asked, ends the I/O thread, then lets go of pipe, device and claim.
    m_pWorker.reset();
}

// ---------------------------------------------------------------- connection

void CLimiterLink::BeginConnection()
{
    // Unlock, SyncClock and StoreSetting compare this number with the one they started from. A
    // clock job posted under serial 3 that ends after this made it 4 still shows its message, but
    // leaves the limiter state alone.
    ++m_nConnectionSerial;
    // Live values, clock and stores are turned away from here until Attached sets this again.
    m_bConnected = false;
}

void CLimiterLink::Attached(const CConnectionRead& Read)
{
    // Cleared along with setting the connected flag: ConnectStep starts a new job when either says
    // that the limiter must be read again.
    m_bReconnect = false;
    m_nMaxUserdataBytes = Read.m_nMaxUserdataBytes;
    m_Settings = Read.m_Settings;
    m_bConnected = true;
}

void CLimiterLink::SetIdentity(const CSystemInfo& Identity)
{
    m_Identity = Identity;
    // Own copy of the model number: the model name, the configurable check and the live jobs go by
    // it.
    m_nModel = Identity.Model();
}

QString CLimiterLink::ModelName() const
{
    // Empty for a model that is not known, so callers must supply their own wording, as the
    // connection log does.
    return CLimiterModel::IsKnown(m_nModel) ? CLimiterModel::Name(m_nModel) : QString();
}

bool CLimiterLink::IsConfigurableModel() const
{
    return CLimiterModel::ConfigurableThroughUsb(m_nModel);
}

// ---------------------------------------------------------------- jobs

void CLimiterLink::Post(std::function<void(CLimiterWorker&)> Work, std::function<void()> Done, int Kind)
{
    // Announced before the worker gets the job, and its end before Done runs. A Done that posts a
    // follow-up job therefore shows as ended, then posted, never as two jobs nested in each other.
    emit sig_JobPosted(Kind);
    m_pWorker->Post(
        std::move(Work),
        [this, Kind, Done = std::move(Done)]()
        {
            emit sig_JobEnded(Kind);
            if (Done)
                Done();
        },
        static_cast<CLimiterWorker::Kind>(Kind));
}

void CLimiterLink::SendLive(int Field)
{
    // The worker is gone after EndWorker, so it is checked besides the connected flag.
    if (!m_bConnected || !m_pWorker)
        return;
    PostLive(Field, m_Limiter.Edited());
    m_Limiter.SentLive(Field);
}

void CLimiterLink::PostLive(int Field, const CLimiterDocument& Values)
{
    // Model and Values are captured as copies, since the job runs later and must send what was
    // valid at posting. An empty string returned means success; otherwise it is the control's last
    // error.
    const int model = m_nModel;
    m_pWorker->PostLive(Field,
                        [Field, Values, model](CLimiterWorker& Worker)
                        {
                            CLimiterControl& control = Worker.Control();
                            return control.Send(static_cast<CLimiterControl::Field>(Field), Values, model)
                                       ? QString()
                                       : control.LastError();
                        });
}

bool CLimiterLink::SendHeldLiveValuesBack(std::function<void()> Done)
{
    // False means that nothing was posted and Done will not be called, so the caller has to carry
    // on by itself.
    if (m_Limiter.LiveFieldsAway().isEmpty() || !m_bConnected)
        return false;
    // DiscardEdits runs once, before the first pass, and yields the fields to resend. Each then
    // goes out with its held value.
    for (int field : m_Limiter.DiscardEdits())
        PostLive(field, m_Limiter.Held());
    // Jobs run in order: this one ends after the live values went out.
    Post([](CLimiterWorker&) {}, std::move(Done), CLimiterWorker::KindCommand);
    return true;
}

// ---------------------------------------------------------------- lock, unlock, clock

void CLimiterLink::Lock(bool CanUnlock)
{
    m_Limiter.Lock();
    emit sig_Locked(CanUnlock);
}

// Checks the limiter twice: before posting, and again when the identity job ends, because the
// connection can change while that job waits or runs. Only if both checks pass and the name fits
// does UnlockAs run.
void CLimiterLink::Unlock(const QString& Installer, quint64 SerialAsked)
{
    // The name dialog runs its own event loop: meanwhile the limiter may have
    // gone, or been swapped for one that must only be browsed. Unlock only the
    // limiter the name was asked for, and only if it still answers as itself.
    auto stillThere = [this, SerialAsked]()
    { return m_bConnected && !m_bReconnect && SerialAsked == m_nConnectionSerial && IsConfigurableModel(); };
    // With a Reason and the connection still the one asked about, the limiter is also reported
    // lost, which makes a reconnect due. An empty Reason gives the message alone: the connection
    // has changed or ended already, or the model may not be configured.
    auto refuse = [this, SerialAsked](const QString& Reason)
    {
        if (m_bConnected && SerialAsked == m_nConnectionSerial && !Reason.isEmpty())
        {
            qInfo().noquote() << "Unlock refused: the limiter no longer answers as before:" << Reason;
            emit sig_Lost();
        }
        emit sig_Outcome(tr("The Limiter changed or went away while the name was asked. It stays locked."),
                         CLimiterTransfer::ToneFailure);
    };
    if (!stillThere())
    {
        refuse(QString());
        return;
    }
    struct Answer
    {
        bool same = false;
        QString error;
    };
    auto answer = std::make_shared<Answer>();
    Post(
        [answer](CLimiterWorker& Worker)
        {
            answer->same = Worker.Session().ReadIdentityUnchanged();
            answer->error = Worker.Handler().LastError();
        },
        [this, answer, stillThere, refuse, Installer]()
        {
            // An identity that no longer matches passes the limiter's error on. If it matches but
            // the connection moved on, the Reason is empty and no loss is reported.
            if (!stillThere() || !answer->same)
            {
                refuse(answer->same ? QString() : answer->error);
                return;
            }
            // Counted in UTF-8 bytes, not characters: "Müller" has 6 characters but takes 7 bytes,
            // so a limit of 6 refuses it. The limiter then stays locked.
            if (Installer.toUtf8().size() > m_nMaxUserdataBytes)
            {
                emit sig_Outcome(
                    tr("The installer name is too long for the Limiter (at most %1 bytes in UTF-8).")
                        .arg(m_nMaxUserdataBytes),
                    CLimiterTransfer::ToneFailure);
                return;
            }
            UnlockAs(Installer);
            emit sig_Outcome(tr("Limiter is now unlocked. Changes can be stored."),
                             CLimiterTransfer::ToneSuccess);
        },
        CLimiterWorker::KindCommand);
}

// Checks nothing itself: connection, identity and name length are up to the caller.
void CLimiterLink::UnlockAs(const QString& Installer)
{
    m_Limiter.Unlock(Installer);
    emit sig_Unlocked();
}

void CLimiterLink::SyncClock(const QDateTime& Now)
{
    if (!m_bConnected)
        return;
    struct Outcome
    {
        bool clockSet = false;
        QString clockError;
        bool userdataTried = false;
        CLimiterTransfer::Outcome userdata;
    };
    auto outcome = std::make_shared<Outcome>();
    // The installer's name goes with it, once per unlock.
    // Claimed now: a store posted before this job ends does not write the name again.
    const bool withUserdata = m_Limiter.ClaimUserdataWrite();
    const QString installer = m_Limiter.Installer();
    const quint64 serial = m_nConnectionSerial;
    Post(
        [outcome, Now, withUserdata, installer](CLimiterWorker& Worker)
        {
            outcome->clockSet = Worker.Handler().SetDeviceClock(Now);
            outcome->clockError = Worker.Handler().LastError();
            // The name is written even when setting the clock failed; the two results are kept
            // apart.
            if (!withUserdata)
                return;
            outcome->userdataTried = true;
            outcome->userdata = Worker.Transfer().Result(Worker.Transfer().StoreUserdata(installer));
        },
        [this, outcome, serial]()
        {
            if (outcome->clockSet)
            {
                emit sig_Outcome(tr("Limiter clock is now synchronized."), CLimiterTransfer::ToneSuccess);
            }
            else
            {
                // A clock left wrong must not look like a success: say so (a failing
                // user-data write below replaces this with its own message).
                qInfo().noquote() << "Setting the limiter clock failed:" << outcome->clockError;
                emit sig_Outcome(tr("Failed to synchronize the limiter clock."),
                                 CLimiterTransfer::ToneFailure);
            }
            // What follows changes the limiter's state, and this result belongs to an earlier
            // connection.
            if (serial != m_nConnectionSerial)
                return;
            const CLimiterTransfer::Outcome& userdata = outcome->userdata;
            // Done needs the clock set and, if the name was tried, the name written. Clock set but
            // name refused gives true && (false || false) = false, with the name's reason. A clock
            // error takes precedence over that reason.
            const bool done = outcome->clockSet && (!outcome->userdataTried || userdata.done);
            emit sig_ClockSynchronized(done, !outcome->clockSet ? outcome->clockError
                                             : userdata.done    ? QString()
                                                                : userdata.reason);
            if (!outcome->userdataTried)
                return;
            m_Limiter.UserdataWriteEnded(userdata.done);
            if (!userdata.done)
                UserdataRefused(userdata.reason, userdata.text, false);
        },
        CLimiterWorker::KindCommand);
}

// Locks before reporting, and with CanUnlock true, so that the receivers of the message find the
// limiter locked but open to another unlock. Store chooses the signal: a failed store, or a plain
// outcome.
void CLimiterLink::UserdataRefused(const QString& Reason, const QString& Message, bool Store)
{
    qInfo().noquote() << Reason;
    Lock(true);
    if (Store)
        emit sig_StoreFailed(Message, CLimiterTransfer::ToneFailure);
    else
        emit sig_Outcome(Message, CLimiterTransfer::ToneFailure);
}

// ---------------------------------------------------------------- stores

void CLimiterLink::StoreSetting(int Index, uint16_t Value, std::function<void(bool, const QString&)> Done)
{
    // Refused at once: Done is called before this method returns, without a job.
    if (m_Limiter.IsLocked() || !m_bConnected)
    {
        if (Done)
            Done(false, tr("the limiter is locked or not connected"));
        return;
    }
    struct Outcome
    {
        bool userdataTried = false;
        CLimiterTransfer::Outcome userdata;
        bool stored = false;
        QString error;
        CSettingList list;
    };
    auto outcome = std::make_shared<Outcome>();
    // Claimed now: a store posted before this job ends does not write the name again.
    const bool withUserdata = m_Limiter.ClaimUserdataWrite();
    const QString installer = m_Limiter.Installer();
    const quint64 serial = m_nConnectionSerial;
    Post(
        [outcome, withUserdata, installer, Index, Value](CLimiterWorker& Worker)
        {
            if (withUserdata)
            {
                outcome->userdataTried = true;
                outcome->userdata = Worker.Transfer().Result(Worker.Transfer().StoreUserdata(installer));
                // Without the name on the limiter the setting is not written either.
                // UserdataRefused then reports the failure, and the caller's Done is not called.
                if (!outcome->userdata.done)
                    return;
            }
            CSettingList& list = Worker.Transfer().SettingList();
            outcome->stored = Worker.Handler().SetSetting(list, static_cast<uint8_t>(Index), Value);
            outcome->error = Worker.Handler().LastError();
            // A copy of the worker's list, taken whether or not the setting was stored, so that
            // m_Settings can follow it without touching the worker's own object.
            outcome->list = list;
        },
        [this, outcome, serial, Index, Done]()
        {
            if (serial != m_nConnectionSerial)
                return;
            if (outcome->userdataTried)
            {
                m_Limiter.UserdataWriteEnded(outcome->userdata.done);
                if (!outcome->userdata.done)
                {
                    UserdataRefused(outcome->userdata.reason, outcome->userdata.text, false);
                    return;
                }
            }
            m_Settings = outcome->list;
            if (outcome->stored)
                emit sig_SettingStored(Index);
            if (Done)
                Done(outcome->stored, outcome->error);
        },
        CLimiterWorker::KindCommand);
}

bool CLimiterLink::StoreAll(StoreRunner Runner)
{
    if (!m_bConnected || m_Limiter.IsLocked() || m_Limiter.IsStoring())
        return false;
    struct Outcome
    {
        CLimiterTransfer::Outcome store;
        CSettingList settings;
        bool recordRead = false;
        QDateTime recordStamp;
        QString recordName;
    };
    auto outcome = std::make_shared<Outcome>();
    CLimiterDocument document;
    // Comes before the claim on the name, so a store that cannot begin leaves the name unclaimed
    // for a later job.
    if (!m_Limiter.BeginStore(&document))
        return false;
    // Claimed now: a clock synchronisation posted before the store ends does not write the name again.
    const bool withUserdata = m_Limiter.ClaimUserdataWrite();
    const QString installer = m_Limiter.Installer();
    Post(
        [outcome, document, installer, withUserdata, Runner](CLimiterWorker& Worker)
        {
            CLimiterTransfer& transfer = Worker.Transfer();
            // A Runner replaces the usual transfer but gets the same document, name and claim.
            // Either way the result passes through transfer.Result, so the end of the job treats
            // both alike.
            outcome->store = transfer.Result(Runner ? Runner(Worker, document, installer, withUserdata)
                                                    : transfer.StoreAll(document, installer, withUserdata));
            outcome->settings = transfer.Settings();
            // The record the limiter now keeps, with its own clock's stamp, for the Welcome page.
            if (outcome->store.done && outcome->store.userdataWritten)
                outcome->recordRead = transfer.ReadUserdata(outcome->recordStamp, outcome->recordName);
        },
        [this, outcome, withUserdata]()
        {
            m_Settings = outcome->settings;
            const CLimiterTransfer::Outcome& store = outcome->store;
            // A store refused before its first write, or restored, leaves the name to write again.
            if (withUserdata)
                m_Limiter.UserdataWriteEnded(store.userdataWritten);
            if (outcome->recordRead)
                m_Limiter.SetRecord(outcome->recordStamp, outcome->recordName);
            // Sent for a failed store too: steps still listed as written are reported before the
            // failure itself.
            for (CLimiterTransfer::Step step : store.written)
                emit sig_StepStored(step);
            // Tested ahead of the general failure because it also locks the limiter again. The
            // empty third argument does not matter, as StoreFailureText ignores it for this step.
            if (store.failed == CLimiterTransfer::StepUserdata)
            {
                UserdataRefused(store.reason, StoreFailureText(store.failed, store.text, QString()), true);
            }
            else if (!store.done)
            {
                qInfo().noquote() << "Storing failed:" << store.reason;
                // Restored: the message names the record this store left, and the previous values are back.
                emit sig_StoreFailed(StoreFailureText(store.failed, store.text, store.LeftWritten()),
                                     store.tone);
            }
            else
            {
                emit sig_Outcome(store.text, CLimiterTransfer::ToneSuccess);
            }
            // Held is what was written: edits made while the store ran stay marked.
            m_Limiter.EndStore(store.done);
            // Sent after EndStore, so receivers see the held configuration and its marks as the
            // store left them.
            emit sig_StoreEnded(store.done);
        },
        CLimiterWorker::KindStore);
    return true;
}

// Three wordings: the name step failed, nothing was left written (Message alone), or some steps
// remain in the limiter and are listed.
QString CLimiterLink::StoreFailureText(int Failed, const QString& Message, const QString& Written)
{
    // The name goes out first, and the limiter locked again: the message says whether it may have been kept.
    if (Failed == CLimiterTransfer::StepUserdata)
        return QStringLiteral("%1 %2").arg(
            Message, tr("Check that the Limiter is connected, unlock it again and store again: the changes "
                        "stay marked until they are stored."));
    // Refused before the first write, or put back as it was: the message says it all.
    if (Written.isEmpty())
        return Message;
    // All three texts go into a single arg call, which fills the places in one pass. Chained calls
    // would take a "%1" inside Message for a place to fill.
    return QStringLiteral("%1 %2 %3")
        .arg(Message, tr("This store left written in the Limiter: %1.").arg(Written),
             tr("Check that the Limiter is connected, then store again: the changes stay marked until they "
                "are "
                "stored."));
}

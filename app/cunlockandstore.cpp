/*
 * Carries out what the window does with a connected limiter: unlocking it under an installer's
 * name, setting its clock and storing settings. The writing operations share one pattern: check
 * the window's state, claim the name write, then post a job of two lambdas. The first works with
 * the limiter through the worker and fills a shared outcome; the second turns that outcome into
 * window state, messages and page updates. The claim is settled through UserdataWriteEnded, and a
 * refused name ends in UserdataRefused, which locks the window again. Connection serials keep late
 * results away from another limiter.
 */
#include "cunlockandstore.h"

#include "cappdatahandler.h"
#include "cconfigurationpage.h"
#include "ceditmarks.h"
#include "chistoryrecord.h"
#include "cjobprogress.h"
#include "climitersession.h"
#include "climitertransfer.h"
#include "climiterworker.h"
#include "csettinglist.h"
#include "cwindowhistory.h"
#include "mainwindow.h"

#include <QtDebug>

#include <memory>

namespace
{
// The controls that start a store; disabled while one runs.
const char* const StoreButtons[] = {"pushButtonStoreLimiterSettings", "pushButtonStorePeakLimiterSettings",
                                    "pushButtonStoreTimeslots", "pushButtonStoreBypasses",
                                    "pushButtonImportFromFile"};
} // namespace

// Only a reference is kept, so the window must outlive this object.
CUnlockAndStore::CUnlockAndStore(MainWindow& Window) : m_Window(Window) {}

// Called with true when a store starts and with false when it ends. With false on a locked window,
// pushButtonStoreBypasses stays disabled while pushButtonImportFromFile is enabled, because only
// names beginning with pushButtonStore are tied to the lock.
void CUnlockAndStore::SetStoring(bool Storing)
{
    for (const char* name : StoreButtons)
    {
        // Back to what the lock state gives them (Open follows its page's lock).
        const bool store = QLatin1String(name).startsWith(QLatin1String("pushButtonStore"));
        // The lookup goes by object name through all the window's descendants, and a name that is
        // not found is skipped silently. A button renamed in its form must be renamed in
        // StoreButtons too, or it stays usable during a store.
        if (QWidget* pButton = m_Window.findChild<QWidget*>(QLatin1String(name)))
            pButton->setEnabled(!Storing && (!store || !m_Window.IsLocked()));
    }
}

// Returning true means that the close is still to come, from the end of the last job posted here.
bool CUnlockAndStore::SendHeldLiveValuesBack()
{
    CAttachedLimiter& limiter = m_Window.m_Limiter;
    // This test comes before DiscardEdits, so the edits are left untouched when false is returned.
    if (limiter.LiveFieldsAway().isEmpty() || !m_Window.IsConnected())
        return false;
    // DiscardEdits is called once, before the first pass, so each Held() below is read after the
    // edits were dropped.
    for (int field : limiter.DiscardEdits())
        m_Window.m_pJobs->PostLive(field, limiter.Held(), m_Window.m_nModel);
    // Jobs run in order: this one ends after the live values went out.
    m_Window.RunOnLimiter([](CLimiterWorker&) {}, [this]() { m_Window.close(); });
    return true;
}

// The connection is checked twice, before the identity read is posted and again when it has ended,
// since the limiter can go away in between. UnlockAs is reached only when both checks, the
// identity and the name length pass.
void CUnlockAndStore::Unlock(const QString& Installer, quint64 SerialAsked)
{
    // The name dialog runs its own event loop: meanwhile the limiter may have
    // gone, or been swapped for one that must only be browsed. Unlock only the
    // limiter the name was asked for, and only if it still answers as itself.
    auto stillThere = [this, SerialAsked]()
    {
        // Being connected is not enough: if the name was asked at serial 4 and the window now has
        // serial 5, the unlock is refused although a limiter is there.
        return m_Window.IsConnected() && !m_Window.m_bReconnect &&
               SerialAsked == m_Window.m_nConnectionSerial && m_Window.IsConfigurableModel();
    };
    auto refuse = [this, SerialAsked](const QString& Reason)
    {
        // LimiterLost is called only if the same connection still stands and the identity read
        // gave a reason. The failure message follows in either case, after LimiterLost, so it is
        // the last one reported here.
        if (m_Window.IsConnected() && SerialAsked == m_Window.m_nConnectionSerial && !Reason.isEmpty())
        {
            qInfo().noquote() << "Unlock refused: the limiter no longer answers as before:" << Reason;
            m_Window.LimiterLost();
        }
        m_Window.ReportFailure(
            tr("The Limiter changed or went away while the name was asked. It stays locked."));
    };
    if (!stillThere())
    {
        // Nothing has been read from the limiter yet, so there is no reason to pass on and the
        // connection is not declared lost.
        refuse(QString());
        return;
    }
    struct Answer
    {
        // Starts as false, so the limiter counts as changed unless the read confirms it.
        bool same = false;
        QString error;
    };
    // Both lambdas hold this pointer, so the answer lives on after Unlock has returned.
    auto answer = std::make_shared<Answer>();
    m_Window.RunOnLimiter(
        [answer](CLimiterWorker& Worker)
        {
            answer->same = Worker.Session().ReadIdentityUnchanged();
            answer->error = Worker.Handler().LastError();
        },
        [this, answer, stillThere, refuse, Installer]()
        {
            if (!stillThere() || !answer->same)
            {
                // If the identity was confirmed but the connection changed meanwhile, the reason
                // stays empty and the limiter now connected is not reported as lost.
                refuse(answer->same ? QString() : answer->error);
                return;
            }
            // The limit counts bytes, not characters: "Müller" has 6 characters but takes 7 bytes
            // in UTF-8, so a limit of 6 refuses it and a limit of 7 accepts it. The name is
            // refused rather than cut.
            const int maxBytes = m_Window.MaxInstallerNameBytes();
            if (Installer.toUtf8().size() > maxBytes)
            {
                m_Window.ReportFailure(
                    tr("The installer name is too long for the Limiter (at most %1 bytes in UTF-8).")
                        .arg(maxBytes));
                return;
            }
            UnlockAs(Installer);
            m_Window.ReportSuccess(tr("Limiter is now unlocked. Changes can be stored."));
        });
}

// Changes only the window's side. The name itself reaches the limiter with the next SyncClock,
// StoreSetting or StoreAllSettings that claims the write.
void CUnlockAndStore::UnlockAs(const QString& Installer)
{
    m_Window.m_Limiter.Unlock(Installer);
    for (CConfigurationPage* pPage : m_Window.m_Pages)
        pPage->SetLocked(false, false);
    // Must come after the loop: store buttons that the pages enabled on unlocking are disabled
    // again while a store runs.
    if (m_Window.m_Limiter.IsStoring())
        SetStoring(true);
}

// The clock and the name are independent steps of one job: the name is written even if setting the
// clock failed.
void CUnlockAndStore::SyncClock()
{
    if (!m_Window.IsConnected())
        return;
    struct Outcome
    {
        bool clockSet = false;
        // Tells a name that was not due from one that was refused; userdataStored is false in both
        // cases.
        bool userdataTried = false;
        bool userdataStored = false;
        QString clockError;
        QString userdataError;
        QString userdataMessage;
    };
    auto outcome = std::make_shared<Outcome>();
    const QDateTime now = m_Window.m_Clock.Now();
    // The installer's name goes with it, once per unlock.
    // Claimed now: a store posted before this job ends does not write the name again.
    const bool withUserdata = m_Window.m_Limiter.ClaimUserdataWrite();
    const QString installer = m_Window.m_Limiter.Installer();
    const quint64 serial = m_Window.m_nConnectionSerial;
    m_Window.RunOnLimiter(
        [outcome, now, withUserdata, installer](CLimiterWorker& Worker)
        {
            outcome->clockSet = Worker.Handler().SetDeviceClock(now);
            // Errors are copied right after their call, since the ending lambda has no access to
            // the worker.
            outcome->clockError = Worker.Handler().LastError();
            if (!withUserdata)
                return;
            outcome->userdataTried = true;
            outcome->userdataStored = Worker.Transfer().StoreUserdata(installer);
            outcome->userdataError = Worker.Transfer().LastError();
            outcome->userdataMessage = Worker.Transfer().Message();
        },
        [this, outcome, serial]()
        {
            if (outcome->clockSet)
            {
                m_Window.ReportSuccess(tr("Limiter clock is now synchronized."));
            }
            else
            {
                // A clock left wrong must not look like a success: say so (a failing
                // user-data write below replaces this with its own message).
                qInfo().noquote() << "Setting the limiter clock failed:" << outcome->clockError;
                m_Window.ReportFailure(tr("Failed to synchronize the limiter clock."));
            }
            // What follows belongs to the present connection. A result from an earlier one must
            // not enter its history, settle its name claim or lock it.
            if (serial != m_Window.m_nConnectionSerial)
                return;
            // A name that was not due does not spoil the result: clock set and nothing tried
            // counts as done, clock set and name refused does not. The clock's error goes into the
            // history first if both failed; with no name due, the userdata error passed is simply
            // empty.
            const bool done = outcome->clockSet && (!outcome->userdataTried || outcome->userdataStored);
            CWindowHistory::Record(m_Window, CHistoryRecord::ActionClock, done, m_Window.Installer(), nullptr,
                                   !outcome->clockSet        ? outcome->clockError
                                   : outcome->userdataStored ? QString()
                                                             : outcome->userdataError);
            if (!outcome->userdataTried)
                return;
            m_Window.m_Limiter.UserdataWriteEnded(outcome->userdataStored);
            if (!outcome->userdataStored)
                UserdataRefused(outcome->userdataError, outcome->userdataMessage);
        });
}

// Writes one setting, preceded by the installer's name if that is still due. Done is called at
// once when the window is locked or not connected, otherwise from the end of the job. A refused
// name or a changed connection ends the job without Done, so callers must not wait for it.
void CUnlockAndStore::StoreSetting(int Index, uint16_t Value, std::function<void(bool, const QString&)> Done)
{
    if (m_Window.IsLocked() || !m_Window.IsConnected())
    {
        if (Done)
            Done(false, tr("the limiter is locked or not connected"));
        return;
    }
    struct Outcome
    {
        bool userdataTried = false;
        bool userdataStored = false;
        QString userdataError;
        QString userdataMessage;
        bool stored = false;
        QString error;
        CSettingList list;
    };
    auto outcome = std::make_shared<Outcome>();
    // Claimed now: a store posted before this job ends does not write the name again.
    const bool withUserdata = m_Window.m_Limiter.ClaimUserdataWrite();
    const QString installer = m_Window.m_Limiter.Installer();
    const quint64 serial = m_Window.m_nConnectionSerial;
    m_Window.RunOnLimiter(
        [outcome, withUserdata, installer, Index, Value](CLimiterWorker& Worker)
        {
            // The name goes first: if the limiter refuses it, the return leaves the setting
            // unwritten.
            if (withUserdata)
            {
                outcome->userdataTried = true;
                outcome->userdataStored = Worker.Transfer().StoreUserdata(installer);
                if (!outcome->userdataStored)
                {
                    outcome->userdataError = Worker.Transfer().LastError();
                    outcome->userdataMessage = Worker.Transfer().Message();
                    return;
                }
            }
            CSettingList& list = Worker.Transfer().SettingList();
            // Index must lie in 0 to 255, since the cast would turn 256 into 0.
            outcome->stored = Worker.Handler().SetSetting(list, static_cast<uint8_t>(Index), Value);
            outcome->error = Worker.Handler().LastError();
            // Copied whether or not the write succeeded, so the window gets the list as the worker
            // holds it afterwards.
            outcome->list = list;
        },
        [this, outcome, serial, Index, Done]()
        {
            if (serial != m_Window.m_nConnectionSerial)
                return;
            if (outcome->userdataTried)
            {
                m_Window.m_Limiter.UserdataWriteEnded(outcome->userdataStored);
                if (!outcome->userdataStored)
                {
                    UserdataRefused(outcome->userdataError, outcome->userdataMessage);
                    return;
                }
            }
            // Replaced before the notification and Done, so that both find the new list in the
            // window.
            m_Window.m_Settings = outcome->list;
            if (outcome->stored)
                m_Window.NotifySettingStored(Index);
            if (Done)
                Done(outcome->stored, outcome->error);
        });
}

// Common end of the three operations that write the name. The technical reason goes to the log,
// the message to the user.
void CUnlockAndStore::UserdataRefused(const QString& Reason, const QString& Message)
{
    qInfo().noquote() << Reason;
    m_Window.Lock(true);
    // Reported after locking, so that this message is the last one given.
    m_Window.ReportFailure(Message);
}

// Everything that can refuse the store comes before SetStoring(true), so a false return never
// leaves the buttons disabled.
bool CUnlockAndStore::StoreAllSettings()
{
    if (!m_Window.IsConnected() || m_Window.IsLocked() || m_Window.IsStoring())
        return false;
    // Every field into the document and every bypass entry checked before the first write.
    for (CConfigurationPage* pPage : m_Window.m_Pages)
    {
        // Receives the entry's index counted from 0; the message counts from 1, so index 2 is
        // shown as Bypass 3. The first page that fails ends the check.
        int invalid = -1;
        if (!pPage->CollectFields(&invalid))
        {
            m_Window.ReportFailure(tr("Bypass %1 is not valid. Please fix the error.").arg(invalid + 1));
            return false;
        }
    }
    struct Outcome
    {
        bool stored = false;
        CLimiterTransfer::Step failed = CLimiterTransfer::StepNone;
        QVector<CLimiterTransfer::Step> steps;
        bool userdataWritten = false;
        QString error;
        QString message;
        CLimiterTransfer::Tone tone = CLimiterTransfer::ToneSuccess;
        CSettingList settings;
        bool recordRead = false;
        QDateTime recordStamp;
        QString recordName;
    };
    auto outcome = std::make_shared<Outcome>();
    CAttachedLimiter& limiter = m_Window.m_Limiter;
    CLimiterDocument document;
    // BeginStore fills the document and can still refuse. The name claim and the store note are
    // taken only after it, so a refused start uses up neither. The job captures its own copy of
    // the document, which later edits do not reach.
    if (!limiter.BeginStore(&document))
        return false;
    // Claimed now: a clock synchronisation posted before the store ends does not write the name again.
    const bool withUserdata = limiter.ClaimUserdataWrite();
    const QString installer = limiter.Installer();
    const CWindowHistory::StoreNote note = CWindowHistory::TakeNextStoreNote();
    // Must precede Post, so that the SetStoring(false) at the end of the job cannot come first.
    SetStoring(true);
    m_Window.m_pJobs->Post(
        [outcome, document, installer, withUserdata, note](CLimiterWorker& Worker)
        {
            CLimiterTransfer& transfer = Worker.Transfer();
            outcome->stored = CWindowHistory::StoreAll(Worker, note, document, installer, withUserdata);
            outcome->failed = outcome->stored ? CLimiterTransfer::StepNone : transfer.FailedStep();
            // The results are copied before ReadUserdata uses the same transfer again, so that
            // reading the record back cannot disturb the store's message or error.
            outcome->steps = transfer.StepsDone();
            outcome->userdataWritten = transfer.UserdataWritten();
            outcome->error = transfer.LastError();
            outcome->message = transfer.Message();
            outcome->tone = transfer.MessageTone();
            outcome->settings = transfer.Settings();
            // The record the limiter now keeps, with its own clock's stamp, for the Welcome page.
            if (outcome->stored && outcome->userdataWritten)
                outcome->recordRead = transfer.ReadUserdata(outcome->recordStamp, outcome->recordName);
        },
        [this, outcome, withUserdata]()
        {
            CAttachedLimiter& attached = m_Window.m_Limiter;
            SetStoring(false);
            m_Window.m_Settings = outcome->settings;
            const CLimiterTransfer::Step failed = outcome->failed;
            // A store refused before its first write, or restored, leaves the name to write again.
            if (withUserdata)
                attached.UserdataWriteEnded(outcome->userdataWritten);
            if (outcome->recordRead)
                attached.SetRecord(outcome->recordStamp, outcome->recordName);
            // Runs after a failed store too: each step reported as done is passed to every page.
            for (CLimiterTransfer::Step step : outcome->steps)
                for (CConfigurationPage* pPage : m_Window.m_Pages)
                    pPage->Stored(step);
            // Tested first because a refused name is also a failed store, but must lock the window
            // besides showing the message.
            if (failed == CLimiterTransfer::StepUserdata)
            {
                UserdataRefused(outcome->error, outcome->message);
            }
            else if (!outcome->stored)
            {
                qInfo().noquote() << "Storing failed:" << outcome->error;
                if (outcome->tone == CLimiterTransfer::ToneNeutral)
                    m_Window.ReportNeutral(outcome->message);
                else
                    m_Window.ReportFailure(outcome->message);
            }
            else
            {
                m_Window.ReportSuccess(outcome->message);
            }
            // Held is what was written: edits made while the store ran stay marked.
            attached.EndStore(outcome->stored);
            // Follows EndStore, so that the marks are judged by the state it leaves behind.
            m_Window.m_pEditMarks->Recheck();
            // Closing comes last, when the store has been ended and its outcome reported, whether
            // it succeeded or not.
            if (m_Window.m_bQuitAfterStore)
                m_Window.close();
        },
        CLimiterWorker::KindStore);
    // True says only that the job was posted; its success or failure is reported when it ends.
    return true;
}

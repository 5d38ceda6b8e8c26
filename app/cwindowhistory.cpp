/*
 * Writes what the window does with a limiter into the history database and offers a way out of a
 * store that was cut short. A note left by NoteNextStore waits in m_NextStore until
 * TakeNextStoreNote hands it out by value, and StoreAll journals the transfer under it. Connected
 * records the read, and an interrupted store it finds goes through Settle, then for a recovery
 * through LoadIntoWindow, whose store carries the old record's number so that success closes it.
 * The database is reached through Store, and a null from there does not hold up reading or
 * storing.
 */
#include "cwindowhistory.h"

#include "cwindowsettings.h"

#include "cappdatahandler.h"
#include "cattachedlimiter.h"
#include "cconfigfileactions.h"
#include "cconnectionread.h"
#include "chistorydialog.h"
#include "chistorystore.h"
#include "climiterlink.h"
#include "climitermodel.h"
#include "climitertransfer.h"
#include "climiterworker.h"
#include "cloginname.h"
#include "cstorejournal.h"
#include "cuserprompts.h"
#include "cwindowservices.h"

#include <QThreadStorage>
#include <QtDebug>

namespace
{
// One store per thread and database; a database that cannot be used is tried once.
struct CThreadStore
{
    CHistoryStore store;
    QString location;
    // Set before the first Open, so a location that failed is not opened again at every call.
    bool tried = false;
};

const char* const Program = "limiterconfig";
} // namespace

CWindowHistory::CWindowHistory(CLimiterLink& Link, CWindowServices& Window, const QString& Location)
    : m_Link(Link), m_Window(Window),
      // The option names the database for this run; else the computer's setting, else the default file.
      m_strLocation(Location.isEmpty() ? CWindowSettings::HistoryLocation() : Location)
{
}

// Returns a pointer into the calling thread's slot: don't pass it to another thread. A later call
// on the same thread with another location reopens the same object, so a pointer kept from before
// would then mean the other database.
CHistoryStore* CWindowHistory::Store(const QString& Location)
{
    // QThreadStorage owns the slots and deletes each one when its thread ends.
    static QThreadStorage<CThreadStore*> stores;
    if (!stores.hasLocalData())
        stores.setLocalData(new CThreadStore);
    CThreadStore& slot = *stores.localData();
    // The default file follows XDG_STATE_HOME as it is now.
    const QString location = Location.isEmpty() ? CHistoryStore::DefaultPath() : Location;
    // Opens only on the first call or a changed location: calls for A, A, B, A open three times,
    // the second reusing A. If A failed, the second call returns null without another try.
    if (!slot.tried || slot.location != location)
    {
        slot.tried = true;
        slot.location = location;
        slot.store.Open(location);
        if (!slot.store.Notice().isEmpty())
            qInfo().noquote() << "History:" << slot.store.Notice();
    }
    return slot.store.IsOpen() ? &slot.store : nullptr;
}

void CWindowHistory::Record(const char* Action, bool Done, const CLimiterDocument* pConfiguration,
                            const QString& Detail)
{
    const CSystemInfo& info = m_Link.Identity();
    // Without a connection or with an unknown model nothing is recorded, and the caller is not
    // told.
    if (!m_Link.IsConnected() || !CLimiterModel::IsKnown(info.Model()))
        return;
    CHistoryStore* pStore = Store(m_strLocation);
    if (!pStore)
        return;
    CHistoryRecord record =
        CHistoryRecord::Of(info, Action, m_Link.Limiter().Installer(), QLatin1String(Program));
    // Only a failure sets the outcome here; a done action keeps the one it got from Of.
    if (!Done)
        record.m_strOutcome = QString::fromLatin1(CHistoryRecord::OutcomeFailed);
    // A null pConfiguration is allowed: the record is then added without this step.
    if (pConfiguration)
        record.SetConfiguration(*pConfiguration, record.m_Limiter);
    record.m_strDetail = Detail;
    if (pStore->Add(record) <= 0)
        qInfo().noquote() << "History: this was not recorded:" << pStore->LastError();
}

// Overwrites a note not yet taken, so call it just before the store it belongs to.
void CWindowHistory::NoteNextStore(const QString& Detail, qint64 Settles)
{
    m_NextStore.detail = Detail;
    m_NextStore.settles = Settles;
}

// Hands the note out once. The reset matters: otherwise the next store that nobody noted would
// carry this detail and settle the same record again.
CWindowHistory::StoreNote CWindowHistory::TakeNextStoreNote()
{
    StoreNote note = m_NextStore;
    // StoreAll is static and cannot see m_strLocation, so the location travels in the note.
    note.location = m_strLocation;
    m_NextStore = StoreNote();
    return note;
}

// Works from its arguments alone because it runs on the I/O thread, where Store gives that
// thread's own connection. With no usable database or an unknown model pStore is null, and the
// transfer still runs.
bool CWindowHistory::StoreAll(CLimiterWorker& Worker, const StoreNote& Note, const CLimiterDocument& Document,
                              const QString& Installer, bool WithUserdata)
{
    CLimiterTransfer& transfer = Worker.Transfer();
    const CSystemInfo& info = Worker.Handler().SystemInfo();
    CHistoryStore* pStore = CLimiterModel::IsKnown(info.Model()) ? Store(Note.location) : nullptr;
    CHistoryRecord base =
        CHistoryRecord::Of(info, CHistoryRecord::ActionStore, Installer, QLatin1String(Program));
    base.m_strDetail = Note.detail;
    CStoreJournal journal(pStore, base);
    // The journal follows before the transfer starts, so that the steps of the store can reach it.
    journal.Follow(transfer);
    const bool stored = transfer.StoreAll(Document, Installer, WithUserdata);
    // The transfer belongs to the worker and outlives the local journal, so no hook may stay
    // behind on it.
    transfer.SetStoreHook(nullptr);
    journal.Finish(transfer, stored, &Document);
    // The complete store closed the journal; the record says how.
    if (stored && pStore && Note.settles > 0)
        pStore->Settle(Note.settles, Note.detail);
    return stored;
}

void CWindowHistory::Connected(const CConnectionRead& Read, const std::function<void()>& Then)
{
    const CSystemInfo& info = Read.m_Identity;
    CHistoryStore* pStore = nullptr;
    // A read that stopped before StageDone is not recorded, since its configuration would be
    // incomplete.
    if (Read.Failed() == CConnectionRead::StageDone && CLimiterModel::IsKnown(info.Model()))
        pStore = Store(m_strLocation);
    if (!pStore)
    {
        // Then continues the connection, so it also has to run when there is no history.
        Then();
        return;
    }
    // What the limiter holds, also when the fields keep edits made before it came back.
    const CLimiterDocument held = CAttachedLimiter::ReadConfiguration(m_Link.Limiter().Held(), Read);
    CHistoryRecord read =
        CHistoryRecord::Of(info, CHistoryRecord::ActionRead, QString(), QLatin1String(Program));
    read.SetConfiguration(held, read.m_Limiter);
    if (pStore->Add(read) <= 0)
        qInfo().noquote() << "History: the read was not recorded:" << pStore->LastError();

    CHistoryRecord cut;
    // Two of the three answers store into the limiter, so a model that cannot be configured
    // through USB is not asked about. The search goes by model and serial number, which keeps
    // another limiter's interrupted store out of the question.
    if (!CLimiterModel::ConfigurableThroughUsb(info.Model()) ||
        !pStore->Interrupted(info.Model(), info.SerialNumberText(), cut))
    {
        Then();
        return;
    }
    const QString notice = cut.InterruptedNotice();
    qInfo().noquote() << "History:" << notice;
    m_Window.ShowOutcome(notice, true);
    // Taken before the question opens, so that Settle can tell a limiter that was replaced or
    // reconnected meanwhile from the one the question was about.
    const quint64 serial = m_Link.ConnectionSerial();
    const QMessageBox::StandardButton answer = m_Window.Prompts().AskThreeWays(
        m_Window.DialogParent(), tr("Store cut short"),
        notice + QStringLiteral("\n\n") +
            tr("Store that configuration again, restore the one the limiter held before it, or keep what "
               "the limiter holds now?"),
        tr("Store it again"), tr("Restore the previous one"), tr("Keep what it holds"));
    switch (answer)
    {
    case QMessageBox::Yes:
        Settle(cut, CHistoryRecord::SettleStoreAgain, serial);
        return;
    case QMessageBox::No:
        Settle(cut, CHistoryRecord::SettleRestorePrevious, serial);
        return;
    case QMessageBox::Ignore:
        // Keeping what the limiter holds starts no store, so this case goes on to Then.
        Settle(cut, CHistoryRecord::SettleDismiss, serial);
        break;
    default:
        // Nothing settled: the next connection names it again.
        break;
    }
    Then();
}

// How is an int because the header only forward-declares CHistoryRecord and cannot name its nested
// enum.
void CWindowHistory::Settle(const CHistoryRecord& Cut, int How, quint64 Serial)
{
    const auto how = static_cast<CHistoryRecord::Settlement>(How);
    // The limiter may have gone while the question was open.
    const auto stillThere = [this, Serial]()
    { return m_Link.IsConnected() && !m_Link.IsReconnectDue() && Serial == m_Link.ConnectionSerial(); };
    if (!stillThere())
    {
        m_Window.ShowOutcome(tr("The Limiter went away while the question was open; nothing was settled."),
                             true);
        return;
    }
    // Dismissing touches only the database: no name is asked for, nothing is unlocked and nothing
    // is stored.
    if (how == CHistoryRecord::SettleDismiss)
    {
        CHistoryStore* pStore = Store(m_strLocation);
        const QString installer =
            m_Link.Limiter().Installer().isEmpty() ? CLoginName::FullName() : m_Link.Limiter().Installer();
        if (!pStore || !pStore->Settle(Cut.m_nId, Cut.SettlementText(how, installer)))
        {
            m_Window.ShowOutcome(tr("The history could not record the settlement: %1")
                                     .arg(pStore ? pStore->LastError() : CHistoryStore::DefaultPath()),
                                 true);
            return;
        }
        m_Window.ShowOutcome(tr("The store cut short is settled: the limiter keeps what it holds."), false);
        return;
    }
    // A recovery is a store: under the installer's name, through the normal checked store.
    bool accepted = false;
    // The suggestion is the installer the limiter holds, else the one of the interrupted store,
    // else the login name.
    const QString suggestion = !m_Link.Limiter().Installer().isEmpty() ? m_Link.Limiter().Installer()
                               : !Cut.m_strInstaller.isEmpty()         ? Cut.m_strInstaller
                                                                       : CLoginName::FullName();
    const QString name =
        m_Window.Prompts()
            .GetText(m_Window.DialogParent(), tr("Unlock the limiter"),
                     tr("The Limiter records who changes its settings.\nName of the certified installer:"),
                     suggestion, &accepted)
            .trimmed();
    if (!accepted)
        return;
    // The limit counts UTF-8 bytes, not characters: "Müller" has 6 characters but takes 7 bytes.
    // The name was trimmed above, so one made of spaces counts as empty.
    if (name.isEmpty() || name.toUtf8().size() > m_Link.MaxUserdataBytes())
    {
        m_Window.ShowOutcome(
            name.isEmpty() ? tr("An installer name is required to unlock the Limiter.")
                           : tr("The installer name is too long for the Limiter (at most %1 bytes in UTF-8).")
                                 .arg(m_Link.MaxUserdataBytes()),
            true);
        return;
    }
    // Checked a second time because the name dialog also stayed open for an unknown while.
    if (!stillThere())
    {
        m_Window.ShowOutcome(tr("The Limiter went away while the question was open; nothing was settled."),
                             true);
        return;
    }
    // Unlocking comes before loading, because the load below runs with Ask false and stores at
    // once.
    m_Link.UnlockAs(name);
    LoadIntoWindow(Cut, how == CHistoryRecord::SettleStoreAgain ? Cut.m_Configuration : Cut.m_Previous, false,
                   Cut.SettlementText(how, name), Cut.m_nId);
}

void CWindowHistory::LoadIntoWindow(const CHistoryRecord& Record, const QByteArray& Configuration, bool Ask,
                                    const QString& Detail, qint64 Settles)
{
    CConfigFileActions actions(m_Link, m_Window);
    CLimiterDocument document = actions.CurrentDocument();
    CConfigFile::Loaded loaded;
    QString error;
    if (Configuration.isEmpty() || !Record.ToDocument(Configuration, document, &error, &loaded))
    {
        m_Window.ShowOutcome(
            tr("Record %1 holds no configuration that can be loaded (%2).").arg(Record.m_nId).arg(error),
            true);
        return;
    }
    actions.Apply(document, loaded,
                  tr("Record %1 of the history has been loaded into the window. Do you want to store all "
                     "settings in the limiter now?")
                      .arg(Record.m_nId),
                  Ask, Detail, Settles);
}

void CWindowHistory::ShowHistory()
{
    if (!m_Link.IsConnected())
    {
        m_Window.ShowOutcome(
            tr("Connect a limiter first: the history lists the connected limiter's records."), true);
        return;
    }
    CHistoryStore* pStore = Store(m_strLocation);
    if (!pStore)
    {
        m_Window.ShowOutcome(tr("There is no history to show: the database %1 cannot be used.")
                                 .arg(m_strLocation.isEmpty() ? CHistoryStore::DefaultPath() : m_strLocation),
                             true);
        return;
    }
    CHistoryDialog dialog(*pStore, m_Link.Identity(), m_Window.DialogParent());
    // The limiter may have been unplugged while the dialog was open, so the connection is checked
    // again.
    if (dialog.exec() != QDialog::Accepted || !m_Link.IsConnected())
        return;
    const CHistoryRecord& chosen = dialog.Chosen();
    // Settles keeps its default of 0: loading a record by hand closes no interrupted store, and
    // the person is asked before anything is stored.
    LoadIntoWindow(chosen, chosen.m_Configuration, true, tr("history record %1").arg(chosen.m_nId));
}

#ifndef CWINDOWHISTORY_H
#define CWINDOWHISTORY_H

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <functional>

class CConnectionRead;
class CHistoryRecord;
class CHistoryStore;
class CLimiterDocument;
class CLimiterWorker;
class CLimiterLink;
class CWindowServices;

// The window's side of the configuration history it shares with limiterctl
// (same database, "-history=" as limiterctl's "--history="): the records of
// what the window does with a limiter, the journal of its stores, and at
// every connection the notice of a store to that limiter that was cut short,
// with its three settlements.
//
// Outcome convention: the history never stops the window. A database that
// cannot be used, or a record that cannot be written, leaves one line in the
// log; every call goes on as if it had been recorded.
//
// Qt SQL connections belong to the thread that opened them: each thread (the
// GUI and the limiter's I/O thread) keeps a store of its own on the same
// database.
class CWindowHistory
{
    Q_DECLARE_TR_FUNCTIONS(CWindowHistory)

public:
    // How the next store is noted: what it stores (a file, a record) and the
    // store cut short that it settles when it goes through.
    struct StoreNote
    {
        QString location;
        QString detail;
        qint64 settles = 0;
    };

    // Location: the database the window's option names for this run (empty:
    // the computer's setting, else the default file).
    CWindowHistory(CLimiterLink& Link, CWindowServices& Window, const QString& Location);
    virtual ~CWindowHistory() = default;

    // This thread's store of the database at Location (empty: the default
    // file); null when none can be used.
    static CHistoryStore* Store(const QString& Location);
    // GUI thread: a record of the connected limiter under its installer (nothing without one).
    void Record(const char* Action, bool Done, const CLimiterDocument* pConfiguration, const QString& Detail);
    // GUI thread: what the next store is noted with; the store takes it when it is posted.
    void NoteNextStore(const QString& Detail, qint64 Settles = 0);
    StoreNote TakeNextStoreNote();
    // I/O thread: the store-all sequence with its journal (CStoreJournal), as limiterctl's load keeps it.
    static bool StoreAll(CLimiterWorker& Worker, const StoreNote& Note, const CLimiterDocument& Document,
                         const QString& Installer, bool WithUserdata);

    // The connection stands: the read is recorded, and a store cut short is
    // named first, with its settlements offered; Then runs unless a settlement
    // stores now.
    void Connected(const CConnectionRead& Read, const std::function<void()>& Then);
    // The records of the connected limiter in a dialog: compare two, load one into the window.
    void ShowHistory();
    // A configuration text of a record into the fields, then Store? as Open
    // asks it (Ask false: stored at once). Settles: the record of a store cut
    // short that this store settles.
    void LoadIntoWindow(const CHistoryRecord& Record, const QByteArray& Configuration, bool Ask,
                        const QString& Detail, qint64 Settles = 0);

private:
    // The person chose a settlement of Cut (read at connection Serial).
    void Settle(const CHistoryRecord& Cut, int How, quint64 Serial);

    CLimiterLink& m_Link;
    CWindowServices& m_Window;
    QString m_strLocation; // the database of this run (empty: the default file)
    StoreNote m_NextStore;
};

#endif // CWINDOWHISTORY_H

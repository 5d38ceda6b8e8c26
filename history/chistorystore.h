#ifndef CHISTORYSTORE_H
#define CHISTORYSTORE_H

#include "chistoryrecord.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

class QSqlDatabase;
class QSqlQuery;

// The history of every limiter this computer (or, in a shared PostgreSQL
// database, a team) configured, and the journal of stores in progress. Plain
// calls, no QObject, so the window and limiterctl use it alike.
//
// Outcome convention: operations return bool (or an id, 0 on failure) and
// leave the reason in LastError(). The history never stops the tool: a SQLite
// database that cannot be opened or is damaged is moved aside and a fresh one
// started (Notice() says so in one line); when no database can be used,
// IsOpen() is false and every operation fails quietly.
//
// Each record is one transaction. SQLite runs in WAL mode; the schema carries
// its version and is brought up to date when opened.
class CHistoryStore
{
    Q_DECLARE_TR_FUNCTIONS(CHistoryStore)

public:
    static constexpr int SchemaVersion = 2;

    CHistoryStore();
    virtual ~CHistoryStore();

    // Location: empty for DefaultPath(); "postgresql://USER:PASSWORD@HOST:PORT/DATABASE" (a
    // "?host=/socket/dir" query names a local socket); otherwise a SQLite file name.
    bool Open(const QString& Location = QString());
    void Close();
    bool IsOpen() const;
    // $XDG_STATE_HOME/limiterconfig/history.sqlite, else ~/.local/state/limiterconfig/history.sqlite.
    static QString DefaultPath();
    // One line for the user after Open(): a database moved aside, or history not recorded.
    QString Notice() const { return m_strNotice; }
    QString LastError() const { return m_strError; }
    // The location in use, for messages (a password is left out).
    QString Location() const { return m_strLocation; }

    // Adds the record (time and id are set here); a read identical to the
    // limiter's newest record, also a read, is kept once: its id is returned.
    qint64 Add(CHistoryRecord& Record);
    // How far a store's writes got.
    bool SetProgress(qint64 Id, int Step, int Part, int Parts);
    // A store's end: its outcome and message; JournalOpen when the limiter may
    // hold parts of two configurations. A complete store also closes older
    // journals of that limiter: it overwrote whatever they left.
    bool Finish(qint64 Id, const QString& Outcome, const QString& Detail, bool JournalOpen);
    // Closes the journal of a store cut short, noting how it was settled.
    bool Settle(qint64 Id, const QString& How);
    // The newest store of the limiter whose journal is open; false when none.
    bool Interrupted(int Model, const QString& Serial, CHistoryRecord& Record);
    // Records newest first, all or those of one serial number; their
    // configuration texts only when asked for (Get() reads one whole).
    bool List(QVector<CHistoryRecord>& Records, const QString& Serial = QString(),
              bool WithConfigurations = false);
    bool Get(qint64 Id, CHistoryRecord& Record);
    // One page of a limiter's list, newest first: at most Count records older
    // than BeforeId (0: from the newest), without their configuration texts.
    bool ListPage(QVector<CHistoryRecord>& Records, int Model, const QString& Serial, qint64 BeforeId,
                  int Count);

private:
    CHistoryStore(const CHistoryStore&) = delete;
    CHistoryStore& operator=(const CHistoryStore&) = delete;

    bool Fail(const QString& Text);
    bool FailQuery(const QSqlQuery& Query);
    QSqlDatabase Database() const;
    bool OpenSqlite(const QString& Path);
    bool OpenPostgres(const QString& Url);
    // Schema version and migrations, with a check of a SQLite file's integrity.
    bool Prepare();
    bool Migrate(int From);
    bool Exec(const QString& Sql);
    void MoveAside(const QString& Path, const QString& Why);
    bool Update(qint64 Id, const QString& Sql, const QVariantList& Values);
    static void FromQuery(const QSqlQuery& Query, CHistoryRecord& Record);

    QString m_strConnection;
    QString m_strLocation;
    QString m_strNotice;
    QString m_strError;
    bool m_bOpen = false;
    bool m_bPostgres = false;
};

#endif // CHISTORYSTORE_H

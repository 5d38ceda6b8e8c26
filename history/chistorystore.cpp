/*
 * Keeps history records in one table of a SQLite file or a PostgreSQL database, over a named Qt
 * connection that belongs to the object. Open picks the database from the location, checks it and
 * brings its schema up to date; until it succeeds the other calls read and write nothing. A store
 * is added as a row, SetProgress moves its journal on, and Finish writes the outcome and closes
 * the journal or leaves it open. Interrupted finds a journal left open and Settle closes it.
 * Reasons for failure gather in m_strError, and m_strNotice holds what the user should hear about
 * opening.
 */
#include "chistorystore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>

#include <atomic>
#include <limits>

namespace
{
// FromQuery reads the columns by position, 0 for id up to 18 for journal_open, so both lists must
// keep the same order. In the shorter one empty texts hold positions 11 and 13; leaving them out
// would shift the fields behind them.
const char* const kColumns =
    "id, at, model, firmware, features, serial, program, installer, action, outcome, "
    "detail, configuration, sha256, previous, previous_sha256, step, part, parts, "
    "journal_open";
// The same without the two configuration texts, for lists.
const char* const kListColumns =
    "id, at, model, firmware, features, serial, program, installer, action, outcome, "
    "detail, '' AS configuration, sha256, '' AS previous, previous_sha256, step, part, "
    "parts, journal_open";
// The Z is plain text and converts nothing, so the time formatted must already be UTC. FromQuery
// reads the result back as ISO.
const char* const kTimeFormat = "yyyy-MM-ddThh:mm:ss.zzzZ";

// Shared by all stores and atomic, so stores made in different threads still get different
// connection names. With a name used twice, Qt would replace the first store's connection.
std::atomic<int> g_nConnections{0};

// A null text would be bound as NULL.
QVariant Text(const QString& Value)
{
    // The text columns are NOT NULL, so a null string bound as it is would make the insert or
    // update fail.
    return QVariant(Value.isNull() ? QString(QLatin1String("")) : Value);
}
} // namespace

CHistoryStore::CHistoryStore()
    : m_strConnection(QStringLiteral("limiterconfig-history-%1").arg(++g_nConnections))
{
}

CHistoryStore::~CHistoryStore()
{
    Close();
}

QString CHistoryStore::DefaultPath()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // The XDG base directory rules count a relative path as invalid, so it is treated as if it
    // were not set.
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/limiterconfig/history.sqlite");
}

// Returns false so that a caller can note the reason and leave in one statement; Add, which
// returns an id, puts ", 0" behind the call.
bool CHistoryStore::Fail(const QString& Text)
{
    m_strError = Text;
    return false;
}

bool CHistoryStore::FailQuery(const QSqlQuery& Query)
{
    return Fail(Query.lastError().text().trimmed());
}

QSqlDatabase CHistoryStore::Database() const
{
    // The false keeps Qt from opening a closed connection just because its handle is asked for.
    return QSqlDatabase::database(m_strConnection, false);
}

bool CHistoryStore::IsOpen() const
{
    return m_bOpen;
}

void CHistoryStore::Close()
{
    // Without a connection there is nothing to do, so Close may be called twice, and also after an
    // opening that failed halfway.
    if (!QSqlDatabase::contains(m_strConnection))
        return;
    {
        // This handle must be gone before removeDatabase, which expects that nothing uses the
        // connection any more; hence the inner block.
        QSqlDatabase db = Database();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_strConnection);
    m_bOpen = false;
}

// True means records can be written, but m_strNotice may still have something to tell: that an old
// file was moved aside. False always comes with a notice, and the connection is removed again.
bool CHistoryStore::Open(const QString& Location)
{
    Close();
    m_strNotice.clear();
    m_strError.clear();
    if (Location.startsWith(QLatin1String("postgresql://")) ||
        Location.startsWith(QLatin1String("postgres://")))
    {
        // Set before the database is opened, because Migrate chooses the type of the id column by
        // it. A PostgreSQL database that fails gets no second try and nothing in it is moved.
        m_bPostgres = true;
        if (OpenPostgres(Location))
            return m_bOpen = true;
        m_strNotice = tr("The history database %1 cannot be used (%2); this time nothing is recorded.")
                          .arg(m_strLocation, m_strError);
        Close();
        return false;
    }
    m_bPostgres = false;
    QString path = Location;
    // The prefix has seven characters: "sqlite:/tmp/h.sqlite" gives "/tmp/h.sqlite". The prefix
    // alone, like an empty location, leads to the default path.
    if (path.startsWith(QLatin1String("sqlite:")))
        path = path.mid(7);
    if (path.isEmpty())
        path = DefaultPath();
    m_strLocation = path;
    if (OpenSqlite(path))
        return m_bOpen = true;
    // A damaged or unreadable file goes aside; the history starts again.
    const QString why = m_strError;
    // The reason is copied above because the second try may overwrite m_strError. Closing comes
    // before the move, so the file is no longer held by this connection and its name is free for
    // the next addDatabase.
    Close();
    MoveAside(path, why);
    if (OpenSqlite(path))
        return m_bOpen = true;
    // Replaces the notice MoveAside may have left, since no new history was started after all.
    m_strNotice = tr("The history database %1 cannot be used (%2); this time nothing is recorded.")
                      .arg(QDir::toNativeSeparators(path), m_strError);
    Close();
    return false;
}

// Does nothing when the file does not exist, for instance because its folder could not be made.
// When the rename fails, the log files stay too, as they belong with the database; Open then tries
// the same file once more.
void CHistoryStore::MoveAside(const QString& Path, const QString& Why)
{
    if (!QFileInfo::exists(Path))
        return;
    const QString aside =
        QStringLiteral("%1.damaged-%2")
            .arg(Path, QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss")));
    // QFile::rename does not overwrite, so an earlier file set aside under the same name is kept.
    if (!QFile::rename(Path, aside))
        return;
    // What the write-ahead log holds belongs to the file moved aside.
    for (const char* suffix : {"-wal", "-shm"})
        QFile::rename(Path + QLatin1String(suffix), aside + QLatin1String(suffix));
    m_strNotice = tr("The history database %1 is damaged (%2); it was moved to %3 and a new one started.")
                      .arg(QDir::toNativeSeparators(Path), Why, QDir::toNativeSeparators(aside));
}

// A failure may leave the connection registered; Open relies on Close to remove it before the name
// is used again.
bool CHistoryStore::OpenSqlite(const QString& Path)
{
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(QFileInfo(Path).absolutePath()))
        return Fail(tr("the folder %1 cannot be made").arg(QFileInfo(Path).absolutePath()));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_strConnection);
    if (!db.isValid())
        return Fail(tr("the SQLite driver of Qt is missing (package libqt5sql5-sqlite)"));
    db.setDatabaseName(Path);
    // Another program writing at the same moment is waited for, not failed.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        return Fail(db.lastError().text().trimmed());
    // quick_check gives the single row "ok" for a sound file; otherwise its first row describes
    // the damage and becomes the reason shown to the user.
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next())
        return FailQuery(check);
    if (check.value(0).toString() != QLatin1String("ok"))
        return Fail(check.value(0).toString());
    // Ends the reading statement, since SQLite cannot change the journal mode while a read is
    // under way.
    check.finish();
    // With a write-ahead log, readers can go on while another program writes. NORMAL then syncs
    // less often: a power failure may lose the last commits but does not damage the file.
    if (!Exec(QStringLiteral("PRAGMA journal_mode=WAL")) ||
        !Exec(QStringLiteral("PRAGMA synchronous=NORMAL")))
        return false;
    return Prepare();
}

bool CHistoryStore::OpenPostgres(const QString& Url)
{
    const QUrl url(Url);
    // The location without its password is set before any check, because Open puts it into the
    // notice even when the address is refused.
    QUrl shown = url;
    shown.setPassword(QString());
    m_strLocation = shown.toString();
    if (!url.isValid())
        return Fail(tr("not a valid address"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_strConnection);
    if (!db.isValid())
        return Fail(tr("the PostgreSQL driver of Qt is missing (package libqt5sql5-psql)"));
    const QUrlQuery query(url);
    // A local socket's folder goes where libpq takes a host name.
    const QString socket = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    // A host given in the query wins over the one in the address, so a socket folder can be named
    // while the address itself has no host.
    db.setHostName(!socket.isEmpty() ? socket : url.host());
    // QUrl gives -1 when the address has no port; the driver's default then stays.
    if (url.port() > 0)
        db.setPort(url.port());
    // The path begins with a slash that is not part of the name: "/history" gives "history".
    db.setDatabaseName(url.path().mid(1));
    // Percent signs are decoded for the driver, so a user written "a%40b" logs in as "a@b".
    db.setUserName(url.userName(QUrl::FullyDecoded));
    db.setPassword(url.password(QUrl::FullyDecoded));
    // In seconds, so a server that does not answer does not hold up the program for long.
    db.setConnectOptions(QStringLiteral("connect_timeout=5"));
    if (!db.open())
        return Fail(db.lastError().text().trimmed());
    return Prepare();
}

bool CHistoryStore::Exec(const QString& Sql)
{
    // The query lives only as long as the call, which releases its statement. Rows it returns are
    // lost, so this is for statements of which only success counts.
    QSqlQuery q(Database());
    if (!q.exec(Sql))
        return FailQuery(q);
    return true;
}

bool CHistoryStore::Prepare()
{
    if (!Database().tables().contains(QStringLiteral("history_schema")) &&
        !Exec(QStringLiteral("CREATE TABLE history_schema (version INTEGER NOT NULL)")))
        return false;
    QSqlQuery q(Database());
    if (!q.exec(QStringLiteral("SELECT MAX(version) FROM history_schema")))
        return FailQuery(q);
    // MAX over an empty table still gives one row, holding NULL, which reads as 0. A new database
    // therefore runs through all the steps of Migrate.
    const int version = q.next() ? q.value(0).toInt() : 0;
    // Migrate changes this table next, so the read must not stay open.
    q.finish();
    // Columns of a newer schema are unknown here, so the database is refused rather than written
    // in the old form.
    if (version > SchemaVersion)
        return Fail(
            tr("its schema version %1 is newer than this program's %2").arg(version).arg(SchemaVersion));
    return version == SchemaVersion || Migrate(version);
}

// The entry steps[v] leads from version v to v + 1, so the list needs one for each version up to
// SchemaVersion, and new ones go at the end. From 1, the first entry is skipped, only the list
// index is made, and version 2 is noted.
bool CHistoryStore::Migrate(int From)
{
    // One list of steps per version; each version's steps run in one transaction.
    const QString id = m_bPostgres ? QStringLiteral("BIGSERIAL PRIMARY KEY")
                                   : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    const QVector<QStringList> steps = {
        // version 1
        {QStringLiteral("CREATE TABLE history_records (id %1, at TEXT NOT NULL, model INTEGER NOT NULL, "
                        "firmware INTEGER NOT NULL, features INTEGER NOT NULL, serial TEXT NOT NULL, "
                        "program TEXT NOT NULL, installer TEXT NOT NULL, action TEXT NOT NULL, "
                        "outcome TEXT NOT NULL, detail TEXT NOT NULL, configuration TEXT NOT NULL, "
                        "sha256 TEXT NOT NULL, previous TEXT NOT NULL, previous_sha256 TEXT NOT NULL, "
                        "step INTEGER NOT NULL, part INTEGER NOT NULL, parts INTEGER NOT NULL, "
                        "journal_open INTEGER NOT NULL)")
             .arg(id),
         QStringLiteral("CREATE INDEX history_records_limiter ON history_records (serial, model, id)")},
        // version 2: a limiter's list is read from this index alone, newest first, without
        // stepping over the configuration texts in the rows.
        {QStringLiteral("CREATE INDEX history_records_list ON history_records (serial, id, at, model, "
                        "firmware, features, program, installer, action, outcome, sha256, "
                        "previous_sha256, step, part, parts, journal_open, detail)")},
    };
    QSqlDatabase db = Database();
    for (int v = From; v < SchemaVersion; ++v)
    {
        // Both databases can undo CREATE statements, so a failed step leaves the schema and its
        // version number as they were, and the next opening starts from there.
        if (!db.transaction())
            return Fail(db.lastError().text().trimmed());
        bool ok = true;
        // After the first failure the rest is skipped, which keeps that failure's text in
        // m_strError.
        for (const QString& sql : steps[v])
            ok = ok && Exec(sql);
        // Replaces the old number, so the table keeps a single row.
        ok = ok && Exec(QStringLiteral("DELETE FROM history_schema")) &&
             Exec(QStringLiteral("INSERT INTO history_schema (version) VALUES (%1)").arg(v + 1));
        if (!ok || !db.commit())
        {
            // A failed statement has left its text in m_strError, a failed commit only in the
            // connection. Either is read before the rollback, which can change the connection's
            // last error.
            const QString error = m_strError.isEmpty() ? db.lastError().text().trimmed() : m_strError;
            db.rollback();
            return Fail(error);
        }
    }
    return true;
}

// The query must stand on a row. One read with kListColumns gives empty configuration texts, so
// such a record can be shown but not compared or stored; Get fetches the whole one.
void CHistoryStore::FromQuery(const QSqlQuery& q, CHistoryRecord& r)
{
    r.m_nId = q.value(0).toLongLong();
    // The ISO parser: a format string would cost more than the rest of the row.
    r.m_Time = QDateTime::fromString(q.value(1).toString(), Qt::ISODateWithMs);
    r.m_Limiter.model = q.value(2).toInt();
    r.m_Limiter.softwareVersion = q.value(3).toInt();
    r.m_Limiter.features = q.value(4).toInt();
    r.m_strSerial = q.value(5).toString();
    r.m_strProgram = q.value(6).toString();
    r.m_strInstaller = q.value(7).toString();
    r.m_strAction = q.value(8).toString();
    r.m_strOutcome = q.value(9).toString();
    r.m_strDetail = q.value(10).toString();
    r.m_Configuration = q.value(11).toString().toUtf8();
    r.m_strSha256 = q.value(12).toString();
    r.m_Previous = q.value(13).toString().toUtf8();
    r.m_strPreviousSha256 = q.value(14).toString();
    r.m_nStep = q.value(15).toInt();
    r.m_nPart = q.value(16).toInt();
    r.m_nParts = q.value(17).toInt();
    r.m_bJournalOpen = q.value(18).toInt() != 0;
}

// Returns the record's id, or 0 on failure, and sets the time itself, whatever the caller put
// there.
qint64 CHistoryStore::Add(CHistoryRecord& r)
{
    if (!m_bOpen)
        return Fail(tr("no history database is open")), 0;
    QSqlDatabase db = Database();
    if (!db.transaction())
        return Fail(db.lastError().text().trimmed()), 0;
    const auto rollback = [&](const QSqlQuery& q)
    {
        // The reason is taken from the query before the rollback. The 0 is what Add then returns.
        FailQuery(q);
        db.rollback();
        return 0;
    };
    r.m_Time = QDateTime::currentDateTimeUtc();
    // Reading an unchanged limiter again adds no row: if the newest record of this serial and
    // model is a read with the same outcome and digest, its id is returned and its stored time
    // stays. Read, store, read gives three rows, as the newest before the last read is the store.
    if (r.m_strAction == QLatin1String(CHistoryRecord::ActionRead))
    {
        QSqlQuery last(db);
        last.prepare(
            QStringLiteral("SELECT id, action, outcome, sha256 FROM history_records WHERE serial = ? "
                           "AND model = ? ORDER BY id DESC LIMIT 1"));
        last.addBindValue(r.m_strSerial);
        last.addBindValue(r.m_Limiter.model);
        if (!last.exec())
            return rollback(last);
        if (last.next() && last.value(1).toString() == r.m_strAction &&
            last.value(2).toString() == r.m_strOutcome && last.value(3).toString() == r.m_strSha256)
        {
            r.m_nId = last.value(0).toLongLong();
            // Closes the SELECT before the transaction ends.
            last.finish();
            db.commit();
            return r.m_nId;
        }
    }
    QSqlQuery q(db);
    // Both databases know RETURNING, so one statement serves both and hands back the id they
    // chose, as a row that must be fetched with next.
    q.prepare(QStringLiteral("INSERT INTO history_records (at, model, firmware, features, serial, program, "
                             "installer, action, outcome, detail, configuration, sha256, previous, "
                             "previous_sha256, step, part, parts, journal_open) VALUES "
                             "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id"));
    // Bound by position: the 18 values must follow the order of the columns in the INSERT.
    for (const QVariant& v :
         {Text(r.m_Time.toString(QLatin1String(kTimeFormat))), QVariant(r.m_Limiter.model),
          QVariant(r.m_Limiter.softwareVersion), QVariant(r.m_Limiter.features), Text(r.m_strSerial),
          Text(r.m_strProgram), Text(r.m_strInstaller), Text(r.m_strAction), Text(r.m_strOutcome),
          Text(r.m_strDetail), Text(QString::fromUtf8(r.m_Configuration)), Text(r.m_strSha256),
          Text(QString::fromUtf8(r.m_Previous)), Text(r.m_strPreviousSha256), QVariant(r.m_nStep),
          QVariant(r.m_nPart), QVariant(r.m_nParts), QVariant(r.m_bJournalOpen ? 1 : 0)})
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        return rollback(q);
    r.m_nId = q.value(0).toLongLong();
    // The INSERT counts as running until its rows are released, and SQLite refuses to commit while
    // a writing statement is open.
    q.finish();
    if (!db.commit())
        return Fail(db.lastError().text().trimmed()), 0;
    return r.m_nId;
}

// Id is bound after Values, so it must belong to the last placeholder in Sql. An Id without a
// record changes no row and still gives true.
bool CHistoryStore::Update(qint64 Id, const QString& Sql, const QVariantList& Values)
{
    if (!m_bOpen)
        return Fail(tr("no history database is open"));
    QSqlDatabase db = Database();
    if (!db.transaction())
        return Fail(db.lastError().text().trimmed());
    QSqlQuery q(db);
    q.prepare(Sql);
    for (const QVariant& v : Values)
        q.addBindValue(v);
    q.addBindValue(Id);
    if (!q.exec())
    {
        FailQuery(q);
        db.rollback();
        return false;
    }
    q.finish();
    if (!db.commit())
        return Fail(db.lastError().text().trimmed());
    return true;
}

// Each call is committed on its own, so if the program dies the row still tells the last part
// noted. Outcome and journal flag stay as they are.
bool CHistoryStore::SetProgress(qint64 Id, int Step, int Part, int Parts)
{
    return Update(Id, QStringLiteral("UPDATE history_records SET step = ?, part = ?, parts = ? WHERE id = ?"),
                  {Step, Part, Parts});
}

bool CHistoryStore::Finish(qint64 Id, const QString& Outcome, const QString& Detail, bool JournalOpen)
{
    if (!JournalOpen && Outcome == QLatin1String(CHistoryRecord::OutcomeDone))
    {
        // A whole configuration went in: earlier stores cut short no longer matter.
        if (!Update(Id,
                    QStringLiteral("UPDATE history_records SET journal_open = 0 WHERE journal_open = 1 AND "
                                   "id IN (SELECT o.id FROM history_records o, history_records s WHERE "
                                   "s.id = ? AND o.serial = s.serial AND o.model = s.model)"),
                    {}))
            return false;
    }
    // Any other outcome, or a journal left open, comes straight here and leaves earlier records
    // alone.
    return Update(
        Id,
        QStringLiteral("UPDATE history_records SET outcome = ?, detail = ?, journal_open = ? WHERE id = ?"),
        {Text(Outcome), Text(Detail), JournalOpen ? 1 : 0});
}

// Only "in progress" turns into "cut short"; a store that had already ended as failed keeps that
// word. The detail is replaced in either case. The values are bound in order: the word looked for,
// its replacement, the detail.
bool CHistoryStore::Settle(qint64 Id, const QString& How)
{
    return Update(
        Id,
        QStringLiteral("UPDATE history_records SET journal_open = 0, outcome = CASE WHEN outcome = ? "
                       "THEN ? ELSE outcome END, detail = ? WHERE id = ?"),
        {QString::fromLatin1(CHistoryRecord::OutcomeInProgress),
         QString::fromLatin1(CHistoryRecord::OutcomeCutShort), Text(How)});
}

// Goes by the journal flag, not by the outcome, and takes the newest record if several are open.
// False can mean that there is none, that no database is open or that the query failed; only the
// last sets m_strError.
bool CHistoryStore::Interrupted(int Model, const QString& Serial, CHistoryRecord& Record)
{
    if (!m_bOpen)
        return false;
    QSqlQuery q(Database());
    // All columns are read, because settling the store needs the configuration texts.
    q.prepare(
        QStringLiteral("SELECT %1 FROM history_records WHERE serial = ? AND model = ? AND journal_open = 1 "
                       "ORDER BY id DESC LIMIT 1")
            .arg(QLatin1String(kColumns)));
    q.addBindValue(Serial);
    q.addBindValue(Model);
    if (!q.exec())
        return FailQuery(q);
    if (!q.next())
        return false;
    FromQuery(q, Record);
    return true;
}

// An empty Serial lists every limiter. Otherwise only the serial counts, not the model, unlike in
// ListPage.
bool CHistoryStore::List(QVector<CHistoryRecord>& Records, const QString& Serial, bool WithConfigurations)
{
    Records.clear();
    if (!m_bOpen)
        return Fail(tr("no history database is open"));
    QSqlQuery q(Database());
    // The rows are read once from first to last, so Qt need not keep those already passed.
    q.setForwardOnly(true);
    const QLatin1String columns(WithConfigurations ? kColumns : kListColumns);
    if (Serial.isEmpty())
        q.prepare(QStringLiteral("SELECT %1 FROM history_records ORDER BY id DESC").arg(columns));
    else
    {
        q.prepare(
            QStringLiteral("SELECT %1 FROM history_records WHERE serial = ? ORDER BY id DESC").arg(columns));
        q.addBindValue(Serial);
    }
    if (!q.exec())
        return FailQuery(q);
    while (q.next())
    {
        // Appended empty and filled in place, which saves copying a whole record.
        Records.append(CHistoryRecord());
        FromQuery(q, Records.last());
    }
    return true;
}

bool CHistoryStore::Get(qint64 Id, CHistoryRecord& Record)
{
    if (!m_bOpen)
        return Fail(tr("no history database is open"));
    QSqlQuery q(Database());
    q.prepare(QStringLiteral("SELECT %1 FROM history_records WHERE id = ?").arg(QLatin1String(kColumns)));
    q.addBindValue(Id);
    if (!q.exec())
        return FailQuery(q);
    // Here a missing record is an error with a reason, as the caller asked for a certain one.
    if (!q.next())
        return Fail(tr("there is no record %1").arg(Id));
    FromQuery(q, Record);
    return true;
}

// The caller passes the last id it has as BeforeId to get the next page. With ids 9, 7, 4, 2 and a
// Count of 2, the first page is 9, 7 and BeforeId 7 gives 4, 2. Records added in between do not
// shift the pages, as they would with a row offset.
bool CHistoryStore::ListPage(QVector<CHistoryRecord>& Records, int Model, const QString& Serial,
                             qint64 BeforeId, int Count)
{
    Records.clear();
    if (!m_bOpen)
        return Fail(tr("no history database is open"));
    QSqlQuery q(Database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM history_records WHERE serial = ? AND model = ? AND id < ? "
                             "ORDER BY id DESC LIMIT ?")
                  .arg(QLatin1String(kListColumns)));
    q.addBindValue(Serial);
    q.addBindValue(Model);
    // Zero or less asks for the newest page: the largest possible id then stands as the limit.
    q.addBindValue(BeforeId > 0 ? BeforeId : std::numeric_limits<qint64>::max());
    q.addBindValue(Count);
    if (!q.exec())
        return FailQuery(q);
    // Count is only the upper limit; the last page may hold fewer records or none, and an empty
    // page is still a success.
    Records.reserve(Count);
    while (q.next())
    {
        Records.append(CHistoryRecord());
        FromQuery(q, Records.last());
    }
    return true;
}

// CHistoryStore on SQLite and, when LIMITERCONFIG_TEST_POSTGRESQL names a
// server, on PostgreSQL: the same cases through the same code.
#include "cconfigdigest.h"
#include "chistorystore.h"
#include "chistorytablemodel.h"
#include "climiterdocument.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

namespace
{
CConfigFile::Device Vrk3ts()
{
    CConfigFile::Device d;
    d.model = 3;
    d.softwareVersion = 50;
    d.features = 0x06;
    return d;
}

CHistoryRecord Read(const QString& Serial, const CLimiterDocument& Document)
{
    CHistoryRecord r;
    r.m_strSerial = Serial;
    r.m_strProgram = QStringLiteral("limiterctl");
    r.m_strAction = QString::fromLatin1(CHistoryRecord::ActionRead);
    r.m_strOutcome = QString::fromLatin1(CHistoryRecord::OutcomeDone);
    r.SetConfiguration(Document, Vrk3ts());
    return r;
}
} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void recordsRoundTrip_data();
    void recordsRoundTrip();
    void identicalReadsKeptOnce_data();
    void identicalReadsKeptOnce();
    void journal_data();
    void journal();
    void damagedDatabaseMovedAside();
    void newerSchemaMovedAside();
    void unusablePostgresNamed();
    void configurationBackToDocument();
    void pagedListOfOneLimiter_data();
    void pagedListOfOneLimiter();
    void firstSchemaBroughtUpToDate();

private:
    void AddBackends();
    // Opens the backend of the current row; an empty serial prefix keeps rows of other runs apart.
    bool OpenBackend(CHistoryStore& Store);

    std::unique_ptr<QTemporaryDir> m_pDir;
    QString m_strSerial;
};

void TestHistory::init()
{
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    // A shared server keeps rows of earlier runs: every test has serial numbers of its own.
    m_strSerial = QUuid::createUuid().toString(QUuid::WithoutBraces).left(13);
}

void TestHistory::cleanup()
{
    m_pDir.reset();
}

void TestHistory::AddBackends()
{
    QTest::addColumn<QString>("backend");
    QTest::newRow("sqlite") << QStringLiteral("sqlite");
    QTest::newRow("postgresql") << QStringLiteral("postgresql");
}

bool TestHistory::OpenBackend(CHistoryStore& Store)
{
    QFETCH(QString, backend);
    if (backend == QLatin1String("postgresql"))
    {
        const QString url = qEnvironmentVariable("LIMITERCONFIG_TEST_POSTGRESQL");
        if (url.isEmpty())
            return false;
        return Store.Open(url);
    }
    return Store.Open(m_pDir->filePath(QStringLiteral("history.sqlite")));
}

#define OPEN_OR_SKIP(store)                                                                                  \
    do                                                                                                       \
    {                                                                                                        \
        if (!OpenBackend(store))                                                                             \
        {                                                                                                    \
            QFETCH(QString, backend);                                                                        \
            if (backend == QLatin1String("postgresql") &&                                                    \
                qEnvironmentVariable("LIMITERCONFIG_TEST_POSTGRESQL").isEmpty())                             \
                QSKIP("LIMITERCONFIG_TEST_POSTGRESQL names no PostgreSQL server");                           \
            QFAIL(qPrintable(store.Notice() + store.LastError()));                                           \
        }                                                                                                    \
    } while (false)

void TestHistory::recordsRoundTrip_data()
{
    AddBackends();
}

void TestHistory::recordsRoundTrip()
{
    CHistoryStore store;
    OPEN_OR_SKIP(store);
    CLimiterDocument d;
    d.m_dThreshold = -7.5;
    CHistoryRecord first = Read(m_strSerial, d);
    QVERIFY(store.Add(first) > 0);
    CHistoryRecord clock = first;
    clock.m_strAction = QString::fromLatin1(CHistoryRecord::ActionClock);
    clock.m_strInstaller = QStringLiteral("Zoë «Bob»");
    clock.m_Configuration.clear();
    clock.m_strSha256.clear();
    QVERIFY(store.Add(clock) > first.m_nId);
    CHistoryRecord other = Read(m_strSerial + QStringLiteral("-x"), d);
    QVERIFY(store.Add(other) > 0);

    QVector<CHistoryRecord> records;
    QVERIFY(store.List(records, m_strSerial, true));
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].m_nId, clock.m_nId); // newest first
    QCOMPARE(records[0].m_strInstaller, clock.m_strInstaller);
    QCOMPARE(records[0].m_strAction, QStringLiteral("sync-clock"));
    const CHistoryRecord& back = records[1];
    QCOMPARE(back.m_Configuration, first.m_Configuration);
    QCOMPARE(back.m_strSha256,
             QString::fromLatin1(
                 QCryptographicHash::hash(back.m_Configuration, QCryptographicHash::Sha256).toHex()));
    QCOMPARE(back.m_Limiter.model, 3);
    QCOMPARE(back.m_Limiter.softwareVersion, 50);
    QCOMPARE(back.m_Limiter.features, 0x06);
    QVERIFY(qAbs(back.m_Time.secsTo(QDateTime::currentDateTimeUtc())) < 600);
    CHistoryRecord got;
    QVERIFY(store.Get(other.m_nId, got));
    QCOMPARE(got.m_strSerial, other.m_strSerial);
    QVERIFY(!store.Get(other.m_nId + 1000, got));
}

void TestHistory::identicalReadsKeptOnce_data()
{
    AddBackends();
}

void TestHistory::identicalReadsKeptOnce()
{
    CHistoryStore store;
    OPEN_OR_SKIP(store);
    CLimiterDocument a;
    CLimiterDocument b;
    b.m_nSanctionTime = 25;
    CHistoryRecord r1 = Read(m_strSerial, a);
    CHistoryRecord r2 = Read(m_strSerial, a);
    QVERIFY(store.Add(r1) > 0);
    QCOMPARE(store.Add(r2), r1.m_nId); // the same read again: kept once
    CHistoryRecord changed = Read(m_strSerial, b);
    QVERIFY(store.Add(changed) > r1.m_nId);
    CHistoryRecord back = Read(m_strSerial, a); // not "in a row" with the first
    QVERIFY(store.Add(back) > changed.m_nId);
    CHistoryRecord save = Read(m_strSerial, a);
    save.m_strAction = QString::fromLatin1(CHistoryRecord::ActionSave);
    QVERIFY(store.Add(save) > back.m_nId); // only reads fold
    QVector<CHistoryRecord> records;
    QVERIFY(store.List(records, m_strSerial));
    QCOMPARE(records.size(), 4);
}

void TestHistory::journal_data()
{
    AddBackends();
}

void TestHistory::journal()
{
    CHistoryStore store;
    OPEN_OR_SKIP(store);
    CLimiterDocument target;
    target.m_nSanctionTime = 30;
    CHistoryRecord r = Read(m_strSerial, target);
    r.m_strAction = QString::fromLatin1(CHistoryRecord::ActionStore);
    r.m_strOutcome = QString::fromLatin1(CHistoryRecord::OutcomeInProgress);
    r.m_strInstaller = QStringLiteral("Bob");
    r.SetPrevious(CLimiterDocument(), Vrk3ts());
    r.m_bJournalOpen = true;
    QVERIFY(store.Add(r) > 0);
    QVERIFY(store.SetProgress(r.m_nId, 5 /* bypasses */, 2, 4));

    CHistoryRecord cut;
    QVERIFY(store.Interrupted(3, m_strSerial, cut));
    QCOMPARE(cut.m_nId, r.m_nId);
    QCOMPARE(cut.m_Previous, r.m_Previous);
    QCOMPARE(cut.ProgressText(), QStringLiteral("bypasses 2/4"));
    const QString when = cut.m_Time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    QCOMPARE(
        cut.InterruptedNotice(),
        QStringLiteral("The last store to this limiter (VRK3TS %1, %2, Bob, limiterctl) was cut short after "
                       "bypasses 2/4: the limiter may hold parts of two configurations.")
            .arg(m_strSerial, when));
    QVERIFY(!store.Interrupted(4, m_strSerial, cut)); // another model, the same serial

    // A later complete store closes it; so does a settlement.
    CHistoryRecord next = r;
    QVERIFY(store.Add(next) > r.m_nId);
    QVERIFY(store.Finish(next.m_nId, QString::fromLatin1(CHistoryRecord::OutcomeDone), QString(), false));
    QVERIFY(!store.Interrupted(3, m_strSerial, cut));
    CHistoryRecord third = r;
    QVERIFY(store.Add(third) > 0);
    QVERIFY(store.Settle(third.m_nId, QStringLiteral("kept")));
    QVERIFY(!store.Interrupted(3, m_strSerial, cut));
    QVERIFY(store.Get(third.m_nId, cut));
    QCOMPARE(cut.m_strOutcome, QStringLiteral("cut short"));
    QCOMPARE(cut.m_strDetail, QStringLiteral("kept"));
}

void TestHistory::damagedDatabaseMovedAside()
{
    const QString path = m_pDir->filePath(QStringLiteral("state/limiterconfig/history.sqlite"));
    {
        CHistoryStore store;
        QVERIFY(store.Open(path));
        CHistoryRecord r = Read(m_strSerial, CLimiterDocument());
        QVERIFY(store.Add(r) > 0);
    }
    // Bytes past the header overwritten: the file is no database any more.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(100));
    file.write(QByteArray(8192, '\x5a'));
    file.close();

    CHistoryStore store;
    QVERIFY(store.Open(path));
    QVERIFY2(store.Notice().contains(QStringLiteral("moved to")), qPrintable(store.Notice()));
    QVERIFY(!store.Notice().contains(QLatin1Char('\n')));
    const QStringList aside = QDir(QFileInfo(path).absolutePath())
                                  .entryList({QStringLiteral("history.sqlite.damaged-*")}, QDir::Files);
    QVERIFY(!aside.isEmpty());
    QVERIFY(store.Notice().contains(aside.first()));
    QVector<CHistoryRecord> records;
    QVERIFY(store.List(records));
    QVERIFY(records.isEmpty()); // a fresh one
    CHistoryRecord r = Read(m_strSerial, CLimiterDocument());
    QVERIFY(store.Add(r) > 0);
}

void TestHistory::newerSchemaMovedAside()
{
    const QString path = m_pDir->filePath(QStringLiteral("history.sqlite"));
    {
        CHistoryStore store;
        QVERIFY(store.Open(path));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raise"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("UPDATE history_schema SET version = 99")));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raise"));
    CHistoryStore store;
    QVERIFY(store.Open(path)); // the tool goes on with a fresh history
    QVERIFY2(store.Notice().contains(QStringLiteral("99")), qPrintable(store.Notice()));
}

void TestHistory::unusablePostgresNamed()
{
    // A server that is not there: no history this time, one line that says so, no password in it.
    CHistoryStore store;
    QVERIFY(!store.Open(QStringLiteral("postgresql://team:secret@127.0.0.1:1/history")));
    QVERIFY(!store.IsOpen());
    QVERIFY(store.Notice().contains(QStringLiteral("nothing is recorded")));
    QVERIFY(!store.Notice().contains(QStringLiteral("secret")));
    CHistoryRecord r;
    QCOMPARE(store.Add(r), qint64(0));
}

void TestHistory::configurationBackToDocument()
{
    // A recorded configuration loads back to the same digest, for every model with its groups.
    for (int model = 0; model <= 4; ++model)
    {
        CConfigFile::Device device;
        device.model = model;
        device.softwareVersion = 50;
        device.features = 0x04;
        CLimiterDocument d;
        d.Normalize(model);
        d.m_nSanctionTime = 27;
        d.m_dThreshold = -3.5;
        d.m_Timeslots.SetSlot(2, 1, 9 * 60 + 30, 7);
        d.m_Bypasses[3].m_Start = {30, 10, 24, 12, 100};
        d.m_Bypasses[3].m_End = {0, 2, 26, 12, 100};
        CHistoryRecord r;
        r.SetConfiguration(d, device);
        CLimiterDocument back;
        QString error;
        QVERIFY2(r.ToDocument(r.m_Configuration, back, &error), qPrintable(error));
        QCOMPARE(CConfigDigest::Sha256(back, device), r.m_strSha256);
    }
}

void TestHistory::pagedListOfOneLimiter_data()
{
    AddBackends();
}

void TestHistory::pagedListOfOneLimiter()
{
    // The History page's model reads a page at a time: every record of this limiter once,
    // newest first, none of another model with the same serial number or of another limiter.
    CHistoryStore store;
    OPEN_OR_SKIP(store);
    const int count = CHistoryTableModel::PageRows + 44;
    QVector<qint64> ids;
    for (int i = 0; i < count; ++i)
    {
        CLimiterDocument d;
        d.m_nSanctionTime = i; // no two reads alike
        CHistoryRecord r = Read(m_strSerial, d);
        QVERIFY(store.Add(r) > 0);
        ids.prepend(r.m_nId);
        if (i % 100 == 0)
        {
            CHistoryRecord other = Read(m_strSerial, d);
            other.m_Limiter.model = 1;
            QVERIFY(store.Add(other) > 0);
            CHistoryRecord elsewhere = Read(m_strSerial + QStringLiteral("-x"), d);
            QVERIFY(store.Add(elsewhere) > 0);
        }
    }
    CHistoryTableModel model;
    model.SetLimiter(&store, 3, m_strSerial);
    QCOMPARE(model.rowCount(), int(CHistoryTableModel::PageRows));
    QVERIFY(model.canFetchMore(QModelIndex()));
    model.fetchMore(QModelIndex());
    QCOMPARE(model.rowCount(), count);
    QVERIFY(!model.canFetchMore(QModelIndex()));
    QVERIFY(model.LastError().isEmpty());
    for (int row = 0; row < count; ++row)
        QCOMPARE(model.RecordAt(row).m_nId, ids.at(row));
    QVERIFY(model.RecordAt(0).m_Configuration.isEmpty()); // read whole only when needed
    QCOMPARE(model.data(model.index(0, CHistoryTableModel::ColumnDigest)).toString(),
             model.RecordAt(0).m_strSha256.left(12));
}

void TestHistory::firstSchemaBroughtUpToDate()
{
    // A database of the first schema keeps its records and gets the list's index.
    const QString path = m_pDir->filePath(QStringLiteral("history.sqlite"));
    qint64 id = 0;
    {
        CHistoryStore store;
        QVERIFY(store.Open(path));
        CHistoryRecord r = Read(m_strSerial, CLimiterDocument());
        id = store.Add(r);
        QVERIFY(id > 0);
    }
    const auto exec = [&path](const QString& Sql)
    {
        QVariant value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
            db.setDatabaseName(path);
            if (db.open())
            {
                QSqlQuery q(db);
                if (q.exec(Sql) && q.next())
                    value = q.value(0);
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("v1"));
        return value;
    };
    exec(QStringLiteral("DROP INDEX history_records_list"));
    exec(QStringLiteral("UPDATE history_schema SET version = 1"));
    CHistoryStore store;
    QVERIFY(store.Open(path));
    QVERIFY(store.Notice().isEmpty());
    CHistoryRecord back;
    QVERIFY(store.Get(id, back));
    store.Close();
    QCOMPARE(exec(QStringLiteral("SELECT version FROM history_schema")).toInt(),
             CHistoryStore::SchemaVersion);
    QCOMPARE(exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'history_records_list'"))
                 .toInt(),
             1);
}

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"

// limiterctl's history: the record each action leaves, the listing, show and
// export of a record, and a store killed midway with its three settlements,
// each checked by reading the whole limiter back.
#include "chistorystore.h"
#include "ctlfixture.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QProcess>
#include <QtTest>

// Runs limiterctl commands against a simulated limiter from the inherited fixture and compares
// what they print with the digests that a JSON show gave before and after. QtTest calls init and
// cleanup around each test and each data row, so no row builds on another. The SHA-256 digests tie
// the tests together: a record and the limiter count as holding the same configuration when their
// digests agree. The kill test also opens the history store directly in this process, because it
// has to follow a store that is still running.
class TestLimiterCtlHistory : public QObject, public CCtlFixture
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(Init()); }
    void cleanup() { Cleanup(); }
    void actionsRecorded();
    void showAndExportRecord();
    void historyUsage_data();
    void historyUsage();
    void killedStoreSettled_data();
    void killedStoreSettled();

private:
    QJsonArray HistoryJson(const QStringList& extra = {});
    QString m_strFile;
};

QJsonArray TestLimiterCtlHistory::HistoryJson(const QStringList& extra)
{
    const Result r = Run(QStringList{QStringLiteral("history"), QStringLiteral("--json")} + extra);
    // QCOMPARE leaves its function with a plain return, which does not compile in a function that
    // returns a QJsonArray, hence the lambda. A mismatch marks the test as failed, but only the
    // lambda is left and the parsing below still runs.
    [&]() { QCOMPARE(r.exitCode, 0); }();
    // Output that is not a JSON array comes back as an empty array, so callers notice it by the
    // size or the comparison that follows.
    return QJsonDocument::fromJson(r.out.toUtf8()).array();
}

void TestLimiterCtlHistory::actionsRecorded()
{
    CLimiterSimulator* sim = StartSimulator(Config(3));
    QVERIFY(sim);
    const QString file = m_pRoot->filePath(QStringLiteral("venue.vrk"));
    QVERIFY(WriteFile(file, CraftedFile(3)));

    // Taken before anything is written, this is the reference for the later digest checks. It also
    // leaves the first record, which ends up last in the list.
    const QJsonObject before = ParseJson(Run({QStringLiteral("show"), QStringLiteral("--json")}).out);
    QVERIFY(before.value(QStringLiteral("interruptedStore")).isNull());
    QCOMPARE(Run({QStringLiteral("show")}).exitCode, 0); // the same read again: kept once
    QCOMPARE(Run({QStringLiteral("save"), m_pRoot->filePath(QStringLiteral("saved"))}).exitCode, 0);
    QCOMPARE(
        Run({QStringLiteral("sync-clock"), QStringLiteral("--installer"), QStringLiteral("Bob")}).exitCode,
        0);
    QCOMPARE(
        Run({QStringLiteral("load"), file, QStringLiteral("--installer"), QStringLiteral("Bob")}).exitCode,
        0);
    const QJsonObject after = ParseJson(Run({QStringLiteral("show"), QStringLiteral("--json")}).out);
    // Refused before writing: a bypass its editor refuses.
    QByteArray bad = CraftedFile(3);
    // Index 9 in the file is the tenth bypass, which is why the refusal is expected to name
    // "bypass 10". The end differs from the start only in the last date field, 01 against 10, and
    // so falls before it. If the searched line were not in the crafted file, replace would change
    // nothing and the load would not be refused.
    bad.replace("9-enabled=false\n",
                "9-enabled=true\n9-annualrepeat=false\n9-start=30-06-10_10:00\n9-end=30-06-01_10:00\n");
    const QString badFile = m_pRoot->filePath(QStringLiteral("bad.vrk"));
    QVERIFY(WriteFile(badFile, bad));
    const Result refused =
        Run({QStringLiteral("load"), badFile, QStringLiteral("--installer"), QStringLiteral("Eve")});
    QVERIFY(refused.exitCode != 0);

    const QJsonArray records = HistoryJson();
    QStringList actions;
    for (const QJsonValue& v : records)
        actions << v[QStringLiteral("action")].toString() + QLatin1Char('/') +
                       v[QStringLiteral("outcome")].toString();
    // Newest first: the refused load ran last and stands at index 0, the first show at index 5.
    // Seven commands leave six records, because the repeated show adds none, and neither does the
    // history command that fetches this list.
    const QStringList expected = {QStringLiteral("store/refused"), QStringLiteral("read/done"),
                                  QStringLiteral("store/done"),    QStringLiteral("sync-clock/done"),
                                  QStringLiteral("save/done"),     QStringLiteral("read/done")};
    QCOMPARE(actions, expected);
    const auto at = [&](int i) { return records.at(i).toObject(); };
    QCOMPARE(at(5)[QStringLiteral("configurationSha256")], before[QStringLiteral("configurationSha256")]);
    // Saving changes nothing on the limiter, so its record carries the same digest as the read
    // before it.
    QCOMPARE(at(4)[QStringLiteral("configurationSha256")], before[QStringLiteral("configurationSha256")]);
    // The command was given "saved" without an extension; the record names the file with .vrk
    // added.
    QVERIFY(at(4)[QStringLiteral("detail")].toString().endsWith(QStringLiteral("saved.vrk")));
    QCOMPARE(at(3)[QStringLiteral("installer")].toString(), QStringLiteral("Bob"));
    // The store's record must agree with what a separate show read back afterwards, and its
    // previous digest with the show from before the load. The sync-clock in between is therefore
    // expected not to alter the digest.
    QCOMPARE(at(2)[QStringLiteral("configurationSha256")], after[QStringLiteral("configurationSha256")]);
    QCOMPARE(at(2)[QStringLiteral("previousSha256")], before[QStringLiteral("configurationSha256")]);
    QCOMPARE(at(2)[QStringLiteral("installer")].toString(), QStringLiteral("Bob"));
    // A refused store is still recorded, with its reason and the name of the person who tried it.
    QVERIFY(at(0)[QStringLiteral("detail")].toString().contains(QStringLiteral("bypass 10")));
    QCOMPARE(at(0)[QStringLiteral("installer")].toString(), QStringLiteral("Eve"));
    for (const QJsonValue& v : records)
    {
        QCOMPARE(v[QStringLiteral("serial")].toString(), before[QStringLiteral("serial")].toString());
        QCOMPARE(v[QStringLiteral("program")].toString(), QStringLiteral("limiterctl"));
        QVERIFY(!v[QStringLiteral("interrupted")].toBool());
    }

    // The same list by serial number without a limiter attached.
    sim->Stop();
    // With the simulator stopped, the serial number has to be given because no device can supply
    // it. Comparing the whole array also shows that listing the history did not add to it.
    QCOMPARE(HistoryJson({QStringLiteral("--serial"), before[QStringLiteral("serial")].toString()}), records);
    // An unknown serial number is no error: HistoryJson still checks for exit code 0, and the list
    // is just empty.
    QCOMPARE(HistoryJson({QStringLiteral("--serial"), QStringLiteral("nobody")}).size(), 0);
}

void TestLimiterCtlHistory::showAndExportRecord()
{
    QVERIFY(StartSimulator(Config(4)));
    const QJsonObject shown = ParseJson(Run({QStringLiteral("show"), QStringLiteral("--json")}).out);
    const QJsonArray records = HistoryJson();
    // The show above is the only action so far, so its read is the one record and supplies the id
    // used below.
    QCOMPARE(records.size(), 1);
    const QString id = QString::number(records.at(0)[QStringLiteral("id")].toInt());
    const Result text = Run({QStringLiteral("history"), QStringLiteral("--show"), id});
    QCOMPARE(text.exitCode, 0);
    // Hashing the printed text gives the digest that show reported, so history --show must print
    // exactly the hashed bytes. One extra heading or newline on standard output would break this.
    QCOMPARE(
        QString::fromLatin1(QCryptographicHash::hash(text.out.toUtf8(), QCryptographicHash::Sha256).toHex()),
        shown[QStringLiteral("configurationSha256")].toString());
    QVERIFY(text.out.contains(QStringLiteral("Limiter/model=ROVIVIV\n")));

    // Exported, it stores back to the same digest (a lock model: levels 120 dB apart).
    const QString file = m_pRoot->filePath(QStringLiteral("record"));
    // The name is passed without an extension and export adds .vrk, which is why diff is given the
    // longer name. Nothing was written to the limiter in between, so diff has to exit with 0.
    QCOMPARE(Run({QStringLiteral("history"), QStringLiteral("--export"), id, file}).exitCode, 0);
    QCOMPARE(Run({QStringLiteral("diff"), file + QStringLiteral(".vrk")}).exitCode, 0);
}

void TestLimiterCtlHistory::historyUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("show not a number")
        << QStringList{QStringLiteral("history"), QStringLiteral("--show"), QStringLiteral("x")}
        << QStringLiteral("--show needs the number of a record");
    // init gives a new history and this row runs nothing before the command, so number 7 cannot
    // exist.
    QTest::newRow("no such record") << QStringList{QStringLiteral("history"), QStringLiteral("--show"),
                                                   QStringLiteral("7")}
                                    << QStringLiteral("no record 7");
    QTest::newRow("export without file")
        << QStringList{QStringLiteral("history"), QStringLiteral("--export"), QStringLiteral("1")}
        << QStringLiteral("history --export ID FILE.vrk");
    QTest::newRow("two settlements") << QStringList{QStringLiteral("recover"), QStringLiteral("--dismiss"),
                                                    QStringLiteral("--store-again"),
                                                    QStringLiteral("--installer"), QStringLiteral("Bob")}
                                     << QStringLiteral("recover needs one of");
    QTest::newRow("settlement elsewhere") << QStringList{QStringLiteral("show"), QStringLiteral("--dismiss")}
                                          << QStringLiteral("--dismiss does not apply to show");
    // No store has been cut short here either, yet the message must be about the name: the options
    // are checked before looking for something to settle.
    QTest::newRow("store again without name")
        << QStringList{QStringLiteral("recover"), QStringLiteral("--store-again")}
        << QStringLiteral("needs --installer NAME");
    QTest::newRow("nothing to settle") << QStringList{QStringLiteral("recover"), QStringLiteral("--dismiss")}
                                       << QStringLiteral("Nothing to settle");
}

void TestLimiterCtlHistory::historyUsage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // A limiter is present for every row, so a failure cannot come from a missing device. Each row
    // must end with exit code 2 and its message on the error output.
    QVERIFY(StartSimulator(Config(3)));
    const Result r = Run(args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
}

void TestLimiterCtlHistory::killedStoreSettled_data()
{
    QTest::addColumn<QString>("settlement");
    QTest::addColumn<int>("killAt"); // the part of four the store has reached
    // killAt is the lowest part number at which the load may be killed: 1 is user data, 2
    // bypasses, 3 settings and 4 timeslots. The rows pair each settlement with a different depth.
    QTest::newRow("store again after bypasses") << QStringLiteral("--store-again") << 2;
    QTest::newRow("restore previous after settings") << QStringLiteral("--restore-previous") << 3;
    QTest::newRow("dismiss after timeslots") << QStringLiteral("--dismiss") << 4;
}

void TestLimiterCtlHistory::killedStoreSettled()
{
    QFETCH(QString, settlement);
    QFETCH(int, killAt);
    CSimConfig config = Config(3);
    config.frameDelayMs = 40; // slow enough to be caught midway: a part takes a third of a second or more
    CLimiterSimulator* sim = StartSimulator(config);
    QVERIFY(sim);
    const QJsonObject before = ParseJson(Run({QStringLiteral("show"), QStringLiteral("--json")}).out);
    // A copy of what the simulator holds, kept so that a restore can be checked against the device
    // itself and not only by digest.
    const CSimHeld heldBefore = sim->Held();
    const QString file = m_pRoot->filePath(QStringLiteral("venue.vrk"));
    QVERIFY(WriteFile(file, CraftedFile(3)));

    // The load gets a QProcess of its own because the test must go on while it runs and then kill
    // it.
    QProcess load;
    load.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    load.start(QStringLiteral(LIMITERCTL_PATH), {QStringLiteral("load"), file, QStringLiteral("--installer"),
                                                 QStringLiteral("Bob"), QStringLiteral("-q")});
    QVERIFY(load.waitForStarted());
    CHistoryStore history;
    QVERIFY(history.Open());
    const QString serial = before[QStringLiteral("serial")].toString();
    CHistoryRecord cut;
    // A store in progress already counts as interrupted, so its part number can be polled from
    // here while the load runs. The 3 is the same number that Config and CraftedFile were given.
    QTRY_VERIFY_WITH_TIMEOUT(history.Interrupted(3, serial, cut) && cut.m_nPart >= killAt, 60000);
    load.kill(); // SIGKILL: no restore, no last word
    QVERIFY(load.waitForFinished());
    // Read again after the process is gone, because the load may have moved on between the last
    // poll and the kill. With killAt 2, for instance, the poll may see part 2 and this read part
    // 3; the checks below use the later value.
    QVERIFY(history.Interrupted(3, serial, cut));
    QVERIFY(cut.m_nPart >= killAt);
    QCOMPARE(QString::fromStdString(sim->State().userName), QStringLiteral("Bob")); // the first part went in

    // Every command that connects names it first, show --json carries it.
    const Result shown = Run({QStringLiteral("show"), QStringLiteral("--json")});
    QCOMPARE(shown.exitCode, 0);
    QVERIFY2(shown.err.contains(cut.InterruptedNotice()), qPrintable(shown.err));
    // The empty first entry lets the part number index the list directly. Part 2 gives "was cut
    // short after bypasses 2/4".
    QVERIFY(shown.err.contains(
        QStringLiteral("was cut short after %1 %2/4")
            .arg(QStringList{QString(), QStringLiteral("user data"), QStringLiteral("bypasses"),
                             QStringLiteral("settings"), QStringLiteral("timeslots")}[cut.m_nPart],
                 QString::number(cut.m_nPart))));
    const QJsonObject interrupted = ParseJson(shown.out)[QStringLiteral("interruptedStore")].toObject();
    QCOMPARE(interrupted[QStringLiteral("installer")].toString(), QStringLiteral("Bob"));
    QCOMPARE(interrupted[QStringLiteral("previousSha256")], before[QStringLiteral("configurationSha256")]);
    QCOMPARE(interrupted[QStringLiteral("part")].toInt(), cut.m_nPart);
    // The digest the killed load was heading for, kept now because show no longer reports an
    // interrupted store once it is settled.
    const QString target = interrupted[QStringLiteral("targetSha256")].toString();
    QVERIFY(Run({QStringLiteral("save"), m_pRoot->filePath(QStringLiteral("x"))})
                .err.contains(QStringLiteral("cut short")));

    const Result settled =
        Run({QStringLiteral("recover"), settlement, QStringLiteral("--installer"), QStringLiteral("Dave")});
    QVERIFY2(settled.exitCode == 0, qPrintable(settled.err));
    const Result again = Run({QStringLiteral("show"), QStringLiteral("--json")});
    QVERIFY2(!again.err.contains(QStringLiteral("cut short")), qPrintable(again.err));
    const QJsonObject now = ParseJson(again.out);
    QVERIFY(now[QStringLiteral("interruptedStore")].isNull());
    // Each settlement leaves a different configuration: storing again reaches the target,
    // restoring returns to the earlier digest and content. Dismissing must not end up at the
    // target, even though the fourth part had been reached.
    if (settlement == QLatin1String("--store-again"))
        QCOMPARE(now[QStringLiteral("configurationSha256")].toString(), target);
    else if (settlement == QLatin1String("--restore-previous"))
    {
        QCOMPARE(now[QStringLiteral("configurationSha256")], before[QStringLiteral("configurationSha256")]);
        QVERIFY(sim->Held() == heldBefore);
    }
    else
        QVERIFY(now[QStringLiteral("configurationSha256")].toString() != target);
    // A settlement works once. The same command again finds nothing open and ends with the usage
    // exit code 2.
    QCOMPARE(
        Run({QStringLiteral("recover"), settlement, QStringLiteral("--installer"), QStringLiteral("Dave")})
            .exitCode,
        2);
    // Settling does not rewrite the past: the killed store's own record, fetched again by its id,
    // still says it was cut short.
    QVERIFY(history.Get(cut.m_nId, cut));
    QCOMPARE(cut.m_strOutcome, QStringLiteral("cut short"));
}

// The class with Q_OBJECT lives in this source file, so the moc output has to be included after
// it.
QTEST_MAIN(TestLimiterCtlHistory)
#include "tst_limiterctlhistory.moc"

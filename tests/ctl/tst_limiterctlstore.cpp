// limiterctl load in-process against simulated limiters, where a store meets a
// limiter that answers late, a peak limiter that refuses, a settings list read
// short, and Ctrl-C or SIGTERM: what it writes, restores and says.
#include "climiterctl.h"
#include "ctlfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <csignal>

namespace
{
bool IsTableCommand(uint8_t code)
{
    return code >= 0x41 && code <= 0x46;
}

bool SameTable(uint8_t a, uint8_t b)
{
    return (a <= 0x43) == (b <= 0x43);
}
} // namespace

class TestLimiterCtlStore : public QObject, public CCtlFixture
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(Init()); }
    void cleanup() { Cleanup(); }
    void tableTransfersBeginWithCalendarInfo();
    void userdataUnanswered();
    void peakLimiterRefused();
    void lateReply_data();
    void lateReply();
    void showWithLateReply();
    void shortSettingsList();
    void stoppedBySignal_data();
    void stoppedBySignal();

private:
    // A VRK3TS that took CraftedFile(3) from "Earlier", and a file that differs from it.
    CLimiterSimulator* StoredOnce(QString& file);
};

CLimiterSimulator* TestLimiterCtlStore::StoredOnce(QString& file)
{
    CLimiterSimulator* sim = StartSimulator(Config(3));
    if (!sim)
        return nullptr;
    file = m_pRoot->filePath("venue.vrk");
    if (!WriteFile(file, CraftedFile(3)) || Run({"load", file, "--installer", "Earlier"}).exitCode != 0)
        return nullptr;
    QByteArray other = CraftedFile(3);
    other.replace("finalwarningtime=25", "finalwarningtime=15").replace("resettime=45", "resettime=50");
    // Levels stay within 0 to 31 and an enabled period says whether it repeats, or load refuses the file.
    other.replace("-db=1", "-db=2")
        .replace("2-enabled=false\n", "2-enabled=true\n2-annualrepeat=false\n2-start=26-01-02_10:00\n"
                                      "2-end=26-01-03_10:00\n");
    if (!WriteFile(file, other))
        return nullptr;
    sim->ClearTrace();
    return sim;
}

// Every read or write of a table, in the read before the store, the snapshot,
// the store and the read-back, follows its own calendar information.
void TestLimiterCtlStore::tableTransfersBeginWithCalendarInfo()
{
    QString file;
    CLimiterSimulator* sim = StoredOnce(file);
    QVERIFY(sim);
    const Result r = Run({"load", file, "--installer", "Jane"});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(sim->State().refusedTransfers, 0u);
    uint8_t previous = 0;
    int transfers = 0;
    for (const CSimTraceEntry& e : sim->Trace())
    {
        if (e.direction != CSimTraceEntry::In)
            continue;
        const uint8_t code = e.Code();
        if (IsTableCommand(code))
        {
            QVERIFY2(previous == 0x40 || (IsTableCommand(previous) && SameTable(previous, code)),
                     qPrintable(QStringLiteral("%1 after %2").arg(code, 2, 16).arg(previous, 2, 16)));
            transfers += previous == 0x40 ? 1 : 0;
        }
        previous = code;
    }
    // Read, snapshot, store and read-back, each of both tables.
    QCOMPARE(transfers, 8);
}

// A user-data write without an answer: nothing else is written, and the
// message says the name may have been stored.
void TestLimiterCtlStore::userdataUnanswered()
{
    QString file;
    CLimiterSimulator* sim = StoredOnce(file);
    QVERIFY(sim);
    CSimFault fault;
    fault.kind = ESimFault::NoReply;
    fault.command = 0x21;
    fault.once = true;
    sim->SetFault(fault);
    const Result r = Run({"load", file, "--installer", "Jane"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("Failed to store user data: no reply to command 0x21") &&
                 r.err.contains("the installer name Jane may have been stored"),
             qPrintable(r.err));
    for (uint8_t code : {0x06, 0x42, 0x43, 0x45, 0x46})
        QVERIFY(Commands(*sim, code).empty());
}

// The peak limiter refusing after a complete store: the message says what was
// stored and that the rest reads back as stored.
void TestLimiterCtlStore::peakLimiterRefused()
{
    QString file;
    CLimiterSimulator* sim = StoredOnce(file);
    QVERIFY(sim);
    sim->SetFault(ESimFault::Refuse, 0x63);
    const Result r = Run({"load", file, "--installer", "Jane"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(
        r.err.contains("the installer name, the bypass calendar, the limiter settings, the timeslots were "
                       "stored, but ") &&
            r.err.contains("0x63") && r.err.contains("the rest reads back as stored."),
        qPrintable(r.err));
    QCOMPARE(sim->State().settings[2].value, uint16_t(15));
    QCOMPARE(sim->State().userName, std::string("Jane"));
}

void TestLimiterCtlStore::lateReply_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("restored"); // else refused before the first write
    QTest::newRow("settings list, entry 3") << 0x04 << 3 << false;
    QTest::newRow("settings list, last entry") << 0x04 << 11 << false;
    QTest::newRow("settings entry 2 written") << 0x06 << 1 << true;
    QTest::newRow("timeslot day 4 written") << 0x42 << 4 << true;
    QTest::newRow("bypass 3 read for the snapshot") << 0x44 << 12 << false;
}

// One reply held back past the wait and sent ahead of the next command's: no
// false success, no shifted values; what was written is restored.
void TestLimiterCtlStore::lateReply()
{
    QFETCH(int, command);
    QFETCH(int, after);
    QFETCH(bool, restored);
    QString file;
    CLimiterSimulator* sim = StoredOnce(file);
    QVERIFY(sim);
    const CSimHeld before = sim->Held(CSimHeld::WithInstaller);
    CSimFault fault;
    fault.kind = ESimFault::Late;
    fault.command = command;
    fault.after = static_cast<unsigned>(after);
    fault.once = true;
    sim->SetFault(fault);
    const Result r = Run({"load", file, "--installer", "Jane"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QStringLiteral("no reply to command 0x%1").arg(command, 2, 16, QChar('0'))),
             qPrintable(r.err));
    QVERIFY(!r.out.contains("successfully"));
    QVERIFY(sim->Faults().empty());
    CSimHeld expected = before;
    if (restored)
    {
        QVERIFY2(r.err.contains("The previous configuration was restored."), qPrintable(r.err));
        expected.installer = "Jane";
    }
    else
        for (uint8_t code : WriteCodes())
            QVERIFY(Commands(*sim, code).empty());
    QVERIFY(sim->Held(CSimHeld::WithInstaller) == expected);
}

// show after a late reply to one settings-list read: it fails, or shows the values the limiter holds.
void TestLimiterCtlStore::showWithLateReply()
{
    CLimiterSimulator* sim = StartSimulator(Config(3));
    QVERIFY(sim);
    const Result clean = Run({"show", "--json"});
    QCOMPARE(clean.exitCode, 0);
    CSimFault fault;
    fault.kind = ESimFault::Late;
    fault.command = 0x04;
    fault.after = 2;
    fault.once = true;
    sim->SetFault(fault);
    QCOMPARE(Run({"show", "--json"}).exitCode, 1);
    // The reply held back goes out ahead of the next command's, and is not taken for it.
    const Result again = Run({"show", "--json"});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(ParseJson(again.out)["settings"], ParseJson(clean.out)["settings"]);
}

// A settings list that lacks entries the file sets and the model has refuses
// the store before anything is written.
void TestLimiterCtlStore::shortSettingsList()
{
    CSimConfig config = Config(3);
    config.settingsCount = 8;
    CLimiterSimulator* sim = StartSimulator(config);
    QVERIFY(sim);
    const QString file = m_pRoot->filePath("venue.vrk");
    QVERIFY(WriteFile(file, CraftedFile(3)));
    const Result r = Run({"load", file, "--installer", "Jane"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(
        r.err.contains("the limiter's settings list ends before entry 9, which the file sets and a VRK3TS "
                       "has"),
        qPrintable(r.err));
    for (uint8_t code : WriteCodes())
        QVERIFY(Commands(*sim, code).empty());
}

void TestLimiterCtlStore::stoppedBySignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("command");  // the signal comes while the limiter takes this command ...
    QTest::addColumn<int>("nth");      // ... for the nth time (from 1)
    QTest::addColumn<bool>("written"); // something was written before the stop
    QTest::newRow("SIGINT at the snapshot") << SIGINT << 0x41 << 9 << false;
    QTest::newRow("SIGTERM at the user data") << SIGTERM << 0x21 << 1 << true;
    QTest::newRow("SIGINT at bypass 4") << SIGINT << 0x45 << 4 << true;
    QTest::newRow("SIGTERM at the bypass commit") << SIGTERM << 0x46 << 1 << true;
    QTest::newRow("SIGINT at settings entry 3") << SIGINT << 0x06 << 3 << true;
    QTest::newRow("SIGTERM at timeslot day 6") << SIGTERM << 0x42 << 6 << true;
}

// The first signal lets the command under way finish, restores what was
// written, says so and ends with 128 + the signal.
void TestLimiterCtlStore::stoppedBySignal()
{
    QFETCH(int, signal);
    QFETCH(int, command);
    QFETCH(int, nth);
    QFETCH(bool, written);
    QString file;
    CLimiterSimulator* sim = StoredOnce(file);
    QVERIFY(sim);
    const CSimHeld before = sim->Held(CSimHeld::WithInstaller);
    sim->SetTraceCallback(
        [signal, command, nth, seen = 0](const CSimTraceEntry& e) mutable
        {
            if (e.direction == CSimTraceEntry::In && e.Code() == command && ++seen == nth)
                std::raise(signal);
        });
    const Result r = Run({"load", file, "--installer", "Jane"});
    sim->SetTraceCallback(nullptr);
    QCOMPARE(r.exitCode, 128 + signal);
    if (written)
        QVERIFY2(r.err.contains("The store was stopped on request.") &&
                     r.err.contains("The previous configuration was restored.") &&
                     r.err.contains("The last configuration is now recorded as made by Jane"),
                 qPrintable(r.err));
    else
        QVERIFY2(r.err.contains("Nothing was stored: the store was stopped on request."), qPrintable(r.err));
    CSimHeld expected = before;
    if (written)
        expected.installer = "Jane";
    QVERIFY(sim->Held(CSimHeld::WithInstaller) == expected);
    // The history keeps the stop as put back (or as nothing written), never as a store under way.
    const Result history = Run({"history", "--json"});
    QCOMPARE(history.exitCode, 0);
    QVERIFY2(!history.err.contains("cut short"), qPrintable(history.err));
    const QJsonArray records = QJsonDocument::fromJson(history.out.toUtf8()).array();
    QVERIFY(!records.isEmpty());
    const QJsonObject newest = records.at(0).toObject();
    QCOMPARE(newest["action"].toString(), QStringLiteral("store"));
    QCOMPARE(newest["outcome"].toString(), written ? QStringLiteral("restored") : QStringLiteral("refused"));
}

QTEST_GUILESS_MAIN(TestLimiterCtlStore)
#include "tst_limiterctlstore.moc"

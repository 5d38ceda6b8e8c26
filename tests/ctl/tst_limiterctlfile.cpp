// limiterctl save, load and diff in-process against simulated limiters: what
// travels, what is refused before anything is written, and what is compared.
#include "climiterctl.h"
#include "csmalldisk.h"
#include "ctlfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QtTest>

// Runs limiterctl's save, load and diff commands against limiters simulated in the same process,
// and checks the exit codes, the messages, the files left on disk and the commands that reached
// the simulator. A typical test starts a simulator, writes a .vrk file below m_pRoot, calls Run()
// and then compares the Result and the simulator's state with what it expects. Exit code 2 stands
// for a file refused before a write, 1 for a failure at the limiter or on the disk and, for diff,
// also for differences found. Functions ending in _data supply the rows of the test they are named
// after.
class TestLimiterCtlFile : public QObject, public CCtlFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after every test function and every data row. The
    // QVERIFY matters: when Init() fails, the failure is recorded and that test's body is skipped
    // instead of running without its fixture.
    void init() { QVERIFY(Init()); }
    void cleanup() { Cleanup(); }
    void transferBetweenLimiters_data();
    void transferBetweenLimiters();
    void loadRefusesInvalidFile_data();
    void loadRefusesInvalidFile();
    void loadRefused();
    void loadChecksBeforeWriting_data();
    void loadChecksBeforeWriting();
    void loadAtTheLimits();
    void loadAcrossModelsOfOneScale();
    void loadRestoresAfterRefusal_data();
    void loadRestoresAfterRefusal();
    void loadReadBackUnanswered();
    void saveUnwritable();
    void saveIntoMissingFolder();
    void saveOnFullDisk();
    void saveAddsExtensionInAnyFolder();
    void saveLoadAndDiffByTheSameName();
    void diffAfterLoad_data();
    void diffAfterLoad();
    void diff_data();
    void diff();
};

void TestLimiterCtlFile::transferBetweenLimiters_data()
{
    // The number selects the model for both Config() and CraftedFile(). With bypassFormat 0 the
    // limiter keeps the dates of a bypass but not its times; with 1 the times come back as they
    // were loaded.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("bypassFormat");
    QTest::newRow("VRK2TS dates only") << 1 << 0;
    QTest::newRow("VRK3TS") << 3 << 1;
    QTest::newRow("ROVIVIV") << 4 << 1;
}

// A file loads into one limiter, is saved from it and loads into a second of
// the same model: both then hold the same settings, timeslots and bypasses.
void TestLimiterCtlFile::transferBetweenLimiters()
{
    QFETCH(int, model);
    QFETCH(int, bypassFormat);
    CSimConfig first = Config(model);
    first.bypassFormat = static_cast<uint8_t>(bypassFormat);
    // Both simulators run at once, so they need different device names; --device then picks the
    // one a command talks to.
    first.deviceName = "hidraw1";
    CSimConfig second = first;
    second.deviceName = "hidraw2";
    // The second limiter is a copy of the first except for its device name and this part of the
    // serial number, so the two remain distinct devices of one model.
    second.serialGroup3 = 99;
    QVERIFY(StartSimulator(first) && StartSimulator(second));
    const QString crafted = m_pRoot->filePath("crafted.vrk");
    QVERIFY(WriteFile(crafted, CraftedFile(model)));

    Result r = Run({"load", crafted, "--installer", "Jane Roe", "--device", "hidraw1"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains("All limiter settings programmed successfully."), qPrintable(r.out + r.err));
    r = Run({"show", "--json", "--device", "hidraw1"});
    QCOMPARE(r.exitCode, 0);
    const QJsonObject a = ParseJson(r.out);
    QCOMPARE(a["userdata"].toObject()["installer"].toString(), QString("Jane Roe"));
    QCOMPARE(SettingAt(a, 5)["lower"].toInt(), -20);
    QCOMPARE(SettingAt(a, 5)["upper"].toInt(), 3);
    QCOMPARE(SettingAt(a, 6)["lower"].toInt(), model == 4 ? -50 : -35);
    // Entry 9 counts in tenths of a decibel: -15 is the -1.5 that the saved file shows below as
    // Softpanel/output, and -250 is -25.0. Entries 5 and 6 hold whole decibels.
    QCOMPARE(SettingAt(a, 9)["value"].toInt(), model == 4 ? -250 : -15);
    QCOMPARE(SettingAt(a, 7)["value"].toInt(), 0x01 | 0x02); // front panel disabled, mic on
    // VRK3Settings travel with the models that have them only.
    QCOMPARE(SettingAt(a, 2)["value"].toInt(), model == 1 ? 20 : 25);
    const bool calendar = true;
    if (calendar)
    {
        // Day 2, slot 1 starts at 2 * 15 + 420 + 60 = 510 minutes after midnight, which is 08:30.
        // The day is part of the sum, so a slot stored under the wrong day would show.
        QCOMPARE(a["timeslots"].toArray().at(2).toArray().at(1).toObject()["minutes"].toInt(),
                 2 * 15 + 420 + 60);
        QCOMPARE(a["timeslots"].toArray().at(2).toArray().at(1).toObject()["level"].toInt(), 11);
        const QJsonObject b0 = a["bypasses"].toArray().at(0).toObject();
        QVERIFY(b0["enabled"].toBool() && b0["annual"].toBool());
        // Just the date is compared, because the time behind it can depend on bypassFormat, as the
        // end of the next bypass shows.
        QCOMPARE(b0["start"].toString().left(8), QString("00-07-01"));
        const QJsonObject b1 = a["bypasses"].toArray().at(1).toObject();
        // The file ends this bypass at 02:15. A limiter that stores dates only cannot hold that,
        // and its end reads back as 00:59 on the same day.
        QCOMPARE(b1["end"].toString(), bypassFormat ? QString("25-07-14_02:15") : QString("25-07-14_00:59"));
        QVERIFY(!a["bypasses"].toArray().at(2).toObject()["enabled"].toBool());
    }

    // The name is given without an extension; save has to add .vrk and report the full name it
    // wrote.
    r = Run({"save", m_pRoot->filePath("copy"), "--device", "hidraw1"});
    QCOMPARE(r.exitCode, 0);
    const QString copy = m_pRoot->filePath("copy.vrk");
    QVERIFY2(r.out.contains(copy), qPrintable(r.out));
    // The file carries what was loaded, the lock model's levels as they came.
    QSettings saved(copy, QSettings::IniFormat);
    // Reading the file with QSettings checks its content independently of limiterctl's own load,
    // which is tried afterwards on the second limiter.
    QCOMPARE(saved.value("Limiter/outputrangemin").toInt(), model == 4 ? -50 : -35);
    QCOMPARE(saved.value("Softpanel/output").toDouble(), model == 4 ? -25.0 : -1.5);
    // The limiter never reports its peak limiter: the window's fields start at 0.
    QCOMPARE(saved.value("Peaklimiter/releasetime").toInt(), 0);
    QCOMPARE(saved.childGroups().contains("Timeslots"), calendar);

    r = Run({"load", copy, "--installer", "Joe", "--device", "hidraw2"});
    QCOMPARE(r.exitCode, 0);
    r = Run({"show", "--json", "--device", "hidraw2"});
    QCOMPARE(r.exitCode, 0);
    const QJsonObject b = ParseJson(r.out);
    // The user data is left out of the comparison on purpose: the two loads recorded different
    // installers, Jane Roe and Joe.
    for (const char* key : {"settings", "timeslots", "bypasses", "bypassTimes"})
        QVERIFY2(a[key] == b[key], key);
}

void TestLimiterCtlFile::loadRefusesInvalidFile_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<QString>("says");
    // Moving the end from 14 to 11 July puts it before the start of the bypass. The file numbers
    // this bypass 1, counting from 0, while the message counts from 1 and calls it bypass 2.
    QByteArray bad = CraftedFile(3);
    bad.replace("1-end=25-07-14_02:15", "1-end=25-07-11_02:15");
    QTest::newRow("missing") << QByteArray() << "does not exist";
    // Model names are compared with their letter case, so a name that differs in nothing else is
    // still unknown.
    QTest::newRow("letter case") << QByteArray(CraftedFile(3)).replace("model=VRK3TS", "model=Vrk3ts")
                                 << "unknown model";
    QTest::newRow("not ini") << QByteArray("\x89PNG\r\n[Limiter\nmodel=VRK3TS\n") << "Invalid";
    QTest::newRow("bypass end before start") << bad << "bypass 2 is not valid";
    const QByteArray crafted = CraftedFile(3);
    // The cut falls between two lines, so what is left is still well-formed and only a check for
    // missing keys can notice it. With the model alone 60 keys are missing (the one named and 59
    // more); here it is 34, so 26 of those 60 come before the cut.
    QTest::newRow("cut at a line end")
        << crafted.left(crafted.indexOf("3-0-time="))
        << "bad.vrk is incomplete: Bypasses/0-enabled and 33 more keys are missing";
    QTest::newRow("model alone") << QByteArray("[Limiter]\nmodel=VRK3TS\n")
                                 << "bad.vrk is incomplete: Bypasses/0-enabled and 59 more keys are missing";
    QTest::newRow("threshold below the limiter's")
        << QByteArray(crafted).replace("threshold=-2.5\n", "threshold=-99\n")
        << "Softpanel/threshold \"-99\" lies outside -40 to 20 dB";
    // The minimum of 2 is still below the maximum of 3 and the pair is refused all the same, so
    // the expected rule asks for more than the right order.
    QTest::newRow("inverted range")
        << QByteArray(crafted).replace("thresholdrangemin=-20", "thresholdrangemin=2")
        << "Limiter/thresholdrangemin 2 and Limiter/thresholdrangemax 3 give no range";
    // The upper bound of 1440 is 24 * 60, the end of the day, and counts as valid itself. The
    // newline in the pattern makes sure that the whole value is replaced.
    QTest::newRow("time after midnight") << QByteArray(crafted).replace("0-0-time=60\n", "0-0-time=2000\n")
                                         << "Timeslots/0-0-time \"2000\" lies outside 0 to 1440 min";
    QTest::newRow("level beyond mute") << QByteArray(crafted).replace("0-0-db=0\n", "0-0-db=99\n")
                                       << "Timeslots/0-0-db \"99\" lies outside 0 to 31";
}

void TestLimiterCtlFile::loadRefusesInvalidFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, says);
    CLimiterSimulator* sim = StartSimulator(Config(3));
    QVERIFY(sim);
    const QString file = m_pRoot->filePath("bad.vrk");
    // The row without content writes no file, so load is given a path that does not exist.
    if (!content.isEmpty())
        QVERIFY(WriteFile(file, content));
    const Result r = Run({"load", file, "--installer", "Jane"});
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains("Invalid Limiter configuration file!") && r.err.contains(says),
             qPrintable(r.err));
    // An error message alone would not prove that the limiter was left alone. The simulator's
    // record of received commands does: no code from WriteCodes() may appear in it.
    for (uint8_t code : WriteCodes())
        QVERIFY2(Commands(*sim, code).empty(), qPrintable(QString::number(code, 16)));
}

// Covers a refusal that also defeats the restore, then a model that takes no configuration at all.
// Unlike the faults in loadRestoresAfterRefusal(), this one is not limited to a single command.
void TestLimiterCtlFile::loadRefused()
{
    const QString file = m_pRoot->filePath("ok.vrk");
    QVERIFY(WriteFile(file, CraftedFile(3)));
    CLimiterSimulator* sim = StartSimulator(Config(3));
    QVERIFY(sim);
    // Every timeslot day refused: the restore of the timeslots fails too.
    sim->SetFault(ESimFault::StatusZero, 0x42);
    Result r = Run({"load", file, "--installer", "Jane"});
    QCOMPARE(r.exitCode, 1);
    // The message reports bypasses, settings and timeslots separately, because after a failed
    // restore they can be in different states: the first two are back at their previous values,
    // the timeslots are unknown.
    QVERIFY2(
        r.err.contains("Failed to transfer timeslot data: day 0: ") &&
            r.err.contains("Restoring the previous configuration failed; the limiter holds: bypasses: the "
                           "previous values; settings: the previous values; timeslots: not known (restoring "
                           "failed: timeslot day 0: ") &&
            r.err.endsWith(
                "The last configuration is now recorded as made by Jane: the limiter records every "
                "store attempt.\n"),
        qPrintable(r.err));
    // The store-all order up to the refusal, then the same order back:
    // bypasses committed, settings. The name stays: the limiter stamped it.
    QCOMPARE(Commands(*sim, 0x21).size(), size_t(1));
    // One bypass commit belongs to the store and one to the restore. The single 0x21 above shows
    // that the restore does not write the user data again, and the missing 0x43 below that the
    // timeslot commit is not reached once a day has failed.
    QCOMPARE(Commands(*sim, 0x46).size(), size_t(2));
    QVERIFY(!Commands(*sim, 0x06).empty());
    QVERIFY(Commands(*sim, 0x43).empty());
    QCOMPARE(sim->State().userName, std::string("Jane"));
    // The first limiter has to go before the next one starts, since the following Run() names no
    // --device.
    sim->Stop();
    m_Simulators.clear();

    // A model that cannot be configured through USB: nothing written.
    CLimiterSimulator* vrk2 = StartSimulator(Config(0));
    QVERIFY(vrk2);
    // The file is rewritten for model 0 so that it matches the limiter; the refusal then comes
    // from the model itself and not from a mismatch between the two.
    QVERIFY(WriteFile(file, CraftedFile(0)));
    r = Run({"load", file, "--installer", "Jane"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("cannot be configured through USB"), qPrintable(r.err));
    for (uint8_t code : WriteCodes())
        QVERIFY(Commands(*vrk2, code).empty());
}

void TestLimiterCtlFile::loadChecksBeforeWriting_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("entry"); // a settings entry whose limits are narrowed, or -1
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("says");
    // The file's range of -35 to -5 dB passes the checks on the file alone. It fails only against
    // this limiter, whose entry 6 goes no lower than -30.
    QTest::newRow("narrowed sound level range") << 3 << 6 << -30 << 10 << CraftedFile(3)
                                                << "the sound level range -35 to -5 dB must lie within -30 "
                                                   "to 10 dB, as the limiter reports for entry "
                                                   "6";
    QTest::newRow("threshold range outside its entry")
        << 3 << 5 << -15 << 6 << CraftedFile(3)
        << "the threshold range -20 to 3 dB must lie within -15 to 6 dB";
    QTest::newRow("sanction time outside its entry")
        << 3 << 2 << 10 << 20 << CraftedFile(3) << "the sanction time 25 s must lie within 10 to 20 s";
    // One step outside each limit, for an entry of one value and a range entry:
    // the file holds sanction time 25 s and threshold range -20 to 3 dB.
    QTest::newRow("sanction time one above the maximum")
        << 3 << 2 << 10 << 24 << CraftedFile(3) << "the sanction time 25 s must lie within 10 to 24 s";
    QTest::newRow("sanction time one below the minimum")
        << 3 << 2 << 26 << 60 << CraftedFile(3) << "the sanction time 25 s must lie within 26 to 60 s";
    QTest::newRow("threshold range one below the minimum")
        << 3 << 5 << -19 << 6 << CraftedFile(3)
        << "the threshold range -20 to 3 dB must lie within -19 to 6 dB";
    QTest::newRow("threshold range one above the maximum")
        << 3 << 5 << -24 << 2 << CraftedFile(3)
        << "the threshold range -20 to 3 dB must lie within -24 to 2 dB";
    // With entry -1 no limits are narrowed and the two zeros are not used. These rows test the
    // models alone, in both directions.
    QTest::newRow("ROVIVIV file, VRK3TS")
        << 3 << -1 << 0 << 0 << CraftedFile(4) << "A ROVIVIV file cannot be stored into a VRK3TS";
    QTest::newRow("VRK3TS file, ROVIVIV")
        << 4 << -1 << 0 << 0 << CraftedFile(3) << "A VRK3TS file cannot be stored into a ROVIVIV";
}

// A file that cannot be stored whole writes nothing at all, user data included.
void TestLimiterCtlFile::loadChecksBeforeWriting()
{
    QFETCH(int, model);
    QFETCH(int, entry);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(QByteArray, content);
    QFETCH(QString, says);
    CSimConfig config = Config(model);
    // Without an added range the simulator keeps the limits that Config() gives it. The casts to
    // int16_t are needed because a braced initialiser does not accept a narrowing int variable.
    if (entry >= 0)
        config.settingRanges.push_back(
            {static_cast<unsigned>(entry), static_cast<int16_t>(lowest), static_cast<int16_t>(highest)});
    CLimiterSimulator* sim = StartSimulator(config);
    QVERIFY(sim);
    // The snapshot includes the installer and the live values, so that the comparison at the end
    // also notices a change to the user data or to a level.
    const CSimHeld before = sim->Held(CSimHeld::WithInstaller | CSimHeld::WithLiveValues);
    const QString file = m_pRoot->filePath("file.vrk");
    QVERIFY(WriteFile(file, content));
    const Result r = Run({"load", file, "--installer", "Jane"});
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(says), qPrintable(r.err));
    for (uint8_t code : WriteCodes())
        QVERIFY2(Commands(*sim, code).empty(), qPrintable(QString::number(code, 16)));
    QVERIFY(sim->Held(CSimHeld::WithInstaller | CSimHeld::WithLiveValues) == before);
}

// Values right at the limits their entries report are stored.
void TestLimiterCtlFile::loadAtTheLimits()
{
    CSimConfig config = Config(3);
    // Lowest and highest are both the file's own value, so the entry accepts exactly 25 and the
    // load passes only if both bounds are inclusive. Entry 8 does the same for the threshold: -2.5
    // dB is -25 in tenths.
    config.settingRanges.push_back({2u, int16_t(25), int16_t(25)});
    config.settingRanges.push_back({8u, int16_t(-25), int16_t(-25)});
    config.settingRanges.push_back({5u, int16_t(-20), int16_t(3)});
    CLimiterSimulator* sim = StartSimulator(config);
    QVERIFY(sim);
    const QString file = m_pRoot->filePath("file.vrk");
    QVERIFY(WriteFile(file, CraftedFile(3)));
    const Result r = Run({"load", file, "--installer", "Jane"});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(sim->State().settings[2].value, uint16_t(25));
    // The state keeps raw 16-bit words, so -25 has to be converted the same way: it is held as
    // 65511, or 0xFFE7.
    QCOMPARE(sim->State().settings[8].value, uint16_t(int16_t(-25)));
}

// The scale rule refuses only the ROVIVIV's files and files for it: a VRK2TS
// file still loads into a VRK3TS.
void TestLimiterCtlFile::loadAcrossModelsOfOneScale()
{
    CLimiterSimulator* sim = StartSimulator(Config(3));
    QVERIFY(sim);
    const QString file = m_pRoot->filePath("vrk2ts.vrk");
    QVERIFY(WriteFile(file, CraftedFile(1)));
    const Result r = Run({"load", file, "--installer", "Jane"});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // A range entry packs two signed bytes into one word, the upper limit in the high byte and the
    // lower in the low byte. For -20 to 3 dB that is 0x0300 | 0xEC = 0x03EC. Without the uint8_t
    // cast the sign of -20 would overwrite the high byte.
    QCOMPARE(sim->State().settings[5].value, uint16_t((3 << 8) | uint8_t(-20)));
}

void TestLimiterCtlFile::loadRestoresAfterRefusal_data()
{
    // The rows follow the order of a store: user data (0x21), bypasses (0x45) and their commit
    // (0x46), settings (0x06), timeslot days (0x42) and their commit (0x43). A later row therefore
    // leaves more to be written back.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("after"); // commands of that code that pass first
    QTest::addColumn<QString>("says");
    const int refuse = int(ESimFault::Refuse);
    QTest::newRow("user data") << refuse << 0x21 << 0 << "Failed to store user data: ";
    // One 0x45 passes, so the second is refused, which the message calls bypass 2. Settings
    // entries also count from 1: five pass and entry 6 fails. Days count from 0, so after five the
    // refused one is day 5.
    QTest::newRow("bypass 2") << refuse << 0x45 << 1 << "Failed to transfer bypass data: bypass 2: ";
    QTest::newRow("bypass commit") << refuse << 0x46 << 0 << "Failed to store bypass data: ";
    // Five entries have already been changed when this one is refused, so the restore has to undo
    // part of a group as well as the finished bypasses.
    QTest::newRow("settings entry 6") << refuse << 0x06 << 5 << "Failed to set limiter settings: entry 6: ";
    // The limiter takes the value but answers with status 0, so the restore must also cover the
    // entry whose write was reported as failed.
    QTest::newRow("settings entry 3, taken but answered 0")
        << int(ESimFault::StatusZero) << 0x06 << 2 << "Failed to set limiter settings: entry 3: ";
    QTest::newRow("timeslot day 5") << refuse << 0x42 << 5 << "Failed to transfer timeslot data: day 5: ";
    QTest::newRow("timeslot commit") << refuse << 0x43 << 0 << "Failed to store timeslot data: ";
}

// A store the limiter refuses midway leaves it as it was: what was written is
// written back in the same order, with the same commits. Only the user data
// keeps this store's name (the limiter records every attempt), and the message says so.
void TestLimiterCtlFile::loadRestoresAfterRefusal()
{
    QFETCH(int, kind);
    QFETCH(int, command);
    QFETCH(int, after);
    QFETCH(QString, says);
    CLimiterSimulator* sim = StartSimulator(Config(3));
    QVERIFY(sim);
    const QString file = m_pRoot->filePath("ok.vrk");
    QVERIFY(WriteFile(file, CraftedFile(3)));
    // This first load gives the limiter a known configuration and the name Earlier, both of which
    // the checks below need to tell a restored state from an untouched one.
    QCOMPARE(Run({"load", file, "--installer", "Earlier"}).exitCode, 0);
    const CSimHeld before = sim->Held(CSimHeld::WithInstaller | CSimHeld::WithLiveValues);
    // The second file differs in settings, timeslots and bypasses, since a part that was equal in
    // both files could miss its restore unnoticed. Replacing the leading 1 of a level keeps it
    // valid: 11 becomes 21, still within 0 to 31.
    QByteArray other = CraftedFile(3);
    other.replace("finalwarningtime=25", "finalwarningtime=15").replace("resettime=45", "resettime=50");
    other.replace("-db=1", "-db=2")
        .replace("2-enabled=false\n", "2-enabled=true\n2-annualrepeat=false\n2-start=26-01-02_10:00\n"
                                      "2-end=26-01-03_10:00\n");
    QVERIFY(WriteFile(file, other));
    CSimFault fault;
    fault.kind = static_cast<ESimFault>(kind);
    fault.command = command;
    fault.after = static_cast<unsigned>(after);
    // The fault hits one command and is then gone. The restore sends the same codes again and
    // would otherwise be refused too, as in loadRefused().
    fault.once = true;
    sim->SetFault(fault);
    const Result r = Run({"load", file, "--installer", "Jane"});
    QVERIFY2(r.exitCode == 1, qPrintable(r.err));
    QVERIFY2(r.err.contains(says), qPrintable(r.err));
    // A refused name changed nothing, so there is nothing to restore.
    const bool nameStored = command != 0x21;
    QVERIFY2(r.err.contains("The previous configuration was restored.") == nameStored, qPrintable(r.err));
    QVERIFY2(
        r.err.contains("The last configuration is now recorded as made by Jane: the limiter records every "
                       "store attempt.") == nameStored,
        qPrintable(r.err));
    // The state must match the snapshot in everything but the installer. If the name itself was
    // refused, even that stays as Earlier.
    CSimHeld expected = before;
    if (nameStored)
        expected.installer = "Jane";
    QVERIFY(sim->Held(CSimHeld::WithInstaller | CSimHeld::WithLiveValues) == expected);
    // The count of two holds for every row: a refused 0x21 is recorded as well, and the restore
    // sends none.
    QCOMPARE(Commands(*sim, 0x21).size(), size_t(2)); // the earlier store's and this one's
}

// A store that cannot be confirmed is neither a success nor a mismatch. The load must fail with
// its own message and must not claim that the limiter holds something else.
void TestLimiterCtlFile::loadReadBackUnanswered()
{
    const QString file = m_pRoot->filePath("ok.vrk");
    QVERIFY(WriteFile(file, CraftedFile(3)));
    CLimiterSimulator* sim = StartSimulator(Config(3));
    QVERIFY(sim);
    // Everything is written; only the read-back of the user data goes unanswered.
    CSimFault fault;
    fault.kind = ESimFault::NoReply;
    fault.command = 0x20;
    sim->SetFault(fault);
    const Result r = Run({"load", file, "--installer", "Jane"});
    QVERIFY2(r.exitCode == 1, qPrintable(r.err));
    // A single timeslot commit shows that the store ran to its last step and that the unanswered
    // read did not set off a restore, which would have committed again.
    QCOMPARE(Commands(*sim, 0x43).size(), size_t(1));
    QVERIFY2(
        r.err.startsWith("limiterctl: the limiter's configuration could not be confirmed: reading the user "
                         "data back failed: "),
        qPrintable(r.err));
    QVERIFY2(!r.err.contains("does not hold"), qPrintable(r.err));
    // Standard output stays empty, so a script reading it finds no report of success.
    QVERIFY(r.out.isEmpty());
}

// Save can fail for two reasons here: the limiter holds a configuration that is not valid, or the
// target path cannot be written. The first must be noticed before a file is created.
void TestLimiterCtlFile::saveUnwritable()
{
    // A yearly bypass across New Year is one that the bypass editor refuses.
    CSimConfig config = Config(3);
    config.bypassEntries = {{0, 20, 31, 12, 100, 0, 4, 1, 1, 100}};
    CLimiterSimulator* sim = StartSimulator(config);
    QVERIFY(sim);
    Result r = Run({"save", m_pRoot->filePath("venue.vrk")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("Configuration has not been saved! Bypass 1 is not valid."), qPrintable(r.err));
    QVERIFY(!QFile::exists(m_pRoot->filePath("venue.vrk")));

    // Loading a valid file replaces the bypass that stopped the first save. Without this step the
    // second save would fail for the same reason again and never get as far as the path.
    QVERIFY(WriteFile(m_pRoot->filePath("ok.vrk"), CraftedFile(3)));
    QCOMPARE(Run({"load", m_pRoot->filePath("ok.vrk"), "--installer", "Jane"}).exitCode, 0);
    // "plain" is an ordinary file, so a path that uses it as a folder cannot be opened for
    // writing.
    QVERIFY(WriteFile(m_pRoot->filePath("plain"), "x"));
    r = Run({"save", m_pRoot->filePath("plain/venue.vrk")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("Failed to save the limiter configuration") &&
                 r.err.contains("cannot be written"),
             qPrintable(r.err));
    QVERIFY(!r.out.contains("successfully"));
}

// Save does not create folders. Two levels are missing, and the message names the whole parent
// path; the last check makes sure that not even the outer folder was made.
void TestLimiterCtlFile::saveIntoMissingFolder()
{
    CLimiterSimulator* sim = StartSimulator(Config(0));
    QVERIFY(sim);
    const Result r = Run({"save", m_pRoot->filePath("missing/deeper/venue")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("the folder " + m_pRoot->filePath("missing/deeper") + " does not exist"),
             qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
    QVERIFY(!QFileInfo::exists(m_pRoot->filePath("missing")));
}

// The disk: 64 KiB, the saved file and a filler leave one page, which
// the lock file takes. The save fails with the reason; the file stays as it was.
void TestLimiterCtlFile::saveOnFullDisk()
{
    CSmallDisk disk;
    // Where the small disk cannot be mounted the test is skipped with the reason, not failed.
    if (!disk.IsMounted())
        QSKIP(qPrintable(disk.Reason()));
    CLimiterSimulator* sim = StartSimulator(Config(3));
    QVERIFY(sim);
    const QString venue = disk.FilePath(QStringLiteral("venue.vrk"));
    // The first save has to come before the disk is filled; it supplies the old file that the
    // failed save must preserve.
    QCOMPARE(Run({"save", venue}).exitCode, 0);
    QFile saved(venue);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray old = saved.readAll();
    saved.close();
    QVERIFY(WriteFile(m_pRoot->filePath("other.vrk"), CraftedFile(3)));
    // The limiter's configuration is changed between the saves, so the second one would write
    // different content. With an unchanged limiter, an overwritten file could look the same as a
    // preserved one.
    QCOMPARE(Run({"load", m_pRoot->filePath("other.vrk"), "--installer", "Jane"}).exitCode, 0);
    QVERIFY(disk.Fill(14));

    const Result r = Run({"save", venue});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("No space left on device") && r.err.contains("left as it was"),
             qPrintable(r.err));
    QVERIFY(!r.out.contains("successfully"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), old);
    // Besides the untouched content, no lock file or partly written file may stay behind.
    QCOMPARE(disk.Files(), QStringList{QStringLiteral("venue.vrk")});
}

// Only the file's own name decides: a folder named like a configuration file adds nothing.
void TestLimiterCtlFile::saveAddsExtensionInAnyFolder()
{
    QVERIFY(StartSimulator(Config(3)));
    QVERIFY(QDir(m_pRoot->path()).mkdir(QStringLiteral("venues.vrk")));
    // The path as a whole contains .vrk, but the file name "club" does not, so the extension is
    // still added. The last check rules out a second file under the bare name.
    const Result r = Run({"save", m_pRoot->filePath("venues.vrk/club")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(QFileInfo(m_pRoot->filePath("venues.vrk/club.vrk")).isFile());
    QVERIFY(!QFileInfo::exists(m_pRoot->filePath("venues.vrk/club")));
}

// All three commands get the name without its extension. Save adds .vrk, and load and diff must
// arrive at that same file; the limiter then holds what the file says and diff prints nothing.
void TestLimiterCtlFile::saveLoadAndDiffByTheSameName()
{
    QVERIFY(StartSimulator(Config(3)));
    const QString venue = m_pRoot->filePath("venue");
    Result r = Run({"save", venue});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains(venue + ".vrk"), qPrintable(r.out + r.err));
    r = Run({"load", venue, "--installer", "Jane"});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    r = Run({"diff", venue});
    QVERIFY2(r.exitCode == 0 && r.out.isEmpty(), qPrintable(r.out + r.err));
}

// The two rows with dates only are the demanding ones, because there the limiter cannot hold the
// file's bypass times.
void TestLimiterCtlFile::diffAfterLoad_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("bypassFormat");
    QTest::newRow("VRK2TS, dates only") << 1 << 0;
    QTest::newRow("VRK3TS, dates only") << 3 << 0;
    QTest::newRow("ROVIVIV, 120 dB up") << 4 << 1;
}

void TestLimiterCtlFile::diffAfterLoad()
{
    QFETCH(int, model);
    QFETCH(int, bypassFormat);
    CSimConfig config = Config(model);
    config.bypassFormat = static_cast<uint8_t>(bypassFormat);
    CLimiterSimulator* sim = StartSimulator(config);
    QVERIFY(sim);
    const QString file = m_pRoot->filePath("venue.vrk");
    QVERIFY(WriteFile(file, CraftedFile(model)));
    // Comparing before the load proves that diff does find differences in this file, so the empty
    // result afterwards means something.
    Result r = Run({"diff", file});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.out.contains("Limiter/thresholdrangemin: file=-20 limiter="), qPrintable(r.out));
    QCOMPARE(Run({"load", file, "--installer", "Jane"}).exitCode, 0);
    // What load stored is what diff expects, whatever the limiter keeps of bypass times.
    r = Run({"diff", file});
    QVERIFY2(r.exitCode == 0 && r.out.isEmpty() && r.err.isEmpty(), qPrintable(r.out + r.err));
}

void TestLimiterCtlFile::diff_data()
{
    // The limiter keeps the crafted file as loaded; from and to then edit the copy on disk. In the
    // expected lines "file" is therefore the edited value and "limiter" the original one.
    QTest::addColumn<QByteArray>("from"); // replaced in the stored file
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("equal") << QByteArray() << QByteArray() << 0 << QStringList();
    QTest::newRow("one slot") << QByteArray("2-1-db=11\n") << QByteArray("2-1-db=5\n") << 1
                              << QStringList{"Timeslots/2-1-db: file=5 limiter=11"};
    QTest::newRow("one bypass") << QByteArray("1-end=25-07-14_02:15") << QByteArray("1-end=25-07-15_02:15")
                                << 1
                                << QStringList{"Bypasses/1-end: file=25-07-15_02:15 limiter=25-07-14_02:15"};
    QTest::newRow("one setting") << QByteArray("resettime=45") << QByteArray("resettime=50") << 1
                                 << QStringList{"VRK3Settings/resettime: file=50 limiter=45"};
    QTest::newRow("a level") << QByteArray("threshold=-2.5\n") << QByteArray("threshold=-3\n") << 1
                             << QStringList{"Softpanel/threshold: file=-3 limiter=-2.5"};
    // A VRK3 file has no calendar: the limiter's timeslots and bypasses stay as they are.
    QTest::newRow("other model") << QByteArray("model=VRK3TS") << QByteArray("model=VRK3") << 1
                                 << QStringList{"Limiter/model: file=VRK3 limiter=VRK3TS"};
    QTest::newRow("invalid file") << QByteArray("model=VRK3TS") << QByteArray("model=VRK9") << 2
                                  << QStringList();
    // Values a load would refuse are shown as the file has them, not as they would be held.
    QTest::newRow("level beyond the limiter's")
        << QByteArray("threshold=-2.5\n") << QByteArray("threshold=-99\n") << 1
        << QStringList{"Softpanel/threshold: file=-99 limiter=-2.5"};
    QTest::newRow("time after midnight") << QByteArray("0-0-time=60\n") << QByteArray("0-0-time=2000\n") << 1
                                         << QStringList{"Timeslots/0-0-time: file=2000 limiter=60"};
    // Replacing the whole line with nothing removes the key. A missing key makes the file invalid,
    // exit code 2, and is not reported as a difference.
    QTest::newRow("incomplete") << QByteArray("resettime=45\n") << QByteArray() << 2 << QStringList();
    // A text editor's byte-order mark and a last line without its end change nothing.
    QTest::newRow("text editor") << QByteArray("[Limiter]") << QByteArray("\xEF\xBB\xBF[Limiter]") << 0
                                 << QStringList();
}

void TestLimiterCtlFile::diff()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);

    CLimiterSimulator* sim = StartSimulator(Config(3));
    QVERIFY(sim);
    const QString file = m_pRoot->filePath("venue.vrk");
    QVERIFY(WriteFile(file, CraftedFile(3)));
    QCOMPARE(Run({"load", file, "--installer", "Jane"}).exitCode, 0);
    // The load has just sent write commands. Clearing the trace leaves the final check with what
    // diff sends.
    sim->ClearTrace();

    QByteArray changed = CraftedFile(3);
    if (!from.isEmpty())
    {
        // If CraftedFile() changed and the pattern no longer matched, the file would stay equal
        // and the row would fail with a misleading result; this check names the pattern instead.
        QVERIFY2(changed.contains(from), from.constData());
        changed.replace(from, to);
    }
    // This row also loses its final newline, which from and to cannot express. It is found by its
    // tag, so renaming the row in diff_data() means changing this line too.
    if (QByteArray(QTest::currentDataTag()) == "text editor")
        changed.chop(1);
    QVERIFY(WriteFile(file, changed));
    const Result r = Run({"diff", file});
    QCOMPARE(r.exitCode, exitCode);
    // The output ends with a newline; skipping empty parts keeps that from adding an empty last
    // entry. The lists are compared whole, so an extra difference or another order fails as well.
    const QStringList got = r.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(got, lines);
    if (exitCode == 2)
        QVERIFY2(r.err.contains("Invalid Limiter configuration file!"), qPrintable(r.err));
    else
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    // Comparing writes nothing.
    for (uint8_t code : WriteCodes())
        QVERIFY2(Commands(*sim, code).empty(), qPrintable(QString::number(code, 16)));
}

QTEST_GUILESS_MAIN(TestLimiterCtlFile)
#include "tst_limiterctlfile.moc"

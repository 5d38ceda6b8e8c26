// limiterctl run in-process against simulated limiters published under a
// private ZELVO_HID_ROOT and found through the real Linux backend.
#include "climiterctl.h"
#include "climitersession.h"
#include "climitersimulator.h"
#include "csysteminfo.h"
#include "ctlfixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

// QObject has to be the first base for moc. QTest calls init() and cleanup() around each data row,
// so a row starts with a new folder and no simulators, and nothing a row does to a limiter carries
// over to the next.
class TestLimiterCtl : public QObject, public CCtlFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void usage_data();
    void usage();
    void noLimiter_data();
    void noLimiter();
    void showJson_data();
    void showJson();
    void showText();
    void showFailsWithoutOutput();
    void syncClock();
    void syncClockRefused_data();
    void syncClockRefused();
    void syncClockWritesNameWhenClockRefused();
    void installerNameForShortReports_data();
    void installerNameForShortReports();
    void chooseDevice();
    void busyLimiter();
    void claimNeedsNoRuntimeDirectory();
    void resultsNotWritten_data();
    void resultsNotWritten();
    void foreignTextMadePrintable_data();
    void foreignTextMadePrintable();
};
void TestLimiterCtl::init()
{
    // When this check fails, QTest skips the test function, so no test runs without its folder.
    QVERIFY(Init());
}

void TestLimiterCtl::cleanup()
{
    Cleanup();
}

// ---------------------------------------------------------------- exit codes

void TestLimiterCtl::usage_data()
{
    // No simulator is started for these rows, so status 2 has to come from the command line alone;
    // a valid line that finds no limiter ends with 1, as noLimiter() shows.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");

    QTest::newRow("no command") << QStringList{} << 2 << "Usage: limiterctl";
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << "unknown command \"frobnicate\"";
    QTest::newRow("save without file") << QStringList{"save"} << 2 << "save needs the configuration file";
    QTest::newRow("save two files") << QStringList{"save", "a.vrk", "b.vrk"} << 2
                                    << "takes no argument \"b.vrk\"";
    QTest::newRow("installer on save")
        << QStringList{"save", "a.vrk", "--installer", "A"} << 2 << "--installer does not apply to save";
    QTest::newRow("load without name") << QStringList{"load", "a.vrk"} << 2 << "load needs --installer NAME";
    // A blank name is a different mistake from a missing one: the option is there, but nothing is
    // left once the spaces are trimmed.
    QTest::newRow("load blank name") << QStringList{"load", "a.vrk", "--installer", " "} << 2
                                     << "installer name is required";
    QTest::newRow("load without file")
        << QStringList{"load", "--installer", "A"} << 2 << "load needs the configuration file";
    QTest::newRow("unknown option") << QStringList{"show", "--bogus"} << 2 << "bogus";
    QTest::newRow("extra argument") << QStringList{"show", "now"} << 2 << "takes no argument";
    QTest::newRow("json on list") << QStringList{"list", "--json"} << 2 << "--json does not apply to list";
    QTest::newRow("identify on show")
        << QStringList{"show", "-i"} << 2 << "--identify does not apply to show";
    QTest::newRow("installer on show")
        << QStringList{"show", "--installer", "A"} << 2 << "--installer does not apply to show";
    QTest::newRow("sync-clock without name") << QStringList{"sync-clock"} << 2 << "--installer NAME";
    QTest::newRow("sync-clock blank name")
        << QStringList{"sync-clock", "--installer", "  "} << 2 << "installer name is required";
    QTest::newRow("device without node") << QStringList{"show", "--device"} << 2 << "device";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "sync-clock --installer NAME";
    // Help is given even after an unknown option, and in the next row even though load lacks its
    // file and its name.
    QTest::newRow("help before a mistake") << QStringList{"--bogus", "--help"} << 0 << "Usage: limiterctl";
    QTest::newRow("help after a command") << QStringList{"load", "-h"} << 0 << "Usage: limiterctl";
    // Matched only up to the major number, so a new minor version does not break the row.
    QTest::newRow("version") << QStringList{"show", "--version", "--bogus"} << 0 << "limiterctl 3.";
}

void TestLimiterCtl::usage()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    const Result r = Run(args);
    QCOMPARE(r.exitCode, exitCode);
    // Results on the output stream, refusals on the error stream.
    QVERIFY2((exitCode == 0 ? r.out : r.err).contains(says), qPrintable(r.out + r.err));
    // The other stream must stay empty, so redirected results never have a message mixed in.
    QVERIFY2((exitCode == 0 ? r.err : r.out).isEmpty(), qPrintable(r.out + r.err));
}

void TestLimiterCtl::noLimiter_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    // Every command says it the same way, on the error stream, with the same status.
    QTest::newRow("list") << QStringList{"list"} << "limiterctl: No limiter found.\n";
    QTest::newRow("list --identify") << QStringList{"list", "-i"} << "limiterctl: No limiter found.\n";
    QTest::newRow("show") << QStringList{"show", "--json"} << "limiterctl: No limiter found.\n";
    QTest::newRow("sync-clock") << QStringList{"sync-clock", "--installer", "A"}
                                << "limiterctl: No limiter found.\n";
    QTest::newRow("save") << QStringList{"save", "venue"} << "limiterctl: No limiter found.\n";
    // When a node was named, its name stands in front of the same message.
    QTest::newRow("list, named node")
        << QStringList{"list", "--device", "hidraw7"} << "limiterctl: hidraw7: No limiter found.\n";
    QTest::newRow("named node") << QStringList{"show", "--device", "hidraw7"}
                                << "limiterctl: hidraw7: No limiter found.\n";
}

void TestLimiterCtl::noLimiter()
{
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    // The HID class is there, with nothing in it.
    QVERIFY(QDir(m_pRoot->path()).mkpath(QStringLiteral("sys/class/hidraw")));
    const Result r = Run(args);
    // Finding nothing is status 1; status 2 is kept for lines the user has to change.
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, says);
    QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
}

// ---------------------------------------------------------------- show

void TestLimiterCtl::showJson_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("bypassFormat");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QJsonValue>("currentTimeslot");
    QTest::addColumn<QJsonValue>("currentBypass");

    // Days count from Monday as 0 and slots from 0. 8 May 2024 is a Wednesday, so noon gives day 2
    // and slot 1, the one that starts at 09:00. 31 December 2024 is a Tuesday, and 23:00 is past
    // the 22:00 start, which gives day 1 and slot 2.
    const QJsonObject wednesdayDay{{"day", 2}, {"slot", 1}};
    const QJsonObject tuesdayEvening{{"day", 1}, {"slot", 2}};
    // On this evening the yearly entry 0, from 20:00 to 23:59 on 31 December, is running, so the
    // current bypass is 0. In the other rows no entry covers the time, or the model has no
    // calendar, and a null value is expected.
    QTest::newRow("VRK3TS") << 3 << 1 << "2024-05-08 12:00:00" << QJsonValue(wednesdayDay) << QJsonValue();
    QTest::newRow("ROVIVIV on New Year's Eve")
        << 4 << 1 << "2024-12-31 23:00:00" << QJsonValue(tuesdayEvening) << QJsonValue(0);
    QTest::newRow("VRK2TS with dates only")
        << 1 << 0 << "2024-05-08 12:00:00" << QJsonValue(wednesdayDay) << QJsonValue();
    QTest::newRow("VRK2 without calendar") << 0 << 1 << "2024-05-08 12:00:00" << QJsonValue() << QJsonValue();
}

void TestLimiterCtl::showJson()
{
    QFETCH(int, model);
    QFETCH(int, bypassFormat);
    QFETCH(QString, clock);
    QFETCH(QJsonValue, currentTimeslot);
    QFETCH(QJsonValue, currentBypass);

    CSimConfig config = Config(model, clock.toLatin1().constData());
    config.bypassFormat = static_cast<uint8_t>(bypassFormat);
    CLimiterSimulator* sim = StartSimulator(config);
    QVERIFY(sim);

    const Result r = Run({"show", "--json"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    const QJsonObject j = ParseJson(r.out);
    // The expected values come from the simulator's own state, so the test follows its defaults
    // instead of repeating them.
    const CSimDeviceState state = sim->State();

    QCOMPARE(j["model"].toString(), QString::fromStdString(CSimConfig::ModelName(model)));
    QCOMPARE(j["modelCode"].toInt(), model);
    QCOMPARE(j["firmware"].toString(), CSystemInfo::VersionText(config.softwareVersion));
    QCOMPARE(j["serial"].toString(), QString::fromStdString(config.EffectiveSerial()));
    // The simulated clock runs on, so only the first 15 characters are compared, with a T for the
    // space: 2024-05-08T12:0 still matches at 12:09:59.
    QVERIFY2(j["clock"].toString().startsWith(clock.left(15).replace(' ', 'T')), qPrintable(r.out));

    const QJsonArray settings = j["settings"].toArray();
    QCOMPARE(settings.size(), static_cast<int>(state.settings.size()));
    for (int i = 0; i < settings.size(); ++i)
    {
        const QJsonObject s = settings[i].toObject();
        const CSimDeviceState::Setting& expected = state.settings[i];
        // Types 3 to 6 hold a signed 16-bit number, the others a single byte. A raw 0xFFF6 is
        // therefore expected as -10 for the first kind and as 0xF6 = 246 for the second.
        const bool twoByte = expected.type >= 3 && expected.type <= 6;
        QCOMPARE(s["index"].toInt(), i);
        QCOMPARE(s["value"].toInt(), twoByte ? static_cast<int16_t>(expected.value) : expected.value & 0xFF);
        QCOMPARE(s["min"].toInt(), static_cast<int>(expected.minimum));
        QCOMPARE(s["max"].toInt(), static_cast<int>(expected.maximum));
        QCOMPARE(s["name"].toString(), QString::fromLatin1(expected.name.c_str()));
    }
    // The range entries also give their bounds: threshold range -24 to 0 dB.
    QCOMPARE(settings[5].toObject()["lower"].toInt(), -24);
    QCOMPARE(settings[5].toObject()["upper"].toInt(), 0);

    QCOMPARE(j["currentTimeslot"], currentTimeslot);
    QCOMPARE(j["currentBypass"], currentBypass);
    // The model without a calendar ends its test in this block, because the checks further down
    // index into a week and a bypass list it does not have. Its userdata is null, unlike the
    // object with an empty name that a calendar model gives before anyone has stored a name.
    if (model == 0)
    {
        QCOMPARE(j["calendar"].toBool(), false);
        QVERIFY(j["timeslots"].toArray().isEmpty());
        QVERIFY(j["bypasses"].toArray().isEmpty());
        QVERIFY(j["userdata"].isNull());
        QVERIFY(Commands(*sim, 0x40).empty()); // no calendar command to a model without one
        QVERIFY(Commands(*sim, 0x20).empty());
        return;
    }

    const QJsonArray week = j["timeslots"].toArray();
    QCOMPARE(week.size(), 7);
    for (int d = 0; d < 7; ++d)
    {
        const QJsonArray day = week[d].toArray();
        QCOMPARE(day.size(), 3);
        for (int s = 0; s < 3; ++s)
        {
            // A slot takes three bytes, minute, hour and level, so slot s begins at offset 3 * s.
            // The bytes 30, 8, 5 would read as 8 * 60 + 30 = 510 minutes and level 5.
            const uint8_t* bytes = state.timeslots[d].data() + 3 * s;
            QCOMPARE(day[s].toObject()["minutes"].toInt(), bytes[1] * 60 + bytes[0]);
            QCOMPARE(day[s].toObject()["level"].toInt(), static_cast<int>(bytes[2]));
        }
    }
    QCOMPARE(week[4].toArray()[2].toObject()["minutes"].toInt(), 23 * 60); // Friday evening starts later

    const QJsonArray bypasses = j["bypasses"].toArray();
    QCOMPARE(bypasses.size(), 10);
    const bool full = bypassFormat != 0;
    QCOMPARE(j["bypassTimes"].toBool(), full);
    const QJsonObject newYearsEve = bypasses[0].toObject();
    QCOMPARE(newYearsEve["enabled"].toBool(), true);
    QCOMPARE(newYearsEve["annual"].toBool(), true);
    // With bypass format 0 the times are lost and both ends read 00:59, so the 20:00 and 23:59 of
    // this entry come out alike; the dates are kept. The bypassTimes flag tells a reader of the
    // JSON which of the two cases applies.
    QCOMPARE(newYearsEve["start"].toString(), full ? QString("00-12-31_20:00") : QString("00-12-31_00:59"));
    QCOMPARE(newYearsEve["end"].toString(), full ? QString("00-12-31_23:59") : QString("00-12-31_00:59"));
    const QJsonObject newYear = bypasses[1].toObject();
    QCOMPARE(newYear["annual"].toBool(), true);
    QCOMPARE(newYear["start"].toString(), full ? QString("00-01-01_00:00") : QString("00-01-01_00:59"));
    QCOMPARE(newYear["end"].toString(), full ? QString("00-01-01_04:00") : QString("00-01-01_00:59"));
    const QJsonObject festival = bypasses[2].toObject();
    QCOMPARE(festival["annual"].toBool(), false);
    QCOMPARE(festival["start"].toString(), full ? QString("25-07-12_18:00") : QString("25-07-12_00:59"));
    QCOMPARE(festival["end"].toString(), full ? QString("25-07-14_02:00") : QString("25-07-14_00:59"));
    // The whole objects are compared, so a stray key in an unused entry fails as well.
    for (int i = 3; i < 10; ++i)
        QCOMPARE(bypasses[i].toObject(),
                 (QJsonObject{{"enabled", false}, {"annual", false}, {"start", ""}, {"end", ""}}));

    // A limiter that never received user data: no name, no date.
    QVERIFY(j["userdata"].isObject());
    QCOMPARE(j["userdata"].toObject()["installer"].toString(), QString());
    QVERIFY(j["userdata"].toObject()["time"].isNull());

    // Reading changes nothing.
    QVERIFY(Commands(*sim, 0x02).empty());
    QVERIFY(Commands(*sim, 0x21).empty());
    QVERIFY(Commands(*sim, 0x06).empty());
}

void TestLimiterCtl::showText()
{
    QVERIFY(StartSimulator(Config(3)));
    const Result r = Run({"show"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains("Model:     VRK3TS"), qPrintable(r.out));
    // The last digit of the minute is left open because the simulated clock goes on.
    QVERIFY2(r.out.contains("Clock:     2024-05-08 12:0"), qPrintable(r.out));
    // The text counts bypasses from 1, the JSON array from 0: this line is bypasses[0] of
    // showJson(). A yearly entry is shown without a year.
    QVERIFY2(r.out.contains("   1  on   12-31 20:00 to 12-31 23:59  every year"), qPrintable(r.out));
    QVERIFY2(r.out.contains("   2  on   01-01 00:00 to 01-01 04:00  every year"), qPrintable(r.out));
    QVERIFY2(r.out.contains("  10  off"), qPrintable(r.out));
    QVERIFY2(r.out.contains("Current bypass: None"), qPrintable(r.out));
    // Slots are counted from 1 here too; noon on this Wednesday is slot 1 in the JSON and slot 2
    // in the text.
    QVERIFY2(r.out.contains(", slot 2"), qPrintable(r.out));
    // Values as the window shows them: signed dB, ranges from the lower bound to the upper.
    QVERIFY2(r.out.contains(QString::fromUtf8("  Threshold range:           \u221224 \u2026 0 dB\n")),
             qPrintable(r.out));
    // The minus is U+2212 and not a hyphen, so the expected text has to go through fromUtf8(). The
    // columns are part of the check: a shorter level is padded so that the next time lines up.
    QVERIFY2(r.out.contains(QString::fromUtf8("00:00 \u221210 dB  09:00 0 dB    22:00 \u22126 dB\n")),
             qPrintable(r.out));
}

void TestLimiterCtl::showFailsWithoutOutput()
{
    // A limiter that stops answering half-way: nothing on stdout, the reason on stderr.
    CLimiterSimulator* sim = StartSimulator(Config(3));
    QVERIFY(sim);
    // The fault concerns this one code, so the other requests are still answered and the command
    // gets part of the way before it fails.
    sim->SetFault(ESimFault::NoReply, 0x44); // the bypass entries
    const Result r = Run({"show", "--json"});
    QCOMPARE(r.exitCode, 1);
    // The results may only be written once everything has been read; otherwise a script would
    // receive JSON that is cut off in the middle.
    QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
    QVERIFY2(r.err.contains("limiterctl: reading bypass 1 failed: "), qPrintable(r.err));
}

// ---------------------------------------------------------------- sync-clock

void TestLimiterCtl::syncClock()
{
    CLimiterSimulator* sim = StartSimulator(Config(4));
    QVERIFY(sim);
    // The blanks around the name are there on purpose: they must be gone from the bytes checked
    // below.
    const Result r = Run({"sync-clock", "--installer", " Jane Roe "});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains("Limiter clock is now synchronized."), qPrintable(r.out + r.err));

    // 2031-03-04 05:06:07, a Tuesday (weekday 1), then the trimmed name with its zero byte.
    const auto clocks = Commands(*sim, 0x02);
    QCOMPARE(clocks.size(), size_t(1));
    // After the code and a zero come 7, 6, 5 for 05:06:07, seconds first, then day 4, month 3,
    // year 31 counted from 2000, and weekday 1 with Monday as 0. Only these ten bytes are
    // compared; the rest of the payload is left open.
    QCOMPARE(std::vector<uint8_t>(clocks[0].begin(), clocks[0].begin() + 10),
             (std::vector<uint8_t>{0x02, 0, 7, 6, 5, 4, 3, 31, 1, 7}));
    const auto names = Commands(*sim, 0x21);
    QCOMPARE(names.size(), size_t(1));
    // Byte 2 is the length and includes the zero byte: Jane Roe has 8 characters, so 9 bytes are
    // taken from offset 3. The literal is given the same length of 9, which takes in its own
    // terminator.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(names[0].data()) + 3, names[0][2]),
             QByteArray("Jane Roe", 9));
    // The clock came first, so the limiter stamped the name with the new time.
    const auto trace = sim->Trace();
    // Commands() says nothing about the order of two different codes, so the positions are looked
    // up in the trace itself. The start value -1 means not found, and it has to be ruled out for
    // the clock, since -1 would also be smaller than any position of the name.
    int clockAt = -1, nameAt = -1;
    for (int i = 0; i < static_cast<int>(trace.size()); ++i)
        if (trace[i].direction == CSimTraceEntry::In)
        {
            if (trace[i].Code() == 0x02)
                clockAt = i;
            if (trace[i].Code() == 0x21)
                nameAt = i;
        }
    QVERIFY(clockAt >= 0 && clockAt < nameAt);

    const CSimDeviceState state = sim->State();
    QVERIFY(state.clockSet);
    // The clock has run on since it was set, so again the minute is matched only in part.
    QVERIFY2(QString::fromStdString(state.clock).startsWith("2031-03-04 05:0"), state.clock.c_str());
    QCOMPARE(state.userName, std::string("Jane Roe"));

    // A second command, with a CLimiterCtl of its own, reads the name back, which shows that it
    // comes from the limiter and not from anything the first command kept.
    const QJsonObject j = ParseJson(Run({"show", "--json"}).out);
    QCOMPARE(j["userdata"].toObject()["installer"].toString(), QString("Jane Roe"));
    QVERIFY(j["userdata"].toObject()["time"].toString().startsWith("2031-03-04T05:0"));
}

void TestLimiterCtl::syncClockRefused_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");

    // A limiter that cannot be configured is status 1, because no other command line would help; a
    // name that is too long is status 2. The limit is inclusive: 49 bytes pass and 50 do not.
    QTest::newRow("VRK2 cannot be configured")
        << 0 << "Jane" << 1 << "This Limiter model cannot be configured through USB.";
    QTest::newRow("VRK3 cannot be configured")
        << 2 << "Jane" << 1 << "This Limiter model cannot be configured through USB.";
    QTest::newRow("name over 49 bytes") << 3 << QString(50, 'x') << 2 << "at most 49 bytes";
    QTest::newRow("name of 49 bytes fits") << 3 << QString(49, 'x') << 0 << "synchronized";
}

void TestLimiterCtl::syncClockRefused()
{
    QFETCH(int, model);
    QFETCH(QString, name);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    CLimiterSimulator* sim = StartSimulator(Config(model));
    QVERIFY(sim);
    const Result r = Run({"sync-clock", "--installer", name});
    QCOMPARE(r.exitCode, exitCode);
    // The streams are joined because the table holds both outcomes, and a success is reported on
    // the output stream while a refusal goes to the error stream.
    QVERIFY2((r.out + r.err).contains(says), qPrintable(r.out + r.err));
    if (exitCode != 0)
    {
        // Refused before anything was written.
        QVERIFY(Commands(*sim, 0x02).empty());
        QVERIFY(Commands(*sim, 0x21).empty());
    }
}

void TestLimiterCtl::syncClockWritesNameWhenClockRefused()
{
    // As the clock button: the name is recorded even when the clock is refused,
    // and the refusal is the command's result.
    CLimiterSimulator* sim = StartSimulator(Config(3));
    QVERIFY(sim);
    // The fault applies to the clock command alone, so the name command 0x21 still gets through to
    // the limiter.
    sim->SetFault(ESimFault::StatusZero, 0x02);
    const Result r = Run({"sync-clock", "--installer", "Jane"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("Failed to synchronize the limiter clock"), qPrintable(r.err));
    // With half of the work done there must be no message of success next to the refusal.
    QVERIFY(!r.out.contains("synchronized"));
    QCOMPARE(Commands(*sim, 0x21).size(), size_t(1));
    QCOMPARE(sim->State().userName, std::string("Jane"));
}

// A limiter whose input reports carry 32 bytes returns a name of at most 23
// bytes with its clock: a longer one is refused before the clock or any
// setting is written.
void TestLimiterCtl::installerNameForShortReports_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("nameBytes");
    QTest::addColumn<int>("exitCode");
    // Both commands store the name, so both have to keep the limit. 23 bytes leave 9 of the
    // report's 32 for the rest of the reply; with 24 the command is refused as a usage problem.
    QTest::newRow("sync-clock, 24 bytes") << "sync-clock" << 24 << 2;
    QTest::newRow("sync-clock, 23 bytes") << "sync-clock" << 23 << 0;
    QTest::newRow("load, 24 bytes") << "load" << 24 << 2;
    QTest::newRow("load, 23 bytes") << "load" << 23 << 0;
}

void TestLimiterCtl::installerNameForShortReports()
{
    QFETCH(QString, command);
    QFETCH(int, nameBytes);
    QFETCH(int, exitCode);
    CSimConfig config = Config(3);
    // Set before StartSimulator(), which builds the simulator from this configuration.
    config.inputPayload = 32;
    CLimiterSimulator* sim = StartSimulator(config);
    QVERIFY(sim);
    QStringList args{command};
    if (command == QLatin1String("load"))
    {
        // load gets a complete file made for the same model as the simulator, so the file gives no
        // other reason for a refusal.
        const QString file = m_pRoot->filePath("venue.vrk");
        QVERIFY(WriteFile(file, CraftedFile(3)));
        args << file;
    }
    const Result r = Run(args << "--installer" << QString(nameBytes, 'x'));
    QCOMPARE(r.exitCode, exitCode);
    if (exitCode == 0)
    {
        QCOMPARE(sim->State().userName, std::string(nameBytes, 'x'));
        return;
    }
    QVERIFY2(r.err.contains("at most 23 bytes"), qPrintable(r.err));
    // The full list of write codes is checked, and not just clock and name, because load also has
    // settings, timeslots and bypasses to write and might have begun with those.
    for (uint8_t code : WriteCodes())
        QVERIFY2(Commands(*sim, code).empty(), qPrintable(QString::number(code, 16)));
}

// ---------------------------------------------------------------- choosing a limiter

void TestLimiterCtl::chooseDevice()
{
    CSimConfig first = Config(3);
    // The node names are set by hand, so that the command lines and the expected messages below
    // can use them.
    first.deviceName = "hidraw1";
    CSimConfig second = Config(4);
    second.deviceName = "hidraw2";
    CLimiterSimulator* simFirst = StartSimulator(first);
    CLimiterSimulator* simSecond = StartSimulator(second);
    QVERIFY(simFirst && simSecond);

    // Without --device: a usage problem, both named, nothing sent.
    for (const QStringList& args : {QStringList{"show"}, QStringList{"sync-clock", "--installer", "Jane"}})
    {
        const Result r = Run(args);
        // Status 2 and not 1: the limiters are there, and the user has to add an option.
        // sync-clock is tried as well as show, since a guess by a command that writes would change
        // the wrong limiter.
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains("2 limiters are attached; choose one with --device NODE"), qPrintable(r.err));
        QVERIFY2(r.err.contains("/dev/hidraw1  vid=22f1") && r.err.contains("/dev/hidraw2  vid=22f1"),
                 qPrintable(r.err));
    }
    // A limiter that is chosen gets code 0x00, as the count further down shows, so none of them
    // here means that neither was spoken to.
    QVERIFY(Commands(*simFirst, 0x00).empty() && Commands(*simSecond, 0x00).empty());

    // Either spelling of the node picks one; the other limiter hears nothing.
    Result r = Run({"--device", "hidraw2", "show", "--json"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(ParseJson(r.out)["model"].toString(), QString("ROVIVIV"));
    QVERIFY(ParseJson(r.out)["device"].toString().endsWith("/dev/hidraw2"));
    // This is the full path below the test's folder, while the run before used the bare node name.
    // The option also stands after the command here and before it there.
    r = Run({"sync-clock", "--device", m_pRoot->path() + "/dev/hidraw1", "--installer", "Jane"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(Commands(*simFirst, 0x02).size(), size_t(1));
    QVERIFY(Commands(*simSecond, 0x02).empty());
    // Exactly one: the show for hidraw2 left this limiter alone, and sync-clock sent the code
    // once.
    QVERIFY(Commands(*simFirst, 0x00).size() == 1);

    // list shows both, or the one asked for.
    r = Run({"list"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.contains("/dev/hidraw1") && r.out.contains("/dev/hidraw2"));
    // The model is known here because --identify asks the limiter; --device narrows the list to
    // the one that is asked.
    r = Run({"list", "--identify", "--device", "hidraw2"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains("model=ROVIVIV") && !r.out.contains("hidraw1"), qPrintable(r.out));

    // A node that is not there is status 1. The message adds the nodes that are attached, so the
    // user can pick one of them.
    r = Run({"show", "--device", "hidraw3"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("hidraw3: No limiter found.") &&
                 r.err.contains("attached: " + m_pRoot->path() + "/dev/hidraw1"),
             qPrintable(r.err));
}

void TestLimiterCtl::busyLimiter()
{
    // Another program (here: a session of this process) holds the limiter.
    CLimiterSimulator* sim = StartSimulator(Config(3));
    QVERIFY(sim);
    CLimiterSession other;
    // Attach() below takes an interface from the list that Enumerate() fills, so this call comes
    // first.
    QVERIFY(other.Enumerate());
    QCOMPARE(other.Interfaces().size(), size_t(1));
    QString error;
    bool busy = false;
    // From here on the session holds the limiter until Detach() near the end, and the runs in
    // between must be turned away.
    QVERIFY2(other.Attach(other.Interfaces().front(), true, error, busy), qPrintable(error));

    // The holder is named from the kernel's lock table: here this very process.
    QFile comm(QStringLiteral("/proc/self/comm"));
    // The name is read from the kernel and not taken from the program's file name, because the
    // kernel keeps only 15 characters of it. The text ends with a line break, which trimmed()
    // removes.
    QVERIFY(comm.open(QIODevice::ReadOnly));
    // The expected text stops before the user's name, which depends on the account that runs the
    // test.
    const QString holder = QStringLiteral("used by %1, process %2, user ")
                               .arg(QString::fromLocal8Bit(comm.readAll()).trimmed())
                               .arg(QCoreApplication::applicationPid());
    Result r = Run({"sync-clock", "--installer", "Jane"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("another program is using this limiter: " + holder), qPrintable(r.err));
    QVERIFY(Commands(*sim, 0x02).empty());
    // The listing still shows the busy limiter and gives the reason in its place on the output
    // stream, but the status is 1, since the question went unanswered.
    r = Run({"list", "--identify"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.out.contains("  not asked: another program is using this limiter: " + holder),
             qPrintable(r.out));
    // The claim is the limiter's: another user's runtime directory (or sudo's) sees it too.
    QTemporaryDir otherRuntime;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // The variable is changed for a single run and put back before the next check: a failing check
    // returns from the function at once and would leave the other folder in place for later tests.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(otherRuntime.path()));
    r = Run({"show"});
    // qgetenv() gives an empty value for a variable that was not set, so an empty one is removed
    // again and not set to nothing.
    if (runtime.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtime);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("another program is using this limiter"), qPrintable(r.err));

    // Once the claim is released the same command succeeds, so the refusals above were due to the
    // claim and to nothing else in the setup.
    other.Detach();
    QCOMPARE(Run({"sync-clock", "--installer", "Jane"}).exitCode, 0);
}

void TestLimiterCtl::claimNeedsNoRuntimeDirectory()
{
    // No XDG_RUNTIME_DIR, and the usual fallback a link another user planted: the claim
    // does not live there, so nothing is refused as "in use".
    CLimiterSimulator* sim = StartSimulator(Config(3));
    QVERIFY(sim);
    QTemporaryDir temp, elsewhere;
    QVERIFY(QFile::link(elsewhere.path(), QDir(temp.path()).filePath("runtime-root")));
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    // Both commands run before anything is checked, so the two variables are restored even when
    // one of the commands fails.
    const Result show = Run({"show"});
    const Result clock = Run({"sync-clock", "--installer", "Jane"});
    if (!runtime.isEmpty())
        qputenv("XDG_RUNTIME_DIR", runtime);
    if (tmpdir.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdir);
    QVERIFY2(show.exitCode == 0 && show.err.isEmpty(), qPrintable(show.err));
    QVERIFY2(clock.exitCode == 0, qPrintable(clock.err));
    // One clock command reached the limiter, so sync-clock did its work and did not merely end
    // with status 0.
    QCOMPARE(Commands(*sim, 0x02).size(), size_t(1));
}

void TestLimiterCtl::resultsNotWritten_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("show --json") << QStringList{"show", "--json"};
    QTest::newRow("show") << QStringList{"show"};
    QTest::newRow("list") << QStringList{"list"};
    QTest::newRow("help") << QStringList{"--help"};
}

void TestLimiterCtl::resultsNotWritten()
{
    QFETCH(QStringList, args);
    QVERIFY(StartSimulator(Config(3)));
    // On Linux this device can be opened, but writing to it fails as on a full disk. Run() of the
    // fixture collects the text in strings, where such an error cannot occur, so the tool is set
    // up by hand here.
    QFile full(QStringLiteral("/dev/full"));
    QVERIFY(full.open(QIODevice::WriteOnly));
    QTextStream out(&full);
    QString errText;
    QTextStream err(&errText);
    CLimiterCtl ctl(out, err);
    const int code = ctl.Run(QStringList{QStringLiteral("limiterctl")} + args);
    // Only the error text is flushed here. QTextStream buffers what goes to a device, so the tool
    // has to flush its results itself before it settles the exit code; if it left that to the
    // caller, the failure would show too late and the status would be 0.
    err.flush();
    QCOMPARE(code, 1);
    QVERIFY2(errText.startsWith("limiterctl: writing the results failed: "), qPrintable(errText));
}

void TestLimiterCtl::foreignTextMadePrintable_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("file"); // written to bad.vrk first when not empty
    // A terminal would take this as two orders: set the window title, then clear the screen. The
    // rows bring it in by each of the ways tried here: a command, an option, a node name, a value
    // in a file and a file name.
    const QByteArray escape("\x1b]0;owned\x07\x1b[2J");
    QTest::newRow("command") << QStringList{"show" + QString::fromLatin1(escape)} << QByteArray();
    QTest::newRow("option") << QStringList{"show", "--x" + QString::fromLatin1(escape)} << QByteArray();
    QTest::newRow("device") << QStringList{"show", "--device", "hid" + QString::fromLatin1(escape)}
                            << QByteArray();
    // The @ marks a name inside the test's folder. QTest calls the data function before init(), so
    // the folder does not exist yet and the test itself has to put in the path.
    QTest::newRow("model in a file") << QStringList{"load", "@bad.vrk", "--installer", "A"}
                                     << "[Limiter]\nmodel=" + escape + "\n";
    QTest::newRow("file name") << QStringList{"load", "@" + QString::fromLatin1(escape), "--installer", "A"}
                               << QByteArray();
}

void TestLimiterCtl::foreignTextMadePrintable()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, file);
    QVERIFY(QDir(m_pRoot->path()).mkpath(QStringLiteral("sys/class/hidraw")));
    if (!file.isEmpty())
        QVERIFY(WriteFile(m_pRoot->filePath("bad.vrk"), file));
    // The @ is dropped and the rest becomes a path in the folder; for the last row that path
    // itself contains the escape text.
    for (QString& arg : args)
        if (arg.startsWith('@'))
            arg = m_pRoot->filePath(arg.mid(1));
    const Result r = Run(args);
    // The rows fail for different reasons, so only success is ruled out and no particular status
    // is asked for.
    QVERIFY(r.exitCode != 0);
    QVERIFY2(!r.err.isEmpty(), "the refusal says why");
    // Both streams are searched. Other_Control covers the escape and bell characters, Other_Format
    // the invisible ones such as direction marks, which can make a line read differently from what
    // it holds. The line break is let through because the messages end with it.
    for (const QString& text : {r.out, r.err})
        for (const QChar c : text)
            QVERIFY2(c == '\n' ||
                         (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format),
                     qPrintable(QStringLiteral("control character %1 in: %2")
                                    .arg(c.unicode())
                                    .arg(text.toHtmlEscaped())));
}

// Nothing here needs a window, so the tests also run on a machine without a display.
QTEST_GUILESS_MAIN(TestLimiterCtl)
#include "tst_limiterctl.moc"

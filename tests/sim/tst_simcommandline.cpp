// limitersim's options as read, without starting anything.
#include "csimcommandline.h"

#include <QtTest>

namespace
{
// Builds an argument vector the way main() would receive it and hands it to the real parser, so
// the tests can write options as a string list. The default root serves tests that don't care
// about it; the gadget test passes null instead.
CSimCommandLine Parse(const QStringList& arguments, const char* envRoot = "/tmp")
{
    // The program name takes slot 0, as in any argv, so the options under test start at index 1.
    std::vector<std::string> words{"limitersim"};
    for (const QString& a : arguments)
        words.push_back(a.toStdString());
    // These pointers borrow the buffers inside words, so they are collected only once words is
    // complete: a later push_back could reallocate and leave them dangling. No null pointer ends
    // the array, so the count passed along is its only bound.
    std::vector<const char*> argv;
    for (const std::string& w : words)
        argv.push_back(w.c_str());
    return CSimCommandLine::Parse(static_cast<int>(argv.size()), argv.data(), envRoot);
}
} // namespace

// QtTest runs each private slot as a test, and a slot with the _data suffix supplies the rows for
// the one it is named after.
class TestSimCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void faultCodeIsHex_data();
    void faultCodeIsHex();
    void helpAndVersionComeFirst_data();
    void helpAndVersionComeFirst();
    void refusalStrikesOnceAfterItsCount();
    void settingRangeReplacesAnEntrysLimits_data();
    void settingRangeReplacesAnEntrysLimits();
    void gadgetTakesAnOptionalController_data();
    void gadgetTakesAnOptionalController();
};

void TestSimCommandLine::faultCodeIsHex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("ms");
    const int noReply = int(ESimFault::NoReply), delay = int(ESimFault::ReplyDelay);
    // Taken from a default-constructed fault, so rows without a time keep matching if the default
    // changes.
    const int all = CSimFault::AllCommands, defaultMs = int(CSimFault().delayMs);
    QTest::newRow("45 is 0x45") << "no-reply 45" << true << noReply << 0x45 << defaultMs;
    QTest::newRow("0x45") << "no-reply 0x45" << true << noReply << 0x45 << defaultMs;
    QTest::newRow("colons") << "delay:4a:1200" << true << delay << 0x4A << 1200;
    // The same digits are read in two bases: the code as hex, giving 16, and the time as decimal,
    // giving 10.
    QTest::newRow("10 is 0x10") << "delay 10 10" << true << delay << 0x10 << 10;
    // Read as octal, 010 would be 8; the expected code is 16.
    QTest::newRow("leading zero is no octal") << "no-reply 010" << true << noReply << 0x10 << defaultMs;
    QTest::newRow("ff") << "no-reply FF" << true << noReply << 0xFF << defaultMs;
    QTest::newRow("all") << "no-reply all 5" << true << noReply << all << 5;
    QTest::newRow("no code") << "no-reply" << true << noReply << all << defaultMs;
    // Hex 100 is 256, one more than a byte holds. Refused rows carry zeros just to fill the
    // columns; the test returns before reading them.
    QTest::newRow("above a byte") << "no-reply 100" << false << 0 << 0 << 0;
    QTest::newRow("not hex") << "no-reply 4g" << false << 0 << 0 << 0;
    QTest::newRow("0x alone") << "no-reply 0x" << false << 0 << 0 << 0;
    QTest::newRow("negative") << "no-reply -1" << false << 0 << 0 << 0;
    // The 0x prefix is accepted for the code but not for the time.
    QTest::newRow("ms in hex") << "delay 45 0x10" << false << 0 << 0 << 0;
    QTest::newRow("one word too many") << "delay 45 10 3" << false << 0 << 0 << 0;
    QTest::newRow("unknown kind") << "sometimes 45" << false << 0 << 0 << 0;
    QTest::newRow("late after 3") << "late 04 3" << true << int(ESimFault::Late) << 0x04 << 3;
}

void TestSimCommandLine::faultCodeIsHex()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    CSimFault fault;
    // Acceptance is compared for every row, but the fields only for accepted ones, since a refused
    // text promises nothing about the contents of fault.
    QCOMPARE(CSimCommandLine::ParseFault(text.toStdString(), fault), valid);
    if (!valid)
        return;
    QTEST(int(fault.kind), "kind");
    QTEST(fault.command, "command");
    QTEST(int(fault.delayMs), "ms");

    // The same code on the command line.
    const CSimCommandLine line = Parse({"--fault", text.replace(' ', ':')});
    // With its spaces turned into colons, "delay 10 10" becomes the single argument "delay:10:10",
    // which must give the same code as the direct call.
    QCOMPARE(int(line.action), int(CSimCommandLine::EAction::Run));
    // QCOMPARE leaves the function on failure, so faults[0] below is not reached when the list is
    // empty.
    QCOMPARE(line.faults.size(), size_t(1));
    QTEST(line.faults[0].command, "command");
}

// "refuse:42:3": three timeslot days pass, the fourth is refused, then none.
void TestSimCommandLine::refusalStrikesOnceAfterItsCount()
{
    CSimFault fault;
    QVERIFY(CSimCommandLine::ParseFault("refuse:42:3", fault));
    QCOMPARE(int(fault.kind), int(ESimFault::Refuse));
    QCOMPARE(fault.command, 0x42);
    QCOMPARE(fault.after, 3u);
    QVERIFY(fault.once);
    // The same object is parsed into again on purpose: the count of 3 and the once flag left by
    // the first text must both be cleared.
    QVERIFY(CSimCommandLine::ParseFault("status0 06", fault));
    QCOMPARE(fault.after, 0u);
    QVERIFY(!fault.once); // without a count it stays
}

void TestSimCommandLine::settingRangeReplacesAnEntrysLimits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("range entry") << "6:-40:10" << true;
    // These limits don't fit in a signed byte, unlike those of the row above.
    QTest::newRow("word entry") << "8:-400:-100" << true;
    QTest::newRow("minimum above maximum") << "6:10:-40" << false;
    QTest::newRow("two fields") << "6:-40" << false;
    QTest::newRow("trailing text") << "6:-40:10x" << false;
}

void TestSimCommandLine::settingRangeReplacesAnEntrysLimits()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    // The second range is valid in every row. It shows that a bad first range still stops the run,
    // and that a good one is kept beside it, in the order given, rather than overwritten.
    const CSimCommandLine line = Parse({"--setting-range", text, "--setting-range", "2:10:20"});
    QCOMPARE(line.action == CSimCommandLine::EAction::Run, valid);
    if (!valid)
        return;
    const QStringList parts = text.split(':');
    QCOMPARE(line.config.settingRanges.size(), size_t(2));
    // For "6:-40:10" the parts are 6, -40 and 10, compared as index, minimum and maximum.
    QCOMPARE(int(line.config.settingRanges[0].index), parts[0].toInt());
    QCOMPARE(int(line.config.settingRanges[0].minimum), parts[1].toInt());
    QCOMPARE(int(line.config.settingRanges[0].maximum), parts[2].toInt());
}

void TestSimCommandLine::helpAndVersionComeFirst_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    const int help = int(CSimCommandLine::EAction::Help), version = int(CSimCommandLine::EAction::Version);
    QTest::newRow("help") << QStringList{"--help"} << help;
    // An option that would otherwise be refused must not hide a later request for help, so parsing
    // can't simply stop at the first error.
    QTest::newRow("-h after a bad option") << QStringList{"--colour", "-h"} << help;
    QTest::newRow("help after a bad value") << QStringList{"--model", "VRK9", "--help"} << help;
    QTest::newRow("version") << QStringList{"--version"} << version;
    QTest::newRow("version after a bad value") << QStringList{"--report-size", "2", "--version"} << version;
    // Help wins even when it comes second, so the order of the two doesn't decide.
    QTest::newRow("help wins over version") << QStringList{"--version", "--help"} << help;
    QTest::newRow("neither") << QStringList{"--name", "x", "--frame-delay", "5"}
                             << int(CSimCommandLine::EAction::Run);
}

void TestSimCommandLine::helpAndVersionComeFirst()
{
    QFETCH(QStringList, arguments);
    QTEST(int(Parse(arguments).action), "action");
    // Position 0 means the text must begin with the program name, not merely contain it.
    QVERIFY(CSimCommandLine::VersionText().find("limitersim ") == 0);
    QVERIFY(CSimCommandLine::VersionText().find("unknown") == std::string::npos);
}

void TestSimCommandLine::gadgetTakesAnOptionalController_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("udc");
    QTest::addColumn<QString>("model");
    // Nothing follows the option, so the controller stays empty and the model is the default one.
    QTest::newRow("first controller") << QStringList{"--gadget"} << ""
                                      << "VRK3TS";
    QTest::newRow("named") << QStringList{"--gadget", "dummy_udc.0", "--model", "ROVIVIV"} << "dummy_udc.0"
                           << "ROVIVIV";
    // The word after --gadget is itself an option: it must not be taken as the controller's name,
    // and must still take effect as --model.
    QTest::newRow("option follows") << QStringList{"--gadget", "--model", "VRK2"} << ""
                                    << "VRK2";
}

void TestSimCommandLine::gadgetTakesAnOptionalController()
{
    QFETCH(QStringList, arguments);
    // No fake tree is needed for a gadget.
    const CSimCommandLine line = Parse(arguments, nullptr);
    // Reaching Run with a null root shows that the root isn't required in this mode.
    QCOMPARE(int(line.action), int(CSimCommandLine::EAction::Run));
    QVERIFY(line.gadget);
    QTEST(QString::fromStdString(line.udc), "udc");
    QTEST(QString::fromStdString(line.model), "model");
}

// Supplies main() with a core application and no GUI. The moc output is included below because the
// Q_OBJECT class is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(TestSimCommandLine)
#include "tst_simcommandline.moc"

// limitersim as a program: ready line, found by the backend, cable pulled by
// SIGUSR1 and by its stdin commands, entries gone after SIGTERM.
#include "cappdatahandler.h"
#include "cusbhiddevice.h"
#include "cusbhidmanager.h"
#include "cusbhidpipe.h"

#include <QtTest>

#include <memory>
#include <signal.h>

namespace
{
// Finds the limiter under the current ZELVO_HID_ROOT and asks who it is.
int IdentifiedModel()
{
    // A new manager for each call looks at the tree as it is at that moment, so callers can repeat
    // this while a cable is pulled or plugged. It is declared before the handler and therefore
    // destroyed after it on the early returns below.
    CUsbHidManager manager;
    manager.setFilter(0x22F1, 0x0010, std::string(), std::string(), -1);
    // Failures are negative because 0 is a real model code (VRK2). -1 means no matching device was
    // found, -2 that one was found but could not be read or did not answer properly.
    if (manager.enumerate() != 0 || manager.deviceCount() == 0)
        return -1;
    CAppDataHandler handler;
    handler.setPipe(manager.device(0)->pipe(0));
    if (!handler.startReading() || !handler.GetSystemInfo())
        return -2;
    // Copied out before the devices go, so the result does not depend on a handler whose pipe has
    // been removed.
    const int model = handler.SystemInfo().Model();
    // Lets go of the node before returning, so a later call or a restarted simulator does not meet
    // this connection.
    manager.removeAllDevices();
    return model;
}

// Collects what the program printed, so no line is missed between looks.
bool Printed(QProcess& process, QByteArray& output, const char* text)
{
    // Reading drains the process's buffer, so the text is gathered in the caller's array and a
    // line split over two reads is still found. The caller must pass the same array each time.
    // Text once seen stays in it, so waiting for the same words a second time returns at once.
    output += process.readAllStandardOutput();
    return output.contains(text);
}

// The node is a socket, not a regular file, so QDir::Files alone would miss it; QDir::System adds
// sockets and other special files. A dev directory that does not exist lists as empty and gives
// false.
bool NodeExists(const QString& root)
{
    return !QDir(root + "/dev").entryList(QStringList() << "hidraw*", QDir::System | QDir::Files).isEmpty();
}
} // namespace

// Each test runs the built program at LIMITERSIM_PATH as a child under its own temporary
// directory. A check that fails returns early, and the QProcess destructor then kills the child,
// so no simulator outlives its test.
class TestLimiterSimProcess : public QObject
{
    Q_OBJECT

private slots:
    void runsUnplugsAndStops_data();
    void runsUnplugsAndStops();
    void refusesBadArguments_data();
    void refusesBadArguments();
    void stopsDuringSlowFlood();
    void takesOverStaleSocket();
    void faultCodeOnStdinIsHex();
    void helpAndVersionBeforeAnythingElse_data();
    void helpAndVersionBeforeAnythingElse();
    void gadgetRefusesClearly_data();
    void gadgetRefusesClearly();
};

// The code column is what IdentifiedModel() must return for the named model, which ties the
// command line's names to the numbers sent over the wire.
void TestLimiterSimProcess::runsUnplugsAndStops_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("code");
    QTest::newRow("VRK2") << "VRK2" << 0;
    QTest::newRow("ROVIVIV") << "ROVIVIV" << 4;
}

void TestLimiterSimProcess::runsUnplugsAndStops()
{
    QFETCH(QString, model);
    QFETCH(int, code);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // This sets the root for the HID manager inside the test process. The child is told the same
    // directory through --root, and both must agree or the manager finds nothing.
    qputenv("ZELVO_HID_ROOT", QFile::encodeName(dir.path()));
    QProcess sim;
    QByteArray output;
    sim.start(LIMITERSIM_PATH, {"--root", dir.path(), "--model", model, "--report-size", "32"});
    QVERIFY(sim.waitForStarted(30000));
    QTRY_VERIFY2_WITH_TIMEOUT(Printed(sim, output, "ready at"), output + sim.readAllStandardError(), 30000);
    // The signal is sent after a full identification, so the -1 expected later comes from the
    // pulled cable and not from a simulator that was still starting.
    QCOMPARE(IdentifiedModel(), code);

    ::kill(pid_t(sim.processId()), SIGUSR1);
    // SIGUSR1 toggles the cable: the first one takes the node away, the second one below brings it
    // back.
    QTRY_VERIFY_WITH_TIMEOUT(!NodeExists(dir.path()), 30000);
    QCOMPARE(IdentifiedModel(), -1);
    ::kill(pid_t(sim.processId()), SIGUSR1);
    // The whole identification is retried instead of waiting for the node alone, because an
    // attempt made while the tree is half built gives -1 or -2.
    QTRY_COMPARE_WITH_TIMEOUT(IdentifiedModel(), code, 30000); // the node comes before the rest of the tree

    sim.write("unplug\n");
    QTRY_VERIFY_WITH_TIMEOUT(!NodeExists(dir.path()), 30000);
    // Two commands in one write, each ended by its newline. Waiting for the answer to the second
    // one leaves time for both to be carried out.
    sim.write("plug\nfault status0 0x00\n");
    QTRY_VERIFY_WITH_TIMEOUT(Printed(sim, output, "fault status0 set"), 30000);
    // -2 and not -1 shows both commands worked: the device is there again, but its status 0 reply
    // makes GetSystemInfo() fail.
    QCOMPARE(IdentifiedModel(), -2);
    sim.write("clear\n");
    QTRY_VERIFY_WITH_TIMEOUT(Printed(sim, output, "cleared"), 30000);
    QCOMPARE(IdentifiedModel(), code);

    sim.terminate(); // SIGTERM
    QVERIFY(sim.waitForFinished(30000));
    // A process that dies of a signal is reported as CrashExit, so NormalExit shows that SIGTERM
    // was handled and the program ended by itself.
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
    QVERIFY(!NodeExists(dir.path()));
    // QDir::System also lists broken links, so a class entry whose target has already gone still
    // counts as left behind.
    QVERIFY(QDir(dir.path() + "/sys/class/hidraw")
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                .isEmpty());
}

// The message is looked for as a part of the output, so a row names just the words that matter.
// The root row passes a second --root after the one the test adds, and expects the later one to be
// used.
void TestLimiterSimProcess::refusesBadArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("model") << QStringList{"--model", "VRK9"} << "unknown model VRK9";
    QTest::newRow("option") << QStringList{"--colour"} << "unknown option --colour";
    // Two bytes cannot even hold the three header bytes: command, parameter and length.
    QTest::newRow("size") << QStringList{"--report-size", "2"} << "bad --report-size";
    QTest::newRow("fault") << QStringList{"--fault", "sometimes"} << "bad --fault";
    QTest::newRow("serial") << QStringList{"--serial", "300-1-1"} << "bad --serial";
    // Well formed but not a date: February 2024 ends on the 29th, so checking the pattern alone
    // would let it through.
    QTest::newRow("impossible clock") << QStringList{"--clock", "2024-02-30 10:00:00"} << "bad --clock";
    QTest::newRow("clock not a time") << QStringList{"--clock", "tomorrow"} << "bad --clock";
    QTest::newRow("bypass format") << QStringList{"--bypass-format", "7"} << "bad --bypass-format";
    QTest::newRow("root") << QStringList{"--root", "/nonexistent-limitersim-root"}
                          << "No such file or directory";
}

void TestLimiterSimProcess::refusesBadArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QProcess sim;
    // Both channels are merged because the test cares that the message appears, not on which of
    // the two.
    sim.setProcessChannelMode(QProcess::MergedChannels);
    sim.start(LIMITERSIM_PATH, QStringList{"--root", dir.path()} + arguments);
    QVERIFY(sim.waitForFinished(30000));
    QCOMPARE(sim.exitCode(), 2);
    QVERIFY2(sim.readAll().contains(message.toUtf8()), qPrintable(message));
    // Arguments are judged before anything is published, so a refused start leaves the directory
    // as empty as it was.
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestLimiterSimProcess::stopsDuringSlowFlood()
{
    // 50 unasked replies, one per second: SIGTERM must not wait for all of them.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    qputenv("ZELVO_HID_ROOT", QFile::encodeName(dir.path()));
    QProcess sim;
    QByteArray output;
    // The fault reads as kind, command and count: 50 extra replies on command 0x00. With 1000 ms
    // between frames the whole flood takes about 50 seconds.
    sim.start(LIMITERSIM_PATH,
              {"--root", dir.path(), "--model", "VRK2", "--frame-delay", "1000", "--fault", "flood:0x00:50"});
    QVERIFY(sim.waitForStarted(30000));
    QTRY_VERIFY2_WITH_TIMEOUT(Printed(sim, output, "ready at"), output + sim.readAllStandardError(), 30000);
    {
        CUsbHidManager manager;
        manager.setFilter(0x22F1, 0x0010, std::string(), std::string(), -1);
        QCOMPARE(manager.enumerate(), 0);
        QCOMPARE(int(manager.deviceCount()), 1);
        CAppDataHandler handler;
        handler.setPipe(manager.device(0)->pipe(0));
        QVERIFY(handler.startReading());
        CAppReplyReport reply;
        // The result is ignored on purpose, as the call may succeed or fail depending on which
        // reply it meets first.
        handler.GetSystemInfo();                  // starts the flood
        QVERIFY(handler.TakeReply(reply, 30000)); // the flood is under way
        manager.removeAllDevices();
    }
    sim.terminate();
    // 15 seconds is far below the 50 the flood needs, so a simulator that sent everything before
    // stopping would miss this limit.
    QVERIFY2(sim.waitForFinished(15000), "limitersim still sending its flood after SIGTERM");
    QCOMPARE(sim.exitCode(), 0);
}

void TestLimiterSimProcess::takesOverStaleSocket()
{
    // A simulator killed outright leaves its socket and entries behind; the next one
    // takes its name over instead of leaving a dead interface in the tree.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    qputenv("ZELVO_HID_ROOT", QFile::encodeName(dir.path()));
    const QStringList arguments{"--root", dir.path(), "--model", "VRK2"};
    // The full path with its number and the trailing space pins the name: a second simulator that
    // moved on to hidraw1 would print a different line and fail.
    const QByteArray node = "ready at " + QFile::encodeName(dir.path()) + "/dev/hidraw0 ";
    QByteArray first, second;
    QProcess killed;
    killed.start(LIMITERSIM_PATH, arguments);
    QVERIFY(killed.waitForStarted(30000));
    QTRY_VERIFY_WITH_TIMEOUT(Printed(killed, first, "ready at"), 30000);
    // SIGKILL cannot be caught, so none of the program's own cleaning up runs. The node found
    // below confirms that there really is something stale to take over.
    killed.kill(); // SIGKILL
    QVERIFY(killed.waitForFinished(30000));
    QVERIFY(NodeExists(dir.path()));

    QProcess sim;
    sim.start(LIMITERSIM_PATH, arguments);
    QVERIFY(sim.waitForStarted(30000));
    QTRY_VERIFY2_WITH_TIMEOUT(Printed(sim, second, "ready at"), second + sim.readAllStandardError(), 30000);
    QVERIFY2(first.contains(node), first.constData());
    QVERIFY2(second.contains(node), second.constData());
    CUsbHidManager manager;
    manager.setFilter(0x22F1, 0x0010, std::string(), std::string(), -1);
    QCOMPARE(manager.enumerate(), 0);
    QCOMPARE(int(manager.deviceCount()), 1);
    // A dead interface beside the live one would show up either as a second device or among the
    // skipped interfaces, so both are checked.
    QVERIFY(manager.skippedInterfaces().empty());
    manager.removeAllDevices();
    QCOMPARE(IdentifiedModel(), 0);
    sim.terminate();
    QVERIFY(sim.waitForFinished(30000));
}

void TestLimiterSimProcess::faultCodeOnStdinIsHex()
{
    // "fault status0 45" is command 0x45 (a bypass entry), not 45 = 0x2D.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    qputenv("ZELVO_HID_ROOT", QFile::encodeName(dir.path()));
    QProcess sim;
    QByteArray output;
    sim.start(LIMITERSIM_PATH, {"--root", dir.path(), "--model", "VRK3TS"});
    QVERIFY(sim.waitForStarted(30000));
    QTRY_VERIFY2_WITH_TIMEOUT(Printed(sim, output, "ready at"), output + sim.readAllStandardError(), 30000);
    sim.write("fault status0 45\n");
    // The program repeats the code as it understood it, so a decimal reading shows here before any
    // command is sent.
    QTRY_VERIFY2_WITH_TIMEOUT(Printed(sim, output, "fault status0 set for command 0x45"), output.constData(),
                              30000);
    {
        CUsbHidManager manager;
        manager.setFilter(0x22F1, 0x0010, std::string(), std::string(), -1);
        QCOMPARE(manager.enumerate(), 0);
        QCOMPARE(int(manager.deviceCount()), 1);
        CAppDataHandler handler;
        handler.setPipe(manager.device(0)->pipe(0));
        QVERIFY(handler.startReading());
        const uint8_t entry[10] = {0, 9, 1, 6, 24, 30, 17, 2, 6, 24};
        // The entry must fail and the system information must still work: the fault sits on 0x45
        // alone. Had 45 been read as 0x2D, this write would have gone through.
        QVERIFY(!handler.SetBypassEntry(3, entry, 10));
        QVERIFY(handler.GetSystemInfo());
        manager.removeAllDevices();
    }
    sim.terminate();
    QVERIFY(sim.waitForFinished(30000));
    QCOMPARE(sim.exitCode(), 0);
}

// Two rows put an argument that would otherwise end with exit code 2 ahead of --help or --version,
// so the program has to look for those two before it judges the rest.
void TestLimiterSimProcess::helpAndVersionBeforeAnythingElse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("printed");
    QTest::newRow("help") << QStringList{"--help"} << "Usage: limitersim";
    QTest::newRow("help after an unknown option") << QStringList{"--colour", "--help"} << "Usage: limitersim";
    QTest::newRow("version") << QStringList{"--version"} << "limitersim " ZELVO_VERSION "\n";
    QTest::newRow("version after a bad value")
        << QStringList{"--model", "VRK9", "--version"} << "limitersim " ZELVO_VERSION "\n";
}

void TestLimiterSimProcess::helpAndVersionBeforeAnythingElse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, printed);
    QProcess sim;
    sim.start(LIMITERSIM_PATH, arguments); // no root anywhere: nothing is published
    QVERIFY(sim.waitForFinished(30000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
    const QByteArray out = sim.readAllStandardOutput();
    QVERIFY2(out.startsWith(printed.toUtf8()), out.constData());
    // Nothing on the error channel means the bad argument in front was not complained about
    // either.
    QVERIFY(sim.readAllStandardError().isEmpty());
}

// tree lists the directories made beforehand, and an empty udc means --gadget is given without a
// controller name. gadgetsLeft shows how far the program got: the refusals over the controller
// come before old gadgets are cleared, so the stale one is still there.
void TestLimiterSimProcess::gadgetRefusesClearly_data()
{
    // A stand-in for the kernel's paths below ZELVO_GADGET_ROOT.
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("udc");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("gadgetsLeft"); // in usb_gadget afterwards
    const QString config = "sys/kernel/config/";
    const QStringList stale{"zelvo-limiter-2147483646"};
    QTest::newRow("no configfs") << QStringList{} << ""
                                 << "configfs is not mounted at" << QStringList{};
    QTest::newRow("configfs without libcomposite")
        << QStringList{config + "pci_ep/"} << ""
        << "has no usb_gadget: the USB gadget framework is not loaded" << QStringList{};
    QTest::newRow("no controller") << QStringList{config + "usb_gadget/", "sys/class/udc/"} << ""
                                   << "no USB device controller in" << stale;
    QTest::newRow("unknown controller")
        << QStringList{config + "usb_gadget/", "sys/class/udc/dummy_udc.0/"} << "fe980000.usb"
        << "no USB device controller fe980000.usb in" << stale;
    // Here a gadget is made and bound, but no /dev/hidgN comes: it goes again, and the
    // one a killed simulator left is gone too.
    QTest::newRow("no device node") << QStringList{config + "usb_gadget/", "sys/class/udc/dummy_udc.0/"} << ""
                                    << "the HID gadget function names no device" << QStringList{};
}

void TestLimiterSimProcess::gadgetRefusesClearly()
{
    QFETCH(QStringList, tree);
    QFETCH(QString, udc);
    QFETCH(QString, message);
    QFETCH(QStringList, gadgetsLeft);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& path : tree)
        QVERIFY(QDir(dir.path()).mkpath(path));
    // A gadget left by a killed simulator is taken away as well.
    const QString stale = dir.path() + "/sys/kernel/config/usb_gadget/zelvo-limiter-2147483646";
    // The stale gadget is added just where the row already has usb_gadget. Making it in the other
    // rows would create the very directories whose absence they test.
    const bool configfs = QDir(dir.path() + "/sys/kernel/config/usb_gadget").exists();
    if (configfs)
    {
        // Nested directories and an attribute file make the leftover more than an empty directory,
        // so removing it takes more than a single rmdir.
        QVERIFY(QDir().mkpath(stale + "/functions/hid.usb0"));
        QFile attribute(stale + "/idVendor");
        QVERIFY(attribute.open(QIODevice::WriteOnly));
    }
    QProcess sim;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for the child alone, so the test process and the other tests keep their environment.
    environment.insert("ZELVO_GADGET_ROOT", dir.path());
    sim.setProcessEnvironment(environment);
    QStringList arguments{"--gadget"};
    if (!udc.isEmpty())
        arguments << udc;
    sim.start(LIMITERSIM_PATH, arguments << "--model"
                                         << "ROVIVIV");
    QVERIFY(sim.waitForFinished(30000));
    QCOMPARE(sim.exitCode(), 2);
    const QByteArray err = sim.readAllStandardError();
    QVERIFY2(err.contains(message.toUtf8()), err.constData());
    // No ready line may appear on a refused start, since a caller waiting for it would take the
    // gadget as usable.
    QVERIFY(sim.readAllStandardOutput().isEmpty());
    // A usb_gadget directory that does not exist also lists as empty, which is what the first two
    // rows expect.
    QCOMPARE(QDir(dir.path() + "/sys/kernel/config/usb_gadget")
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             gadgetsLeft);
}

// Runs on QCoreApplication, which gives QProcess and the handler's signals an event loop without a
// display.
QTEST_GUILESS_MAIN(TestLimiterSimProcess)
#include "tst_limitersimprocess.moc"

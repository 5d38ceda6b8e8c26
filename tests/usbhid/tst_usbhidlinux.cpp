// The transport against fake kernel trees: enumeration, grouping, order, filter,
// claims and presence.
#include "usbhidfixture.h"

// Each test publishes simulated HID devices into a temporary tree, sets a filter on a
// CUsbHidManager and enumerates. It then checks what the manager, its devices and their pipes
// report against what the publisher saw. A filter has to be set before enumerate(), and devices
// and pipes belong to the manager that found them. The claim tests also need a second process, so
// the same executable serves both roles: ClaimInChild() starts it again with an argument that
// makes main() run claimChild() instead of the tests.
class TstUsbHidLinux : public CUsbHidTreeTest
{
    Q_OBJECT

public:
    // Static, because main() calls it without a test object: no SetUpTree() runs in that process,
    // which gets only an argument and an environment from its parent.
    static int claimChild(); // runs in a second process

private slots:
    // QtTest calls this before every test function and again before every data row, so the rows of
    // filter() and skipsUnopenable() each publish into their own tree.
    void init() { SetUpTree(); }
    // Runs even when a failed QVERIFY has returned early from the test, so the tests need no
    // teardown of their own.
    void cleanup() { TearDownTree(); }

    void apiReferenceCount();
    void emptyTree();
    void findsLimiter();
    void foreignDevicesNeverOpened();
    void groupsInterfacesOfOneDevice();
    void ordersByDeviceTree();
    void filter_data();
    void filter();
    void extraString();
    void skipsUnopenable_data();
    void skipsUnopenable();
    void claimsAcrossProcesses();
    void claimsWithinOneProcess();
    void claimIgnoresRuntimeDirectory();
    void claimFailureIsNotInUse();
    void presenceAndClose();
};

void TstUsbHidLinux::apiReferenceCount()
{
    // The counts are compared with this starting value, so the test does not depend on who else
    // holds a reference.
    const int before = CUsbHidApi::referenceCount();
    QVERIFY(CUsbHidApi::acquire());
    QVERIFY(CUsbHidApi::acquire());
    QCOMPARE(CUsbHidApi::referenceCount(), before + 2);
    QVERIFY(CUsbHidApi::table() != nullptr);
    {
        // The manager and the pipe each hold one reference for as long as they live: two taken by
        // hand and these two make before + 4. The end of the block gives both back.
        CUsbHidManager manager;
        CUsbHidPipe pipe;
        QCOMPARE(CUsbHidApi::referenceCount(), before + 4);
    }
    CUsbHidApi::release();
    CUsbHidApi::release();
    QCOMPARE(CUsbHidApi::referenceCount(), before);
    // The table goes away with the last reference only. If the count did not start at zero,
    // somebody still holds one and the table has to stay.
    if (before == 0)
        QVERIFY(CUsbHidApi::table() == nullptr);
}

void TstUsbHidLinux::emptyTree()
{
    CUsbHidManager manager;
    // An empty text and selector -1 restrict nothing, so this filter goes by vendor and product ID
    // alone.
    manager.setFilter(kVendor, kProduct, "", "", -1);
    // No sysfs at all: the interfaces cannot be listed, and the reason is kept.
    QCOMPARE(manager.enumerate(), HID_LIST_FAILED);
    QCOMPARE(int(manager.deviceCount()), 0);
    // The missing directory is reported once, in the diagnostics as well as in lastError().
    QCOMPARE(manager.diagnostics().size(), size_t(1));
    QVERIFY(QString::fromStdString(manager.diagnostics()[0]).contains("sys/class/hidraw"));
    QVERIFY2(
        QString::fromStdString(manager.lastError()).contains("sys/class/hidraw: No such file or directory"),
        manager.lastError().c_str());

    // A sysfs without HID interfaces lists none.
    QVERIFY(QDir(m_pRoot->path()).mkpath("sys/class"));
    // Only sys/class was made, not sys/class/hidraw. With the parent there, a missing hidraw
    // directory means "no interfaces" and not a failure. The same manager can enumerate again
    // after it has failed.
    QCOMPARE(manager.enumerate(), 0);
    QCOMPARE(int(manager.deviceCount()), 0);
}

void TstUsbHidLinux::findsLimiter()
{
    CSimHidDescription d = Limiter("A1");
    // The input and output lengths differ from each other, so a mix-up of the two would show
    // below.
    d.bcdDevice = 0x0123;
    d.inputLength = 33;
    d.outputLength = 17;
    CSimHidPublisher* publisher = publish(d);
    QVERIFY(publisher);

    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), 0);
    QCOMPARE(int(manager.deviceCount()), 1);
    CUsbHidDevice* device = manager.device(0);
    QCOMPARE(int(device->pipeCount()), 1);
    // An index equal to the count gives null, for devices and for pipes.
    QVERIFY(manager.device(1) == nullptr);
    QVERIFY(device->pipe(1) == nullptr);
    const CUsbHidDeviceInfo& info = device->info();
    QCOMPARE(info.vendorId, kVendor);
    QCOMPARE(info.productId, kProduct);
    QCOMPARE(int(info.versionNumber), 0x0123);
    QCOMPARE(info.manufacturer, std::string("Zelvo"));
    QCOMPARE(info.product, std::string("Limiter"));
    QCOMPARE(info.extraString, std::string()); // descriptor 5 does not exist
    QCOMPARE(info.serialNumber, std::string("A1"));

    CUsbHidPipe* pipe = device->pipe(0);
    QCOMPARE(pipe->path(), root() + "/dev/hidraw0");
    QCOMPARE(pipe->path(), publisher->NodePath());
    QCOMPARE(int(pipe->inputReportLength()), 33);
    QCOMPARE(int(pipe->outputReportLength()), 17);
    CUsbHidReport report;
    // Given a report, the call also resizes it to the output length.
    pipe->outputReportLength(&report);
    QCOMPARE(int(report.size()), 17);
    // The key of the node is the path of the USB device, not of the HID interface; this is what
    // several interfaces of one device have in common.
    QCOMPARE(device->node().key(), publisher->UsbDevicePath());
    QVERIFY(manager.findDevice(pipe) == device);
    // Nothing here opened the pipe: enumerate() did, and left it open. The publisher may notice
    // the connection a little later, hence the polling.
    QTRY_COMPARE(publisher->ConnectionCount(), size_t(1));
}

void TstUsbHidLinux::foreignDevicesNeverOpened()
{
    CSimHidPublisher* keyboard = publish(Keyboard());
    CSimHidPublisher* other = publish(Keyboard(0x1234)); // not in the list of silent vendors
    CSimHidPublisher* limiter = publish(Limiter("L"));
    // Differs from the limiter in its product ID alone, so both IDs must be known before a node is
    // opened.
    CSimHidPublisher* sameVendor = publish(
        []
        {
            CSimHidDescription d = Limiter("X");
            d.productId = 0x0011;
            return d;
        }());
    QVERIFY(keyboard && other && limiter && sameVendor);

    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    // Each round replaces the result of the one before, so the count stays at 1 and does not grow
    // to 3.
    for (int round = 0; round < 3; ++round)
    {
        QCOMPARE(manager.enumerate(), 0);
        QCOMPARE(int(manager.deviceCount()), 1);
        QCOMPARE(manager.device(0)->info().serialNumber, std::string("L"));
    }
    // Interfaces that the filter rejects are not listed as skipped; that list is for those that
    // matched and could not be opened.
    QVERIFY(manager.skippedInterfaces().empty());
    // The count adds up over the rounds, one accepted connection for each enumerate(). Waiting for
    // all three first gives a wrongly opened node time to show in the zero checks that follow.
    QTRY_COMPARE(limiter->AcceptedCount(), size_t(3));
    QCOMPARE(keyboard->AcceptedCount(), size_t(0));
    QCOMPARE(other->AcceptedCount(), size_t(0));
    QCOMPARE(sameVendor->AcceptedCount(), size_t(0));
}

void TstUsbHidLinux::groupsInterfacesOfOneDevice()
{
    // The same port for two publishers makes them two interfaces of one device. Their input
    // lengths, 65 and 17, tell the pipes apart.
    CSimHidDescription first = Limiter("G", "1-4");
    first.inputLength = 65;
    CSimHidDescription second = Limiter("G", "1-4");
    second.inputLength = 17;
    QVERIFY(publish(Limiter("other", "1-3")));
    QVERIFY(publish(first));
    QVERIFY(publish(second));

    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), 0);
    QCOMPARE(int(manager.deviceCount()), 2);
    // Index 1, because the device at port 1-3 sorts before the one at 1-4. It was also published
    // first, which is why this device starts at hidraw1.
    CUsbHidDevice* device = manager.device(1);
    QCOMPARE(int(device->pipeCount()), 2);
    QCOMPARE(device->info().serialNumber, std::string("G"));
    // In enumeration order: hidraw1 (65) before hidraw2 (17).
    QCOMPARE(device->pipe(0)->path(), root() + "/dev/hidraw1");
    QCOMPARE(int(device->pipe(0)->inputReportLength()), 65);
    QCOMPARE(int(device->pipe(1)->inputReportLength()), 17);
    QVERIFY(device->pipe(0)->deviceNode() == device->pipe(1)->deviceNode());
    QVERIFY(manager.findDevice(device->pipe(1)) == device);
}

void TstUsbHidLinux::ordersByDeviceTree()
{
    // Published (and so enumerated) in an order that differs from the tree's.
    const char* ports[] = {"1-10", "usb2/2-1", "usb1/1-2/1-2.1", "1-2", "1-9"};
    for (const char* port : ports)
        QVERIFY(publish(Limiter(port, port)));

    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), 0);
    QStringList order;
    for (uint8_t i = 0; i < manager.deviceCount(); ++i)
        order << QString::fromStdString(manager.device(i)->info().serialNumber);
    // Port numbers compare as numbers: as text, 1-10 would come before 1-2. The device 1-2.1
    // follows directly after 1-2, the port it hangs on, and bus 2 comes after all of bus 1.
    QCOMPARE(order, QStringList({"1-2", "usb1/1-2/1-2.1", "1-9", "1-10", "usb2/2-1"}));

    // A device added by hand goes to the end, and its index is returned: 5 after the five found.
    // It has no place in the device tree, so its node is null.
    const int added = manager.addDevice();
    QCOMPARE(added, 5);
    QVERIFY(manager.device(5)->node().isNull());
    QVERIFY(manager.removeDevice(5));
    // Index 5 is past the end again, and removing it a second time reports failure.
    QVERIFY(!manager.removeDevice(5));
}

// Every row meets the same three devices: L (product 0x0010, "Limiter"), M (0x0020, "Meter") and a
// keyboard. An ID of 0 or an empty text leaves that criterion out.
void TstUsbHidLinux::filter_data()
{
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("productText");
    QTest::addColumn<QString>("extraText");
    QTest::addColumn<int>("selector");
    QTest::addColumn<QStringList>("found"); // serial numbers, or the product IDs of silent devices

    QTest::newRow("limiter IDs") << 0x22F1 << 0x0010 << ""
                                 << "" << -1 << QStringList({"L"});
    QTest::newRow("vendor only") << 0x22F1 << 0 << ""
                                 << "" << -1 << QStringList({"L", "M"});
    QTest::newRow("anything") << 0 << 0 << ""
                              << "" << -1 << QStringList({"L", "M", "kbd"});
    // Unlike an ID of 0, a selector of 0 is no wildcard: it rejects every device even though
    // nothing else is restricted.
    QTest::newRow("selector 0 accepts none") << 0 << 0 << ""
                                             << "" << 0 << QStringList();
    // The low eight bits of 0x1FF are 0xFF, which is -1 as a signed byte, so the row expects what
    // -1 finds.
    QTest::newRow("selector 0x1FF is -1") << 0 << 0 << ""
                                          << "" << 0x1FF << QStringList({"L", "M", "kbd"});
    QTest::newRow("product text") << 0 << 0 << "Limiter"
                                  << "" << -1 << QStringList({"L"});
    QTest::newRow("product text is exact") << 0 << 0 << "limiter"
                                           << "" << -1 << QStringList();
    // The keyboard's vendor is never asked for strings, so a text filter rejects it.
    QTest::newRow("silent vendor's text") << 0 << 0 << "Keyboard"
                                          << "" << -1 << QStringList();
    // M has "Meter" as its product string, yet it is not found: this text is compared with
    // extraString, which is empty for a device whose product string is descriptor 2.
    QTest::newRow("extra text") << 0 << 0 << ""
                                << "Meter" << -1 << QStringList();
}

void TstUsbHidLinux::filter()
{
    QFETCH(int, vendor);
    QFETCH(int, product);
    QFETCH(QString, productText);
    QFETCH(QString, extraText);
    QFETCH(int, selector);
    QFETCH(QStringList, found);

    CSimHidDescription meter = Limiter("M", "1-2");
    meter.productId = 0x0020;
    meter.product = "Meter";
    QVERIFY(publish(Limiter("L", "1-1")));
    QVERIFY(publish(meter));
    QVERIFY(publish(Keyboard())); // at 1-3; openable, to show what the filter does with it

    CUsbHidManager manager;
    manager.setFilter(static_cast<uint16_t>(vendor), static_cast<uint16_t>(product),
                      productText.toStdString(), extraText.toStdString(), selector);
    QCOMPARE(manager.enumerate(), 0);
    QStringList serials;
    for (uint8_t i = 0; i < manager.deviceCount(); ++i)
    {
        const CUsbHidDeviceInfo& info = manager.device(i)->info();
        // The keyboard is not asked for its strings, so its serial number cannot identify it and
        // the vendor ID has to.
        serials << (info.vendorId == 0x046D ? "kbd" : QString::fromStdString(info.serialNumber));
    }
    QCOMPARE(serials, found);
}

void TstUsbHidLinux::extraString()
{
    // A device whose product string is not string descriptor 2: the product string
    // becomes extraString and `product` (descriptor 2, unknown to sysfs) stays empty.
    CSimHidPublisher* publisher = publish(Limiter("E"));
    QVERIFY(publisher);
    const std::string descriptors = publisher->UsbDevicePath() + "/descriptors";
    QFile file(QString::fromStdString(descriptors));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    QCOMPARE(bytes.size(), 18);
    // In the 18-byte USB device descriptor, byte 15 is the index of the product string. With 4
    // there, the text that sysfs offers no longer belongs to descriptor 2.
    bytes[15] = 4; // iProduct
    // readAll() left the position at the end; without the seek the write would append 18 more
    // bytes and leave the old index in force.
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), qint64(18));
    // QFile buffers its writes, so the file must be closed before enumerate() reads it.
    file.close();

    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), 0);
    QCOMPARE(int(manager.deviceCount()), 1);
    QCOMPARE(manager.device(0)->info().product, std::string());
    QCOMPARE(manager.device(0)->info().extraString, std::string("Limiter"));
    // With both IDs at 0, the extra text alone has to select the device.
    manager.setFilter(0, 0, "", "Limiter", -1);
    QCOMPARE(manager.enumerate(), 0);
    QCOMPARE(int(manager.deviceCount()), 1);
}

void TstUsbHidLinux::skipsUnopenable_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    // The %1 is filled in with the node's path. The word before it names the step that failed:
    // connect for a node that is a socket, open for a directory or a missing node.
    QTest::newRow("no permission") << "chmod"
                                   << "connect %1: Permission denied";
    QTest::newRow("node is a directory") << "directory"
                                         << "open %1: Is a directory";
    QTest::newRow("node missing") << "missing"
                                  << "open %1: No such file or directory";
    QTest::newRow("nobody listening") << "stale"
                                      << "connect %1: Connection refused";
}

void TstUsbHidLinux::skipsUnopenable()
{
    QFETCH(QString, how);
    QFETCH(QString, reason);
    if (how == "chmod" && geteuid() == 0)
        QSKIP("root opens any node whatever its permissions");

    CSimHidPublisher* publisher = publish(Limiter("S"));
    QVERIFY(publisher);
    const std::string node = publisher->NodePath();
    if (how == "chmod")
        QCOMPARE(::chmod(node.c_str(), 0), 0);
    else if (how == "directory" || how == "missing")
    {
        // Only the node goes. The sysfs entries stay, so the interface is still listed with its
        // IDs and matches the filter before opening it fails.
        QCOMPARE(::unlink(node.c_str()), 0);
        if (how == "directory")
            QCOMPARE(::mkdir(node.c_str(), 0700), 0);
    }
    else if (how == "stale")
    {
        // The socket file of a device process that died: nobody listens on it.
        QCOMPARE(::unlink(node.c_str()), 0);
        const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        sockaddr_un addr = {};
        addr.sun_family = AF_UNIX;
        // The structure was zeroed and the copy stops one byte short, so the path is always
        // terminated.
        std::strncpy(addr.sun_path, node.c_str(), sizeof addr.sun_path - 1);
        // bind() creates the socket file, and closing the descriptor does not remove it. As
        // listen() is never called, a later connect() is refused.
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd);
    }

    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    // An interface that cannot be opened does not make the enumeration fail; it is left out of the
    // devices and recorded with its reason.
    QCOMPARE(manager.enumerate(), 0);
    QCOMPARE(int(manager.deviceCount()), 0);
    QCOMPARE(manager.skippedInterfaces().size(), size_t(1));
    const CUsbHidManager::SkippedInterface& skipped = manager.skippedInterfaces()[0];
    QCOMPARE(skipped.node, root() + "/dev/hidraw0");
    QCOMPARE(skipped.vendorId, kVendor);
    QCOMPARE(skipped.productId, kProduct);
    QCOMPARE(QString::fromStdString(skipped.reason), reason.arg(QString::fromStdString(skipped.node)));
    QVERIFY(QString::fromStdString(manager.diagnostics().back())
                .contains(QString::fromStdString(skipped.reason)));
}

int TstUsbHidLinux::claimChild()
{
    // What a second process sees: the result of its claim(), 100 when it found no limiter.
    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    if (manager.enumerate() != HID_OK || manager.deviceCount() != 1)
        return 100;
    // The result becomes the exit code, of which the parent sees only the low eight bits, so it
    // must fit there and differ from 100. The claim is not given back explicitly; it ends with the
    // manager and the process.
    return manager.device(0)->claim();
}

namespace
{
// Runs claimChild() in another process with the given runtime directory (unset when empty).
int ClaimInChild(const QString& runtimeDir)
{
    QProcess process;
    // A copy of this process's current environment, so the child differs from its parent in
    // XDG_RUNTIME_DIR alone.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (runtimeDir.isEmpty())
        environment.remove("XDG_RUNTIME_DIR");
    else
        environment.insert("XDG_RUNTIME_DIR", runtimeDir);
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {"--claim-child"});
    // False also when the child could not be started. The -1 equals no exit code, so it cannot
    // pass for a claim result.
    if (!process.waitForFinished(60000))
        return -1;
    return process.exitCode();
}

// Every file below `dir`, to show that claims leave none behind.
QStringList FilesBelow(const QString& dir)
{
    QStringList files;
    // System adds sockets, FIFOs and device nodes, and Hidden adds dot files. Directories are
    // searched but not listed, so an empty one left behind would not show.
    QDirIterator it(dir, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // The iterator promises no order, and the lists are compared element by element.
    files.sort();
    return files;
}
} // namespace

void TstUsbHidLinux::claimsAcrossProcesses()
{
    QVERIFY(publish(Limiter("C")));
    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), HID_OK);
    CUsbHidDevice* device = manager.device(0);
    // Taken after enumerating but before the first claim, so any difference at the end comes from
    // claiming.
    const QStringList treeBefore = FilesBelow(m_pRoot->path());
    QTemporaryDir otherRuntime; // another user's, or the one sudo leaves

    // The child opens the same node while this process has it open. Opening excludes nobody; only
    // a claim does.
    QCOMPARE(ClaimInChild(m_pRuntime->path()), int(HID_OK)); // nobody holds it
    QCOMPARE(device->claim(), HID_OK);
    QCOMPARE(device->claim(), HID_OK); // held already
    QVERIFY(device->isClaimed());
    // The claim belongs to the device: another runtime directory, or none, sees it too.
    QCOMPARE(ClaimInChild(m_pRuntime->path()), int(HID_IN_USE));
    QCOMPARE(ClaimInChild(otherRuntime.path()), int(HID_IN_USE));
    QCOMPARE(ClaimInChild(QString()), int(HID_IN_USE));
    // One call is enough after two successful claims: claims are not counted.
    device->unclaim();
    QVERIFY(!device->isClaimed());
    QCOMPARE(ClaimInChild(otherRuntime.path()), int(HID_OK));

    // A process that ends without letting go leaves nothing that blocks the next.
    QCOMPARE(ClaimInChild(m_pRuntime->path()), int(HID_OK));
    QCOMPARE(device->claim(), HID_OK);
    device->unclaim();

    QCOMPARE(FilesBelow(m_pRuntime->path()), QStringList());
    QCOMPARE(FilesBelow(otherRuntime.path()), QStringList());
    QCOMPARE(FilesBelow(m_pRoot->path()), treeBefore);
}

void TstUsbHidLinux::claimsWithinOneProcess()
{
    // Two managers of one process (each with its own connection) exclude each other as
    // two processes do; a device of its own is not affected.
    for (const char* serial : {"1", "2"})
        QVERIFY(publish(Limiter(serial, std::string("1-") + serial)));
    CUsbHidManager first, second;
    first.setFilter(kVendor, kProduct, "", "", -1);
    second.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(first.enumerate(), HID_OK);
    QCOMPARE(second.enumerate(), HID_OK);
    QCOMPARE(int(second.deviceCount()), 2);
    // The devices sit at ports 1-1 and 1-2, so index 0 is the same device in both managers.
    QCOMPARE(first.device(0)->claim(), HID_OK);
    QCOMPARE(second.device(0)->claim(), HID_IN_USE);
    // The kernel's lock table names the holder: here this very process.
    const CUsbHidClaimHolder& holder = second.device(0)->claimHolder();
    // The failed claim() has filled in the holder, so it is read after that call.
    QCOMPARE(holder.pid, int(getpid()));
    QVERIFY(!holder.program.empty() && !holder.user.empty());
    QVERIFY2(QString::fromStdString(second.device(0)->lastError())
                 .endsWith(QStringLiteral("is claimed by another process (%1, process %2, user %3)")
                               .arg(QString::fromStdString(holder.program))
                               .arg(holder.pid)
                               .arg(QString::fromStdString(holder.user))),
             second.device(0)->lastError().c_str());
    // The refused claim leaves this device unclaimed, and the next check shows that locks are kept
    // per device and not per manager.
    QVERIFY(!second.device(0)->isClaimed());
    QCOMPARE(second.device(1)->claim(), HID_OK);

    // Destroying the devices gives the claim up.
    first.removeAllDevices();
    QCOMPARE(second.device(0)->claim(), HID_OK);
}

void TstUsbHidLinux::claimIgnoresRuntimeDirectory()
{
    // Without XDG_RUNTIME_DIR, and with the usual fallback <temp>/runtime-<user> a link
    // planted by someone else, the claim is still made: it does not live there.
    QVERIFY(publish(Limiter("R")));
    QTemporaryDir temp, elsewhere;
    const QString user = QString::fromLocal8Bit(qgetenv("USER"));
    // QFile::link() takes the target first: the name in `temp` points to `elsewhere`, so anything
    // written through the link would turn up there.
    QVERIFY(QFile::link(elsewhere.path(),
                        QDir(temp.path()).filePath("runtime-" + (user.isEmpty() ? "root" : user))));
    qunsetenv("XDG_RUNTIME_DIR");
    // Set only after both temporary directories exist, since QTemporaryDir would follow it too.
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), HID_OK);
    const UsbHidResult claimed = manager.device(0)->claim();
    // Reset before the first check that can return early; otherwise a failure would leave later
    // tests with a temporary directory that no longer exists.
    qunsetenv("TMPDIR");
    QVERIFY2(claimed == HID_OK, manager.device(0)->lastError().c_str());
    QCOMPARE(FilesBelow(elsewhere.path()), QStringList());
}

void TstUsbHidLinux::claimFailureIsNotInUse()
{
    // A claim that cannot be made says why; it is never taken for another program's.
    CSimHidPublisher* publisher = publish(Limiter("X"));
    QVERIFY(publisher);
    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), HID_OK);
    const std::string hidDevice = publisher->HidDevicePath();
    // The claim is made on the HID device's directory in sysfs, as the expected message shows, so
    // moving that directory away makes it fail while the pipe stays open.
    QCOMPARE(::rename(hidDevice.c_str(), (hidDevice + ".gone").c_str()), 0);
    const UsbHidResult claimed = manager.device(0)->claim();
    // The tree is whole again before the result is checked, as a failing check leaves the
    // function.
    QCOMPARE(::rename((hidDevice + ".gone").c_str(), hidDevice.c_str()), 0);
    QCOMPARE(claimed, HID_CLAIM_FAILED);
    QCOMPARE(QString::fromStdString(manager.device(0)->lastError()),
             QString::fromStdString("claim " + hidDevice + ": No such file or directory"));
    QVERIFY(!manager.device(0)->isClaimed());

    // A device made without a manager has no pipes, so there is nothing to take a claim on.
    CUsbHidDevice empty;
    QCOMPARE(empty.claim(), HID_CLAIM_FAILED);
    QCOMPARE(empty.lastError(), std::string("the device has no interface to claim"));
}

void TstUsbHidLinux::presenceAndClose()
{
    CSimHidPublisher* publisher = publish(Limiter("P"));
    QVERIFY(publisher);
    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), 0);
    CUsbHidPipe* pipe = manager.device(0)->pipe(0);
    // A copy, because close() empties path() and the name is needed afterwards.
    const std::string path = pipe->path();
    QCOMPARE(pipe->checkPresent(), HID_OK);

    publisher->Unpublish();
    QCOMPARE(pipe->checkPresent(), HID_DEVICE_REMOVED);
    CUsbHidReport report(64);
    QCOMPARE(pipe->writeReportTimeout(report, 200), HID_WRITE_FAILED);
    // The failed write does not close the pipe, although the device is gone; the caller still has
    // to.
    QVERIFY(pipe->isOpen());

    QCOMPARE(pipe->close(), HID_OK);
    QCOMPARE(pipe->close(), HID_NOT_OPEN);
    QVERIFY(pipe->path().empty());
    // savedPath() outlives close(), and checkPresent() on the closed pipe still answers for the
    // device it once had.
    QCOMPARE(pipe->savedPath(), path);
    QCOMPARE(pipe->checkPresent(), HID_DEVICE_REMOVED);
    // On a closed pipe, reads and writes report that it is not open, even though the device was
    // removed as well.
    QCOMPARE(pipe->writeReportTimeout(report, 200), HID_NOT_OPEN);
    QCOMPARE(pipe->writeReport(report), HID_NOT_OPEN);
    QCOMPARE(pipe->readReportTimeout(report, 10), HID_NOT_OPEN);
    CRecorder recorder;
    QVERIFY(!pipe->startReadThread(&recorder));

    // A new device under the same name is not the old one.
    QVERIFY(publish(Limiter("P2")));
    // The path exists again, so it proves nothing. The setup record, still held after close(), is
    // what tells the two devices apart.
    QCOMPARE(CUsbHid::checkPresent(path, pipe->setupRecord()), HID_DEVICE_REMOVED);
}

int main(int argc, char** argv)
{
    // Checked before qExec(), which would reject the argument as an unknown option.
    if (argc == 2 && std::strcmp(argv[1], "--claim-child") == 0)
        return TstUsbHidLinux::claimChild();
    QCoreApplication app(argc, argv);
    TstUsbHidLinux test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_usbhidlinux.moc"

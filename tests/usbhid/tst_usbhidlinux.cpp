// The transport against fake kernel trees: enumeration, grouping, order, filter,
// claims, presence, the reader thread and timed I/O.
#include "csimhidpublisher.h"
#include "cusbhid.h"
#include "cusbhidapi.h"
#include "cusbhiddevice.h"
#include "cusbhidmanager.h"
#include "cusbhidpipe.h"
#include "cusbhidpipedatahandler.h"
#include "cusbhidreport.h"

#include <QtTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace
{

const uint16_t kVendor = 0x22F1;
const uint16_t kProduct = 0x0010;

CSimHidDescription Limiter(const std::string& serial, const std::string& port = std::string())
{
    CSimHidDescription d;
    d.manufacturer = "Zelvo";
    d.product = "Limiter";
    d.serial = serial;
    d.usbPort = port;
    return d;
}

// A boot keyboard of a vendor whose strings are never requested.
CSimHidDescription Keyboard(uint16_t vendor = 0x046D)
{
    CSimHidDescription d;
    d.vendorId = vendor;
    d.productId = 0xC31C;
    d.manufacturer = "Keys";
    d.product = "Keyboard";
    d.reportDescriptor = {0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x05, 0x07, 0x19, 0xE0, 0x29,
                          0xE7, 0x15, 0x00, 0x25, 0x01, 0x75, 0x01, 0x95, 0x08, 0x81, 0x02,
                          0x95, 0x01, 0x75, 0x08, 0x81, 0x01, 0x95, 0x06, 0x75, 0x08, 0x15,
                          0x00, 0x25, 0x65, 0x19, 0x00, 0x29, 0x65, 0x81, 0x00, 0xC0};
    return d;
}

class CRecorder : public CUsbHidPipeDataHandler
{
public:
    bool handlePipeData(const CUsbHidReport& report) override
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Reports.emplace_back(report.data(), report.data() + report.size());
        return true;
    }
    size_t count() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Reports.size();
    }
    std::vector<uint8_t> at(size_t i) const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Reports.at(i);
    }

private:
    mutable std::mutex m_Mutex;
    std::vector<std::vector<uint8_t>> m_Reports;
};

// Lowers the soft descriptor limit and fills every free slot below it, then frees
// `free` of them, so that exactly that many descriptors can still be opened.
class CDescriptorSqueeze
{
public:
    explicit CDescriptorSqueeze(int free)
    {
        getrlimit(RLIMIT_NOFILE, &m_Saved);
        int highest = 0;
        for (int fd = 0; fd < 4096; ++fd)
            if (::fcntl(fd, F_GETFD) != -1)
                highest = fd;
        rlimit lowered = m_Saved;
        lowered.rlim_cur = static_cast<rlim_t>(highest + 64);
        if (lowered.rlim_cur > m_Saved.rlim_cur)
            lowered.rlim_cur = m_Saved.rlim_cur;
        setrlimit(RLIMIT_NOFILE, &lowered);
        for (;;)
        {
            const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                break;
            m_Fillers.push_back(fd);
        }
        for (int i = 0; i < free && !m_Fillers.empty(); ++i)
        {
            ::close(m_Fillers.back());
            m_Fillers.pop_back();
        }
    }
    ~CDescriptorSqueeze() { Release(); }
    void Release()
    {
        for (int fd : m_Fillers)
            ::close(fd);
        m_Fillers.clear();
        setrlimit(RLIMIT_NOFILE, &m_Saved);
    }

private:
    rlimit m_Saved;
    std::vector<int> m_Fillers;
};

long CpuMilliseconds()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000L +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000L;
}

} // namespace

class TstUsbHidLinux : public QObject
{
    Q_OBJECT

public:
    static int claimChild(); // runs in a second process

private slots:
    void init();
    void cleanup();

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
    void pipeDeliversReports();
    void readerStopsDeliveringAfterUnplug();
    void shortReportsCarryNoStaleBytes();
    void timedWrite();
    void timedRead();
    void readerSkipsWhatCameBefore();
    void sysfsFifo_data();
    void sysfsFifo();
    void descriptorsRunOut();

private:
    std::string root() const { return m_pRoot->path().toStdString(); }
    CSimHidPublisher* publish(const CSimHidDescription& description);

    std::unique_ptr<QTemporaryDir> m_pRoot;
    std::unique_ptr<QTemporaryDir> m_pRuntime;
    std::vector<std::unique_ptr<CSimHidPublisher>> m_Publishers;
};

void TstUsbHidLinux::init()
{
    m_pRoot.reset(new QTemporaryDir);
    m_pRuntime.reset(new QTemporaryDir);
    QVERIFY(m_pRoot->isValid() && m_pRuntime->isValid());
    qputenv("ZELVO_HID_ROOT", m_pRoot->path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", m_pRuntime->path().toLocal8Bit());
}

void TstUsbHidLinux::cleanup()
{
    m_Publishers.clear();
}

CSimHidPublisher* TstUsbHidLinux::publish(const CSimHidDescription& description)
{
    m_Publishers.emplace_back(new CSimHidPublisher);
    std::string error;
    if (!m_Publishers.back()->Publish(root(), description, &error))
    {
        qWarning("publish: %s", error.c_str());
        return nullptr;
    }
    return m_Publishers.back().get();
}

void TstUsbHidLinux::apiReferenceCount()
{
    const int before = CUsbHidApi::referenceCount();
    QVERIFY(CUsbHidApi::acquire());
    QVERIFY(CUsbHidApi::acquire());
    QCOMPARE(CUsbHidApi::referenceCount(), before + 2);
    QVERIFY(CUsbHidApi::table() != nullptr);
    {
        CUsbHidManager manager;
        CUsbHidPipe pipe;
        QCOMPARE(CUsbHidApi::referenceCount(), before + 4);
    }
    CUsbHidApi::release();
    CUsbHidApi::release();
    QCOMPARE(CUsbHidApi::referenceCount(), before);
    if (before == 0)
        QVERIFY(CUsbHidApi::table() == nullptr);
}

void TstUsbHidLinux::emptyTree()
{
    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    // No sysfs at all: the interfaces cannot be listed, and the reason is kept.
    QCOMPARE(manager.enumerate(), HID_LIST_FAILED);
    QCOMPARE(int(manager.deviceCount()), 0);
    QCOMPARE(manager.diagnostics().size(), size_t(1));
    QVERIFY(QString::fromStdString(manager.diagnostics()[0]).contains("sys/class/hidraw"));
    QVERIFY2(
        QString::fromStdString(manager.lastError()).contains("sys/class/hidraw: No such file or directory"),
        manager.lastError().c_str());

    // A sysfs without HID interfaces lists none.
    QVERIFY(QDir(m_pRoot->path()).mkpath("sys/class"));
    QCOMPARE(manager.enumerate(), 0);
    QCOMPARE(int(manager.deviceCount()), 0);
}

void TstUsbHidLinux::findsLimiter()
{
    CSimHidDescription d = Limiter("A1");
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
    pipe->outputReportLength(&report);
    QCOMPARE(int(report.size()), 17);
    QCOMPARE(device->node().key(), publisher->UsbDevicePath());
    QVERIFY(manager.findDevice(pipe) == device);
    QTRY_COMPARE(publisher->ConnectionCount(), size_t(1));
}

void TstUsbHidLinux::foreignDevicesNeverOpened()
{
    CSimHidPublisher* keyboard = publish(Keyboard());
    CSimHidPublisher* other = publish(Keyboard(0x1234)); // not in the list of silent vendors
    CSimHidPublisher* limiter = publish(Limiter("L"));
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
    for (int round = 0; round < 3; ++round)
    {
        QCOMPARE(manager.enumerate(), 0);
        QCOMPARE(int(manager.deviceCount()), 1);
        QCOMPARE(manager.device(0)->info().serialNumber, std::string("L"));
    }
    QVERIFY(manager.skippedInterfaces().empty());
    QTRY_COMPARE(limiter->AcceptedCount(), size_t(3));
    QCOMPARE(keyboard->AcceptedCount(), size_t(0));
    QCOMPARE(other->AcceptedCount(), size_t(0));
    QCOMPARE(sameVendor->AcceptedCount(), size_t(0));
}

void TstUsbHidLinux::groupsInterfacesOfOneDevice()
{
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
    QCOMPARE(order, QStringList({"1-2", "usb1/1-2/1-2.1", "1-9", "1-10", "usb2/2-1"}));

    const int added = manager.addDevice();
    QCOMPARE(added, 5);
    QVERIFY(manager.device(5)->node().isNull());
    QVERIFY(manager.removeDevice(5));
    QVERIFY(!manager.removeDevice(5));
}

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
    QTest::newRow("selector 0 accepts none") << 0 << 0 << ""
                                             << "" << 0 << QStringList();
    QTest::newRow("selector 0x1FF is -1") << 0 << 0 << ""
                                          << "" << 0x1FF << QStringList({"L", "M", "kbd"});
    QTest::newRow("product text") << 0 << 0 << "Limiter"
                                  << "" << -1 << QStringList({"L"});
    QTest::newRow("product text is exact") << 0 << 0 << "limiter"
                                           << "" << -1 << QStringList();
    // The keyboard's vendor is never asked for strings, so a text filter rejects it.
    QTest::newRow("silent vendor's text") << 0 << 0 << "Keyboard"
                                          << "" << -1 << QStringList();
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
    bytes[15] = 4; // iProduct
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), qint64(18));
    file.close();

    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), 0);
    QCOMPARE(int(manager.deviceCount()), 1);
    QCOMPARE(manager.device(0)->info().product, std::string());
    QCOMPARE(manager.device(0)->info().extraString, std::string("Limiter"));
    manager.setFilter(0, 0, "", "Limiter", -1);
    QCOMPARE(manager.enumerate(), 0);
    QCOMPARE(int(manager.deviceCount()), 1);
}

void TstUsbHidLinux::skipsUnopenable_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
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
        std::strncpy(addr.sun_path, node.c_str(), sizeof addr.sun_path - 1);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd);
    }

    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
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
    return manager.device(0)->claim();
}

namespace
{
// Runs claimChild() in another process with the given runtime directory (unset when empty).
int ClaimInChild(const QString& runtimeDir)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (runtimeDir.isEmpty())
        environment.remove("XDG_RUNTIME_DIR");
    else
        environment.insert("XDG_RUNTIME_DIR", runtimeDir);
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {"--claim-child"});
    if (!process.waitForFinished(60000))
        return -1;
    return process.exitCode();
}

// Every file below `dir`, to show that claims leave none behind.
QStringList FilesBelow(const QString& dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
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
    const QStringList treeBefore = FilesBelow(m_pRoot->path());
    QTemporaryDir otherRuntime; // another user's, or the one sudo leaves

    QCOMPARE(ClaimInChild(m_pRuntime->path()), int(HID_OK)); // nobody holds it
    QCOMPARE(device->claim(), HID_OK);
    QCOMPARE(device->claim(), HID_OK); // held already
    QVERIFY(device->isClaimed());
    // The claim belongs to the device: another runtime directory, or none, sees it too.
    QCOMPARE(ClaimInChild(m_pRuntime->path()), int(HID_IN_USE));
    QCOMPARE(ClaimInChild(otherRuntime.path()), int(HID_IN_USE));
    QCOMPARE(ClaimInChild(QString()), int(HID_IN_USE));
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
    QCOMPARE(first.device(0)->claim(), HID_OK);
    QCOMPARE(second.device(0)->claim(), HID_IN_USE);
    QVERIFY2(QString::fromStdString(second.device(0)->lastError()).endsWith("is claimed by another process"),
             second.device(0)->lastError().c_str());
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
    QVERIFY(QFile::link(elsewhere.path(),
                        QDir(temp.path()).filePath("runtime-" + (user.isEmpty() ? "root" : user))));
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), HID_OK);
    const UsbHidResult claimed = manager.device(0)->claim();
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
    QCOMPARE(::rename(hidDevice.c_str(), (hidDevice + ".gone").c_str()), 0);
    const UsbHidResult claimed = manager.device(0)->claim();
    QCOMPARE(::rename((hidDevice + ".gone").c_str(), hidDevice.c_str()), 0);
    QCOMPARE(claimed, HID_CLAIM_FAILED);
    QCOMPARE(QString::fromStdString(manager.device(0)->lastError()),
             QString::fromStdString("claim " + hidDevice + ": No such file or directory"));
    QVERIFY(!manager.device(0)->isClaimed());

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
    const std::string path = pipe->path();
    QCOMPARE(pipe->checkPresent(), HID_OK);

    publisher->Unpublish();
    QCOMPARE(pipe->checkPresent(), HID_DEVICE_REMOVED);
    CUsbHidReport report(64);
    QCOMPARE(pipe->writeReportTimeout(report, 200), HID_WRITE_FAILED);
    QVERIFY(pipe->isOpen());

    QCOMPARE(pipe->close(), HID_OK);
    QCOMPARE(pipe->close(), HID_NOT_OPEN);
    QVERIFY(pipe->path().empty());
    QCOMPARE(pipe->savedPath(), path);
    QCOMPARE(pipe->checkPresent(), HID_DEVICE_REMOVED);
    QCOMPARE(pipe->writeReportTimeout(report, 200), HID_NOT_OPEN);
    QCOMPARE(pipe->writeReport(report), HID_NOT_OPEN);
    QCOMPARE(pipe->readReportTimeout(report, 10), HID_NOT_OPEN);
    CRecorder recorder;
    QVERIFY(!pipe->startReadThread(&recorder));

    // A new device under the same name is not the old one.
    QVERIFY(publish(Limiter("P2")));
    QCOMPARE(CUsbHid::checkPresent(path, pipe->setupRecord()), HID_DEVICE_REMOVED);
}

void TstUsbHidLinux::pipeDeliversReports()
{
    CSimHidDescription d = Limiter("R");
    d.inputLength = 17;
    CSimHidPublisher* publisher = publish(d);
    QVERIFY(publisher);
    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), 0);
    CUsbHidPipe* pipe = manager.device(0)->pipe(0);

    // A second connection to the same device gets every report as well.
    CUsbHidPipe second;
    QCOMPARE(second.open(pipe->path(), pipe->setupRecord()), HID_OK);

    CRecorder recorder, secondRecorder;
    QVERIFY(!pipe->startReadThread(nullptr));
    QVERIFY(!recorder.startReading()); // no pipe yet
    recorder.setPipe(pipe);
    QVERIFY(recorder.startReading());
    QVERIFY(pipe->isReading());
    QVERIFY(!pipe->startReadThread(&secondRecorder));
    secondRecorder.setPipe(&second);
    QVERIFY(secondRecorder.startReading());
    QTRY_COMPARE(publisher->ConnectionCount(), size_t(2));

    for (uint8_t i = 1; i <= 3; ++i)
    {
        const uint8_t payload[3] = {0xE0, i, static_cast<uint8_t>(i * 2)};
        publisher->SendInputReport(payload, sizeof payload);
    }
    QTRY_COMPARE(recorder.count(), size_t(3));
    QTRY_COMPARE(secondRecorder.count(), size_t(3));
    for (size_t i = 0; i < 3; ++i)
    {
        const std::vector<uint8_t> r = recorder.at(i);
        QCOMPARE(r.size(), size_t(17));
        QCOMPARE(int(r[0]), 0); // the report-ID byte, put back
        QCOMPARE(int(r[1]), 0xE0);
        QCOMPARE(int(r[2]), int(i + 1));
        QCOMPARE(int(r[3]), int(2 * (i + 1)));
        QCOMPARE(int(r[16]), 0);
    }

    pipe->stopReadThread();
    QVERIFY(!pipe->isReading());
    QVERIFY(recorder.pipe() == nullptr);
    pipe->stopReadThread(); // not reading: nothing happens
    recorder.setPipe(pipe);
    QVERIFY(recorder.startReading()); // reading starts again after a stop
    const uint8_t more[1] = {0x42};
    publisher->SendInputReport(more, 1);
    QTRY_COMPARE(recorder.count(), size_t(4));
    QCOMPARE(int(recorder.at(3)[1]), 0x42);

    // Destroying the pipes stops their readers and detaches the receivers.
    manager.removeAllDevices();
    QVERIFY(recorder.pipe() == nullptr);
    second.stopReadThread();
    QVERIFY(secondRecorder.pipe() == nullptr);
}

void TstUsbHidLinux::readerStopsDeliveringAfterUnplug()
{
    CSimHidPublisher* publisher = publish(Limiter("U"));
    QVERIFY(publisher);
    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), 0);
    CUsbHidPipe* pipe = manager.device(0)->pipe(0);
    CRecorder recorder;
    recorder.setPipe(pipe);
    QVERIFY(recorder.startReading());
    QTRY_COMPARE(publisher->ConnectionCount(), size_t(1));
    const uint8_t payload[1] = {1};
    publisher->SendInputReport(payload, 1);
    QTRY_COMPARE(recorder.count(), size_t(1));

    publisher->Unpublish();
    // A reader that spun on the hung-up device would burn a core in this time.
    const long before = CpuMilliseconds();
    QTest::qWait(300);
    const long used = CpuMilliseconds() - before;
    QVERIFY2(used < 150, qPrintable(QString("CPU time after unplug: %1 ms").arg(used)));
    QVERIFY(pipe->isReading());
    QCOMPARE(recorder.count(), size_t(1));
    pipe->stopReadThread();
    QVERIFY(!pipe->isReading());
}

void TstUsbHidLinux::shortReportsCarryNoStaleBytes()
{
    // A device that sends a report shorter than its input length: the rest of the
    // reused buffer must read as zero, never as the previous report's bytes.
    CSimHidDescription d = Limiter("Z");
    d.inputLength = 17;
    CSimHidPublisher* publisher = publish(d);
    QVERIFY(publisher);
    const std::string node = publisher->NodePath();
    QCOMPARE(::unlink(node.c_str()), 0);
    const int listener = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    QVERIFY(listener >= 0);
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, node.c_str(), sizeof addr.sun_path - 1);
    QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    QCOMPARE(::listen(listener, 4), 0);

    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), 0);
    QCOMPARE(int(manager.deviceCount()), 1);
    CUsbHidPipe* pipe = manager.device(0)->pipe(0);
    const int device = ::accept(listener, nullptr, nullptr);
    QVERIFY(device >= 0);

    const uint8_t full[16] = {0xE0, 1,    12,   0xAA, 0xAA, 0xAA, 0xAA, 0xAA,
                              0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    const uint8_t shortReport[2] = {0xE0, 1};

    // Timed reads into one report object.
    CUsbHidReport report;
    QCOMPARE(::send(device, full, sizeof full, MSG_NOSIGNAL), ssize_t(sizeof full));
    QCOMPARE(pipe->readReportTimeout(report, 5000), HID_OK);
    QCOMPARE(int(report.data()[16]), 0xAA);
    QCOMPARE(::send(device, shortReport, sizeof shortReport, MSG_NOSIGNAL), ssize_t(sizeof shortReport));
    QCOMPARE(pipe->readReportTimeout(report, 5000), HID_OK);
    QCOMPARE(int(report.size()), 17);
    QCOMPARE(int(report.data()[1]), 0xE0);
    for (int i = 3; i < 17; ++i)
        QCOMPARE(int(report.data()[i]), 0);

    // The reader thread reuses its report object as well.
    CRecorder recorder;
    recorder.setPipe(pipe);
    QVERIFY(recorder.startReading());
    QCOMPARE(::send(device, full, sizeof full, MSG_NOSIGNAL), ssize_t(sizeof full));
    QCOMPARE(::send(device, shortReport, sizeof shortReport, MSG_NOSIGNAL), ssize_t(sizeof shortReport));
    QTRY_COMPARE(recorder.count(), size_t(2));
    QCOMPARE(int(recorder.at(0)[16]), 0xAA);
    const std::vector<uint8_t> second = recorder.at(1);
    QCOMPARE(second.size(), size_t(17));
    QCOMPARE(int(second[2]), 1);
    for (size_t i = 3; i < second.size(); ++i)
        QCOMPARE(int(second[i]), 0);

    manager.removeAllDevices();
    ::close(device);
    ::close(listener);
}

void TstUsbHidLinux::timedWrite()
{
    CSimHidDescription d = Limiter("W");
    d.outputLength = 33;
    CSimHidPublisher* publisher = publish(d);
    QVERIFY(publisher);
    std::mutex mutex;
    std::vector<std::vector<uint8_t>> received;
    publisher->SetOutputHandler(
        [&](const uint8_t* report, size_t length)
        {
            std::lock_guard<std::mutex> lock(mutex);
            received.emplace_back(report, report + length);
        });
    auto receivedCount = [&]
    {
        std::lock_guard<std::mutex> lock(mutex);
        return received.size();
    };

    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), 0);
    CUsbHidPipe* pipe = manager.device(0)->pipe(0);

    CUsbHidReport report;
    pipe->outputReportLength(&report);
    report.payload()[0] = 0x21;
    report.payload()[31] = 0x7E;
    QCOMPARE(pipe->writeReportTimeout(report, 200), HID_OK);
    QTRY_COMPARE(receivedCount(), size_t(1));
    {
        std::lock_guard<std::mutex> lock(mutex);
        QCOMPARE(received[0].size(), size_t(33)); // report-ID byte first, output length in all
        QCOMPARE(int(received[0][0]), 0);
        QCOMPARE(int(received[0][1]), 0x21);
        QCOMPARE(int(received[0][32]), 0x7E);
    }
    // A short report goes out zero-padded to the output length.
    CUsbHidReport shortReport(2);
    shortReport.payload()[0] = 0x22;
    QCOMPARE(pipe->writeReportTimeout(shortReport, 200), HID_OK);
    QTRY_COMPARE(receivedCount(), size_t(2));
    {
        std::lock_guard<std::mutex> lock(mutex);
        QCOMPARE(received[1].size(), size_t(33));
        QCOMPARE(int(received[1][1]), 0x22);
    }

    // A device that takes no more reports: the write gives up after its limit.
    publisher->SetReceiving(false);
    UsbHidResult result = HID_OK;
    int written = 0;
    QElapsedTimer timer;
    for (; written < 100000 && result == HID_OK; ++written)
    {
        timer.start();
        result = pipe->writeReportTimeout(report, 50);
    }
    QCOMPARE(result, HID_WRITE_TIMEOUT);
    QVERIFY2(timer.elapsed() >= 45, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(pipe->isOpen());

    publisher->SetReceiving(true);
    QTRY_COMPARE_WITH_TIMEOUT(receivedCount(), size_t(2 + written - 1), 20000);
    QCOMPARE(pipe->writeReportTimeout(report, 200), HID_OK);
    QTRY_COMPARE(receivedCount(), size_t(2 + written));
    publisher->Unpublish(); // its thread must be gone before `received` is
}

void TstUsbHidLinux::timedRead()
{
    CSimHidPublisher* publisher = publish(Limiter("T"));
    QVERIFY(publisher);
    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), 0);
    CUsbHidPipe* pipe = manager.device(0)->pipe(0);
    QTRY_COMPARE(publisher->ConnectionCount(), size_t(1));

    CUsbHidReport report;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(pipe->readReportTimeout(report, 50), HID_READ_TIMEOUT);
    QVERIFY(timer.elapsed() >= 45);
    QCOMPARE(int(report.size()), 65); // sized to the input length

    const uint8_t payload[2] = {0xAB, 0xCD};
    publisher->SendInputReport(payload, 2);
    QCOMPARE(pipe->readReportTimeout(report, 5000), HID_OK);
    QCOMPARE(int(report.data()[0]), 0);
    QCOMPARE(int(report.data()[1]), 0xAB);
    QCOMPARE(int(report.data()[2]), 0xCD);

    publisher->Unpublish();
    QCOMPARE(pipe->readReportTimeout(report, 5000), HID_DEVICE_REMOVED);
    QVERIFY(!pipe->isOpen());
}

void TstUsbHidLinux::readerSkipsWhatCameBefore()
{
    // What the device sent before reading started (a late reply to a program that was
    // killed) is no answer to anything asked from now on.
    CSimHidPublisher* publisher = publish(Limiter("B"));
    QVERIFY(publisher);
    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), HID_OK);
    CUsbHidPipe* pipe = manager.device(0)->pipe(0);
    QTRY_COMPARE(publisher->ConnectionCount(), size_t(1));
    for (uint8_t i = 0; i < 3; ++i)
    {
        const uint8_t stale[3] = {0x44, 1, i};
        publisher->SendInputReport(stale, sizeof stale);
    }
    // SendInputReport has queued them on the connection when it returns.

    CRecorder recorder;
    recorder.setPipe(pipe);
    QVERIFY(recorder.startReading());
    const uint8_t fresh[1] = {0x00};
    publisher->SendInputReport(fresh, 1);
    QTRY_COMPARE(recorder.count(), size_t(1));
    QCOMPARE(int(recorder.at(0)[1]), 0x00);
    pipe->stopReadThread();
}

void TstUsbHidLinux::sysfsFifo_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::newRow("uevent") << "uevent";
    QTest::newRow("report_descriptor") << "report_descriptor";
}

void TstUsbHidLinux::sysfsFifo()
{
    // A FIFO in place of a sysfs attribute: a blocking open() would wait for a
    // writer forever. It must be refused as what it is.
    QFETCH(QString, attribute);
    CSimHidPublisher* publisher = publish(Limiter("F"));
    QVERIFY(publisher);
    const std::string fifo = publisher->HidDevicePath() + "/" + attribute.toStdString();
    QCOMPARE(::unlink(fifo.c_str()), 0);
    QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);

    // Should the enumeration hang, a writer comes along after a while and frees it,
    // so the test fails instead of hanging.
    std::atomic<bool> done{false}, rescued{false};
    std::thread watchdog(
        [&]
        {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!done && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            while (!done)
            {
                const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                {
                    rescued = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    const int result = manager.enumerate();
    done = true;
    watchdog.join();
    QVERIFY2(!rescued, "the enumeration hung on the FIFO");
    QCOMPARE(result, 0);
    QCOMPARE(int(manager.deviceCount()), 0);
    QCOMPARE(manager.skippedInterfaces().size(), size_t(1));
    const QString reason = QString::fromStdString(manager.skippedInterfaces()[0].reason);
    QVERIFY2(reason.startsWith("read ") && reason.endsWith(attribute + ": not a regular file"),
             qPrintable(reason));
}

void TstUsbHidLinux::descriptorsRunOut()
{
    for (int i = 0; i < 4; ++i)
        QVERIFY(publish(Limiter("M" + std::to_string(i))));
    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    CDescriptorSqueeze squeeze(3);
    QCOMPARE(manager.enumerate(), 0);
    squeeze.Release();
    // Every interface is either found or skipped with the reason.
    const size_t found = manager.deviceCount();
    QVERIFY(found >= 1);
    QVERIFY(!manager.skippedInterfaces().empty());
    QCOMPARE(found + manager.skippedInterfaces().size(), size_t(4));
    for (const CUsbHidManager::SkippedInterface& skipped : manager.skippedInterfaces())
        QVERIFY2(QString::fromStdString(skipped.reason).endsWith("Too many open files"),
                 skipped.reason.c_str());

    // A reader that cannot get its descriptors says why.
    CUsbHidPipe* pipe = manager.device(0)->pipe(0);
    CRecorder recorder;
    recorder.setPipe(pipe);
    CDescriptorSqueeze none(0);
    QVERIFY(!recorder.startReading());
    none.Release();
    QVERIFY2(QString::fromStdString(pipe->lastError()).endsWith("Too many open files"),
             pipe->lastError().c_str());
    QVERIFY(!pipe->isReading());
    recorder.setPipe(pipe);
    QVERIFY(recorder.startReading());
    pipe->stopReadThread();
}

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--claim-child") == 0)
        return TstUsbHidLinux::claimChild();
    QCoreApplication app(argc, argv);
    TstUsbHidLinux test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_usbhidlinux.moc"

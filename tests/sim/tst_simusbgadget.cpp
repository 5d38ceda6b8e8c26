// The USB gadget against a stand-in for configfs, sysfs and /dev below a root:
// what it writes for the kernel, binding, unbinding and removal.
#include "csimhidpublisher.h"
#include "csimusbgadget.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A file that cannot be opened gives a marker text, so a failed comparison tells a missing file
// from an empty one.
QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The directories are made before the file is opened, since QFile does not create them. The file
// is closed on return, so the data is there for the next reader.
bool Write(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return QDir().mkpath(QFileInfo(path).path()) && f.open(QIODevice::WriteOnly) &&
           f.write(data) == data.size();
}

// Both lengths count the report ID byte: 64 and 32 bytes of data. They differ so that the test can
// see which one sets the endpoint size.
CSimHidDescription Limiter()
{
    CSimHidDescription d;
    d.manufacturer = "Zelvo";
    d.product = "Limiter VRK3TS";
    d.serial = "0021-10-00156";
    d.inputLength = 65;
    d.outputLength = 33;
    return d;
}
} // namespace

class TestSimUsbGadget : public QObject
{
    Q_OBJECT

private slots:
    void makesBindsUnbindsAndRemoves();
};

void TestSimUsbGadget::makesBindsUnbindsAndRemoves()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    // Two controllers, so the UDC file shows that the one named in the constructor is bound and
    // not just the first found.
    QVERIFY(QDir(root).mkpath("sys/class/udc/dummy_udc.0"));
    QVERIFY(QDir(root).mkpath("sys/class/udc/fe980000.usb"));
    // What the kernel provides once the function exists: its character device and node.
    const QString gadget = root + "/sys/kernel/config/usb_gadget/zelvo-limiter-" + QString::number(getpid());
    // The trail to the node: dev gives 240:0, the uevent under that number gives hidg0, and that
    // leads to /dev/hidg0. It must exist before Publish, as no kernel fills it in here.
    QVERIFY(Write(gadget + "/functions/hid.usb0/dev", "240:0\n"));
    QVERIFY(Write(root + "/sys/dev/char/240:0/uevent", "MAJOR=240\nMINOR=0\nDEVNAME=hidg0\n"));
    QVERIFY(QDir(root).mkpath("dev"));
    // A FIFO takes the place of the character device, which an ordinary user may not create.
    QCOMPARE(mkfifo(QFile::encodeName(root + "/dev/hidg0").constData(), 0600), 0);

    CSimUsbGadget port("fe980000.usb");
    std::string error;
    QVERIFY2(port.Publish(root.toStdString(), Limiter(), &error), error.c_str());
    QVERIFY(port.IsPublished());
    QCOMPARE(QString::fromStdString(port.NodePath()), root + "/dev/hidg0");
    QCOMPARE(QString::fromStdString(port.GadgetPath()), gadget);
    QCOMPARE(Read(gadget + "/UDC"), QByteArray("fe980000.usb\n"));
    QCOMPARE(Read(gadget + "/idVendor"), QByteArray("0x22f1\n"));
    QCOMPARE(Read(gadget + "/idProduct"), QByteArray("0x0010\n"));
    QCOMPARE(Read(gadget + "/strings/0x409/product"), QByteArray("Limiter VRK3TS\n"));
    QCOMPARE(Read(gadget + "/strings/0x409/serialnumber"), QByteArray("0021-10-00156\n"));
    // One endpoint size for both directions: the longer report, without its ID byte.
    QCOMPARE(Read(gadget + "/functions/hid.usb0/report_length"), QByteArray("64\n"));
    const std::vector<uint8_t> descriptor = CSimHidPublisher::MakeVendorDescriptor(65, 33);
    QCOMPARE(Read(gadget + "/functions/hid.usb0/report_desc"),
             QByteArray(reinterpret_cast<const char*>(descriptor.data()), int(descriptor.size())));
    QCOMPARE(QFileInfo(gadget + "/configs/c.1/hid.usb0").symLinkTarget(), gadget + "/functions/hid.usb0");

    // The cable out and in again: unbound, bound.
    port.Unpublish();
    // Unbinding clears the UDC file but leaves the gadget's tree, so the next Publish has to cope
    // with directories, files and a link that already exist.
    QVERIFY(!port.IsPublished());
    QVERIFY(port.NodePath().empty());
    QCOMPARE(Read(gadget + "/UDC"), QByteArray("\n"));
    QVERIFY2(port.Publish(root.toStdString(), Limiter(), &error), error.c_str());
    QCOMPARE(Read(gadget + "/UDC"), QByteArray("fe980000.usb\n"));

    // Called while still bound, so Remove has to end the publication itself. In this plain
    // directory the attributes are ordinary files, and the gadget is gone only once they are
    // deleted as well.
    port.Remove();
    QVERIFY(!port.IsPublished());
    QVERIFY(!QFileInfo::exists(gadget));
    QVERIFY(QDir(root + "/sys/kernel/config/usb_gadget").isEmpty());
}

QTEST_GUILESS_MAIN(TestSimUsbGadget)
#include "tst_simusbgadget.moc"

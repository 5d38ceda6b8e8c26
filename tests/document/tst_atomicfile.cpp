// Files replaced as a whole or not at all: a nearly full disk, the old file's
// permissions, and symbolic links that another user could have planted.
#include "catomicfile.h"
#include "cconfigfile.h"
#include "climiterdocument.h"
#include "csmalldisk.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
QByteArray Content(const QString& Name)
{
    QFile file(Name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool Put(const QString& Name, const QByteArray& Bytes)
{
    QFile file(Name);
    return file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size() && file.flush();
}

// A user that is not this one, for links "someone else" made.
constexpr uid_t OtherUser = 65534;
} // namespace

class TestAtomicFile : public QObject
{
    Q_OBJECT

private slots:
    void fullDiskKeepsTheOldFile();
    void keepsPermissions();
    void symbolicLinks_data();
    void symbolicLinks();
};

// The data fits no page that is left: the save fails with the reason and the
// old file stays byte for byte, with no temporary file left beside it.
void TestAtomicFile::fullDiskKeepsTheOldFile()
{
    CSmallDisk disk;
    if (!disk.IsMounted())
        QSKIP(qPrintable(disk.Reason()));
    const QString venue = disk.FilePath(QStringLiteral("venue.vrk"));
    QString error;
    CLimiterDocument document;
    CConfigFile::Device limiter;
    limiter.model = 3;
    limiter.softwareVersion = 60;
    limiter.features = CConfigFile::PeakLimiterFeature;
    QCOMPARE(CConfigFile::Save(venue, document, limiter, &error), CConfigFile::Ok);
    const QByteArray old = Content(venue);
    QVERIFY(old.contains("[Timeslots]"));
    QVERIFY(disk.Fill(14)); // 15 of 16 pages; the lock file takes the last one

    document.m_dThreshold = -3.5; // something new to write
    QCOMPARE(CConfigFile::Save(venue, document, limiter, &error), CConfigFile::WriteFailed);
    QVERIFY2(error.contains(QStringLiteral("No space left on device")) &&
                 error.contains(QStringLiteral("left as it was")),
             qPrintable(error));
    QCOMPARE(Content(venue), old);
    QCOMPARE(disk.Files(), QStringList{QStringLiteral("venue.vrk")});

    QVERIFY(!CAtomicFile::Write(venue, QByteArray(3 * CSmallDisk::PageBytes, 'x'), &error));
    QVERIFY2(error.contains(QStringLiteral("No space left on device")), qPrintable(error));
    QCOMPARE(Content(venue), old);
    QCOMPARE(disk.Files(), QStringList{QStringLiteral("venue.vrk")});
}

void TestAtomicFile::keepsPermissions()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("venue.vrk"));
    QVERIFY(Put(name, "old\n"));
    QVERIFY(::chmod(QFile::encodeName(name).constData(), 0640) == 0);
    QString error;
    QVERIFY2(CAtomicFile::Write(name, "new\n", &error), qPrintable(error));
    QCOMPARE(Content(name), QByteArray("new\n"));
    struct stat st;
    QVERIFY(::stat(QFile::encodeName(name).constData(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("venue.vrk")});
}

void TestAtomicFile::symbolicLinks_data()
{
    QTest::addColumn<bool>("othersLink");   // the link belongs to another user
    QTest::addColumn<bool>("sharedFolder"); // the link lies in a sticky folder anyone may write to
    QTest::addColumn<bool>("dangling");     // the link points to no file yet
    QTest::addColumn<bool>("followed");
    QTest::newRow("own link, own folder") << false << false << false << true;
    QTest::newRow("own dangling link, own folder") << false << false << true << true;
    QTest::newRow("another user's link") << true << false << false << false;
    QTest::newRow("own link, shared folder") << false << true << false << false;
    QTest::newRow("another user's link, shared folder") << true << true << false << false;
    QTest::newRow("dangling link, shared folder") << true << true << true << false;
}

// A followed link keeps pointing to its target, which gets the new bytes; a
// refused one names its target, and neither file is touched or made.
void TestAtomicFile::symbolicLinks()
{
    QFETCH(bool, othersLink);
    QFETCH(bool, sharedFolder);
    QFETCH(bool, dangling);
    QFETCH(bool, followed);
    if (othersLink && ::geteuid() != 0)
        QSKIP("a link of another user can only be made as root");
    QTemporaryDir home;
    QTemporaryDir linkDir;
    QVERIFY(::chmod(QFile::encodeName(linkDir.path()).constData(), sharedFolder ? 01777 : 0700) == 0);
    const QString target = home.filePath(QStringLiteral("club.vrk"));
    if (!dangling)
        QVERIFY(Put(target, "club\n"));
    const QString link = linkDir.filePath(QStringLiteral("venue.vrk"));
    QVERIFY(QFile::link(target, link));
    if (othersLink)
        QVERIFY(::lchown(QFile::encodeName(link).constData(), OtherUser, OtherUser) == 0);

    QString error;
    QCOMPARE(CAtomicFile::Write(link, "venue\n", &error), followed);
    QVERIFY(QFileInfo(link).isSymLink());
    if (followed)
    {
        QCOMPARE(Content(target), QByteArray("venue\n"));
        return;
    }
    QVERIFY2(error.contains(target) && error.contains(QStringLiteral("symbolic link")), qPrintable(error));
    QCOMPARE(QFileInfo::exists(target), !dangling);
    if (!dangling)
        QCOMPARE(Content(target), QByteArray("club\n"));

    // Saving a configuration refuses it the same way, before it reads or locks anything.
    CLimiterDocument document;
    CConfigFile::Device limiter;
    limiter.model = 3;
    QCOMPARE(CConfigFile::Save(link, document, limiter, &error), CConfigFile::Refused);
    QVERIFY2(error.contains(target), qPrintable(error));
    QVERIFY(!QFileInfo::exists(link + QStringLiteral(".lock")));
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"

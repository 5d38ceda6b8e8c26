// What the tool remembers between runs: the window's size and the folder of
// the last file chosen. The settings go to a folder of the test's own.

#include "cwindowsettings.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class TestWindowSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lastFolder();
    void geometryOfTheLastRun();

private:
    QTemporaryDir m_Settings;
};

void TestWindowSettings::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_Settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_Settings.path());
}

void TestWindowSettings::lastFolder()
{
    QTemporaryDir files;
    QVERIFY(files.isValid());
    QVERIFY(QDir(files.path()).mkpath(QStringLiteral("venue")));
    const QString venue = files.filePath(QStringLiteral("venue"));

    CWindowSettings::RememberFile(venue + QStringLiteral("/club.vrk"));
    QCOMPARE(CWindowSettings::LastFolder(), venue);
    // A dialog that was cancelled gives no name: the folder stays.
    CWindowSettings::RememberFile(QString());
    QCOMPARE(CWindowSettings::LastFolder(), venue);
    // A folder that is gone leaves the dialog in the home folder.
    QVERIFY(QDir(venue).removeRecursively());
    QCOMPARE(CWindowSettings::LastFolder(), QDir::homePath());
}

void TestWindowSettings::geometryOfTheLastRun()
{
    QWidget first;
    first.setGeometry(40, 50, 640, 480);
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    CWindowSettings::SaveGeometry(&first);

    QWidget next;
    QVERIFY(CWindowSettings::RestoreGeometry(&next));
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    QCOMPARE(next.size(), QSize(640, 480));
}

QTEST_MAIN(TestWindowSettings)
#include "tst_windowsettings.moc"

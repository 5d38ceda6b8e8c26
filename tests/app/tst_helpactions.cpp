// Help from the tab bar: F1 and the "?" button's Manual open the installed
// manual page; About names the program, its version and what it was built with.

#include "appfixture.h"
#include "chelpactions.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <qwt_global.h>

// Stands in for the desktop's help viewer.
class CUrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> m_Urls;

public slots:
    void Open(const QUrl& Url) { m_Urls << Url; }
};

class TestHelpActions : public QObject
{
    Q_OBJECT

private slots:
    void manualFromF1AndTheMenu();
    void aboutNamesVersions();
};

void TestHelpActions::manualFromF1AndTheMenu()
{
    CUrlCatcher viewer;
    QDesktopServices::setUrlHandler(QStringLiteral("man"), &viewer, "Open");
    CAppFixture f;
    QVERIFY(f.IsValid());
    MainWindow* w = f.CreateWindow();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));

    QTest::keyClick(w, Qt::Key_F1);
    QCOMPARE(viewer.m_Urls, QList<QUrl>{QUrl(QStringLiteral("man:limiterconfig(1)"))});

    QToolButton* pHelp = f.Find<QToolButton>("toolButtonHelp");
    QVERIFY(pHelp && pHelp->isVisible() && pHelp->menu());
    QAction* pManual = pHelp->menu()->findChild<QAction*>(QStringLiteral("actionManual"));
    QVERIFY(pManual);
    pManual->trigger();
    QCOMPARE(viewer.m_Urls.size(), 2);
    QDesktopServices::unsetUrlHandler(QStringLiteral("man"));
}

void TestHelpActions::aboutNamesVersions()
{
    const QString text = CHelpActions::AboutText();
    QVERIFY2(text.contains(QLatin1String(ZELVO_VERSION)), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String(qVersion())), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String(QWT_VERSION_STR)), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Proprietary software")), qPrintable(text));
}

QTEST_MAIN(TestHelpActions)
#include "tst_helpactions.moc"

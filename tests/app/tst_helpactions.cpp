// Help from the tab bar: F1 and the "?" button's Manual open the manual inside
// the program, in the language of the texts; About names the program, its
// version and what it was built with.

#include "appfixture.h"
#include "chelpactions.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

#include <qwt_global.h>

class TestHelpActions : public QObject
{
    Q_OBJECT

private slots:
    void manualFromF1AndTheMenu();
    void manualInTheLanguageOfTheTexts();
    void aboutNamesVersions();
};

void TestHelpActions::manualFromF1AndTheMenu()
{
    CAppFixture f;
    QVERIFY(f.IsValid());
    MainWindow* w = f.CreateWindow();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));

    QTest::keyClick(w, Qt::Key_F1);
    QDialog* pManual = w->findChild<QDialog*>(QStringLiteral("dialogManual"));
    QVERIFY(pManual);
    QTRY_VERIFY(pManual->isVisible());
    QTextBrowser* pText = pManual->findChild<QTextBrowser*>(QStringLiteral("textBrowserManual"));
    QVERIFY(pText);
    // The editors' keys are in it, as the week editor's tooltip promises.
    QVERIFY2(pText->toPlainText().contains(QLatin1String("Shift+Left")), qPrintable(pText->toPlainText()));
    pManual->close();

    QToolButton* pHelp = f.Find<QToolButton>("toolButtonHelp");
    QVERIFY(pHelp && pHelp->isVisible() && pHelp->menu());
    QAction* pManualAction = pHelp->menu()->findChild<QAction*>(QStringLiteral("actionManual"));
    QVERIFY(pManualAction);
    pManualAction->trigger();
    QTRY_VERIFY(pManual->isVisible());
    QCOMPARE(w->findChildren<QDialog*>(QStringLiteral("dialogManual")).size(), 1);
}

// Each language of the texts has its manual; any other gets the English one.
void TestHelpActions::manualInTheLanguageOfTheTexts()
{
    for (const char* language : {"en", "de", "nl", "fr", "it"})
    {
        QLocale::setDefault(QLocale(QLatin1String(language)));
        const QUrl url = CHelpActions::ManualUrl();
        const QString expected =
            QLatin1String(language) == QLatin1String("it") ? QStringLiteral("en") : language;
        QCOMPARE(url.toString(), QStringLiteral("qrc:/manual/manual_%1.html").arg(expected));
        QFile page(QLatin1Char(':') + url.path());
        QVERIFY2(page.open(QIODevice::ReadOnly) && page.size() > 1000, qPrintable(url.toString()));
    }
    QLocale::setDefault(QLocale::system());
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

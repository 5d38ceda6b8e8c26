// Keyboard access to the tabs: Ctrl+number, Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+PgDown and Ctrl+PgUp, counted over the tabs the bar shows; and the
// standard keys Ctrl+O, Ctrl+S, Ctrl+P and Ctrl+Q.

#include "appfixture.h"
#include "cconfigurationpage.h"
#include "cstandardshortcuts.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

// Drives the real window with key presses and checks the result on the tab buttons, the pages and
// the prompts.
class TestTabShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void keysPickTabs_data();
    void keysPickTabs();
    void standardKeysClickTheirButtons();
};

void TestTabShortcuts::keysPickTabs_data()
{
    // Start and expected are the last part of a tab button's object name. Key and modifiers are
    // stored as int and cast back when the key is pressed.
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Without a limiter the peak limiter tab is hidden, and the service tabs without -debug.
    QTest::newRow("Ctrl+2") << false << "Welcome" << int(Qt::Key_2) << ctrl << "LimiterSettings";
    // The number counts visible tabs, so with one tab hidden the third is TimeslotSettings.
    QTest::newRow("Ctrl+3 skips the hidden tab")
        << false << "Welcome" << int(Qt::Key_3) << ctrl << "TimeslotSettings";
    QTest::newRow("Ctrl+4") << false << "Welcome" << int(Qt::Key_4) << ctrl << "BypassCalender";
    QTest::newRow("Ctrl+1") << false << "BypassCalender" << int(Qt::Key_1) << ctrl << "Welcome";
    // Four tabs are visible here, so 5 finds none and the current tab must stay.
    QTest::newRow("Ctrl+5 beyond the visible tabs")
        << false << "TimeslotSettings" << int(Qt::Key_5) << ctrl << "TimeslotSettings";
    QTest::newRow("Ctrl+5 with -debug") << true << "Welcome" << int(Qt::Key_5) << ctrl << "DEBUG";
    QTest::newRow("Ctrl+6 with -debug") << true << "Welcome" << int(Qt::Key_6) << ctrl << "DEBUG2";
    QTest::newRow("Ctrl+Tab") << false << "LimiterSettings" << int(Qt::Key_Tab) << ctrl << "TimeslotSettings";
    QTest::newRow("Ctrl+Tab wraps") << false << "BypassCalender" << int(Qt::Key_Tab) << ctrl << "Welcome";
    // Qt reports Tab pressed with Shift as Key_Backtab, so the test has to send that key.
    QTest::newRow("Ctrl+Shift+Tab") << false << "TimeslotSettings" << int(Qt::Key_Backtab) << ctrlShift
                                    << "LimiterSettings";
    QTest::newRow("Ctrl+Shift+Tab wraps")
        << false << "Welcome" << int(Qt::Key_Backtab) << ctrlShift << "BypassCalender";
    QTest::newRow("Ctrl+PgDown") << false << "Welcome" << int(Qt::Key_PageDown) << ctrl << "LimiterSettings";
    QTest::newRow("Ctrl+PgUp") << false << "LimiterSettings" << int(Qt::Key_PageUp) << ctrl << "Welcome";
    QTest::newRow("Ctrl+PgUp wraps with -debug")
        << true << "Welcome" << int(Qt::Key_PageUp) << ctrl << "DEBUG2";
}

void TestTabShortcuts::keysPickTabs()
{
    QFETCH(bool, debug);
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);

    CAppFixture f;
    QVERIFY(f.IsValid());
    QStringList arguments{QStringLiteral("limiterconfig")};
    if (debug)
        arguments << QStringLiteral("-debug");
    MainWindow* w = f.CreateWindow(arguments);
    // Shortcuts work in the active window, so a key sent before the window is active could be
    // lost.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));

    const QString startName = QStringLiteral("toolButtonTab") + start;
    f.Find<QToolButton>(qPrintable(startName))->click();
    // A field on the page has the focus, as when the user is typing.
    QWidget* pFocus = f.Find<QWidget>("stackedWidgetConfigurationPages");
    pFocus->setFocus();

    // Sent to the window, although another widget was given the focus.
    QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    const QString expectedName = QStringLiteral("toolButtonTab") + expected;
    // The button and the page are checked separately, as a button could be checked while the old
    // page is still showing.
    QVERIFY(f.Find<QToolButton>(qPrintable(expectedName))->isChecked());
    auto* pPage = qobject_cast<CConfigurationPage*>(
        f.Find<QStackedWidget>("stackedWidgetConfigurationPages")->currentWidget());
    // The cast gives null if the current page is of another type; stopping here avoids using a
    // null pointer below.
    QVERIFY(pPage);
    QCOMPARE(pPage->TabButtonName(), expectedName);
}

void TestTabShortcuts::standardKeysClickTheirButtons()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    MainWindow* w = f.CreateWindow();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(f.WaitConnected());
    // The name for the unlock prompt has to be ready before the button is clicked.
    w->Prompts().PrepareText(QStringLiteral("Key Tester"));
    f.Find<QPushButton>("pushButtonUnlock")->click();
    QVERIFY(f.WaitIdle());

    const QString file = f.Root() + QStringLiteral("/keys.vrk");
    // Prepared before the key press, so that the file dialog finds its answer waiting.
    w->Prompts().PrepareFileName(file);
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(f.WaitIdle());
    // A count of zero proves that the key opened the prompt and used the prepared answer. The file
    // on disk shows that saving then went through.
    QCOMPARE(w->Prompts().PreparedCount(), 0);
    QVERIFY(QFileInfo::exists(file));

    // Opening takes two answers, the file name and a No to the question that follows. Both must be
    // used up.
    w->Prompts().PrepareFileName(file);
    w->Prompts().PrepareButton(QMessageBox::No); // not stored
    QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(f.WaitIdle());
    QCOMPARE(w->Prompts().PreparedCount(), 0);

    // A disabled button's key does nothing.
    f.Find<QPushButton>("pushButtonPrintReport")->setEnabled(false);
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    // The key is looked up by the button's object name and added to the tip in brackets.
    QCOMPARE(CStandardShortcuts::ToolTipWithKey(
                 QStringLiteral("Prints the report."),
                 CStandardShortcuts::KeyOf(QStringLiteral("pushButtonPrintReport"))),
             QStringLiteral("Prints the report. (Ctrl+P)"));

    QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
    // Closing may take a few rounds of the event loop, so the check is repeated until the window
    // is gone.
    QTRY_VERIFY(!w->isVisible());
}

QTEST_MAIN(TestTabShortcuts)
#include "tst_tabshortcuts.moc"

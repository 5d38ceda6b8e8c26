// Keyboard access to the tabs: Ctrl+number, Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+PgDown and Ctrl+PgUp, counted over the tabs the bar shows.

#include "appfixture.h"
#include "cconfigurationpage.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

class TestTabShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void keysPickTabs_data();
    void keysPickTabs();
};

void TestTabShortcuts::keysPickTabs_data()
{
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Without a limiter the peak limiter tab is hidden, and the service tabs without -debug.
    QTest::newRow("Ctrl+2") << false << "Welcome" << int(Qt::Key_2) << ctrl << "LimiterSettings";
    QTest::newRow("Ctrl+3 skips the hidden tab")
        << false << "Welcome" << int(Qt::Key_3) << ctrl << "TimeslotSettings";
    QTest::newRow("Ctrl+4") << false << "Welcome" << int(Qt::Key_4) << ctrl << "BypassCalender";
    QTest::newRow("Ctrl+1") << false << "BypassCalender" << int(Qt::Key_1) << ctrl << "Welcome";
    QTest::newRow("Ctrl+5 beyond the visible tabs")
        << false << "TimeslotSettings" << int(Qt::Key_5) << ctrl << "TimeslotSettings";
    QTest::newRow("Ctrl+5 with -debug") << true << "Welcome" << int(Qt::Key_5) << ctrl << "DEBUG";
    QTest::newRow("Ctrl+6 with -debug") << true << "Welcome" << int(Qt::Key_6) << ctrl << "DEBUG2";
    QTest::newRow("Ctrl+Tab") << false << "LimiterSettings" << int(Qt::Key_Tab) << ctrl << "TimeslotSettings";
    QTest::newRow("Ctrl+Tab wraps") << false << "BypassCalender" << int(Qt::Key_Tab) << ctrl << "Welcome";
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
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));

    const QString startName = QStringLiteral("toolButtonTab") + start;
    f.Find<QToolButton>(qPrintable(startName))->click();
    // A field on the page has the focus, as when the user is typing.
    QWidget* pFocus = f.Find<QWidget>("stackedWidgetConfigurationPages");
    pFocus->setFocus();

    QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    const QString expectedName = QStringLiteral("toolButtonTab") + expected;
    QVERIFY(f.Find<QToolButton>(qPrintable(expectedName))->isChecked());
    auto* pPage = qobject_cast<CConfigurationPage*>(
        f.Find<QStackedWidget>("stackedWidgetConfigurationPages")->currentWidget());
    QVERIFY(pPage);
    QCOMPARE(pPage->TabButtonName(), expectedName);
}

QTEST_MAIN(TestTabShortcuts)
#include "tst_tabshortcuts.moc"

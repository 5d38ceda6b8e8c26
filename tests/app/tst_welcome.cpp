// Welcome page: user data, the installer's name, unlock and the clock
// synchronisation, against the simulated limiter.
#include "appfixture.h"
#include "cloginname.h"

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace
{
}

// Runs the welcome page against a simulated limiter and checks both ends: labels, buttons and
// status line in the window, and the commands and state in the simulator. Unlock enters a name
// through a prepared answer but sends no user data; the first change after it, here the clock
// synchronisation, also writes the name. Command 0x02 carries the clock and 0x21 the user data, so
// counting them shows what was sent and how often. Tests that read a record back create a second
// window on the same simulator.
class TestWelcome : public QObject
{
    Q_OBJECT

private slots:
    void userdataNeverWrittenThenShownWithItsDate();
    void userdataWrittenOncePerUnlock();
    void clockSyncSendsSevenBytes();
    void failingUserdataWriteLocksAgain();
    void installerNameDialog_data();
    void installerNameDialog();
    void nameSuggestionIsLoginThenLastName();
    void nameFromTheLimiterIsPlainText();
    void limiterGoneWhileNameAsked_data();
    void limiterGoneWhileNameAsked();

private:
    // The name is queued before the click because the click raises the question. A failing QVERIFY
    // in here leaves just this helper, and the helper does not check that the limiter unlocked;
    // tests check IsLocked themselves where it matters.
    static void Unlock(CAppFixture& f, const QString& name)
    {
        f.Window()->Prompts().PrepareText(name);
        f.Find<QPushButton>("pushButtonUnlock")->click();
        QVERIFY(f.WaitIdle());
    }
};

void TestWelcome::userdataNeverWrittenThenShownWithItsDate()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());
    // A limiter that never received user data has no date to show.
    QCOMPARE(f.Find<QLabel>("labelUserdataTimestamp")->text(), QString());
    QCOMPARE(f.Find<QLabel>("labelUserdataUsername")->text(), QString());

    const QDateTime when(QDate(2024, 3, 5), QTime(14, 27, 0));
    // Fixed before the sync, so the date written along with the name is known.
    w->Clock().SetFixed(when);
    Unlock(f, QStringLiteral("Jane Doe"));
    QVERIFY(!w->IsLocked());
    f.Find<QPushButton>("pushButtonSyncTime")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QStringLiteral("Limiter clock is now synchronized."));
    QCOMPARE(f.CommandCount(0x21), 1);

    // The next start reads the record back: whole minutes, seconds 00.
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    const QString expected = QLocale::system().toString(when.date(), QLocale::LongFormat) +
                             QStringLiteral("  ") +
                             QLocale::system().toString(when.time(), QStringLiteral("hh:mm:ss"));
    QCOMPARE(f.Find<QLabel>("labelUserdataTimestamp")->text(), expected);
    // A literal check beside the computed one, which would follow any mistake in the format: the
    // year, two spaces, then 14:27 with seconds 00.
    QVERIFY(expected.endsWith(QLatin1String("2024  14:27:00")));
    QCOMPARE(f.Find<QLabel>("labelUserdataUsername")->text(), QStringLiteral("Jane Doe"));
}

void TestWelcome::userdataWrittenOncePerUnlock()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(1)));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());

    Unlock(f, QStringLiteral("Installer One"));
    QCOMPARE(f.StatusText(), QStringLiteral("Limiter is now unlocked. Changes can be stored."));
    // An empty style is the normal look; failures turn the status line red.
    QCOMPARE(f.StatusStyle(), QString());
    QVERIFY(!f.Find<QPushButton>("pushButtonUnlock")->isEnabled());
    QVERIFY(f.Find<QWidget>("stackedWidgetConfigurationPagesLimiterSettings")->isEnabled());
    QVERIFY(f.Find<QWidget>("pushButtonStoreBypasses")->isEnabled());
    // Unlocking alone writes nothing.
    QCOMPARE(f.CommandCount(0x21), 0);

    QPushButton* sync = f.Find<QPushButton>("pushButtonSyncTime");
    sync->click();
    QVERIFY(f.WaitIdle());
    sync->click();
    QVERIFY(f.WaitIdle());
    // Two syncs send the clock twice but the name once: the first change after an unlock takes the
    // name along, later ones do not repeat it.
    QCOMPARE(f.CommandCount(0x02), 2);
    QCOMPARE(f.CommandCount(0x21), 1);

    // A new unlock writes the name again with the next change.
    w->Link().Lock(true);
    QVERIFY(w->IsLocked());
    Unlock(f, QStringLiteral("Installer Two"));
    QVERIFY(!w->IsLocked());
    sync->click();
    QVERIFY(f.WaitIdle());
    const auto names = f.Commands(0x21);
    QCOMPARE(int(names.size()), 2);
    const QByteArray expected = QByteArrayLiteral("Installer Two");
    // Byte 2 is the payload length and the payload starts at byte 3. "Installer Two" has 13 bytes,
    // so the length is 14 with the closing zero.
    QCOMPARE(int(names[1][2]), expected.size() + 1);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(names[1].data() + 3), expected.size() + 1),
             expected + QByteArray(1, '\0'));
    QCOMPARE(QString::fromStdString(f.Simulator()->State().userName), QStringLiteral("Installer Two"));
}

void TestWelcome::clockSyncSendsSevenBytes()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(4)));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());
    // Sunday, 31 December 2023, 23:59:58.
    w->Clock().SetFixed(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58)));
    Unlock(f, QStringLiteral("Clock Setter"));
    f.Find<QPushButton>("pushButtonSyncTime")->click();
    QVERIFY(f.WaitIdle());
    const auto clocks = f.Commands(0x02);
    QCOMPARE(int(clocks.size()), 1);
    // Command, 0, length 7, then minute 59, hour 23, day 31, month 12, year 23 without its
    // century, weekday 6 and second 58. Sunday is 6, so the week counts from Monday as 0.
    const std::vector<uint8_t> expected{0x02, 0, 7, 59, 23, 31, 12, 23, 6, 58};
    // Guards the iterator range below. The recorded command may be longer than these ten bytes;
    // the rest is not compared.
    QVERIFY(clocks[0].size() >= expected.size());
    QCOMPARE(std::vector<uint8_t>(clocks[0].begin(), clocks[0].begin() + expected.size()), expected);
    QCOMPARE(f.StatusText(), QStringLiteral("Limiter clock is now synchronized."));
    // The clock labels show the window's "now".
    w->UpdateClockLabels();
    QCOMPARE(f.Find<QLabel>("labelCurrentSystemTime")->text(), QStringLiteral("23:59:58"));
    QCOMPARE(f.Find<QLabel>("labelCurrentSystemDate")->text(),
             QLocale::system().toString(QDate(2023, 12, 31), QLocale::LongFormat));
}

void TestWelcome::failingUserdataWriteLocksAgain()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());
    Unlock(f, QStringLiteral("Jane Doe"));
    QVERIFY(!w->IsLocked());

    // Refuses the user-data write alone; the clock command of the same sync is still accepted.
    f.Simulator()->SetFault(ESimFault::StatusZero, 0x21);
    f.Find<QPushButton>("pushButtonSyncTime")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QStringLiteral("Failed to store user data. Limiter is now locked again."));
    QCOMPARE(f.StatusStyle(), QStringLiteral("color: red;"));
    QVERIFY(w->IsLocked());
    QVERIFY(f.Find<QPushButton>("pushButtonUnlock")->isEnabled());
    // The front panel controls are shut along with the lock, not just the stores.
    QVERIFY(!f.Find<QWidget>("groupBoxLimiterFrontPanelControl")->isEnabled());

    // A refused clock is reported; the user-data step still runs.
    f.Simulator()->ClearFaults();
    Unlock(f, QStringLiteral("Clock Refused"));
    // Set after the unlock, so the sync is the step that meets the refusal.
    f.Simulator()->SetFault(ESimFault::StatusZero, 0x02);
    f.Find<QPushButton>("pushButtonSyncTime")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QStringLiteral("Failed to synchronize the limiter clock."));
    QCOMPARE(f.StatusStyle(), QStringLiteral("color: red;"));
    QCOMPARE(QString::fromStdString(f.Simulator()->State().userName), QStringLiteral("Clock Refused"));
    // A refused clock leaves the limiter unlocked; a refused user-data write, as above, locks it.
    QVERIFY(!w->IsLocked());
    // Locked by hand so that the next Unlock asks for a name again and a fresh write is due.
    w->Link().Lock(true);

    // Once the limiter takes it again, a new unlock and sync store the name.
    f.Simulator()->ClearFaults();
    Unlock(f, QStringLiteral("Jane Doe"));
    f.Find<QPushButton>("pushButtonSyncTime")->click();
    QVERIFY(f.WaitIdle());
    QVERIFY(!w->IsLocked());
    QCOMPARE(QString::fromStdString(f.Simulator()->State().userName), QStringLiteral("Jane Doe"));
}

void TestWelcome::installerNameDialog_data()
{
    // In the "cancel" row the answer is not used. "stored" is the name expected in the simulator,
    // and stays empty where the unlock is refused.
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("unlocked");
    QTest::addColumn<QString>("stored");

    QTest::newRow("cancel") << true << "" << false << "";
    // Blanks are trimmed away, which leaves no name, and that is refused.
    QTest::newRow("empty") << false << "   " << false << "";
    QTest::newRow("trimmed") << false << "  Jane Doe  " << true << "Jane Doe";
    QTest::newRow("utf-8") << false << QStringLiteral("Zoë Ångström") << true
                           << QStringLiteral("Zoë Ångström");
    // The longest name accepted; the next two rows are one byte over. The limit counts UTF-8
    // bytes, not characters.
    QTest::newRow("49 bytes") << false << QString(49, QLatin1Char('x')) << true
                              << QString(49, QLatin1Char('x'));
    QTest::newRow("50 bytes") << false << QString(50, QLatin1Char('x')) << false << "";
    // 25 two-byte characters are 50 bytes.
    QTest::newRow("50 bytes utf-8") << false << QString(25, QChar(0xE9)) << false << "";
}

void TestWelcome::installerNameDialog()
{
    QFETCH(bool, cancel);
    QFETCH(QString, answer);
    QFETCH(bool, unlocked);
    QFETCH(QString, stored);

    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());
    // The 49 and 50 byte rows are built around this limit, so a change to it shows up here first.
    QCOMPARE(w->Link().MaxUserdataBytes(), 49);
    if (cancel)
        w->Prompts().PrepareCancel();
    else
        w->Prompts().PrepareText(answer);
    f.Find<QPushButton>("pushButtonUnlock")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(!w->IsLocked(), unlocked);
    QCOMPARE(f.Find<QPushButton>("pushButtonUnlock")->isEnabled(), !unlocked);
    // Cancelling is no error and leaves the connection's message standing; a refused name is
    // reported in red.
    if (cancel)
        QCOMPARE(f.StatusText(), QStringLiteral("Connected to Limiter."));
    else if (!unlocked)
        QCOMPARE(f.StatusStyle(), QStringLiteral("color: red;"));
    if (!unlocked)
        return;
    // The link already holds the trimmed name, before anything has been written to the limiter.
    QCOMPARE(w->Link().Limiter().Installer(), stored);
    f.Find<QPushButton>("pushButtonSyncTime")->click();
    QVERIFY(f.WaitIdle());
    QVERIFY(!w->IsLocked());
    // The simulator keeps raw bytes, so they are decoded as UTF-8 before the comparison.
    QCOMPARE(QString::fromUtf8(QByteArray::fromStdString(f.Simulator()->State().userName)), stored);
}

void TestWelcome::nameSuggestionIsLoginThenLastName()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());
    Unlock(f, QStringLiteral("Given Name"));
    // No name has been entered yet, so the login's full name is offered.
    QCOMPARE(w->Prompts().LastSuggestion(), CLoginName::FullName());
    w->Link().Lock(true);
    Unlock(f, QStringLiteral("Other Name"));
    QCOMPARE(w->Prompts().LastSuggestion(), QStringLiteral("Given Name"));
    // The name typed counts, not the one suggested.
    QCOMPARE(w->Link().Limiter().Installer(), QStringLiteral("Other Name"));

    // The computer remembers the name for the next start of the program.
    w = f.CreateWindow();
    QVERIFY(f.WaitConnected());
    // No sync ran in this test, so the limiter never got a name: the suggestion must come from
    // what the computer kept at the unlock.
    Unlock(f, QStringLiteral("Third Name"));
    QCOMPARE(w->Prompts().LastSuggestion(), QStringLiteral("Other Name"));
}

void TestWelcome::nameFromTheLimiterIsPlainText()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    // Markup that a label left to detect its format by itself would render as rich text.
    const QString name = QStringLiteral("Jan <i>x</i> & <b>co</b>");
    Unlock(f, name);
    // The sync carries the name to the limiter, from where the next window reads it.
    f.Find<QPushButton>("pushButtonSyncTime")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.CommandCount(0x21), 1);

    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    QLabel* label = f.Find<QLabel>("labelUserdataUsername");
    QCOMPARE(label->text(), name);
    // text() returns the raw string in either format, so this is the check that proves the tags
    // are shown as typed.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(f.Find<QLabel>("labelUserdataTimestamp")->textFormat(), Qt::PlainText);
}

void TestWelcome::limiterGoneWhileNameAsked_data()
{
    QTest::addColumn<bool>("swapped");
    QTest::newRow("unplugged") << false;
    QTest::newRow("swapped for a model that is only browsed") << true;
}

// The name dialog keeps the event loop running: the limiter may go, or be
// replaced, before OK is pressed. Only the limiter that was asked about unlocks.
void TestWelcome::limiterGoneWhileNameAsked()
{
    QFETCH(bool, swapped);
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());
    // The callback runs while the name question is open, so the limiter changes between the click
    // and the answer.
    w->Prompts().PrepareText(QStringLiteral("Jane Doe"),
                             [&]()
                             {
                                 if (!swapped)
                                 {
                                     QVERIFY(f.Simulator()->Unplug());
                                     return;
                                 }
                                 // Another limiter: the window asks before it works with it.
                                 w->Prompts().PrepareButton(QMessageBox::Yes);
                                 QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(0)));
                                 // Waits inside the question until the window works with the new
                                 // model; otherwise the answer could arrive before the swap was
                                 // noticed.
                                 QTRY_COMPARE_WITH_TIMEOUT(w->Link().ModelName(), QStringLiteral("VRK2"),
                                                           20000);
                                 // The new limiter's connection has been shown in full.
                                 QVERIFY(f.WaitConnected(20000));
                             });
    f.Find<QPushButton>("pushButtonUnlock")->click();
    QVERIFY(f.WaitIdle());
    // The name was given for a limiter that is gone, so it must unlock neither that one nor its
    // successor.
    QVERIFY(w->IsLocked());
    QCOMPARE(f.StatusStyle(), QStringLiteral("color: red;"));
    QVERIFY(f.StatusText() != QLatin1String("Limiter is now unlocked. Changes can be stored."));
    QVERIFY(!f.Find<QPushButton>("pushButtonSyncTime")->isEnabled());
    QVERIFY(!f.Find<QWidget>("groupBoxLimiterFrontPanelControl")->isEnabled());
    // The swapped-in model is only browsed, so unlocking is not offered at all. After an unplug
    // the next failed connection attempt replaces the message, hence the wait.
    if (swapped)
        QVERIFY(!f.Find<QPushButton>("pushButtonUnlock")->isEnabled());
    else
        QTRY_COMPARE_WITH_TIMEOUT(f.StatusText(), QStringLiteral("Could not connect to Limiter."), 20000);
    // The typed name must not have been written.
    QCOMPARE(f.CommandCount(0x21), 0);
}

QTEST_MAIN(TestWelcome)
#include "tst_welcome.moc"

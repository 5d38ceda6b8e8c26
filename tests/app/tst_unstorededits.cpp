// Unstored edits: each page's tab marks them, closing asks before they are
// lost, and the fields can be saved to a file with the limiter gone.

#include "appfixture.h"
#include "cconfigurationpage.h"
#include "ceditmarks.h"
#include "ctimeslotswidget.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

namespace
{
// Drives a real window against a simulated limiter with key presses and clicks, then reads the
// outcome from the pages, the widgets and what the simulator received. Each test starts with
// ConnectAndUnlock. EditSanctionTime then makes the edit for the close and save tests, while the
// tab test takes its field and keys from data rows. Answers to questions are queued on the
// window's Prompts before the step that raises them.
const uint8_t CmdStoreSettings = 0x43; // a store-all run commits the week last

// Matches on the tab button name each page reports. Null if no page claims the tab, so the caller
// checks the pointer before using it.
CConfigurationPage* PageOf(CAppFixture& f, const QString& tab)
{
    for (CConfigurationPage* pPage : f.Window()->findChildren<CConfigurationPage*>())
    {
        if (pPage->TabButtonName() == tab)
            return pPage;
    }
    return nullptr;
}

// Reports failure by return value because QVERIFY expands to a plain return, which a bool function
// cannot use. Callers wrap the call in QVERIFY, so a failed start ends the test there.
bool ConnectAndUnlock(CAppFixture& f, const CAppOptions& options = CAppOptions())
{
    if (!f.StartSimulator(CAppFixture::ConfigForModel(3)))
        return false;
    f.CreateWindow(options);
    if (!f.WaitConnected())
        return false;
    f.Window()->Prompts().PrepareText(QStringLiteral("Edit Tester"));
    f.Find<QPushButton>("pushButtonUnlock")->click();
    // Waits first, so the lock state is read after the unlock has run its course.
    return f.WaitIdle() && !f.Window()->IsLocked();
}

// One step up in the sanction time: a value the next store writes.
void EditSanctionTime(CAppFixture& f)
{
    f.Find<QToolButton>("toolButtonTabLimiterSettings")->click();
    QTest::keyClick(f.Find<QSpinBox>("spinBoxSanctionTime"), Qt::Key_Up);
}
} // namespace

class TestUnstoredEdits : public QObject
{
    Q_OBJECT

private slots:
    void tabMarkFollowsEdits_data();
    void tabMarkFollowsEdits();
    void closeAsksOnlyWithEdits_data();
    void closeAsksOnlyWithEdits();
    void saveWhileDisconnected();
};

void TestUnstoredEdits::tabMarkFollowsEdits_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("editKey");
    QTest::addColumn<int>("editModifiers");
    QTest::addColumn<int>("revertKey");
    QTest::addColumn<int>("revertModifiers");
    // The keys travel as int because the columns are declared int; the key lambda in the test
    // casts them back to Qt's enums.
    const int shift = int(Qt::ShiftModifier), ctrl = int(Qt::ControlModifier), none = int(Qt::NoModifier);
    QTest::newRow("settings") << "toolButtonTabLimiterSettings"
                              << "spinBoxSanctionTime" << int(Qt::Key_Up) << none << int(Qt::Key_Down)
                              << none;
    QTest::newRow("peak limiter") << "toolButtonTabPeakLimiterSettings"
                                  << "spinBoxSpeechLimiterAttackTime" << int(Qt::Key_Up) << none
                                  << int(Qt::Key_Down) << none;
    // The spin boxes go back by stepping the other way; this row and the next go back with Ctrl+Z.
    QTest::newRow("week") << "toolButtonTabTimeslotSettings"
                          << "widgetTimeslotsWidget" << int(Qt::Key_Down) << shift << int(Qt::Key_Z) << ctrl;
    QTest::newRow("bypass") << "toolButtonTabBypassCalender"
                            << "bypassWidget4" << int(Qt::Key_Space) << none << int(Qt::Key_Z) << ctrl;
}

// Other pages stay unmarked; back to what was read, the mark goes; a store clears it.
void TestUnstoredEdits::tabMarkFollowsEdits()
{
    QFETCH(QString, tab);
    QFETCH(QString, field);
    QFETCH(int, editKey);
    QFETCH(int, editModifiers);
    QFETCH(int, revertKey);
    QFETCH(int, revertModifiers);
    CAppFixture f;
    QVERIFY(ConnectAndUnlock(f));
    QToolButton* tabButton = f.Find<QToolButton>(tab.toLatin1().constData());
    // Taken before the edit, so the later checks hold whatever the caption says.
    const QString caption = tabButton->text();
    CConfigurationPage* page = PageOf(f, tab);
    QVERIFY(page && !page->HasUnstoredEdits());
    tabButton->click();
    QWidget* target = f.Find<QWidget>(field.toLatin1().constData());
    QVERIFY(target);
    // In a bypass editor the key goes to its enable switch.
    if (QCheckBox* enable = target->findChild<QCheckBox*>(QStringLiteral("checkBoxEnable")))
        target = enable;
    const auto key = [target](int k, int m)
    { QTest::keyClick(target, Qt::Key(k), Qt::KeyboardModifiers(m)); };

    key(editKey, editModifiers);
    QVERIFY(page->HasUnstoredEdits());
    QCOMPARE(tabButton->text(), caption + CEditMarks::Mark());
    for (CConfigurationPage* other : f.Window()->findChildren<CConfigurationPage*>())
        QVERIFY2(other == page || !other->HasUnstoredEdits(), qPrintable(other->TabButtonName()));

    // Up then Down gives the same number again: the mark has to follow the value, not the fact
    // that the field was touched.
    key(revertKey, revertModifiers);
    QVERIFY(!page->HasUnstoredEdits());
    QCOMPARE(tabButton->text(), caption);

    key(editKey, editModifiers);
    QVERIFY(page->HasUnstoredEdits());
    QVERIFY(f.Window()->StoreAllSettings());
    // The mark is judged after the store has finished, not when it was started.
    QVERIFY(f.WaitIdle());
    QVERIFY(!page->HasUnstoredEdits());
    QCOMPARE(tabButton->text(), caption);
}

void TestUnstoredEdits::closeAsksOnlyWithEdits_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("stored");
    // With no edits no question is expected, hence NoButton as the answer.
    QTest::newRow("no edits") << false << int(QMessageBox::NoButton) << true << false;
    QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("discard") << true << int(QMessageBox::Discard) << true << false;
    QTest::newRow("store") << true << int(QMessageBox::Save) << true << true;
}

void TestUnstoredEdits::closeAsksOnlyWithEdits()
{
    QFETCH(bool, edit);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, stored);
    CAppFixture f;
    QVERIFY(ConnectAndUnlock(f));
    if (edit)
        EditSanctionTime(f);
    // Compared as a difference, so stores sent before the close do not count.
    const int storesBefore = f.CommandCount(CmdStoreSettings);
    // A question nobody expects takes this answer, and the count shows it was asked.
    f.Window()->Prompts().PrepareButton(
        answer == QMessageBox::NoButton ? QMessageBox::Cancel : QMessageBox::StandardButton(answer));
    // Store closes the window once the store went through.
    QCOMPARE(f.Window()->close(), closed && !stored);
    // In the "no edits" row the prepared Cancel must still be there (1); in the others the
    // question has used up its answer (0).
    QCOMPARE(f.Window()->Prompts().PreparedCount(), answer == QMessageBox::NoButton ? 1 : 0);
    // Polled because in the "store" row close() returns false and the window goes away later, when
    // the store is done.
    QTRY_COMPARE_WITH_TIMEOUT(f.Window()->isVisible(), !closed, CAppFixture::ConnectTimeoutMs);
    QCOMPARE(f.CommandCount(CmdStoreSettings) > storesBefore, stored);
    // Entry 2 is where the simulator keeps the sanction time, so the edited value has to arrive
    // there.
    if (stored)
        QCOMPARE(int(f.Simulator()->State().settings[2].value),
                 f.Find<QSpinBox>("spinBoxSanctionTime")->value());
}

// The limiter goes away after an edit: the fields, edit included, still go into a file.
void TestUnstoredEdits::saveWhileDisconnected()
{
    CAppFixture f;
    QVERIFY(ConnectAndUnlock(f));
    EditSanctionTime(f);
    const int sanction = f.Find<QSpinBox>("spinBoxSanctionTime")->value();
    QVERIFY(f.Simulator()->Unplug());
    QTRY_VERIFY_WITH_TIMEOUT(!f.Window()->IsConnected(), CAppFixture::ConnectTimeoutMs);
    QPushButton* save = f.Find<QPushButton>("pushButtonExportToFile");
    QVERIFY(save->isEnabled());
    // Loading a file and storing are shut while disconnected; saving stays open.
    QVERIFY(!f.Find<QPushButton>("pushButtonImportFromFile")->isEnabled());
    QVERIFY(!f.Find<QPushButton>("pushButtonStoreLimiterSettings")->isEnabled());
    f.Window()->Prompts().PrepareFileName(f.Root() + "/rescued.vrk");
    save->click();
    // Checked without waiting: the save is complete when click() returns.
    QCOMPARE(f.StatusText(), QStringLiteral("Limiter configuration has been saved successfully."));
    QFile file(f.Root() + "/rescued.vrk");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds the sanction time under this key: a field showing 5 must give
    // "finalwarningtime=5".
    QVERIFY(file.readAll().contains(QStringLiteral("finalwarningtime=%1").arg(sanction).toLatin1()));
}

QTEST_MAIN(TestUnstoredEdits)
#include "tst_unstorededits.moc"

// A week table and a bypass calendar edited as a person would, once with the
// mouse and once with the keyboard only, then stored: the simulated limiter
// takes the new table and calendar into force, and the next start reads the
// same values back.
#include "calendarhelpers.h"
#include "cbypasswidget.h"
#include "ctimeslotswidget.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QMenu>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace calendar;

namespace
{
// 12:34 on 1 January of this year: a disabled bypass entry that is switched
// on covers 1 January of the computer's year, so enabling one puts it in force.
int Year()
{
    return QDate::currentDate().year();
}
int Today()
{
    return QDate(Year(), 1, 1).dayOfWeek() - 1;
}
// The day that takes today's slots: the next one, Saturday after a Sunday.
int CloneDay()
{
    return Today() == 6 ? 5 : Today() + 1;
}
const int EditedEntry = 3; // the fourth bypass editor, after the factory entries

void Move(QWidget* w, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

void Drag(QWidget* w, const QPoint& from, const QPoint& to)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    Move(w, (from + to) / 2, Qt::LeftButton);
    Move(w, to, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
}

// Chooses the "Clone from" entry of a day when the menu opens.
void ChooseClone(CTimeslotsWidget* editor, int sourceDay)
{
    editor->SetMenuRunner(
        [sourceDay](QMenu& menu, const QPoint&) -> QAction*
        {
            const QString wanted = QStringLiteral("Clone from ") + CTimeslotTable::DayName(sourceDay);
            for (QAction* action : menu.actions())
                if (action->text() == wanted)
                    return action;
            return nullptr;
        });
}
} // namespace

class TestCalendarEditing : public QObject
{
    Q_OBJECT

private slots:
    void editStoreAndReadBack_data();
    void editStoreAndReadBack();

private:
    static void EditWithMouse(CAppFixture& f);
    static void EditBypassWithMouse(CAppFixture& f);
    static void EditWithKeyboard(CAppFixture& f);
    static void EditBypassWithKeyboard(CAppFixture& f);
};

void TestCalendarEditing::EditWithMouse(CAppFixture& f)
{
    CTimeslotsWidget* editor = TimeslotPage(f)->Editor();
    const int day = Today();
    // Today's last slot starts at 11:30 instead of the evening, one step lower.
    // A few minutes past 11:30: the start falls back to the quarter hour below.
    const QPoint handle = editor->HandleRect(day, 2).center();
    Drag(editor, handle, QPoint(editor->XOfMinutes(11 * 60 + 37), handle.y()));
    const QPoint step = editor->LevelRect(day, 2).center();
    Move(editor, step, Qt::NoButton);         // the pointer travels there first, as a hand moves it
    Drag(editor, step, step + QPoint(0, 30)); // 30 pixels down: 10 dB more reduction
    // The next day takes today's three slots: right click on its name, "Clone from".
    ChooseClone(editor, day);
    const QPoint name = editor->DayNameRect(CloneDay()).center();
    Move(editor, name, Qt::NoButton);
    QTest::mousePress(editor, Qt::RightButton, Qt::NoModifier, name);
    QTest::mouseRelease(editor, Qt::RightButton, Qt::NoModifier, name);
}

void TestCalendarEditing::EditBypassWithMouse(CAppFixture& f)
{
    // The fourth bypass: switched on with a click, its end moved a day on in the calendar popup.
    CBypassWidget* bypass = BypassPage(f)->Editor(EditedEntry);
    QCheckBox* enable = bypass->findChild<QCheckBox*>("checkBoxEnable");
    QTest::mouseClick(enable, Qt::LeftButton, Qt::NoModifier, QPoint(8, enable->height() / 2));
    QDateEdit* end = bypass->findChild<QDateEdit*>("dateEditDateEnd");
    QStyleOptionComboBox option;
    option.initFrom(end);
    option.subControls = QStyle::SC_ComboBoxArrow;
    const QRect arrow =
        end->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, end);
    QTest::mouseClick(end, Qt::LeftButton, Qt::NoModifier, arrow.center());
    QCalendarWidget* calendar = end->calendarWidget();
    QTRY_VERIFY(calendar->isVisible());
    QWidget* days = calendar->findChild<QTableView*>();
    QVERIFY(days);
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Return);
    QTRY_VERIFY(!calendar->isVisible());
}

void TestCalendarEditing::EditWithKeyboard(CAppFixture& f)
{
    CTimeslotsWidget* editor = TimeslotPage(f)->Editor();
    const int day = Today();
    editor->setFocus();
    for (int d = 0; d < day; ++d)
        QTest::keyClick(editor, Qt::Key_Down);
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClick(editor, Qt::Key_Right); // slot 3
    int start = 0;
    uint8_t level = 0;
    editor->GetSlot(day, 2, start, level);
    // Back to 11:30 in quarter hours, then ten dB more reduction.
    for (int m = start; m > 11 * 60 + 30; m -= 15)
        QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(editor, Qt::Key_Down, Qt::ShiftModifier);
    // The next day takes today's slots through Shift+F10 on its row.
    ChooseClone(editor, day);
    QTest::keyClick(editor, CloneDay() > day ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(editor, Qt::Key_F10, Qt::ShiftModifier);
}

void TestCalendarEditing::EditBypassWithKeyboard(CAppFixture& f)
{
    // The fourth bypass: switched on with Space, every year with Space too.
    CBypassWidget* bypass = BypassPage(f)->Editor(EditedEntry);
    QTest::keyClick(bypass->findChild<QCheckBox*>("checkBoxEnable"), Qt::Key_Space);
    QTest::keyClick(bypass->findChild<QCheckBox*>("checkBoxAnnualRepeat"), Qt::Key_Space);
}

void TestCalendarEditing::editStoreAndReadBack_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::newRow("mouse") << true;
    QTest::newRow("keyboard") << false;
}

void TestCalendarEditing::editStoreAndReadBack()
{
    QFETCH(bool, mouse);
    CAppFixture f;
    CSimConfig config = CAppFixture::ConfigForModel(3);
    config.clockStart = QStringLiteral("%1-01-01 12:34:00").arg(Year()).toStdString();
    QVERIFY(f.StartSimulator(config));
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    const int day = Today();
    QCOMPARE(f.Simulator()->State().currentSlot, uint8_t(1)); // the day slot, no bypass
    QVERIFY(f.Simulator()->State().currentBypass > 9);
    Unlock(f);
    const CTimeslotTable before = TimeslotPage(f)->Table();

    f.Find<QToolButton>("toolButtonTabTimeslotSettings")->click();
    QVERIFY(f.WaitIdle());
    QVERIFY(QTest::qWaitForWindowExposed(f.Window()));
    QTRY_VERIFY(TimeslotPage(f)->Editor()->isVisible());
    mouse ? EditWithMouse(f) : EditWithKeyboard(f);
    f.Find<QToolButton>("toolButtonTabBypassCalender")->click();
    QVERIFY(f.WaitIdle());
    QTRY_VERIFY(BypassPage(f)->Editor(EditedEntry)->isVisible());
    mouse ? EditBypassWithMouse(f) : EditBypassWithKeyboard(f);

    // What the edits made of the week: today's last slot from 11:30, 10 dB
    // lower, and the clone day the same as today.
    const CTimeslotTable table = TimeslotPage(f)->Table();
    CTimeslotTable expected = before;
    const timeslot_t last = before.Slot(day, 2);
    expected.SetSlot(day, 2, 11 * 60 + 30, last.nLevel + 10);
    expected.CopyDay(day, CloneDay());
    QCOMPARE(table, expected);
    CBypassCalendar calendar;
    QVERIFY(BypassPage(f)->Entries(calendar));
    QVERIFY(!calendar.Entry(0).IsDisabled()); // the factory entries store as they came
    const CBypassEntry entry = calendar.Entry(EditedEntry);
    QVERIFY(!entry.IsDisabled());
    QCOMPARE(entry.m_Start.day, uint8_t(1));
    QCOMPARE(entry.m_End.day, uint8_t(mouse ? 2 : 1));
    QCOMPARE(entry.m_Start.year, uint8_t(mouse ? Year() % 100 : 100));

    f.Find<QPushButton>("pushButtonStoreBypasses")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QStringLiteral("All limiter settings programmed successfully."));

    // The limiter keeps them and puts them into force: today's third slot, the fourth bypass.
    const CSimDeviceState s = f.Simulator()->State();
    QCOMPARE(DeviceTable(s), table);
    QCOMPARE(s.bypasses, Records(calendar));
    QCOMPARE(int(s.currentDay), day);
    QCOMPARE(int(s.currentSlot), 2);
    QCOMPARE(int(s.currentBypass), EditedEntry);
    // ... and says so: the pages follow its events.
    QTRY_COMPARE_WITH_TIMEOUT(f.Find<QLabel>("labelCurrentTimeslot")->text(), DayText(day, 2), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(f.Find<QLabel>("labelCurrentBypass")->text(), QString::number(EditedEntry + 1),
                              5000);

    // The next start reads back exactly what was stored.
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    QCOMPARE(TimeslotPage(f)->Table(), table);
    QCOMPARE(PageRecords(f), Records(calendar));
    QCOMPARE(f.Find<QLabel>("labelCurrentTimeslot")->text(), DayText(day, 2));
    QCOMPARE(f.Find<QLabel>("labelCurrentBypass")->text(), QString::number(EditedEntry + 1));
}

QTEST_MAIN(TestCalendarEditing)
#include "tst_calendarediting.moc"

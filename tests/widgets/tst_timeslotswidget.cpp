// The week editor driven through real mouse and key events on the offscreen
// widget: start drags in quarter hours within the neighbours, level drags, the
// level dialog, "Clone from", the keyboard path and the current-slot marker.
#include "cspinboxdialog.h"
#include "ctimeslotswidget.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>

// Sends mouse and key events to a shown week editor and checks the table that results, read back
// through GetSlot() or Table(). Days count from 0 for Monday and slots from 0 to 2, starts are
// minutes of the day, and levels are positive numbers of reduction. Positions for the mouse come
// from the widget's own rectangles, so they have to be asked for after any change that moves a
// slot. Dialogs and menus would block a test, so most tests install a runner that answers in the
// user's place. init() and cleanup() give each test and data row a new widget with the initial
// table.
class TestTimeslotsWidget : public QObject
{
    Q_OBJECT

private:
    CTimeslotsWidget* m_pWidget = nullptr;

    int Start(int day, int slot) const
    {
        int minutes = 0;
        uint8_t level = 0;
        m_pWidget->GetSlot(day, slot, minutes, level);
        return minutes;
    }
    // Returns int rather than uint8_t because QCOMPARE wants both sides of one type, and the
    // expected levels are ints.
    int Level(int day, int slot) const
    {
        int minutes = 0;
        uint8_t level = 0;
        m_pWidget->GetSlot(day, slot, minutes, level);
        return level;
    }
    // A move with buttons held, as a drag delivers it.
    void Move(const QPoint& pos, Qt::MouseButtons buttons)
    {
        if (buttons == Qt::NoButton)
        {
            QTest::mouseMove(m_pWidget, pos);
            return;
        }
        // The held buttons are stated in the event itself. The button that caused it is NoButton,
        // since a move is not caused by a press.
        QMouseEvent move(QEvent::MouseMove, pos, m_pWidget->mapToGlobal(pos), Qt::NoButton, buttons,
                         Qt::NoModifier);
        // sendEvent() delivers before it returns, so the table can be checked right after, and the
        // event can live on the stack.
        QApplication::sendEvent(m_pWidget, &move);
    }
    // Goes through the midpoint, so the widget gets two moves and the result must depend on where
    // the mouse ends, not on the number of steps. With from equal to to, it is a press and release
    // with moves of no distance.
    void Drag(const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(m_pWidget, Qt::LeftButton, Qt::NoModifier, from);
        Move((from + to) / 2, Qt::LeftButton);
        Move(to, Qt::LeftButton);
        QTest::mouseRelease(m_pWidget, Qt::LeftButton, Qt::NoModifier, to);
    }

private slots:
    void init()
    {
        m_pWidget = new CTimeslotsWidget;
        // An axis of 1440 pixels: one pixel per minute.
        m_pWidget->resize(1500, 1000);
        m_pWidget->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pWidget));
    }
    void cleanup()
    {
        delete m_pWidget;
        m_pWidget = nullptr;
    }

    // A dragged start snaps down to the quarter hour and keeps at least 15 minutes from its
    // neighbours. With one pixel per minute, dx is also the shift in minutes.
    void timeDrag_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("expected");

        // Initial table: 07:00, 19:00, 23:00.
        QTest::newRow("7 minutes right stays") << 0 << 420 << 7 << 420;
        // 420 - 7 = 413 snaps down to 405; rounding to the nearest quarter hour would have given
        // 420 again.
        QTest::newRow("7 minutes left of 07:00") << 0 << 420 << -7 << 405;
        QTest::newRow("an hour right") << 0 << 420 << 60 << 480;
        // 425 is off the grid, so even a drag of no distance pulls it down to 420.
        QTest::newRow("press and release only") << 0 << 425 << 0 << 420;
        // Stops one quarter hour after slot 0: 420 + 15 = 435.
        QTest::newRow("slot 1 far left") << 1 << 1140 << -1400 << 435;
        // Stops one quarter hour before slot 2: 1380 - 15 = 1365.
        QTest::newRow("slot 1 far right") << 1 << 1140 << 1400 << 1365;
        QTest::newRow("slot 0 far left") << 0 << 420 << -1400 << 0;
        // The last slot has no right neighbour, so the end of the day bounds it: 1440, or 24:00,
        // is a valid start.
        QTest::newRow("slot 2 far right") << 2 << 1380 << 1400 << 1440;
    }
    void timeDrag()
    {
        QFETCH(int, slot);
        QFETCH(int, start);
        QFETCH(int, dx);
        QFETCH(int, expected);

        m_pWidget->SetSlot(3, slot, start, Level(3, slot));
        // Read after SetSlot(), because the handle sits where the start is.
        const QPoint from = m_pWidget->HandleRect(3, slot).center();
        Drag(from, from + QPoint(dx, 0));
        QCOMPARE(Start(3, slot), expected);
        QCOMPARE(Start(2, slot), slot == 0 ? 420 : slot == 1 ? 1140 : 1380); // other days untouched
        // The drag is over: a move without a button changes nothing.
        Move(from, Qt::NoButton);
        QCOMPARE(Start(3, slot), expected);
    }

    // Three pixels make one level, and down means more reduction. The result is held within 0 and
    // 31.
    void levelDrag_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("expected");

        QTest::newRow("93 pixels down is 31 levels") << 0 << 93 << 31;
        QTest::newRow("far up") << 5 << -1000 << 0;
        QTest::newRow("far down") << 5 << 1000 << 31;
        // 6 / 3 = 2 levels more, 5 + 2 = 7.
        QTest::newRow("6 pixels down") << 5 << 6 << 7;
        // Less than the three pixels of a full level, so the level stays. Rounding to the nearest
        // level would have given 4.
        QTest::newRow("2 pixels up rounds to none") << 5 << -2 << 5;
    }
    void levelDrag()
    {
        QFETCH(int, level);
        QFETCH(int, dy);
        QFETCH(int, expected);

        m_pWidget->SetSlot(1, 1, 600, level);
        const QPoint from = m_pWidget->LevelRect(1, 1).center();
        Drag(from, from + QPoint(0, dy));
        QCOMPARE(Level(1, 1), expected);
        // A level drag must leave the start alone.
        QCOMPARE(Start(1, 1), 600);
    }

    void dragInOneDayIgnoresOthers()
    {
        // While Monday's handle is held, Tuesday's handle under the mouse starts nothing.
        const QPoint monday = m_pWidget->HandleRect(0, 1).center();
        const QPoint tuesday = m_pWidget->HandleRect(1, 1).center();
        QTest::mousePress(m_pWidget, Qt::LeftButton, Qt::NoModifier, monday);
        // Only the horizontal distance counts for the held handle: Monday's 1140 + 30 = 1170,
        // although the mouse is in Tuesday's row.
        Move(tuesday + QPoint(30, 0), Qt::LeftButton);
        QTest::mouseRelease(m_pWidget, Qt::LeftButton, Qt::NoModifier, tuesday + QPoint(30, 0));
        QCOMPARE(Start(0, 1), 1170);
        QCOMPARE(Start(1, 1), 1140);
    }

    // The dialog speaks in negative decibels and the table stores the positive amount, so an
    // answer of -31 is stored as 31.
    void doubleClickLevelDialog_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("expected");

        QTest::newRow("accept mute") << true << -31 << 31;
        QTest::newRow("accept -3") << true << -3 << 3;
        // The runner still enters -20, so this row shows that a rejected dialog's value is not
        // taken.
        QTest::newRow("cancel") << false << -20 << 10;
    }
    void doubleClickLevelDialog()
    {
        QFETCH(bool, accept);
        QFETCH(int, answer);
        QFETCH(int, expected);

        int runs = 0;
        QString title, intro, suffix, lowest;
        // Started at 1, which none of the expected values is, so a runner that never ran cannot
        // pass the checks below.
        int shown = 1, minimum = 1, maximum = 1;
        QString named;
        // Takes the place of showing the dialog: it reads what the user would see, enters an
        // answer and returns the dialog's result. It holds the locals by reference, so it may only
        // be called while this function runs.
        m_pWidget->SetDialogRunner(
            [&](QDialog& dialog)
            {
                ++runs;
                title = dialog.windowTitle();
                intro = dialog.findChild<QLabel*>("labelIntroduction")->text();
                QSpinBox* spin = dialog.findChild<QSpinBox*>("spinBox");
                shown = spin->value();
                suffix = spin->suffix();
                minimum = spin->minimum();
                maximum = spin->maximum();
                named = spin->accessibleName();
                lowest = spin->specialValueText();
                // Entered after the fields are read, since it changes the value that "shown"
                // records.
                static_cast<CSpinboxDialog&>(dialog).SetValue(answer);
                return accept ? QDialog::Accepted : QDialog::Rejected;
            });
        const QPoint at = m_pWidget->LevelRect(4, 2).center(); // Friday, slot 3, level 10
        QTest::mouseDClick(m_pWidget, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(runs, 1);
        QCOMPARE(title, QStringLiteral("Set reduction level"));
        QCOMPARE(intro, QStringLiteral("Set reduction level for Friday, slot 3."));
        QCOMPARE(shown, -10);
        QCOMPARE(suffix, QStringLiteral("dB"));
        QCOMPARE(minimum, -31);
        QCOMPARE(maximum, 0);
        QCOMPARE(named, QStringLiteral("Level:"));
        // The lowest step has the week's word for it, not "-31dB".
        QCOMPARE(lowest, CTimeslotTable::LevelText(CTimeslotTable::MaxLevel));
        QCOMPARE(lowest, QStringLiteral("mute"));
        QCOMPARE(Level(4, 2), expected);
        // The double-click's press began no drag that outlives the dialog.
        Move(at + QPoint(0, -60), Qt::LeftButton);
        Move(at + QPoint(0, -60), Qt::NoButton);
        // Sixty pixels up would be 20 levels less, so a drag still alive would change the level in
        // each row: 31 to 11, 3 to 0 and 10 to 0.
        QCOMPARE(Level(4, 2), expected);
    }

    void realDialogAnswers()
    {
        // The default runner shows the dialog modally; a person presses OK.
        m_pWidget->SetSlot(0, 0, 420, 4);
        // Queued before the double-click because that call does not return while the dialog is
        // open. The timer fires inside the dialog's own event loop, finds it as the active modal
        // widget, and pressing OK lets the double-click return.
        QTimer::singleShot(
            0, this,
            []
            {
                QWidget* modal = QApplication::activeModalWidget();
                QVERIFY(modal);
                modal->findChild<QSpinBox*>("spinBox")->setValue(-12);
                modal->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
            });
        QTest::mouseDClick(m_pWidget, Qt::LeftButton, Qt::NoModifier, m_pWidget->LevelRect(0, 0).center());
        QCOMPARE(Level(0, 0), 12);
    }

    // The menu leaves out the day being filled, so entries after it move up by one: for Wednesday
    // (2), position 2 is Thursday (3), while position 0 is still Monday.
    void cloneFrom_data()
    {
        QTest::addColumn<int>("dest");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("source");

        QTest::newRow("Wednesday from Monday") << 2 << 0 << 0;
        QTest::newRow("Wednesday from Thursday") << 2 << 2 << 3;
        QTest::newRow("Monday from Sunday") << 0 << 5 << 6;
    }
    void cloneFrom()
    {
        QFETCH(int, dest);
        QFETCH(int, position);
        QFETCH(int, source);

        QLocale::setDefault(QLocale::c());
        // Each start differs from the initial table's, so a copy that did not happen shows. Level
        // 31 and start 1440 are the largest values a slot takes.
        m_pWidget->SetSlot(source, 0, 30, 1);
        m_pWidget->SetSlot(source, 1, 600, 31);
        m_pWidget->SetSlot(source, 2, 1440, 2);
        QStringList offered;
        // Records the entries offered and picks one by position. value() gives null for a position
        // out of range, which would count as nothing chosen.
        m_pWidget->SetMenuRunner(
            [&](QMenu& menu, const QPoint&) -> QAction*
            {
                for (QAction* a : menu.actions())
                    offered << a->text();
                return menu.actions().value(position);
            });
        // The window shows the menu when a day name is clicked.
        connect(m_pWidget, &CTimeslotsWidget::sig_DayNameClicked, m_pWidget,
                [this](int day, QPoint pos) { m_pWidget->ShowCloneFromMenu(day, pos); });
        QSignalSpy clicked(m_pWidget, &CTimeslotsWidget::sig_DayNameClicked);
        const QPoint name = m_pWidget->DayNameRect(dest).center();
        QTest::mousePress(m_pWidget, Qt::RightButton, Qt::NoModifier, name);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), dest);
        // The signal carries a global position, ready for placing a menu.
        QCOMPARE(clicked.at(0).at(1).toPoint(), m_pWidget->mapToGlobal(name));
        // Seven days less the one being filled.
        QCOMPARE(offered.size(), 6);
        QCOMPARE(offered, CTimeslotsWidget::CloneFromEntries(dest));
        QVERIFY(!offered.join('|').contains(CTimeslotTable::DayName(dest)));
        for (int s = 0; s < 3; ++s)
        {
            QCOMPARE(Start(dest, s), Start(source, s));
            QCOMPARE(Level(dest, s), Level(source, s));
        }
    }

    void cloneFromNothingChosen()
    {
        m_pWidget->SetMenuRunner([](QMenu&, const QPoint&) -> QAction* { return nullptr; });
        // Makes Saturday differ from the other days, so the table offers something that a clone
        // could bring over.
        m_pWidget->SetSlot(5, 0, 60, 9);
        // With no action chosen, the call answers -1 and Tuesday keeps its initial start.
        QCOMPARE(m_pWidget->ShowCloneFromMenu(1, QPoint()), -1);
        QCOMPARE(Start(1, 0), 420);
    }

    void keyboard()
    {
        m_pWidget->setFocus();
        QTRY_VERIFY(m_pWidget->hasFocus());
        // The lambda is called on the spot and leaves the widget without focus, so focus is set
        // again below before the second picture is taken.
        const QImage unfocusedShot = [this]
        {
            m_pWidget->clearFocus();
            return m_pWidget->grab().toImage();
        }();
        m_pWidget->setFocus();
        QTRY_VERIFY(m_pWidget->hasFocus());
        QVERIFY(m_pWidget->grab().toImage() != unfocusedShot); // the focused slot is drawn

        QTest::keyClick(m_pWidget, Qt::Key_Down);
        QTest::keyClick(m_pWidget, Qt::Key_Down);
        QTest::keyClick(m_pWidget, Qt::Key_Right);
        // Two steps down from Monday's first slot reach Wednesday, one step right its second slot.
        QCOMPARE(m_pWidget->FocusDay(), 2);
        QCOMPARE(m_pWidget->FocusSlot(), 1);
        // Quarter hours, within the neighbours: 19:00 goes to 18:45, then stops at 22:45.
        QTest::keyClick(m_pWidget, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(Start(2, 1), 1125);
        // More presses than fit: 1125 to 1365 takes 16 steps of 15 minutes, and the rest must do
        // nothing.
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(m_pWidget, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(Start(2, 1), 1365);
        m_pWidget->SetSlot(2, 1, 1085, 5); // off the grid: 18:05
        QTest::keyClick(m_pWidget, Qt::Key_Left, Qt::ShiftModifier);
        // From an odd minute the key goes to the next quarter-hour line, not 15 minutes back to
        // 1070.
        QCOMPARE(Start(2, 1), 1080);
        // Levels: up is less reduction, bounded by 0 and 31.
        QTest::keyClick(m_pWidget, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(Level(2, 1), 4);
        // 27 presses take the level from 4 to 31; the others run against the bound.
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(m_pWidget, Qt::Key_Minus);
        QCOMPARE(Level(2, 1), 31);
        QCOMPARE(Start(1, 1), 1140); // only the chosen day moved
        // Bounds of the choice.
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(m_pWidget, Qt::Key_Up);
        QCOMPARE(m_pWidget->FocusDay(), 0);

        // Enter opens the level dialog for the chosen slot.
        QString intro;
        m_pWidget->SetDialogRunner(
            [&](QDialog& dialog)
            {
                intro = dialog.findChild<QLabel*>("labelIntroduction")->text();
                static_cast<CSpinboxDialog&>(dialog).SetValue(-8);
                return int(QDialog::Accepted);
            });
        QTest::keyClick(m_pWidget, Qt::Key_Return);
        // The Up keys changed only the day, so the second slot is still the chosen one.
        QCOMPARE(intro, QStringLiteral("Set reduction level for Monday, slot 2."));
        QCOMPARE(Level(0, 1), 8);

        // Editing locks (the limiter went) while the dialog is open: it closes and changes nothing.
        bool closed = false;
        // This runner disables the widget while its dialog is on screen, then hands back whatever
        // result the dialog was closed with.
        m_pWidget->SetDialogRunner(
            [&](QDialog& dialog)
            {
                static_cast<CSpinboxDialog&>(dialog).SetValue(-20);
                // open() shows the dialog and returns at once, unlike exec(), so the next line can
                // lock the editor while the dialog is visible.
                dialog.open();
                m_pWidget->setEnabled(false);
                closed = !dialog.isVisible();
                return dialog.result();
            });
        QTest::keyClick(m_pWidget, Qt::Key_Return);
        QVERIFY(closed);
        // The level is still 8, so the -20 entered before the lock was not taken.
        QCOMPARE(Level(0, 1), 8);
        // A disabled widget takes no key input, and the menu keys are tested next.
        m_pWidget->setEnabled(true);

        // The menu key asks for "Clone from" for the chosen day.
        QSignalSpy clicked(m_pWidget, &CTimeslotsWidget::sig_DayNameClicked);
        QTest::keyClick(m_pWidget, Qt::Key_Down);
        QTest::keyClick(m_pWidget, Qt::Key_Menu);
        QTest::keyClick(m_pWidget, Qt::Key_F10, Qt::ShiftModifier);
        // The Menu key and Shift+F10 ask for the same thing, one signal each.
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(0).at(0).toInt(), 1);
    }

    // Day 7 and slot 3 are one past the last and are ignored, while a start or level that is too
    // large is brought back to its limit: 2000 to 1440 and 40 to 31.
    void setSlotLimits()
    {
        m_pWidget->SetSlot(7, 0, 60, 1);
        m_pWidget->SetSlot(0, 3, 60, 1);
        QCOMPARE(Start(0, 0), 420);
        m_pWidget->SetSlot(6, 2, 2000, 40);
        QCOMPARE(Start(6, 2), 1440);
        QCOMPARE(Level(6, 2), 31);
    }

    void disabledTakesNoMouse()
    {
        m_pWidget->setEnabled(false);
        const QPoint from = m_pWidget->HandleRect(0, 0).center();
        // On an enabled widget this would move the start by two hours, to 540.
        Drag(from, from + QPoint(120, 0));
        QCOMPARE(Start(0, 0), 420);
    }

    // None of the rows uses Monday's first slot, which the test needs as the place where no frame
    // may be drawn.
    void focusFollowsTheSlotTouched_data()
    {
        QTest::addColumn<bool>("onHandle");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("slot");

        QTest::newRow("Thursday's third handle") << true << 3 << 2;
        QTest::newRow("Saturday's first step") << false << 5 << 0;
        QTest::newRow("Sunday's second handle") << true << 6 << 1;
    }
    void focusFollowsTheSlotTouched()
    {
        QFETCH(bool, onHandle);
        QFETCH(int, day);
        QFETCH(int, slot);

        const QPoint at =
            onHandle ? m_pWidget->HandleRect(day, slot).center() : m_pWidget->LevelRect(day, slot).center();
        QTest::mouseClick(m_pWidget, Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(m_pWidget->hasFocus());
        QCOMPARE(m_pWidget->FocusDay(), day);
        QCOMPARE(m_pWidget->FocusSlot(), slot);

        // The dashed frame is drawn around the clicked slot, none around Monday's first.
        const QImage shot = m_pWidget->grab().toImage();
        // Antialiased: the line's pixels are light grey on black.
        auto whiteOnTopEdge = [&shot](const QRect& r)
        {
            int white = 0;
            for (int x = r.left() + 4; x < r.right() - 4; ++x)
            {
                const QColor c = shot.pixelColor(x, r.top());
                white += c.red() > 100 && qAbs(c.red() - c.green()) < 16 && qAbs(c.green() - c.blue()) < 16;
            }
            return white;
        };
        QVERIFY(m_pWidget->FocusRect().contains(at));
        QVERIFY(whiteOnTopEdge(m_pWidget->FocusRect()) > 10);
        QCOMPARE(whiteOnTopEdge(m_pWidget->Painter().FocusRect(m_pWidget->Table(), 0, 0)), 0);

        // The keyboard goes on from there.
        QTest::keyClick(m_pWidget, Qt::Key_Minus);
        // The level key must have changed the clicked slot. Another day's same slot, untouched and
        // equal at the start, gives the level it had before.
        QCOMPARE(Level(day, slot), Level(day == 0 ? 1 : 0, slot) + 1);
    }

    // Each name selects one branch in undoRedo(), so every way of editing goes through the same
    // undo and redo checks.
    void undoRedo_data()
    {
        QTest::addColumn<QString>("edit");

        QTest::newRow("time drag") << "time drag";
        QTest::newRow("level drag") << "level drag";
        QTest::newRow("start key") << "start key";
        QTest::newRow("level key") << "level key";
        QTest::newRow("level dialog") << "level dialog";
        QTest::newRow("clone") << "clone";
    }
    void undoRedo()
    {
        QFETCH(QString, edit);

        // A shortcut of the window for the same keys must not take them from the editor.
        QWidget window;
        // Whatever fails, the editor leaves the window before the window goes.
        struct Leave
        {
            QWidget* pWidget;
            // Runs on an early return from a failed check too. Being declared after the window, it
            // is destroyed first; otherwise the window would delete the editor as its child and
            // cleanup() would delete it a second time.
            ~Leave() { pWidget->setParent(nullptr); }
        } leave{m_pWidget};
        QAction windowUndo(&window);
        windowUndo.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        // Active anywhere in the window, so it competes with the editor for Ctrl+Z even while the
        // editor has the focus.
        windowUndo.setShortcutContext(Qt::WindowShortcut);
        window.addAction(&windowUndo);
        QSignalSpy windowUndone(&windowUndo, &QAction::triggered);
        m_pWidget->setParent(&window);
        // setParent() hides a widget, so it has to be shown again.
        m_pWidget->show();
        window.resize(m_pWidget->size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        m_pWidget->setFocus();
        QTRY_VERIFY(m_pWidget->hasFocus());

        const CTimeslotTable before = m_pWidget->Table();
        QSignalSpy edited(m_pWidget, &CTimeslotsWidget::sig_TableEdited);
        // A press and release that change nothing are no edit.
        QTest::mouseClick(m_pWidget, Qt::LeftButton, Qt::NoModifier, m_pWidget->HandleRect(2, 0).center());
        QVERIFY(!m_pWidget->CanUndo());
        // The mouse leaves the handle.
        QMouseEvent away(QEvent::MouseMove, QPoint(5, 5), m_pWidget->mapToGlobal(QPoint(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_pWidget, &away);

        // The key edits act on the focused slot; this makes it the one the mouse edits use.
        m_pWidget->SetFocusSlot(2, 1);
        if (edit == "time drag")
            Drag(m_pWidget->HandleRect(2, 1).center(),
                 m_pWidget->HandleRect(2, 1).center() + QPoint(-120, 0));
        else if (edit == "level drag")
            Drag(m_pWidget->LevelRect(2, 1).center(), m_pWidget->LevelRect(2, 1).center() + QPoint(0, 30));
        else if (edit == "start key")
            QTest::keyClick(m_pWidget, Qt::Key_Right, Qt::ShiftModifier);
        else if (edit == "level key")
            QTest::keyClick(m_pWidget, Qt::Key_Down, Qt::ShiftModifier);
        else if (edit == "level dialog")
        {
            m_pWidget->SetDialogRunner(
                [](QDialog& dialog)
                {
                    static_cast<CSpinboxDialog&>(dialog).SetValue(-30);
                    return int(QDialog::Accepted);
                });
            QTest::keyClick(m_pWidget, Qt::Key_Return);
        }
        else if (edit == "clone")
        {
            m_pWidget->SetMenuRunner([](QMenu& menu, const QPoint&) { return menu.actions().value(0); });
            // It also makes Monday differ from Wednesday, without which the clone would change
            // nothing.
            m_pWidget->SetSlot(0, 1, 600, 20); // a table from outside: not undone
            QVERIFY(m_pWidget->ShowCloneFromMenu(2, QPoint()) == 0);
        }
        const CTimeslotTable after = m_pWidget->Table();
        // The state that undo must return to. For the clone it includes the slot set from outside
        // just before, since undo takes back only the edit itself.
        const CTimeslotTable original = edit == "clone" ? [&] {
            CTimeslotTable t = before;
            t.SetSlot(0, 1, 600, 20);
            return t;
        }()
                                                        : before;
        QVERIFY(after != original);
        // One edit gives one signal, even for a drag made of several moves.
        QCOMPARE(edited.count(), 1);
        QVERIFY(m_pWidget->CanUndo());

        QTest::keyClick(m_pWidget, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(m_pWidget->Table() == original);
        QVERIFY(!m_pWidget->CanUndo());
        QTest::keyClick(m_pWidget, Qt::Key_Z, Qt::ControlModifier); // nothing more to undo
        QVERIFY(m_pWidget->Table() == original);
        QTest::keyClick(m_pWidget, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(m_pWidget->Table() == after);
        QVERIFY(!m_pWidget->CanRedo());
        // The edit, the undo and the redo, one each. The second Ctrl+Z had nothing to undo and
        // sent none.
        QCOMPARE(edited.count(), 3);
        QCOMPARE(windowUndone.count(), 0);

        // A table from outside starts a new history.
        m_pWidget->SetTable(before);
        QVERIFY(!m_pWidget->CanUndo());
        QTest::keyClick(m_pWidget, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(m_pWidget->Table() == before);
    }

    // Edits are taken back last first, one per key press, and moving the focus between them is not
    // an edit.
    void undoInOrder()
    {
        m_pWidget->setFocus();
        QTRY_VERIFY(m_pWidget->hasFocus());
        QTest::keyClick(m_pWidget, Qt::Key_Minus); // Monday slot 1: 0 -> 1
        QTest::keyClick(m_pWidget, Qt::Key_Right);
        QTest::keyClick(m_pWidget, Qt::Key_Right, Qt::ShiftModifier); // slot 2: 19:00 -> 19:15
        QTest::keyClick(m_pWidget, Qt::Key_Z, Qt::ControlModifier);
        // Only the later edit is undone: the start is back at 19:00 while the level is still 1.
        QCOMPARE(Start(0, 1), 1140);
        QCOMPARE(Level(0, 0), 1);
        QTest::keyClick(m_pWidget, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Level(0, 0), 0);
        QTest::keyClick(m_pWidget, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Level(0, 0), 1);
        // A new edit drops what could be redone.
        QTest::keyClick(m_pWidget, Qt::Key_Minus);
        QVERIFY(!m_pWidget->CanRedo());
        QTest::keyClick(m_pWidget, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        // The redo of 19:15 is gone, so the key leaves the start at 19:00.
        QCOMPARE(Start(0, 1), 1140);
    }

    void keyboardScrollsTheFocusIntoView()
    {
        // In a view far lower than the week, the keyboard's day is always shown.
        QScrollArea area;
        area.setWidgetResizable(true);
        area.resize(1200, 400);
        area.setWidget(m_pWidget);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // Guards the test itself: if the whole week fitted into the view, nothing would need to
        // scroll.
        QVERIFY(m_pWidget->height() > 2 * area.viewport()->height());
        m_pWidget->setFocus();
        QTRY_VERIFY(m_pWidget->hasFocus());
        // Puts the viewport into the widget's coordinates and asks for the whole focus frame
        // inside it, not just a part.
        auto shown = [&]
        {
            const QRect visible(m_pWidget->mapFrom(area.viewport(), QPoint(0, 0)), area.viewport()->size());
            return visible.contains(m_pWidget->FocusRect());
        };
        for (int d = 1; d < 7; ++d)
        {
            QTest::keyClick(m_pWidget, Qt::Key_Down);
            QCOMPARE(m_pWidget->FocusDay(), d);
            QVERIFY2(shown(), qPrintable(QString::number(d)));
        }
        QVERIFY(area.verticalScrollBar()->value() > 0);
        // Starts at 5 because the loop above left the focus on Sunday, day 6.
        for (int d = 5; d >= 0; --d)
        {
            QTest::keyClick(m_pWidget, Qt::Key_Up);
            QVERIFY(shown());
        }
        // setWidget() gave the editor to the scroll area. Taking it back before the area is
        // destroyed leaves cleanup() as the only one to delete it.
        area.takeWidget();
        m_pWidget->setParent(nullptr);
    }

    void marker()
    {
        m_pWidget->SetDeviceTime(615); // no current slot: the computer's clock counts
        // The computer's clock may itself show 10:15, so the check lets any time within that hour
        // pass.
        QVERIFY(m_pWidget->MarkerTime() != QTime(10, 15) || QTime::currentTime().hour() == 10);
        m_pWidget->SetCurrentSlot(2, 1);
        // 615 = 10 * 60 + 15. With a current slot set, the device's time is what the marker shows.
        m_pWidget->SetDeviceTime(615);
        QCOMPARE(m_pWidget->MarkerTime(), QTime(10, 15));
        // The minutes of a day end at 1439. 1440 is valid as a slot's start but not as a time.
        m_pWidget->SetDeviceTime(1440); // no time of day: ignored
        QCOMPARE(m_pWidget->MarkerTime(), QTime(10, 15));
        m_pWidget->ClearCurrentSlot();
        QVERIFY(!m_pWidget->HasCurrentSlot());
        const QTime now = QTime::currentTime();
        // The clock can pass into the next minute between the two readings, so a difference of one
        // minute is allowed.
        QVERIFY(qAbs(m_pWidget->MarkerTime().secsTo(QTime(now.hour(), now.minute()))) <= 60);
    }
};

QTEST_MAIN(TestTimeslotsWidget)
#include "tst_timeslotswidget.moc"

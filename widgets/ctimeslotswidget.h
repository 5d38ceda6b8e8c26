#ifndef CTIMESLOTSWIDGET_H
#define CTIMESLOTSWIDGET_H

#include "ctimeslotspainter.h"
#include "ctimeslottable.h"

#include <QPoint>
#include <QRect>
#include <QTime>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QDialog;
class QMenu;
class QPainter;

// The week editor of the timeslot table: seven rows (Monday to Sunday) on a
// 24-hour axis, each day's three slots drawn as a step line with a handle at
// every start. Drag a handle sideways to move a start in 15-minute steps,
// drag a step up or down to change its level, double-click a step to type
// the level, click a day name to ask for "Clone from" (sig_DayNameClicked).
//
// The keyboard does the same: Up/Down choose the day, Left/Right the slot,
// Shift+Left/Right move the start by 15 minutes within its neighbours,
// Shift+Up/Down (or -/+) raise and lower the step, Enter, Space or F2 open the
// level dialog, the menu key or Shift+F10 asks for "Clone from". The slot
// last touched by the mouse becomes the keyboard's slot; inside a scroll area
// the keyboard's slot is scrolled into view.
//
// Ctrl+Z undoes the last edit, Ctrl+Shift+Z (or Ctrl+Y) redoes it. A table set
// from outside (SetTable, SetSlot) starts a new history and is not an edit.
//
// The widget holds the table only; sig_TableEdited says that the user changed it.
class CTimeslotsWidget : public QWidget
{
    Q_OBJECT

public:
    // Runs the level dialog; gives QDialog::Accepted or QDialog::Rejected.
    typedef std::function<int(QDialog& dialog)> DialogRunner;
    // Shows the "Clone from" menu at a global position; gives the chosen entry or nullptr.
    typedef std::function<QAction*(QMenu& menu, const QPoint& globalPos)> MenuRunner;

    explicit CTimeslotsWidget(QWidget* parent = nullptr);
    ~CTimeslotsWidget() override;

    // Start minutes (hour * 60 + minute) and level of one slot; day 0..6, slot 0..2.
    void GetSlot(int day, int slot, int& minutes, uint8_t& level) const;
    // Nothing unless day <= 6 and slot <= 2; minutes clamped to 0..1440, level's
    // low 8 bits capped at 31. The order of the starts is not checked.
    void SetSlot(int day, int slot, int minutes, int level);
    // The whole week at once (the same rules as SetSlot); clears the undo history.
    const CTimeslotTable& Table() const { return m_Table; }
    void SetTable(const CTimeslotTable& table);

    // The limiter's current slot; a day above 6 highlights nothing.
    void SetCurrentSlot(int day, int slot);
    // The limiter stopped reporting: the marker follows the computer's clock again.
    void ClearCurrentSlot();
    // The limiter's time of day in minutes; moves the marker while a current slot is known.
    void SetDeviceTime(int minutes);
    bool HasCurrentSlot() const { return m_bCurrentSlot; }
    QTime MarkerTime() const { return m_MarkerTime; }

    // Shows the "Clone from" menu for destDay at globalPos (menu parent: parent,
    // the editor when null) and copies the chosen day's three slots onto destDay.
    // Gives the source day, or -1 when nothing was chosen.
    int ShowCloneFromMenu(int destDay, const QPoint& globalPos, QWidget* parent = nullptr);
    // The six "Clone from <weekday>" entries for destDay, in day order (system locale's names).
    static QStringList CloneFromEntries(int destDay);
    // The day that entry position maps to (the destination day is left out).
    static int CloneSourceDay(int destDay, int position);

    // The slot the keyboard works on.
    int FocusDay() const { return m_nFocusDay; }
    int FocusSlot() const { return m_nFocusSlot; }
    void SetFocusSlot(int day, int slot);

    // The user's edits, one step each (a drag, a key, a dialog, a clone).
    bool CanUndo() const { return !m_UndoTables.empty(); }
    bool CanRedo() const { return !m_RedoTables.empty(); }
    void Undo();
    void Redo();
    void ClearHistory();

    // Test seams, where a person would otherwise be asked.
    void SetDialogRunner(DialogRunner runner) { m_DialogRunner = std::move(runner); }
    void SetMenuRunner(MenuRunner runner) { m_MenuRunner = std::move(runner); }

    // Geometry of the drawing, for hit tests and for tests that aim the mouse.
    const CTimeslotsPainter& Painter() const { return m_Painter; }
    int XOfMinutes(int minutes) const;         // x of a time on the axis
    int BaselineY(int day) const;              // a day's baseline
    int LevelY(int day, int level) const;      // y of a level step
    QRect HandleRect(int day, int slot) const; // hit square of a start handle
    QRect LevelRect(int day, int slot) const;  // hit band of a level step
    QRect DayNameRect(int day) const;          // hit area of a day name
    QRect FocusRect() const;                   // the frame around the keyboard's slot

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

signals:
    void sig_DayNameClicked(int Day, QPoint MousePos);
    // The user changed the table (an edit, an undo or a redo).
    void sig_TableEdited();
    void sig_UndoStateChanged(bool CanUndo, bool CanRedo);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    struct day_state_t
    {
        CTimeslotsPainter::day_marks_t marks;
        bool bTimeDrag = false;
        bool bLevelDrag = false;
        int nDragSlot = 0;
        int nDragStartValue = 0; // start minutes or level
        int nDragStartPos = 0;   // x of a time drag, y of a level drag
    };

    void UpdateGeometry();
    void BeginEdit();
    void EndEdit();
    void EnsureFocusVisible();
    void HandleMouse(const QPoint& pos, Qt::MouseButtons buttons, bool bDoubleClick);
    void ClearLevelMarks(day_state_t& day);
    void OpenLevelDialog(int day, int slot);
    void MoveFocusedStart(int direction);
    void ChangeFocusedLevel(int delta);
    void TakeComputerTime();

    CTimeslotTable m_Table;
    CTimeslotsPainter m_Painter;
    std::vector<CTimeslotTable> m_UndoTables; // oldest first
    std::vector<CTimeslotTable> m_RedoTables;
    CTimeslotTable m_EditStart;
    bool m_bEditing = false;
    day_state_t m_Days[CTimeslotTable::Days];
    QTime m_MarkerTime;
    bool m_bCurrentSlot = false;
    int m_nCurrentDay = 0;
    int m_nCurrentSlot = 0;
    int m_nMinuteTimer = 0;   // single shot up to the next full minute
    int m_nPeriodicTimer = 0; // every minute after that
    int m_nFocusDay = 0;
    int m_nFocusSlot = 0;
    DialogRunner m_DialogRunner;
    MenuRunner m_MenuRunner;
    QDialog* m_pLevelDialog = nullptr; // while the level dialog is open
};

#endif // CTIMESLOTSWIDGET_H

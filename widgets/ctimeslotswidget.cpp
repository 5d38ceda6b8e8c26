/*
 * Edits the week's table by mouse and keyboard; CTimeslotsPainter supplies both the drawing and
 * the rectangles the mouse is tested against. A change made by the user runs between BeginEdit,
 * which keeps a copy of m_Table, and EndEdit, which turns a real difference into one undo step and
 * the signals. A drag keeps that bracket open from press to release, across many mouse events.
 * Tables set from outside bypass it and clear the history. SetFocusSlot follows table changes,
 * because the accessible description it writes quotes the slot's values.
 */
#include "ctimeslotswidget.h"

#include "cspinboxdialog.h"

#include <QAction>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimerEvent>

#include <algorithm>

namespace
{
// Edits kept for undo; older ones are dropped.
constexpr size_t UndoDepth = 200;

bool IsUndoKey(const QKeyEvent* event)
{
    return event->matches(QKeySequence::Undo);
}

bool IsRedoKey(const QKeyEvent* event)
{
    // Ctrl+Shift+Z on every platform, besides what the platform calls redo.
    return event->matches(QKeySequence::Redo) ||
           (event->key() == Qt::Key_Z && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier));
}
} // namespace

CTimeslotsWidget::CTimeslotsWidget(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Timeslots of the week"));
    // Both runners block in a nested event loop by default, so timers and enable changes still
    // reach this widget while a dialog or menu is open.
    m_DialogRunner = [](QDialog& dialog) { return dialog.exec(); };
    m_MenuRunner = [](QMenu& menu, const QPoint& pos) { return menu.exec(pos); };
    // The marker moves on full minutes: first up to the next one, then every minute.
    TakeComputerTime();
    // Started at 45 seconds past the minute, the first interval is 60000 - 45000 = 15000 ms.
    m_nMinuteTimer = startTimer(60000 - 1000 * QTime::currentTime().second(), Qt::CoarseTimer);
    SetFocusSlot(0, 0);
}

CTimeslotsWidget::~CTimeslotsWidget() = default;

// --- table -----------------------------------------------------------------------------------

void CTimeslotsWidget::GetSlot(int day, int slot, int& minutes, uint8_t& level) const
{
    const timeslot_t t = m_Table.Slot(day, slot);
    minutes = t.nStart;
    level = t.nLevel;
}

void CTimeslotsWidget::SetSlot(int day, int slot, int minutes, int level)
{
    if (m_Table.SetSlot(day, slot, minutes, level))
    {
        // Undo steps hold whole tables, so one from before this call would wipe out the value set
        // here.
        ClearHistory();
        SetFocusSlot(m_nFocusDay, m_nFocusSlot); // keeps the spoken description current
        update();
    }
}

void CTimeslotsWidget::SetTable(const CTimeslotTable& table)
{
    m_Table = table;
    ClearHistory();
    SetFocusSlot(m_nFocusDay, m_nFocusSlot);
    update();
}

// --- undo ------------------------------------------------------------------------------------------

void CTimeslotsWidget::BeginEdit()
{
    // A double-click's dialog runs inside the level drag its press began: one edit.
    if (m_bEditing)
        return;
    m_bEditing = true;
    m_EditStart = m_Table;
}

void CTimeslotsWidget::EndEdit()
{
    if (!m_bEditing)
        return;
    m_bEditing = false;
    // A click without movement, or a drag back to where it began, leaves no undo step and sends no
    // signal.
    if (m_EditStart == m_Table)
        return;
    // Taken before the stacks change. The state signal is sent only when an answer flips: the
    // first undo step appears, or a redo list is dropped.
    const bool couldUndo = CanUndo(), couldRedo = CanRedo();
    m_UndoTables.push_back(m_EditStart);
    if (m_UndoTables.size() > UndoDepth)
        m_UndoTables.erase(m_UndoTables.begin());
    m_RedoTables.clear();
    emit sig_TableEdited();
    if (!couldUndo || couldRedo)
        emit sig_UndoStateChanged(CanUndo(), CanRedo());
}

void CTimeslotsWidget::Undo()
{
    // Refused during an edit: swapping the table in the middle of a drag would make EndEdit
    // compare it with a copy from another state.
    if (m_UndoTables.empty() || m_bEditing)
        return;
    // The present table moves to the other stack before it is replaced, so Redo can bring it back;
    // Redo does the same in the other direction.
    m_RedoTables.push_back(m_Table);
    m_Table = m_UndoTables.back();
    m_UndoTables.pop_back();
    SetFocusSlot(m_nFocusDay, m_nFocusSlot);
    emit sig_TableEdited();
    emit sig_UndoStateChanged(CanUndo(), CanRedo());
}

void CTimeslotsWidget::Redo()
{
    if (m_RedoTables.empty() || m_bEditing)
        return;
    m_UndoTables.push_back(m_Table);
    m_Table = m_RedoTables.back();
    m_RedoTables.pop_back();
    SetFocusSlot(m_nFocusDay, m_nFocusSlot);
    emit sig_TableEdited();
    emit sig_UndoStateChanged(CanUndo(), CanRedo());
}

void CTimeslotsWidget::ClearHistory()
{
    const bool had = CanUndo() || CanRedo();
    m_UndoTables.clear();
    m_RedoTables.clear();
    if (had)
        emit sig_UndoStateChanged(false, false);
}

void CTimeslotsWidget::SetCurrentSlot(int day, int slot)
{
    // From here on the marker belongs to the device's clock: timerEvent leaves it alone and
    // SetDeviceTime may move it. Until the first device time arrives it stays where it was.
    m_bCurrentSlot = true;
    m_nCurrentDay = day;
    m_nCurrentSlot = slot;
    update();
}

void CTimeslotsWidget::ClearCurrentSlot()
{
    if (!m_bCurrentSlot)
        return;
    m_bCurrentSlot = false;
    TakeComputerTime();
    update();
}

void CTimeslotsWidget::SetDeviceTime(int minutes)
{
    if (!m_bCurrentSlot)
        return;
    // A time the clock cannot show would only draw a wrong marker.
    if (minutes < 0 || minutes >= CTimeslotTable::MinutesPerDay)
        return;
    m_MarkerTime = QTime(minutes / 60, minutes % 60);
    update();
}

void CTimeslotsWidget::TakeComputerTime()
{
    const QTime now = QTime::currentTime();
    m_MarkerTime = QTime(now.hour(), now.minute());
}

void CTimeslotsWidget::timerEvent(QTimerEvent* event)
{
    // The first timer runs once to reach the full minute and is replaced by one of 60 seconds.
    // Setting the id to 0 keeps later events from matching it, as the ids of running timers are
    // not 0.
    if (event->timerId() == m_nMinuteTimer)
    {
        killTimer(m_nMinuteTimer);
        m_nMinuteTimer = 0;
        m_nPeriodicTimer = startTimer(60000, Qt::CoarseTimer);
    }
    else if (event->timerId() != m_nPeriodicTimer)
    {
        QWidget::timerEvent(event);
        return;
    }
    if (!m_bCurrentSlot)
    {
        TakeComputerTime();
        update();
    }
}

// --- clone from ----------------------------------------------------------------------------------

QStringList CTimeslotsWidget::CloneFromEntries(int destDay)
{
    QStringList entries;
    for (int i = 0; i < CTimeslotTable::Days; ++i)
        if (i != destDay)
            entries << tr("Clone from %1").arg(CTimeslotsPainter::DayName(i));
    return entries;
}

int CTimeslotsWidget::CloneSourceDay(int destDay, int position)
{
    // Undoes the gap CloneFromEntries leaves for destDay. With destDay 2, position 1 is day 1, but
    // position 2 is day 3.
    return position < destDay ? position : position + 1;
}

int CTimeslotsWidget::ShowCloneFromMenu(int destDay, const QPoint& globalPos, QWidget* parent)
{
    if (destDay < 0 || destDay >= CTimeslotTable::Days)
        return -1;
    QMenu menu(parent ? parent : this);
    const QStringList entries = CloneFromEntries(destDay);
    QList<QAction*> actions;
    for (const QString& text : entries)
        actions << menu.addAction(text);
    QAction* chosen = m_MenuRunner(menu, globalPos);
    // A dismissed menu gives null, which is not in the list, so the index is -1 and nothing is
    // edited.
    const int position = actions.indexOf(chosen);
    if (position < 0)
        return -1;
    const int source = CloneSourceDay(destDay, position);
    // Copying a day that is already equal leaves no undo step, yet the source is still returned.
    BeginEdit();
    m_Table.CopyDay(source, destDay);
    EndEdit();
    SetFocusSlot(m_nFocusDay, m_nFocusSlot);
    return source;
}

// --- geometry ----------------------------------------------------------------------------------

void CTimeslotsWidget::UpdateGeometry()
{
    m_Painter.Layout(rect(), this);
}

int CTimeslotsWidget::XOfMinutes(int minutes) const
{
    return m_Painter.XOfMinutes(minutes);
}

int CTimeslotsWidget::BaselineY(int day) const
{
    return m_Painter.BaselineY(day);
}

int CTimeslotsWidget::LevelY(int day, int level) const
{
    return m_Painter.LevelY(day, level);
}

QRect CTimeslotsWidget::HandleRect(int day, int slot) const
{
    return m_Painter.HandleRect(m_Table, day, slot);
}

QRect CTimeslotsWidget::LevelRect(int day, int slot) const
{
    return m_Painter.LevelRect(m_Table, day, slot);
}

QRect CTimeslotsWidget::DayNameRect(int day) const
{
    return m_Painter.DayNameRect(day);
}

QRect CTimeslotsWidget::FocusRect() const
{
    return m_Painter.FocusRect(m_Table, m_nFocusDay, m_nFocusSlot);
}

QSize CTimeslotsWidget::minimumSizeHint() const
{
    return m_Painter.MinimumSize(this);
}

QSize CTimeslotsWidget::sizeHint() const
{
    return minimumSizeHint();
}

void CTimeslotsWidget::resizeEvent(QResizeEvent* event)
{
    // Hit tests between a resize and the next paint use the new geometry too.
    UpdateGeometry();
    QWidget::resizeEvent(event);
}

void CTimeslotsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The editor is disabled when editing locks or the limiter goes: an open
    // level dialog would stay disabled with it and block the window.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && m_pLevelDialog)
        m_pLevelDialog->reject();
    // Other fonts or another language: the boxes and the rows are measured again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LanguageChange)
    {
        if (event->type() == QEvent::LanguageChange)
            setAccessibleName(tr("Timeslots of the week"));
        // Two different calls: UpdateGeometry lays the painter out again for the present size,
        // while Qt's updateGeometry tells the surrounding layout that the size hints have changed.
        UpdateGeometry();
        updateGeometry();
        SetFocusSlot(m_nFocusDay, m_nFocusSlot);
    }
}

// --- painting ----------------------------------------------------------------------------------

void CTimeslotsWidget::paintEvent(QPaintEvent*)
{
    CTimeslotsPainter::state_t state;
    state.bMarker = true;
    state.MarkerTime = m_MarkerTime;
    state.bCurrentSlot = m_bCurrentSlot;
    state.nCurrentDay = m_nCurrentDay;
    state.nCurrentSlot = m_nCurrentSlot;
    state.bFocus = hasFocus();
    state.nFocusDay = m_nFocusDay;
    state.nFocusSlot = m_nFocusSlot;
    state.bDimmed = !isEnabled();
    for (int d = 0; d < CTimeslotTable::Days; ++d)
        state.Days[d] = m_Days[d].marks;
    QPainter p(this);
    // This Paint lays out for rect() again, the same rectangle as in UpdateGeometry, so hit tests
    // match what is on screen.
    m_Painter.Paint(p, rect(), m_Table, state);
}

// --- mouse ---------------------------------------------------------------------------------------

void CTimeslotsWidget::mousePressEvent(QMouseEvent* event)
{
    HandleMouse(event->pos(), event->buttons(), false);
}

void CTimeslotsWidget::mouseReleaseEvent(QMouseEvent* event)
{
    HandleMouse(event->pos(), event->buttons(), false);
}

void CTimeslotsWidget::mouseMoveEvent(QMouseEvent* event)
{
    HandleMouse(event->pos(), event->buttons(), false);
}

void CTimeslotsWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    HandleMouse(event->pos(), event->buttons(), true);
}

void CTimeslotsWidget::ClearLevelMarks(day_state_t& day)
{
    for (int k = 0; k < CTimeslotTable::SlotsPerDay; ++k)
        day.marks.bLevelHovered[k] = day.marks.bLevelHeld[k] = false;
}

// Press, move, release and double-click all come here, told apart by the buttons still down: on a
// release the left button is already missing from buttons. Each day is tested in the order handle,
// name, step, and a hit or a running drag ends the work for that day with continue, so a handle
// wins where it overlaps a step.
void CTimeslotsWidget::HandleMouse(const QPoint& pos, Qt::MouseButtons buttons, bool bDoubleClick)
{
    const int x = pos.x(), y = pos.y();
    const bool left = buttons & Qt::LeftButton;
    bool busy = false;
    // One drag in one day switches off hovering and hits in the whole week, so the pointer can
    // cross other rows without marking them.
    for (const day_state_t& day : m_Days)
        busy = busy || day.bTimeDrag || day.bLevelDrag;

    for (int d = 0; d < CTimeslotTable::Days; ++d)
    {
        day_state_t& day = m_Days[d];
        CTimeslotsPainter::day_marks_t& marks = day.marks;
        constexpr int Slots = CTimeslotTable::SlotsPerDay;

        // 1. Start handles.
        if (!day.bLevelDrag)
        {
            bool busyHere = busy;
            if (day.bTimeDrag)
            {
                // Counted from the press, not from the last event, so rounding and limits do not
                // add up over a drag. From 07:00 on a 480 pixel axis, 5 pixels to the right are 5
                // * 1440 / 480 = 15 minutes, giving 07:15; 4 pixels are 12, and the step below
                // rounds 432 back to 420.
                int minutes = day.nDragStartValue - (day.nDragStartPos - x) * CTimeslotTable::MinutesPerDay /
                                                        std::max(1, m_Painter.AxisWidth());
                minutes = minutes / CTimeslotTable::StartStep * CTimeslotTable::StartStep;
                minutes = m_Table.LimitStart(d, day.nDragSlot, minutes);
                m_Table.SetSlot(d, day.nDragSlot, minutes, m_Table.Slot(d, day.nDragSlot).nLevel);
                if (left)
                {
                    update();
                    continue;
                }
                // The release position has been stored above, so EndEdit sees the final table.
                day.bTimeDrag = false;
                EndEdit();
                busyHere = false; // the drag that just ended was the one
            }
            bool hovered[Slots], held[Slots];
            // The old marks are kept for two uses: to tell a new press from one already held, and
            // to notice that a mark has gone and needs a repaint.
            std::copy(marks.bHandleHovered, marks.bHandleHovered + Slots, hovered);
            std::copy(marks.bHandleHeld, marks.bHandleHeld + Slots, held);
            std::fill(marks.bHandleHovered, marks.bHandleHovered + Slots, false);
            std::fill(marks.bHandleHeld, marks.bHandleHeld + Slots, false);
            bool hit = false;
            for (int k = 0; k < Slots && !busyHere && !hit; ++k)
            {
                if (!HandleRect(d, k).contains(x, y))
                    continue;
                hit = true;
                marks.bHandleHovered[k] = true;
                if (left && !held[k])
                {
                    BeginEdit();
                    day.bTimeDrag = true;
                    day.nDragSlot = k;
                    day.nDragStartValue = m_Table.Slot(d, k).nStart;
                    day.nDragStartPos = x;
                    SetFocusSlot(d, k); // the keyboard goes on where the mouse was
                }
                marks.bHandleHeld[k] = left;
                ClearLevelMarks(day);
                marks.bNameHovered = false;
                update();
            }
            if (hit)
                continue;
            if (!std::equal(hovered, hovered + Slots, marks.bHandleHovered) ||
                !std::equal(held, held + Slots, marks.bHandleHeld))
            {
                update();
                continue;
            }
        }

        // 2. Day name.
        {
            const bool wasHovered = marks.bNameHovered;
            marks.bNameHovered = false;
            if (!busy && DayNameRect(d).contains(x, y))
            {
                marks.bNameHovered = true;
                ClearLevelMarks(day);
                update();
                if (buttons & (Qt::LeftButton | Qt::RightButton))
                {
                    // Keeps the slot and changes only the day, so the keyboard goes on in the row
                    // whose name was clicked.
                    SetFocusSlot(d, m_nFocusSlot);
                    emit sig_DayNameClicked(d, mapToGlobal(pos));
                }
                continue;
            }
            if (wasHovered)
            {
                update();
                continue;
            }
        }

        // 3. Level steps.
        bool busyHere = busy;
        if (day.bLevelDrag)
        {
            // 93 pixels span 31 levels. Dragging 10 pixels down from level 5 adds 10 * 31 / 93 = 3
            // and gives 8; far beyond either end the clamp holds 0 or mute.
            int level = day.nDragStartValue -
                        (day.nDragStartPos - y) * CTimeslotTable::MaxLevel / CTimeslotsPainter::LevelSpan;
            level = std::clamp(level, 0, int(CTimeslotTable::MaxLevel));
            m_Table.SetSlot(d, day.nDragSlot, m_Table.Slot(d, day.nDragSlot).nStart, level);
            if (left)
            {
                update();
                continue;
            }
            day.bLevelDrag = false;
            EndEdit();
            busyHere = false;
        }
        bool hovered[Slots], held[Slots];
        std::copy(marks.bLevelHovered, marks.bLevelHovered + Slots, hovered);
        std::copy(marks.bLevelHeld, marks.bLevelHeld + Slots, held);
        ClearLevelMarks(day);
        bool hit = false;
        for (int k = 0; k < Slots && !busyHere && !hit; ++k)
        {
            if (!LevelRect(d, k).contains(x, y))
                continue;
            hit = true;
            marks.bLevelHovered[k] = true;
            if (left && !held[k])
            {
                BeginEdit();
                day.bLevelDrag = true;
                day.nDragSlot = k;
                day.nDragStartValue = m_Table.Slot(d, k).nLevel;
                day.nDragStartPos = y;
                SetFocusSlot(d, k);
            }
            marks.bLevelHeld[k] = left;
            update();
            if (bDoubleClick)
                OpenLevelDialog(d, k);
        }
        if (!hit && (!std::equal(hovered, hovered + Slots, marks.bLevelHovered) ||
                     !std::equal(held, held + Slots, marks.bLevelHeld)))
            update();
    }
}

void CTimeslotsWidget::OpenLevelDialog(int day, int slot)
{
    // The table stores reduction as 0 to 31, the dialog shows it as 0 to -31 dB, so the sign is
    // turned on the way in and again on the way out: level 12 appears as -12.
    const timeslot_t t = m_Table.Slot(day, slot);
    CSpinboxDialog dialog(
        this, tr("Set reduction level"),
        tr("Set reduction level for %1, slot %2.").arg(CTimeslotsPainter::DayName(day)).arg(slot + 1),
        tr("Level:"), QStringLiteral("dB"), -CTimeslotTable::MaxLevel, 0, -t.nLevel);
    // The same word the week shows for the lowest step, not "-31dB".
    dialog.SetMinimumText(CTimeslotTable::LevelText(CTimeslotTable::MaxLevel));
    BeginEdit();
    // Points to a local object, so it is valid only while the runner runs; changeEvent uses it to
    // reject the dialog when the editor is disabled.
    m_pLevelDialog = &dialog;
    const int result = m_DialogRunner(dialog);
    m_pLevelDialog = nullptr;
    // The editor may have been disabled while the dialog was open, and the answer is then dropped.
    // The start is read from the table again, so only the level changes.
    if (result == QDialog::Accepted && isEnabled())
        m_Table.SetSlot(day, slot, m_Table.Slot(day, slot).nStart, -dialog.GetValue());
    // The press that opened the dialog began a level drag; the button is up by now.
    m_Days[day].bLevelDrag = false;
    EndEdit();
    ClearLevelMarks(m_Days[day]);
    SetFocusSlot(m_nFocusDay, m_nFocusSlot);
    update();
}

// --- keyboard ------------------------------------------------------------------------------------

void CTimeslotsWidget::SetFocusSlot(int day, int slot)
{
    // Clamping here lets the arrow keys ask for one day or slot too far: Up on Monday stays on
    // Monday.
    m_nFocusDay = std::clamp(day, 0, CTimeslotTable::Days - 1);
    m_nFocusSlot = std::clamp(slot, 0, CTimeslotTable::SlotsPerDay - 1);
    const timeslot_t t = m_Table.Slot(m_nFocusDay, m_nFocusSlot);
    setAccessibleDescription(
        tr("%1, slot %2: from %3, %4")
            .arg(CTimeslotsPainter::DayName(m_nFocusDay))
            .arg(m_nFocusSlot + 1)
            .arg(CTimeslotTable::TimeText(t.nStart), CTimeslotTable::LevelText(t.nLevel)));
    update();
}

void CTimeslotsWidget::MoveFocusedStart(int direction)
{
    const int step = CTimeslotTable::StartStep;
    const int start = m_Table.Slot(m_nFocusDay, m_nFocusSlot).nStart;
    // To the next quarter hour in that direction: 07:05 goes to 07:15 or 07:00.
    const int wanted = direction > 0 ? (start / step + 1) * step : ((start + step - 1) / step - 1) * step;
    // An exact quarter moves by a full step: 420 goes to 435 or 405. From 00:00 to the left,
    // wanted is ((0 + 14) / 15 - 1) * 15 = -15, outside the day, hence LimitStart before it is
    // stored.
    const int minutes = m_Table.LimitStart(m_nFocusDay, m_nFocusSlot, wanted);
    BeginEdit();
    m_Table.SetSlot(m_nFocusDay, m_nFocusSlot, minutes, m_Table.Slot(m_nFocusDay, m_nFocusSlot).nLevel);
    EndEdit();
    SetFocusSlot(m_nFocusDay, m_nFocusSlot);
}

void CTimeslotsWidget::ChangeFocusedLevel(int delta)
{
    const timeslot_t t = m_Table.Slot(m_nFocusDay, m_nFocusSlot);
    const int level = std::clamp(t.nLevel + delta, 0, int(CTimeslotTable::MaxLevel));
    // At either end of the range the clamped level equals the old one, and EndEdit records
    // nothing.
    BeginEdit();
    m_Table.SetSlot(m_nFocusDay, m_nFocusSlot, t.nStart, level);
    EndEdit();
    SetFocusSlot(m_nFocusDay, m_nFocusSlot);
}

bool CTimeslotsWidget::event(QEvent* event)
{
    // Undo and redo belong to the editor while it has the focus, before any shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride)
    {
        const QKeyEvent* key = static_cast<QKeyEvent*>(event);
        if (IsUndoKey(key) || IsRedoKey(key))
        {
            // Accepting the override makes Qt send the key as an ordinary press to keyPressEvent
            // instead of triggering a window shortcut.
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void CTimeslotsWidget::EnsureFocusVisible()
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    {
        QScrollArea* area = qobject_cast<QScrollArea*>(w);
        // mapTo below needs the area's widget to be an ancestor of this one, which this test
        // ensures; parents that are not scroll areas are passed over.
        if (!area || !area->widget() || !area->widget()->isAncestorOf(this))
            continue;
        const QRect r = FocusRect();
        const QPoint centre = mapTo(area->widget(), r.center());
        // The margins are half the frame plus 10 pixels around its centre, so the whole frame is
        // scrolled into view where it fits.
        area->ensureVisible(centre.x(), centre.y(), r.width() / 2 + 10, r.height() / 2 + 10);
        return;
    }
}

void CTimeslotsWidget::keyPressEvent(QKeyEvent* event)
{
    if (IsRedoKey(event))
    {
        Redo();
        event->accept();
        return;
    }
    if (IsUndoKey(event))
    {
        Undo();
        event->accept();
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // Plain arrows move the focus; with Shift they edit the focused slot. Handled keys break and
    // reach EnsureFocusVisible and accept at the end; others return early, so the base class
    // decides and the key can go on to the parent.
    switch (event->key())
    {
    case Qt::Key_Up:
        if (shift)
            ChangeFocusedLevel(-1); // the step moves up: less reduction
        else
            SetFocusSlot(m_nFocusDay - 1, m_nFocusSlot);
        break;
    case Qt::Key_Down:
        if (shift)
            ChangeFocusedLevel(+1);
        else
            SetFocusSlot(m_nFocusDay + 1, m_nFocusSlot);
        break;
    case Qt::Key_Left:
        if (shift)
            MoveFocusedStart(-1);
        else
            SetFocusSlot(m_nFocusDay, m_nFocusSlot - 1);
        break;
    case Qt::Key_Right:
        if (shift)
            MoveFocusedStart(+1);
        else
            SetFocusSlot(m_nFocusDay, m_nFocusSlot + 1);
        break;
    case Qt::Key_Plus:
        ChangeFocusedLevel(-1); // toward -0dB
        break;
    case Qt::Key_Minus:
        ChangeFocusedLevel(+1); // toward mute
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_F2:
        OpenLevelDialog(m_nFocusDay, m_nFocusSlot);
        break;
    case Qt::Key_Menu:
        // The keyboard has no pointer position, so the middle of the day's name stands in for it.
        emit sig_DayNameClicked(m_nFocusDay, mapToGlobal(DayNameRect(m_nFocusDay).center()));
        break;
    case Qt::Key_F10:
        if (shift)
        {
            emit sig_DayNameClicked(m_nFocusDay, mapToGlobal(DayNameRect(m_nFocusDay).center()));
            break;
        }
        QWidget::keyPressEvent(event);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    EnsureFocusVisible();
    event->accept();
}

void CTimeslotsWidget::focusInEvent(QFocusEvent* event)
{
    // Reached by Tab: the keyboard's slot may lie outside the scrolled view.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        EnsureFocusVisible();
    // paintEvent draws the frame only with focus, so gaining or losing it needs a repaint.
    update();
    QWidget::focusInEvent(event);
}

void CTimeslotsWidget::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

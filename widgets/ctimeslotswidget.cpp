#include "ctimeslotswidget.h"

#include "cspinboxdialog.h"

#include <QAction>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>

namespace
{
// Axis geometry around the widget's edges (pixels).
constexpr int AxisLeft = 30;
constexpr int AxisTop = 50;
constexpr int MinimumHeight = 1000;
const QColor Blue(0x00, 0x6d, 0xf0);
const QColor StepGreen(0x00, 0xaa, 0x00);
const QColor CarriedGreen(0x00, 0x55, 0x00);
const QColor GridGrey(0x44, 0x44, 0x44);
} // namespace

CTimeslotsWidget::CTimeslotsWidget(QWidget* parent) : QWidget(parent)
{
    for (int d = 0; d < CTimeslotTable::Days; ++d)
        m_Days[d].strName = CTimeslotTable::DayName(d);
    setMouseTracking(true);
    setMinimumHeight(MinimumHeight);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Timeslots"));
    m_DialogRunner = [](QDialog& dialog) { return dialog.exec(); };
    m_MenuRunner = [](QMenu& menu, const QPoint& pos) { return menu.exec(pos); };
    // The marker moves on full minutes: first up to the next one, then every minute.
    TakeComputerTime();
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
        SetFocusSlot(m_nFocusDay, m_nFocusSlot); // keeps the spoken description current
        update();
    }
}

void CTimeslotsWidget::SetTable(const CTimeslotTable& table)
{
    m_Table = table;
    SetFocusSlot(m_nFocusDay, m_nFocusSlot);
    update();
}

void CTimeslotsWidget::SetCurrentSlot(int day, int slot)
{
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

void CTimeslotsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The day names follow the language of the texts; the widget repaints after this event.
    if (event->type() == QEvent::LanguageChange)
    {
        for (int d = 0; d < CTimeslotTable::Days; ++d)
            m_Days[d].strName = CTimeslotTable::DayName(d);
        SetFocusSlot(m_nFocusDay, m_nFocusSlot);
    }
}

// --- clone from ----------------------------------------------------------------------------------

QStringList CTimeslotsWidget::CloneFromEntries(int destDay)
{
    QStringList entries;
    for (int i = 0; i < CTimeslotTable::Days; ++i)
        if (i != destDay)
            entries << tr("Clone from %1").arg(CTimeslotTable::DayName(i));
    return entries;
}

int CTimeslotsWidget::CloneSourceDay(int destDay, int position)
{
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
    const int position = actions.indexOf(chosen);
    if (position < 0)
        return -1;
    const int source = CloneSourceDay(destDay, position);
    for (int s = 0; s < CTimeslotTable::SlotsPerDay; ++s)
    {
        int minutes = 0;
        uint8_t level = 0;
        GetSlot(source, s, minutes, level);
        SetSlot(destDay, s, minutes, level);
    }
    return source;
}

// --- geometry ----------------------------------------------------------------------------------

void CTimeslotsWidget::UpdateGeometry()
{
    const int axisWidth = width() - 2 * AxisLeft;
    for (int d = 0; d < CTimeslotTable::Days; ++d)
    {
        m_Days[d].nX = AxisLeft + 1;
        m_Days[d].nY = BaselineY(d);
        m_Days[d].nWidth = axisWidth;
    }
}

int CTimeslotsWidget::XOfMinutes(int minutes) const
{
    return AxisLeft + minutes * (width() - 2 * AxisLeft) / CTimeslotTable::MinutesPerDay;
}

int CTimeslotsWidget::BaselineY(int day) const
{
    const int bottom = height() - 11;
    const int pitch = (bottom - AxisTop - 44) / 7;
    return AxisTop - 4 + (day + 1) * pitch + 9;
}

int CTimeslotsWidget::LevelY(int day, int level) const
{
    return BaselineY(day) - (CTimeslotTable::MaxLevel - level) * 3;
}

QRect CTimeslotsWidget::HandleRect(int day, int slot) const
{
    const day_state_t& d = m_Days[day];
    const int x = d.nX + m_Table.Slot(day, slot).nStart * d.nWidth / CTimeslotTable::MinutesPerDay;
    return QRect(x - HandleSize / 2, d.nY - HandleSize / 2, HandleSize, HandleSize);
}

QRect CTimeslotsWidget::LevelRect(int day, int slot) const
{
    const day_state_t& d = m_Days[day];
    const timeslot_t t = m_Table.Slot(day, slot);
    const int x0 = d.nX + t.nStart * d.nWidth / CTimeslotTable::MinutesPerDay;
    const int x1 =
        slot + 1 < CTimeslotTable::SlotsPerDay
            ? d.nX + m_Table.Slot(day, slot + 1).nStart * d.nWidth / CTimeslotTable::MinutesPerDay - 1
            : d.nX + d.nWidth - 1;
    if (x1 < x0)
        return QRect(); // starts out of order: nothing to hit
    const int y = d.nY - (CTimeslotTable::MaxLevel - t.nLevel) * 3 - 2;
    return QRect(QPoint(x0, y), QPoint(x1, y + LevelBand - 1));
}

QRect CTimeslotsWidget::DayNameRect(int day) const
{
    const day_state_t& d = m_Days[day];
    return QRect(QPoint(d.nX - 30, d.nY - LevelSpan), QPoint(d.nX - 1, d.nY + 9));
}

void CTimeslotsWidget::resizeEvent(QResizeEvent* event)
{
    // Hit tests between a resize and the next paint use the new geometry too.
    UpdateGeometry();
    QWidget::resizeEvent(event);
}

// --- painting ----------------------------------------------------------------------------------

void CTimeslotsWidget::DrawLevelStep(QPainter& painter, int x, int w, int baseline, int level,
                                     const QColor& colour, const QString& text)
{
    const int d = (CTimeslotTable::MaxLevel - level) * 3;
    const int y = baseline - d;
    painter.setPen(QPen(colour, 2));
    painter.drawLine(x, y, x + w, y);
    painter.drawLine(x, y - 2, x, y + 2);
    painter.drawLine(x + w, y - 2, x + w, y + 2);
    if (w >= HandleSize)
    {
        painter.drawText(QRect(x, y - 16, w, 30), Qt::AlignHCenter | Qt::AlignTop, text);
        return;
    }
    // Too narrow for the text: turn it upright beside the step.
    painter.save();
    painter.translate(x, y - 5);
    painter.rotate(-90);
    if (d < 63)
        painter.drawText(QRect(0, 0, 30, w), Qt::AlignLeft | Qt::AlignVCenter, text);
    else
        painter.drawText(QRect(-40, 0, 30, w), Qt::AlignRight | Qt::AlignVCenter, text);
    painter.restore();
}

void CTimeslotsWidget::paintEvent(QPaintEvent*)
{
    UpdateGeometry();
    const int W = width(), H = height();
    const int left = AxisLeft, right = W - 31, axis = W - 2 * AxisLeft;
    const int top = AxisTop, bottom = H - 11;
    const int pitch = (bottom - top - 44) / 7;

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(rect(), Qt::black);
    const QFont smallFont(QStringLiteral("Arial"), 10, QFont::Bold);
    const QFont nameFont(QStringLiteral("Arial"), 20, QFont::Bold);
    p.setFont(smallFont);

    // Quarter-hour grid with the hours labelled above and below.
    for (int i = 0; i <= 96; ++i)
    {
        const int x = left + i * axis / 96;
        if (i % 4 == 0)
        {
            const QString label = CTimeslotTable::TimeText(i / 4 * 60);
            p.setPen(Qt::yellow);
            p.drawText(QRect(x - 15, top - 1, 30, 20), Qt::AlignCenter, label);
            p.drawText(QRect(x - 15, bottom - 21, 30, 20), Qt::AlignCenter, label);
            p.setPen(QPen(Qt::darkYellow, 1));
        }
        else
            p.setPen(QPen(GridGrey, 1));
        p.drawLine(x, top + 20, x, bottom - 20);
    }

    // Time marker.
    {
        const int minutes = m_MarkerTime.hour() * 60 + m_MarkerTime.minute();
        const int x = left + axis * minutes / CTimeslotTable::MinutesPerDay;
        p.setPen(QPen(Qt::red, 2));
        p.setBrush(Qt::NoBrush);
        p.drawLine(x, 45, x, bottom);
        p.drawEllipse(QRect(x - 20, 5, 40, 40));
        p.drawText(QRect(x - 15, 15, 30, 20), Qt::AlignCenter, CTimeslotTable::TimeText(minutes));
    }

    for (int d = 0; d < CTimeslotTable::Days; ++d)
    {
        const day_state_t& day = m_Days[d];
        const int h = top - 4 + (d + 1) * pitch;
        const int l = h + 9;
        const bool currentDay = m_bCurrentSlot && d == m_nCurrentDay;

        p.setPen(QPen(Blue, 2));
        p.drawLine(left, l, right, l);

        // Day name, reading upwards from the baseline left of the axis.
        {
            QColor colour = currentDay ? QColor(Qt::yellow) : QColor(Qt::white);
            if (day.bNameHovered)
                colour = Qt::gray;
            const int F = day.bNameHovered ? l + 1 : l;
            p.save();
            p.setFont(nameFont);
            p.setPen(colour);
            p.translate(left - 27, F);
            p.rotate(-90);
            p.drawText(QRect(0, 0, (bottom - top - 79) / 7, 30), Qt::AlignLeft | Qt::AlignVCenter,
                       day.strName);
            p.restore();
        }

        // Before slot 0 the previous day's last level is still in force.
        {
            const int carried = m_Table.CarriedLevel(d);
            const bool mute = carried == CTimeslotTable::MaxLevel;
            DrawLevelStep(p, left, XOfMinutes(m_Table.Slot(d, 0).nStart) - left, l, carried,
                          mute ? QColor(Qt::darkRed) : CarriedGreen, CTimeslotTable::LevelText(carried));
        }

        // A held handle is drawn last, so it stays on top while it passes another.
        int order[CTimeslotTable::SlotsPerDay] = {0, 1, 2};
        for (int k = 0; k < CTimeslotTable::SlotsPerDay - 1; ++k)
            if (day.bHandleHeld[order[k]])
                std::rotate(order + k, order + k + 1, order + CTimeslotTable::SlotsPerDay);
        for (int k : order)
        {
            const timeslot_t t = m_Table.Slot(d, k);
            const int x0 = XOfMinutes(t.nStart);
            const int x1 = XOfMinutes(m_Table.SlotEnd(d, k));
            const bool mute = t.nLevel == CTimeslotTable::MaxLevel;
            QColor colour = mute ? QColor(Qt::red) : StepGreen;
            if (day.bLevelHeld[k])
                colour = mute ? QColor(Qt::darkRed) : QColor(Qt::gray);
            else if (day.bLevelHovered[k])
                colour = Qt::white;
            DrawLevelStep(p, x0, x1 - x0, l, t.nLevel, colour, CTimeslotTable::LevelText(t.nLevel));

            const bool current = currentDay && k == m_nCurrentSlot;
            QColor outline = current ? QColor(Qt::yellow) : Blue;
            if (current)
            {
                p.setPen(QPen(Qt::yellow, 2));
                p.drawLine(x0, l, x1 - 22, l);
            }
            QBrush fill(Qt::black);
            if (day.bHandleHeld[k])
            {
                fill = QBrush(Blue);
                outline = Qt::white;
            }
            else if (day.bHandleHovered[k])
                outline = Qt::white;
            p.setPen(QPen(outline, 2));
            p.setBrush(fill);
            p.drawEllipse(QRect(x0 - 20, h - 11, 40, 40));
            p.setBrush(Qt::NoBrush);
            p.setPen(Qt::white);
            p.drawText(QRect(x0 - 15, h - 1, 30, 20), Qt::AlignCenter, CTimeslotTable::TimeText(t.nStart));
        }
    }

    if (hasFocus())
        DrawFocus(p);
    if (!isEnabled())
        p.fillRect(rect(), QColor(0, 0, 0, 100));
}

void CTimeslotsWidget::DrawFocus(QPainter& p)
{
    // A dashed frame around the keyboard's slot: its handle and its step.
    const int d = m_nFocusDay, k = m_nFocusSlot;
    const timeslot_t t = m_Table.Slot(d, k);
    const int l = BaselineY(d);
    const int x0 = XOfMinutes(t.nStart);
    const int x1 = std::max(XOfMinutes(m_Table.SlotEnd(d, k)), x0 + HandleSize / 2 + 2);
    const int yTop = std::min(l - HandleSize / 2 - 2, LevelY(d, t.nLevel) - 18);
    QPen pen(Qt::white, 1, Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(x0 - HandleSize / 2 - 2, yTop), QPoint(x1, l + HandleSize / 2 + 2)));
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
        day.bLevelHovered[k] = day.bLevelHeld[k] = false;
}

void CTimeslotsWidget::HandleMouse(const QPoint& pos, Qt::MouseButtons buttons, bool bDoubleClick)
{
    const int x = pos.x(), y = pos.y();
    const bool left = buttons & Qt::LeftButton;
    bool busy = false;
    for (const day_state_t& day : m_Days)
        busy = busy || day.bTimeDrag || day.bLevelDrag;

    for (int d = 0; d < CTimeslotTable::Days; ++d)
    {
        day_state_t& day = m_Days[d];
        constexpr int Slots = CTimeslotTable::SlotsPerDay;

        // 1. Start handles.
        if (!day.bLevelDrag)
        {
            bool busyHere = busy;
            if (day.bTimeDrag)
            {
                int minutes = day.nDragStartValue - (day.nDragStartPos - x) * CTimeslotTable::MinutesPerDay /
                                                        std::max(1, day.nWidth);
                minutes = minutes / CTimeslotTable::StartStep * CTimeslotTable::StartStep;
                minutes = m_Table.LimitStart(d, day.nDragSlot, minutes);
                m_Table.SetSlot(d, day.nDragSlot, minutes, m_Table.Slot(d, day.nDragSlot).nLevel);
                if (left)
                {
                    update();
                    continue;
                }
                day.bTimeDrag = false;
                busyHere = false; // the drag that just ended was the one
            }
            bool hovered[Slots], held[Slots];
            std::copy(day.bHandleHovered, day.bHandleHovered + Slots, hovered);
            std::copy(day.bHandleHeld, day.bHandleHeld + Slots, held);
            std::fill(day.bHandleHovered, day.bHandleHovered + Slots, false);
            std::fill(day.bHandleHeld, day.bHandleHeld + Slots, false);
            bool hit = false;
            for (int k = 0; k < Slots && !busyHere && !hit; ++k)
            {
                if (!HandleRect(d, k).contains(x, y))
                    continue;
                hit = true;
                day.bHandleHovered[k] = true;
                if (left && !held[k])
                {
                    day.bTimeDrag = true;
                    day.nDragSlot = k;
                    day.nDragStartValue = m_Table.Slot(d, k).nStart;
                    day.nDragStartPos = x;
                }
                day.bHandleHeld[k] = left;
                ClearLevelMarks(day);
                day.bNameHovered = false;
                update();
            }
            if (hit)
                continue;
            if (!std::equal(hovered, hovered + Slots, day.bHandleHovered) ||
                !std::equal(held, held + Slots, day.bHandleHeld))
            {
                update();
                continue;
            }
        }

        // 2. Day name.
        {
            const bool wasHovered = day.bNameHovered;
            day.bNameHovered = false;
            if (!busy && DayNameRect(d).contains(x, y))
            {
                day.bNameHovered = true;
                ClearLevelMarks(day);
                update();
                if (buttons & (Qt::LeftButton | Qt::RightButton))
                    emit sig_DayNameClicked(d, mapToGlobal(pos));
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
            int level = day.nDragStartValue - (day.nDragStartPos - y) * CTimeslotTable::MaxLevel / LevelSpan;
            level = std::clamp(level, 0, int(CTimeslotTable::MaxLevel));
            m_Table.SetSlot(d, day.nDragSlot, m_Table.Slot(d, day.nDragSlot).nStart, level);
            if (left)
            {
                update();
                continue;
            }
            day.bLevelDrag = false;
            busyHere = false;
        }
        bool hovered[Slots], held[Slots];
        std::copy(day.bLevelHovered, day.bLevelHovered + Slots, hovered);
        std::copy(day.bLevelHeld, day.bLevelHeld + Slots, held);
        ClearLevelMarks(day);
        bool hit = false;
        for (int k = 0; k < Slots && !busyHere && !hit; ++k)
        {
            if (!LevelRect(d, k).contains(x, y))
                continue;
            hit = true;
            day.bLevelHovered[k] = true;
            if (left && !held[k])
            {
                day.bLevelDrag = true;
                day.nDragSlot = k;
                day.nDragStartValue = m_Table.Slot(d, k).nLevel;
                day.nDragStartPos = y;
            }
            day.bLevelHeld[k] = left;
            update();
            if (bDoubleClick)
                OpenLevelDialog(d, k);
        }
        if (!hit && (!std::equal(hovered, hovered + Slots, day.bLevelHovered) ||
                     !std::equal(held, held + Slots, day.bLevelHeld)))
            update();
    }
}

void CTimeslotsWidget::OpenLevelDialog(int day, int slot)
{
    const timeslot_t t = m_Table.Slot(day, slot);
    CSpinboxDialog dialog(this, tr("Set reduction level"),
                          tr("Set reduction level for %1, slot %2.").arg(m_Days[day].strName).arg(slot + 1),
                          tr("Level:"), QStringLiteral("dB"), -CTimeslotTable::MaxLevel, 0, -t.nLevel);
    if (m_DialogRunner(dialog) == QDialog::Accepted)
        m_Table.SetSlot(day, slot, m_Table.Slot(day, slot).nStart, -dialog.GetValue());
    // The press that opened the dialog began a level drag; the button is up by now.
    m_Days[day].bLevelDrag = false;
    ClearLevelMarks(m_Days[day]);
    SetFocusSlot(m_nFocusDay, m_nFocusSlot);
    update();
}

// --- keyboard ------------------------------------------------------------------------------------

void CTimeslotsWidget::SetFocusSlot(int day, int slot)
{
    m_nFocusDay = std::clamp(day, 0, CTimeslotTable::Days - 1);
    m_nFocusSlot = std::clamp(slot, 0, CTimeslotTable::SlotsPerDay - 1);
    const timeslot_t t = m_Table.Slot(m_nFocusDay, m_nFocusSlot);
    setAccessibleDescription(
        QStringLiteral("%1, slot %2: from %3, %4")
            .arg(CTimeslotTable::DayName(m_nFocusDay))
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
    const int minutes = m_Table.LimitStart(m_nFocusDay, m_nFocusSlot, wanted);
    m_Table.SetSlot(m_nFocusDay, m_nFocusSlot, minutes, m_Table.Slot(m_nFocusDay, m_nFocusSlot).nLevel);
    SetFocusSlot(m_nFocusDay, m_nFocusSlot);
}

void CTimeslotsWidget::ChangeFocusedLevel(int delta)
{
    const timeslot_t t = m_Table.Slot(m_nFocusDay, m_nFocusSlot);
    const int level = std::clamp(t.nLevel + delta, 0, int(CTimeslotTable::MaxLevel));
    m_Table.SetSlot(m_nFocusDay, m_nFocusSlot, t.nStart, level);
    SetFocusSlot(m_nFocusDay, m_nFocusSlot);
}

void CTimeslotsWidget::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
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
    event->accept();
}

void CTimeslotsWidget::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void CTimeslotsWidget::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

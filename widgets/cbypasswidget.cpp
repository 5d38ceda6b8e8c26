#include "cbypasswidget.h"

#include "ui_bypasswidget.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace
{
constexpr size_t UndoDepth = 100;

// The locale's short date with the weekday after it, so that typing digits
// still starts with the day, month or year.
QString DatedFormat(const QLocale& locale)
{
    return locale.dateFormat(QLocale::ShortFormat) + QStringLiteral(" ddd");
}

// The locale's short date without the year (and so without a weekday, which
// changes from year to year).
QString AnnualFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.remove(QRegularExpression(QStringLiteral("^y+[^dM]*|[^dM]*y+")));
    return format.trimmed();
}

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

// The day of a month nearest to a stored day that the month does not have (31 in April, 29 in February).
QDate NearestDate(int year, int month, int day)
{
    if (month < 1 || month > 12)
        return QDate();
    const int last = QDate(year, month, 1).daysInMonth();
    return QDate(year, month, std::clamp(day, 1, last));
}
} // namespace

CBypassWidget::CBypassWidget(QWidget* parent, int index)
    : QWidget(parent), ui(new Ui::CBypassWidget), m_nIndex(index)
{
    ui->setupUi(this);
    ui->labelBypassNo->setText(QString::number(index + 1));
    ui->labelFeedback->clear();
    ShowTimes(false);
    SetAccessibleNames();
    ApplyAnnualFormats();
    // The end date's calendar opens near the start date.
    ui->dateEditDateEnd->calendarWidget()->installEventFilter(this);

    // The switches' boxes are drawn in the palette's base colour with an
    // outline from its window colour: dark grey with a light outline shows on
    // the black panel, and the white check mark shows in it.
    for (QCheckBox* box : {ui->checkBoxEnable, ui->checkBoxAnnualRepeat})
    {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, QColor(0x30, 0x30, 0x30));
        palette.setColor(QPalette::Window, QColor(0xe0, 0xe0, 0xe0));
        box->setPalette(palette);
    }

    // Undo and redo keys reach the editor from whichever control has the focus.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    m_Shown = Snapshot();
}

CBypassWidget::~CBypassWidget()
{
    delete ui;
}

void CBypassWidget::changeEvent(QEvent* pEvent)
{
    QWidget::changeEvent(pEvent);
    if (pEvent->type() == QEvent::LanguageChange)
    {
        // The generated texts replace the entry's number, its date formats and its feedback.
        const bool feedback = !ui->labelFeedback->text().isEmpty();
        ui->retranslateUi(this);
        ui->labelBypassNo->setText(QString::number(m_nIndex + 1));
        SetAccessibleNames();
        ApplyAnnualFormats();
        if (feedback)
            Validate();
        else
            ui->labelFeedback->clear();
    }
}

void CBypassWidget::ShowTimes(bool bShow)
{
    ui->timeEditTimeStart->setVisible(bShow);
    ui->timeEditTimeEnd->setVisible(bShow);
}

void CBypassWidget::EnableControls(bool bEnable)
{
    ui->checkBoxAnnualRepeat->setEnabled(bEnable);
    ui->dateEditDateStart->setEnabled(bEnable);
    ui->dateEditDateEnd->setEnabled(bEnable);
    ui->timeEditTimeStart->setEnabled(bEnable);
    ui->timeEditTimeEnd->setEnabled(bEnable);
}

void CBypassWidget::ApplyAnnualFormats()
{
    // The locale of the chosen language, also after a change of language.
    const QLocale locale;
    const bool wasFilling = m_bFilling; // a new format is no edit
    m_bFilling = true;
    const QString format = ui->checkBoxAnnualRepeat->isChecked() ? AnnualFormat(locale) : DatedFormat(locale);
    for (QDateEdit* edit : {ui->dateEditDateStart, ui->dateEditDateEnd})
    {
        edit->setLocale(locale);
        // A date field measures its text in the format it has then, with the
        // weekdays of its limits only: both fields keep the width of the
        // dated format with its widest weekday, so neither clips after a
        // change of format or date, and the yearly one lines up with it.
        edit->setDisplayFormat(DatedFormat(locale));
        const QFontMetrics metrics = edit->fontMetrics();
        int widest = 0;
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
            widest = std::max(widest, metrics.horizontalAdvance(locale.dayName(day, QLocale::ShortFormat)));
        const int measured =
            std::min(metrics.horizontalAdvance(locale.dayName(Qt::Thursday, QLocale::ShortFormat)),
                     metrics.horizontalAdvance(locale.dayName(Qt::Friday, QLocale::ShortFormat)));
        // The style's measure leaves the last digit under the drop-down arrow
        // at larger font sizes: one digit more.
        edit->setMinimumWidth(edit->sizeHint().width() + widest - measured +
                              metrics.horizontalAdvance(QLatin1Char('0')));
        edit->setDisplayFormat(format);
    }
    m_bFilling = wasFilling;
}

void CBypassWidget::SetAccessibleNames()
{
    const int n = m_nIndex + 1;
    setAccessibleName(tr("Bypass %1").arg(n));
    // The number alone says nothing read out of context. The problem label keeps
    // its text as its name, so a screen reader reads the problem itself.
    ui->labelBypassNo->setAccessibleName(tr("Bypass %1").arg(n));
    ui->checkBoxEnable->setAccessibleName(tr("Enable bypass %1").arg(n));
    ui->checkBoxAnnualRepeat->setAccessibleName(tr("Repeat bypass %1 every year").arg(n));
    ui->dateEditDateStart->setAccessibleName(tr("Start date of bypass %1").arg(n));
    ui->timeEditTimeStart->setAccessibleName(tr("Start time of bypass %1").arg(n));
    ui->dateEditDateEnd->setAccessibleName(tr("End date of bypass %1").arg(n));
    ui->timeEditTimeEnd->setAccessibleName(tr("End time of bypass %1").arg(n));
}

void CBypassWidget::SetWithTime(bool bWithTime)
{
    m_bWithTime = bWithTime;
    ShowTimes(bWithTime);
    Validate();
}

CBypassFields CBypassWidget::Fields() const
{
    CBypassFields f;
    f.m_bEnabled = ui->checkBoxEnable->isChecked();
    f.m_bAnnualRepeat = ui->checkBoxAnnualRepeat->isChecked();
    f.m_StartDate = ui->dateEditDateStart->date();
    f.m_StartTime = ui->timeEditTimeStart->time();
    f.m_EndDate = ui->dateEditDateEnd->date();
    f.m_EndTime = ui->timeEditTimeEnd->time();
    if (m_bStartDateMissing)
        f.m_StartDate = QDate();
    if (m_bEndDateMissing)
        f.m_EndDate = QDate();
    return f;
}

bool CBypassWidget::Validate()
{
    const CBypassFields::Problem problem = Fields().Check(m_bWithTime);
    ui->labelFeedback->setStyleSheet(QString());
    ui->labelFeedback->setText(CBypassFields::ProblemText(problem));
    ui->pushButtonSplit->setVisible(CrossesNewYear());
    return problem == CBypassFields::Valid;
}

void CBypassWidget::ShowNote(const QString& text)
{
    ui->labelFeedback->setStyleSheet(QStringLiteral("color: rgb(140, 230, 140);"));
    ui->labelFeedback->setText(text);
}

// --- New Year ----------------------------------------------------------------------------------------

bool CBypassWidget::CrossesNewYear() const
{
    const CBypassFields f = Fields();
    return f.m_bEnabled && f.m_bAnnualRepeat && f.Check(m_bWithTime) == CBypassFields::StartDatePastEndDate;
}

bool CBypassWidget::SplitAtNewYear()
{
    if (!CrossesNewYear())
        return false;
    // The next switched-off entry after this one, else the first before it.
    QList<CBypassWidget*> calendar;
    if (parentWidget())
        calendar = parentWidget()->findChildren<CBypassWidget*>(QString(), Qt::FindDirectChildrenOnly);
    std::sort(calendar.begin(), calendar.end(),
              [this](const CBypassWidget* a, const CBypassWidget* b)
              {
                  const auto after = [this](const CBypassWidget* w) { return w->Index() <= m_nIndex; };
                  return std::make_pair(after(a), a->Index()) < std::make_pair(after(b), b->Index());
              });
    auto free = std::find_if(calendar.begin(), calendar.end(),
                             [this](const CBypassWidget* w)
                             { return w != this && !w->ui->checkBoxEnable->isChecked() && w->isEnabled(); });
    if (free == calendar.end())
    {
        ui->labelFeedback->setText(
            tr("No entry is free for the part after New Year: switch off an unused entry first."));
        return false;
    }

    const CBypassFields whole = Fields();
    const int year = whole.m_StartDate.year();
    CBypassFields after = whole;
    after.m_StartDate = QDate(year, 1, 1);
    after.m_StartTime = QTime(0, 0);
    (*free)->TakeNewYearPart(after, m_nIndex);

    snapshot_t before = Snapshot();
    before.fields.m_EndDate = QDate(year, 12, 31);
    before.fields.m_EndTime = QTime(23, 59);
    before.bEndDateMissing = false;
    Restore(before);
    Edited(NoControl);
    ShowNote(tr("Split at New Year: continues in bypass %1.").arg((*free)->Index() + 1));
    return true;
}

void CBypassWidget::TakeNewYearPart(const CBypassFields& fields, int from)
{
    snapshot_t part;
    part.fields = fields;
    Restore(part);
    Edited(NoControl);
    ShowNote(tr("Continues bypass %1 after New Year.").arg(from + 1));
}

void CBypassWidget::on_pushButtonSplit_clicked()
{
    SplitAtNewYear();
}

void CBypassWidget::SetHighlighted(bool bHighlighted)
{
    ui->frameBypassPanel->setStyleSheet(
        bHighlighted ? QStringLiteral("#frameBypassPanel{border: 4px solid gold; padding: -2px;}")
                     : QString());
}

// --- filling ---------------------------------------------------------------------------------------

void CBypassWidget::SetEntry(const CBypassEntry& entry, bool bWithTime)
{
    m_bFilling = true;
    m_bWithTime = true;
    ShowTimes(true);
    const CBypassFields f = CBypassFields::FromEntry(entry, QDate::currentDate().year());
    ui->checkBoxEnable->setChecked(f.m_bEnabled);
    EnableControls(f.m_bEnabled);
    ui->checkBoxAnnualRepeat->setChecked(f.m_bAnnualRepeat);
    if (f.m_bEnabled)
        ApplyAnnualFormats(); // a disabled entry keeps the formats it had
    // A day and month that make no date cannot be shown: the field shows the
    // nearest day of that month and the entry stays invalid until it is edited.
    auto fill = [&f](QDateEdit* edit, const QDate& date, const bypass_point_t& point, bool& bMissing)
    {
        bMissing = !date.isValid();
        if (!bMissing)
        {
            edit->setDate(date);
            return;
        }
        const int year = f.m_bAnnualRepeat ? QDate::currentDate().year() : edit->date().year();
        const QDate nearest = NearestDate(year, point.month, point.day);
        if (nearest.isValid())
            edit->setDate(nearest);
    };
    fill(ui->dateEditDateStart, f.m_StartDate, entry.m_Start, m_bStartDateMissing);
    fill(ui->dateEditDateEnd, f.m_EndDate, entry.m_End, m_bEndDateMissing);
    // An hour and minute that make no time leave the field as it was.
    if (f.m_StartTime.isValid())
        ui->timeEditTimeStart->setTime(f.m_StartTime);
    if (f.m_EndTime.isValid())
        ui->timeEditTimeEnd->setTime(f.m_EndTime);
    if (!bWithTime)
    {
        m_bWithTime = false;
        ShowTimes(false);
    }
    m_bFilling = false;
    Validate();
    ClearHistory();
}

void CBypassWidget::SetBypass(const uint8_t* start, const uint8_t* end)
{
    uint8_t record[CBypassEntry::FullBytes];
    std::memcpy(record, start, 5);
    std::memcpy(record + 5, end, 5);
    SetEntry(CBypassEntry::FromFullRecord(record), true);
}

void CBypassWidget::SetBypassDateOnly(const uint8_t* start, const uint8_t* end)
{
    uint8_t record[CBypassEntry::DateOnlyBytes];
    std::memcpy(record, start, 3);
    std::memcpy(record + 3, end, 3);
    SetEntry(CBypassEntry::FromDateOnlyRecord(record), false);
}

bool CBypassWidget::SetRecord(const uint8_t* bytes, unsigned length)
{
    CBypassEntry entry;
    if (!CBypassEntry::FromRecord(bytes, length, entry))
        return false;
    SetEntry(entry, length == CBypassEntry::FullBytes);
    return true;
}

// --- reading ---------------------------------------------------------------------------------------

bool CBypassWidget::GetEntry(CBypassEntry& entry)
{
    if (!Validate())
        return false;
    return Fields().ToEntry(m_bWithTime, entry);
}

bool CBypassWidget::GetBypass(uint8_t* start, uint8_t* end)
{
    CBypassEntry entry;
    if (!GetEntry(entry))
        return false;
    uint8_t record[CBypassEntry::FullBytes];
    entry.ToFullRecord(record);
    std::memcpy(start, record, 5);
    std::memcpy(end, record + 5, 5);
    return true;
}

bool CBypassWidget::GetBypassDateOnly(uint8_t* start, uint8_t* end)
{
    CBypassEntry entry;
    if (!GetEntry(entry))
        return false;
    uint8_t record[CBypassEntry::DateOnlyBytes];
    entry.ToDateOnlyRecord(record);
    std::memcpy(start, record, 3);
    std::memcpy(end, record + 3, 3);
    return true;
}

bool CBypassWidget::GetRecord(uint8_t* bytes, unsigned length)
{
    if (!bytes || (length != CBypassEntry::FullBytes && length != CBypassEntry::DateOnlyBytes))
        return false;
    CBypassEntry entry;
    if (!GetEntry(entry))
        return false;
    return entry.ToRecord(bytes, length);
}

// --- the controls ---------------------------------------------------------------------------------

void CBypassWidget::on_checkBoxEnable_clicked(bool checked)
{
    EnableControls(checked);
    Validate();
    Edited(NoControl);
}

void CBypassWidget::on_checkBoxAnnualRepeat_clicked()
{
    // The end date moves with the switch: one edit, not two.
    const bool wasFilling = m_bFilling;
    m_bFilling = true;
    if (ui->checkBoxAnnualRepeat->isChecked())
    {
        const QDate end =
            CBypassFields::AnnualEndDate(ui->dateEditDateStart->date(), ui->dateEditDateEnd->date());
        if (end.isValid()) // 29 February in a year without it: the end stays
            ui->dateEditDateEnd->setDate(end);
    }
    ApplyAnnualFormats();
    m_bFilling = wasFilling;
    Validate();
    Edited(NoControl);
}

void CBypassWidget::on_dateEditDateStart_dateChanged(const QDate&)
{
    if (!m_bFilling)
    {
        m_bStartDateMissing = false;
        Edited(StartDate);
    }
    Validate();
}

void CBypassWidget::on_dateEditDateEnd_dateChanged(const QDate&)
{
    if (!m_bFilling)
    {
        m_bEndDateMissing = false;
        Edited(EndDate);
    }
    Validate();
}

void CBypassWidget::on_timeEditTimeStart_timeChanged(const QTime&)
{
    if (!m_bFilling)
        Edited(StartTime);
    Validate();
}

void CBypassWidget::on_timeEditTimeEnd_timeChanged(const QTime&)
{
    if (!m_bFilling)
        Edited(EndTime);
    Validate();
}

// --- undo ------------------------------------------------------------------------------------------

CBypassWidget::snapshot_t CBypassWidget::Snapshot() const
{
    snapshot_t s;
    s.fields.m_bEnabled = ui->checkBoxEnable->isChecked();
    s.fields.m_bAnnualRepeat = ui->checkBoxAnnualRepeat->isChecked();
    s.fields.m_StartDate = ui->dateEditDateStart->date();
    s.fields.m_StartTime = ui->timeEditTimeStart->time();
    s.fields.m_EndDate = ui->dateEditDateEnd->date();
    s.fields.m_EndTime = ui->timeEditTimeEnd->time();
    s.bStartDateMissing = m_bStartDateMissing;
    s.bEndDateMissing = m_bEndDateMissing;
    return s;
}

void CBypassWidget::Restore(const snapshot_t& s)
{
    m_bFilling = true;
    ui->checkBoxEnable->setChecked(s.fields.m_bEnabled);
    EnableControls(s.fields.m_bEnabled);
    ui->checkBoxAnnualRepeat->setChecked(s.fields.m_bAnnualRepeat);
    ApplyAnnualFormats();
    ui->dateEditDateStart->setDate(s.fields.m_StartDate);
    ui->dateEditDateEnd->setDate(s.fields.m_EndDate);
    ui->timeEditTimeStart->setTime(s.fields.m_StartTime);
    ui->timeEditTimeEnd->setTime(s.fields.m_EndTime);
    m_bStartDateMissing = s.bStartDateMissing;
    m_bEndDateMissing = s.bEndDateMissing;
    m_bFilling = false;
    Validate();
}

void CBypassWidget::ClearHistory()
{
    m_Undo.clear();
    m_Redo.clear();
    m_LastEdited = NoControl;
    m_Shown = Snapshot();
}

void CBypassWidget::Edited(Control control)
{
    // Typing or stepping through one field is one edit.
    const bool sameRun = control != NoControl && control == m_LastEdited && !m_Undo.empty();
    if (!sameRun)
    {
        m_Undo.push_back(m_Shown);
        if (m_Undo.size() > UndoDepth)
            m_Undo.erase(m_Undo.begin());
    }
    m_Redo.clear();
    m_LastEdited = control;
    m_Shown = Snapshot();
    emit sig_Edited();
}

void CBypassWidget::Undo()
{
    if (m_Undo.empty())
        return;
    m_Redo.push_back(Snapshot());
    Restore(m_Undo.back());
    m_Undo.pop_back();
    m_LastEdited = NoControl;
    m_Shown = Snapshot();
    emit sig_Edited();
}

void CBypassWidget::Redo()
{
    if (m_Redo.empty())
        return;
    m_Undo.push_back(Snapshot());
    Restore(m_Redo.back());
    m_Redo.pop_back();
    m_LastEdited = NoControl;
    m_Shown = Snapshot();
    emit sig_Edited();
}

QDateTimeEdit* CBypassWidget::FieldOfEditor(QObject* pObject) const
{
    for (QDateTimeEdit* field : std::initializer_list<QDateTimeEdit*>{
             ui->dateEditDateStart, ui->dateEditDateEnd, ui->timeEditTimeStart, ui->timeEditTimeEnd})
        if (pObject && pObject->parent() == field && qobject_cast<QLineEdit*>(pObject))
            return field;
    return nullptr;
}

void CBypassWidget::SelectNextPartWhenComplete(QDateTimeEdit* field)
{
    const QDateTimeEdit::Section section = field->currentSection();
    int index = -1;
    for (int i = 0; i < field->sectionCount() && index < 0; ++i)
        if (field->sectionAt(i) == section)
            index = i;
    if (index < 0 || index + 1 >= field->sectionCount())
        return;
    const QDateTimeEdit::Section next = field->sectionAt(index + 1);
    // The weekday after the date reads as a second day part: digits do not type it.
    for (int i = 0; i <= index; ++i)
        if (field->sectionAt(i) == next)
            return;
    const bool longYear =
        section == QDateTimeEdit::YearSection && field->displayFormat().contains(QLatin1String("yyyy"));
    if (field->sectionText(section).trimmed().size() < (longYear ? 4 : 2))
        return;
    if (section == QDateTimeEdit::MonthSection && m_nPendingDay > 0)
    {
        const QDate date = field->date();
        const QDate typed(date.year(), date.month(), m_nPendingDay);
        if (typed.isValid())
            field->setDate(typed);
        m_nPendingDay = 0;
    }
    field->setSelectedSection(next);
}

bool CBypassWidget::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A click into a date or time selects the part clicked (day, month, year,
    // hour or minute), so digits typed next replace it; a field only selects a
    // part by itself when reached with Tab.
    if (pEvent->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton)
    {
        QDateTimeEdit* field = FieldOfEditor(pWatched);
        if (field && !static_cast<QLineEdit*>(pWatched)->hasSelectedText())
        {
            // A click on the weekday gives the day section: digits change the day.
            QDateTimeEdit::Section section = field->currentSection();
            if (section == QDateTimeEdit::NoSection)
                section = field->sectionAt(0);
            field->setSelectedSection(section);
        }
    }
    // A digit that completes a part (two for a day, month, hour or minute)
    // moves on to the next part, so "3112" gives 31 December.
    if (pEvent->type() == QEvent::KeyPress && !m_bTyping)
    {
        QDateTimeEdit* field = qobject_cast<QDateTimeEdit*>(pWatched);
        if (!field)
            field = FieldOfEditor(pWatched);
        const QKeyEvent* key = static_cast<QKeyEvent*>(pEvent);
        if (field && key->text().size() == 1 && key->text().at(0).isDigit() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        {
            // A day the shown month does not have (31 typed while June is
            // shown) would become its last day: it waits for the month.
            const QDateTimeEdit::Section section = field->currentSection();
            const QLineEdit* text = field->findChild<QLineEdit*>();
            if (section == QDateTimeEdit::DaySection)
                m_strTypedDay = (text && text->hasSelectedText()) || m_strTypedDay.size() >= 2
                                    ? key->text()
                                    : m_strTypedDay + key->text();
            m_bTyping = true;
            QCoreApplication::sendEvent(pWatched, pEvent);
            m_bTyping = false;
            if (section == QDateTimeEdit::DaySection)
            {
                const int typed = m_strTypedDay.toInt();
                const bool beyond =
                    m_strTypedDay.size() == 2 && typed <= 31 && typed > field->date().daysInMonth();
                m_nPendingDay = beyond ? typed : 0;
            }
            SelectNextPartWhenComplete(field);
            return true;
        }
    }
    // The end date's calendar opens on the start's month while the end lies
    // before the start (a new entry ends on 1 January of this year).
    if (pEvent->type() == QEvent::Show && pWatched == ui->dateEditDateEnd->calendarWidget())
    {
        const QDate start = ui->dateEditDateStart->date();
        if (ui->dateEditDateEnd->date() < start)
            ui->dateEditDateEnd->calendarWidget()->setCurrentPage(start.year(), start.month());
    }

    // The date and time fields' own line edits would undo their text only.
    if (pEvent->type() == QEvent::ShortcutOverride || pEvent->type() == QEvent::KeyPress)
    {
        const QKeyEvent* key = static_cast<QKeyEvent*>(pEvent);
        const bool redo = IsRedoKey(key);
        if (redo || IsUndoKey(key))
        {
            if (pEvent->type() == QEvent::KeyPress)
            {
                if (redo)
                    Redo();
                else
                    Undo();
            }
            pEvent->accept();
            return true;
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

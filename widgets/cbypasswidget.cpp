#include "cbypasswidget.h"

#include "ui_bypasswidget.h"

#include <cstring>

namespace
{
const QString DateFormat = QStringLiteral("dd-MM-yy");
const QString AnnualDateFormat = QStringLiteral("dd-MM");
} // namespace

CBypassWidget::CBypassWidget(QWidget* parent, int index)
    : QWidget(parent), ui(new Ui::CBypassWidget), m_nIndex(index)
{
    ui->setupUi(this);
    ui->labelBypassNo->setText(QString::number(index + 1));
    ui->labelFeedback->clear();
    ShowTimes(false);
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
    const QString format = ui->checkBoxAnnualRepeat->isChecked() ? AnnualDateFormat : DateFormat;
    ui->dateEditDateStart->setDisplayFormat(format);
    ui->dateEditDateEnd->setDisplayFormat(format);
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
    return f;
}

bool CBypassWidget::Validate()
{
    const CBypassFields::Problem problem = Fields().Check(m_bWithTime);
    ui->labelFeedback->setText(CBypassFields::ProblemText(problem));
    return problem == CBypassFields::Valid;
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
    m_bWithTime = true;
    ShowTimes(true);
    const CBypassFields f = CBypassFields::FromEntry(entry, QDate::currentDate().year());
    ui->checkBoxEnable->setChecked(f.m_bEnabled);
    EnableControls(f.m_bEnabled);
    ui->checkBoxAnnualRepeat->setChecked(f.m_bAnnualRepeat);
    if (f.m_bEnabled)
        ApplyAnnualFormats(); // a disabled entry keeps the formats it had
    // A day and month that make no date (or hour and minute no time) leave the field as it was.
    if (f.m_StartDate.isValid())
        ui->dateEditDateStart->setDate(f.m_StartDate);
    if (f.m_EndDate.isValid())
        ui->dateEditDateEnd->setDate(f.m_EndDate);
    if (f.m_StartTime.isValid())
        ui->timeEditTimeStart->setTime(f.m_StartTime);
    if (f.m_EndTime.isValid())
        ui->timeEditTimeEnd->setTime(f.m_EndTime);
    if (!bWithTime)
    {
        m_bWithTime = false;
        ShowTimes(false);
    }
    Validate();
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
}

void CBypassWidget::on_checkBoxAnnualRepeat_clicked()
{
    if (ui->checkBoxAnnualRepeat->isChecked())
    {
        const QDate end =
            CBypassFields::AnnualEndDate(ui->dateEditDateStart->date(), ui->dateEditDateEnd->date());
        if (end.isValid()) // 29 February in a year without it: the end stays
            ui->dateEditDateEnd->setDate(end);
    }
    ApplyAnnualFormats();
    Validate();
}

void CBypassWidget::on_dateEditDateStart_dateChanged(const QDate&)
{
    Validate();
}

void CBypassWidget::on_dateEditDateEnd_dateChanged(const QDate&)
{
    Validate();
}

void CBypassWidget::on_timeEditTimeStart_timeChanged(const QTime&)
{
    Validate();
}

void CBypassWidget::on_timeEditTimeEnd_timeChanged(const QTime&)
{
    Validate();
}

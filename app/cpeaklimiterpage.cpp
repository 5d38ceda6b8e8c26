/*
 * Keeps the peak-limiter fields and the document in step and passes changes on to the limiter. An
 * edit runs its handler, which writes the document first and then asks SendLive to send that
 * field. The other way, ShowDocument fills the fields with their signals blocked and sets
 * m_bUnsent, and Stored sends what is pending once the settings step of a store is through. The
 * recovery value is the exception: its handler stops at the document.
 */
#include "cpeaklimiterpage.h"

#include "climitercontrol.h"
#include "climiterdocument.h"
#include "climiterlink.h"
#include "climitertransfer.h"
#include "csettinglist.h"
#include "csysteminfo.h"
#include "cwindowservices.h"
#include "ui_peaklimiterpage.h"

#include <QSignalBlocker>

CPeakLimiterPage::CPeakLimiterPage(CLimiterLink& Link, CWindowServices& Services, QWidget* pParent)
    : CConfigurationPage(Link, Services, pParent), ui(new Ui::CPeakLimiterPage)
{
    // setupUi also connects the on_ slots below to the form's widgets by name, so a slot renamed
    // here loses its signal without a compile error.
    ui->setupUi(this);
    ui->pushButtonStorePeakLimiterSettings->setText(tr("&Store settings"));
    ui->labelSpeechLimiterWarning->hide();

    // Ranges whose every value reaches the limiter unchanged: the three levels
    // travel as one byte of tenths, the release time shares its word with the
    // enable flag in bit 15.
    for (QDoubleSpinBox* pLevel :
         {ui->doubleSpinBoxSpeechLimiterThresholdOffset, ui->doubleSpinBoxSpeechLimiterTriggerLevel,
          ui->doubleSpinBoxSpeechLimiterReductionLevel})
    {
        // One arrow step is one tenth, the smallest change a byte of tenths can carry.
        pLevel->setSingleStep(0.1);
        pLevel->setRange(CLimiterDocument::PeakLevelMin, CLimiterDocument::PeakLevelMax);
    }
    ui->spinBoxSpeechLimiterAttackTime->setRange(0, CLimiterDocument::PeakAttackTimeMax);
    // With bit 15 taken by the flag, 15 bits are left for the time, so nothing above 32767 could
    // fit.
    ui->spinBoxSpeechLimiterReleaseTime->setRange(0, CLimiterDocument::PeakReleaseTimeMax);
    ui->spinBoxSpeechLimiterLinearShrinkPerMinute->setRange(CLimiterDocument::PeakRecoveryMin,
                                                            CLimiterDocument::PeakRecoveryMax);
    // A value goes out once its text is finished, not per keystroke.
    for (QAbstractSpinBox* pField : std::initializer_list<QAbstractSpinBox*>{
             ui->doubleSpinBoxSpeechLimiterThresholdOffset, ui->doubleSpinBoxSpeechLimiterTriggerLevel,
             ui->doubleSpinBoxSpeechLimiterReductionLevel, ui->spinBoxSpeechLimiterAttackTime,
             ui->spinBoxSpeechLimiterReleaseTime})
        pField->setKeyboardTracking(false);
    // Takes over what the form and the ranges left in the fields, so the document matches the page
    // before the first edit.
    UpdateDocument();
}

// Defined here because the unique_ptr needs the complete Ui class to delete it; the header only
// declares that class.
CPeakLimiterPage::~CPeakLimiterPage() {}

void CPeakLimiterPage::SettingStored(int Index)
{
    // A pilot gain the limiter took clears the warning, as a store does.
    if (Index == SETTING_PILOT_TONE_GAIN)
        ui->labelSpeechLimiterWarning->hide();
}

void CPeakLimiterPage::Retranslate()
{
    ui->retranslateUi(this);
    // Has to follow retranslateUi, which sets the form's own texts and could overwrite this one.
    ui->pushButtonStorePeakLimiterSettings->setText(tr("&Store settings"));
}

void CPeakLimiterPage::SetLocked(bool Locked, bool CanUnlock)
{
    Q_UNUSED(CanUnlock);
    if (Locked)
        ui->labelSpeechLimiterWarning->hide();
    setEnabled(!Locked);
    // The button has an enabled state of its own: enabling the page does not bring back a child
    // that was disabled explicitly.
    ui->pushButtonStorePeakLimiterSettings->setEnabled(!Locked);
}

// Cannot fail: a spin box only yields values inside its range, so there is no invalid entry to
// report and pInvalidBypass stays untouched.
bool CPeakLimiterPage::CollectFields(int* pInvalidBypass)
{
    Q_UNUSED(pInvalidBypass);
    UpdateDocument();
    return true;
}

// The document must already hold the loaded values, since ShowDocument reads them from there.
// Without a peak-limiter group the fields, the warning and m_bUnsent stay as they are.
void CPeakLimiterPage::ApplyFields(const CConfigFile::Loaded& Groups)
{
    if (Groups.peakLimiter)
        ShowDocument();
}

void CPeakLimiterPage::ShowDocument()
{
    const CLimiterDocument& d = Document();
    {
        // The fields show the document; their change handlers would copy
        // half-filled fields back into it.
        const QSignalBlocker b1(ui->groupBoxPeakLimiterSettings);
        const QSignalBlocker b2(ui->doubleSpinBoxSpeechLimiterThresholdOffset);
        const QSignalBlocker b3(ui->doubleSpinBoxSpeechLimiterTriggerLevel);
        const QSignalBlocker b4(ui->spinBoxSpeechLimiterAttackTime);
        const QSignalBlocker b5(ui->spinBoxSpeechLimiterReleaseTime);
        const QSignalBlocker b6(ui->doubleSpinBoxSpeechLimiterReductionLevel);
        const QSignalBlocker b7(ui->spinBoxSpeechLimiterLinearShrinkPerMinute);
        ui->groupBoxPeakLimiterSettings->setChecked(d.m_bPeakLimiterEnabled);
        ui->doubleSpinBoxSpeechLimiterThresholdOffset->setValue(d.m_dPeakThresholdOffset);
        ui->doubleSpinBoxSpeechLimiterTriggerLevel->setValue(d.m_dPeakTriggerLevel);
        ui->spinBoxSpeechLimiterAttackTime->setValue(d.m_nPeakAttackTime);
        ui->spinBoxSpeechLimiterReleaseTime->setValue(d.m_nPeakReleaseTime);
        ui->doubleSpinBoxSpeechLimiterReductionLevel->setValue(d.m_dPeakReductionLevel);
        ui->spinBoxSpeechLimiterLinearShrinkPerMinute->setValue(d.m_nPeakRecovery);
    }
    // A spin box clamps what lies outside its range. Reading the fields back gives the document
    // the shown value: an attack time of PeakAttackTimeMax + 5 ends as PeakAttackTimeMax in both.
    UpdateDocument();
    // Shown only: the values reach the limiter with the next store.
    m_bUnsent = true;
    if (Link().IsConnected())
        ui->labelSpeechLimiterWarning->show();
}

void CPeakLimiterPage::Stored(int Step)
{
    // The limiter keeps these values without a store of their own: values
    // shown but not yet sent go out once the settings went through.
    if (Step != CLimiterTransfer::StepSettings || !m_bUnsent || !Link().IsConnected() ||
        !Link().Identity().HasPeakLimiter())
        return;
    m_bUnsent = false;
    // SendLive is told which field to send but not its value, so the document has to be current
    // before the call.
    UpdateDocument();
    Link().SendLive(CLimiterControl::FieldPeakLimiter);
}

void CPeakLimiterPage::UpdateDocument()
{
    CLimiterDocument& d = Document();
    d.m_bPeakLimiterEnabled = ui->groupBoxPeakLimiterSettings->isChecked();
    d.m_dPeakThresholdOffset = ui->doubleSpinBoxSpeechLimiterThresholdOffset->value();
    d.m_dPeakTriggerLevel = ui->doubleSpinBoxSpeechLimiterTriggerLevel->value();
    d.m_nPeakAttackTime = ui->spinBoxSpeechLimiterAttackTime->value();
    d.m_nPeakReleaseTime = ui->spinBoxSpeechLimiterReleaseTime->value();
    d.m_dPeakReductionLevel = ui->doubleSpinBoxSpeechLimiterReductionLevel->value();
    d.m_nPeakRecovery = ui->spinBoxSpeechLimiterLinearShrinkPerMinute->value();
}

// The handlers have written the document before they call this, so an early return skips the
// warning and the sending but not the edit itself.
void CPeakLimiterPage::SendLive(int Field)
{
    // Locked also covers reading the limiter: a connection attempt locks first.
    if (!Link().IsConnected() || Link().Limiter().IsLocked())
        return;
    ui->labelSpeechLimiterWarning->show();
    Link().SendLive(Field);
}

void CPeakLimiterPage::on_pushButtonStorePeakLimiterSettings_clicked()
{
    // Starts the window's store instead of sending this page's fields; values still unsent follow
    // when Stored is called for the settings step.
    Services().StoreAllSettings();
}

// With keyboard tracking off this runs on Enter, on leaving the field or on an arrow step, so
// half-typed numbers reach neither the document nor the limiter.
void CPeakLimiterPage::on_doubleSpinBoxSpeechLimiterThresholdOffset_valueChanged(double Value)
{
    Document().m_dPeakThresholdOffset = Value;
    SendLive(CLimiterControl::FieldPeakThresholdOffset);
}

void CPeakLimiterPage::on_doubleSpinBoxSpeechLimiterTriggerLevel_valueChanged(double Value)
{
    Document().m_dPeakTriggerLevel = Value;
    SendLive(CLimiterControl::FieldPeakTriggerLevel);
}

void CPeakLimiterPage::on_doubleSpinBoxSpeechLimiterReductionLevel_valueChanged(double Value)
{
    Document().m_dPeakReductionLevel = Value;
    SendLive(CLimiterControl::FieldPeakReductionLevel);
}

void CPeakLimiterPage::on_spinBoxSpeechLimiterAttackTime_valueChanged(int Value)
{
    Document().m_nPeakAttackTime = Value;
    SendLive(CLimiterControl::FieldPeakAttackTime);
}

void CPeakLimiterPage::on_spinBoxSpeechLimiterReleaseTime_valueChanged(int Value)
{
    Document().m_nPeakReleaseTime = Value;
    SendLive(CLimiterControl::FieldPeakReleaseTime);
}

void CPeakLimiterPage::on_groupBoxPeakLimiterSettings_clicked(bool Checked)
{
    // The slot hangs on clicked, which setChecked does not emit, so only the user gets here. The
    // flag travels in the release-time word, hence that field is sent: bit 15 set with a time of
    // 500 gives 0x81F4.
    Document().m_bPeakLimiterEnabled = Checked;
    SendLive(CLimiterControl::FieldPeakReleaseTime);
}

void CPeakLimiterPage::on_spinBoxSpeechLimiterLinearShrinkPerMinute_valueChanged(int Value)
{
    // Not sent to the limiter; only the document keeps it.
    Document().m_nPeakRecovery = Value;
}

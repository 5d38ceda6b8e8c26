#include "cpeaklimiterpage.h"

#include "cappdatahandler.h"
#include "clevelconversion.h"
#include "climiterdocument.h"
#include "cpagehost.h"
#include "csettinglist.h"
#include "ui_peaklimiterpage.h"

CPeakLimiterPage::CPeakLimiterPage(CPageHost& Host, QWidget* pParent)
    : CConfigurationPage(Host, pParent), m_ui(new Ui::CPeakLimiterPage)
{
    m_ui->setupUi(this);
    m_ui->pushButtonStorePeakLimiterSettings->setText(tr("&Store settings"));
    m_ui->labelSpeechLimiterWarning->hide();

    // Ranges whose every value reaches the limiter unchanged: the three levels
    // travel as one byte of tenths, the release time shares its word with the
    // enable flag in bit 15.
    for (QDoubleSpinBox* pLevel :
         {m_ui->doubleSpinBoxSpeechLimiterThresholdOffset, m_ui->doubleSpinBoxSpeechLimiterTriggerLevel,
          m_ui->doubleSpinBoxSpeechLimiterReductionLevel})
    {
        pLevel->setSingleStep(0.1);
        pLevel->setRange(CLimiterDocument::PeakLevelMin, CLimiterDocument::PeakLevelMax);
    }
    m_ui->spinBoxSpeechLimiterAttackTime->setRange(0, CLimiterDocument::PeakAttackTimeMax);
    m_ui->spinBoxSpeechLimiterReleaseTime->setRange(0, CLimiterDocument::PeakReleaseTimeMax);
    m_ui->spinBoxSpeechLimiterLinearShrinkPerMinute->setRange(CLimiterDocument::PeakRecoveryMin,
                                                              CLimiterDocument::PeakRecoveryMax);
    UpdateDocument();
}

CPeakLimiterPage::~CPeakLimiterPage() {}

void CPeakLimiterPage::SettingStored(int Index)
{
    // A pilot gain the limiter took clears the warning, as a store does.
    if (Index == SETTING_PILOT_TONE_GAIN)
        m_ui->labelSpeechLimiterWarning->hide();
}

void CPeakLimiterPage::Retranslate()
{
    m_ui->retranslateUi(this);
    m_ui->pushButtonStorePeakLimiterSettings->setText(tr("&Store settings"));
}

void CPeakLimiterPage::SetLocked(bool Locked, bool CanUnlock)
{
    Q_UNUSED(CanUnlock);
    if (Locked)
        m_ui->labelSpeechLimiterWarning->hide();
    setEnabled(!Locked);
    m_ui->pushButtonStorePeakLimiterSettings->setEnabled(!Locked);
}

bool CPeakLimiterPage::CollectFields(int* pInvalidBypass)
{
    Q_UNUSED(pInvalidBypass);
    UpdateDocument();
    return true;
}

void CPeakLimiterPage::ApplyFields(const CConfigFile::Loaded& Groups)
{
    if (Groups.peakLimiter)
        ShowDocument();
}

void CPeakLimiterPage::ShowDocument()
{
    const CLimiterDocument& d = Host().Document();
    m_ui->groupBoxPeakLimiterSettings->setChecked(d.m_bPeakLimiterEnabled);
    m_ui->doubleSpinBoxSpeechLimiterThresholdOffset->setValue(d.m_dPeakThresholdOffset);
    m_ui->doubleSpinBoxSpeechLimiterTriggerLevel->setValue(d.m_dPeakTriggerLevel);
    m_ui->spinBoxSpeechLimiterAttackTime->setValue(d.m_nPeakAttackTime);
    m_ui->spinBoxSpeechLimiterReleaseTime->setValue(d.m_nPeakReleaseTime);
    m_ui->doubleSpinBoxSpeechLimiterReductionLevel->setValue(d.m_dPeakReductionLevel);
    m_ui->spinBoxSpeechLimiterLinearShrinkPerMinute->setValue(d.m_nPeakRecovery);
}

void CPeakLimiterPage::UpdateDocument()
{
    CLimiterDocument& d = Host().Document();
    d.m_bPeakLimiterEnabled = m_ui->groupBoxPeakLimiterSettings->isChecked();
    d.m_dPeakThresholdOffset = m_ui->doubleSpinBoxSpeechLimiterThresholdOffset->value();
    d.m_dPeakTriggerLevel = m_ui->doubleSpinBoxSpeechLimiterTriggerLevel->value();
    d.m_nPeakAttackTime = m_ui->spinBoxSpeechLimiterAttackTime->value();
    d.m_nPeakReleaseTime = m_ui->spinBoxSpeechLimiterReleaseTime->value();
    d.m_dPeakReductionLevel = m_ui->doubleSpinBoxSpeechLimiterReductionLevel->value();
    d.m_nPeakRecovery = m_ui->spinBoxSpeechLimiterLinearShrinkPerMinute->value();
}

bool CPeakLimiterPage::BeginLiveChange()
{
    UpdateDocument();
    if (!Host().IsConnected())
        return false;
    m_ui->labelSpeechLimiterWarning->show();
    return true;
}

void CPeakLimiterPage::on_pushButtonStorePeakLimiterSettings_clicked()
{
    Host().StoreAllSettings();
}

void CPeakLimiterPage::on_doubleSpinBoxSpeechLimiterThresholdOffset_valueChanged(double Value)
{
    if (BeginLiveChange())
        Host().Handler().SetPeakThresholdOffset(CLevelConversion::ToTenths(Value));
}

void CPeakLimiterPage::on_doubleSpinBoxSpeechLimiterTriggerLevel_valueChanged(double Value)
{
    if (BeginLiveChange())
        Host().Handler().SetPeakTriggerLevel(CLevelConversion::ToTenths(Value));
}

void CPeakLimiterPage::on_doubleSpinBoxSpeechLimiterReductionLevel_valueChanged(double Value)
{
    if (BeginLiveChange())
        Host().Handler().SetPeakReductionLevel(CLevelConversion::ToTenths(Value));
}

void CPeakLimiterPage::on_spinBoxSpeechLimiterAttackTime_valueChanged(int Value)
{
    if (BeginLiveChange())
        Host().Handler().SetPeakAttackTime(static_cast<uint16_t>(Value));
}

void CPeakLimiterPage::on_spinBoxSpeechLimiterReleaseTime_valueChanged(int Value)
{
    Q_UNUSED(Value);
    if (BeginLiveChange())
        SendReleaseTime();
}

void CPeakLimiterPage::on_groupBoxPeakLimiterSettings_clicked(bool Checked)
{
    Q_UNUSED(Checked);
    if (BeginLiveChange())
        SendReleaseTime();
}

void CPeakLimiterPage::SendReleaseTime()
{
    Host().Handler().SetPeakReleaseTime(static_cast<uint16_t>(m_ui->spinBoxSpeechLimiterReleaseTime->value()),
                                        m_ui->groupBoxPeakLimiterSettings->isChecked());
}

void CPeakLimiterPage::on_spinBoxSpeechLimiterLinearShrinkPerMinute_valueChanged(int Value)
{
    // Not sent to the limiter; only the document keeps it.
    Host().Document().m_nPeakRecovery = Value;
}

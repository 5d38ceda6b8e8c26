#include "cpeaklimiterpage.h"

#include "climitercontrol.h"
#include "climiterdocument.h"
#include "cpagehost.h"
#include "csettinglist.h"
#include "ui_peaklimiterpage.h"

#include <QSignalBlocker>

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
    {
        // The fields show the document; their change handlers would copy
        // half-filled fields back into it.
        const QSignalBlocker b1(m_ui->groupBoxPeakLimiterSettings);
        const QSignalBlocker b2(m_ui->doubleSpinBoxSpeechLimiterThresholdOffset);
        const QSignalBlocker b3(m_ui->doubleSpinBoxSpeechLimiterTriggerLevel);
        const QSignalBlocker b4(m_ui->spinBoxSpeechLimiterAttackTime);
        const QSignalBlocker b5(m_ui->spinBoxSpeechLimiterReleaseTime);
        const QSignalBlocker b6(m_ui->doubleSpinBoxSpeechLimiterReductionLevel);
        const QSignalBlocker b7(m_ui->spinBoxSpeechLimiterLinearShrinkPerMinute);
        m_ui->groupBoxPeakLimiterSettings->setChecked(d.m_bPeakLimiterEnabled);
        m_ui->doubleSpinBoxSpeechLimiterThresholdOffset->setValue(d.m_dPeakThresholdOffset);
        m_ui->doubleSpinBoxSpeechLimiterTriggerLevel->setValue(d.m_dPeakTriggerLevel);
        m_ui->spinBoxSpeechLimiterAttackTime->setValue(d.m_nPeakAttackTime);
        m_ui->spinBoxSpeechLimiterReleaseTime->setValue(d.m_nPeakReleaseTime);
        m_ui->doubleSpinBoxSpeechLimiterReductionLevel->setValue(d.m_dPeakReductionLevel);
        m_ui->spinBoxSpeechLimiterLinearShrinkPerMinute->setValue(d.m_nPeakRecovery);
    }
    UpdateDocument();
    // The limiter keeps these values without a store: all of them go out at once.
    if (!Host().IsConnected())
        return;
    m_ui->labelSpeechLimiterWarning->show();
    if (!Host().Control().SendPeakLimiter(Host().Document()))
        Host().ReportLiveFailure(Host().Control().LastError());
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
    if (!Host().IsConnected())
        return false;
    m_ui->labelSpeechLimiterWarning->show();
    return true;
}

void CPeakLimiterPage::Sent(bool Ok)
{
    if (!Ok)
        Host().ReportLiveFailure(Host().Control().LastError());
}

void CPeakLimiterPage::on_pushButtonStorePeakLimiterSettings_clicked()
{
    Host().StoreAllSettings();
}

void CPeakLimiterPage::on_doubleSpinBoxSpeechLimiterThresholdOffset_valueChanged(double Value)
{
    Host().Document().m_dPeakThresholdOffset = Value;
    if (BeginLiveChange())
        Sent(Host().Control().SendPeakThresholdOffset(Host().Document()));
}

void CPeakLimiterPage::on_doubleSpinBoxSpeechLimiterTriggerLevel_valueChanged(double Value)
{
    Host().Document().m_dPeakTriggerLevel = Value;
    if (BeginLiveChange())
        Sent(Host().Control().SendPeakTriggerLevel(Host().Document()));
}

void CPeakLimiterPage::on_doubleSpinBoxSpeechLimiterReductionLevel_valueChanged(double Value)
{
    Host().Document().m_dPeakReductionLevel = Value;
    if (BeginLiveChange())
        Sent(Host().Control().SendPeakReductionLevel(Host().Document()));
}

void CPeakLimiterPage::on_spinBoxSpeechLimiterAttackTime_valueChanged(int Value)
{
    Host().Document().m_nPeakAttackTime = Value;
    if (BeginLiveChange())
        Sent(Host().Control().SendPeakAttackTime(Host().Document()));
}

void CPeakLimiterPage::on_spinBoxSpeechLimiterReleaseTime_valueChanged(int Value)
{
    Host().Document().m_nPeakReleaseTime = Value;
    if (BeginLiveChange())
        Sent(Host().Control().SendPeakReleaseTime(Host().Document()));
}

void CPeakLimiterPage::on_groupBoxPeakLimiterSettings_clicked(bool Checked)
{
    Host().Document().m_bPeakLimiterEnabled = Checked;
    if (BeginLiveChange())
        Sent(Host().Control().SendPeakReleaseTime(Host().Document()));
}

void CPeakLimiterPage::on_spinBoxSpeechLimiterLinearShrinkPerMinute_valueChanged(int Value)
{
    // Not sent to the limiter; only the document keeps it.
    Host().Document().m_nPeakRecovery = Value;
}

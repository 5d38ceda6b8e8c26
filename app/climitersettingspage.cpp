#include "climitersettingspage.h"

#include "cappdatahandler.h"
#include "cclock.h"
#include "clevelconversion.h"
#include "climitercontrol.h"
#include "climiterdocument.h"
#include "climitermodel.h"
#include "climitertransfer.h"
#include "cpagehost.h"
#include "ui_limitersettingspage.h"

#include <QDial>
#include <QGridLayout>
#include <QLocale>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QtDebug>

namespace
{
const char* const ClockTimeFormat = "hh:mm:ss";
const char* const ClockDateFormat = "dddd, dd MMMM yyyy";
// Firmware after 4.9 reports the current threshold and output with new event codes.
const uint8_t LastFirmwareWithOldLevelEvents = 49;

QString LevelText(double Db)
{
    return QString::asprintf("%.1fdB", Db);
}
} // namespace

CLimiterSettingsPage::CLimiterSettingsPage(CPageHost& Host, QWidget* pParent)
    : CConfigurationPage(Host, pParent), m_ui(new Ui::CLimiterSettingsPage)
{
    m_pDialStyle = QStyleFactory::create(QStringLiteral("Fusion"));
    if (m_pDialStyle)
        m_pDialStyle->setParent(this);
    m_pDialThresholdRange = new QDial(this);
    m_pDialOutputRange = new QDial(this);
    m_pDialLimiterThreshold = new QDial(this);
    m_pDialLimiterOutput = new QDial(this);
    m_ui->setupUi(this);
    m_ui->pushButtonStoreLimiterSettings->setText(tr("&Store settings"));

    m_ui->groupBoxLimiterFrontPanelControl->hide();
    SetRangePair(ThresholdPair(), CLimiterDocument::ThresholdRangeLowest,
                 CLimiterDocument::ThresholdRangeHighest, CLimiterDocument::ThresholdRangeLowest,
                 CLimiterDocument::ThresholdRangeHighest);
    ConfigureForLimiter();
    SetUpDials();
    // The document holds every value's limits; the form's are only defaults.
    m_ui->spinBoxSanctionTime->setRange(CLimiterDocument::SanctionTimeMin, CLimiterDocument::SanctionTimeMax);
    m_ui->spinBoxSanctionResetTime->setRange(CLimiterDocument::SanctionResetTimeMin,
                                             CLimiterDocument::SanctionResetTimeMax);
    m_ui->labelLimiterWarning->hide();
    ClockTick();
}

CLimiterSettingsPage::~CLimiterSettingsPage() {}

void CLimiterSettingsPage::SetUpDials()
{
    struct Placement
    {
        QDial* pDial;
        QFrame* pFrame;
    };
    const Placement placements[] = {
        {m_pDialOutputRange, m_ui->frameSoundLevelRange},
        {m_pDialThresholdRange, m_ui->frameThresholdRange},
        {m_pDialLimiterOutput, m_ui->frameLimiterOutput},
        {m_pDialLimiterThreshold, m_ui->frameLimiterThreshold},
    };
    for (const Placement& p : placements)
    {
        p.pDial->setNotchesVisible(true);
        p.pDial->setNotchTarget(20.0);
        p.pDial->setEnabled(false);
        if (m_pDialStyle)
            p.pDial->setStyle(m_pDialStyle);
        QGridLayout* pGrid = qobject_cast<QGridLayout*>(p.pFrame->layout());
        if (pGrid)
            pGrid->addWidget(p.pDial, 0, 0, 3, 3);
        // The current-value label is drawn over the dial's corner.
        for (QLabel* pLabel : p.pFrame->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            pLabel->raise();
    }
}

void CLimiterSettingsPage::ConfigureForModel(const CSystemInfo& Info)
{
    const int model = Info.Model();
    if (CLimiterModel::ConfigurationOf(model) == CLimiterModel::ConfigLock)
        ConfigureForLock();
    else
        ConfigureForLimiter();
    m_ui->stackedWidgetSettings->setCurrentWidget(CLimiterModel::HasLiveMusicSettings(model)
                                                      ? m_ui->pageVrk3Settings
                                                      : m_ui->pageVrk3SettingsNotSupported);
    m_ui->checkBoxLimiterMic->setVisible(CLimiterModel::MicSwitchShown(model));
}

void CLimiterSettingsPage::SetLocked(bool Locked, bool CanUnlock)
{
    Q_UNUSED(CanUnlock);
    if (Locked)
        m_ui->labelLimiterWarning->hide();
    setEnabled(!Locked);
    m_ui->pushButtonStoreLimiterSettings->setEnabled(!Locked);
}

void CLimiterSettingsPage::ClockTick()
{
    const QDateTime now = Host().Clock().Now();
    const QLocale locale = QLocale();
    m_ui->labelCurrentSystemTime->setText(locale.toString(now.time(), QLatin1String(ClockTimeFormat)));
    m_ui->labelCurrentSystemDate->setText(locale.toString(now.date(), QLatin1String(ClockDateFormat)));
}

void CLimiterSettingsPage::Retranslate()
{
    // The labels that show values would get the placeholders of the form back.
    QLabel* const values[] = {m_ui->labelCurrentSystemTime,
                              m_ui->labelCurrentSystemDate,
                              m_ui->labelCurrentThresholdDB,
                              m_ui->labelCurrentOutputDB,
                              m_ui->labelCurrentLimiterThresholdDB,
                              m_ui->labelCurrentLimiterOutputDB,
                              ThresholdPair().pSpan,
                              OutputPair().pSpan};
    QStringList texts;
    for (QLabel* pLabel : values)
        texts << pLabel->text();
    m_ui->retranslateUi(this);
    for (int i = 0; i < texts.size(); ++i)
        values[i]->setText(texts.at(i));
    m_ui->pushButtonStoreLimiterSettings->setText(tr("&Store settings"));
}

void CLimiterSettingsPage::ConfigureForLimiter()
{
    m_ui->frameThresholdRange->show();
    m_ui->frameLimiterThreshold->show();
    m_nOutputRangeLowest = CLimiterDocument::OutputRangeLowest;
    m_nOutputRangeHighest = CLimiterDocument::OutputRangeHighest;
    SetRangePair(OutputPair(), m_nOutputRangeLowest, m_nOutputRangeHighest, m_nOutputRangeLowest,
                 m_nOutputRangeHighest);
}

void CLimiterSettingsPage::ConfigureForLock()
{
    m_ui->frameThresholdRange->hide();
    m_ui->frameLimiterThreshold->hide();
    m_nOutputRangeLowest = CLimiterDocument::OutputRangeLowestFor(CLimiterModel::LockModel);
    m_nOutputRangeHighest = CLimiterDocument::OutputRangeHighestFor(CLimiterModel::LockModel);
    SetRangePair(OutputPair(), m_nOutputRangeLowest, m_nOutputRangeHighest, m_nOutputRangeLowest,
                 m_nOutputRangeHighest);
}

// ---------------------------------------------------------------- reading and storing

bool CLimiterSettingsPage::RetrieveCurrentSettings()
{
    if (!Host().IsConnected())
        return false;
    CLimiterTransfer& transfer = Host().Transfer();
    if (!transfer.ReadSettings() || !Host().Document().FromSettings(transfer.Settings(), Host().Model()))
    {
        // Retried with every connection attempt: the reason reaches the log once until it changes.
        if (transfer.LastError() != m_strLoggedRetrieveError)
        {
            m_strLoggedRetrieveError = transfer.LastError();
            qInfo().noquote() << m_strLoggedRetrieveError;
        }
        Host().ReportFailure(transfer.Message());
        return false;
    }
    m_strLoggedRetrieveError.clear();
    const int n = transfer.Settings().Count();
    const bool limiterControl = Host().Handler().SystemInfo().HasLimiterControl();
    m_ui->groupBoxLimiterFrontPanelControl->setVisible(n > 6);
    if (n <= 9 || !limiterControl)
    {
        m_ui->radioButtonLimiterEnableFrontPanel->hide();
        m_ui->radioButtonLimiterDisableFrontPanel->hide();
        m_ui->groupBoxLimiterControl->hide();
    }
    for (int p = SETTING_WEIGHTING_FILTER; p < n && p <= SETTING_OUTPUT; ++p)
    {
        const bool needsControl = p == SETTING_SWITCHES || p == SETTING_THRESHOLD || p == SETTING_OUTPUT;
        if (needsControl && !limiterControl)
            continue;
        if (p == SETTING_SWITCHES)
        {
            m_ui->radioButtonLimiterEnableFrontPanel->show();
            m_ui->radioButtonLimiterDisableFrontPanel->show();
            m_ui->groupBoxLimiterControl->show();
            m_ui->groupBoxLimiterFrontPanelControl->show();
        }
        ShowEntry(p);
    }
    return true;
}

void CLimiterSettingsPage::Stored(int Step)
{
    if (Step == CLimiterTransfer::StepSettings)
        m_ui->labelLimiterWarning->hide();
}

void CLimiterSettingsPage::ShowDocument()
{
    for (int p = SETTING_WEIGHTING_FILTER; p <= SETTING_OUTPUT; ++p)
        ShowEntry(p);
}

void CLimiterSettingsPage::UpdateDocument()
{
    CLimiterDocument& d = Host().Document();
    // No selection (the limiter held a value without a list entry): keep that value.
    if (m_ui->comboBoxWeightFilter->currentIndex() >= 0)
        d.m_nWeightFilter = m_ui->comboBoxWeightFilter->currentIndex() + 1;
    d.m_nSanctionTime = m_ui->spinBoxSanctionTime->value();
    d.m_nSanctionResetTime = m_ui->spinBoxSanctionResetTime->value();
    d.m_bAutoDst = m_ui->checkBoxAutoAdjustForDST->isChecked();
    d.m_nThresholdRangeMin = m_ui->spinBoxThresholdRangeMin->value();
    d.m_nThresholdRangeMax = m_ui->spinBoxThresholdRangeMax->value();
    d.m_nOutputRangeMin = m_ui->spinBoxOutputRangeMin->value();
    d.m_nOutputRangeMax = m_ui->spinBoxOutputRangeMax->value();
    d.m_bFrontPanelDisabled = m_ui->radioButtonLimiterDisableFrontPanel->isChecked();
    d.m_bMicOn = m_ui->checkBoxLimiterMic->isChecked();
    d.m_bBypassOn = m_ui->checkBoxLimiterBypass->isChecked();
    d.m_dThreshold = m_ui->doubleSpinBoxLimiterThreshold->value();
    d.m_dThresholdMin = m_ui->doubleSpinBoxLimiterThreshold->minimum();
    d.m_dThresholdMax = m_ui->doubleSpinBoxLimiterThreshold->maximum();
    d.m_dOutput = m_ui->doubleSpinBoxLimiterOutput->value();
    d.m_dOutputMin = m_ui->doubleSpinBoxLimiterOutput->minimum();
    d.m_dOutputMax = m_ui->doubleSpinBoxLimiterOutput->maximum();
}

void CLimiterSettingsPage::ShowEntry(int Position)
{
    const CLimiterDocument& d = Host().Document();
    switch (Position)
    {
    case SETTING_WEIGHTING_FILTER:
        m_ui->comboBoxWeightFilter->setCurrentIndex(d.m_nWeightFilter - 1);
        break;
    case SETTING_SANCTION_TIME:
        m_ui->spinBoxSanctionTime->setValue(d.m_nSanctionTime);
        break;
    case SETTING_SANCTION_RESET_TIME:
        m_ui->spinBoxSanctionResetTime->setValue(d.m_nSanctionResetTime);
        break;
    case SETTING_AUTO_DST:
        m_ui->checkBoxAutoAdjustForDST->setChecked(d.m_bAutoDst);
        break;
    case SETTING_THRESHOLD_RANGE:
        SetRangePair(ThresholdPair(), CLimiterDocument::ThresholdRangeLowest,
                     CLimiterDocument::ThresholdRangeHighest, d.m_nThresholdRangeMin, d.m_nThresholdRangeMax);
        break;
    case SETTING_OUTPUT_RANGE:
        SetRangePair(OutputPair(), m_nOutputRangeLowest, m_nOutputRangeHighest, d.m_nOutputRangeMin,
                     d.m_nOutputRangeMax);
        break;
    case SETTING_SWITCHES:
        m_ui->checkBoxLimiterMic->setChecked(d.m_bMicOn);
        m_ui->checkBoxLimiterBypass->setChecked(d.m_bBypassOn);
        ShowFrontPanel(d.m_bFrontPanelDisabled);
        break;
    case SETTING_THRESHOLD:
        SetLevelField(m_ui->doubleSpinBoxLimiterThreshold, m_pDialLimiterThreshold, d.m_dThresholdMin,
                      d.m_dThresholdMax, d.m_dThreshold);
        break;
    case SETTING_OUTPUT:
        SetLevelField(m_ui->doubleSpinBoxLimiterOutput, m_pDialLimiterOutput, d.m_dOutputMin, d.m_dOutputMax,
                      d.m_dOutput);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- range pairs

CLimiterSettingsPage::RangePair CLimiterSettingsPage::ThresholdPair() const
{
    return {m_ui->spinBoxThresholdRangeMin, m_ui->spinBoxThresholdRangeMax, m_ui->labelThresholdRange,
            m_pDialThresholdRange};
}

CLimiterSettingsPage::RangePair CLimiterSettingsPage::OutputPair() const
{
    return {m_ui->spinBoxOutputRangeMin, m_ui->spinBoxOutputRangeMax, m_ui->labelOutputRange,
            m_pDialOutputRange};
}

void CLimiterSettingsPage::SetRangePair(const RangePair& Pair, int Lowest, int Highest, int Minimum,
                                        int Maximum)
{
    const int gap = CLimiterDocument::RangeGap;
    const int oldMinimum = Pair.pMin->value();
    const int oldMaximum = Pair.pMax->value();
    {
        const QSignalBlocker blockMin(Pair.pMin);
        const QSignalBlocker blockMax(Pair.pMax);
        Pair.pMin->setRange(Lowest, Highest - gap);
        Pair.pMax->setRange(Lowest + gap, Highest);
        Pair.pMin->setValue(Minimum);
        Pair.pMax->setMinimum(Pair.pMin->value() + gap);
        Pair.pMax->setValue(Maximum);
        Pair.pMin->setMaximum(Pair.pMax->value() - gap);
    }
    Pair.pSpan->setText(QStringLiteral("[%1dB]").arg(Pair.pMax->value() - Pair.pMin->value()));
    Pair.pDial->setRange(Pair.pMin->value() * 10, Pair.pMax->value() * 10);
    if (Pair.pMin->value() != oldMinimum || Pair.pMax->value() != oldMaximum)
        ShowWarning();
}

void CLimiterSettingsPage::RangeChanged(const RangePair& Pair, bool MinimumChanged)
{
    ShowWarning();
    if (MinimumChanged)
        Pair.pMax->setMinimum(Pair.pMin->value() + CLimiterDocument::RangeGap);
    else
        Pair.pMin->setMaximum(Pair.pMax->value() - CLimiterDocument::RangeGap);
    Pair.pSpan->setText(QStringLiteral("[%1dB]").arg(Pair.pMax->value() - Pair.pMin->value()));
    Pair.pDial->setRange(Pair.pMin->value() * 10, Pair.pMax->value() * 10);
}

void CLimiterSettingsPage::on_spinBoxThresholdRangeMin_valueChanged(int Value)
{
    Q_UNUSED(Value);
    RangeChanged(ThresholdPair(), true);
}

void CLimiterSettingsPage::on_spinBoxThresholdRangeMax_valueChanged(int Value)
{
    Q_UNUSED(Value);
    RangeChanged(ThresholdPair(), false);
}

void CLimiterSettingsPage::on_spinBoxOutputRangeMin_valueChanged(int Value)
{
    Q_UNUSED(Value);
    RangeChanged(OutputPair(), true);
}

void CLimiterSettingsPage::on_spinBoxOutputRangeMax_valueChanged(int Value)
{
    Q_UNUSED(Value);
    RangeChanged(OutputPair(), false);
}

void CLimiterSettingsPage::on_checkBoxEnableRangeAdjustControls_toggled(bool Checked)
{
    m_ui->spinBoxThresholdRangeMin->setEnabled(Checked);
    m_ui->spinBoxThresholdRangeMax->setEnabled(Checked);
    m_ui->spinBoxOutputRangeMin->setEnabled(Checked);
    m_ui->spinBoxOutputRangeMax->setEnabled(Checked);
}

// ---------------------------------------------------------------- threshold and sound level

void CLimiterSettingsPage::SetLevelField(QDoubleSpinBox* pField, QDial* pDial, double Minimum, double Maximum,
                                         double Value)
{
    const double before = pField->value();
    {
        // Only the final value may reach the limiter, never one that the new
        // limits clamped on the way.
        const QSignalBlocker block(pField);
        pField->setRange(Minimum, Maximum);
        pField->setValue(Value);
    }
    pDial->setRange(CLimiterDocument::Tenths(Minimum), CLimiterDocument::Tenths(Maximum));
    if (pField == m_ui->doubleSpinBoxLimiterThreshold)
    {
        if (pField->value() != before)
            on_doubleSpinBoxLimiterThreshold_valueChanged(pField->value());
        else
            ShowLevel(m_pDialLimiterThreshold, m_ui->labelCurrentLimiterThresholdDB, pField->value());
    }
    else
    {
        if (pField->value() != before)
            on_doubleSpinBoxLimiterOutput_valueChanged(pField->value());
        else
            ShowLevel(m_pDialLimiterOutput, m_ui->labelCurrentLimiterOutputDB, pField->value());
    }
}

void CLimiterSettingsPage::ShowLevel(QDial* pDial, QLabel* pLabel, double Value)
{
    // The field holds one decimal: its tenths are whole up to binary noise,
    // which truncation would turn into one tenth less (-12.3 -> -122).
    pDial->setValue(CLimiterDocument::Tenths(Value));
    pLabel->setText(LevelText(Value));
}

void CLimiterSettingsPage::on_doubleSpinBoxLimiterThreshold_valueChanged(double Value)
{
    ShowLevel(m_pDialLimiterThreshold, m_ui->labelCurrentLimiterThresholdDB, Value);
    Host().Document().m_dThreshold = Value;
    if (!Host().IsConnected())
        return;
    ShowWarning();
    if (!Host().Control().SendThreshold(Host().Document()))
        Host().ReportLiveFailure(Host().Control().LastError());
}

void CLimiterSettingsPage::on_doubleSpinBoxLimiterOutput_valueChanged(double Value)
{
    ShowLevel(m_pDialLimiterOutput, m_ui->labelCurrentLimiterOutputDB, Value);
    Host().Document().m_dOutput = Value;
    if (!Host().IsConnected())
        return;
    ShowWarning();
    if (!Host().Control().SendOutput(Host().Document(), Host().Model()))
        Host().ReportLiveFailure(Host().Control().LastError());
}

void CLimiterSettingsPage::on_checkBoxEnableLimiterAdjustControls_toggled(bool Checked)
{
    m_ui->doubleSpinBoxLimiterThreshold->setEnabled(Checked);
    m_ui->doubleSpinBoxLimiterOutput->setEnabled(Checked);
}

// ---------------------------------------------------------------- switches

void CLimiterSettingsPage::ShowFrontPanel(bool Disabled)
{
    // The checked button of an exclusive pair cannot be unchecked directly:
    // check the other one.
    if (Disabled)
        m_ui->radioButtonLimiterDisableFrontPanel->setChecked(true);
    else
        m_ui->radioButtonLimiterEnableFrontPanel->setChecked(true);
    m_ui->groupBoxRangeAdjust->setEnabled(!Disabled);
    m_ui->groupBoxLimiterControl->setEnabled(Disabled);
}

void CLimiterSettingsPage::FrontPanelSwitchUpdate(bool Disabled)
{
    ShowFrontPanel(Disabled);
    SwitchUpdate();
}

void CLimiterSettingsPage::SwitchUpdate()
{
    CLimiterDocument& d = Host().Document();
    d.m_bFrontPanelDisabled = m_ui->radioButtonLimiterDisableFrontPanel->isChecked();
    d.m_bMicOn = m_ui->checkBoxLimiterMic->isChecked();
    d.m_bBypassOn = m_ui->checkBoxLimiterBypass->isChecked();
    if (!Host().IsConnected())
        return;
    ShowWarning();
    if (!Host().Control().SendSwitches(d))
        Host().ReportLiveFailure(Host().Control().LastError());
}

void CLimiterSettingsPage::on_radioButtonLimiterDisableFrontPanel_clicked(bool Checked)
{
    FrontPanelSwitchUpdate(Checked);
}

void CLimiterSettingsPage::on_radioButtonLimiterEnableFrontPanel_clicked(bool Checked)
{
    Q_UNUSED(Checked);
    FrontPanelSwitchUpdate(false);
}

void CLimiterSettingsPage::on_checkBoxLimiterMic_clicked(bool Checked)
{
    Q_UNUSED(Checked);
    SwitchUpdate();
}

void CLimiterSettingsPage::on_checkBoxLimiterBypass_clicked(bool Checked)
{
    Q_UNUSED(Checked);
    SwitchUpdate();
}

void CLimiterSettingsPage::on_spinBoxSanctionTime_valueChanged(int Value)
{
    // Reaches the limiter with the next store only.
    Q_UNUSED(Value);
}

void CLimiterSettingsPage::ShowWarning()
{
    m_ui->labelLimiterWarning->show();
}

// ---------------------------------------------------------------- current levels

QVector<uint8_t> CLimiterSettingsPage::EventCodes() const
{
    return {EV_LIM_THRESHOLD_OLD, EV_LIM_OUTPUT_OLD, EV_LIM_THRESHOLD, EV_LIM_OUTPUT};
}

void CLimiterSettingsPage::HandleEvent(const ev_event_t& Event)
{
    const bool newCodes = Host().Handler().SystemInfo().SoftwareVersion() > LastFirmwareWithOldLevelEvents;
    switch (Event.code)
    {
    case EV_LIM_THRESHOLD_OLD:
    case EV_LIM_THRESHOLD:
    {
        if (Event.code == EV_LIM_THRESHOLD_OLD && newCodes)
            return;
        const int tenths = Event.SignedData();
        m_ui->labelCurrentThresholdDB->setText(LevelText(CLevelConversion::FromTenths(tenths)));
        m_pDialThresholdRange->setValue(tenths);
        break;
    }
    case EV_LIM_OUTPUT_OLD:
    case EV_LIM_OUTPUT:
    {
        if (Event.code == EV_LIM_OUTPUT_OLD && newCodes)
            return;
        const int tenths = CLevelConversion::OutputFromWireTenths(Host().Model(), Event.SignedData());
        m_ui->labelCurrentOutputDB->setText(LevelText(CLevelConversion::FromTenths(tenths)));
        m_pDialOutputRange->setValue(tenths);
        break;
    }
    default:
        break;
    }
}

void CLimiterSettingsPage::on_pushButtonStoreLimiterSettings_clicked()
{
    Host().StoreAllSettings();
}

bool CLimiterSettingsPage::CollectFields(int* pInvalidBypass)
{
    Q_UNUSED(pInvalidBypass);
    UpdateDocument();
    return true;
}

void CLimiterSettingsPage::ApplyFields(const CConfigFile::Loaded& Groups)
{
    ShowDocument();
    // The front-panel switch goes to the limiter as after a click.
    if (Groups.softpanel)
        on_radioButtonLimiterDisableFrontPanel_clicked(Host().Document().m_bFrontPanelDisabled);
}

void CLimiterSettingsPage::on_pushButtonExportToFile_clicked()
{
    Host().SaveConfigurationFile();
}

void CLimiterSettingsPage::on_pushButtonImportFromFile_clicked()
{
    Host().OpenConfigurationFile();
}

void CLimiterSettingsPage::on_pushButtonSyncTime_clicked()
{
    CAppDataHandler& handler = Host().Handler();
    if (!Host().IsConnected())
        return;
    if (handler.SetDeviceClock(Host().Clock().Now()))
    {
        Host().ReportSuccess(tr("Limiter clock is now synchronized."));
    }
    else
    {
        // A clock left wrong must not look like a success: say so (a failing
        // user-data write below replaces this with its own message).
        qInfo().noquote() << "Setting the limiter clock failed:" << handler.LastError();
        Host().ReportFailure(tr("Failed to synchronize the limiter clock."));
    }
    Host().StoreUserdata();
}

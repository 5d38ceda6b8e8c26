#include "climitersettingspage.h"

#include "cappdatahandler.h"
#include "cclock.h"
#include "climitermodel.h"
#include "cpagehost.h"
#include "ui_limitersettingspage.h"

#include <QDial>
#include <QGridLayout>
#include <QLocale>
#include <QStyleFactory>
#include <QtDebug>

namespace
{
const char* const ClockTimeFormat = "hh:mm:ss";
const char* const ClockDateFormat = "dddd, dd MMMM yyyy";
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
    m_ui->spinBoxThresholdRangeMin->setRange(-24, 3);
    m_ui->spinBoxThresholdRangeMin->setValue(-24);
    m_ui->spinBoxThresholdRangeMax->setRange(-21, 6);
    m_ui->spinBoxThresholdRangeMax->setValue(6);
    ConfigureForLimiter();
    SetUpDials();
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

bool CLimiterSettingsPage::Retrieve()
{
    return Host().IsConnected();
}

void CLimiterSettingsPage::ClockTick()
{
    const QDateTime now = Host().Clock().Now();
    const QLocale locale = QLocale::system();
    m_ui->labelCurrentSystemTime->setText(locale.toString(now.time(), QLatin1String(ClockTimeFormat)));
    m_ui->labelCurrentSystemDate->setText(locale.toString(now.date(), QLatin1String(ClockDateFormat)));
}

void CLimiterSettingsPage::Retranslate()
{
    m_ui->retranslateUi(this);
}

void CLimiterSettingsPage::ConfigureForLimiter()
{
    m_ui->frameThresholdRange->show();
    m_ui->frameLimiterThreshold->show();
    m_ui->spinBoxOutputRangeMin->setRange(-60, -3);
    m_ui->spinBoxOutputRangeMax->setRange(-57, 0);
    m_ui->spinBoxOutputRangeMin->setValue(m_ui->spinBoxOutputRangeMin->minimum());
    m_ui->spinBoxOutputRangeMax->setValue(m_ui->spinBoxOutputRangeMax->maximum());
}

void CLimiterSettingsPage::ConfigureForLock()
{
    m_ui->frameThresholdRange->hide();
    m_ui->frameLimiterThreshold->hide();
    m_ui->spinBoxOutputRangeMin->setRange(60, 117);
    m_ui->spinBoxOutputRangeMax->setRange(63, 120);
    m_ui->spinBoxOutputRangeMin->setValue(60);
    m_ui->spinBoxOutputRangeMax->setValue(120);
}

void CLimiterSettingsPage::on_pushButtonStoreLimiterSettings_clicked()
{
    Host().StoreAllSettings();
}

void CLimiterSettingsPage::on_pushButtonSyncTime_clicked()
{
    CAppDataHandler& handler = Host().Handler();
    if (!handler.m_bConnected)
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

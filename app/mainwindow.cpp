#include "mainwindow.h"

#include "cfrontpanelvrklimiterwidget.h"
#include "climitermodel.h"
#include "cusbhiddevice.h"
#include "cusbhidpipe.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDial>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTimer>
#include <QTimerEvent>
#include <QtDebug>

const char* const MainWindow::StyleFailure = "color: red;";

namespace
{
const uint16_t LimiterVendorId = 0x22F1;
const uint16_t LimiterProductId = 0x0010;
const int ConnectIntervalMs = 2000;
const int WatchdogIntervalMs = 3000;
const int ClockIntervalMs = 1000;
const uint8_t FirmwareNeedsUpdate = 40;    // version 4.0 must be updated before use
const uint8_t FirmwareReductionMeter = 44; // newer versions report the gain reduction
} // namespace

// The window's icons live in the widgets library (static), so register them once
// here; outside any namespace, as the resource initialiser is a global function.
static void InitResources()
{
    static bool done = false;
    if (!done)
    {
        Q_INIT_RESOURCE(res);
        done = true;
    }
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    Construct(QCoreApplication::arguments());
}

MainWindow::MainWindow(const QStringList& Arguments, QWidget* parent) : QMainWindow(parent)
{
    Construct(Arguments);
}

void MainWindow::Construct(const QStringList& Arguments)
{
    InitResources();
    m_bDebug = Arguments.contains(QStringLiteral("-debug"), Qt::CaseSensitive);

    m_pDialStyle = QStyleFactory::create(QStringLiteral("Fusion"));
    if (m_pDialStyle)
        m_pDialStyle->setParent(this);
    m_pDialThresholdRange = new QDial(this);
    m_pDialOutputRange = new QDial(this);
    m_pDialLimiterThreshold = new QDial(this);
    m_pDialLimiterOutput = new QDial(this);
    ui = new Ui::MainWindow;
    ui->setupUi(this);

    ui->scrollAreaBypasses->FixBackgroundcolorScrollArea();

    const QString storeCaption = tr("&Store settings");
    ui->pushButtonStoreLimiterSettings->setText(storeCaption);
    ui->pushButtonStorePeakLimiterSettings->setText(storeCaption);
    ui->pushButtonStoreTimeslots->setText(storeCaption);
    ui->pushButtonStoreBypasses->setText(storeCaption);

    if (!m_bDebug)
    {
        ui->toolButtonTabDEBUG->hide();
        ui->toolButtonTabDEBUG2->hide();
    }

    showMaximized();

    m_strModel.clear();
    m_nModel = CLimiterModel::NoModel;

    ui->groupBoxLimiterFrontPanelControl->hide();
    ui->spinBoxThresholdRangeMin->setRange(-24, 3);
    ui->spinBoxThresholdRangeMin->setValue(-24);
    ui->spinBoxThresholdRangeMax->setRange(-21, 6);
    ui->spinBoxThresholdRangeMax->setValue(6);
    ConfigureForLimiter();

    SetUpDials();

    ui->toolButtonTabPeakLimiterSettings->hide();
    ui->labelSpeechLimiterWarning->hide();
    ui->labelLimiterWarning->hide();

    m_pLabelInvertedLines = new QLabel(tr("Inverted lines detected!"), this);
    m_pLabelInvertedLines->setObjectName(QStringLiteral("labelInvertedLines"));
    m_pLabelInvertedLines->setStyleSheet(QStringLiteral("color: black; font: bold;"));
    m_pLabelInvertedLines->hide();
    statusBar()->addPermanentWidget(m_pLabelInvertedLines);
    m_pLabelFirmware = new QLabel(this);
    m_pLabelFirmware->setObjectName(QStringLiteral("labelFirmware"));
    m_pLabelFirmware->setStyleSheet(QStringLiteral("color: black;"));
    statusBar()->addPermanentWidget(m_pLabelFirmware);

    // The week editor's "Clone from" menu joins here (sig_DayNameClicked).

    ui->stackedWidgetConfigurationPages->setCurrentWidget(ui->stackedWidgetConfigurationPagesWelcome);
    ui->stackedWidgetMain->setCurrentIndex(0);
    ui->stackedWidgetTimeslot->setCurrentWidget(ui->pageTimeslotBeingRetrieved);
    ui->stackedWidgetBypass->setCurrentWidget(ui->pageBypassBeingRetrieved);

    Lock(false);

    ui->labelUserdataTimestamp->clear();
    ui->labelUserdataUsername->clear();

    // The ten bypass editors are created here (CreateBypassWidgets).

    m_nConnectTimer = startTimer(ConnectIntervalMs, Qt::CoarseTimer);
    m_nWatchdogTimer = startTimer(WatchdogIntervalMs, Qt::CoarseTimer);
    m_nClockTimer = startTimer(ClockIntervalMs, Qt::CoarseTimer);
    UpdateClockLabels();

    QTimer::singleShot(50, this, &MainWindow::slot_ShowWithActivateAndRestoreWindowSizeAndPosition);
}

MainWindow::~MainWindow()
{
    // The handler must not point at a pipe that the manager is about to destroy.
    m_AppDataHandler.DisconnectSignals();
    m_AppDataHandler.setPipe(nullptr);
    m_UsbHidManager.removeAllDevices();
    delete ui;
}

void MainWindow::SetUpDials()
{
    struct Placement
    {
        QDial* pDial;
        QFrame* pFrame;
    };
    const Placement placements[] = {
        {m_pDialOutputRange, ui->frameSoundLevelRange},
        {m_pDialThresholdRange, ui->frameThresholdRange},
        {m_pDialLimiterOutput, ui->frameLimiterOutput},
        {m_pDialLimiterThreshold, ui->frameLimiterThreshold},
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

void MainWindow::slot_ShowWithActivateAndRestoreWindowSizeAndPosition()
{
    show();
    raise();
    activateWindow();
}

// ---------------------------------------------------------------- tabs

void MainWindow::on_toolButtonTabWelcome_clicked()
{
    ui->stackedWidgetConfigurationPages->setCurrentWidget(ui->stackedWidgetConfigurationPagesWelcome);
}

void MainWindow::on_toolButtonTabLimiterSettings_clicked()
{
    ui->stackedWidgetConfigurationPages->setCurrentWidget(ui->stackedWidgetConfigurationPagesLimiterSettings);
}

void MainWindow::on_toolButtonTabPeakLimiterSettings_clicked()
{
    ui->stackedWidgetConfigurationPages->setCurrentWidget(
        ui->stackedWidgetConfigurationPagesPeakLimiterSettings);
}

void MainWindow::on_toolButtonTabTimeslotSettings_clicked()
{
    ui->stackedWidgetConfigurationPages->setCurrentWidget(
        ui->stackedWidgetConfigurationPagesTimeslotSettings);
}

void MainWindow::on_toolButtonTabBypassCalender_clicked()
{
    ui->stackedWidgetConfigurationPages->setCurrentWidget(ui->stackedWidgetConfigurationPagesBypassCalender);
}

void MainWindow::on_toolButtonTabDEBUG_clicked()
{
    ui->stackedWidgetConfigurationPages->setCurrentWidget(ui->stackedWidgetConfigurationPagesDEBUG);
}

void MainWindow::on_toolButtonTabDEBUG2_clicked()
{
    ui->stackedWidgetConfigurationPages->setCurrentWidget(ui->stackedWidgetConfigurationPagesDEBUG2);
}

// ---------------------------------------------------------------- status bar

void MainWindow::ReportSuccess(const QString& Text)
{
    ShowStatus(Text, QString());
}

void MainWindow::ReportFailure(const QString& Text)
{
    ShowStatus(Text, QString::fromLatin1(StyleFailure));
}

void MainWindow::ReportNeutral(const QString& Text)
{
    ShowStatus(Text, QString());
}

void MainWindow::ShowStatus(const QString& Text, const QString& StyleSheet)
{
    statusBar()->showMessage(Text);
    statusBar()->setStyleSheet(StyleSheet);
    // A support call reads the log to learn what the user saw; a message that
    // repeats on every connect tick is written once until it changes.
    if (Text != m_strLoggedStatus || StyleSheet != m_strLoggedStyle)
    {
        m_strLoggedStatus = Text;
        m_strLoggedStyle = StyleSheet;
        qInfo().noquote() << (StyleSheet.isEmpty() ? "Status:" : "Status (error):") << Text;
    }
}

// ---------------------------------------------------------------- timers and events

void MainWindow::timerEvent(QTimerEvent* pEvent)
{
    const int id = pEvent->timerId();
    if (id == m_nConnectTimer)
    {
        if (!m_AppDataHandler.m_bConnected || m_bReconnect)
        {
            if (ConnectToLimiter())
                Lock(IsConfigurableModel());
        }
    }
    if (id == m_nWatchdogTimer && m_AppDataHandler.m_bConnected)
    {
        if (m_bHeartbeat)
        {
            m_bHeartbeat = false;
        }
        else
        {
            // A limiter that answers but never beats reconnects every few seconds;
            // the log has it once until a heartbeat comes back.
            if (!m_bHeartbeatLossLogged)
                qInfo().noquote() << "No heartbeat from the limiter for" << WatchdogIntervalMs
                                  << "ms; reconnecting.";
            m_bHeartbeatLossLogged = true;
            m_bReconnect = true;
            ui->stackedWidgetMain->setCurrentIndex(0);
            // The week editor's current slot is cleared here (ClearCurrentSlot).
            m_pLabelInvertedLines->hide();
        }
    }
    if (id == m_nClockTimer)
        UpdateClockLabels();
}

void MainWindow::closeEvent(QCloseEvent* pEvent)
{
    pEvent->accept();
}

void MainWindow::changeEvent(QEvent* pEvent)
{
    QMainWindow::changeEvent(pEvent);
    if (pEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void MainWindow::slot_DataAvailable(CAppDataHandler* pAppDataHandler, bool Succes)
{
    Q_UNUSED(pAppDataHandler);
    Q_UNUSED(Succes);
}

void MainWindow::slot_pAsyncDebug(CAppDataHandler* pAppDataHandler, CAppReplyReport Report)
{
    // Service reports carry nothing the window shows.
    Q_UNUSED(pAppDataHandler);
    Q_UNUSED(Report);
}

void MainWindow::slot_pAsyncEvent(CAppDataHandler* pAppDataHandler, ev_event_t Event)
{
    Q_UNUSED(pAppDataHandler);
    if (ui->pushButtonPause->isChecked() && Event.code > 223)
        return;

    switch (Event.code)
    {
    case EV_SYS_ALIVE:
        m_bHeartbeat = true;
        m_bHeartbeatLossLogged = false;
        return;
    case EV_FP_LEDS:
    case EV_FP_TIMESLOT_LEDS:
    case EV_FP_PEAK_LEFT:
    case EV_FP_PEAK_RIGHT:
    case EV_FP_REDUCTION:
    case EV_FP_LEVEL:
    case EV_FP_FAST_LEVEL:
    case EV_FP_THRESHOLD:
        ui->widgetFrontPanel->HandleEvent(Event.code, Event.data);
        return;
    case EV_CLK_TIME:
    case EV_CLK_COLON:
        // The panel keeps the device time and colon state; the week editor's
        // time marker follows it (CurrentTimeMinutes).
        ui->widgetFrontPanel->HandleEvent(Event.code, Event.data);
        return;
    case EV_AI_INVERTED_LINES_DETECTOR:
        if (Event.data == EV_INVERTED_TEST_BEGINS || Event.data == EV_INVERTED_NOT_ENOUGH_SIGNAL)
            return;
        if (Event.data == 0 || Event.data == 1 || (Event.data & EV_INVERTED_CHANGE_BIT) != 0)
            m_pLabelInvertedLines->setVisible((Event.data & 1) != 0);
        return;
    case EV_MIC_MICDETECTOR:
        ui->label_ZELVO_MIC_DETECT_ADC->setText(QString::number(Event.SignedData()));
        return;
    default:
        // Current timeslot and bypass, current levels, daylight-saving list and
        // the service levels are handled by their pages.
        return;
    }
}

// ---------------------------------------------------------------- connection

bool MainWindow::IsConfigurableModel() const
{
    return CLimiterModel::ConfigurableThroughUsb(m_nModel);
}

bool MainWindow::ConnectToLimiter()
{
    Lock(false);

    // The manager destroys the pipes it found last time; the handler must not keep pointing at one.
    m_AppDataHandler.setPipe(nullptr);
    m_UsbHidManager.setFilter(LimiterVendorId, LimiterProductId, "", "", -1);
    m_UsbHidManager.removeAllDevices();
    const int listed = m_UsbHidManager.enumerate();
    CUsbHidDevice* pDevice = m_UsbHidManager.deviceCount() > 0 ? m_UsbHidManager.device(0) : nullptr;
    CUsbHidPipe* pPipe = pDevice ? pDevice->pipe(0) : nullptr;
    if (!pPipe)
    {
        QString reason;
        if (listed != 0)
            reason = QStringLiteral("the HID interfaces could not be listed");
        for (const std::string& line : m_UsbHidManager.diagnostics())
            reason += (reason.isEmpty() ? QString() : QStringLiteral("; ")) + QString::fromStdString(line);
        for (const CUsbHidManager::SkippedInterface& skipped : m_UsbHidManager.skippedInterfaces())
            reason += (reason.isEmpty() ? QString() : QStringLiteral("; ")) +
                      QString::fromStdString(skipped.reason) +
                      QStringLiteral(" (install packaging/70-zelvo-limiter.rules for access as a user)");
        if (reason.isEmpty())
            reason = QStringLiteral("no limiter found");
        return ConnectFailed(reason);
    }

    m_AppDataHandler.ConnectSignals(this, &MainWindow::slot_DataAvailable, &MainWindow::slot_pAsyncEvent,
                                    &MainWindow::slot_pAsyncDebug, true);
    m_AppDataHandler.setPipe(pPipe);
    if (!m_AppDataHandler.startReading())
        return ConnectFailed(
            QStringLiteral("reading %1 could not be started").arg(QString::fromStdString(pPipe->path())));
    m_strLoggedFailure.clear();
    m_AppDataHandler.m_bConnected = true;
    m_bReconnect = false;

    // The fixed reading order: identity, settings, timeslots, bypasses, user data.
    if (!RetrieveSystemInfo() || !RetrieveCurrentSettings() || !RetrieveTimeslots() || !RetrieveBypasses() ||
        !RetrieveUserdata())
    {
        m_AppDataHandler.m_bConnected = false;
        m_strLoggedConnection.clear();
        return false;
    }

    const CSystemInfo& info = m_AppDataHandler.m_SystemInfo;
    ui->stackedWidgetMain->setCurrentIndex(info.SoftwareVersionByte() == FirmwareNeedsUpdate ? 1 : 0);
    const QString connection = QStringLiteral("%1 model %2 %3 %4 serial %5")
                                   .arg(QString::fromStdString(pPipe->path()), QString::number(info.Model()),
                                        m_strModel.isEmpty() ? QStringLiteral("(unknown)") : m_strModel,
                                        info.FirmwareText(), info.SerialNumberText());
    // Reconnects to the same limiter without a failure in between (watchdog) are logged once.
    if (connection != m_strLoggedConnection)
    {
        m_strLoggedConnection = connection;
        qInfo().noquote() << "Connected:" << connection;
    }
    ReportSuccess(tr("Connected to Limiter."));
    ui->pushButtonUnlock->setEnabled(true);
    if (m_bDebug)
        m_AppDataHandler.SetDebugMode(0);
    return true;
}

bool MainWindow::ConnectFailed(const QString& Reason)
{
    m_AppDataHandler.m_bConnected = false;
    m_strLoggedConnection.clear();
    // Retried every connect tick: the reason reaches the log once until it changes.
    if (Reason != m_strLoggedFailure)
    {
        m_strLoggedFailure = Reason;
        qInfo().noquote() << "Connect:" << Reason;
    }
    ReportFailure(tr("Could not connect to Limiter."));
    return false;
}

bool MainWindow::RetrieveSystemInfo()
{
    if (!m_AppDataHandler.m_bConnected)
        return false;
    if (!m_AppDataHandler.GetSystemInfo())
    {
        ReportFailure(tr("Failed to retrieve system information."));
        return false;
    }
    const CSystemInfo& info = m_AppDataHandler.m_SystemInfo;
    m_nModel = info.Model();
    if (CLimiterModel::IsKnown(m_nModel))
    {
        m_strModel = CLimiterModel::Name(m_nModel);
        if (CLimiterModel::ConfigurationOf(m_nModel) == CLimiterModel::ConfigLock)
            ConfigureForLock();
        else
            ConfigureForLimiter();
        ui->widgetFrontPanel->SetModelText(CLimiterModel::FrontPanelText(m_nModel, info.Features()));
        const bool calendar = CLimiterModel::HasCalendar(m_nModel);
        ui->stackedWidgetTimeslot->setCurrentWidget(calendar ? ui->pageTimeslot
                                                             : ui->pageTimeslotNotSupported);
        ui->stackedWidgetBypass->setCurrentWidget(calendar ? ui->pageBypass : ui->pageBypassNotSupported);
        ui->stackedWidgetSettings->setCurrentWidget(CLimiterModel::HasLiveMusicSettings(m_nModel)
                                                        ? ui->pageVrk3Settings
                                                        : ui->pageVrk3SettingsNotSupported);
        ui->checkBoxLimiterMic->setVisible(CLimiterModel::MicSwitchShown(m_nModel));
    }
    ui->widgetFrontPanel->SetReductionMeterVisible(info.SoftwareVersionByte() > FirmwareReductionMeter);
    ui->toolButtonTabPeakLimiterSettings->setVisible(info.HasPeakLimiter());
    m_pLabelFirmware->setText(info.FirmwareText());
    return true;
}

// The settings page fills its fields here (step 2 of the connection sequence).
bool MainWindow::RetrieveCurrentSettings()
{
    return m_AppDataHandler.m_bConnected;
}

// The timeslot page reads its table here (step 3).
bool MainWindow::RetrieveTimeslots()
{
    return m_AppDataHandler.m_bConnected;
}

// The bypass page reads its calendar here (step 4).
bool MainWindow::RetrieveBypasses()
{
    return m_AppDataHandler.m_bConnected;
}

// ---------------------------------------------------------------- lock state

void MainWindow::Lock(bool EnableUnlockButton)
{
    m_bLocked = true;
    ui->labelSpeechLimiterWarning->hide();
    ui->labelLimiterWarning->hide();
    ui->stackedWidgetConfigurationPagesLimiterSettings->setEnabled(false);
    ui->pushButtonStoreLimiterSettings->setEnabled(false);
    ui->stackedWidgetConfigurationPagesPeakLimiterSettings->setEnabled(false);
    ui->pushButtonStorePeakLimiterSettings->setEnabled(false);
    ui->scrollAreaWidgetTimeslots->setEnabled(false);
    ui->pushButtonStoreTimeslots->setEnabled(false);
    ui->scrollAreaWidgetBypasses->setEnabled(false);
    ui->pushButtonStoreBypasses->setEnabled(false);
    ui->pushButtonUnlock->setEnabled(EnableUnlockButton);
}

void MainWindow::Unlock()
{
    m_bLocked = false;
    ui->stackedWidgetConfigurationPagesLimiterSettings->setEnabled(true);
    ui->pushButtonStoreLimiterSettings->setEnabled(true);
    ui->stackedWidgetConfigurationPagesPeakLimiterSettings->setEnabled(true);
    ui->pushButtonStorePeakLimiterSettings->setEnabled(true);
    ui->scrollAreaWidgetTimeslots->setEnabled(true);
    ui->pushButtonStoreTimeslots->setEnabled(true);
    ui->scrollAreaWidgetBypasses->setEnabled(true);
    ui->pushButtonStoreBypasses->setEnabled(true);
    ui->pushButtonUnlock->setEnabled(false);
    m_bUserdataStored = false;
    ReportSuccess(tr("Limiter is now unlocked. Changes can be stored."));
}

// ---------------------------------------------------------------- model configurations

void MainWindow::ConfigureForLimiter()
{
    ui->widgetFrontPanel->ShowPeakMeters();
    // The level plot switches to its limiter scale here (SetLimiterScale).
    ui->frameThresholdRange->show();
    ui->frameLimiterThreshold->show();
    ui->spinBoxOutputRangeMin->setRange(-60, -3);
    ui->spinBoxOutputRangeMax->setRange(-57, 0);
    ui->spinBoxOutputRangeMin->setValue(ui->spinBoxOutputRangeMin->minimum());
    ui->spinBoxOutputRangeMax->setValue(ui->spinBoxOutputRangeMax->maximum());
}

void MainWindow::ConfigureForLock()
{
    ui->widgetFrontPanel->ShowLevelMeters();
    // The level plot switches to its lock scale here (SetLockScale).
    ui->frameThresholdRange->hide();
    ui->frameLimiterThreshold->hide();
    ui->spinBoxOutputRangeMin->setRange(60, 117);
    ui->spinBoxOutputRangeMax->setRange(63, 120);
    ui->spinBoxOutputRangeMin->setValue(60);
    ui->spinBoxOutputRangeMax->setValue(120);
}

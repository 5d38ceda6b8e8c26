#include "mainwindow.h"

#include "cconfigfileactions.h"
#include "chelpactions.h"
#include "creportactions.h"

#include "cconfigurationpage.h"
#include "cconnectionstatus.h"
#include "cdemomode.h"
#include "cdevicenodewatcher.h"
#include "ceditmarks.h"
#include "cfrontpanelvrklimiterwidget.h"
#include "climitercontrol.h"
#include "climitermodel.h"
#include "climitersession.h"
#include "climitertransfer.h"
#include "cpagefactory.h"
#include "ctabshortcuts.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QTimerEvent>
#include <QToolButton>
#include <QtDebug>

#include <algorithm>

const char* const MainWindow::StyleFailure = "color: red;";

namespace
{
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
    Construct(CAppOptions::FromArguments(QCoreApplication::arguments()));
}

MainWindow::MainWindow(const QStringList& Arguments, QWidget* parent) : QMainWindow(parent)
{
    Construct(CAppOptions::FromArguments(Arguments));
}

MainWindow::MainWindow(const CAppOptions& Options, QWidget* parent) : QMainWindow(parent)
{
    Construct(Options);
}

void MainWindow::Construct(const CAppOptions& Options)
{
    InitResources();
    m_pSession.reset(new CLimiterSession);
    m_pTransfer.reset(new CLimiterTransfer(m_pSession->Handler()));
    m_pControl.reset(new CLimiterControl(m_pSession->Handler()));
    m_pTransfer->SetProgressCallback(
        [](const CLimiterTransfer::Progress& Step)
        { qDebug().noquote() << "Storing" << Step.name << Step.n << "of" << Step.m; });
    m_Options = Options;
    m_bDebug = Options.m_bDebug;

    ui = new Ui::MainWindow;
    ui->setupUi(this);
    m_pEditMarks = new CEditMarks(this);
    for (CConfigurationPage* pPage : CPageFactory::CreatePages(*this))
        AddPage(pPage);
    ApplyTitle();
    new CTabShortcuts(ui->frameTabBar);
    new CHelpActions(ui->frameTabBar);

    if (!m_bDebug)
    {
        ui->toolButtonTabDEBUG->hide();
        ui->toolButtonTabDEBUG2->hide();
    }

    showMaximized();

    m_strModel.clear();
    m_nModel = CLimiterModel::NoModel;
    ui->widgetFrontPanel->ShowPeakMeters();
    ui->toolButtonTabPeakLimiterSettings->hide();

    m_pLabelInvertedLines = new QLabel(tr("Inverted lines detected!"), this);
    m_pLabelInvertedLines->setObjectName(QStringLiteral("labelInvertedLines"));
    m_pLabelInvertedLines->setStyleSheet(QStringLiteral("color: black; font: bold;"));
    m_pLabelInvertedLines->hide();
    statusBar()->addPermanentWidget(m_pLabelInvertedLines);
    m_pLabelFirmware = new QLabel(this);
    m_pLabelFirmware->setObjectName(QStringLiteral("labelFirmware"));
    m_pLabelFirmware->setStyleSheet(QStringLiteral("color: black;"));
    statusBar()->addPermanentWidget(m_pLabelFirmware);
    m_pConnectionStatus = new CConnectionStatus(this);
    m_pConnectionStatus->ShowDemo(m_Options.m_bSimulate);
    statusBar()->addPermanentWidget(m_pConnectionStatus);

    ui->stackedWidgetConfigurationPages->setCurrentIndex(0);
    ui->stackedWidgetMain->setCurrentIndex(0);

    Lock(false);

    m_nConnectTimer = startTimer(m_Options.m_nConnectIntervalMs, Qt::CoarseTimer);
    m_nWatchdogTimer = startTimer(m_Options.m_nWatchdogIntervalMs, Qt::CoarseTimer);
    m_nClockTimer = startTimer(ClockIntervalMs, Qt::CoarseTimer);
    UpdateClockLabels();

    // A limiter that is already there, or plugged in later, is connected at
    // once; the connect timer stays the fallback for what the watch misses.
    m_pNodeWatcher = new CDeviceNodeWatcher(this);
    connect(m_pNodeWatcher, &CDeviceNodeWatcher::sig_NodesChanged, this, &MainWindow::slot_NodesChanged);
    m_pNodeWatcher->Start();
    QTimer::singleShot(0, this, &MainWindow::ConnectStep);

    QTimer::singleShot(50, this, &MainWindow::slot_ShowWithActivateAndRestoreWindowSizeAndPosition);
}

MainWindow::~MainWindow()
{
    m_pSession->Handler().DisconnectSignals();
    ReleaseLimiter();
    delete ui;
}

CAppDataHandler& MainWindow::Handler()
{
    return m_pSession->Handler();
}

CSettingList& MainWindow::Settings()
{
    return m_pTransfer->SettingList();
}

bool MainWindow::IsConnected() const
{
    return m_pSession->IsConnected();
}

const CSystemInfo& MainWindow::SystemInfo() const
{
    return m_pSession->Handler().SystemInfo();
}

void MainWindow::AddPage(CConfigurationPage* pPage)
{
    ui->stackedWidgetConfigurationPages->addWidget(pPage);
    m_Pages << pPage;
    if (pPage->RetrieveOrder() != CConfigurationPage::RetrieveNone)
        m_RetrievePages << pPage;
    std::stable_sort(m_RetrievePages.begin(), m_RetrievePages.end(),
                     [](const CConfigurationPage* a, const CConfigurationPage* b)
                     { return a->RetrieveOrder() < b->RetrieveOrder(); });
    for (uint8_t code : pPage->EventCodes())
        m_EventPages[code] << pPage;
    m_pEditMarks->AddPage(pPage);
}

void MainWindow::ApplyTitle()
{
    // Demo mode must not pass for a real limiter.
    if (m_Options.m_bSimulate)
        setWindowTitle(CDemoMode::WindowTitle(windowTitle(), m_Options.m_strSimulateModel));
}

void MainWindow::slot_ShowWithActivateAndRestoreWindowSizeAndPosition()
{
    show();
    raise();
    activateWindow();
}

// ---------------------------------------------------------------- tabs

void MainWindow::ShowPage(const char* TabButtonName)
{
    const QString name = QString::fromLatin1(TabButtonName);
    for (CConfigurationPage* pPage : m_Pages)
    {
        if (pPage->TabButtonName() == name)
            ui->stackedWidgetConfigurationPages->setCurrentWidget(pPage);
    }
}

void MainWindow::on_toolButtonTabWelcome_clicked()
{
    ShowPage("toolButtonTabWelcome");
}

void MainWindow::on_toolButtonTabLimiterSettings_clicked()
{
    ShowPage("toolButtonTabLimiterSettings");
}

void MainWindow::on_toolButtonTabPeakLimiterSettings_clicked()
{
    ShowPage("toolButtonTabPeakLimiterSettings");
}

void MainWindow::on_toolButtonTabTimeslotSettings_clicked()
{
    ShowPage("toolButtonTabTimeslotSettings");
}

void MainWindow::on_toolButtonTabBypassCalender_clicked()
{
    ShowPage("toolButtonTabBypassCalender");
}

void MainWindow::on_toolButtonTabDEBUG_clicked()
{
    ShowPage("toolButtonTabDEBUG");
}

void MainWindow::on_toolButtonTabDEBUG2_clicked()
{
    ShowPage("toolButtonTabDEBUG2");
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

void MainWindow::ReportLiveFailure(const QString& Reason)
{
    qInfo().noquote() << Reason;
    ReportFailure(tr("The Limiter did not take the new value."));
}

void MainWindow::NotifySettingStored(int Index)
{
    for (CConfigurationPage* pPage : m_Pages)
        pPage->SettingStored(Index);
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
        // A dev/ directory that did not exist yet may exist now.
        m_pNodeWatcher->Start();
        ConnectStep();
    }
    if (id == m_nWatchdogTimer && IsConnected())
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
                qInfo().noquote() << "No heartbeat from the limiter for" << m_Options.m_nWatchdogIntervalMs
                                  << "ms; reconnecting.";
            m_bHeartbeatLossLogged = true;
            LimiterLost();
        }
    }
    if (id == m_nClockTimer)
        UpdateClockLabels();
}

void MainWindow::ConnectStep()
{
    // The installer-name dialog and other modal loops let timers and the node
    // watch run; a connect step never starts inside another one.
    if (m_bInConnectStep)
        return;
    if (IsConnected() && !m_bReconnect)
        return;
    m_bInConnectStep = true;
    if (ConnectToLimiter())
        Lock(IsConfigurableModel());
    m_bInConnectStep = false;
}

void MainWindow::LimiterLost()
{
    m_bReconnect = true;
    ui->stackedWidgetMain->setCurrentIndex(0);
    m_pLabelInvertedLines->hide();
    ui->widgetFrontPanel->ShowNoLimiter();
    for (CConfigurationPage* pPage : m_Pages)
        pPage->ClearOnDisconnect();
}

void MainWindow::slot_NodesChanged(const QStringList& Removed)
{
    if (IsConnected() && !m_strConnectedNode.isEmpty() && Removed.contains(m_strConnectedNode))
    {
        qInfo().noquote() << "Limiter node" << m_strConnectedNode << "went away; reconnecting.";
        LimiterLost();
    }
    ConnectStep();
}

void MainWindow::UpdateClockLabels()
{
    for (CConfigurationPage* pPage : m_Pages)
        pPage->ClockTick();
}

void MainWindow::closeEvent(QCloseEvent* pEvent)
{
    // Only a close that would lose edits asks; the question's own event loop
    // may see the limiter go, so whether storing is possible is asked again after it.
    if (!m_pEditMarks->HasUnstoredEdits())
    {
        pEvent->accept();
        return;
    }
    const QMessageBox::StandardButton answer = m_Prompts.AskStoreEdits(
        this, tr("Changes not stored"),
        tr("These pages have changes that are not stored in the Limiter: %1.\n\nStore them before closing?")
            .arg(m_pEditMarks->EditedPageNames().join(QStringLiteral(", "))),
        IsConnected() && !m_bLocked);
    if (answer == QMessageBox::Discard || (answer == QMessageBox::Save && StoreAllSettings()))
        pEvent->accept();
    else
        pEvent->ignore();
}

void MainWindow::changeEvent(QEvent* pEvent)
{
    QMainWindow::changeEvent(pEvent);
    if (pEvent->type() == QEvent::LanguageChange)
    {
        ui->retranslateUi(this);
        ApplyTitle();
        m_pLabelInvertedLines->setText(tr("Inverted lines detected!"));
        for (CConfigurationPage* pPage : m_Pages)
            pPage->Retranslate();
    }
}

void MainWindow::slot_pAsyncDebug(CAppDataHandler* pAppDataHandler, CAppReplyReport Report)
{
    Q_UNUSED(pAppDataHandler);
    for (CConfigurationPage* pPage : m_Pages)
        pPage->HandleServiceReport(Report);
}

void MainWindow::slot_pAsyncEvent(CAppDataHandler* pAppDataHandler, ev_event_t Event)
{
    Q_UNUSED(pAppDataHandler);
    switch (Event.code)
    {
    case EV_SYS_ALIVE:
        m_bHeartbeat = true;
        m_bHeartbeatLossLogged = false;
        break;
    case EV_AI_INVERTED_LINES_DETECTOR:
        if (Event.data == EV_INVERTED_TEST_BEGINS || Event.data == EV_INVERTED_NOT_ENOUGH_SIGNAL)
            break;
        if (Event.data == 0 || Event.data == 1 || (Event.data & EV_INVERTED_CHANGE_BIT) != 0)
            m_pLabelInvertedLines->setVisible((Event.data & 1) != 0);
        break;
    default:
        if (CFrontPanelVrkLimiterWidget::IsFrontPanelEvent(Event.code))
            ui->widgetFrontPanel->HandleEvent(Event.code, Event.data);
        break;
    }
    for (CConfigurationPage* pPage : m_EventPages[Event.code])
        pPage->HandleEvent(Event);
}

// ---------------------------------------------------------------- connection

bool MainWindow::IsConfigurableModel() const
{
    return CLimiterModel::ConfigurableThroughUsb(m_nModel);
}

bool MainWindow::ConnectToLimiter()
{
    Lock(false);
    ++m_nConnectionSerial;
    m_strConnectedNode.clear();

    ReleaseLimiter();
    const bool listed = m_pSession->Enumerate();
    // Events may arrive as soon as the reader runs.
    m_pSession->Handler().ConnectSignals(this, &MainWindow::slot_pAsyncEvent, &MainWindow::slot_pAsyncDebug,
                                         true);
    bool busy = false;
    QString error;
    const bool attached = m_pSession->AttachFirstFree(error, busy);
    if (!attached)
    {
        QStringList diagnostics;
        bool permission = false;
        const CUsbHidManager& manager = m_pSession->Manager();
        for (const std::string& line : manager.diagnostics())
            diagnostics << QString::fromStdString(line);
        for (const CUsbHidManager::SkippedInterface& skipped : manager.skippedInterfaces())
            permission = permission || skipped.isPermissionProblem();
        const bool found = !m_pSession->Interfaces().empty();
        const CConnectionStatus::Failure failure =
            CConnectionStatus::Explain(listed, diagnostics, permission && !found, found, error, busy);
        m_pConnectionStatus->ShowFailure(failure);
        return ConnectFailed(failure.detail, busy ? tr("Limiter is in use by another program.") : QString());
    }
    // The claim itself could not be made: the window talks to the limiter anyway, as before claims existed,
    // and says so once.
    if (!m_pSession->ClaimWarning().isEmpty())
        LogConnectFailureOnce(
            QStringLiteral("claim %1: %2").arg(m_pSession->AttachedNode(), m_pSession->ClaimWarning()));
    m_bReconnect = false;
    m_strConnectedNode = m_pSession->AttachedNode();

    // The fixed reading order: identity, settings, timeslots, bypasses, user data.
    m_pEditMarks->Pause();
    bool read = RetrieveSystemInfo();
    for (int i = 0; read && i < m_RetrievePages.size(); ++i)
        read = m_RetrievePages.at(i)->Retrieve();
    if (!read)
    {
        // The failing step has shown its message; the log also gets the engine's reason.
        const QString detail =
            QStringLiteral("%1 (%2)").arg(statusBar()->currentMessage(), Handler().LastError());
        m_pConnectionStatus->ShowFailure({statusBar()->currentMessage(), detail});
        LogConnectFailureOnce(detail);
        m_strLoggedConnection.clear();
        ReleaseLimiter();
        return false;
    }

    const CSystemInfo& info = SystemInfo();
    ui->stackedWidgetMain->setCurrentIndex(info.SoftwareVersionByte() == FirmwareNeedsUpdate ? 1 : 0);
    const QString connection = QStringLiteral("%1 model %2 %3 %4 serial %5")
                                   .arg(m_strConnectedNode, QString::number(info.Model()),
                                        m_strModel.isEmpty() ? QStringLiteral("(unknown)") : m_strModel,
                                        info.FirmwareText(), info.SerialNumberText());
    // Reconnects to the same limiter without a failure in between (watchdog) are logged once.
    if (connection != m_strLoggedConnection)
    {
        m_strLoggedConnection = connection;
        qInfo().noquote() << "Connected:" << connection;
    }
    m_strLoggedFailure.clear();
    m_pConnectionStatus->ShowLimiter(m_strModel.isEmpty() ? QString::number(info.Model()) : m_strModel,
                                     info.SerialNumberText());
    m_pEditMarks->SetInStep();
    ReportSuccess(tr("Connected to Limiter."));
    Lock(true);
    if (m_bDebug)
        Handler().SetDebugMode(0);
    return true;
}

bool MainWindow::ConnectFailed(const QString& Reason, const QString& Status)
{
    ui->widgetFrontPanel->ShowNoLimiter();
    m_strLoggedConnection.clear();
    ReleaseLimiter();
    LogConnectFailureOnce(Reason);
    ReportFailure(Status.isEmpty() ? tr("Could not connect to Limiter.") : Status);
    return false;
}

void MainWindow::LogConnectFailureOnce(const QString& Reason)
{
    // Retried every connect tick: the reason reaches the log once until it changes.
    if (Reason != m_strLoggedFailure)
    {
        m_strLoggedFailure = Reason;
        qInfo().noquote() << "Connect:" << Reason;
    }
}

void MainWindow::ReleaseLimiter()
{
    m_pSession->Close();
}

bool MainWindow::RetrieveSystemInfo()
{
    if (!IsConnected())
        return false;
    if (!m_pTransfer->ReadIdentity())
    {
        ReportFailure(m_pTransfer->Message());
        return false;
    }
    const CSystemInfo& info = SystemInfo();
    m_nModel = info.Model();
    if (CLimiterModel::IsKnown(m_nModel))
    {
        m_strModel = CLimiterModel::Name(m_nModel);
        if (CLimiterModel::ConfigurationOf(m_nModel) == CLimiterModel::ConfigLock)
            ui->widgetFrontPanel->ShowLevelMeters();
        else
            ui->widgetFrontPanel->ShowPeakMeters();
        ui->widgetFrontPanel->SetModelText(CLimiterModel::FrontPanelText(m_nModel, info.Features()));
        for (CConfigurationPage* pPage : m_Pages)
            pPage->ConfigureForModel(info);
    }
    ui->widgetFrontPanel->SetReductionMeterVisible(info.SoftwareVersionByte() > FirmwareReductionMeter);
    ui->toolButtonTabPeakLimiterSettings->setVisible(info.HasPeakLimiter());
    m_pLabelFirmware->setText(info.FirmwareText());
    return true;
}

// ---------------------------------------------------------------- lock state

void MainWindow::Lock(bool EnableUnlockButton)
{
    m_bLocked = true;
    for (CConfigurationPage* pPage : m_Pages)
        pPage->SetLocked(true, EnableUnlockButton);
}

bool MainWindow::Unlock(const QString& Installer, quint64 SerialAsked)
{
    // The name dialog runs its own event loop: meanwhile the limiter may have
    // gone, or been swapped for one that must only be browsed. Unlock only the
    // limiter the name was asked for, and only if it still answers as itself.
    const bool same = IsConnected() && !m_bReconnect && SerialAsked == m_nConnectionSerial &&
                      IsConfigurableModel() && m_pSession->ReadIdentityUnchanged();
    if (!same)
    {
        if (IsConnected() && SerialAsked == m_nConnectionSerial)
        {
            qInfo().noquote() << "Unlock refused: the limiter no longer answers as before:"
                              << Handler().LastError();
            LimiterLost();
        }
        ReportFailure(tr("The Limiter changed or went away while the name was asked. It stays locked."));
        return false;
    }
    const int maxBytes = MaxInstallerNameBytes();
    if (Installer.toUtf8().size() > maxBytes)
    {
        ReportFailure(
            tr("The installer name is too long for the Limiter (at most %1 bytes in UTF-8).").arg(maxBytes));
        return false;
    }
    m_strInstaller = Installer;
    m_bLocked = false;
    for (CConfigurationPage* pPage : m_Pages)
        pPage->SetLocked(false, false);
    m_bUserdataStored = false;
    ReportSuccess(tr("Limiter is now unlocked. Changes can be stored."));
    return true;
}

int MainWindow::MaxInstallerNameBytes() const
{
    return m_pSession->Handler().MaxUserdataNameBytes();
}

bool MainWindow::StoreUserdata()
{
    if (!IsConnected() || m_bLocked)
        return false;
    if (m_bUserdataStored)
        return true;
    if (m_pTransfer->StoreUserdata(m_strInstaller))
    {
        m_bUserdataStored = true;
        return true;
    }
    UserdataRefused();
    return false;
}

void MainWindow::UserdataRefused()
{
    qInfo().noquote() << m_pTransfer->LastError();
    Lock(true);
    ReportFailure(m_pTransfer->Message());
}

bool MainWindow::StoreAllSettings()
{
    if (!IsConnected() || m_bLocked)
        return false;
    // Every field into the document and every bypass entry checked before the first write.
    for (CConfigurationPage* pPage : m_Pages)
    {
        int invalid = -1;
        if (!pPage->CollectFields(&invalid))
        {
            ReportFailure(tr("Bypass %1 is not valid. Please fix the error.").arg(invalid + 1));
            return false;
        }
    }
    const bool withUserdata = !m_bUserdataStored;
    const bool stored = m_pTransfer->StoreAll(m_Document, m_strInstaller, withUserdata);
    const CLimiterTransfer::Step failed = stored ? CLimiterTransfer::StepNone : m_pTransfer->FailedStep();
    if (withUserdata && failed != CLimiterTransfer::StepUserdata)
        m_bUserdataStored = true;
    for (CLimiterTransfer::Step step : m_pTransfer->StepsDone())
        for (CConfigurationPage* pPage : m_Pages)
            pPage->Stored(step);
    if (failed == CLimiterTransfer::StepUserdata)
    {
        UserdataRefused();
        return false;
    }
    if (!stored)
    {
        qInfo().noquote() << "Storing failed:" << m_pTransfer->LastError();
        if (m_pTransfer->MessageTone() == CLimiterTransfer::ToneNeutral)
            ReportNeutral(m_pTransfer->Message());
        else
            ReportFailure(m_pTransfer->Message());
        return false;
    }
    m_pEditMarks->SetInStep();
    ReportSuccess(m_pTransfer->Message());
    return true;
}

void MainWindow::SaveConfigurationFile()
{
    CConfigFileActions(*this, m_Pages).Save();
}

void MainWindow::OpenConfigurationFile()
{
    CConfigFileActions(*this, m_Pages).Open();
}

void MainWindow::CompareWithFile()
{
    CConfigFileActions(*this, m_Pages).Compare();
}

void MainWindow::ExportReport()
{
    CReportActions(*this, m_Pages).Export();
}

void MainWindow::PrintReport()
{
    CReportActions(*this, m_Pages).Print();
}

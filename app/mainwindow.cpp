#include "mainwindow.h"

#include "cconfigfileactions.h"
#include "chelpactions.h"
#include "creportactions.h"

#include "cappdatahandler.h"
#include "cconfigurationpage.h"
#include "cconnectionread.h"
#include "cconnectionstatus.h"
#include "cdemomode.h"
#include "cdevicenodewatcher.h"
#include "ceditmarks.h"
#include "cfrontpanelvrklimiterwidget.h"
#include "chistoryrecord.h"
#include "cjobprogress.h"
#include "climiterchoice.h"
#include "climitercontrol.h"
#include "climitermodel.h"
#include "climitersession.h"
#include "climitertransfer.h"
#include "climiterworker.h"
#include "cpagefactory.h"
#include "cstandardshortcuts.h"
#include "cstatusmessage.h"
#include "ctabshortcuts.h"
#include "cwindowsettings.h"
#include "ui_mainwindow.h"

#include <QAbstractSpinBox>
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
#include <memory>

const char* const MainWindow::StyleFailure = "color: red;"; // as CStatusMessage::StyleFailure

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
    m_pLink.reset(new CLimiterLink(m_Limiter));
    // Events may arrive as soon as the reader runs; they come on the reader's
    // thread and are queued to this one.
    m_pLink->Worker().Handler().ConnectSignals(this, &MainWindow::slot_pAsyncEvent,
                                               &MainWindow::slot_pAsyncDebug, true);
    m_Options = Options;
    m_bDebug = Options.m_bDebug;

    ui = new Ui::MainWindow;
    ui->setupUi(this);
    m_pEditMarks = new CEditMarks(this, m_Limiter);
    m_pChoice.reset(new CLimiterChoice(m_Prompts, this));
    m_pHistory.reset(new CWindowHistory(*m_pLink, *this, Options.m_strHistory));
    m_pConnection.reset(
        new CLimiterConnection(*m_pLink, *m_pChoice, [this]() { return m_pEditMarks->EditedPageNames(); }));
    m_pConnection->SetWatchdogInterval(m_Options.m_nWatchdogIntervalMs);
    for (CConfigurationPage* pPage : CPageFactory::CreatePages(*m_pLink, *this))
        AddPage(pPage);
    ApplyTitle();
    new CTabShortcuts(ui->frameTabBar);
    new CHelpActions(ui->frameTabBar);
    new CStandardShortcuts(this);

    if (!m_bDebug)
    {
        ui->toolButtonTabDEBUG->hide();
        ui->toolButtonTabDEBUG2->hide();
    }

    showMaximized();

    ui->widgetFrontPanel->ShowPeakMeters();
    ui->toolButtonTabPeakLimiterSettings->hide();

    m_pLabelInvertedLines = new QLabel(tr("Inverted lines detected!"), this);
    m_pLabelInvertedLines->setObjectName(QStringLiteral("labelInvertedLines"));
    m_pLabelInvertedLines->setStyleSheet(QStringLiteral("color: palette(window-text); font: bold;"));
    m_pLabelInvertedLines->setToolTip(InvertedLinesHint());
    m_pLabelInvertedLines->hide();
    statusBar()->addPermanentWidget(m_pLabelInvertedLines);
    m_pLabelFirmware = new QLabel(this);
    m_pLabelFirmware->setObjectName(QStringLiteral("labelFirmware"));
    m_pLabelFirmware->setStyleSheet(QStringLiteral("color: palette(window-text);"));
    statusBar()->addPermanentWidget(m_pLabelFirmware);
    m_pStatus = new CStatusMessage(statusBar());
    m_pConnectionStatus = new CConnectionStatus(this);
    m_pConnectionStatus->ShowDemo(m_Options.m_bSimulate);
    statusBar()->addPermanentWidget(m_pConnectionStatus);
    m_pJobs = new CJobProgress(*m_pLink, this);
    statusBar()->addPermanentWidget(m_pJobs);
    ConnectLink();
    ConnectConnection();

    ui->stackedWidgetConfigurationPages->setCurrentIndex(0);
    ui->stackedWidgetMain->setCurrentIndex(0);

    m_pLink->Lock(false);

    m_nConnectTimer = startTimer(m_Options.m_nConnectIntervalMs, Qt::CoarseTimer);
    m_nWatchdogTimer = startTimer(m_Options.m_nWatchdogIntervalMs, Qt::CoarseTimer);
    m_nClockTimer = startTimer(ClockIntervalMs, Qt::CoarseTimer);
    UpdateClockLabels();

    // A limiter that is already there, or plugged in later, is connected at
    // once; the connect timer stays the fallback for what the watch misses.
    m_pNodeWatcher = new CDeviceNodeWatcher(this);
    connect(m_pNodeWatcher, &CDeviceNodeWatcher::sig_NodesChanged, m_pConnection.get(),
            &CLimiterConnection::NodesChanged);
    m_pNodeWatcher->Start();
    QTimer::singleShot(0, m_pConnection.get(), &CLimiterConnection::ConnectStep);

    QTimer::singleShot(50, this, &MainWindow::slot_ShowWithActivateAndRestoreWindowSizeAndPosition);
}

MainWindow::~MainWindow()
{
    // A field that commits its value when it loses the focus must not reach a closing window.
    for (QAbstractSpinBox* pField : findChildren<QAbstractSpinBox*>())
        pField->blockSignals(true);
    // Abandons what the limiter was asked, ends the I/O thread, then lets go
    // of pipe, device and claim: before the pages its jobs report to.
    m_pLink->EndWorker();
    delete ui;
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
    connect(pPage, &CConfigurationPage::sig_Requested, this, &MainWindow::slot_PageRequested);
    if (QToolButton* pTab = findChild<QToolButton*>(pPage->TabButtonName()))
        connect(pTab, &QToolButton::clicked, this,
                [this, pPage]() { ui->stackedWidgetConfigurationPages->setCurrentWidget(pPage); });
}

void MainWindow::ApplyTitle()
{
    // Demo mode must not pass for a real limiter.
    if (m_Options.m_bSimulate)
        setWindowTitle(CDemoMode::WindowTitle(windowTitle(), m_Options.m_strSimulateModel));
}

void MainWindow::slot_ShowWithActivateAndRestoreWindowSizeAndPosition()
{
    CWindowSettings::RestoreGeometry(this);
    // The pages were built while hidden; the window starts at the size they need.
    ui->stackedWidgetConfigurationPages->updateGeometry();
    show();
    raise();
    activateWindow();
}

// ---------------------------------------------------------------- status bar

void MainWindow::ShowOutcome(const QString& Text, bool Failure)
{
    // The pages report their steps of the connection sequence like any outcome.
    if (m_pConnection->IsConnecting())
        m_pStatus->ShowConnection(Text, Failure);
    else
        m_pStatus->Show(Text, Failure);
}

// ---------------------------------------------------------------- timers and events

void MainWindow::timerEvent(QTimerEvent* pEvent)
{
    const int id = pEvent->timerId();
    if (id == m_nConnectTimer)
    {
        // A dev/ directory that did not exist yet may exist now.
        m_pNodeWatcher->Start();
        m_pConnection->ConnectStep();
    }
    if (id == m_nWatchdogTimer)
        m_pConnection->WatchdogTick();
    if (id == m_nClockTimer)
        UpdateClockLabels();
}

void MainWindow::ShowNotChosen(const QString& Status)
{
    ui->widgetFrontPanel->ShowNoLimiter();
    m_pConnectionStatus->ShowText(Status);
    m_pStatus->ShowConnection(Status, false);
}

void MainWindow::ShowLost()
{
    ui->stackedWidgetMain->setCurrentIndex(0);
    m_pLabelInvertedLines->hide();
    ui->widgetFrontPanel->ShowNoLimiter();
    for (CConfigurationPage* pPage : m_Pages)
        pPage->ClearOnDisconnect();
}

void MainWindow::Reconnect()
{
    m_pConnection->Reconnect();
}

void MainWindow::UpdateClockLabels()
{
    for (CConfigurationPage* pPage : m_Pages)
        pPage->ClockTick();
}

void MainWindow::closeEvent(QCloseEvent* pEvent)
{
    // A store is let finish (or restore) first; asked again, the window closes at once.
    if (IsStoring() && !m_bQuitAfterStore)
    {
        m_bQuitAfterStore = true;
        m_pStatus->Show(tr("Storing into the Limiter; the window closes when the store has finished."),
                        false);
        pEvent->ignore();
        return;
    }
    // Only a close that would lose edits asks. Store closes the window once the
    // store has gone through; a failed one asks again.
    if (m_pEditMarks->HasUnstoredEdits() && !IsStoring() && !m_bQuitAfterDiscard)
    {
        const QMessageBox::StandardButton answer = m_Prompts.AskStoreEdits(
            this, tr("Changes not stored"), m_pEditMarks->CloseQuestion(), IsConnected() && !IsLocked());
        if (answer != QMessageBox::Discard)
        {
            if (answer == QMessageBox::Save && StoreAllSettings())
                m_bQuitAfterStore = true;
            pEvent->ignore();
            return;
        }
        // Discarded: the limiter must run what it stores, so the values sent
        // live go back to the stored ones before the window lets go of it.
        if (m_pLink->SendHeldLiveValuesBack([this]() { close(); }))
        {
            m_bQuitAfterDiscard = true;
            pEvent->ignore();
            return;
        }
    }
    pEvent->accept();
    CWindowSettings::SaveGeometry(this);
}

QString MainWindow::InvertedLinesHint()
{
    return tr("The limiter's detector finds its input and output cables swapped. Check the cabling at the "
              "limiter; this field goes away when the limiter no longer detects it.");
}

void MainWindow::changeEvent(QEvent* pEvent)
{
    QMainWindow::changeEvent(pEvent);
    if (pEvent->type() == QEvent::LanguageChange)
    {
        ui->retranslateUi(this);
        ApplyTitle();
        m_pLabelInvertedLines->setText(tr("Inverted lines detected!"));
        m_pLabelInvertedLines->setToolTip(InvertedLinesHint());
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
        m_pConnection->Heartbeat();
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

void MainWindow::ConnectConnection()
{
    connect(m_pConnection.get(), &CLimiterConnection::sig_ConnectionRead, this,
            [this](const std::shared_ptr<const CConnectionRead>& Read) { ShowConnection(Read, 0); });
    connect(m_pConnection.get(), &CLimiterConnection::sig_NotAttached, this, &MainWindow::ShowNotAttached);
    connect(m_pConnection.get(), &CLimiterConnection::sig_ConnectFailed, this,
            [this](const QString& Status)
            {
                ui->widgetFrontPanel->ShowNoLimiter();
                m_pStatus->ShowConnection(Status.isEmpty() ? tr("Could not connect to Limiter.") : Status,
                                          true);
            });
    connect(m_pConnection.get(), &CLimiterConnection::sig_NotChosen, this, &MainWindow::ShowNotChosen);
    connect(m_pConnection.get(), &CLimiterConnection::sig_Lost, this, &MainWindow::ShowLost);
}

void MainWindow::ShowConnection(const std::shared_ptr<const CConnectionRead>& Read, int Step)
{
    // Step 0: the identity; then the pages in the fixed order (settings,
    // timeslots, bypasses, user data), unless the limiter came back to edits
    // not stored yet; then the connection stands.
    const bool kept = m_pConnection->KeptEdits();
    bool shown = true;
    if (Step == 0)
    {
        m_pEditMarks->Pause();
        shown = ShowIdentity(*Read, !kept);
    }
    const int pages = kept ? 0 : m_RetrievePages.size();
    if (Step > 0 && Step <= pages)
        shown = m_RetrievePages.at(Step - 1)->ShowRetrieved(*Read);
    if (!shown)
    {
        m_pConnectionStatus->ShowFailure(
            {Read->m_strMessage, QStringLiteral("%1 (%2)").arg(Read->m_strMessage, Read->m_strError)});
        m_pConnection->ReadFailed(*Read);
        // The installer stopped it: not a fault of the limiter.
        if (Read->m_bCancelled)
            ShowOutcome(tr("Reading the Limiter was cancelled; it is read again at the next attempt."),
                        false);
        m_pConnection->ShowingEnded();
        return;
    }
    if (Step > pages)
    {
        ShowConnected();
        m_pConnection->ShowingEnded();
        m_pHistory->Connected(*Read, [this]() { OfferToStoreKeptEdits(); });
        return;
    }
    // One page per turn of the event loop: input, timers and paints come in between.
    QTimer::singleShot(0, this, [this, Read, Step]() { ShowConnection(Read, Step + 1); });
}

void MainWindow::ShowNotAttached(const std::shared_ptr<const CConnectionRead>& Read)
{
    const CConnectionStatus::Failure failure = CConnectionStatus::Explain(
        Read->m_bListed, Read->m_Diagnostics, Read->m_bPermission && Read->m_bNoInterfaces,
        !Read->m_bNoInterfaces, Read->m_strAttachError, Read->m_bBusy);
    m_pConnectionStatus->ShowFailure(failure);
    m_pConnection->ConnectFailed(failure.detail,
                                 Read->m_bBusy ? tr("Limiter is in use by another program.") : QString());
}

void MainWindow::ShowConnected()
{
    const CSystemInfo& info = m_pLink->Identity();
    const QString model = m_pLink->ModelName();
    ui->stackedWidgetMain->setCurrentIndex(info.SoftwareVersionByte() == FirmwareNeedsUpdate ? 1 : 0);
    // Pages filled while hidden do not pass their new size on: the window would
    // take its new minimum at some unrelated later moment (a failed reconnect,
    // say) and repaint all of itself then, instead of now.
    ui->stackedWidgetConfigurationPages->updateGeometry();
    const bool again = m_pConnection->Established();
    m_pConnectionStatus->ShowLimiter(model.isEmpty() ? QString::number(info.Model()) : model,
                                     info.SerialNumberText());
    if (m_pConnection->KeptEdits())
        m_pEditMarks->Resume();
    else
        m_pEditMarks->SetInStep();
    // A failure the installer has not acted on stays in view across a
    // reconnect to the same limiter.
    if (!(again && m_pStatus->IsFailureShown()))
        m_pStatus->ShowConnection(tr("Connected to Limiter."), false);
    m_pLink->Lock(m_pLink->IsConfigurableModel());
    if (m_bDebug)
        m_pLink->Post([](CLimiterWorker& Worker) { Worker.Handler().SetDebugMode(0); }, {},
                      CLimiterWorker::KindCommand);
}

void MainWindow::OfferToStoreKeptEdits()
{
    m_pLink->Lock(m_pLink->IsConfigurableModel());
    if (!m_pConnection->TakeKeptEditsOffer(m_Limiter.Installer()))
        return;
    const QMessageBox::StandardButton answer = m_Prompts.Question(
        this, tr("Changes not stored"),
        tr("The Limiter %1 (serial number %2) is back. Store the changes that were not stored yet?")
            .arg(m_pLink->ModelName(), m_pLink->Identity().SerialNumberText()),
        QMessageBox::Yes | QMessageBox::No);
    // Asked while the limiter was away and back, under the name given when it was unlocked.
    if (answer == QMessageBox::Yes && IsConnected())
    {
        m_pLink->UnlockAs(m_Limiter.Installer());
        StoreAllSettings();
    }
}

bool MainWindow::ShowIdentity(const CConnectionRead& Read, bool ConfigurePages)
{
    if (Read.Failed() == CConnectionRead::StageIdentity)
    {
        ShowOutcome(Read.m_strMessage, true);
        return false;
    }
    const CSystemInfo& info = m_pLink->Identity();
    const uint8_t model = info.Model();
    if (CLimiterModel::IsKnown(model))
    {
        if (CLimiterModel::ConfigurationOf(model) == CLimiterModel::ConfigLock)
            ui->widgetFrontPanel->ShowLevelMeters();
        else
            ui->widgetFrontPanel->ShowPeakMeters();
        ui->widgetFrontPanel->SetModelText(CLimiterModel::FrontPanelText(model, info.Features()));
        for (int i = 0; ConfigurePages && i < m_Pages.size(); ++i)
            m_Pages.at(i)->ConfigureForModel(info);
    }
    ui->widgetFrontPanel->SetReductionMeterVisible(info.SoftwareVersionByte() > FirmwareReductionMeter);
    ui->toolButtonTabPeakLimiterSettings->setVisible(info.HasPeakLimiter());
    m_pLabelFirmware->setText(tr("Firmware: %1").arg(CSystemInfo::VersionText(info.SoftwareVersionByte())));
    return true;
}

// ---------------------------------------------------------------- jobs

// ---------------------------------------------------------------- lock state and stores

void MainWindow::ConnectLink()
{
    connect(m_pLink.get(), &CLimiterLink::sig_LiveFailure, this,
            [this](const QString& Reason)
            {
                qInfo().noquote() << Reason;
                ShowOutcome(tr("The Limiter did not take the new value."), true);
            });
    connect(m_pLink.get(), &CLimiterLink::sig_Outcome, this,
            [this](const QString& Text, int Tone)
            { ShowOutcome(Text, Tone == CLimiterTransfer::ToneFailure); });
    // Held until the installer acts: the reconnect that an unplug brings must not replace it.
    connect(m_pLink.get(), &CLimiterLink::sig_StoreFailed, this,
            [this](const QString& Text, int Tone)
            { m_pStatus->Hold(Text, Tone != CLimiterTransfer::ToneNeutral); });
    connect(m_pLink.get(), &CLimiterLink::sig_ClockSynchronized, this,
            [this](bool Done, const QString& Detail)
            { m_pHistory->Record(CHistoryRecord::ActionClock, Done, nullptr, Detail); });
    connect(m_pLink.get(), &CLimiterLink::sig_SettingStored, this,
            [this](int Index)
            {
                for (CConfigurationPage* pPage : m_Pages)
                    pPage->SettingStored(Index);
            });
    connect(m_pLink.get(), &CLimiterLink::sig_Locked, this,
            [this](bool CanUnlock)
            {
                for (CConfigurationPage* pPage : m_Pages)
                    pPage->SetLocked(true, CanUnlock);
            });
    connect(m_pLink.get(), &CLimiterLink::sig_Unlocked, this,
            [this]()
            {
                for (CConfigurationPage* pPage : m_Pages)
                    pPage->SetLocked(false, false);
                if (IsStoring())
                    SetStoring(true);
            });
    connect(&m_Limiter, &CAttachedLimiter::sig_StoringChanged, this, &MainWindow::SetStoring);
    connect(m_pLink.get(), &CLimiterLink::sig_StepStored, this,
            [this](int Step)
            {
                for (CConfigurationPage* pPage : m_Pages)
                    pPage->Stored(Step);
            });
    connect(m_pLink.get(), &CLimiterLink::sig_StoreEnded, this,
            [this]()
            {
                m_pEditMarks->Recheck();
                if (m_bQuitAfterStore)
                    close();
            });
}

void MainWindow::SetStoring(bool Storing)
{
    // The controls that start a store; back to what the lock state gives them (Open follows its page's lock).
    for (const char* name :
         {"pushButtonStoreLimiterSettings", "pushButtonStorePeakLimiterSettings", "pushButtonStoreTimeslots",
          "pushButtonStoreBypasses", "pushButtonImportFromFile"})
    {
        const bool store = QLatin1String(name).startsWith(QLatin1String("pushButtonStore"));
        if (QWidget* pButton = findChild<QWidget*>(QLatin1String(name)))
            pButton->setEnabled(!Storing && (!store || !IsLocked()));
    }
}

bool MainWindow::StoreAllSettings()
{
    if (!IsConnected() || IsLocked() || IsStoring())
        return false;
    // Every field into the document and every bypass entry checked before the first write.
    const int invalid = CConfigurationPage::CollectAll(m_Pages);
    if (invalid >= 0)
    {
        ShowOutcome(tr("Bypass %1 is not valid. Please fix the error.").arg(invalid + 1), true);
        return false;
    }
    const CWindowHistory::StoreNote note = m_pHistory->TakeNextStoreNote();
    return m_pLink->StoreAll(
        [note](CLimiterWorker& Worker, const CLimiterDocument& Document, const QString& Installer,
               bool Userdata)
        { return CWindowHistory::StoreAll(Worker, note, Document, Installer, Userdata); });
}

void MainWindow::slot_PageRequested(CConfigurationPage::Request What)
{
    switch (What)
    {
    case CConfigurationPage::RequestSaveFile:
        SaveConfigurationFile();
        break;
    case CConfigurationPage::RequestOpenFile:
        OpenConfigurationFile();
        break;
    case CConfigurationPage::RequestCompareWithFile:
        CompareWithFile();
        break;
    case CConfigurationPage::RequestExportReport:
        ExportReport();
        break;
    case CConfigurationPage::RequestPrintReport:
        PrintReport();
        break;
    case CConfigurationPage::RequestHistory:
        ShowHistory();
        break;
    }
}

void MainWindow::SaveConfigurationFile()
{
    CConfigFileActions(*m_pLink, *this).Save();
}

void MainWindow::OpenConfigurationFile()
{
    CConfigFileActions(*m_pLink, *this).Open();
    // The file's values are edits until a store makes them the limiter's, however they reached the fields.
    m_pEditMarks->Recheck();
}

void MainWindow::CompareWithFile()
{
    CConfigFileActions(*m_pLink, *this).Compare();
}

void MainWindow::ExportReport()
{
    CReportActions(*m_pLink, *this).Export();
}

void MainWindow::PrintReport()
{
    CReportActions(*m_pLink, *this).Print();
}

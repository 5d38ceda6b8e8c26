#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "cappoptions.h"
#include "cappreplyreport.h"
#include "cattachedlimiter.h"
#include "cclock.h"
#include "cconfigurationpage.h"
#include "climiterconnection.h"
#include "climiterdocument.h"
#include "climiterlink.h"
#include "climiterworker.h"
#include "csettinglist.h"
#include "csysteminfo.h"
#include "cuserprompts.h"
#include "cwindowhistory.h"
#include "cwindowservices.h"
#include "evevent.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <cstdint>
#include <memory>

namespace Ui
{
class MainWindow;
}

class CAppDataHandler;
class CConnectionStatus;
class CEditMarks;
class CConnectionRead;
class CDeviceNodeWatcher;
class CJobProgress;
class CLimiterChoice;
class CStatusMessage;
class QLabel;

// The window shell, a view of the attached limiter: tab bar and pages, front
// panel, status bar and connection field, the timers that drive the limiter's
// model, the event dispatch to the pages, and the close question. Everything
// a page shows lives in its page class; the shell reaches the pages through
// CConfigurationPage only. The work on the limiter (its I/O thread, unlock,
// clock, stores) is CLimiterLink's, the connection sequence (which limiter,
// kept edits, watchdog, lost limiter) CLimiterConnection's: the window starts
// them, shows what their signals bring (the read one page per turn of the
// event loop), and asks the person what they need to know, so it never waits
// on the limiter.
class MainWindow : public QMainWindow, public CWindowServices
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    // Arguments as the command line gave them ("-debug" shows the service pages).
    explicit MainWindow(const QStringList& Arguments, QWidget* parent = nullptr);
    explicit MainWindow(const CAppOptions& Options, QWidget* parent = nullptr);
    ~MainWindow() override;

    void UpdateClockLabels();

    // CWindowServices
    void ShowOutcome(const QString& Text, bool Failure) override;
    bool StoreAllSettings() override;
    const QVector<CConfigurationPage*>& Pages() const override { return m_Pages; }
    CUserPrompts& Prompts() override { return m_Prompts; }
    CClock& Clock() override { return m_Clock; }
    CWindowHistory& History() override { return *m_pHistory; }
    QWidget* DialogParent() override { return this; }
    bool IsDebug() const override { return m_bDebug; }

    // What the pages ask of the window (CConfigurationPage::Request).
    void SaveConfigurationFile();
    void OpenConfigurationFile();
    void CompareWithFile();
    void ExportReport();
    void PrintReport();
    void ShowHistory() { m_pHistory->ShowHistory(); }

    bool IsConnected() const { return m_pLink->IsConnected(); }
    bool IsLocked() const { return m_Limiter.IsLocked(); }
    // The limiter's I/O thread (tests reach the limiter through it).
    CLimiterWorker& Worker() { return m_pLink->Worker(); }
    // The work on the limiter that needs no window.
    CLimiterLink& Link() { return *m_pLink; }
    // Reads the limiter again from the start, as after a lost heartbeat.
    void Reconnect();
    // No job for the limiter waits or runs.
    bool IsIdle() const { return m_pLink->Worker().IsIdle() && !m_pConnection->IsConnecting(); }
    bool IsStoring() const { return m_Limiter.IsStoring(); }

    static const char* const StyleFailure; // "color: red;"

public slots:
    void slot_ShowWithActivateAndRestoreWindowSizeAndPosition();

public slots:
    void slot_pAsyncEvent(CAppDataHandler* pAppDataHandler, ev_event_t Event);
    void slot_pAsyncDebug(CAppDataHandler* pAppDataHandler, CAppReplyReport Report);

protected:
    void timerEvent(QTimerEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    void Construct(const CAppOptions& Options);
    void AddPage(CConfigurationPage* pPage);
    // The form's title, in demo mode with the simulated model.
    void ApplyTitle();
    // What "Inverted lines detected!" means and what to do, for its tooltip.
    static QString InvertedLinesHint();
    // What a page asks the window to do.
    void slot_PageRequested(CConfigurationPage::Request What);
    // What the connection sequence says: the read, its failures, a lost limiter.
    void ConnectConnection();
    // The connection job's outcome, one step (page) per turn of the event loop from Step on.
    void ShowConnection(const std::shared_ptr<const CConnectionRead>& Read, int Step);
    // No limiter could be attached: why, in the connection field (and the log).
    void ShowNotAttached(const std::shared_ptr<const CConnectionRead>& Read);
    // ConfigurePages false: the pages keep their fields (a limiter back with edits not stored).
    bool ShowIdentity(const CConnectionRead& Read, bool ConfigurePages);
    // Read completely: the connection stands.
    void ShowConnected();
    void ShowNotChosen(const QString& Status);
    // After a connection: locks, and for a limiter back with edits not stored offers to store them.
    void OfferToStoreKeptEdits();
    // What the link says: its outcomes, the lock and the end of a store.
    void ConnectLink();
    // While a store runs, the controls that would start another are disabled.
    void SetStoring(bool Storing);
    // The limiter went quiet or its node went away: no limiter shown until it is read again.
    void ShowLost();
    void ShowPending(const QString& Text, const QString& StyleSheet);

    Ui::MainWindow* ui = nullptr;
    bool m_bDebug = false;
    QLabel* m_pLabelFirmware = nullptr;
    QLabel* m_pLabelInvertedLines = nullptr;
    CConnectionStatus* m_pConnectionStatus = nullptr;
    CEditMarks* m_pEditMarks = nullptr;
    std::unique_ptr<CLimiterChoice> m_pChoice;
    std::unique_ptr<CWindowHistory> m_pHistory;
    int m_nClockTimer = 0;
    int m_nConnectTimer = 0;
    int m_nWatchdogTimer = 0;
    bool m_bQuitAfterStore = false;
    bool m_bQuitAfterDiscard = false; // live values go back to the stored ones, then the window closes
    CJobProgress* m_pJobs = nullptr;  // posts the jobs and shows their progress
    // The status message; a failure the installer has not acted on yet stays in view across a reconnect.
    CStatusMessage* m_pStatus = nullptr;
    // What the limiter holds, what the fields edit and what runs live; lock and installer.
    CAttachedLimiter m_Limiter;
    // The limiter's I/O thread and the work on it; its thread is the first to go when the window closes.
    std::unique_ptr<CLimiterLink> m_pLink;
    // The connection sequence on the link; asks m_pChoice which limiter.
    std::unique_ptr<CLimiterConnection> m_pConnection;

    CAppOptions m_Options;
    CClock m_Clock;
    CUserPrompts m_Prompts;
    // In the order of the tab bar; the sequences below run over them.
    QVector<CConfigurationPage*> m_Pages;
    QVector<CConfigurationPage*> m_RetrievePages;               // connection sequence order
    std::array<QVector<CConfigurationPage*>, 256> m_EventPages; // by event code
    CDeviceNodeWatcher* m_pNodeWatcher = nullptr;
};

#endif // MAINWINDOW_H

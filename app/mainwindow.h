#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "cappoptions.h"
#include "cappreplyreport.h"
#include "cattachedlimiter.h"
#include "cclock.h"
#include "climiterconnection.h"
#include "climiterdocument.h"
#include "climiterlink.h"
#include "climiterworker.h"
#include "cpagehost.h"
#include "csettinglist.h"
#include "csysteminfo.h"
#include "cuserprompts.h"
#include "cwindowhistory.h"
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
class CConfigurationPage;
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
class MainWindow : public QMainWindow, public CPageHost
{
    Q_OBJECT
    // Records what the window does and settles a store cut short through the window's own flow.
    friend class CWindowHistory;

public:
    explicit MainWindow(QWidget* parent = nullptr);
    // Arguments as the command line gave them ("-debug" shows the service pages).
    explicit MainWindow(const QStringList& Arguments, QWidget* parent = nullptr);
    explicit MainWindow(const CAppOptions& Options, QWidget* parent = nullptr);
    ~MainWindow() override;

    void UpdateClockLabels();

    // CPageHost
    const CSystemInfo& Identity() const override { return m_pLink->Identity(); }
    const CSettingList& Settings() const override { return m_pLink->Settings(); }
    void RunOnLimiter(std::function<void(CLimiterWorker&)> Work, std::function<void()> Done,
                      bool Read = false) override
    {
        m_pLink->Post(std::move(Work), std::move(Done),
                      Read ? CLimiterWorker::KindRead : CLimiterWorker::KindCommand);
    }
    void SendLive(int Field) override { m_pLink->SendLive(Field); }
    void StoreSetting(int Index, uint16_t Value, std::function<void(bool, const QString&)> Done) override
    {
        m_pLink->StoreSetting(Index, Value, std::move(Done));
    }
    CLimiterDocument& Document() override { return m_Limiter.Edited(); }
    CAttachedLimiter& Limiter() override { return m_Limiter; }
    CClock& Clock() override { return m_Clock; }
    CUserPrompts& Prompts() override { return m_Prompts; }
    QWidget* DialogParent() override { return this; }
    bool IsConnected() const override { return m_pLink->IsConnected(); }
    bool IsLocked() const override { return m_Limiter.IsLocked(); }
    bool IsDebug() const override { return m_bDebug; }
    uint8_t Model() const override { return m_pLink->Model(); }
    QString ModelName() const override { return m_pLink->ModelName(); }
    void ReportSuccess(const QString& Text) override;
    void ReportFailure(const QString& Text) override;
    void ReportNeutral(const QString& Text) override;
    void ReportLiveFailure(const QString& Reason) override;
    void NotifySettingStored(int Index) override;
    // Locks editing; the Unlock button gets the given enabled state.
    void Lock(bool EnableUnlockButton) override { m_pLink->Lock(EnableUnlockButton); }
    void Unlock(const QString& Installer, quint64 SerialAsked) override
    {
        m_pLink->Unlock(Installer, SerialAsked);
    }
    QString Installer() const override { return m_Limiter.Installer(); }
    void SyncClock() override { m_pLink->SyncClock(m_Clock.Now()); }
    bool StoreAllSettings() override;
    void SaveConfigurationFile() override;
    void OpenConfigurationFile() override;
    void ExportReport() override;
    void PrintReport() override;
    void CompareWithFile() override;
    void ShowHistory() override { m_pHistory->ShowHistory(); }

    const CSystemInfo& SystemInfo() const { return m_pLink->Identity(); }
    // Longest installer name (UTF-8 bytes) that the connected limiter can take and give back.
    int MaxInstallerNameBytes() const { return m_pLink->MaxUserdataBytes(); }
    quint64 ConnectionSerial() const override { return m_pLink->ConnectionSerial(); }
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
    // An outcome: while the connection sequence runs, one of the connection's.
    void ShowStatus(const QString& Text, bool Failure);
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
    std::unique_ptr<CWindowHistory> m_pHistory{new CWindowHistory(*this)};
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

#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "cappdatahandler.h"
#include "cappoptions.h"
#include "cclock.h"
#include "climiterdocument.h"
#include "cpagehost.h"
#include "cuserprompts.h"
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

class CConfigurationPage;
class CConnectionStatus;
class CEditMarks;
class CDeviceNodeWatcher;
class CLimiterControl;
class CLimiterSession;
class CLimiterTransfer;
class QLabel;

// The window shell: tab bar and pages, status bar, timers, the connection
// sequence, the heartbeat watchdog and the lock state. Everything a page shows
// lives in its page class; the shell reaches the pages through
// CConfigurationPage only.
class MainWindow : public QMainWindow, public CPageHost
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    // Arguments as the command line gave them ("-debug" shows the service pages).
    explicit MainWindow(const QStringList& Arguments, QWidget* parent = nullptr);
    explicit MainWindow(const CAppOptions& Options, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Connection sequence; true when the limiter was found and read completely.
    bool ConnectToLimiter();
    bool RetrieveSystemInfo();
    void UpdateClockLabels();

    // CPageHost
    CAppDataHandler& Handler() override;
    CLimiterTransfer& Transfer() override { return *m_pTransfer; }
    CLimiterControl& Control() override { return *m_pControl; }
    CSettingList& Settings() override;
    CLimiterDocument& Document() override { return m_Document; }
    CClock& Clock() override { return m_Clock; }
    CUserPrompts& Prompts() override { return m_Prompts; }
    QWidget* DialogParent() override { return this; }
    bool IsConnected() const override;
    bool IsLocked() const override { return m_bLocked; }
    bool IsDebug() const override { return m_bDebug; }
    uint8_t Model() const override { return m_nModel; }
    QString ModelName() const override { return m_strModel; }
    void ReportSuccess(const QString& Text) override;
    void ReportFailure(const QString& Text) override;
    void ReportNeutral(const QString& Text) override;
    void ReportLiveFailure(const QString& Reason) override;
    void NotifySettingStored(int Index) override;
    // Locks editing; the Unlock button gets the given enabled state.
    void Lock(bool EnableUnlockButton) override;
    bool Unlock(const QString& Installer, quint64 SerialAsked) override;
    QString Installer() const override { return m_strInstaller; }
    bool StoreUserdata() override;
    bool StoreAllSettings() override;
    void SaveConfigurationFile() override;
    void OpenConfigurationFile() override;
    void ExportReport() override;
    void PrintReport() override;
    void CompareWithFile() override;

    const CSystemInfo& SystemInfo() const;
    // Longest installer name (UTF-8 bytes) that the connected limiter can take and give back.
    int MaxInstallerNameBytes() const;
    quint64 ConnectionSerial() const override { return m_nConnectionSerial; }

    static const char* const StyleFailure; // "color: red;"

public slots:
    void slot_ShowWithActivateAndRestoreWindowSizeAndPosition();

private slots:
    void on_toolButtonTabWelcome_clicked();
    void on_toolButtonTabLimiterSettings_clicked();
    void on_toolButtonTabPeakLimiterSettings_clicked();
    void on_toolButtonTabTimeslotSettings_clicked();
    void on_toolButtonTabBypassCalender_clicked();
    void on_toolButtonTabDEBUG_clicked();
    void on_toolButtonTabDEBUG2_clicked();

public slots:
    void slot_pAsyncEvent(CAppDataHandler* pAppDataHandler, ev_event_t Event);
    void slot_pAsyncDebug(CAppDataHandler* pAppDataHandler, CAppReplyReport Report);

protected:
    void timerEvent(QTimerEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private slots:
    void slot_NodesChanged(const QStringList& Removed);

private:
    void Construct(const CAppOptions& Options);
    void AddPage(CConfigurationPage* pPage);
    // The form's title, in demo mode with the simulated model.
    void ApplyTitle();
    void ShowPage(const char* ObjectName);
    void ShowStatus(const QString& Text, const QString& StyleSheet);
    bool IsConfigurableModel() const;
    // The connect step of the timer, the first show and the node watch.
    void ConnectStep();
    // The limiter went quiet or its node went away: reconnect at the next connect step.
    void LimiterLost();
    // No limiter could be attached: drops the connection, logs the reason once
    // until it changes and shows Status (or "Could not connect to Limiter.").
    bool ConnectFailed(const QString& Reason, const QString& Status = QString());
    void LogConnectFailureOnce(const QString& Reason);
    // Lets go of the limiter's pipe, device and claim.
    void ReleaseLimiter();
    // The limiter refused the installer's name: locked again, and said so.
    void UserdataRefused();

    Ui::MainWindow* ui = nullptr;
    QString m_strModel;
    uint8_t m_nModel = 255;
    bool m_bDebug = false;
    QLabel* m_pLabelFirmware = nullptr;
    QLabel* m_pLabelInvertedLines = nullptr;
    CConnectionStatus* m_pConnectionStatus = nullptr;
    CEditMarks* m_pEditMarks = nullptr;
    int m_nClockTimer = 0;
    int m_nConnectTimer = 0;
    bool m_bHeartbeat = false;
    bool m_bReconnect = false;
    int m_nWatchdogTimer = 0;
    // Enumeration, claim, pipe and protocol handler of the limiter.
    std::unique_ptr<CLimiterSession> m_pSession;
    // The connection and store-all sequences on the session's handler.
    std::unique_ptr<CLimiterTransfer> m_pTransfer;
    std::unique_ptr<CLimiterControl> m_pControl;
    CLimiterDocument m_Document;
    bool m_bLocked = true;
    bool m_bUserdataStored = false;
    QString m_strInstaller;

    CAppOptions m_Options;
    CClock m_Clock;
    CUserPrompts m_Prompts;
    // In the order of the tab bar; the sequences below run over them.
    QVector<CConfigurationPage*> m_Pages;
    QVector<CConfigurationPage*> m_RetrievePages;               // connection sequence order
    std::array<QVector<CConfigurationPage*>, 256> m_EventPages; // by event code
    CDeviceNodeWatcher* m_pNodeWatcher = nullptr;
    QString m_strConnectedNode; // node path of the connected limiter
    quint64 m_nConnectionSerial = 0;
    bool m_bInConnectStep = false;

    QString m_strLoggedStatus; // last status text that reached the log, with its style
    QString m_strLoggedStyle;
    QString m_strLoggedFailure;          // last connection failure reason in the log
    QString m_strLoggedConnection;       // last successful connection in the log, until a failure
    bool m_bHeartbeatLossLogged = false; // until the next heartbeat
};

#endif // MAINWINDOW_H

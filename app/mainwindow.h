#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "cappdatahandler.h"
#include "cclock.h"
#include "csettinglist.h"
#include "cusbhidmanager.h"
#include "cuserprompts.h"
#include "evevent.h"

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace Ui
{
class MainWindow;
}

class QDial;
class QLabel;
class QStyle;

// The one window of the tool: finds a limiter on a timer, reads it in a fixed
// order, watches its heartbeat, holds the lock state and routes the limiter's
// events to the front panel and the pages.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Arguments as the command line gave them ("-debug" shows the service pages).
    explicit MainWindow(QWidget* parent = nullptr);
    explicit MainWindow(const QStringList& Arguments, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Connection sequence; true when the limiter was found and read completely.
    bool ConnectToLimiter();
    // Locks editing; the Unlock button gets the given enabled state.
    void Lock(bool EnableUnlockButton);
    void Unlock();
    bool RetrieveSystemInfo();

    // Model configurations of the Limiter settings page.
    void ConfigureForLimiter();
    void ConfigureForLock();

    // Welcome page: user data and clock.
    bool RetrieveUserdata();
    bool StoreUserdata();
    void UpdateClockLabels();

    // State, for the entry function's helpers and for tests.
    bool IsConnected() const { return m_AppDataHandler.m_bConnected; }
    bool IsLocked() const { return m_bLocked; }
    bool IsDebug() const { return m_bDebug; }
    uint8_t Model() const { return m_nModel; }
    QString ModelName() const { return m_strModel; }
    QString Installer() const { return m_strInstaller; }
    const CSystemInfo& SystemInfo() const { return m_AppDataHandler.m_SystemInfo; }

    // Where "now" comes from and who answers questions; tests and scripted runs prepare them.
    CClock& Clock() { return m_Clock; }
    CUserPrompts& Prompts() { return m_Prompts; }

    // Longest installer name (UTF-8 bytes) that the connected limiter can take and give back.
    int MaxInstallerNameBytes() const;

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
    void on_pushButtonUnlock_clicked();
    void on_pushButtonSyncTime_clicked();

public slots:
    void slot_DataAvailable(CAppDataHandler* pAppDataHandler, bool Succes);
    void slot_pAsyncEvent(CAppDataHandler* pAppDataHandler, ev_event_t Event);
    void slot_pAsyncDebug(CAppDataHandler* pAppDataHandler, CAppReplyReport Report);

protected:
    void timerEvent(QTimerEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    void Construct(const QStringList& Arguments);
    void SetUpDials();
    // The status bar: every outcome is shown without time-out and logged once per change.
    void ReportSuccess(const QString& Text);
    void ReportFailure(const QString& Text);
    // A failure that the user sees in the normal style.
    void ReportNeutral(const QString& Text);
    void ShowStatus(const QString& Text, const QString& StyleSheet);
    // Steps of the connection sequence supplied by the settings and calendar pages.
    bool RetrieveCurrentSettings();
    bool RetrieveTimeslots();
    bool RetrieveBypasses();
    bool IsConfigurableModel() const;
    // No limiter could be attached: drops the connection and reports why.
    bool ConnectFailed(const QString& Reason);
    QString AskInstallerName(bool* pAccepted);

    Ui::MainWindow* ui = nullptr;
    QString m_strModel;
    uint8_t m_nModel = 255;
    bool m_bDebug = false;
    QDial* m_pDialThresholdRange = nullptr;
    QDial* m_pDialOutputRange = nullptr;
    QDial* m_pDialLimiterThreshold = nullptr;
    QDial* m_pDialLimiterOutput = nullptr;
    QLabel* m_pLabelFirmware = nullptr;
    QLabel* m_pLabelInvertedLines = nullptr;
    int m_nClockTimer = 0;
    int m_nConnectTimer = 0;
    bool m_bHeartbeat = false;
    bool m_bReconnect = false;
    int m_nWatchdogTimer = 0;
    CAppDataHandler m_AppDataHandler;
    CUsbHidManager m_UsbHidManager;
    CSettingList m_Settings;
    bool m_bLocked = true;
    bool m_bUserdataStored = false;
    QString m_strInstaller;

    QStyle* m_pDialStyle = nullptr; // shared by the four dials, owned by the window
    CClock m_Clock;
    CUserPrompts m_Prompts;
    QString m_strLoggedStatus; // last status text that reached the log, with its style
    QString m_strLoggedStyle;
    QString m_strLoggedFailure;          // last connection failure reason in the log
    QString m_strLoggedConnection;       // last successful connection in the log, until a failure
    bool m_bHeartbeatLossLogged = false; // until the next heartbeat
};

#endif // MAINWINDOW_H

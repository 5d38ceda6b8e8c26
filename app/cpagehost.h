#ifndef CPAGEHOST_H
#define CPAGEHOST_H

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <functional>

class CAttachedLimiter;
class CClock;
class CLimiterDocument;
class CLimiterWorker;
class CSettingList;
class CSystemInfo;
class CUserPrompts;
class QWidget;

// What a page may ask of the window that hosts it: the limiter connection, the
// shared values, the lock state and the status bar. The window implements it.
// Pages never talk to the limiter themselves: they hand the window a job that
// runs on the limiter's I/O thread and get its outcome back on their own.
class CPageHost
{
public:
    virtual ~CPageHost() = default;

    // The identity and the settings list read at connection (copies of the window's).
    virtual const CSystemInfo& Identity() const = 0;
    virtual const CSettingList& Settings() const = 0;
    // Runs Work on the limiter's I/O thread, then Done on the GUI thread. A
    // Read shows the progress bar and can be cancelled.
    virtual void RunOnLimiter(std::function<void(CLimiterWorker&)> Work, std::function<void()> Done,
                              bool Read = false) = 0;
    // One live value (a CLimiterControl::Field) from the document to the
    // limiter; a newer value of the field replaces one still waiting. A
    // refusal reaches ReportLiveFailure.
    virtual void SendLive(int Field) = 0;
    // Writes one settings entry now; the window's list and every page hear of
    // it (SettingStored). Done gets the outcome and the limiter's reason.
    virtual void StoreSetting(int Index, uint16_t Value, std::function<void(bool, const QString&)> Done) = 0;
    // The edited configuration: what the fields show.
    virtual CLimiterDocument& Document() = 0;
    // The attached limiter: held, edited and live configurations, lock and installer record.
    virtual CAttachedLimiter& Limiter() = 0;
    virtual CClock& Clock() = 0;
    virtual CUserPrompts& Prompts() = 0;
    // Parent for dialogs.
    virtual QWidget* DialogParent() = 0;

    virtual bool IsConnected() const = 0;
    virtual bool IsLocked() const = 0;
    virtual bool IsDebug() const = 0;
    // Model code of the connected limiter (255 while none is identified) and its name.
    virtual uint8_t Model() const = 0;
    virtual QString ModelName() const = 0;

    // Status bar: every outcome is shown without time-out and logged once per change.
    virtual void ReportSuccess(const QString& Text) = 0;
    virtual void ReportFailure(const QString& Text) = 0;
    // A failure that the user sees in the normal style.
    virtual void ReportNeutral(const QString& Text) = 0;
    // A live command the limiter did not take: logs the reason and says so.
    virtual void ReportLiveFailure(const QString& Reason) = 0;

    // A page wrote one settings entry live; every page hears of it (SettingStored).
    virtual void NotifySettingStored(int Index) = 0;

    // Counts connection attempts: a page that waited for the user compares it
    // to learn whether the limiter it asked about is still the connected one.
    virtual quint64 ConnectionSerial() const = 0;

    // Lock state. Unlock takes the installer's name that the next store writes
    // as user data, and the connection serial of the limiter the name was
    // asked for; it refuses (and says why) when that limiter is no longer the
    // one connected or cannot be unlocked. The limiter is asked once more
    // whether it is still itself: the pages unlock when it answers.
    virtual void Lock(bool EnableUnlockButton) = 0;
    virtual void Unlock(const QString& Installer, quint64 SerialAsked) = 0;
    virtual QString Installer() const = 0;
    // Sets the limiter's clock to the window's, then writes the installer's
    // name as user data (once per unlock; locks again when refused).
    virtual void SyncClock() = 0;
    // The store-all sequence that every store button runs: the pages' fields
    // into the document, checked, then written through the transfer on the
    // I/O thread; the outcome is shown when it ends. False when no store
    // started (locked, not connected, a store running, an invalid field).
    virtual bool StoreAllSettings() = 0;
    // The configuration file's Save and Open (buttons of the Limiter settings page).
    virtual void SaveConfigurationFile() = 0;
    virtual void OpenConfigurationFile() = 0;
    // The configuration report of the connected limiter (buttons of the Welcome page).
    virtual void ExportReport() = 0;
    virtual void PrintReport() = 0;
    // The connected limiter against a configuration file, as storing the file would leave it.
    virtual void CompareWithFile() = 0;
    // The connected limiter's history: its records, two compared, one loaded into the window.
    virtual void ShowHistory() = 0;
};

#endif // CPAGEHOST_H

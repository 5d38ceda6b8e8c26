#ifndef CPAGEHOST_H
#define CPAGEHOST_H

#include <QString>
#include <QtGlobal>

#include <cstdint>

class CAppDataHandler;
class CClock;
class CLimiterControl;
class CLimiterTransfer;
class CLimiterDocument;
class CSettingList;
class CUserPrompts;
class QWidget;

// What a page may ask of the window that hosts it: the limiter connection, the
// shared values, the lock state and the status bar. The window implements it.
class CPageHost
{
public:
    virtual ~CPageHost() = default;

    virtual CAppDataHandler& Handler() = 0;
    // Every whole-configuration read and store of the attached limiter.
    virtual CLimiterTransfer& Transfer() = 0;
    // The live commands of the pages.
    virtual CLimiterControl& Control() = 0;
    virtual CSettingList& Settings() = 0;
    virtual CLimiterDocument& Document() = 0;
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
    // one connected or cannot be unlocked.
    virtual void Lock(bool EnableUnlockButton) = 0;
    virtual bool Unlock(const QString& Installer, quint64 SerialAsked) = 0;
    virtual QString Installer() const = 0;
    // Writes the installer's name as user data, once per unlock; locks again when refused.
    virtual bool StoreUserdata() = 0;
    // The store-all sequence that every store button runs: the pages' fields
    // into the document, checked, then written through the transfer.
    virtual bool StoreAllSettings() = 0;
    // The configuration file's Save and Open (buttons of the Limiter settings page).
    virtual void SaveConfigurationFile() = 0;
    virtual void OpenConfigurationFile() = 0;
    // The configuration report of the connected limiter (buttons of the Welcome page).
    virtual void ExportReport() = 0;
    virtual void PrintReport() = 0;
    // The connected limiter against a configuration file, as storing the file would leave it.
    virtual void CompareWithFile() = 0;
};

#endif // CPAGEHOST_H

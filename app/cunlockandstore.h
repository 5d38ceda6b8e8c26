#ifndef CUNLOCKANDSTORE_H
#define CUNLOCKANDSTORE_H

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

class MainWindow;

// What the window does on the installer's behalf once a limiter is connected:
// unlocking under a name (only the limiter the name was asked for), setting the
// clock (with the name, once per unlock) and the store-all sequence, whose
// outcome it hands to the pages and the status bar. The state it works on
// (lock, installer, store in progress) stays the window's.
class CUnlockAndStore
{
    Q_DECLARE_TR_FUNCTIONS(CUnlockAndStore)

public:
    explicit CUnlockAndStore(MainWindow& Window);

    void Unlock(const QString& Installer, quint64 SerialAsked);
    // Unlocked under Installer, without asking the limiter again.
    void UnlockAs(const QString& Installer);
    void SyncClock();
    // False when no store was started (not connected, locked, a store runs, a field invalid).
    bool StoreAllSettings();
    // While a store runs, the controls that would start another are disabled.
    void SetStoring(bool Storing);
    // Discarding edits: the live values that differ from the stored ones are
    // sent back, and the window closes once they went out. False when none runs.
    bool SendHeldLiveValuesBack();

private:
    // The limiter refused the installer's name: locked again, and said so.
    void UserdataRefused(const QString& Reason, const QString& Message);

    MainWindow& m_Window;
};

#endif // CUNLOCKANDSTORE_H

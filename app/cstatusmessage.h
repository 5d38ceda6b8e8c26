#ifndef CSTATUSMESSAGE_H
#define CSTATUSMESSAGE_H

#include <QObject>
#include <QString>

class QStatusBar;

// The window's status message: every outcome is shown without time-out in the
// normal style or, for a failure, in red, and reaches the log once per change.
// What the connection sequence says (connected, could not connect, a read that
// failed) comes every few seconds by itself; it never replaces a failed store
// that the installer has not acted on yet: that one stays in view until the
// installer clicks on it or does something whose outcome is shown.
class CStatusMessage : public QObject
{
    Q_OBJECT

public:
    static const char* const StyleFailure; // "color: red;"

    explicit CStatusMessage(QStatusBar* pBar);

    // The outcome of something the installer did: replaces whatever is shown.
    void Show(const QString& Text, bool Failure);
    // What the connection sequence found; shown unless a failed store is held.
    void ShowConnection(const QString& Text, bool Failure);
    // A failed store: shown (in red unless Failure is false, the one failure
    // shown in the normal style) and held until the installer acts.
    void Hold(const QString& Text, bool Failure = true);
    bool IsHolding() const { return m_bHolding; }
    // A failure is in view (held or not) that the installer has not replaced yet.
    bool IsFailureShown() const { return m_bFailureShown; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void Put(const QString& Text, bool Failure);

    QStatusBar* m_pBar;
    bool m_bFailureShown = false;
    bool m_bHolding = false;
    // What the connection sequence said last, shown when a held failure is let go.
    QString m_strConnection;
    bool m_bConnectionFailure = false;
    QString m_strLogged; // last text that reached the log, with its tone
    bool m_bLoggedFailure = false;
};

#endif // CSTATUSMESSAGE_H

#ifndef CLIMITERCONNECTION_H
#define CLIMITERCONNECTION_H

#include "climiterdecider.h"
#include "climiterscan.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class CConnectionRead;
class CLimiterLink;

// The connection sequence of the attached limiter, without a window: when a
// connect step starts the connection job (attach and read, or identify every
// limiter when several are there), which limiter is wanted next (the decider
// chooses), whether the limiter read is the one whose configuration is held
// (by serial number) and so whether unstored edits are kept over it, the
// heartbeat watchdog, a lost limiter or a node that went away (read again at
// the next step), and the log of connections and their failures, once each
// until it changes.
//
// Outcome convention: it shows nothing and asks nothing itself. What happened
// comes as typed signals; a limiter attached and accepted comes as
// sig_ConnectionRead, whose receiver shows the read and then says how that
// ended (Established, ReadFailed, and ShowingEnded in both cases).
class CLimiterConnection : public QObject
{
    Q_OBJECT

public:
    // EditedPages: names of the pages with edits the limiter does not hold (empty: none).
    CLimiterConnection(CLimiterLink& Link, CLimiterDecider& Decider, std::function<QStringList()> EditedPages,
                       QObject* pParent = nullptr);
    ~CLimiterConnection() override;

    // --- what drives it -------------------------------------------------------------
    // Starts the connection job unless one runs or is being shown, the limiter
    // is connected with no reconnect due, or a question about limiters is open.
    void ConnectStep();
    // Reads the limiter again from the start, as after a lost heartbeat.
    void Reconnect();
    // The limiter's heartbeat event came.
    void Heartbeat();
    // One watchdog period ended: without a heartbeat in it the connected limiter is lost.
    void WatchdogTick();
    // For the log: how long a period of the watchdog is.
    void SetWatchdogInterval(int Ms) { m_nWatchdogIntervalMs = Ms; }
    // Device nodes went away (Removed) or came: the connected limiter's gone is a lost one; then a connect
    // step.
    void NodesChanged(const QStringList& Removed);
    // The limiter went quiet or away: sig_Lost, and read again at the next connect step.
    void Lost();

    // --- what the receiver of sig_ConnectionRead says ---------------------------------------
    // The read is shown completely: logged once per limiter until a failure.
    // True when this was logged already (a reconnect to the same limiter without failure).
    bool Established();
    // A step of the read failed (its page has shown the message): logged once, not connected.
    void ReadFailed(const CConnectionRead& Read);
    // The read is shown (stands or failed): a connect step may start the next job.
    void ShowingEnded() { m_bConnecting = false; }
    // No limiter attached (the receiver of sig_NotAttached explained why):
    // logs Reason once until it changes, not connected, sig_ConnectFailed(Status).
    void ConnectFailed(const QString& Reason, const QString& Status = QString());

    // --- state -------------------------------------------------------------------------
    // The connection job runs or its outcome is being shown.
    bool IsConnecting() const { return m_bConnecting; }
    // The limiter read came back to edits not stored yet: it was not read over them.
    bool KeptEdits() const { return m_bKeptEdits; }
    // ... and they were made for another limiter (kept for this one when moving to it).
    bool KeptForOther() const { return m_bKeptForOther; }
    // Once per connection: whether to offer storing the kept edits now (the
    // limiter the edits were made for is back, unlocked before under Installer).
    bool TakeKeptEditsOffer(const QString& Installer);
    // The serial number of the limiter whose configuration is held, and the connected node.
    QString HeldSerial() const { return m_strHeldSerial; }
    QString ConnectedNode() const { return m_strConnectedNode; }

signals:
    // A limiter was attached and accepted: show Read (KeptEdits: the fields keep their edits).
    void sig_ConnectionRead(const std::shared_ptr<const CConnectionRead>& Read, bool KeptEdits);
    // No limiter could be attached: explain Read and call ConnectFailed.
    void sig_NotAttached(const std::shared_ptr<const CConnectionRead>& Read);
    // Not connected (Status: what to say; empty for the common "could not connect").
    void sig_ConnectFailed(const QString& Status);
    // Not connected: the limiter there is not the one chosen, or none was chosen (Status says so).
    void sig_NotChosen(const QString& Status);
    // The connected limiter went quiet or away.
    void sig_Lost();

private:
    void ConnectionDone(const std::shared_ptr<const CConnectionRead>& Read,
                        const QVector<CLimiterScan::Limiter>& Found);
    // Which of several limiters to attach (may ask); attaches it or says why none.
    void ChooseAmong(const QVector<CLimiterScan::Limiter>& Found);
    // The attach and the choice of limiter; false when not attached or not the chosen one (said why).
    bool Accept(const CConnectionRead& Read);
    // Whether to work with the limiter just read (may ask); else lets it go and says why.
    bool AcceptLimiter(const CConnectionRead& Read);
    void NotChosen(const QString& Status);
    void LogFailureOnce(const QString& Reason);

    CLimiterLink& m_Link;
    CLimiterDecider& m_Decider;
    std::function<QStringList()> m_EditedPages;
    int m_nWatchdogIntervalMs = 0;

    QString m_strWantedNode;          // the limiter chosen among several, for the next connection job
    bool m_bKeptEdits = false;        // the limiter came back and its edits were kept
    bool m_bKeptForOther = false;     // ... for another limiter than the one they were made for
    bool m_bKeepEditsForNext = false; // the person kept the edits for the limiter to attach next
    QString m_strHeldSerial;          // the limiter whose configuration the window holds
    QString m_strConnectedNode;       // node path of the connected limiter
    bool m_bConnecting = false;       // the connection job runs or its outcome is being shown
    bool m_bHeartbeat = false;
    bool m_bHeartbeatLossLogged = false; // until the next heartbeat
    QString m_strLoggedFailure;          // last connection failure reason in the log
    QString m_strLoggedConnection;       // last successful connection in the log, until a failure
};

#endif // CLIMITERCONNECTION_H

#include "climiterconnection.h"

#include "cattachedlimiter.h"
#include "cconnectionread.h"
#include "climiterlink.h"
#include "climitermodel.h"
#include "climitersession.h"
#include "climiterworker.h"

#include <QtDebug>

CLimiterConnection::CLimiterConnection(CLimiterLink& Link, CLimiterDecider& Decider,
                                       std::function<QStringList()> EditedPages, QObject* pParent)
    : QObject(pParent), m_Link(Link), m_Decider(Decider), m_EditedPages(std::move(EditedPages))
{
    // The limiter no longer answers as itself (a store or unlock found out): read it again.
    connect(&m_Link, &CLimiterLink::sig_Lost, this, &CLimiterConnection::Lost);
}

CLimiterConnection::~CLimiterConnection() {}

// ---------------------------------------------------------------- connect step and job

void CLimiterConnection::ConnectStep()
{
    if (m_bConnecting || (m_Link.IsConnected() && !m_Link.IsReconnectDue()) || m_Decider.IsAsking())
        return;
    m_bConnecting = true;
    m_Link.Lock(false);
    m_Link.BeginConnection();
    m_strConnectedNode.clear();
    auto read = std::make_shared<CConnectionRead>();
    auto found = std::make_shared<QVector<CLimiterScan::Limiter>>();
    const QString node = m_strWantedNode;
    m_strWantedNode.clear();
    const CLimiterDocument probe = m_Link.Limiter().Edited();
    m_Link.Post(
        [read, found, probe, node](CLimiterWorker& Worker)
        {
            read->Run(Worker, probe, node);
            // Among several limiters each is identified, and the next job attaches the one chosen.
            CLimiterSession& session = Worker.Session();
            if (node.isEmpty() && session.Manager().deviceCount() > 1)
            {
                *found = CLimiterScan::Scan(session);
                session.Close();
            }
        },
        [this, read, found]() { ConnectionDone(read, *found); }, CLimiterWorker::KindRead);
}

void CLimiterConnection::ConnectionDone(const std::shared_ptr<const CConnectionRead>& Read,
                                        const QVector<CLimiterScan::Limiter>& Found)
{
    if (!Found.isEmpty())
    {
        m_bConnecting = false;
        ChooseAmong(Found);
        return;
    }
    if (!Read->Attached())
    {
        emit sig_NotAttached(Read);
        m_bConnecting = false;
        return;
    }
    if (!Accept(*Read))
    {
        m_bConnecting = false;
        return;
    }
    emit sig_ConnectionRead(Read, m_bKeptEdits);
}

void CLimiterConnection::ChooseAmong(const QVector<CLimiterScan::Limiter>& Found)
{
    m_Decider.SetEditedPages(m_EditedPages());
    const CLimiterDecider::Decision decision = m_Decider.Decide(Found);
    if (decision.outcome == CLimiterDecider::Asking)
        return;
    if (decision.outcome == CLimiterDecider::Attach)
    {
        // A limiter picked from several keeps the edits, unless the person discarded them.
        m_bKeepEditsForNext = decision.edits != CLimiterDecider::EditsDiscarded;
        m_strWantedNode = decision.node;
        ConnectStep();
        return;
    }
    if (decision.outcome == CLimiterDecider::NoneFree)
    {
        ConnectFailed(tr("none of the limiters found could be identified or is free"));
        return;
    }
    NotChosen(decision.status);
}

bool CLimiterConnection::Accept(const CConnectionRead& Read)
{
    // The claim itself could not be made: the window talks to the limiter anyway, as before claims existed,
    // and says so once.
    if (!Read.m_strClaimWarning.isEmpty())
        LogFailureOnce(QStringLiteral("claim %1: %2").arg(Read.m_strNode, Read.m_strClaimWarning));
    // The window stays with its limiter: another one is taken only when the person says so.
    const QString serial = Read.m_Identity.SerialNumberText();
    const bool sameLimiter = !m_strHeldSerial.isEmpty() && m_strHeldSerial == serial;
    if (Read.Reached(CConnectionRead::StageSettings) && !AcceptLimiter(Read))
        return false;
    const bool keepForOther = !sameLimiter && m_bKeepEditsForNext;
    m_bKeepEditsForNext = false;
    // Back after a short unplug, or another limiter that the person keeps the
    // edits for: the edits not stored yet stay, and the limiter is not read over them.
    m_bKeptEdits = (sameLimiter || keepForOther) && !m_EditedPages().isEmpty() &&
                   Read.Failed() == CConnectionRead::StageDone;
    m_bKeptForOther = m_bKeptEdits && keepForOther;
    CAttachedLimiter& limiter = m_Link.Limiter();
    if (m_bKeptForOther)
        limiter.SetHeld(CAttachedLimiter::ReadConfiguration(limiter.Held(), Read));
    m_strHeldSerial = serial;
    m_strConnectedNode = Read.m_strNode;
    // Shown as if the limiter were connected (fields that change send their value).
    m_Link.Attached(Read);
    if (Read.Failed() != CConnectionRead::StageIdentity)
        m_Link.SetIdentity(Read.m_Identity);
    return true;
}

bool CLimiterConnection::AcceptLimiter(const CConnectionRead& Read)
{
    CLimiterScan::Limiter limiter;
    limiter.node = Read.m_strNode;
    limiter.identified = true;
    limiter.model = Read.m_Identity.Model();
    limiter.modelName = CLimiterModel::IsKnown(limiter.model) ? CLimiterModel::Name(limiter.model)
                                                              : QString::number(limiter.model);
    limiter.serial = Read.m_Identity.SerialNumberText();
    m_Decider.SetEditedPages(m_EditedPages());
    const CLimiterDecider::Decision decision = m_Decider.Decide({limiter});
    if (decision.outcome == CLimiterDecider::Attach)
    {
        if (decision.edits != CLimiterDecider::EditsNotAsked)
            m_bKeepEditsForNext = decision.edits == CLimiterDecider::EditsKept;
        return true;
    }
    m_Link.Post([](CLimiterWorker& Worker) { Worker.Session().Close(); }, {}, CLimiterWorker::KindCommand);
    if (decision.outcome != CLimiterDecider::Asking)
        NotChosen(decision.status);
    return false;
}

void CLimiterConnection::NotChosen(const QString& Status)
{
    m_Link.SetConnected(false);
    emit sig_NotChosen(Status);
}

// ---------------------------------------------------------------- how the showing ended

bool CLimiterConnection::Established()
{
    const CSystemInfo& info = m_Link.Identity();
    const QString model = m_Link.ModelName();
    const QString connection = QStringLiteral("%1 model %2 %3 %4 serial %5")
                                   .arg(m_strConnectedNode, QString::number(info.Model()),
                                        model.isEmpty() ? QStringLiteral("(unknown)") : model,
                                        info.FirmwareText(), info.SerialNumberText());
    // Reconnects to the same limiter without a failure in between (watchdog) are logged once.
    const bool logged = connection == m_strLoggedConnection;
    if (!logged)
    {
        m_strLoggedConnection = connection;
        qInfo().noquote() << "Connected:" << connection;
    }
    m_strLoggedFailure.clear();
    return logged;
}

void CLimiterConnection::ReadFailed(const CConnectionRead& Read)
{
    // The failing step has shown its message; the log also gets the engine's reason.
    LogFailureOnce(QStringLiteral("%1 (%2)").arg(Read.m_strMessage, Read.m_strError));
    m_strLoggedConnection.clear();
    // The job has let go of the limiter.
    m_Link.SetConnected(false);
}

void CLimiterConnection::ConnectFailed(const QString& Reason, const QString& Status)
{
    m_strLoggedConnection.clear();
    m_Link.SetConnected(false);
    LogFailureOnce(Reason);
    emit sig_ConnectFailed(Status);
}

void CLimiterConnection::LogFailureOnce(const QString& Reason)
{
    // Retried every connect step: the reason reaches the log once until it changes.
    if (Reason != m_strLoggedFailure)
    {
        m_strLoggedFailure = Reason;
        qInfo().noquote() << "Connect:" << Reason;
    }
}

bool CLimiterConnection::TakeKeptEditsOffer(const QString& Installer)
{
    // Edits kept for another limiter wait for its own unlock and store.
    const bool offer =
        m_bKeptEdits && !m_bKeptForOther && m_Link.IsConfigurableModel() && !Installer.isEmpty();
    m_bKeptEdits = false;
    return offer;
}

// ---------------------------------------------------------------- watchdog and lost limiter

void CLimiterConnection::Heartbeat()
{
    m_bHeartbeat = true;
    m_bHeartbeatLossLogged = false;
}

void CLimiterConnection::WatchdogTick()
{
    if (!m_Link.IsConnected())
        return;
    if (m_bHeartbeat)
    {
        m_bHeartbeat = false;
        return;
    }
    // A limiter that answers but never beats reconnects every few seconds;
    // the log has it once until a heartbeat comes back.
    if (!m_bHeartbeatLossLogged)
        qInfo().noquote() << "No heartbeat from the limiter for" << m_nWatchdogIntervalMs
                          << "ms; reconnecting.";
    m_bHeartbeatLossLogged = true;
    Lost();
}

void CLimiterConnection::Lost()
{
    m_Link.SetReconnectDue(true);
    emit sig_Lost();
}

void CLimiterConnection::Reconnect()
{
    Lost();
    ConnectStep();
}

void CLimiterConnection::NodesChanged(const QStringList& Removed)
{
    if (m_Link.IsConnected() && !m_strConnectedNode.isEmpty() && Removed.contains(m_strConnectedNode))
    {
        qInfo().noquote() << "Limiter node" << m_strConnectedNode << "went away; reconnecting.";
        Lost();
    }
    ConnectStep();
}

#include "cstatusmessage.h"

#include <QEvent>
#include <QStatusBar>
#include <QtDebug>

const char* const CStatusMessage::StyleFailure = "color: red;";

CStatusMessage::CStatusMessage(QStatusBar* pBar) : QObject(pBar), m_pBar(pBar)
{
    m_pBar->installEventFilter(this);
}

void CStatusMessage::Show(const QString& Text, bool Failure)
{
    m_bHolding = false;
    Put(Text, Failure);
}

void CStatusMessage::ShowConnection(const QString& Text, bool Failure)
{
    m_strConnection = Text;
    m_bConnectionFailure = Failure;
    if (!m_bHolding)
    {
        Put(Text, Failure);
        return;
    }
    // Not in view, but a support call still finds it in the log.
    if (Text != m_strLogged || Failure != m_bLoggedFailure)
    {
        m_strLogged = Text;
        m_bLoggedFailure = Failure;
        qInfo().noquote() << (Failure ? "Status (error, behind a failed store):"
                                      : "Status (behind a failed store):")
                          << Text;
    }
}

void CStatusMessage::Hold(const QString& Text, bool Failure)
{
    Put(Text, Failure);
    m_bHolding = true;
}

bool CStatusMessage::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A click on the held failure: seen, so what the connection says now takes its place.
    if (pWatched == m_pBar && pEvent->type() == QEvent::MouseButtonPress && m_bHolding)
    {
        m_bHolding = false;
        if (!m_strConnection.isEmpty())
            Put(m_strConnection, m_bConnectionFailure);
    }
    return QObject::eventFilter(pWatched, pEvent);
}

void CStatusMessage::Put(const QString& Text, bool Failure)
{
    const QString style = Failure ? QString::fromLatin1(StyleFailure) : QString();
    m_pBar->showMessage(Text);
    // A new style sheet polishes every widget of the status bar again: only when it changes.
    if (m_pBar->styleSheet() != style)
        m_pBar->setStyleSheet(style);
    m_bFailureShown = Failure;
    // A support call reads the log to learn what the user saw; a message that
    // repeats on every connect tick is written once until it changes.
    if (Text != m_strLogged || Failure != m_bLoggedFailure)
    {
        m_strLogged = Text;
        m_bLoggedFailure = Failure;
        qInfo().noquote() << (Failure ? "Status (error):" : "Status:") << Text;
    }
}

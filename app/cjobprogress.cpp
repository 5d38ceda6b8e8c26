/*
 * Shows a progress bar while reads and stores run on the limiter link and lets the user cancel
 * reads. The link announces the start and end of jobs, and two counters turn that into visibility:
 * the bar stays until the last shown job has ended, the cancel button until the last read has.
 * Both signals have to come in pairs with the same kind, or the counters drift and the widget
 * hides too early or not at all.
 */
#include "cjobprogress.h"

#include "climiterlink.h"
#include "climiterworker.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QProgressBar>
#include <QShortcut>
#include <QToolButton>

CJobProgress::CJobProgress(CLimiterLink& Link, QWidget* pParent) : QWidget(pParent), m_Link(Link)
{
    setObjectName(QStringLiteral("widgetLimiterProgress"));
    QHBoxLayout* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pBar = new QProgressBar(this);
    m_pBar->setObjectName(QStringLiteral("progressBarLimiter"));
    m_pBar->setTextVisible(true);
    m_pBar->setMinimumWidth(220);
    pLayout->addWidget(m_pBar);
    m_pCancel = new QToolButton(this);
    m_pCancel->setObjectName(QStringLiteral("toolButtonCancelRead"));
    m_pCancel->setText(tr("Cancel"));
    m_pCancel->setToolTip(tr("Stop reading from the limiter (Escape)"));
    pLayout->addWidget(m_pCancel);
    connect(m_pCancel, &QToolButton::clicked, this, &CJobProgress::slot_CancelRead);
    // On the window, so Escape works wherever the focus is.
    QShortcut* pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), pParent);
    connect(pEscape, &QShortcut::activated, this, &CJobProgress::slot_CancelRead);
    connect(&m_Link.Worker(), &CLimiterWorker::sig_Progress, this, &CJobProgress::slot_Progress);
    connect(&m_Link, &CLimiterLink::sig_JobPosted, this, &CJobProgress::slot_JobPosted);
    connect(&m_Link, &CLimiterLink::sig_JobEnded, this, &CJobProgress::slot_JobEnded);
    m_pCancel->hide();
    hide();
}

void CJobProgress::slot_JobPosted(int Kind)
{
    // Single commands come and go too fast to show.
    if (Kind == CLimiterWorker::KindCommand)
        return;
    // Only the first job resets the bar; one queued behind it leaves the running display alone.
    // With a read and a store posted the counter goes 1, 2, and the bar hides at the second end.
    // The range 0 to 0 makes the bar a busy indicator.
    if (m_nShown++ == 0)
    {
        m_pBar->setRange(0, 0);
        m_pBar->setFormat(QString());
        show();
    }
    if (Kind == CLimiterWorker::KindRead && m_nReads++ == 0)
        m_pCancel->show();
}

void CJobProgress::slot_JobEnded(int Kind)
{
    if (Kind == CLimiterWorker::KindCommand)
        return;
    // The kind is tested first, so the end of a store does not reach the decrement of m_nReads.
    if (Kind == CLimiterWorker::KindRead && --m_nReads == 0)
        m_pCancel->hide();
    if (--m_nShown == 0)
        hide();
}

void CJobProgress::slot_Progress(const QString& Text, int N, int M)
{
    // A busy bar until a step says how many there are.
    m_pBar->setRange(0, M > 0 ? M : 0);
    if (M > 0)
        m_pBar->setValue(N);
    m_pBar->setFormat(M > 0 ? QStringLiteral("%1 %2/%3").arg(Text).arg(N).arg(M) : Text);
}

void CJobProgress::slot_CancelRead()
{
    // Escape is bound to the window and arrives even while the button is hidden, so a press with
    // no read posted is dropped here.
    if (m_nReads > 0)
        m_Link.Worker().CancelRead();
}

#include "cjobprogress.h"

#include "cappdatahandler.h"
#include "climitercontrol.h"
#include "climiterdocument.h"
#include "climitertransfer.h"
#include "climiterworker.h"
#include "csettinglist.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QProgressBar>
#include <QShortcut>
#include <QToolButton>

#include <memory>

CJobProgress::CJobProgress(CLimiterWorker& Worker, QWidget* pParent) : QWidget(pParent), m_Worker(Worker)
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
    connect(&m_Worker, &CLimiterWorker::sig_Progress, this, &CJobProgress::slot_Progress);
    m_pCancel->hide();
    hide();
}

void CJobProgress::Post(std::function<void(CLimiterWorker&)> Work, std::function<void()> Done, int Kind)
{
    // Single commands come and go too fast to show.
    const bool shown = Kind != CLimiterWorker::KindCommand;
    const bool read = Kind == CLimiterWorker::KindRead;
    if (shown && m_nShown++ == 0)
    {
        m_pBar->setRange(0, 0);
        m_pBar->setFormat(QString());
        show();
    }
    if (read && m_nReads++ == 0)
        m_pCancel->show();
    m_Worker.Post(
        std::move(Work),
        [this, shown, read, Done = std::move(Done)]()
        {
            if (shown)
                Ended(read);
            if (Done)
                Done();
        },
        static_cast<CLimiterWorker::Kind>(Kind));
}

void CJobProgress::PostLive(int Field, const CLimiterDocument& Document, int Model)
{
    m_Worker.PostLive(Field,
                      [Field, Document, Model](CLimiterWorker& Worker)
                      {
                          CLimiterControl& control = Worker.Control();
                          return control.Send(static_cast<CLimiterControl::Field>(Field), Document, Model)
                                     ? QString()
                                     : control.LastError();
                      });
}

void CJobProgress::Ended(bool Read)
{
    if (Read && --m_nReads == 0)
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
    if (m_nReads > 0)
        m_Worker.CancelRead();
}

/*
 * Fills the status bar's limiter field, made of a demo badge and a connection label. Explain turns
 * what a connect attempt learnt into a short text and a joined detail; ShowLimiter, ShowFailure
 * and ShowText then go through Show, which sets text, tooltip and colour together so that nothing
 * of the previous state stays behind. The kept model name decides whether a language change may
 * rebuild the connection text, so it is set only while a limiter is shown.
 */
#include "cconnectionstatus.h"

#include "climitersession.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace
{
const char* const StyleNormal = "color: black;";
const char* const StyleFailure = "color: red;";
const char* const StyleDemo = "color: white; background-color: #c05000; font: bold; padding: 0px 6px;";
} // namespace

CConnectionStatus::CConnectionStatus(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("widgetConnectionStatus"));
    QHBoxLayout* pLayout = new QHBoxLayout(this);
    // The rightmost field of the status bar: keeps the serial number off the window's edge.
    pLayout->setContentsMargins(0, 0, fontMetrics().averageCharWidth(), 0);
    m_pLabelDemo = new QLabel(this);
    m_pLabelDemo->setObjectName(QStringLiteral("labelDemoBadge"));
    m_pLabelDemo->setStyleSheet(QString::fromLatin1(StyleDemo));
    m_pLabelDemo->hide();
    m_pLabelConnection = new QLabel(this);
    m_pLabelConnection->setObjectName(QStringLiteral("labelConnection"));
    m_pLabelConnection->setStyleSheet(QString::fromLatin1(StyleNormal));
    m_pLabelConnection->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pLayout->addWidget(m_pLabelDemo);
    pLayout->addWidget(m_pLabelConnection);
    ApplyCaptions();
}

CConnectionStatus::~CConnectionStatus() {}

QString CConnectionStatus::UdevRulePath()
{
    return QString::fromLatin1(ZELVO_UDEV_RULE);
}

// One cause gives the short text, tested in the order busy, no permission, listing failed, found
// but not opened, nothing found. The detail can hold several reasons: with Busy and Permission
// both set, the text says the limiter is in use while the detail still names the udev rule.
CConnectionStatus::Failure CConnectionStatus::Explain(bool Listed, const QStringList& Diagnostics,
                                                      bool Permission, bool Found, const QString& Error,
                                                      bool Busy)
{
    Failure failure;
    QStringList details;
    if (!Listed)
        details << tr("the HID interfaces could not be listed");
    // Must come before the attach's reason is weighed: with one diagnostic and a limiter neither
    // found nor busy, that reason is dropped, while with an empty list it becomes the first
    // detail.
    details << Diagnostics;
    // The attach's own reason says more than the listing only when it found a limiter.
    if (!Error.isEmpty() && (Found || Busy || details.isEmpty()) && !details.contains(Error))
        details << Error;
    if (Busy)
        failure.text = tr("The Limiter is in use by another program.");
    else if (Permission)
        failure.text =
            tr("No access to the Limiter: install the udev rule %1, then plug the Limiter in again.")
                .arg(UdevRulePath());
    else if (!Listed)
        failure.text = tr("The USB devices could not be listed.");
    else if (Found)
        failure.text = tr("The Limiter could not be opened.");
    else if (CLimiterSession::InsideWsl())
    {
        failure.text =
            tr("No Limiter found: in WSL, attach it first with \"usbipd attach --wsl\" in Windows.");
        details << CLimiterSession::WslAttachHint();
    }
    else
        failure.text = tr("No Limiter found: check the USB cable.");
    if (Permission)
        details << tr("install %1 for access as a user").arg(UdevRulePath());
    failure.detail = details.join(QStringLiteral("; "));
    if (failure.detail.isEmpty())
        failure.detail = tr("no limiter found");
    return failure;
}

void CConnectionStatus::ShowDemo(bool Demo)
{
    m_pLabelDemo->setVisible(Demo);
}

bool CConnectionStatus::IsDemoShown() const
{
    // Asks for the badge's own hidden flag, because isVisible would also be false while the window
    // around it is not shown yet.
    return !m_pLabelDemo->isHidden();
}

void CConnectionStatus::ShowLimiter(const QString& Model, const QString& Serial)
{
    m_strModel = Model;
    m_strSerial = Serial;
    Show(tr("%1, serial number %2").arg(Model, Serial), QString(), false);
}

void CConnectionStatus::ShowFailure(const Failure& Reason)
{
    // Without this a language change would make ApplyCaptions put the last limiter's name over the
    // failure. The serial number may stay, since it is used only together with a model.
    m_strModel.clear();
    Show(Reason.text, Reason.detail, true);
}

void CConnectionStatus::ShowText(const QString& Text, const QString& Detail)
{
    m_strModel.clear();
    Show(Text, Detail, false);
}

void CConnectionStatus::Show(const QString& Text, const QString& Detail, bool Failed)
{
    m_pLabelConnection->setText(Text);
    m_pLabelConnection->setToolTip(Detail.isEmpty() ? Text : Detail);
    m_pLabelConnection->setStyleSheet(QString::fromLatin1(Failed ? StyleFailure : StyleNormal));
}

QString CConnectionStatus::Text() const
{
    return m_pLabelConnection->text();
}

void CConnectionStatus::ApplyCaptions()
{
    m_pLabelDemo->setText(tr("Demo"));
    m_pLabelDemo->setToolTip(tr("A simulated Limiter: nothing is stored in a real one."));
    // Empty during construction and after a failure or a plain text, so then only the badge is
    // translated again.
    if (!m_strModel.isEmpty())
        ShowLimiter(m_strModel, m_strSerial);
}

void CConnectionStatus::changeEvent(QEvent* pEvent)
{
    QWidget::changeEvent(pEvent);
    if (pEvent->type() == QEvent::LanguageChange)
        ApplyCaptions();
}

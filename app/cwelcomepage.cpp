#include "cwelcomepage.h"

#include "climitermodel.h"
#include "climitertransfer.h"
#include "cloginname.h"
#include "cpagehost.h"
#include "cuserprompts.h"
#include "ui_welcomepage.h"

#include <QLocale>

namespace
{
const char* const UserdataDateTimeFormat = "dddd, dd MMMM yyyy  hh:mm:ss";
} // namespace

CWelcomePage::CWelcomePage(CPageHost& Host, QWidget* pParent)
    : CConfigurationPage(Host, pParent), m_ui(new Ui::CWelcomePage)
{
    m_ui->setupUi(this);
    m_ui->labelUserdataTimestamp->clear();
    m_ui->labelUserdataUsername->clear();
}

CWelcomePage::~CWelcomePage() {}

void CWelcomePage::SetLocked(bool Locked, bool CanUnlock)
{
    m_ui->pushButtonUnlock->setEnabled(Locked && CanUnlock);
}

bool CWelcomePage::Retrieve()
{
    if (!Host().IsConnected())
        return false;
    if (!CLimiterModel::ConfigurableThroughUsb(Host().Model()))
    {
        m_bNotConfigurable = true;
        m_ui->labelUserdataTimestamp->setText(tr("This Limiter model cannot be configured through USB."));
        m_ui->labelUserdataUsername->clear();
        return true;
    }
    m_bNotConfigurable = false;
    QDateTime stamp;
    QString name;
    if (!Host().Transfer().ReadUserdata(stamp, name))
    {
        Host().ReportFailure(Host().Transfer().Message());
        return false;
    }
    // A limiter that never received user data answers with a date that does not exist.
    m_ui->labelUserdataTimestamp->setText(
        stamp.isValid() ? QLocale().toString(stamp, QLatin1String(UserdataDateTimeFormat)) : QString());
    m_ui->labelUserdataUsername->setText(name);
    return true;
}

void CWelcomePage::Retranslate()
{
    // The labels hold what the limiter reported, or a message in the old language.
    const QString stamp = m_ui->labelUserdataTimestamp->text();
    const QString name = m_ui->labelUserdataUsername->text();
    const bool notConfigurable = m_bNotConfigurable;
    m_ui->retranslateUi(this);
    m_ui->labelUserdataTimestamp->setText(
        notConfigurable ? tr("This Limiter model cannot be configured through USB.") : stamp);
    m_ui->labelUserdataUsername->setText(name);
}

QString CWelcomePage::AskInstallerName(bool* pAccepted)
{
    const QString suggestion = m_strLastInstaller.isEmpty() ? CLoginName::FullName() : m_strLastInstaller;
    return Host().Prompts().GetText(
        Host().DialogParent(), tr("Unlock the limiter"),
        tr("The Limiter records who changes its settings.\nName of the certified installer:"), suggestion,
        pAccepted);
}

void CWelcomePage::on_pushButtonUnlock_clicked()
{
    if (!Host().IsConnected())
        return;
    const quint64 serial = Host().ConnectionSerial();
    bool accepted = false;
    const QString name = AskInstallerName(&accepted).trimmed();
    if (!accepted)
        return;
    if (name.isEmpty())
    {
        Host().ReportFailure(tr("An installer name is required to unlock the Limiter."));
        return;
    }
    m_strLastInstaller = name;
    Host().Unlock(name, serial);
}

void CWelcomePage::on_pushButtonExportReport_clicked()
{
    Host().ExportReport();
}

void CWelcomePage::on_pushButtonPrintReport_clicked()
{
    Host().PrintReport();
}

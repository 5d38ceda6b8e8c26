#include "cwelcomepage.h"

#include "cattachedlimiter.h"
#include "cconnectionread.h"
#include "climitermodel.h"
#include "climitertransfer.h"
#include "cloginname.h"
#include "cpagehost.h"
#include "cuserprompts.h"
#include "cwindowsettings.h"
#include "ui_welcomepage.h"

#include <QLocale>

namespace
{
// The date as the language writes it in full; the time on the 24-hour clock, as the limiter keeps it.
const char* const UserdataTimeFormat = "hh:mm:ss";
} // namespace

CWelcomePage::CWelcomePage(CPageHost& Host, QWidget* pParent)
    : CConfigurationPage(Host, pParent), ui(new Ui::CWelcomePage)
{
    ui->setupUi(this);
    ui->labelUserdataTimestamp->clear();
    ui->labelUserdataUsername->clear();
    EnableLimiterActions(false);
    // A store that wrote the installer's name leaves the record the limiter now keeps.
    connect(&Host.Limiter(), &CAttachedLimiter::sig_RecordChanged, this, &CWelcomePage::ShowRecord);
}

CWelcomePage::~CWelcomePage() {}

void CWelcomePage::ShowRecord(const QDateTime& Stamp, const QString& Name)
{
    // A limiter that never received user data answers with a date that does not exist.
    ui->labelUserdataTimestamp->setText(
        Stamp.isValid() ? QLocale().toString(Stamp.date(), QLocale::LongFormat) + QStringLiteral("  ") +
                              QLocale().toString(Stamp.time(), QLatin1String(UserdataTimeFormat))
                        : QString());
    ui->labelUserdataUsername->setText(Name);
}

void CWelcomePage::SetLocked(bool Locked, bool CanUnlock)
{
    ui->pushButtonUnlock->setEnabled(Locked && CanUnlock);
}

bool CWelcomePage::ShowRetrieved(const CConnectionRead& Read)
{
    if (!CLimiterModel::ConfigurableThroughUsb(Host().Model()))
    {
        ShowNotConfigurable(true);
        ui->labelUserdataTimestamp->setText(tr("This Limiter model cannot be configured through USB."));
        ui->labelUserdataUsername->clear();
        return true;
    }
    ShowNotConfigurable(false);
    if (Read.Failed() == CConnectionRead::StageUserdata)
    {
        Host().ReportFailure(Read.m_strMessage);
        return false;
    }
    ShowRecord(Read.m_UserdataStamp, Read.m_strUserdataName);
    EnableLimiterActions(true);
    return true;
}

void CWelcomePage::ClearOnDisconnect()
{
    EnableLimiterActions(false);
}

void CWelcomePage::EnableLimiterActions(bool Enable)
{
    // The report and the comparison read the connected limiter: without one they could only refuse.
    ui->pushButtonExportReport->setEnabled(Enable);
    ui->pushButtonPrintReport->setEnabled(Enable);
    ui->pushButtonCompareWithFile->setEnabled(Enable);
}

void CWelcomePage::Retranslate()
{
    // The labels hold what the limiter reported, or a message in the old language.
    const QString stamp = ui->labelUserdataTimestamp->text();
    const QString name = ui->labelUserdataUsername->text();
    const bool notConfigurable = m_bNotConfigurable;
    ui->retranslateUi(this);
    ui->labelUserdataTimestamp->setText(
        notConfigurable ? tr("This Limiter model cannot be configured through USB.") : stamp);
    ui->labelUserdataUsername->setText(name);
}

void CWelcomePage::ShowNotConfigurable(bool NotConfigurable)
{
    // The message stands alone as a sentence: "last configured on:" and
    // "by certified installer:" would only make it read wrong.
    m_bNotConfigurable = NotConfigurable;
    ui->labelLastConfiguredCaption->setVisible(!NotConfigurable);
    ui->labelInstallerCaption->setVisible(!NotConfigurable);
    ui->labelUserdataUsername->setVisible(!NotConfigurable);
}

QString CWelcomePage::AskInstallerName(bool* pAccepted)
{
    // The installer who last unlocked a limiter on this computer is the likely one; the login name before
    // that.
    const QString last = CWindowSettings::LastInstaller();
    const QString suggestion = last.isEmpty() ? CLoginName::FullName() : last;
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
    CWindowSettings::RememberInstaller(name);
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

void CWelcomePage::on_pushButtonCompareWithFile_clicked()
{
    Host().CompareWithFile();
}

void CWelcomePage::on_pushButtonHistory_clicked()
{
    Host().ShowHistory();
}

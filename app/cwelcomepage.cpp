#include "cwelcomepage.h"

#include "cattachedlimiter.h"
#include "cconnectionread.h"
#include "climiterlink.h"
#include "climitermodel.h"
#include "climitertransfer.h"
#include "cloginname.h"
#include "cuserprompts.h"
#include "cwindowservices.h"
#include "cwindowsettings.h"
#include "ui_welcomepage.h"

#include <QLocale>

namespace
{
// The date as the language writes it in full; the time on the 24-hour clock, as the limiter keeps it.
const char* const UserdataTimeFormat = "hh:mm:ss";
} // namespace

CWelcomePage::CWelcomePage(CLimiterLink& Link, CWindowServices& Services, QWidget* pParent)
    : CConfigurationPage(Link, Services, pParent), ui(new Ui::CWelcomePage)
{
    ui->setupUi(this);
    ui->labelUserdataTimestamp->clear();
    ui->labelUserdataUsername->clear();
    EnableLimiterActions(false);
    // A store that wrote the installer's name leaves the record the limiter now keeps.
    connect(&Link.Limiter(), &CAttachedLimiter::sig_RecordChanged, this, &CWelcomePage::ShowRecord);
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
    if (!CLimiterModel::ConfigurableThroughUsb(Link().Model()))
    {
        ShowNotConfigurable(true);
        ui->labelUserdataTimestamp->setText(tr("This Limiter model cannot be configured through USB."));
        ui->labelUserdataUsername->clear();
        return true;
    }
    ShowNotConfigurable(false);
    if (Read.Failed() == CConnectionRead::StageUserdata)
    {
        ReportFailure(Read.m_strMessage);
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
    return Services().Prompts().GetText(
        Services().DialogParent(), tr("Unlock the limiter"),
        tr("The Limiter records who changes its settings.\nName of the certified installer:"), suggestion,
        pAccepted);
}

void CWelcomePage::on_pushButtonUnlock_clicked()
{
    if (!Link().IsConnected())
        return;
    const quint64 serial = Link().ConnectionSerial();
    bool accepted = false;
    const QString name = AskInstallerName(&accepted).trimmed();
    if (!accepted)
        return;
    if (name.isEmpty())
    {
        ReportFailure(tr("An installer name is required to unlock the Limiter."));
        return;
    }
    CWindowSettings::RememberInstaller(name);
    Link().Unlock(name, serial);
}

void CWelcomePage::on_pushButtonExportReport_clicked()
{
    emit sig_Requested(RequestExportReport);
}

void CWelcomePage::on_pushButtonPrintReport_clicked()
{
    emit sig_Requested(RequestPrintReport);
}

void CWelcomePage::on_pushButtonCompareWithFile_clicked()
{
    emit sig_Requested(RequestCompareWithFile);
}

void CWelcomePage::on_pushButtonHistory_clicked()
{
    emit sig_Requested(RequestHistory);
}

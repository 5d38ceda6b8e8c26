#include "cbypasspage.h"

#include "cpagehost.h"
#include "climitermodel.h"
#include "csysteminfo.h"
#include "ui_bypasspage.h"

CBypassPage::CBypassPage(CPageHost& Host, QWidget* pParent) : CConfigurationPage(Host, pParent), m_ui(new Ui::CBypassPage)
{
    m_ui->setupUi(this);
    m_ui->scrollAreaBypasses->FixBackgroundcolorScrollArea();
    m_ui->pushButtonStoreBypasses->setText(tr("&Store settings"));
    m_ui->stackedWidgetBypass->setCurrentWidget(m_ui->pageBypassBeingRetrieved);
}

CBypassPage::~CBypassPage() {}

void CBypassPage::Retranslate()
{
    m_ui->retranslateUi(this);
}

void CBypassPage::ConfigureForModel(const CSystemInfo& Info)
{
    m_ui->stackedWidgetBypass->setCurrentWidget(CLimiterModel::HasCalendar(Info.Model()) ? m_ui->pageBypass
                                                                                       : m_ui->pageBypassNotSupported);
}

void CBypassPage::SetLocked(bool Locked, bool CanUnlock)
{
    Q_UNUSED(CanUnlock);
    m_ui->scrollAreaWidgetBypasses->setEnabled(!Locked);
    m_ui->pushButtonStoreBypasses->setEnabled(!Locked);
}

bool CBypassPage::Retrieve()
{
    return Host().IsConnected();
}

void CBypassPage::on_pushButtonStoreBypasses_clicked()
{
    Host().StoreAllSettings();
}

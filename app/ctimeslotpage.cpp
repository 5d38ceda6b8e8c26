#include "ctimeslotpage.h"

#include "cpagehost.h"
#include "climitermodel.h"
#include "csysteminfo.h"
#include "ui_timeslotpage.h"

CTimeslotPage::CTimeslotPage(CPageHost& Host, QWidget* pParent) : CConfigurationPage(Host, pParent), m_ui(new Ui::CTimeslotPage)
{
    m_ui->setupUi(this);
    m_ui->pushButtonStoreTimeslots->setText(tr("&Store settings"));
    m_ui->stackedWidgetTimeslot->setCurrentWidget(m_ui->pageTimeslotBeingRetrieved);
}

CTimeslotPage::~CTimeslotPage() {}

void CTimeslotPage::Retranslate()
{
    m_ui->retranslateUi(this);
}

void CTimeslotPage::ConfigureForModel(const CSystemInfo& Info)
{
    m_ui->stackedWidgetTimeslot->setCurrentWidget(CLimiterModel::HasCalendar(Info.Model())
                                                      ? m_ui->pageTimeslot
                                                      : m_ui->pageTimeslotNotSupported);
}

void CTimeslotPage::SetLocked(bool Locked, bool CanUnlock)
{
    Q_UNUSED(CanUnlock);
    m_ui->scrollAreaWidgetTimeslots->setEnabled(!Locked);
    m_ui->pushButtonStoreTimeslots->setEnabled(!Locked);
}

bool CTimeslotPage::Retrieve()
{
    return Host().IsConnected();
}

void CTimeslotPage::on_pushButtonStoreTimeslots_clicked()
{
    Host().StoreAllSettings();
}

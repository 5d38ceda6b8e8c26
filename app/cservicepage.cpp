#include "cservicepage.h"

#include "cpagehost.h"
#include "ui_servicepage.h"

CServicePage::CServicePage(CPageHost& Host, QWidget* pParent) : CConfigurationPage(Host, pParent), m_ui(new Ui::CServicePage)
{
    m_ui->setupUi(this);
}

CServicePage::~CServicePage() {}

void CServicePage::Retranslate()
{
    m_ui->retranslateUi(this);
}

QVector<uint8_t> CServicePage::EventCodes() const
{
    return {EV_MIC_MICDETECTOR};
}

void CServicePage::HandleEvent(const ev_event_t& Event)
{
    if (Event.code == EV_MIC_MICDETECTOR)
        m_ui->label_ZELVO_MIC_DETECT_ADC->setText(QString::number(Event.SignedData()));
}

#include "cpeaklimiterpage.h"

#include "cpagehost.h"
#include "ui_peaklimiterpage.h"

CPeakLimiterPage::CPeakLimiterPage(CPageHost& Host, QWidget* pParent) : CConfigurationPage(Host, pParent), m_ui(new Ui::CPeakLimiterPage)
{
    m_ui->setupUi(this);
    m_ui->pushButtonStorePeakLimiterSettings->setText(tr("&Store settings"));
    m_ui->labelSpeechLimiterWarning->hide();
}

CPeakLimiterPage::~CPeakLimiterPage() {}

void CPeakLimiterPage::Retranslate()
{
    m_ui->retranslateUi(this);
}

void CPeakLimiterPage::SetLocked(bool Locked, bool CanUnlock)
{
    Q_UNUSED(CanUnlock);
    if (Locked)
        m_ui->labelSpeechLimiterWarning->hide();
    setEnabled(!Locked);
    m_ui->pushButtonStorePeakLimiterSettings->setEnabled(!Locked);
}

void CPeakLimiterPage::on_pushButtonStorePeakLimiterSettings_clicked()
{
    Host().StoreAllSettings();
}

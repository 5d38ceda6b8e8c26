#include "cservice2page.h"

#include "cpagehost.h"
#include "ui_service2page.h"

CService2Page::CService2Page(CPageHost& Host, QWidget* pParent) : CConfigurationPage(Host, pParent), m_ui(new Ui::CService2Page)
{
    m_ui->setupUi(this);
}

CService2Page::~CService2Page() {}

void CService2Page::Retranslate()
{
    m_ui->retranslateUi(this);
}

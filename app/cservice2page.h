#ifndef CSERVICE2PAGE_H
#define CSERVICE2PAGE_H

#include "cconfigurationpage.h"

#include <memory>

namespace Ui
{
class CService2Page;
}

// Second service page: the list of daylight-saving and other service events.
class CService2Page : public CConfigurationPage
{
    Q_OBJECT

public:
    explicit CService2Page(CPageHost& Host, QWidget* pParent = nullptr);
    ~CService2Page() override;

    QString TabButtonName() const override { return QStringLiteral("toolButtonTabDEBUG2"); }
    void Retranslate() override;

private:
    std::unique_ptr<Ui::CService2Page> m_ui;
};

#endif // CSERVICE2PAGE_H

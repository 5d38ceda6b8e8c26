#ifndef CSERVICEPAGE_H
#define CSERVICEPAGE_H

#include "cconfigurationpage.h"

#include <memory>

namespace Ui
{
class CServicePage;
}

// Service page: the limiter's internal levels, the level plot and the service commands.
class CServicePage : public CConfigurationPage
{
    Q_OBJECT

public:
    explicit CServicePage(CPageHost& Host, QWidget* pParent = nullptr);
    ~CServicePage() override;

    QString TabButtonName() const override { return QStringLiteral("toolButtonTabDEBUG"); }
    QVector<uint8_t> EventCodes() const override;
    void HandleEvent(const ev_event_t& Event) override;
    void Retranslate() override;

private:
    std::unique_ptr<Ui::CServicePage> m_ui;
};

#endif // CSERVICEPAGE_H

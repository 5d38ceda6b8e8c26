#ifndef CTIMESLOTPAGE_H
#define CTIMESLOTPAGE_H

#include "cconfigurationpage.h"

#include <memory>

namespace Ui
{
class CTimeslotPage;
}

// The weekly timeslot table, on models with a calendar.
class CTimeslotPage : public CConfigurationPage
{
    Q_OBJECT

public:
    explicit CTimeslotPage(CPageHost& Host, QWidget* pParent = nullptr);
    ~CTimeslotPage() override;

    QString TabButtonName() const override { return QStringLiteral("toolButtonTabTimeslotSettings"); }
    void ConfigureForModel(const CSystemInfo& Info) override;
    void SetLocked(bool Locked, bool CanUnlock) override;
    RetrieveStep RetrieveOrder() const override { return RetrieveTimeslots; }
    bool Retrieve() override;
    StoreStep StoreOrder() const override { return StoreTimeslots; }
    void Retranslate() override;

private slots:
    void on_pushButtonStoreTimeslots_clicked();

private:
    std::unique_ptr<Ui::CTimeslotPage> m_ui;
};

#endif // CTIMESLOTPAGE_H

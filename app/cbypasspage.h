#ifndef CBYPASSPAGE_H
#define CBYPASSPAGE_H

#include "cconfigurationpage.h"

#include <memory>

namespace Ui
{
class CBypassPage;
}

// The bypass calendar, on models with a calendar.
class CBypassPage : public CConfigurationPage
{
    Q_OBJECT

public:
    explicit CBypassPage(CPageHost& Host, QWidget* pParent = nullptr);
    ~CBypassPage() override;

    QString TabButtonName() const override { return QStringLiteral("toolButtonTabBypassCalender"); }
    void ConfigureForModel(const CSystemInfo& Info) override;
    void SetLocked(bool Locked, bool CanUnlock) override;
    RetrieveStep RetrieveOrder() const override { return RetrieveBypasses; }
    bool Retrieve() override;
    StoreStep StoreOrder() const override { return StoreBypasses; }
    void Retranslate() override;

private slots:
    void on_pushButtonStoreBypasses_clicked();

private:
    std::unique_ptr<Ui::CBypassPage> m_ui;
};

#endif // CBYPASSPAGE_H

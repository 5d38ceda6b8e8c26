#ifndef CLIMITERSETTINGSPAGE_H
#define CLIMITERSETTINGSPAGE_H

#include "cconfigurationpage.h"

#include <memory>

namespace Ui
{
class CLimiterSettingsPage;
}

class QDial;
class QStyle;

// The limiter's main settings: ranges, threshold and sound level with their
// dials, switches, live-music and acquisition settings; also the computer's
// clock with the clock synchronisation and the configuration-file buttons.
class CLimiterSettingsPage : public CConfigurationPage
{
    Q_OBJECT

public:
    explicit CLimiterSettingsPage(CPageHost& Host, QWidget* pParent = nullptr);
    ~CLimiterSettingsPage() override;

    QString TabButtonName() const override { return QStringLiteral("toolButtonTabLimiterSettings"); }
    void ConfigureForModel(const CSystemInfo& Info) override;
    void SetLocked(bool Locked, bool CanUnlock) override;
    RetrieveStep RetrieveOrder() const override { return RetrieveSettings; }
    bool Retrieve() override;
    StoreStep StoreOrder() const override { return StoreSettings; }
    void ClockTick() override;
    void Retranslate() override;

    // Model configurations.
    void ConfigureForLimiter();
    void ConfigureForLock();

private slots:
    void on_pushButtonStoreLimiterSettings_clicked();
    void on_pushButtonSyncTime_clicked();

private:
    void SetUpDials();

    std::unique_ptr<Ui::CLimiterSettingsPage> m_ui;
    QStyle* m_pDialStyle = nullptr; // shared by the four dials, owned by the page
    QDial* m_pDialThresholdRange = nullptr;
    QDial* m_pDialOutputRange = nullptr;
    QDial* m_pDialLimiterThreshold = nullptr;
    QDial* m_pDialLimiterOutput = nullptr;
};

#endif // CLIMITERSETTINGSPAGE_H

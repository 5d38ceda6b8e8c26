#ifndef CPEAKLIMITERPAGE_H
#define CPEAKLIMITERPAGE_H

#include "cconfigurationpage.h"

#include <memory>

namespace Ui
{
class CPeakLimiterPage;
}

// Settings of the peak limiter, on limiters that have one.
class CPeakLimiterPage : public CConfigurationPage
{
    Q_OBJECT

public:
    explicit CPeakLimiterPage(CPageHost& Host, QWidget* pParent = nullptr);
    ~CPeakLimiterPage() override;

    QString TabButtonName() const override { return QStringLiteral("toolButtonTabPeakLimiterSettings"); }
    void SetLocked(bool Locked, bool CanUnlock) override;
    void Retranslate() override;

private slots:
    void on_pushButtonStorePeakLimiterSettings_clicked();

private:
    std::unique_ptr<Ui::CPeakLimiterPage> m_ui;
};

#endif // CPEAKLIMITERPAGE_H

#ifndef CPEAKLIMITERPAGE_H
#define CPEAKLIMITERPAGE_H

#include "cattachedlimiter.h"
#include "cconfigurationpage.h"

#include <memory>

namespace Ui
{
class CPeakLimiterPage;
}

// Settings of the peak limiter, on limiters that have one. Every change goes
// to the limiter at once; the limiter never reports these values back.
class CPeakLimiterPage : public CConfigurationPage
{
    Q_OBJECT

public:
    explicit CPeakLimiterPage(CLimiterLink& Link, CWindowServices& Services, QWidget* pParent = nullptr);
    ~CPeakLimiterPage() override;

    QString TabButtonName() const override { return QStringLiteral("toolButtonTabPeakLimiterSettings"); }
    void SetLocked(bool Locked, bool CanUnlock) override;
    void SettingStored(int Index) override;
    void Stored(int Step) override;
    void Retranslate() override;

    // The document's peak-limiter values into the fields, without their change
    // handlers and without live commands (they go out with the next store).
    void ShowDocument();
    // The fields into the document.
    void UpdateDocument();
    bool CollectFields(int* pInvalidBypass) override;
    int EditedPart() const override { return CAttachedLimiter::PartPeakLimiter; }
    void ApplyFields(const CConfigFile::Loaded& Groups) override;

private slots:
    void on_pushButtonStorePeakLimiterSettings_clicked();
    void on_doubleSpinBoxSpeechLimiterThresholdOffset_valueChanged(double Value);
    void on_doubleSpinBoxSpeechLimiterTriggerLevel_valueChanged(double Value);
    void on_doubleSpinBoxSpeechLimiterReductionLevel_valueChanged(double Value);
    void on_spinBoxSpeechLimiterAttackTime_valueChanged(int Value);
    void on_spinBoxSpeechLimiterReleaseTime_valueChanged(int Value);
    void on_groupBoxPeakLimiterSettings_clicked(bool Checked);
    void on_spinBoxSpeechLimiterLinearShrinkPerMinute_valueChanged(int Value);

private:
    // While connected: shows the warning and sends the live value (a CLimiterControl::Field).
    void SendLive(int Field);

    std::unique_ptr<Ui::CPeakLimiterPage> ui;
    bool m_bUnsent = false; // the fields show values the limiter was not sent
};

#endif // CPEAKLIMITERPAGE_H

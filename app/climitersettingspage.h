#ifndef CLIMITERSETTINGSPAGE_H
#define CLIMITERSETTINGSPAGE_H

#include "cattachedlimiter.h"
#include "cconfigurationpage.h"

#include <memory>

namespace Ui
{
class CLimiterSettingsPage;
}

class CSettingList;
class QDial;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QStyle;

// The limiter's main settings: ranges, threshold and sound level with their
// dials, switches, live-music and acquisition settings; also the computer's
// clock with the clock synchronisation and the configuration-file buttons.
//
// The fields are filled from the window's document, the document from the
// limiter's settings list; the store-all sequence takes the fields into the
// document (CollectFields) and writes the document's values entry by entry.
class CLimiterSettingsPage : public CConfigurationPage
{
    Q_OBJECT

public:
    explicit CLimiterSettingsPage(CLimiterLink& Link, CWindowServices& Services, QWidget* pParent = nullptr);
    ~CLimiterSettingsPage() override;

    QString TabButtonName() const override { return QStringLiteral("toolButtonTabLimiterSettings"); }
    void ConfigureForModel(const CSystemInfo& Info) override;
    void SetLocked(bool Locked, bool CanUnlock) override;
    RetrieveStep RetrieveOrder() const override { return RetrieveSettings; }
    bool ShowRetrieved(const CConnectionRead& Read) override;
    void Stored(int Step) override;
    QVector<uint8_t> EventCodes() const override;
    void HandleEvent(const ev_event_t& Event) override;
    void ClockTick() override;
    void Retranslate() override;
    void ClearOnDisconnect() override;
    void ResumeKeptEdits() override;

    // Model configurations.
    void ConfigureForLimiter();
    void ConfigureForLock();
    // A settings list read from the limiter into the document and the fields;
    // false when the document cannot take it.
    bool ShowSettings(const CSettingList& List);

    // The document's main settings into the fields, through the fields' own
    // setters (so the range pairs limit each other and the level fields send
    // what changed while connected).
    void ShowDocument();
    // The fields into the document.
    void UpdateDocument();
    bool CollectFields(int* pInvalidBypass) override;
    int EditedPart() const override { return CAttachedLimiter::PartSettings; }
    bool IsFilling() const override { return m_bFilling; }
    void ApplyFields(const CConfigFile::Loaded& Groups) override;

private slots:
    void on_pushButtonStoreLimiterSettings_clicked();
    void on_pushButtonSyncTime_clicked();
    void on_pushButtonExportToFile_clicked();
    void on_pushButtonImportFromFile_clicked();
    void on_spinBoxThresholdRangeMin_valueChanged(int Value);
    void on_spinBoxThresholdRangeMax_valueChanged(int Value);
    void on_spinBoxOutputRangeMin_valueChanged(int Value);
    void on_spinBoxOutputRangeMax_valueChanged(int Value);
    void on_doubleSpinBoxLimiterThreshold_valueChanged(double Value);
    void on_doubleSpinBoxLimiterOutput_valueChanged(double Value);
    void on_checkBoxEnableRangeAdjustControls_toggled(bool Checked);
    void on_checkBoxEnableLimiterAdjustControls_toggled(bool Checked);
    void on_radioButtonLimiterDisableFrontPanel_clicked(bool Checked);
    void on_radioButtonLimiterEnableFrontPanel_clicked(bool Checked);
    void on_checkBoxLimiterMic_clicked(bool Checked);
    void on_checkBoxLimiterBypass_clicked(bool Checked);
    void on_spinBoxSanctionTime_valueChanged(int Value);

private:
    struct RangePair
    {
        QSpinBox* pMin;
        QSpinBox* pMax;
        QLabel* pSpan;
        QDial* pDial;
    };

    void SetUpDials();
    RangePair ThresholdPair() const;
    RangePair OutputPair() const;
    // Range pair update after one of its fields changed.
    void RangeChanged(const RangePair& Pair, bool MinimumChanged);
    // A pair from the limiter: both fields get back their full ranges first, so
    // limits left by earlier values cannot cut the new ones.
    void SetRangePair(const RangePair& Pair, int Lowest, int Highest, int Minimum, int Maximum);
    // "[<span>dB]", or "[--dB]" while the fields hold only the model's defaults.
    void ShowSpan(const RangePair& Pair);
    // One level field with its limits and value; the live command goes out
    // once, with the final value, when the value shown changed.
    void SetLevelField(QDoubleSpinBox* pField, QDial* pDial, double Minimum, double Maximum, double Value);
    void ShowLevel(QDial* pDial, QLabel* pLabel, double Value);
    // One settings position from the document into its fields.
    void ShowEntry(int Position);
    // A whole-number field with the limits the limiter's settings entry gives,
    // within Lowest..Highest, then set to Value (a value beyond them is kept in range).
    void ShowLimited(QSpinBox* pField, int Entry, int Lowest, int Highest, int Value);
    void ShowFrontPanel(bool Disabled);
    void FrontPanelSwitchUpdate(bool Disabled);
    void SwitchUpdate();
    void ShowWarning();
    // Whether a live command may go out now: connected, unlocked, and the
    // fields are changed by the installer, not filled in.
    bool LiveAllowed() const;

    std::unique_ptr<Ui::CLimiterSettingsPage> ui;
    QStyle* m_pDialStyle = nullptr; // shared by the four dials, owned by the page
    QDial* m_pDialThresholdRange = nullptr;
    QDial* m_pDialOutputRange = nullptr;
    QDial* m_pDialLimiterThreshold = nullptr;
    QDial* m_pDialLimiterOutput = nullptr;
    // Full ranges of the sound level pair in the current model configuration.
    int m_nOutputRangeLowest = 0;
    int m_nOutputRangeHighest = 0;
    bool m_bFilling = false;
    // The range fields hold values from a limiter, a file or the user.
    bool m_bRangesKnown = false;
    QString m_strLoggedRetrieveError; // last reason in the log, until a read succeeds
};

#endif // CLIMITERSETTINGSPAGE_H

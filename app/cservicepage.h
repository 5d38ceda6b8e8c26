#ifndef CSERVICEPAGE_H
#define CSERVICEPAGE_H

#include "cconfigurationpage.h"
#include "climiterplot.h"

#include <QString>

#include <array>
#include <memory>

namespace Ui
{
class CServicePage;
}
class QLabel;

// Service page: the limiter's internal levels as numbers and as a running
// plot, the log of marked measurements, and the service commands (volume,
// pilot tone gain, LED test). Its pause button holds back the level stream.
class CServicePage : public CConfigurationPage
{
    Q_OBJECT

public:
    // First and last code of the service level stream.
    static constexpr uint8_t FirstLevelCode = EV_DBG_TIMESLOT_REDUCTION_DB;
    static constexpr uint8_t LastLevelCode = EV_DBG_MIC_AVERAGE_PEAK;
    static constexpr int LevelCount = LastLevelCode - FirstLevelCode + 1;
    // Lines the measurement log keeps; the oldest go first.
    static constexpr int MeasurementLogLines = 10000;

    explicit CServicePage(CLimiterLink& Link, CWindowServices& Services, QWidget* pParent = nullptr);
    ~CServicePage() override;

    QString TabButtonName() const override { return QStringLiteral("toolButtonTabDEBUG"); }
    void ConfigureForModel(const CSystemInfo& Info) override;
    // Runs right after the settings page read the settings list: the pilot
    // tone gain box takes entry 10's range and value.
    RetrieveStep RetrieveOrder() const override { return RetrieveSettings; }
    bool ShowRetrieved(const CConnectionRead& Read) override;
    // The pilot-tone gain is a stored setting: it can be changed only while unlocked.
    void SetLocked(bool Locked, bool CanUnlock) override;
    QVector<uint8_t> EventCodes() const override;
    void HandleEvent(const ev_event_t& Event) override;
    void HandleServiceReport(const CAppReplyReport& Report) override;
    void Retranslate() override;

    // Range and value of the pilot tone gain box from settings entry 10, when
    // the list has it. Setting the value writes it back like a user's change.
    void ShowPilotToneGain();

    CLimiterPlot* Plot() const;
    const CLimiterPlot::SampleVector& PlotSample() const { return m_PlotSample; }
    bool IsPaused() const;

    // Trace line of a service report: command, status and data length.
    static QString ServiceReportLine(const CAppReplyReport& Report);

private slots:
    void on_spinBoxSetVolume_valueChanged(int nValue);
    void on_doubleSpinBoxRovIvivPilotGain_valueChanged(double dValue);
    void on_pushButtonLedTest_clicked();

private:
    void ShowLevel(const ev_event_t& Event);

    std::unique_ptr<Ui::CServicePage> ui;
    std::array<QLabel*, LevelCount> m_pLevelLabels{};
    CLimiterPlot::SampleVector m_PlotSample{};
    QString m_strMarker; // set by a marking left peak, used by the next right peak
};

#endif // CSERVICEPAGE_H

#ifndef CFRONTPANELVRKLIMITERWIDGET_H
#define CFRONTPANELVRKLIMITERWIDGET_H

// Emulated front panel of the limiter: cover text with the model name, the
// display window with timeslot LEDs, clock and status LEDs, and up to three
// level meters. The panel keeps no knowledge of the device; the main window
// identifies the model and forwards the limiter's events (HandleEvent).
//
// The widgets library is static and carries the application's resources
// (res/res.qrc): call Q_INIT_RESOURCE(res) once, outside any namespace, before
// the first icon or image is used (the entry function, or a test's init).

#include "evevent.h"

#include <QWidget>
#include <cstdint>

namespace Ui
{
class CFrontPanelVrkLimiterWidget;
}

class CFrontPanelVrkLimiterWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CFrontPanelVrkLimiterWidget(QWidget* parent = nullptr);
    ~CFrontPanelVrkLimiterWidget() override;

    // One call for the window's event dispatch. Returns true when the code
    // belongs to the front panel (EV_FP_..., EV_CLK_TIME, EV_CLK_COLON), false otherwise
    // (nothing changes then). Codes 50 and 51 update the stored device time
    // and colon state first and then redraw the clock from both; the window
    // reads CurrentTimeMinutes() afterwards for the week editor's time marker.
    bool HandleEvent(uint8_t Code, uint16_t Data);
    static bool IsFrontPanelEvent(uint8_t Code);

    // Device clock as last received through HandleEvent (starts at 0 / false).
    uint16_t CurrentTime() const { return m_nClockTime; } // hours * 100 + minutes
    bool CurrentColon() const { return m_bClockColon; }
    int CurrentTimeMinutes() const; // hours * 60 + minutes

    // Text last shown on lcdNumberClock (the readout has no text getter).
    QString ClockText() const { return m_strClock; }
    bool IsLevelMode() const { return m_bLevelMode; }
    bool IsReductionMeterVisible() const { return m_bReductionMeterVisible; }

    void SetModelText(const QString& Text);
    void SetReductionMeterVisible(bool Visible);
    void ShowPeakMeters();
    void ShowLevelMeters();
    void SetLedStates(uint16_t Flags);
    void SetTimeslotLeds(uint16_t Flags);
    void SetClock(uint16_t Time, bool Colon);
    void SetPeakLeft(int16_t Data);
    void SetPeakRight(int16_t Data);
    void SetReduction(int16_t Data);
    void SetLevel(int16_t Data);
    void SetFastLevel(int16_t Data);
    void SetThreshold(uint16_t Data); // the limiter sends the threshold unsigned

protected:
    void changeEvent(QEvent* pEvent) override;

private:
    void ShowReductionNumber(int Number);

    Ui::CFrontPanelVrkLimiterWidget* ui;
    QString m_strModelText;
    QString m_strClock;
    int m_nReductionNumber = 0;
    bool m_bReductionMeterVisible = false;
    bool m_bLevelMode = false;
    bool m_bReductionBrushesSwapped = false;
    uint16_t m_nClockTime = 0;
    bool m_bClockColon = false;
};

#endif // CFRONTPANELVRKLIMITERWIDGET_H

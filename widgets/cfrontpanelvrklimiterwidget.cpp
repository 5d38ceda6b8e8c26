/*
 * Turns device events into the state of LEDs, clock and meters. HandleEvent() picks a setter by
 * event code, and the setters write to the form's widgets. The left and right meters serve two
 * modes: peaks, or level and fast level. m_bLevelMode decides which events may move them, and
 * values for the other mode are dropped, not stored. Texts set at run time are also kept in
 * members, so that a language change can restore them.
 */
#include "cfrontpanelvrklimiterwidget.h"

#include "ui_frontpanel.h"

#include <QEvent>

CFrontPanelVrkLimiterWidget::CFrontPanelVrkLimiterWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui::CFrontPanelVrkLimiterWidget)
{
    ui->setupUi(this);
    // The form's own text is the model name until SetModelText() is called; it is kept because
    // changeEvent() writes this member back.
    m_strModelText = ui->labelFrontcovertextLimiterModel->text();
    ShowReductionNumber(0);
    m_bReductionMeterVisible = false;
    ShowPeakMeters();
}

CFrontPanelVrkLimiterWidget::~CFrontPanelVrkLimiterWidget()
{
    delete ui;
}

// Holds the same codes as the switch in HandleEvent(); a new code must go into both, or the two
// answers differ.
bool CFrontPanelVrkLimiterWidget::IsFrontPanelEvent(uint8_t Code)
{
    switch (Code)
    {
    case EV_FP_LEDS:
    case EV_FP_TIMESLOT_LEDS:
    case EV_CLK_TIME:
    case EV_CLK_COLON:
    case EV_FP_PEAK_LEFT:
    case EV_FP_PEAK_RIGHT:
    case EV_FP_REDUCTION:
    case EV_FP_LEVEL:
    case EV_FP_FAST_LEVEL:
    case EV_FP_THRESHOLD:
        return true;
    default:
        return false;
    }
}

// True means the code is known, not that something was drawn: a peak value in level mode is
// dropped and still returns true.
bool CFrontPanelVrkLimiterWidget::HandleEvent(uint8_t Code, uint16_t Data)
{
    // Meter values are signed tenths of a dB: 0xFF9C becomes -100 and shows as -10.0.
    const int16_t nSigned = static_cast<int16_t>(Data);
    switch (Code)
    {
    case EV_FP_LEDS:
        SetLedStates(Data);
        break;
    case EV_FP_TIMESLOT_LEDS:
        SetTimeslotLeds(Data);
        break;
    // Time and colon arrive as separate events, so each one stores its half and redraws with the
    // other half as last received.
    case EV_CLK_TIME:
        m_nClockTime = Data;
        SetClock(m_nClockTime, m_bClockColon);
        break;
    case EV_CLK_COLON:
        m_bClockColon = Data != 0;
        SetClock(m_nClockTime, m_bClockColon);
        break;
    case EV_FP_PEAK_LEFT:
        SetPeakLeft(nSigned);
        break;
    case EV_FP_PEAK_RIGHT:
        SetPeakRight(nSigned);
        break;
    case EV_FP_REDUCTION:
        SetReduction(nSigned);
        break;
    case EV_FP_LEVEL:
        SetLevel(nSigned);
        break;
    case EV_FP_FAST_LEVEL:
        SetFastLevel(nSigned);
        break;
    case EV_FP_THRESHOLD:
        SetThreshold(Data);
        break;
    default:
        return false;
    }
    return true;
}

// The clock value is decimal hhmm: 1330 gives 13 * 60 + 30 = 810.
int CFrontPanelVrkLimiterWidget::CurrentTimeMinutes() const
{
    return (m_nClockTime / 100) * 60 + m_nClockTime % 100;
}

void CFrontPanelVrkLimiterWidget::SetModelText(const QString& Text)
{
    m_strModelText = Text;
    ui->labelFrontcovertextLimiterModel->setText(Text);
}

void CFrontPanelVrkLimiterWidget::SetReductionMeterVisible(bool Visible)
{
    // Stored in either mode; in level mode it takes effect at the next ShowPeakMeters().
    m_bReductionMeterVisible = Visible;
    if (!m_bLevelMode)
    {
        ShowPeakMeters();
    }
}

void CFrontPanelVrkLimiterWidget::ShowPeakMeters()
{
    m_bLevelMode = false;
    ui->frameOverload->show();
    ui->ledLevelOk->hide();
    ui->labelLevelOk->hide();

    ui->widgetVuLeft->SetCaption(tr("Left [dB]"));
    ui->widgetVuLeft->SetRangeAndAlarm(-40.0, 20.0, 0.0);
    ui->widgetVuRight->SetCaption(tr("Right [dB]"));
    ui->widgetVuRight->SetRangeAndAlarm(-40.0, 20.0, 0.0);

    ui->widgetVuReduction->setVisible(m_bReductionMeterVisible);
    ui->labelCurrentReduction->setVisible(m_bReductionMeterVisible);
    ui->labelReduction->setVisible(m_bReductionMeterVisible);
    ui->widgetVuReduction->SetCaption(QString());

    // Reduction is bad news: red below the alarm level, green above it.
    if (!m_bReductionBrushesSwapped)
    {
        ui->widgetVuReduction->SwapBrushes();
        m_bReductionBrushesSwapped = true;
    }
}

// Sets no alarm level: in this mode it comes from SetThreshold(). m_bReductionMeterVisible is left
// alone, so returning to the peak meters brings the reduction meter back if it was wanted.
void CFrontPanelVrkLimiterWidget::ShowLevelMeters()
{
    m_bLevelMode = true;
    ui->frameOverload->hide();
    ui->ledLevelOk->show();
    ui->labelLevelOk->show();

    ui->widgetVuLeft->SetCaption(tr("Level [dB]"));
    ui->widgetVuLeft->SetRange(60.0, 120.0);
    ui->widgetVuRight->SetCaption(tr("Fast [dB]"));
    ui->widgetVuRight->SetRange(60.0, 120.0);

    ui->widgetVuReduction->hide();
    ui->labelCurrentReduction->hide();
    ui->labelReduction->hide();
}

void CFrontPanelVrkLimiterWidget::SetLedStates(uint16_t Flags)
{
    ui->ledReduction->SetState(Flags & 0x01);
    ui->ledBypass->SetState(Flags & 0x04);
    ui->ledDetect->SetState(Flags & 0x10);
    ui->ledSanction->SetState(Flags & 0x20);
    // Shows the inverse of the sanction bit, so one of the two is on at any time: 0x30 lights
    // detect and sanction and turns this one off.
    ui->ledLevelOk->SetState(!(Flags & 0x20));
    ui->ledWarning->SetState(Flags & 0x40);
    ui->ledOverload->SetState(Flags & 0x80);
}

// These bits belong to a separate event; 0x20 here is timeslot 1, not the sanction bit of
// SetLedStates().
void CFrontPanelVrkLimiterWidget::SetTimeslotLeds(uint16_t Flags)
{
    ui->ledTS1->SetState(Flags & 0x20);
    ui->ledTS2->SetState(Flags & 0x40);
    ui->ledTS3->SetState(Flags & 0x80);
}

// Draws only; the stored device time does not change. 905 gives "09:05", and without the colon a
// space keeps the digits apart.
void CFrontPanelVrkLimiterWidget::SetClock(uint16_t Time, bool Colon)
{
    const unsigned nHours = Time / 100u;
    const unsigned nMinutes = Time % 100u;
    m_strClock = QString::asprintf(Colon ? "%02u:%02u" : "%02u %02u", nHours, nMinutes);
    ui->lcdNumberClock->display(m_strClock);
}

void CFrontPanelVrkLimiterWidget::SetPeakLeft(int16_t Data)
{
    if (!m_bLevelMode)
    {
        ui->widgetVuLeft->SetValue(Data / 10.0);
    }
}

void CFrontPanelVrkLimiterWidget::SetPeakRight(int16_t Data)
{
    if (!m_bLevelMode)
    {
        ui->widgetVuRight->SetValue(Data / 10.0);
    }
}

void CFrontPanelVrkLimiterWidget::SetReduction(int16_t Data)
{
    if (m_bLevelMode)
    {
        return;
    }
    // Values above 50 dB are not a reduction the limiter reports; show none.
    if (Data > 500)
    {
        ui->widgetVuReduction->SetValue(0.0);
        ShowReductionNumber(0);
        return;
    }
    ui->widgetVuReduction->SetValue(Data / 10.0);
    // The number is the reduction in whole dB without its sign, cut off rather than rounded: -57
    // moves the meter to -5.7 and shows "05dB". From 10 to 500 the number stays 0 while the meter
    // still gets the value.
    ShowReductionNumber(Data <= 9 ? -(Data / 10) : 0);
}

void CFrontPanelVrkLimiterWidget::SetLevel(int16_t Data)
{
    if (m_bLevelMode)
    {
        ui->widgetVuLeft->SetValue(Data / 10.0);
    }
}

void CFrontPanelVrkLimiterWidget::SetFastLevel(int16_t Data)
{
    if (m_bLevelMode)
    {
        ui->widgetVuRight->SetValue(Data / 10.0);
    }
}

// One threshold serves both meters, in tenths of a dB: 850 sets the alarm at 85.0.
void CFrontPanelVrkLimiterWidget::SetThreshold(uint16_t Data)
{
    if (m_bLevelMode)
    {
        ui->widgetVuLeft->SetAlarmLevel(Data / 10.0);
        ui->widgetVuRight->SetAlarmLevel(Data / 10.0);
    }
}

void CFrontPanelVrkLimiterWidget::ShowReductionNumber(int Number)
{
    // Kept so that changeEvent() can write the number again after retranslating.
    m_nReductionNumber = Number;
    ui->labelCurrentReduction->setText(QString::asprintf("%02ddB", Number));
}

void CFrontPanelVrkLimiterWidget::changeEvent(QEvent* pEvent)
{
    QWidget::changeEvent(pEvent);
    if (pEvent->type() == QEvent::LanguageChange)
    {
        // Retranslating resets the texts set at run time; put them back.
        ui->retranslateUi(this);
        ui->labelFrontcovertextLimiterModel->setText(m_strModelText);
        ShowReductionNumber(m_nReductionNumber);
        // Showing the current mode again renews the translated captions and the visibility of its
        // widgets.
        if (m_bLevelMode)
        {
            ShowLevelMeters();
        }
        else
        {
            ShowPeakMeters();
        }
    }
}

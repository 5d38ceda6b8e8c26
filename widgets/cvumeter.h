#ifndef CVUMETER_H
#define CVUMETER_H

#include <QWidget>

class QLabel;
class QVBoxLayout;
class QwtThermo;

// Vertical bar meter with a caption below it.
class CVuMeter : public QWidget
{
    Q_OBJECT

public:
    explicit CVuMeter(QWidget* parent = nullptr);
    ~CVuMeter() override;

    void SetValue(double Value);
    void SetRange(double Min, double Max);
    void SetRangeAndAlarm(double Min, double Max, double Alarm);
    void SetAlarmLevel(double Alarm);
    void SetCaption(const QString& Text);
    // Exchanges the fill and alarm brushes (red below, green above the alarm level).
    void SwapBrushes();

    double Value() const;
    double Minimum() const;
    double Maximum() const;
    double AlarmLevel() const;
    QString Caption() const;
    QwtThermo* Thermo() const { return m_pThermo; }

private:
    QwtThermo* m_pThermo;
    QLabel* m_pLabelCaption;
    QVBoxLayout* m_pLayout;
};

#endif // CVUMETER_H

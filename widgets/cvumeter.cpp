/*
 * Wraps a Qwt thermometer and a text label in one widget, stacked by a vertical layout. The widget
 * keeps no copy of value, range, alarm level or caption: setters write straight to the two
 * children and getters read back from them.
 */
#include "cvumeter.h"

#include <QLabel>
#include <QVBoxLayout>
#include <qwt_scale_div.h>
#include <qwt_thermo.h>

CVuMeter::CVuMeter(QWidget* parent)
    : QWidget(parent), m_pThermo(new QwtThermo(this)), m_pLabelCaption(new QLabel(QStringLiteral("-"), this)),
      m_pLayout(new QVBoxLayout(this))
{
    // The scale stands on the panel's light face whatever the desktop's theme;
    // only its two roles are set, so the brushes below stay the thermometer's own.
    QPalette scale;
    scale.setColor(QPalette::Text, Qt::black);
    scale.setColor(QPalette::WindowText, Qt::black);
    m_pThermo->setPalette(scale);
    m_pThermo->setPipeWidth(6);
    m_pThermo->setScale(-40.0, 20.0);
    m_pThermo->setValue(-40.0);
    m_pThermo->setFillBrush(QBrush(Qt::green));
    m_pThermo->setAlarmBrush(QBrush(Qt::red));
    // With these defaults a value of 10 draws green from -40 to 0 and red from 0 to 10.
    m_pThermo->setAlarmLevel(0.0);
    m_pThermo->setAlarmEnabled(true);

    m_pLabelCaption->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    // Stretch 10 against 0 gives spare height to the bar, not the caption.
    m_pLayout->addWidget(m_pThermo, 10);
    m_pLayout->addWidget(m_pLabelCaption, 0);
}

CVuMeter::~CVuMeter() = default;

void CVuMeter::SetValue(double Value)
{
    m_pThermo->setValue(Value);
}

void CVuMeter::SetRange(double Min, double Max)
{
    // Value and alarm level stay as they were, even if the new range excludes them.
    m_pThermo->setScale(Min, Max);
}

void CVuMeter::SetRangeAndAlarm(double Min, double Max, double Alarm)
{
    m_pThermo->setScale(Min, Max);
    m_pThermo->setAlarmLevel(Alarm);
}

void CVuMeter::SetAlarmLevel(double Alarm)
{
    m_pThermo->setAlarmLevel(Alarm);
}

void CVuMeter::SetCaption(const QString& Text)
{
    m_pLabelCaption->setText(Text);
}

void CVuMeter::SwapBrushes()
{
    // Saved first, because the next line overwrites the fill brush; a second call restores the
    // original colours.
    const QBrush Fill = m_pThermo->fillBrush();
    m_pThermo->setFillBrush(m_pThermo->alarmBrush());
    m_pThermo->setAlarmBrush(Fill);
}

double CVuMeter::Value() const
{
    return m_pThermo->value();
}

double CVuMeter::Minimum() const
{
    return m_pThermo->lowerBound();
}

double CVuMeter::Maximum() const
{
    return m_pThermo->upperBound();
}

double CVuMeter::AlarmLevel() const
{
    return m_pThermo->alarmLevel();
}

QString CVuMeter::Caption() const
{
    return m_pLabelCaption->text();
}

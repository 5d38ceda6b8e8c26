/*
 * Draws a round lamp from a radial gradient in the palette's text colour. The setters only store
 * state and request a repaint; paintEvent() picks the colours.
 */
#include "cled.h"

#include <QPainter>
#include <QRadialGradient>

CLed::CLed(QWidget* parent) : QLabel(parent) {}

CLed::~CLed() = default;

void CLed::SetState(bool On)
{
    m_bOn = On;
    update();
}

void CLed::setEnabled(bool Enable)
{
    QWidget::setEnabled(Enable);
    update();
}

void CLed::setDisabled(bool Disable)
{
    QWidget::setEnabled(!Disable);
    update();
}

void CLed::paintEvent(QPaintEvent*)
{
    const int w = width();
    const QColor c = palette().color(QPalette::Active, QPalette::WindowText);
    // Highlight up and to the left of the middle, like a domed lens.
    const int nCentre = (w / 2) * 7 / 10;
    // A width of 20 puts the highlight at 10 * 7 / 10 = 7.
    QRadialGradient Gradient(nCentre, nCentre, w / 2.2, nCentre, nCentre);
    Gradient.setColorAt(0, c.lighter(180));
    Gradient.setColorAt(1, IsLit() ? c : c.darker(200));

    QPainter Painter(this);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Gradient);
    // The width alone sets the diameter, so the form should keep the widget square.
    Painter.drawEllipse(0, 0, w - 1, w - 1);
}

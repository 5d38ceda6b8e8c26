#include "crotatelabel.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

CRotateLabel::CRotateLabel(QWidget* parent) : QWidget(parent), m_pLabel(new QLabel)
{
    m_pLabel->setWordWrap(false);
}

CRotateLabel::~CRotateLabel()
{
    delete m_pLabel;
}

void CRotateLabel::SetText(const QString& Text)
{
    m_pLabel->setText(Text);
    Render();
}

QString CRotateLabel::Text() const
{
    return m_pLabel->text();
}

QSize CRotateLabel::sizeHint() const
{
    if (m_Pixmap.isNull())
    {
        return QWidget::sizeHint();
    }
    const QSize Size = (QSizeF(m_Pixmap.size()) / m_Pixmap.devicePixelRatio()).toSize();
    // Upright for 0 and 180 degrees, on its side otherwise.
    return (m_nAngle % 180 == 0) ? Size : Size.transposed();
}

QSize CRotateLabel::minimumSizeHint() const
{
    return sizeHint();
}

void CRotateLabel::slot_SetSize(QSize Size)
{
    m_bFixedSize = true;
    m_pLabel->resize(Size);
    resize(Size);
    Render();
}

void CRotateLabel::changeEvent(QEvent* pEvent)
{
    // The hidden label has no parent, so it follows the visible widget's
    // font and palette (style sheets included) by hand.
    if (pEvent->type() == QEvent::FontChange || pEvent->type() == QEvent::PaletteChange ||
        pEvent->type() == QEvent::StyleChange)
    {
        if (!m_pLabel->text().isEmpty())
        {
            Render();
        }
    }
    QWidget::changeEvent(pEvent);
}

void CRotateLabel::Render()
{
    m_pLabel->setFont(font());
    m_pLabel->setPalette(palette());
    // Size the label to its text, or the text is cut to the label's default size.
    if (!m_bFixedSize)
    {
        m_pLabel->resize(m_pLabel->sizeHint());
    }
    const qreal dRatio = devicePixelRatioF();
    m_Pixmap = QPixmap(m_pLabel->size() * dRatio);
    m_Pixmap.setDevicePixelRatio(dRatio);
    // Only the glyphs are drawn; the panel's gradient shows through.
    m_Pixmap.fill(Qt::transparent);
    m_pLabel->render(&m_Pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
    updateGeometry();
    update();
}

void CRotateLabel::paintEvent(QPaintEvent*)
{
    if (m_Pixmap.isNull())
    {
        return;
    }
    const int w = width();
    const int h = height();
    QPainter Painter(this);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Painter.translate(w / 2, h / 2);
    Painter.rotate(m_nAngle);
    // Centred on the widget's middle, so that the text is not cut off at
    // either end of a narrow column.
    const QSizeF Size = QSizeF(m_Pixmap.size()) / m_Pixmap.devicePixelRatio();
    Painter.drawPixmap(QPointF(-Size.width() / 2, -Size.height() / 2), m_Pixmap);
}

#include "ccurve.h"

#include <QPainter>
#include <qwt_scale_map.h>

CCurve::CCurve(const QString& Title) : QwtPlotCurve(Title) {}

CCurve::~CCurve() = default;

void CCurve::drawLines(QPainter* pPainter, const QwtScaleMap& XMap, const QwtScaleMap& YMap,
                       const QRectF& CanvasRect, int nFrom, int nTo) const
{
    Q_UNUSED(CanvasRect);
    if (nTo <= nFrom)
        return;
    m_Lines.resize(nTo - nFrom);
    const QPointF First = sample(size_t(nFrom));
    QPointF Previous(XMap.transform(First.x()), YMap.transform(First.y()));
    for (int i = nFrom + 1; i <= nTo; ++i)
    {
        const QPointF Point = sample(size_t(i));
        const QPointF Mapped(XMap.transform(Point.x()), YMap.transform(Point.y()));
        m_Lines[i - nFrom - 1] = QLineF(Previous, Mapped);
        Previous = Mapped;
    }
    // Square caps would overlap where two segments meet and blend the
    // translucent pen twice there: a dark dot at every sample.
    QPen Pen = pPainter->pen();
    Pen.setCapStyle(Qt::FlatCap);
    pPainter->setPen(Pen);
    pPainter->drawLines(m_Lines);
}

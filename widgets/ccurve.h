#ifndef CCURVE_H
#define CCURVE_H

#include <qwt_plot_curve.h>

#include <QVector>

// One curve of the level plot; a type of its own so the plot's items can be
// told apart from Qwt's.
//
// Its lines are drawn as separate segments with flat caps: a wide,
// antialiased, translucent polyline costs Qt's stroker its joins, and on the
// level plot that nearly doubled the cost of every redraw. The curves look the
// same at the plot's pen width of 3; the ends lie on the canvas border.
class CCurve : public QwtPlotCurve
{
public:
    explicit CCurve(const QString& Title = QString());
    ~CCurve() override;

protected:
    void drawLines(QPainter* pPainter, const QwtScaleMap& XMap, const QwtScaleMap& YMap,
                   const QRectF& CanvasRect, int nFrom, int nTo) const override;

private:
    mutable QVector<QLineF> m_Lines; // reused from redraw to redraw
};

#endif // CCURVE_H

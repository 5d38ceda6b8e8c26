#ifndef CCURVE_H
#define CCURVE_H

#include <qwt_plot_curve.h>

#include <QVector>

// One curve of the level plot; a type of its own so the plot's items can be
// told apart from Qwt's.
//
// Its lines are stroked as separate segments in one call: a wide, antialiased,
// translucent polyline costs Qt's stroker its joins, and on the level plot
// that doubled the cost of every redraw. The segments keep the pen's square
// caps, which close the gaps where they meet, and are filled as one path, so
// overlapping ends are not blended twice.
class CCurve : public QwtPlotCurve
{
public:
    explicit CCurve(const QString& Title = QString());
    ~CCurve() override;

protected:
    void drawLines(QPainter* pPainter, const QwtScaleMap& XMap, const QwtScaleMap& YMap, const QRectF& CanvasRect,
                   int nFrom, int nTo) const override;

private:
    mutable QVector<QLineF> m_Lines; // reused from redraw to redraw
};

#endif // CCURVE_H

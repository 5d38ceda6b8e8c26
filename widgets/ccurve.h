#ifndef CCURVE_H
#define CCURVE_H

#include <qwt_plot_curve.h>

// One curve of the level plot; a type of its own so the plot's items can be
// told apart from Qwt's.
class CCurve : public QwtPlotCurve
{
public:
    explicit CCurve(const QString& Title = QString());
    ~CCurve() override;
};

#endif // CCURVE_H

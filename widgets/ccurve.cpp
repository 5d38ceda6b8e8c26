#include "ccurve.h"

CCurve::CCurve(const QString& Title) : QwtPlotCurve(Title)
{
}

CCurve::~CCurve() = default;

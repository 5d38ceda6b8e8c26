// qwt_plot_layout.h (Qwt 6.1) defaults a QFlags parameter to the literal 0, which
// compiles only while Qt still offers its QFlags(Zero) constructor, deprecated in
// 5.15. This file alone therefore stops hiding the 5.15 deprecations; using any of
// them still warns, so nothing of ours slips through.
#undef QT_DISABLE_DEPRECATED_BEFORE
// The value holds major, minor and patch in one byte each: 5, 14, 0. It must stand before the
// first Qt header, which reads it.
#define QT_DISABLE_DEPRECATED_BEFORE 0x050E00

#include "climiterplot.h"

#include "ccurve.h"

#include <QEvent>
#include <QPen>
#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>

#include <algorithm>
#include <cstring>

namespace
{
struct CurveStyle
{
    // Source text only; RetranslateTexts() passes it through tr(), so the titles can follow a
    // language change.
    const char* pTitle;
    Qt::GlobalColor Colour;
    int nZOffset; // below the curve default, so the threshold and left peak stay on top
};

// Row i styles curve i and must match the order of SampleVector, since the same index also picks
// the history buffer.
const CurveStyle g_CurveStyles[CLimiterPlot::CurveCount] = {
    {QT_TRANSLATE_NOOP("CLimiterPlot", "Threshold"), Qt::red, 0},
    {QT_TRANSLATE_NOOP("CLimiterPlot", "Left peak"), Qt::blue, -1},
    {QT_TRANSLATE_NOOP("CLimiterPlot", "Right peak"), Qt::black, -2},
    {QT_TRANSLATE_NOOP("CLimiterPlot", "Fast (sum)"), Qt::darkGreen, -2},
    {QT_TRANSLATE_NOOP("CLimiterPlot", "Average (sum)"), Qt::green, -2},
    {QT_TRANSLATE_NOOP("CLimiterPlot", "Reduction"), Qt::magenta, -2},
    {QT_TRANSLATE_NOOP("CLimiterPlot", "Total reduction"), Qt::yellow, -2},
    {QT_TRANSLATE_NOOP("CLimiterPlot", "mic (adc)"), Qt::red, -2},
};

const double g_dSampleSpacing = 0.05; // seconds between two samples
} // namespace

CLimiterPlot::CLimiterPlot(QWidget* parent)
    : QwtPlot(parent), m_pLegend(new QwtLegend), m_pGrid(new QwtPlotGrid), m_pCurves(), m_dX(), m_dHistory(),
      m_nSampleCount(0)
{
    setCanvasBackground(Qt::white);
    if (QwtPlotCanvas* pCanvas = qobject_cast<QwtPlotCanvas*>(canvas()))
        pCanvas->setBorderRadius(10);
    plotLayout()->setAlignCanvasToScales(true);

    // Set before any curve is attached, so that the labels made for the curves can be checked.
    m_pLegend->setDefaultItemMode(QwtLegendData::Checkable);
    insertLegend(m_pLegend, QwtPlot::RightLegend);

    // 61 samples have 60 gaps: 60 * 0.05 gives an axis from -3.0 to 0 seconds.
    setAxisScale(QwtPlot::xBottom, -(HistoryLength - 1) * g_dSampleSpacing, 0.0);
    // The times stay fixed from here on; AddSample() moves the values along them.
    for (int i = 0; i < HistoryLength; ++i)
        m_dX[i] = -i * g_dSampleSpacing;

    SetLimiterScale();

    m_pGrid->setPen(Qt::black, 1.0, Qt::DashLine);
    m_pGrid->attach(this);

    for (int i = 0; i < CurveCount; ++i)
    {
        const CurveStyle& Style = g_CurveStyles[i];
        CCurve* pCurve = new CCurve(QString());
        pCurve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
        QColor Colour(Style.Colour);
        Colour.setAlpha(150);
        // The square cap does not reach the screen, as CCurve draws its lines with flat caps.
        pCurve->setPen(QPen(Colour, 3.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        pCurve->setBrush(Qt::NoBrush);
        // Items with a higher z are drawn later: threshold on top, left peak next, the other
        // curves below.
        pCurve->setZ(pCurve->z() + Style.nZOffset);
        pCurve->attach(this);
        m_pCurves[size_t(i)] = pCurve;
    }
    // Legend labels exist only once their curves are attached, and they start unchecked; this
    // brings them in step with the visible curves.
    for (CCurve* pCurve : m_pCurves)
        showCurve(pCurve, true);

    connect(m_pLegend, &QwtLegend::checked, this, &CLimiterPlot::slot_LegendChecked);
    RetranslateTexts();
}

// Needs all curves to exist, which is why the constructor calls it last.
void CLimiterPlot::RetranslateTexts()
{
    setAxisTitle(QwtPlot::xBottom, tr("Time [s]"));
    setAxisTitle(QwtPlot::yLeft, tr("Power [dB]"));
    for (int i = 0; i < CurveCount; ++i)
        m_pCurves[size_t(i)]->setTitle(tr(g_CurveStyles[i].pTitle));
}

void CLimiterPlot::changeEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange)
        RetranslateTexts();
    QwtPlot::changeEvent(pEvent);
}

// The grid and the curves are attached items; the plot deletes them.
CLimiterPlot::~CLimiterPlot() = default;

void CLimiterPlot::AddSample(const SampleVector& Sample)
{
    // At most 60 old values move, so that index 60 is the last one written. With a full history of
    // 61, the value at index 60 is overwritten by the one from 59.
    const int nKept = std::min(m_nSampleCount, HistoryLength - 1);
    for (int i = 0; i < CurveCount; ++i)
    {
        double* pHistory = m_dHistory[i];
        // Source and target overlap by all but one element, which memmove allows and memcpy does
        // not.
        if (nKept > 0)
            std::memmove(pHistory + 1, pHistory, size_t(nKept) * sizeof(double));
        pHistory[0] = Sample[size_t(i)];
    }
    if (m_nSampleCount < HistoryLength)
        ++m_nSampleCount;
    // The curves keep pointers to the buffers, not copies, but they also hold the count, which
    // must be passed on while the history fills up.
    for (int i = 0; i < CurveCount; ++i)
        m_pCurves[size_t(i)]->setRawSamples(m_dX, m_dHistory[i], m_nSampleCount);
    replot();
}

void CLimiterPlot::SetLimiterScale()
{
    setAxisScale(QwtPlot::yLeft, -60.0, 10.0);
}

void CLimiterPlot::SetLockScale()
{
    setAxisScale(QwtPlot::yLeft, -100.0, 125.0);
}

// An index outside the curves gives null, so callers must check the result.
CCurve* CLimiterPlot::Curve(int nIndex) const
{
    if (nIndex < 0 || nIndex >= CurveCount)
        return nullptr;
    return m_pCurves[size_t(nIndex)];
}

void CLimiterPlot::showCurve(QwtPlotItem* pItem, bool bOn)
{
    if (!pItem)
        return;
    pItem->setVisible(bOn);
    // A click has already set the label; a call from code has not, so the label is set here for
    // both.
    const QList<QWidget*> Widgets = m_pLegend->legendWidgets(itemToInfo(pItem));
    for (QWidget* pWidget : Widgets)
    {
        if (QwtLegendLabel* pLabel = qobject_cast<QwtLegendLabel*>(pWidget))
            pLabel->setChecked(bOn);
    }
    replot();
}

void CLimiterPlot::slot_LegendChecked(const QVariant& ItemInfo, bool bOn, int nIndex)
{
    Q_UNUSED(nIndex);
    showCurve(infoToItem(ItemInfo), bOn);
}

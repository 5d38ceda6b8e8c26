#ifndef CLIMITERPLOT_H
#define CLIMITERPLOT_H

#include <qwt_plot.h>

#include <array>

class CCurve;
class QwtLegend;
class QwtPlotGrid;
class QwtPlotItem;

// Running plot of the limiter's eight internal levels over the last three
// seconds. The caller hands it one complete sample at a time; the plot keeps
// the newest HistoryLength samples, spaced 0.05 s apart, newest at x = 0.
class CLimiterPlot : public QwtPlot
{
    Q_OBJECT

public:
    enum
    {
        CurveCount = 8,
        HistoryLength = 61
    };
    // Levels in dB, in curve order: threshold, left peak, right peak,
    // fast (sum), average (sum), reduction, total reduction, mic (adc).
    using SampleVector = std::array<double, CurveCount>;

    explicit CLimiterPlot(QWidget* parent = nullptr);
    ~CLimiterPlot() override;

    // Prepends one sample to every curve (the oldest beyond the history drops
    // out) and redraws.
    void AddSample(const SampleVector& Sample);
    // Left axis ranges; they do not redraw by themselves.
    void SetLimiterScale();
    void SetLockScale();

    int SampleCount() const { return m_nSampleCount; }
    CCurve* Curve(int nIndex) const;
    QwtLegend* Legend() const { return m_pLegend; }

public slots:
    // Shows or hides a curve, keeps its legend check box in step, redraws.
    void showCurve(QwtPlotItem* pItem, bool bOn);

protected:
    // A language chosen while running retitles the axes and the curves.
    void changeEvent(QEvent* pEvent) override;

private slots:
    void slot_LegendChecked(const QVariant& ItemInfo, bool bOn, int nIndex);

private:
    void RetranslateTexts();

    QwtLegend* m_pLegend;
    QwtPlotGrid* m_pGrid;
    std::array<CCurve*, CurveCount> m_pCurves;
    // The curves draw straight from these buffers (raw samples), so they live
    // as long as the plot. Index 0 is the newest sample.
    double m_dX[HistoryLength];
    double m_dHistory[CurveCount][HistoryLength];
    int m_nSampleCount;
};

#endif // CLIMITERPLOT_H

// Level plot: history length and time positions, legend check boxes switching
// curves, fixed y scales.

#include "ccurve.h"
#include "climiterplot.h"

#include <QtTest>
#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_scale_div.h>

// Feeds samples with recognisable values into a live plot and reads them back through its curves,
// its legend and its axes. Qt Test runs init() and cleanup() around each test function and each
// data row, so a test starts with an empty plot and may leave curves hidden or scales switched.
// Curves are addressed by index, and the same index selects the value in a sample and the title in
// the legend.
class TestLimiterPlot : public QObject
{
    Q_OBJECT

private:
    CLimiterPlot* m_pPlot = nullptr;

    // Sample number k carries k + i / 10 on curve i, so every point names the
    // sample and the curve it came from.
    static CLimiterPlot::SampleVector Numbered(int k)
    {
        CLimiterPlot::SampleVector Sample;
        // Numbered(2) gives 2.0 on curve 0 and 2.3 on curve 3. The tenths stay below the next
        // whole number as long as there are no more than ten curves.
        for (int i = 0; i < CLimiterPlot::CurveCount; ++i)
            Sample[size_t(i)] = k + i / 10.0;
        return Sample;
    }
    // Searches the legend's child widgets by title text, so the tests look at and click the entry
    // a user would.
    QwtLegendLabel* LegendLabel(const QString& Title)
    {
        for (QwtLegendLabel* pLabel : m_pPlot->Legend()->findChildren<QwtLegendLabel*>())
        {
            if (pLabel->data().title().text() == Title)
                return pLabel;
        }
        // qFatal() ends the program, so callers use the result without a null check.
        qFatal("no legend entry %s", qPrintable(Title));
        return nullptr;
    }

private slots:
    void init()
    {
        m_pPlot = new CLimiterPlot;
        m_pPlot->setObjectName(QStringLiteral("widgetPlot"));
        m_pPlot->resize(800, 400);
        m_pPlot->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pPlot));
    }
    void cleanup()
    {
        delete m_pPlot;
        m_pPlot = nullptr;
    }

    void curvesInOrderVisibleAndEmpty()
    {
        // Listed in index order: entry i is the title of Curve(i), so a reordered curve fails
        // here.
        const QStringList Titles = {"Threshold",     "Left peak", "Right peak",      "Fast (sum)",
                                    "Average (sum)", "Reduction", "Total reduction", "mic (adc)"};
        QCOMPARE(m_pPlot->SampleCount(), 0);
        for (int i = 0; i < CLimiterPlot::CurveCount; ++i)
        {
            CCurve* pCurve = m_pPlot->Curve(i);
            QVERIFY(pCurve);
            QCOMPARE(pCurve->title().text(), Titles[i]);
            QVERIFY(pCurve->isVisible());
            QCOMPARE(pCurve->dataSize(), size_t(0));
            QVERIFY(LegendLabel(Titles[i])->isChecked());
        }
        // The threshold, then the left peak, are drawn above the rest.
        QVERIFY(m_pPlot->Curve(0)->z() > m_pPlot->Curve(1)->z());
        QVERIFY(m_pPlot->Curve(1)->z() > m_pPlot->Curve(2)->z());
        // The valid indices run from 0 to CurveCount - 1; one step outside at either end gives
        // null, not a neighbouring curve.
        QVERIFY(!m_pPlot->Curve(-1));
        QVERIFY(!m_pPlot->Curve(CLimiterPlot::CurveCount));
    }

    // The rows straddle the limit of 61 points: at 20 samples a second, 61 points have 60 gaps
    // between them and span exactly 3 seconds.
    void history_data()
    {
        QTest::addColumn<int>("nSamples");
        QTest::addColumn<int>("nPoints");
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("two") << 2 << 2;
        QTest::newRow("one short of full") << 60 << 60;
        QTest::newRow("full") << 61 << 61;
        // Sample 1 is dropped here, and the oldest point left is sample 2.
        QTest::newRow("one beyond") << 62 << 61;
        QTest::newRow("many beyond") << 200 << 61;
    }
    void history()
    {
        QFETCH(int, nSamples);
        QFETCH(int, nPoints);
        // Counting from 1 makes the newest sample carry nSamples, so point j must carry nSamples -
        // j. With 62 samples, point 60 of curve 3 reads 2.3.
        for (int k = 1; k <= nSamples; ++k)
            m_pPlot->AddSample(Numbered(k));

        QCOMPARE(m_pPlot->SampleCount(), nPoints);
        for (int i = 0; i < CLimiterPlot::CurveCount; ++i)
        {
            const CCurve* pCurve = m_pPlot->Curve(i);
            QCOMPARE(pCurve->dataSize(), size_t(nPoints));
            for (int j = 0; j < nPoints; ++j)
            {
                // Point j is the sample received j samples before the newest, j / 20 s ago.
                const QPointF Point = pCurve->sample(size_t(j));
                QCOMPARE(Point.x(), -j / 20.0);
                QCOMPARE(Point.y(), (nSamples - j) + i / 10.0);
            }
        }
        // QCOMPARE's tolerance for doubles is relative, so against 0.0 only an exact zero passes.
        QCOMPARE(m_pPlot->Curve(3)->sample(0).x(), 0.0);
        if (nPoints == CLimiterPlot::HistoryLength)
        {
            // Point 60 exists only once the history is full, hence the condition.
            QCOMPARE(m_pPlot->Curve(3)->sample(60).x(), -3.0);
            QCOMPARE(m_pPlot->Curve(3)->sample(60).y(), nSamples - 60 + 0.3);
        }
    }

    void legendCheckBoxSwitchesCurve()
    {
        m_pPlot->AddSample(Numbered(1));
        QwtLegendLabel* pLabel = LegendLabel("Fast (sum)");
        CCurve* pFast = m_pPlot->Curve(3);

        QTest::mouseClick(pLabel, Qt::LeftButton);
        QVERIFY(!pLabel->isChecked());
        QVERIFY(!pFast->isVisible());
        for (int i = 0; i < CLimiterPlot::CurveCount; ++i)
            QCOMPARE(m_pPlot->Curve(i)->isVisible(), i != 3);

        // A hidden curve still collects its history.
        m_pPlot->AddSample(Numbered(2));
        QCOMPARE(pFast->dataSize(), size_t(2));

        QTest::mouseClick(pLabel, Qt::LeftButton);
        QVERIFY(pLabel->isChecked());
        QVERIFY(pFast->isVisible());
    }

    void showCurveKeepsLegendInStep()
    {
        CCurve* pReduction = m_pPlot->Curve(5);
        m_pPlot->showCurve(pReduction, false);
        QVERIFY(!pReduction->isVisible());
        QVERIFY(!LegendLabel("Reduction")->isChecked());
        m_pPlot->showCurve(pReduction, true);
        QVERIFY(pReduction->isVisible());
        QVERIFY(LegendLabel("Reduction")->isChecked());
        // The null pointer must be tolerated without a crash.
        m_pPlot->showCurve(nullptr, false); // no item: nothing happens
    }

    void scaleDoesNotFollowData()
    {
        // Values of 500 and -500 lie outside both scales, so an axis that followed the data would
        // show it in its bounds.
        CLimiterPlot::SampleVector Loud;
        Loud.fill(500.0);
        Loud[0] = -500.0;
        m_pPlot->AddSample(Loud);
        QCOMPARE(m_pPlot->axisScaleDiv(QwtPlot::yLeft).lowerBound(), -60.0);
        QCOMPARE(m_pPlot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 10.0);
        QCOMPARE(m_pPlot->axisScaleDiv(QwtPlot::xBottom).lowerBound(), -3.0);
        QCOMPARE(m_pPlot->axisScaleDiv(QwtPlot::xBottom).upperBound(), 0.0);
        // The stored value is not clipped to the visible range.
        QCOMPARE(m_pPlot->Curve(1)->sample(0).y(), 500.0);

        m_pPlot->SetLockScale();
        m_pPlot->AddSample(Loud);
        QCOMPARE(m_pPlot->axisScaleDiv(QwtPlot::yLeft).lowerBound(), -100.0);
        QCOMPARE(m_pPlot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 125.0);
        m_pPlot->SetLimiterScale();
        // Qwt works out an axis's scale division in updateAxes(), which replot() calls, so the
        // bounds are read after it.
        m_pPlot->replot();
        QCOMPARE(m_pPlot->axisScaleDiv(QwtPlot::yLeft).lowerBound(), -60.0);
        QCOMPARE(m_pPlot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 10.0);
    }
};

// Supplies main(). The moc include after it is needed because a class with Q_OBJECT is declared in
// a .cpp file.
QTEST_MAIN(TestLimiterPlot)
#include "tst_limiterplot.moc"

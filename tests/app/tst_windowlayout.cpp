// What the window shows fits where it is shown, in every language of the
// catalogs: no caption, label or field of the pages, the tab bar or the front
// panel gets less room than its text needs, and no two controls in view share a
// mnemonic (Alt+letter would reach only one of them). CTest runs this at a font
// density of 96 and of 144 DPI (QT_FONT_DPI); the window gets the same desk at
// both, 1280x900 pixels at 96 DPI, and a desktop's usual 10-point font (the
// offscreen platform's own is larger than any desktop's). The window fits into a
// 1920x1200 screen at 144 DPI (the pages scroll), and at its minimum width the week
// editor's hour labels keep apart. Also the range spans' placeholder while no
// limiter's values are shown.

#include "appfixture.h"
#include "clanguage.h"
#include "ctimeslotswidget.h"
#include "cwindowsettings.h"
#include "mnemonichelpers.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

class TestWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void textsFit_data();
    void textsFit();
    void fitsTheScreen();
    void hourLabelsKeepApart();
    void spanPlaceholderWithoutLimiterValues();
    void focusShowsOnButtons();

private:
    static QStringList Clipped(QWidget* pWindow);
};

// "name (class): 80x20 < 95x20" for every shown widget smaller than its text needs.
QStringList TestWindowLayout::Clipped(QWidget* pWindow)
{
    QStringList clipped;
    for (QWidget* pWidget : pWindow->findChildren<QWidget*>())
    {
        if (!pWidget->isVisible())
            continue;
        QLabel* pLabel = qobject_cast<QLabel*>(pWidget);
        // A wrapped label trades width for lines; an LED is a picture without its text.
        const bool text =
            (pLabel && !pLabel->wordWrap() && !pLabel->text().isEmpty() && !pWidget->inherits("CLed")) ||
            qobject_cast<QAbstractButton*>(pWidget) || qobject_cast<QGroupBox*>(pWidget) ||
            qobject_cast<QAbstractSpinBox*>(pWidget) || qobject_cast<QComboBox*>(pWidget);
        if (!text)
            continue;
        const QSize need = pWidget->minimumSizeHint();
        if (pWidget->width() < need.width() || pWidget->height() < need.height())
            clipped << QStringLiteral("%1 (%2): %3x%4 < %5x%6")
                           .arg(pWidget->objectName(), QLatin1String(pWidget->metaObject()->className()))
                           .arg(pWidget->width())
                           .arg(pWidget->height())
                           .arg(need.width())
                           .arg(need.height());
    }
    return clipped;
}

void TestWindowLayout::textsFit_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "nl", "fr"})
    {
        QTest::newRow(qPrintable(QStringLiteral("VRK3TS %1").arg(language))) << 3 << language;
        QTest::newRow(qPrintable(QStringLiteral("ROVIVIV %1").arg(language))) << 4 << language;
    }
}

// Every page of the model in turn, in one window.
void TestWindowLayout::textsFit()
{
    QFETCH(int, model);
    QFETCH(QString, language);

    QFont font = QApplication::font();
    font.setPointSize(10);
    QApplication::setFont(font);
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(model)));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());
    // The window switches its language live, as it does at start-up.
    CLanguage texts;
    texts.SetDirectories({QStringLiteral(ZELVO_QM_DIR)});
    QCOMPARE(texts.Select({language}), language);
    const qreal scale = QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 96.0;
    w->setWindowState(Qt::WindowNoState);
    w->resize(qRound(1280 * scale), qRound(900 * scale));
    QTRY_VERIFY(w->width() == qRound(1280 * scale));

    const QStringList tabs = {"Welcome", "LimiterSettings", "PeakLimiterSettings", "TimeslotSettings",
                              "BypassCalender"};
    for (const QString& tab : tabs)
    {
        QToolButton* pTab = f.Find<QToolButton>(qPrintable("toolButtonTab" + tab));
        QVERIFY(pTab);
        if (!pTab->isVisible())
            continue; // the lock model has no peak limiter page
        pTab->click();
        // Layouts settle over a few turns of the event loop after the resize; a slow
        // (sanitizer) build may look before they have.
        QTRY_VERIFY2_WITH_TIMEOUT(Clipped(w).isEmpty(),
                                  qPrintable(tab + ": " + Clipped(w).join(QStringLiteral("; "))), 10000);
        QVERIFY2(MnemonicClashes(w).isEmpty(),
                 qPrintable(tab + ": " + MnemonicClashes(w).join(QStringLiteral("; "))));
    }
}

// A 1920x1200 screen less a panel at the top: at 144 DPI the window has what a
// 1280x776 screen gives it at 96.
void TestWindowLayout::fitsTheScreen()
{
    QFont font = QApplication::font();
    font.setPointSize(10);
    QApplication::setFont(font);
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());
    const qreal scale = QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 96.0;
    const QRect available(0, qRound(24 * scale), 1920, 1200 - qRound(24 * scale));
    w->setWindowState(Qt::WindowNoState);
    w->setGeometry(QRect(-50, 0, qRound(1400 * scale), qRound(1000 * scale))); // saved on a larger screen
    CWindowSettings::FitIntoArea(w, available);
    QTRY_VERIFY2(
        available.contains(w->geometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())));
    // The layout needs no more than the window has: nothing lies beyond its edges.
    const QSize need = w->minimumSizeHint();
    QVERIFY2(need.width() <= w->width() && need.height() <= w->height(),
             qPrintable(QStringLiteral("%1x%2").arg(need.width()).arg(need.height())));
    for (const char* tab : {"Welcome", "LimiterSettings", "TimeslotSettings", "BypassCalender"})
    {
        f.Find<QToolButton>(qPrintable(QStringLiteral("toolButtonTab") + tab))->click();
        QTRY_VERIFY2_WITH_TIMEOUT(
            Clipped(w).isEmpty(),
            qPrintable(tab + QStringLiteral(": ") + Clipped(w).join(QStringLiteral("; "))), 10000);
    }
}

// At the window's minimum width the hour labels would touch; at a wide window every hour
// keeps its label.
void TestWindowLayout::hourLabelsKeepApart()
{
    QFont font = QApplication::font();
    font.setPointSize(10);
    QApplication::setFont(font);
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());
    f.Find<QToolButton>("toolButtonTabTimeslotSettings")->click();
    CTimeslotsWidget* pWeek = f.Find<CTimeslotsWidget>("widgetTimeslotsWidget");
    QVERIFY(pWeek);
    const qreal scale = QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 96.0;
    w->setWindowState(Qt::WindowNoState);
    const int minimumWidth = 1000; // the form's, on a screen wide enough for it
    for (const int width : {minimumWidth, qRound(1920 * scale)})
    {
        w->resize(width, qRound(900 * scale));
        QTRY_COMPARE(w->width(), width);
        pWeek->grab(); // lays the week out for the editor's size
        const CTimeslotsPainter& painter = pWeek->Painter();
        const int step = painter.HourLabelStep();
        const int apart = step * painter.AxisWidth() / 24 - painter.Boxes().Time.width();
        QVERIFY2(apart >= 0,
                 qPrintable(QStringLiteral("width %1 (axis %2): labels every %3 h overlap by %4 px")
                                .arg(width)
                                .arg(painter.AxisWidth())
                                .arg(step)
                                .arg(-apart)));
        if (width > minimumWidth)
            QVERIFY2(step == 1, qPrintable(QStringLiteral("width %1 (axis %2, label %3): every %4 h")
                                               .arg(width)
                                               .arg(painter.AxisWidth())
                                               .arg(painter.Boxes().Time.width())
                                               .arg(step)));
    }
}

void TestWindowLayout::spanPlaceholderWithoutLimiterValues()
{
    CAppFixture f;
    QVERIFY(f.IsValid());
    MainWindow* w = f.CreateWindow();
    QLabel* pOutput = f.Find<QLabel>("labelOutputRange");
    QLabel* pThreshold = f.Find<QLabel>("labelThresholdRange");
    // The fields hold the model's defaults only: no span is known.
    QCOMPARE(pOutput->text(), QStringLiteral("[--dB]"));
    QCOMPARE(pThreshold->text(), QStringLiteral("[--dB]"));

    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    QVERIFY(f.WaitConnected());
    const auto span = [&f](const char* min, const char* max) {
        return QStringLiteral("[%1 dB]").arg(f.Find<QSpinBox>(max)->value() - f.Find<QSpinBox>(min)->value());
    };
    QCOMPARE(pOutput->text(), span("spinBoxOutputRangeMin", "spinBoxOutputRangeMax"));
    QCOMPARE(pThreshold->text(), span("spinBoxThresholdRangeMin", "spinBoxThresholdRangeMax"));

    QVERIFY(f.Simulator()->Unplug());
    QTRY_VERIFY_WITH_TIMEOUT(!w->IsConnected(), 20000);
    QCOMPARE(pOutput->text(), QStringLiteral("[--dB]"));
    QCOMPARE(pThreshold->text(), QStringLiteral("[--dB]"));
}

// A keyboard user sees which green button Space would press.
void TestWindowLayout::focusShowsOnButtons()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());
    QPushButton* pUnlock = f.Find<QPushButton>("pushButtonUnlock");
    QTRY_VERIFY(pUnlock->isEnabled());
    QApplication::setActiveWindow(w);
    pUnlock->clearFocus();
    QTRY_VERIFY(!pUnlock->hasFocus());
    const QImage plain = pUnlock->grab().toImage();
    pUnlock->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(pUnlock->hasFocus());
    QVERIFY(pUnlock->grab().toImage() != plain);
}

QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"

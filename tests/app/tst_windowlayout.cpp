// What the window shows fits where it is shown, in every language of the
// catalogs: no caption, label or field of the pages, the tab bar or the front
// panel gets less room than its text needs, and no two controls in view share a
// mnemonic (Alt+letter would reach only one of them). CTest runs this at a font
// density of 96 and of 144 DPI (QT_FONT_DPI); the window gets the same desk at
// both, 1280x900 pixels at 96 DPI, and a desktop's usual 10-point font (the
// offscreen platform's own is larger than any desktop's). Also the range spans'
// placeholder while no limiter's values are shown.

#include "appfixture.h"
#include "clanguage.h"
#include "mnemonichelpers.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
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
    void spanPlaceholderWithoutLimiterValues();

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

QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"

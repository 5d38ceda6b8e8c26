// Front panel, its LEDs, meters and rotated label, driven through the setters
// and the event entry point, found by the form's object names.

#include "cfrontpanelvrklimiterwidget.h"
#include "cled.h"
#include "crotatelabel.h"
#include "cvumeter.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLCDNumber>
#include <QLabel>
#include <QPainter>
#include <QtTest>
#include <qwt_thermo.h>

// Drives the limiter front panel widget through Qt Test and reads the result back from its child
// widgets. A fresh, shown panel is built before each test row and deleted after it, and the tests
// reach it through one shared pointer. Most input goes in as an event code with 16 bits of data:
// 48 and 49 set LEDs, 50 and 51 the clock, 55 to 57 peaks and reduction, 80 to 82 levels and their
// threshold. Which meter events count depends on the peak or level mode, so tests choose the mode
// before sending them. Children are found by object name, so renaming one in the form breaks the
// tests.
static void InitResources()
{
    // Registers the compiled-in resources explicitly, which Qt needs when they are linked in from
    // a static library. The macro declares an external function, so it must be expanded outside
    // any namespace.
    Q_INIT_RESOURCE(res);
}

// Qt Test runs the private slots in order of declaration, and pairs a slot with the one of the
// same name plus "_data" for its rows. Helpers therefore stay out of the slots section, or they
// would run as tests.
class TestFrontPanel : public QObject
{
    Q_OBJECT

private:
    // Owned by the fixture: set in init, deleted and nulled in cleanup. Tests must not delete it
    // or keep child pointers beyond their own row.
    CFrontPanelVrkLimiterWidget* m_pPanel = nullptr;

    // Finds a child by type and object name. A missing child ends the whole run through qFatal, so
    // callers can dereference the result unchecked. QVERIFY would not do here, since it returns
    // without a value.
    template <typename T> T* Child(const char* pName)
    {
        T* pChild = m_pPanel->findChild<T*>(QLatin1String(pName));
        if (!pChild)
        {
            qFatal("no child %s", pName);
        }
        return pChild;
    }
    // Asks for what the LED shows, not for its stored state: a disabled LED reports State() true
    // and IsLit() false.
    bool Lit(const char* pName) { return Child<CLed>(pName)->IsLit(); }
    QPixmap Shot()
    {
        // Let the nested layouts follow the new texts; each level posts to the next.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return m_pPanel->grab();
    }
    // isVisibleTo tells whether the child would show if the panel did, so the answer reflects the
    // child's own hide and show calls and not the state of the window on the desktop.
    bool Visible(const char* pName) { return Child<QWidget>(pName)->isVisibleTo(m_pPanel); }

private slots:
    void initTestCase() { InitResources(); }
    // Runs before every data row as well as every plain test, so each row starts from the state
    // that initialState checks.
    void init()
    {
        m_pPanel = new CFrontPanelVrkLimiterWidget;
        m_pPanel->resize(967, 265);
        m_pPanel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pPanel));
    }
    // Runs even when a check has failed and left the test function early, so a failing row does
    // not leak its panel into the next one.
    void cleanup()
    {
        delete m_pPanel;
        m_pPanel = nullptr;
    }

    void initialState()
    {
        QVERIFY(!m_pPanel->IsLevelMode());
        QVERIFY(!m_pPanel->IsReductionMeterVisible());
        // No limiter yet: no model, and the clock shows no time.
        QVERIFY(m_pPanel->IsShowingNoLimiter());
        QCOMPARE(Child<QLabel>("labelFrontcovertextLimiterModel")->text(), QString());
        QCOMPARE(m_pPanel->ClockText(), QString("--:--"));
        QCOMPARE(Child<QLabel>("labelFrontcovertextLimiter")->text(), QString("LIMITER"));
        QCOMPARE(Child<QLabel>("labelCurrentReduction")->text(), QString("00dB"));
        QCOMPARE(Child<CVuMeter>("widgetVuLeft")->Caption(), QString("Left [dB]"));
        QCOMPARE(Child<CVuMeter>("widgetVuRight")->Caption(), QString("Right [dB]"));
        // The left meter rests at the bottom of its peak scale, which runs from -40 to 20.
        QCOMPARE(Child<CVuMeter>("widgetVuLeft")->Value(), -40.0);
        QVERIFY(!Visible("widgetVuReduction"));
        QVERIFY(!Visible("labelCurrentReduction"));
        QVERIFY(!Visible("labelReduction"));
        QVERIFY(Visible("frameOverload"));
        QVERIFY(!Visible("ledLevelOk"));
        QVERIFY(!Visible("labelLevelOk"));
        // findChildren also returns hidden children, so the hidden Level OK LED is checked for
        // being dark too.
        for (CLed* pLed : m_pPanel->findChildren<CLed*>())
        {
            QVERIFY2(!pLed->IsLit(), qPrintable(pLed->objectName()));
            QCOMPARE(pLed->size(), QSize(20, 20));
        }
    }

    void ledColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        // The style sheet names the colours; CSS "green" is #008000.
        for (const char* p : {"ledDetect", "ledLevelOk"})
            QTest::newRow(p) << p << QColor("green");
        for (const char* p : {"ledOverload", "ledSanction"})
            QTest::newRow(p) << p << QColor("red");
        for (const char* p : {"ledTS1", "ledTS2", "ledTS3", "ledReduction", "ledWarning", "ledBypass"})
            QTest::newRow(p) << p << QColor("yellow");
    }
    void ledColours()
    {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        CLed* pLed = m_pPanel->findChild<CLed*>(name);
        QVERIFY(pLed);
        // The colour from the style sheet reaches the palette when the widget is polished, which
        // showing the panel in init brings about.
        QCOMPARE(pLed->palette().color(QPalette::WindowText), colour);
    }

    // One bit per LED: 0x01 reduction, 0x04 bypass, 0x10 detect, 0x20 sanction, 0x40 warning, 0x80
    // overload. Level OK has no bit of its own; it is on whenever the sanction bit is clear, which
    // is why it is missing from just the "all" and "sanction" rows.
    void ledFlags_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("lit");
        QTest::newRow("none") << 0x0000 << QStringList{"ledLevelOk"};
        QTest::newRow("all") << 0x00FF << QStringList{"ledReduction", "ledBypass",  "ledDetect",
                                                      "ledSanction",  "ledWarning", "ledOverload"};
        // 0xFF0A sets the whole high byte plus 0x02 and 0x08, the low bits without an LED, so the
        // outcome must equal that of 0x0000.
        QTest::newRow("ignored bits") << 0xFF0A << QStringList{"ledLevelOk"};
        QTest::newRow("reduction") << 0x01 << QStringList{"ledReduction", "ledLevelOk"};
        QTest::newRow("bypass") << 0x04 << QStringList{"ledBypass", "ledLevelOk"};
        QTest::newRow("detect") << 0x10 << QStringList{"ledDetect", "ledLevelOk"};
        QTest::newRow("sanction") << 0x20 << QStringList{"ledSanction"};
        QTest::newRow("warning") << 0x40 << QStringList{"ledWarning", "ledLevelOk"};
        QTest::newRow("overload") << 0x80 << QStringList{"ledOverload", "ledLevelOk"};
    }
    void ledFlags()
    {
        QFETCH(int, flags);
        QFETCH(QStringList, lit);
        m_pPanel->ShowLevelMeters(); // shows Level OK
        QVERIFY(m_pPanel->HandleEvent(48, quint16(flags)));
        const QStringList All{"ledReduction", "ledBypass",   "ledDetect", "ledSanction",
                              "ledWarning",   "ledOverload", "ledLevelOk"};
        // Goes through all the names and not just the row's list, so an LED that lights without
        // its bit fails as well. State() is compared because it holds what the flags set, whether
        // or not the LED is enabled.
        for (const QString& Name : All)
        {
            QCOMPARE(m_pPanel->findChild<CLed*>(Name)->State(), lit.contains(Name));
        }
        // Timeslot LEDs are untouched by the status flags.
        QVERIFY(!Lit("ledTS1") && !Lit("ledTS2") && !Lit("ledTS3"));
    }

    // Event 49 uses 0x20, 0x40 and 0x80 for timeslots 1 to 3, the same bits that mean sanction,
    // warning and overload in event 48. 0xFF1F sets every bit except these three, so no timeslot
    // may light.
    void timeslotLeds_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("ts1");
        QTest::addColumn<bool>("ts2");
        QTest::addColumn<bool>("ts3");
        QTest::newRow("0x20") << 0x20 << true << false << false;
        QTest::newRow("0x40") << 0x40 << false << true << false;
        QTest::newRow("0x80") << 0x80 << false << false << true;
        QTest::newRow("other bits") << 0xFF1F << false << false << false;
        QTest::newRow("all") << 0xE0 << true << true << true;
    }
    void timeslotLeds()
    {
        QFETCH(int, flags);
        QFETCH(bool, ts1);
        QFETCH(bool, ts2);
        QFETCH(bool, ts3);
        QVERIFY(m_pPanel->HandleEvent(49, quint16(flags)));
        QCOMPARE(Lit("ledTS1"), ts1);
        QCOMPARE(Lit("ledTS2"), ts2);
        QCOMPARE(Lit("ledTS3"), ts3);
        // Bit 0x20 is the sanction LED in event 48; here it must not reach that LED.
        QVERIFY(!Lit("ledSanction"));
    }

    // Disabling an LED darkens it without losing its state, so enabling it again lights it with no
    // new flags sent.
    void disabledLedIsUnlit()
    {
        CLed* pLed = Child<CLed>("ledBypass");
        m_pPanel->SetLedStates(0x04);
        QVERIFY(pLed->IsLit());
        pLed->setDisabled(true);
        QVERIFY(pLed->State());
        QVERIFY(!pLed->IsLit());
        const QImage Off = pLed->grab().toImage();
        pLed->setEnabled(true);
        QVERIFY(pLed->IsLit());
        const QImage On = pLed->grab().toImage();
        // Lit is brighter at the rim than unlit.
        QVERIFY(qGray(On.pixel(15, 15)) > qGray(Off.pixel(15, 15)));
    }

    // Event 50 carries the time as the decimal number HHMM: 905 is hour 9 and minute 5, shown as
    // 09:05 and counted as 545 minutes. Event 51 carries the colon separately. Each keeps the
    // other's last value, so 2359 sent while the colon is off reads "23 59".
    void clock()
    {
        // Colon before any time: 00:00.
        m_pPanel->HandleEvent(51, 1);
        QCOMPARE(m_pPanel->ClockText(), QString("00:00"));
        m_pPanel->HandleEvent(50, 905);
        QCOMPARE(m_pPanel->ClockText(), QString("09:05"));
        QCOMPARE(m_pPanel->CurrentTimeMinutes(), 9 * 60 + 5);
        m_pPanel->HandleEvent(51, 0);
        QCOMPARE(m_pPanel->ClockText(), QString("09 05"));
        m_pPanel->HandleEvent(50, 2359);
        QCOMPARE(m_pPanel->ClockText(), QString("23 59"));
        QCOMPARE(m_pPanel->CurrentTime(), quint16(2359));
        QVERIFY(!m_pPanel->CurrentColon());
        // The low byte of 0x0100 is zero, so this fails if the data is cut to eight bits before
        // the test for non-zero.
        m_pPanel->HandleEvent(51, 0x0100); // any non-zero data lights the colon
        QCOMPARE(m_pPanel->ClockText(), QString("23:59"));
        QCOMPARE(m_pPanel->CurrentTimeMinutes(), 23 * 60 + 59);
        // The readout really shows it: 5 digits hold "23:59".
        QCOMPARE(Child<QLCDNumber>("lcdNumberClock")->digitCount(), 5);
    }

    // Even a colon event that switches the colon off ends the "--:--" display; the time not yet
    // received counts as 00 00.
    void clockWithoutColonFirst()
    {
        m_pPanel->HandleEvent(51, 0);
        QCOMPARE(m_pPanel->ClockText(), QString("00 00"));
    }

    // The data is a signed number of tenths of a dB. The meter shows it divided by ten, except
    // that values above 500 give 0.0, with 500 and 501 marking the edge. The text shows reduction
    // alone: positive values read "00dB", negative ones lose their sign and are cut to whole dB
    // with at least two digits, so -9 gives "00dB" and -123 gives "12dB".
    void reduction_data()
    {
        QTest::addColumn<int>("data");
        QTest::addColumn<double>("meter");
        QTest::addColumn<QString>("text");
        QTest::newRow("501") << 501 << 0.0 << "00dB";
        QTest::newRow("32767") << 32767 << 0.0 << "00dB";
        QTest::newRow("500") << 500 << 50.0 << "00dB";
        QTest::newRow("10") << 10 << 1.0 << "00dB";
        QTest::newRow("9") << 9 << 0.9 << "00dB";
        QTest::newRow("0") << 0 << 0.0 << "00dB";
        QTest::newRow("-5") << -5 << -0.5 << "00dB";
        QTest::newRow("-9") << -9 << -0.9 << "00dB";
        QTest::newRow("-10") << -10 << -1.0 << "01dB";
        QTest::newRow("-123") << -123 << -12.3 << "12dB";
        QTest::newRow("-1000") << -1000 << -100.0 << "100dB";
    }
    void reduction()
    {
        QFETCH(int, data);
        QFETCH(double, meter);
        QFETCH(QString, text);
        m_pPanel->SetReductionMeterVisible(true);
        // Leaves the meter at 0.1, so the rows that expect 0.0 fail if their event is dropped
        // instead of applied.
        m_pPanel->HandleEvent(57, 1); // something other than the start value
        // The event takes unsigned 16-bit data, so a negative value travels as two's complement:
        // -123 is sent as 65413. The inner cast fixes the 16-bit signed width first.
        QVERIFY(m_pPanel->HandleEvent(57, quint16(qint16(data))));
        QCOMPARE(Child<CVuMeter>("widgetVuReduction")->Thermo()->value(), meter);
        QCOMPARE(Child<QLabel>("labelCurrentReduction")->text(), text);
    }

    // Switches from peak to level mode and back on one panel, sending the events of both modes in
    // each of the first two stages. The order matters: values from an earlier stage are what the
    // ignored events must leave alone.
    void peakAndLevelModes()
    {
        CVuMeter* pLeft = Child<CVuMeter>("widgetVuLeft");
        CVuMeter* pRight = Child<CVuMeter>("widgetVuRight");
        CVuMeter* pReduction = Child<CVuMeter>("widgetVuReduction");
        // Switched on first, so that hiding it in level mode and bringing it back in peak mode are
        // both real changes.
        m_pPanel->SetReductionMeterVisible(true);

        // Peak mode: peaks count, level events do not.
        m_pPanel->HandleEvent(55, quint16(qint16(-125)));
        m_pPanel->HandleEvent(56, 35);
        QCOMPARE(pLeft->Value(), -12.5);
        QCOMPARE(pRight->Value(), 3.5);
        // None of these may show in peak mode: the meters keep -12.5 and 3.5, and event 82 must
        // not move the alarm level from 0.0 to 100.0.
        m_pPanel->HandleEvent(80, 900);
        m_pPanel->HandleEvent(81, 950);
        m_pPanel->HandleEvent(82, 1000);
        QCOMPARE(pLeft->Value(), -12.5);
        QCOMPARE(pRight->Value(), 3.5);
        QCOMPARE(pLeft->AlarmLevel(), 0.0);
        QCOMPARE(pRight->AlarmLevel(), 0.0);

        m_pPanel->ShowLevelMeters();
        QVERIFY(m_pPanel->IsLevelMode());
        QCOMPARE(pLeft->Caption(), QString("Level [dB]"));
        QCOMPARE(pRight->Caption(), QString("Fast [dB]"));
        QCOMPARE(pLeft->Minimum(), 60.0);
        QCOMPARE(pLeft->Maximum(), 120.0);
        QCOMPARE(pRight->Minimum(), 60.0);
        QCOMPARE(pRight->Maximum(), 120.0);
        QVERIFY(!Visible("frameOverload"));
        QVERIFY(Visible("ledLevelOk"));
        QVERIFY(Visible("labelLevelOk"));
        QVERIFY(!Visible("widgetVuReduction"));
        QVERIFY(!Visible("labelCurrentReduction"));
        QVERIFY(!Visible("labelReduction"));

        // Level mode: levels and threshold count, peaks and reduction do not.
        m_pPanel->HandleEvent(80, 905);
        m_pPanel->HandleEvent(81, 1012);
        m_pPanel->HandleEvent(82, 1000);
        QCOMPARE(pLeft->Value(), 90.5);
        QCOMPARE(pRight->Value(), 101.2);
        QCOMPARE(pLeft->AlarmLevel(), 100.0);
        QCOMPARE(pRight->AlarmLevel(), 100.0);
        // Taken before the peak and reduction events are sent, so the checks below compare with
        // what was there and not with a fixed start value. An accepted -300 would turn the text
        // into "30dB".
        const QString strReduction = Child<QLabel>("labelCurrentReduction")->text();
        const double dReduction = pReduction->Value();
        m_pPanel->HandleEvent(55, 10);
        m_pPanel->HandleEvent(56, 20);
        m_pPanel->HandleEvent(57, quint16(qint16(-300)));
        QCOMPARE(pLeft->Value(), 90.5);
        QCOMPARE(pRight->Value(), 101.2);
        QCOMPARE(pReduction->Value(), dReduction);
        QCOMPARE(Child<QLabel>("labelCurrentReduction")->text(), strReduction);

        // The reduction meter stays hidden in level mode whatever its flag says.
        m_pPanel->SetReductionMeterVisible(true);
        QVERIFY(!Visible("widgetVuReduction"));

        // Going back restores the captions, scale and alarm level of peak mode, and applies the
        // visibility flag that was set while level mode kept the reduction meter hidden.
        m_pPanel->ShowPeakMeters();
        QVERIFY(!m_pPanel->IsLevelMode());
        QCOMPARE(pLeft->Caption(), QString("Left [dB]"));
        QCOMPARE(pLeft->Minimum(), -40.0);
        QCOMPARE(pLeft->Maximum(), 20.0);
        QCOMPARE(pLeft->AlarmLevel(), 0.0);
        QVERIFY(Visible("frameOverload"));
        QVERIFY(!Visible("ledLevelOk"));
        QVERIFY(Visible("widgetVuReduction"));
        QVERIFY(Visible("labelCurrentReduction"));
        QVERIFY(Visible("labelReduction"));
        QCOMPARE(pReduction->Caption(), QString());
    }

    void reductionMeterVisibility()
    {
        m_pPanel->SetReductionMeterVisible(true);
        QVERIFY(Visible("widgetVuReduction"));
        QVERIFY(Visible("labelCurrentReduction"));
        QVERIFY(Visible("labelReduction"));
        m_pPanel->SetReductionMeterVisible(false);
        QVERIFY(!Visible("widgetVuReduction"));
        QVERIFY(!Visible("labelCurrentReduction"));
        QVERIFY(!Visible("labelReduction"));
    }

    // The reduction meter has its colours the other way round from the level meters: red fill,
    // green alarm. Three rounds is an odd number on purpose for the check: if any single one of
    // the calls swapped the colours again, three swaps would leave them exchanged, while two would
    // cancel out.
    void reductionColoursSwapOnce()
    {
        QwtThermo* pThermo = Child<CVuMeter>("widgetVuReduction")->Thermo();
        QCOMPARE(pThermo->fillBrush().color(), QColor(Qt::red));
        QCOMPARE(pThermo->alarmBrush().color(), QColor(Qt::green));
        for (int i = 0; i < 3; ++i)
        {
            m_pPanel->SetReductionMeterVisible(i % 2 == 0);
            m_pPanel->ShowLevelMeters();
            m_pPanel->ShowPeakMeters();
        }
        QCOMPARE(pThermo->fillBrush().color(), QColor(Qt::red));
        QCOMPARE(pThermo->alarmBrush().color(), QColor(Qt::green));
        // The level meters keep the standard colours.
        QCOMPARE(Child<CVuMeter>("widgetVuLeft")->Thermo()->fillBrush().color(), QColor(Qt::green));
    }

    void modelText()
    {
        m_pPanel->SetModelText("VRK2-SPORT");
        QCOMPARE(Child<QLabel>("labelFrontcovertextLimiterModel")->text(), QString("VRK2-SPORT"));
        // A language change re-applies the form's captions but keeps run-time texts.
        QEvent Change(QEvent::LanguageChange);
        // sendEvent delivers before it returns and does not take ownership, so the event can live
        // on the stack. postEvent would need one made with new.
        QCoreApplication::sendEvent(m_pPanel, &Change);
        QCOMPARE(Child<QLabel>("labelFrontcovertextLimiterModel")->text(), QString("VRK2-SPORT"));
        QCOMPARE(Child<QLabel>("labelCurrentReduction")->text(), QString("00dB"));
    }

    void noLimiterAfterUnplug_data()
    {
        QTest::addColumn<bool>("levelMode");
        QTest::newRow("peak meters") << false;
        QTest::newRow("level meters") << true;
    }
    // Fills the panel with live values, unplugs, and checks that nothing of them remains; then one
    // event must bring it back to life. Run in both modes because the LED that proves the panel
    // was live and the meters' lowest values differ between them.
    void noLimiterAfterUnplug()
    {
        QFETCH(bool, levelMode);

        // A limiter streaming events: everything lit and moving.
        m_pPanel->SetModelText(levelMode ? "ROVIVIV" : "VRK3TS");
        m_pPanel->SetReductionMeterVisible(true);
        if (levelMode)
            m_pPanel->ShowLevelMeters();
        // In the peak row just the model text and the reduction flag have been set, so these
        // setters alone already end the no-limiter state, before any event arrives.
        QVERIFY(!m_pPanel->IsShowingNoLimiter());
        // Level mode needs 0x00, because the sanction bit in 0xFF would switch Level OK off. Peak
        // mode takes 0xFF to light all six status LEDs.
        m_pPanel->HandleEvent(48, levelMode ? 0x00 : 0xFF);
        m_pPanel->HandleEvent(49, 0xE0);
        m_pPanel->HandleEvent(50, 1742);
        m_pPanel->HandleEvent(51, 1);
        // Peak and level events are sent in both rows; the ones that do not belong to the current
        // mode are ignored.
        m_pPanel->HandleEvent(55, quint16(qint16(-62)));
        m_pPanel->HandleEvent(56, 31);
        m_pPanel->HandleEvent(57, quint16(qint16(-123)));
        m_pPanel->HandleEvent(80, 925);
        m_pPanel->HandleEvent(81, 1034);
        QVERIFY(Lit(levelMode ? "ledLevelOk" : "ledDetect"));

        // Unplugged: nothing frozen, nothing lit, no model.
        m_pPanel->ShowNoLimiter();
        QVERIFY(m_pPanel->IsShowingNoLimiter());
        // Level OK must go dark here too. Clearing the status flags would not achieve that, since
        // flags of 0x0000 light it.
        for (CLed* pLed : m_pPanel->findChildren<CLed*>())
            QVERIFY2(!pLed->IsLit(), qPrintable(pLed->objectName()));
        QCOMPARE(Child<QLabel>("labelFrontcovertextLimiterModel")->text(), QString());
        // Compared with each meter's own minimum because the scale depends on the mode: the left
        // meter rests at 60 in level mode and at -40 in peak mode.
        for (const char* pMeter : {"widgetVuLeft", "widgetVuRight", "widgetVuReduction"})
            QCOMPARE(Child<CVuMeter>(pMeter)->Value(), Child<CVuMeter>(pMeter)->Minimum());
        QCOMPARE(Child<QLabel>("labelCurrentReduction")->text(), QString("00dB"));
        QCOMPARE(m_pPanel->ClockText(), QString("--:--"));
        QCOMPARE(m_pPanel->IsLevelMode(), levelMode); // the layout stays until the next limiter is known
        // A language change keeps the empty model.
        QEvent Change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(m_pPanel, &Change);
        QCOMPARE(Child<QLabel>("labelFrontcovertextLimiterModel")->text(), QString());

        // The next limiter's events show again.
        m_pPanel->HandleEvent(50, 905);
        QVERIFY(!m_pPanel->IsShowingNoLimiter());
        // The colon was on before the unplugging, so the space shows that ShowNoLimiter forgets
        // the colon as well as the time.
        QCOMPARE(m_pPanel->ClockText(), QString("09 05"));
    }

    void readableInADarkTheme()
    {
        // A dark desktop palette: light text everywhere, but the panel's face stays light grey.
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        QWidget window;
        window.setPalette(dark);
        // Declared after its parent so that it is destroyed first and detaches itself; in the
        // reverse order the window would delete an object that lives on the stack.
        CFrontPanelVrkLimiterWidget panel(&window);
        // This panel is never shown, so style sheet and palette have to be applied by hand before
        // the colours are read, on the panel and then on its children.
        panel.ensurePolished();
        for (QWidget* pChild : panel.findChildren<QWidget*>())
            pChild->ensurePolished();
        for (const char* pLabel :
             {"labelOverload", "labelDetect", "labelBypass", "label_7", "labelReduction",
              "labelFrontcovertextLimiter", "labelFrontcovertextLimiterModel", "labelTimeslot"})
        {
            QWidget* pChild = panel.findChild<QWidget*>(pLabel);
            QVERIFY(pChild);
            // Lightness runs from 0 to 255. The theme's text colour, 0xee in each channel, has
            // 238, so a label that inherits it fails the limit of 80. foregroundRole picks the
            // palette entry that the label really draws with.
            QVERIFY2(pChild->palette().color(pChild->foregroundRole()).lightness() < 80, pLabel);
        }
        // The thermometers are checked through the Text role, which the dark palette sets
        // separately from WindowText.
        for (QwtThermo* pThermo : panel.findChildren<QwtThermo*>())
            QVERIFY(pThermo->palette().color(QPalette::Text).lightness() < 80);
        // Colours of their own stay.
        QLabel* pReduction = panel.findChild<QLabel*>("labelCurrentReduction");
        QCOMPARE(pReduction->palette().color(pReduction->foregroundRole()), QColor(Qt::red));
    }

    void otherEventsIgnored_data()
    {
        QTest::addColumn<int>("code");
        // The list includes the codes next to the handled groups: 52 and 54, 58, 79 and 83. newRow
        // copies the row name, so the temporary string may go afterwards.
        for (int nCode : {0, 1, 16, 17, 52, 53, 54, 58, 60, 61, 65, 79, 83, 224, 255})
            QTest::newRow(qPrintable(QString::number(nCode))) << nCode;
    }
    void otherEventsIgnored()
    {
        QFETCH(int, code);
        QVERIFY(!CFrontPanelVrkLimiterWidget::IsFrontPanelEvent(quint8(code)));
        // All data bits are set, so a code accepted by mistake would be likely to leave a trace in
        // the checks below. An ignored event must not end the no-limiter state either.
        QVERIFY(!m_pPanel->HandleEvent(quint8(code), 0xFFFF));
        QCOMPARE(m_pPanel->ClockText(), QString("--:--"));
        QVERIFY(m_pPanel->IsShowingNoLimiter());
        QVERIFY(!Lit("ledBypass"));
        QCOMPARE(Child<CVuMeter>("widgetVuLeft")->Value(), -40.0);
    }

    void rotateLabel()
    {
        CRotateLabel* pLabel = Child<CRotateLabel>("labelTimeslot");
        QCOMPARE(pLabel->Text(), QString("Timeslot"));
        QCOMPARE(pLabel->Angle(), 270);
        const QImage Pixmap = pLabel->Pixmap().toImage();
        QVERIFY(!Pixmap.isNull());
        // Sized to its text: wider than tall, wide enough for "Timeslot".
        const QSizeF Size = QSizeF(Pixmap.size()) / pLabel->Pixmap().devicePixelRatio();
        QVERIFY(Size.width() >= pLabel->fontMetrics().horizontalAdvance("Timeslot"));
        QVERIFY(Size.width() > Size.height());
        // Transparent background, some opaque glyph pixels.
        QVERIFY(Pixmap.hasAlphaChannel());
        QCOMPARE(qAlpha(Pixmap.pixel(0, 0)), 0);
        int nInk = 0;
        for (int y = 0; y < Pixmap.height(); ++y)
            for (int x = 0; x < Pixmap.width(); ++x)
                nInk += qAlpha(Pixmap.pixel(x, y)) > 128;
        QVERIFY(nInk > 20);

        // Standalone: drawn on a known background, the text shows, and the
        // background around it is untouched (transparent pixmap).
        CRotateLabel Standalone;
        Standalone.resize(20, 80);
        Standalone.SetText("Timeslot");
        QImage Canvas(20, 80, QImage::Format_ARGB32);
        Canvas.fill(Qt::white);
        // Passing DrawChildren alone leaves out DrawWindowBackground, so the label does not fill
        // its own background and the white canvas shows through where there is no text.
        Standalone.render(&Canvas, QPoint(), QRegion(), QWidget::DrawChildren);
        int nDark = 0;
        for (int y = 0; y < Canvas.height(); ++y)
            for (int x = 0; x < Canvas.width(); ++x)
                nDark += qGray(Canvas.pixel(x, y)) < 128;
        QVERIFY(nDark > 20);
        QCOMPARE(Canvas.pixel(0, 0), QColor(Qt::white).rgb());
        QCOMPARE(Canvas.pixel(19, 79), QColor(Qt::white).rgb());
        // 270 degrees: text runs bottom to top, so it is taller than wide.
        int nTop = Canvas.height(), nBottom = -1, nLeft = Canvas.width(), nRight = -1;
        for (int y = 0; y < Canvas.height(); ++y)
            for (int x = 0; x < Canvas.width(); ++x)
                if (qGray(Canvas.pixel(x, y)) < 128)
                {
                    nTop = qMin(nTop, y);
                    nBottom = qMax(nBottom, y);
                    nLeft = qMin(nLeft, x);
                    nRight = qMax(nRight, x);
                }
        QVERIFY(nBottom - nTop > 2 * (nRight - nLeft));

        // The pixmap takes on the requested 30 by 90 at once, with no need for a paint event in
        // between.
        Standalone.slot_SetSize(QSize(30, 90));
        QCOMPARE(Standalone.size(), QSize(30, 90));
        QCOMPARE(Standalone.Pixmap().size() / Standalone.Pixmap().devicePixelRatio(), QSize(30, 90));
    }

    void resources()
    {
        QImageReader Ico(":/icons/res/ApplicationIcon.ico");
        QVERIFY2(Ico.canRead(), qPrintable(Ico.errorString()));
        // An icon file holds several sizes of one picture; at least four must be readable.
        QVERIFY(Ico.imageCount() >= 4);
        QVERIFY(!QIcon(":/icons/res/ApplicationIcon.ico").availableSizes().isEmpty());
        for (const char* p : {":/images/res/arm-up.png", ":/images/res/settings.png",
                              ":/images/res/clock.png", ":/images/res/calendar.png"})
        {
            const QImage Image(QString::fromLatin1(p));
            QVERIFY2(!Image.isNull(), p);
            QCOMPARE(Image.size(), QSize(50, 50));
            QVERIFY(Image.hasAlphaChannel());
            // The images are 50 by 50, so (0, 49) is the bottom left corner, which must be fully
            // transparent.
            QCOMPARE(qAlpha(Image.pixel(0, 49)), 0);
        }
    }

    // Not a check: writes the panel in both modes for a person to look at,
    // when ZELVO_SHOT_DIR names a directory.
    void snapshot()
    {
        // An unset variable and an empty one both come back as an empty string, so both skip the
        // test.
        const QString strDir = qEnvironmentVariable("ZELVO_SHOT_DIR");
        if (strDir.isEmpty())
            QSKIP("ZELVO_SHOT_DIR not set");
        m_pPanel->resize(1000, 120);
        m_pPanel->SetModelText("VRK3TS");
        m_pPanel->SetReductionMeterVisible(true);
        // 0x41 lights reduction and warning, and 0x40 in the next event lights timeslot 2. The
        // clock then reads 17:42, the meters -6.2 and 3.1, and the reduction text "12dB".
        m_pPanel->HandleEvent(48, 0x41);
        m_pPanel->HandleEvent(49, 0x40);
        m_pPanel->HandleEvent(50, 1742);
        m_pPanel->HandleEvent(51, 1);
        m_pPanel->HandleEvent(55, quint16(qint16(-62)));
        m_pPanel->HandleEvent(56, 31);
        m_pPanel->HandleEvent(57, quint16(qint16(-123)));
        // save does not create directories; it returns false if the named one is missing, and the
        // test then fails here.
        QVERIFY(Shot().save(strDir + "/panel-peak.png"));

        m_pPanel->SetModelText("ROVIVIV");
        m_pPanel->ShowLevelMeters();
        // Flags of zero light Level OK. The levels that follow, 92.5 and 103.4, lie on either side
        // of the 100.0 threshold, so one picture shows a meter below its alarm level and one
        // above.
        m_pPanel->HandleEvent(48, 0x00);
        m_pPanel->HandleEvent(51, 0);
        m_pPanel->HandleEvent(80, 925);
        m_pPanel->HandleEvent(81, 1034);
        m_pPanel->HandleEvent(82, 1000);
        QVERIFY(Shot().save(strDir + "/panel-level.png"));
        m_pPanel->resize(1400, 120);
        QVERIFY(Shot().save(strDir + "/panel-level-wide.png"));
        // Back to the width used in init, now with the longest model text of these tests, where
        // the captions have the least room.
        m_pPanel->resize(967, 120);
        m_pPanel->SetModelText("VRK2-SPORT");
        m_pPanel->ShowPeakMeters();
        QVERIFY(Shot().save(strDir + "/panel-peak-narrow.png"));
    }
};

// Supplies main with a QApplication, which widgets need. As the class with Q_OBJECT is defined in
// a source file, its moc output has to be included after it.
QTEST_MAIN(TestFrontPanel)
#include "tst_frontpanel.moc"

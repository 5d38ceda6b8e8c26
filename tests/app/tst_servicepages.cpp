// The service pages against the simulated limiter: the level stream that it
// sends in service mode, and single events injected into its report stream
// (with the stream stopped, so that every check sees exactly what was sent).
#include "appfixture.h"
#include "ccurve.h"
#include "climiterplot.h"
#include "cservicepage.h"

#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <map>
#include <qwt_scale_div.h>

namespace
{
// SentEvents reads reports that start with this code and skips the rest of the outgoing traffic.
const uint8_t ReportEvents = 0xE0;
const uint8_t CmdSetUserdata = 0x21;
const uint8_t CmdSetSetting = 0x06;
const uint8_t CmdLedTestB0 = 0xB0;
const uint8_t CmdLedTestB2 = 0xB2;
const uint8_t CmdDebugMode = 0xB8;
const uint8_t CmdSetVolume = 0xB9;

using Events = std::vector<std::pair<uint8_t, uint16_t>>;
using Bytes = std::vector<uint8_t>;

// Every event the simulator sent so far, in order.
Events SentEvents(const CLimiterSimulator& sim)
{
    // Byte 0 of a report is its code, byte 2 the number of data bytes, and the data starts at byte
    // 3. Payloads under three bytes are skipped first, so neither these reads nor the later size()
    // - 3 can go wrong.
    Events out;
    for (const CSimTraceEntry& e : sim.Trace())
    {
        if (e.direction != CSimTraceEntry::Out || e.payload.size() < 3 || e.payload[0] != ReportEvents)
            continue;
        // The announced length is capped by the bytes that are there, so a report that claims more
        // than it holds is not read past its end.
        const size_t length = std::min<size_t>(e.payload[2], e.payload.size() - 3);
        // An event takes three bytes: code, low byte, high byte. The bytes 44 1B 0A give {68,
        // 0x0A1B}. One or two bytes left over at the end are dropped.
        for (size_t i = 0; i + 3 <= length; i += 3)
        {
            const uint8_t* p = e.payload.data() + 3 + i;
            out.push_back({p[0], static_cast<uint16_t>(p[1] | (p[2] << 8))});
        }
    }
    return out;
}

// A command as it was meant: header and its data, without the report's padding.
Bytes Trimmed(const Bytes& payload)
{
    // Without a length byte there is nothing to trim by, so the payload is returned whole.
    if (payload.size() < 3)
        return payload;
    // Byte 2 counts the data bytes after the three-byte header: B8 00 01 00 followed by padding
    // becomes B8 00 01 00. The minimum keeps the end iterator inside the payload when the count is
    // too large.
    return Bytes(payload.begin(), payload.begin() + std::min<size_t>(payload.size(), 3 + payload[2]));
}

// Trims what the fixture returns for one command code, so that tests can compare with short byte
// lists. Comparing the whole list also catches a command sent once too often.
std::vector<Bytes> Commands(CAppFixture& f, uint8_t code)
{
    std::vector<Bytes> out;
    for (const Bytes& payload : f.Commands(code))
        out.push_back(Trimmed(payload));
    return out;
}

// Later events overwrite earlier ones of the same code, which leaves the newest value of each. A
// code that was not sent has no entry, so check count() before calling at().
std::map<uint8_t, uint16_t> LastEvents(const CLimiterSimulator& sim)
{
    std::map<uint8_t, uint16_t> last;
    for (const auto& e : SentEvents(sim))
        last[e.first] = e.second;
    return last;
}

// Indexed by event code minus 224, so the order must follow the codes 224 to 235: code 225 is the
// threshold label, code 234 the total reduction label.
const char* const LevelLabels[] = {
    "label_TIMESLOT_REDUCTION_DB",  "label_THRESHOLD_DB",      "label_OUTPUTLEVEL_DB",
    "label_EXTERNALATTENUATION_DB", "label_LEFT_PEAK",         "label_RIGHT_PEAK",
    "label_AVERAGE_PEAK_DB",        "label_FAST_PEAK_DB",      "label_OVERSHOOT_DB",
    "label_REDUCTION_DB",           "label_TOTALREDUCTION_DB", "label_MIC_AVERAGE_PEAK",
};

QStringList ListLines(CAppFixture& f)
{
    QStringList lines;
    QListWidget* list = f.Find<QListWidget>("listWidgetDebug2Events");
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// Splitting an empty string would give one empty line. The special case returns an empty list
// instead, so isEmpty() and the comparison of before + lines work on an empty log.
QStringList LogLines(CAppFixture& f)
{
    const QString text = f.Find<QPlainTextEdit>("plainTextEditDEBUG")->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Searches the window's children by type, not by object name. The result is null if there is no
// such page, and it belongs to the window, so it must not outlive the fixture.
CServicePage* ServicePage(CAppFixture& f)
{
    return f.Window()->findChild<CServicePage*>();
}
} // namespace

// Needed so that a list of events can be a column of a test table and be read back with QFETCH.
Q_DECLARE_METATYPE(Events)

class TestServicePages : public QObject
{
    Q_OBJECT

private slots:
    void levelStreamReachesWidgets_data();
    void levelStreamReachesWidgets();
    void levelEventsFillLabelsAndPlot();
    void pauseHoldsLevelStream();
    void measurementLog_data();
    void measurementLog();
    void eventList_data();
    void eventList();
    void eventListNeedsServiceMode();
    void clearEventList();
    void invertedLinesIndicator();
    void serviceReportTrace();
    void ledTest_data();
    void ledTest();
    void volume();
    void pilotToneGain();
    void pilotToneGainRangeFromSettings();

private:
    // A window in service mode connected to a limiter whose level stream is then stopped.
    bool StartQuiet(CAppFixture& f, const QStringList& arguments = {QStringLiteral("limiterconfig"),
                                                                    QStringLiteral("-debug")});
    // Injects the events followed by a mic reading and waits until the window
    // has handled that reading, and so everything before it.
    bool InjectAndSync(CAppFixture& f, const Events& events);
    // The last mic value used as a sync mark; the first one sent is 1001. It has to change with
    // each call: with a repeated value the label would already match and the wait would end before
    // the events were handled. The test object is shared by all test functions, so the count runs
    // on from one to the next.
    uint16_t m_nSync = 1000;
};

// Gives up at the first step that fails, so callers wrap it in QVERIFY. The stream can be stopped
// only after the connection is up, because the stop is itself a command to the limiter.
bool TestServicePages::StartQuiet(CAppFixture& f, const QStringList& arguments)
{
    if (!f.StartSimulator(CAppFixture::ConfigForModel(3)))
        return false;
    f.CreateWindow(arguments);
    if (!f.WaitConnected())
        return false;
    // 0xFF ends the limiter's service mode: no level stream, no mic readings.
    if (!f.OnLimiter([](CLimiterWorker& worker) { return worker.Handler().SetDebugMode(0xFF); }))
        return false;
    // An empty list still sends the sync reading. Waiting for it drains the level events that were
    // under way when the stream stopped; without this they could turn up in the middle of a test.
    return InjectAndSync(f, {});
}

bool TestServicePages::InjectAndSync(CAppFixture& f, const Events& events)
{
    // The sync reading must be the last event of the batch, as its arrival stands for everything
    // before it. It also leaves its own EV_MIC_MICDETECTOR line in the event list, which tests
    // have to allow for.
    Events all = events;
    const uint16_t sync = ++m_nSync;
    all.push_back({EV_MIC_MICDETECTOR, sync});
    f.Simulator()->InjectEvents(all);
    QLabel* mic = f.Find<QLabel>("label_ZELVO_MIC_DETECT_ADC");
    // The label shows the reading as a plain number, so equal text means the sync was handled.
    // After ten seconds the wait ends with false.
    return QTest::qWaitFor([&]() { return mic->text() == QString::number(sync); }, 10000);
}

void TestServicePages::levelStreamReachesWidgets_data()
{
    // The firmware column holds the version times ten, so 50 is 5.0. The two scale columns are the
    // ends expected on the plot's left axis.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<double>("scaleLow");
    QTest::addColumn<double>("scaleHigh");
    QTest::newRow("VRK3TS 5.0") << 3 << 50 << -60.0 << 10.0;
    QTest::newRow("VRK3 4.9") << 2 << 49 << -60.0 << 10.0;
    QTest::newRow("ROVIVIV 5.0") << 4 << 50 << -100.0 << 125.0;
}

// While the stream runs, this test checks what does not depend on timing: the scale, the spacing
// of the history, the announcements and the first log line. The labels change with each event, so
// they are compared after the stream has been stopped.
void TestServicePages::levelStreamReachesWidgets()
{
    QFETCH(int, model);
    QFETCH(int, firmware);
    QFETCH(double, scaleLow);
    QFETCH(double, scaleHigh);
    CAppFixture f;
    CSimConfig config = CAppFixture::ConfigForModel(model);
    config.softwareVersion = static_cast<uint8_t>(firmware);
    QVERIFY(f.StartSimulator(config));
    f.CreateWindow(QStringList{QStringLiteral("limiterconfig"), QStringLiteral("-debug")});
    QVERIFY(f.WaitConnected());
    // With -debug the window itself switches the limiter to service mode on connecting, with one
    // data byte of 0. The list must match as a whole, so a second switch would fail here.
    QCOMPARE(Commands(f, CmdDebugMode), (std::vector<Bytes>{{CmdDebugMode, 0, 1, 0}}));

    CLimiterPlot* plot = f.Find<CLimiterPlot>("widgetPlot");
    QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).lowerBound(), scaleLow);
    QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), scaleHigh);

    // Every code of the stream ends up on its label (checked at the end, once the stream is stopped).
    auto labelsMatch = [&](QString* pWhy)
    {
        // Taken afresh from the trace on each call. On a mismatch pWhy receives the first
        // difference found, which QVERIFY2 then prints.
        const auto last = LastEvents(*f.Simulator());
        for (int code = 224; code <= 235; ++code)
        {
            const char* name = LevelLabels[code - 224];
            if (!last.count(uint8_t(code)))
            {
                *pWhy = QStringLiteral("no event %1 yet").arg(code);
                return false;
            }
            // Event data travels as 16 raw bits, but the labels show it signed: 0xFFF5 must appear
            // as -11, not as 65525.
            const QString expected = QString::number(int16_t(last.at(uint8_t(code))));
            if (f.Find<QLabel>(name)->text() != expected)
            {
                *pWhy = QStringLiteral("%1 shows %2, last sent %3")
                            .arg(QLatin1String(name), f.Find<QLabel>(name)->text(), expected);
                return false;
            }
        }
        // If no mic reading was sent, the label must still show its placeholder text.
        const QString mic = last.count(EV_MIC_MICDETECTOR)
                                ? QString::number(int16_t(last.at(EV_MIC_MICDETECTOR)))
                                : QStringLiteral("(none)");
        if (f.Find<QLabel>("label_ZELVO_MIC_DETECT_ADC")->text() != mic)
        {
            *pWhy = QStringLiteral("mic reading differs from %1").arg(mic);
            return false;
        }
        return true;
    };
    // Three seconds of history, 0.05 s apart, newest at 0.
    QTRY_COMPARE_WITH_TIMEOUT(plot->SampleCount(), int(CLimiterPlot::HistoryLength), 15000);
    // The spacing is the same for all curves: sample 0 lies at 0, sample 1 at -0.05 and so on,
    // whatever the levels are.
    for (int c = 0; c < CLimiterPlot::CurveCount; ++c)
    {
        CCurve* curve = plot->Curve(c);
        QCOMPARE(int(curve->dataSize()), int(CLimiterPlot::HistoryLength));
        for (int i = 0; i < CLimiterPlot::HistoryLength; ++i)
            QCOMPARE(curve->sample(size_t(i)).x(), -i / 20.0);
    }
    // Sixty steps of 0.05 s reach three seconds back, which pins the time span independently of
    // HistoryLength.
    QCOMPARE(plot->Curve(0)->sample(60).x(), -3.0);

    // The limiter announces its daylight-saving period once in service mode.
    auto dstLines = [&]()
    {
        // The expected lines are built from what the simulator sent, so the test needs no fixed
        // dates.
        QStringList expected;
        for (const auto& e : SentEvents(*f.Simulator()))
        {
            // The pair at the end is the low byte, then the high byte: 0x0A1B is shown as 27-10.
            if (e.first == EV_CLK_DST_PERIOD_START)
                expected << QString::asprintf("EV_CLK_DST_PERIOD_START\tdata:%d (0x%04X) %d-%d", e.second,
                                              e.second, e.second & 0xFF, e.second >> 8);
            if (e.first == EV_CLK_DST_PERIOD_END)
                expected << QString::asprintf("EV_CLK_DST_PERIOD_END\tdata:%d (0x%04X) %d-%d", e.second,
                                              e.second, e.second & 0xFF, e.second >> 8);
            if (e.first == EV_CLK_SUMMERTIME)
                expected << QString::asprintf("EV_CLK_SUMMERTIME\tdata:%d (0x%04X)", e.second, e.second);
        }
        QStringList shown;
        // Mic lines come in between while the stream runs, so the clock lines are picked out
        // before comparing.
        for (const QString& line : ListLines(f))
        {
            if (line.startsWith(QLatin1String("EV_CLK_")))
                shown << line;
        }
        // The three announcements may arrive after the first poll. The size check keeps two equal
        // but incomplete lists from passing, and would also fail if the period were announced
        // twice.
        return expected.size() == 3 && shown == expected;
    };
    QTRY_VERIFY_WITH_TIMEOUT(dstLines(), 10000);
    QVERIFY(ListLines(f).contains(QStringLiteral("EV_MIC_MICTYPE\tdata:2 (0x0002)")));

    // Every fifth second the limiter marks a measurement: a left peak of k * 1111.
    QTRY_VERIFY_WITH_TIMEOUT(!LogLines(f).isEmpty(), 15000);
    // Copied after the first log line has appeared, so the right peak that caused that line is
    // already in the trace.
    const Events sent = SentEvents(*f.Simulator());
    // Replays the marking rule on the sent events to find the first line the log should hold. A
    // left peak of 3333 followed by a right peak of 10 gives "3 10".
    QString expectedLine;
    QString marker;
    for (const auto& e : sent)
    {
        // A left peak that is no multiple of 1111 clears the marker, so the right peak after it is
        // not taken for a measurement.
        if (e.first == EV_DBG_LEFT_PEAK_DB)
            marker = e.second % 1111 == 0 ? QString::number(e.second / 1111) : QString();
        if (e.first == EV_DBG_RIGHT_PEAK_DB && !marker.isEmpty())
        {
            expectedLine = marker + QLatin1Char(' ') + QString::number(e.second);
            break;
        }
    }
    // Later measurements may have been logged by now, so just the first line is compared.
    QCOMPARE(LogLines(f).value(0), expectedLine);

    // A loaded machine may lag behind a running stream for good: stop it, let
    // the window handle everything sent, then compare with what was sent last.
    QVERIFY(f.OnLimiter([](CLimiterWorker& worker) { return worker.Handler().SetDebugMode(0xFF); }));
    // The sync reading is in the trace too, so it is also the last mic value that labelsMatch
    // expects.
    QVERIFY(InjectAndSync(f, {}));
    QString why;
    QVERIFY2(labelsMatch(&why), qPrintable(why));
}

// Follows one hand-made sample to the labels and the curves, and shows which event completes a
// point of the plot.
void TestServicePages::levelEventsFillLabelsAndPlot()
{
    CAppFixture f;
    QVERIFY(StartQuiet(f));
    CLimiterPlot* plot = f.Find<CLimiterPlot>("widgetPlot");
    // The stream may have drawn some points before it was stopped, so the count is checked against
    // this value and not against zero.
    const int before = plot->SampleCount();

    // One sample, each code with its own value; 234 completes it, 235 waits for the next.
    Events sample;
    // Code 224 gets -243 and code 235 gets -353. As the values all differ, a label or curve fed
    // from the wrong code is noticed.
    for (int code = 224; code <= 235; ++code)
        sample.push_back({uint8_t(code), uint16_t(-(code - 200) * 10 - 3)});
    QVERIFY(InjectAndSync(f, sample));
    for (int code = 224; code <= 235; ++code)
        QCOMPARE(f.Find<QLabel>(LevelLabels[code - 224])->text(), QString::number(-(code - 200) * 10 - 3));
    // Twelve events add a single point. With a full history the count stays at HistoryLength.
    QCOMPARE(plot->SampleCount(), std::min(before + 1, int(CLimiterPlot::HistoryLength)));
    // Curve order: threshold, left, right, fast, average, reduction, total reduction, mic.
    const int codes[CLimiterPlot::CurveCount] = {225, 228, 229, 231, 230, 233, 234, 235};
    // The plot shows tenths: code 225 carries -253, so curve 0 must read -25.3. The last curve is
    // left out, because its value came after the point was complete.
    for (int c = 0; c < CLimiterPlot::CurveCount - 1; ++c)
        QCOMPARE(plot->Curve(c)->sample(0).y(), (-(codes[c] - 200) * 10 - 3) / 10.0);
    QVERIFY(plot->Curve(7)->sample(0).y() != -35.3);
    // The mic level is already held for the next point although it is not drawn yet.
    QCOMPARE(ServicePage(f)->PlotSample()[7], -35.3);

    // The mic value shows with the next sample; the others keep theirs.
    QVERIFY(InjectAndSync(f, {{EV_DBG_TOTALREDUCTION_DB, uint16_t(-7)}}));
    // One total reduction event was enough to draw a point. It takes the waiting mic value of
    // -35.3 and the new -0.7, repeats -25.3 for the threshold, and moves the old total reduction
    // of -34.3 to index 1.
    QCOMPARE(plot->Curve(7)->sample(0).y(), -35.3);
    QCOMPARE(plot->Curve(6)->sample(0).y(), -0.7);
    QCOMPARE(plot->Curve(0)->sample(0).y(), -25.3);
    QCOMPARE(plot->Curve(6)->sample(1).y(), -34.3);
}

// Checks that level events arriving during a pause are dropped, not kept for later.
void TestServicePages::pauseHoldsLevelStream()
{
    CAppFixture f;
    QVERIFY(StartQuiet(f));
    CLimiterPlot* plot = f.Find<CLimiterPlot>("widgetPlot");
    // Gives all twelve codes the same value, so one number tells which batch a label or curve
    // shows.
    auto sample = [](int value)
    {
        Events events;
        for (int code = 224; code <= 235; ++code)
            events.push_back({uint8_t(code), uint16_t(value)});
        return events;
    };
    QVERIFY(InjectAndSync(f, sample(-11)));
    const int count = plot->SampleCount();

    QPushButton* pause = f.Find<QPushButton>("pushButtonPause");
    pause->click();
    // The pause has to be in force before the next events are injected, or they could still be
    // drawn.
    QVERIFY(f.WaitIdle());
    QVERIFY(pause->isChecked());
    // Codes below 224 still get through (the sync reading is one of them).
    QVERIFY(InjectAndSync(f, sample(-22)));
    // Neither a new point nor a changed one: the newest still reads -11 / 10 = -1.1, and the
    // labels keep -11 as well.
    QCOMPARE(plot->SampleCount(), count);
    QCOMPARE(plot->Curve(6)->sample(0).y(), -1.1);
    for (const char* name : LevelLabels)
        QCOMPARE(f.Find<QLabel>(name)->text(), QStringLiteral("-11"));

    // What arrived meanwhile is lost; the next sample is drawn.
    pause->click();
    QVERIFY(f.WaitIdle());
    QVERIFY(!pause->isChecked());
    // A single total reduction event completes a point, and the other curves repeat the values
    // held. That the threshold is still -1.1 and not -2.2 proves that the paused batch left
    // nothing behind.
    QVERIFY(InjectAndSync(f, {{EV_DBG_TOTALREDUCTION_DB, uint16_t(-33)}}));
    QCOMPARE(plot->SampleCount(), std::min(count + 1, int(CLimiterPlot::HistoryLength)));
    QCOMPARE(plot->Curve(6)->sample(0).y(), -3.3);
    QCOMPARE(plot->Curve(0)->sample(0).y(), -1.1);
    QCOMPARE(f.Find<QLabel>("label_TOTALREDUCTION_DB")->text(), QStringLiteral("-33"));
    QCOMPARE(f.Find<QLabel>("label_THRESHOLD_DB")->text(), QStringLiteral("-11"));
}

// Code 228 is the left peak and 229 the right. A left peak of k * 1111 marks the next right peak,
// which is logged as k and its value.
void TestServicePages::measurementLog_data()
{
    QTest::addColumn<Events>("events");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("marked right peak") << Events{{228, 3333}, {229, 10}} << QStringList{"3 10"};
    // The mark is used up by the first right peak, so 11 is not logged.
    QTest::newRow("second right peak is not marked")
        << Events{{228, 3333}, {229, 10}, {229, 11}} << QStringList{"3 10"};
    QTest::newRow("unmarked right peak") << Events{{229, 10}} << QStringList{};
    // Zero is a multiple of 1111 too, so it marks with 0. The data is logged unsigned, which turns
    // -5 into 65531.
    QTest::newRow("zero marks with 0, data unsigned")
        << Events{{228, 0}, {229, uint16_t(-5)}} << QStringList{"0 65531"};
    QTest::newRow("left peak not a multiple of 1111") << Events{{228, 3334}, {229, 10}} << QStringList{};
    QTest::newRow("a new left peak takes the mark away")
        << Events{{228, 2222}, {228, 100}, {229, 10}} << QStringList{};
    // 55550 is 50 * 1111. Read as a signed number it would be -9986, no multiple of 1111, and the
    // mark would be lost.
    QTest::newRow("unsigned multiple")
        << Events{{228, 55550}, {229, 7}, {228, 1111}, {229, 8}} << QStringList{"50 7", "1 8"};
}

void TestServicePages::measurementLog()
{
    QFETCH(Events, events);
    QFETCH(QStringList, lines);
    CAppFixture f;
    QVERIFY(StartQuiet(f));
    // The stream may have marked a measurement before it was stopped.
    const QStringList before = LogLines(f);
    QVERIFY(InjectAndSync(f, events));
    // The log is not cleared first, so the new lines must follow the old ones, and nothing else
    // may be added.
    QCOMPARE(LogLines(f), before + lines);
}

void TestServicePages::eventList_data()
{
    QTest::addColumn<uint8_t>("code");
    QTest::addColumn<uint16_t>("data");
    QTest::addColumn<QString>("line");
    // 0x0A1B is 2587; its low byte 0x1B is 27 and its high byte 0x0A is 10, hence 27-10.
    QTest::newRow("68") << uint8_t(68) << uint16_t(0x0A1B)
                        << QStringLiteral("EV_CLK_DST_PERIOD_START\tdata:2587 (0x0A1B) 27-10");
    QTest::newRow("69") << uint8_t(69) << uint16_t(0x0A1B)
                        << QStringLiteral("EV_CLK_DST_PERIOD_END\tdata:2587 (0x0A1B) 27-10");
    // Both bytes are taken unsigned, so 0xFE and 0xFF show as 254 and 255 and not as negative
    // numbers.
    QTest::newRow("69 high bytes") << uint8_t(69) << uint16_t(0xFFFE)
                                   << QStringLiteral("EV_CLK_DST_PERIOD_END\tdata:65534 (0xFFFE) 254-255");
    QTest::newRow("70") << uint8_t(70) << uint16_t(1) << QStringLiteral("EV_CLK_SUMMERTIME\tdata:1 (0x0001)");
    QTest::newRow("71") << uint8_t(71) << uint16_t(0)
                        << QStringLiteral("EV_CLK_DST_PERIOD_TRANSITION\tdata:0 (0x0000)");
    // For code 65 the data selects an extra remark: 1234 and 4321 have their own, 0x8001 reports a
    // change, and plain 1 gets none.
    QTest::newRow("65 begins") << uint8_t(65) << uint16_t(1234)
                               << QStringLiteral(
                                      "EV_AI_INVERTED_LINES_DETECTOR\tdata:1234 (0x04D2) (enough signal, "
                                      "test will begin shortly...)");
    QTest::newRow("65 no signal")
        << uint8_t(65) << uint16_t(4321)
        << QStringLiteral("EV_AI_INVERTED_LINES_DETECTOR\tdata:4321 (0x10E1) (not enough signal to test!)");
    QTest::newRow("65 change")
        << uint8_t(65) << uint16_t(0x8001)
        << QStringLiteral("EV_AI_INVERTED_LINES_DETECTOR\tdata:32769 (0x8001) (change detected!!)");
    QTest::newRow("65 result") << uint8_t(65) << uint16_t(1)
                               << QStringLiteral("EV_AI_INVERTED_LINES_DETECTOR\tdata:1 (0x0001)");
    // The list prints the data unsigned, 65531, while the level labels would show the same bits as
    // -5.
    QTest::newRow("66") << uint8_t(66) << uint16_t(0xFFFB)
                        << QStringLiteral("EV_MIC_MICDETECTOR\tdata:65531 (0xFFFB)");
    QTest::newRow("67") << uint8_t(67) << uint16_t(2) << QStringLiteral("EV_MIC_MICTYPE\tdata:2 (0x0002)");
}

void TestServicePages::eventList()
{
    QFETCH(uint8_t, code);
    QFETCH(uint16_t, data);
    QFETCH(QString, line);
    CAppFixture f;
    QVERIFY(StartQuiet(f));
    f.Find<QPushButton>("pushButton")->click();
    QVERIFY(f.WaitIdle());
    QVERIFY(InjectAndSync(f, {{code, data}}));
    // The event is the first line and the sync reading follows as its own line. What a
    // loaded machine lets arrive after the sync (a reconnect restarts the service stream)
    // is no part of it.
    const QStringList lines = ListLines(f);
    QCOMPARE(lines.value(0), line);
    // The space after the number is part of the check: without it, 1001 would also match a reading
    // of 10010.
    QVERIFY2(lines.value(1).startsWith(QStringLiteral("EV_MIC_MICDETECTOR\tdata:%1 ").arg(m_nSync)),
             qPrintable(lines.join(QLatin1Char('|'))));
}

void TestServicePages::eventListNeedsServiceMode()
{
    CAppFixture f;
    // Leaves out -debug. The sync still works, since the mic label is filled without the service
    // tabs.
    QVERIFY(StartQuiet(f, {QStringLiteral("limiterconfig")}));
    QVERIFY(f.Find<QWidget>("toolButtonTabDEBUG")->isHidden());
    // All these events come before the sync reading, so the list is examined after they were
    // handled. An empty list also means that the sync reading itself was not listed.
    QVERIFY(
        InjectAndSync(f, {{68, 0x0A1B}, {70, 1}, {65, 1234}, {67, 2}, {EV_DBG_THRESHOLD_DB, uint16_t(-95)}}));
    QVERIFY(ListLines(f).isEmpty());
    // The level view is fed all the same.
    QCOMPARE(f.Find<QLabel>("label_THRESHOLD_DB")->text(), QStringLiteral("-95"));
}

void TestServicePages::clearEventList()
{
    CAppFixture f;
    QVERIFY(StartQuiet(f));
    QVERIFY(InjectAndSync(f, {{68, 0x0A1B}, {69, 0x0A1B}}));
    // Two events and the sync reading make three lines; more may be left from before the stream
    // was stopped.
    QVERIFY(ListLines(f).size() >= 3);
    f.Find<QPushButton>("pushButton")->click();
    QVERIFY(f.WaitIdle());
    QVERIFY(ListLines(f).isEmpty());
    QVERIFY(InjectAndSync(f, {{70, 0}}));
    // The list must go on working after it was cleared. The sync reading follows as the next line,
    // so just the first is compared.
    QCOMPARE(ListLines(f).value(0), QStringLiteral("EV_CLK_SUMMERTIME\tdata:0 (0x0000)"));
}

// One window goes through all the steps, so each starts from the state the last one left, and
// their order matters.
void TestServicePages::invertedLinesIndicator()
{
    CAppFixture f;
    QVERIFY(StartQuiet(f));
    QLabel* indicator = f.Find<QLabel>("labelInvertedLines");
    QCOMPARE(indicator->text(), QStringLiteral("Inverted lines detected!"));
    QVERIFY(indicator->isHidden());
    // 2 and 1234 each come once while the label is shown and once while it is hidden, and change
    // nothing either time. 0 and 0x8000 hide it; 0x8001 and 0x8003 bring it back.
    const struct
    {
        uint16_t data;
        bool shown;
    } steps[] = {{1, true},      {1234, true}, {4321, true}, {2, true},     {0x8000, false},
                 {0x8001, true}, {0, false},   {2, false},   {1234, false}, {0x8003, true}};
    for (const auto& step : steps)
    {
        QVERIFY(InjectAndSync(f, {{EV_AI_INVERTED_LINES_DETECTOR, step.data}}));
        // isHidden() asks for the label's own state, so the result does not depend on which tab is
        // open.
        QVERIFY2(indicator->isHidden() == !step.shown, qPrintable(QString::number(step.data)));
    }
}

namespace
{
// A message handler is a plain function and cannot capture a local variable, so the texts are
// collected here.
QStringList g_Messages;
void CollectMessages(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_Messages << text;
}
} // namespace

void TestServicePages::serviceReportTrace()
{
    // The limiter's service reports reach the log as trace lines; nothing is shown.
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    f.CreateWindow(QStringList{QStringLiteral("limiterconfig"), QStringLiteral("-debug")});
    QVERIFY(f.WaitConnected());
    const QString status = f.StatusText();
    // The trace line takes its three numbers from the first three payload bytes: command, rc and
    // cnt.
    CUsbHidReport raw(64);
    raw.payload()[0] = 0xEF;
    raw.payload()[1] = 3;
    raw.payload()[2] = 42;
    g_Messages.clear();
    // The handler is in place for this one call and is put back before the comparisons. A failing
    // QCOMPARE leaves the function at once and would otherwise leave the handler installed for the
    // tests that follow.
    const QtMessageHandler previous = qInstallMessageHandler(CollectMessages);
    // Called directly, so the message has been collected when the call returns.
    f.Window()->slot_pAsyncDebug(nullptr, CAppReplyReport(raw));
    qInstallMessageHandler(previous);
    QCOMPARE(g_Messages, QStringList{QStringLiteral("Service report: cmd:0xEF\trc:3\tcnt:42")});
    QCOMPARE(f.StatusText(), status);
}

void TestServicePages::ledTest_data()
{
    QTest::addColumn<int>("failing");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("style");
    // -1 means that no fault is set; the other rows name the command the simulator refuses.
    QTest::newRow("both answer") << -1 << QStringLiteral("Connected to Limiter.") << QString();
    QTest::newRow("first fails") << int(CmdLedTestB0) << QStringLiteral("LED test failed.")
                                 << QStringLiteral("color: red;");
    QTest::newRow("second fails") << int(CmdLedTestB2) << QStringLiteral("LED test failed.")
                                  << QStringLiteral("color: red;");
}

void TestServicePages::ledTest()
{
    QFETCH(int, failing);
    QFETCH(QString, status);
    QFETCH(QString, style);
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    f.CreateWindow(QStringList{QStringLiteral("limiterconfig"), QStringLiteral("-debug")});
    QVERIFY(f.WaitConnected());
    if (failing >= 0)
        f.Simulator()->SetFault(ESimFault::StatusZero, failing);
    // Drops the traffic of the connection, so that the trace holds what the button causes.
    f.Simulator()->ClearTrace();
    f.Find<QPushButton>("pushButtonLedTest")->click();
    QVERIFY(f.WaitIdle());

    std::vector<Bytes> sent;
    for (const CSimTraceEntry& e : f.Simulator()->Trace())
    {
        if (e.direction == CSimTraceEntry::In)
            sent.push_back(Trimmed(e.payload));
    }
    // The same two commands are expected in all rows: the second goes out even when the first was
    // refused, and one failure is enough for the red status.
    QCOMPARE(sent, (std::vector<Bytes>{{CmdLedTestB0, 0, 1, 0xE0}, {CmdLedTestB2, 0, 1, 0xFF}}));
    QCOMPARE(f.StatusText(), status);
    QCOMPARE(f.StatusStyle(), style);
}

void TestServicePages::volume()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    f.CreateWindow(QStringList{QStringLiteral("limiterconfig"), QStringLiteral("-debug")});
    QVERIFY(f.WaitConnected());
    QSpinBox* box = f.Find<QSpinBox>("spinBoxSetVolume");
    QCOMPARE(box->minimum(), -2000);
    QCOMPARE(box->maximum(), 0);

    // Waiting after each change lets its command go out before the next value is set, so both
    // appear in the list.
    box->setValue(-1234);
    QVERIFY(f.WaitIdle());
    box->setValue(-2000);
    QVERIFY(f.WaitIdle());
    // The value is sent as signed 16 bits, low byte first: -1234 is 0xFB2E, so 2E FB; -2000 is
    // 0xF830, so 30 F8.
    QCOMPARE(Commands(f, CmdSetVolume),
             (std::vector<Bytes>{{CmdSetVolume, 0, 2, 0x2E, 0xFB}, {CmdSetVolume, 0, 2, 0x30, 0xF8}}));
    QCOMPARE(f.Simulator()->State().volume, int16_t(-2000));
    QCOMPARE(f.StatusText(), QStringLiteral("Connected to Limiter."));

    f.Simulator()->SetFault(ESimFault::StatusZero, CmdSetVolume);
    box->setValue(-5);
    QVERIFY(f.WaitIdle());
    // The command was sent as usual, -5 as FB FF; it is the limiter's answer that turns the status
    // red.
    QCOMPARE(Commands(f, CmdSetVolume).back(), (Bytes{CmdSetVolume, 0, 2, 0xFB, 0xFF}));
    QCOMPARE(f.StatusText(), QStringLiteral("Failed to set volume."));
    QCOMPARE(f.StatusStyle(), QStringLiteral("color: red;"));
}

void TestServicePages::pilotToneGain()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(4)));
    f.CreateWindow(QStringList{QStringLiteral("limiterconfig"), QStringLiteral("-debug")});
    QVERIFY(f.WaitConnected());
    MainWindow* w = f.Window();
    QDoubleSpinBox* box = f.Find<QDoubleSpinBox>("doubleSpinBoxRovIvivPilotGain");
    // The connection sequence read the settings list.
    QVERIFY(w->Link().Settings().Count() > SETTING_PILOT_TONE_GAIN);
    QCOMPARE(box->minimum(), -20.0);
    QCOMPARE(box->maximum(), 0.0);
    // A stored setting: not while the window is locked.
    QVERIFY(!box->isEnabled());
    f.Simulator()->ClearTrace();
    // The answer must be waiting before the click, because unlocking asks for the installer's
    // name.
    w->Prompts().PrepareText(QStringLiteral("Service Tester"));
    f.Find<QPushButton>("pushButtonUnlock")->click();
    QVERIFY(f.WaitIdle());
    QTRY_VERIFY(box->isEnabled());

    // Typed digits go out once, when the value is finished, after the installer's name.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "-3.5");
    QVERIFY(f.WaitIdle());
    // Nothing may be sent while typing, or the limiter would be given half-finished values such as
    // -3.
    QCOMPARE(Commands(f, CmdSetSetting).size(), size_t(0));
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(f.WaitIdle());
    // Entry 10 with two data bytes: -3.5 is -35 tenths, 0xFFDD, sent as DD FF.
    QCOMPARE(Commands(f, CmdSetSetting), (std::vector<Bytes>{{CmdSetSetting, 10, 2, 0xDD, 0xFF}}));
    // Other commands in the trace are ignored; what counts is that the name is written before the
    // setting.
    std::vector<uint8_t> order;
    for (const CSimTraceEntry& e : f.Simulator()->Trace())
    {
        if (e.direction == CSimTraceEntry::In && !e.payload.empty() &&
            (e.payload[0] == CmdSetUserdata || e.payload[0] == CmdSetSetting))
            order.push_back(e.payload[0]);
    }
    QCOMPARE(order, (std::vector<uint8_t>{CmdSetUserdata, CmdSetSetting}));

    // Tenths rounded half away from zero (the box keeps one decimal); the name is written once per unlock.
    f.Simulator()->ClearTrace();
    box->setValue(-12.25);
    QVERIFY(f.WaitIdle());
    box->setValue(-0.5);
    QVERIFY(f.WaitIdle());
    // -12.25 becomes -12.3 in the box and goes out as -123, 0xFF85. -0.5 goes out as -5, 0xFFFB.
    QCOMPARE(Commands(f, CmdSetSetting),
             (std::vector<Bytes>{{CmdSetSetting, 10, 2, 0x85, 0xFF}, {CmdSetSetting, 10, 2, 0xFB, 0xFF}}));
    QCOMPARE(f.CommandCount(CmdSetUserdata), 0);
    QCOMPARE(f.StatusText(), QStringLiteral("Pilot gain setting programmed successfully."));
    QCOMPARE(f.StatusStyle(), QString());
    // A successful write also updates the window's own copy of the settings.
    QCOMPARE(w->Link().Settings().At(SETTING_PILOT_TONE_GAIN)->SignedValue(), int16_t(-5));

    // A refused write is shown in the normal style.
    f.Simulator()->SetFault(ESimFault::StatusZero, CmdSetSetting);
    box->setValue(-3.0);
    QVERIFY(f.WaitIdle());
    // -3.0 is -30 tenths, 0xFFE2. The write was tried and refused, yet the status style stays
    // empty, unlike for the volume and the LED test.
    QCOMPARE(Commands(f, CmdSetSetting).back(), (Bytes{CmdSetSetting, 10, 2, 0xE2, 0xFF}));
    QCOMPARE(f.StatusText(), QStringLiteral("Failed to set pilot gain setting."));
    QCOMPARE(f.StatusStyle(), QString());

    // Not connected: nothing is sent.
    f.Simulator()->ClearFaults();
    f.Simulator()->Unplug();
    QTRY_VERIFY_WITH_TIMEOUT(!w->IsConnected(), 15000);
    // Counted after the connection is gone, so any write caused by the controls below would raise
    // it.
    const size_t count = Commands(f, CmdSetSetting).size();
    box->setValue(-1.0);
    QVERIFY(f.WaitIdle());
    f.Find<QSpinBox>("spinBoxSetVolume")->setValue(-100);
    QVERIFY(f.WaitIdle());
    f.Find<QPushButton>("pushButtonLedTest")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(Commands(f, CmdSetSetting).size(), count);
    QCOMPARE(f.CommandCount(CmdSetVolume), 0);
    QCOMPARE(f.CommandCount(CmdLedTestB0), 0);
}

void TestServicePages::pilotToneGainRangeFromSettings()
{
    // Entry 10 gives the box its range and value when the limiter is read;
    // the value the box held before must not reach the limiter.
    CAppFixture f;
    CSimConfig config = CAppFixture::ConfigForModel(3);
    QVERIFY(f.StartSimulator(config));
    f.CreateWindow(QStringList{QStringLiteral("limiterconfig"), QStringLiteral("-debug")});
    QDoubleSpinBox* box = f.Find<QDoubleSpinBox>("doubleSpinBoxRovIvivPilotGain");
    // The range is widened before connecting so that the box accepts -50, a value the limiter's
    // own range of -20 to 0 rules out.
    box->setRange(-100.0, 100.0);
    box->setValue(-50.0);
    QVERIFY(f.WaitIdle());
    QVERIFY(f.WaitConnected());
    if (f.Window()->Link().Settings().Count() <= SETTING_PILOT_TONE_GAIN)
        QSKIP("the connection sequence does not read the settings list here");
    QCOMPARE(box->minimum(), -20.0);
    QCOMPARE(box->maximum(), 0.0);
    // The limiter's stored value has replaced the -50 set above.
    QCOMPARE(box->value(), -6.0);
    // It is fine if nothing was written to entry 10. If something was, it must be the limiter's
    // own -6.0, which is -60 or C4 FF; the old -50.0 would show as 0C FE.
    for (const Bytes& command : Commands(f, CmdSetSetting))
    {
        if (command[1] == SETTING_PILOT_TONE_GAIN)
            QCOMPARE(command, (Bytes{CmdSetSetting, 10, 2, 0xC4, 0xFF}));
    }
}

// Supplies main() with an application object. The .moc file has to be included below because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestServicePages)
#include "tst_servicepages.moc"

// The front panel above the pages follows the events that the simulated
// limiter really sends: each check compares the panel with the last event of
// its kind in the simulator's trace (the stream runs on, so checks retry).
#include "appfixture.h"
#include "cfrontpanelvrklimiterwidget.h"
#include "cled.h"
#include "cvumeter.h"

#include <QtTest>

#include <algorithm>
#include <functional>

#include <map>
#include <utility>
#include <vector>

namespace
{
// Compares the front panel's LEDs, meters and clock with the events found in the simulator's
// trace. The helpers decode the trace afresh on each call, and the tests poll them against the
// widgets until both agree or a timeout ends the wait, since the stream and the window run at
// their own pace. One test covers the peak layout and one the level layout; the last injects peak
// events into a level-mode limiter and expects no effect. A limiter must be simulated and the
// window connected before anything is compared.
const uint8_t ReportEvents = 0xE0;

// Every event the limiter sent so far, in order: code and data.
std::vector<std::pair<uint8_t, uint16_t>> SentEvents(const CLimiterSimulator& sim)
{
    std::vector<std::pair<uint8_t, uint16_t>> sent;
    for (const CSimTraceEntry& e : sim.Trace())
    {
        // The size test comes first: it guards the index reads and keeps size() - 3 below from
        // wrapping round. Byte 0 is the report code, byte 2 the length of the event data, which
        // starts at byte 3.
        if (e.direction != CSimTraceEntry::Out || e.payload.size() < 3 || e.payload[0] != ReportEvents)
            continue;
        // The stated length is cut to the bytes really there, and an incomplete triple at the end
        // is dropped. In a 64-byte payload a length of 6 gives two events; a length of 200 is cut
        // to 61 and gives twenty.
        const size_t length = std::min<size_t>(e.payload[2], e.payload.size() - 3);
        for (size_t i = 0; i + 3 <= length; i += 3)
        {
            const uint8_t* p = e.payload.data() + 3 + i;
            // The low byte comes first: 0xD4 0xFE becomes 0xFED4, which is -300 once a caller
            // casts it to int16_t.
            sent.emplace_back(p[0], static_cast<uint16_t>(p[1] | (p[2] << 8)));
        }
    }
    return sent;
}

// Last data of each event code sent so far.
std::map<uint8_t, uint16_t> LastEvents(const CLimiterSimulator& sim)
{
    // Later events overwrite earlier ones. A code not sent yet has no entry, so callers test for
    // it before they read it.
    std::map<uint8_t, uint16_t> last;
    for (const auto& event : SentEvents(sim))
        last[event.first] = event.second;
    return last;
}

// The last Count values the limiter sent for an event code, newest last.
std::vector<uint16_t> RecentEvents(const CLimiterSimulator& sim, uint8_t code, size_t count)
{
    std::vector<uint16_t> values;
    for (const auto& event : SentEvents(sim))
        if (event.first == code)
            values.push_back(event.second);
    // Without this test, fewer values than asked for would put the end iterator before the
    // beginning.
    if (values.size() > count)
        values.erase(values.begin(), values.end() - static_cast<std::ptrdiff_t>(count));
    return values;
}

// Expected label text for data in tenths of a dB, shown as a positive whole number. Division drops
// the fraction: -120 gives "12dB", -5 gives "00dB", and so does any positive value.
QString ReductionText(int16_t data)
{
    int shown = 0;
    if (data <= 500 && data <= 9)
        shown = -(data / 10);
    return QString::asprintf("%02ddB", shown);
}
} // namespace

class TestFrontPanelEvents : public QObject
{
    Q_OBJECT

private slots:
    void peakModeFollowsEvents();
    void levelModeFollowsEvents();
    void peakEventsIgnoredInLevelMode();

private:
    // Not a slot, so Qt Test does not run it as a test of its own.
    bool LedsMatch(CAppFixture& f, QString* pWhy);
};

// Returns true when every LED agrees with the last flags; otherwise pWhy names the first that
// differs. Callers retry it, so the reason printed on a timeout belongs to the latest attempt.
bool TestFrontPanelEvents::LedsMatch(CAppFixture& f, QString* pWhy)
{
    const auto last = LastEvents(*f.Simulator());
    const auto leds = last.find(48);
    const auto ts = last.find(49);
    if (leds == last.end() || ts == last.end())
    {
        *pWhy = QStringLiteral("no LED events yet");
        return false;
    }
    // One bit decides each LED. ledSanction and ledLevelOk share bit 0x20 with opposite sense:
    // flags 0x30 light ledDetect and ledSanction and turn ledLevelOk off. An LED that the current
    // layout hides is checked all the same.
    const struct
    {
        const char* name;
        bool on;
    } expected[] = {
        {"ledReduction", (leds->second & 0x01) != 0}, {"ledBypass", (leds->second & 0x04) != 0},
        {"ledDetect", (leds->second & 0x10) != 0},    {"ledSanction", (leds->second & 0x20) != 0},
        {"ledWarning", (leds->second & 0x40) != 0},   {"ledOverload", (leds->second & 0x80) != 0},
        {"ledLevelOk", (leds->second & 0x20) == 0},   {"ledTS1", (ts->second & 0x20) != 0},
        {"ledTS2", (ts->second & 0x40) != 0},         {"ledTS3", (ts->second & 0x80) != 0},
    };
    for (const auto& e : expected)
    {
        CLed* led = f.Find<CLed>(e.name);
        if (!led || led->State() != e.on)
        {
            *pWhy = QStringLiteral("%1 differs from flags 0x%2/0x%3")
                        .arg(QLatin1String(e.name))
                        .arg(leds->second, 0, 16)
                        .arg(ts->second, 0, 16);
            return false;
        }
    }
    return true;
}

void TestFrontPanelEvents::peakModeFollowsEvents()
{
    CAppFixture f;
    CSimConfig config = CAppFixture::ConfigForModel(3);
    config.softwareVersion = 50;
    QVERIFY(f.StartSimulator(config));
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    CFrontPanelVrkLimiterWidget* panel = f.Find<CFrontPanelVrkLimiterWidget>("widgetFrontPanel");
    QVERIFY(!panel->IsLevelMode());
    QVERIFY(!f.Find<QWidget>("frameOverload")->isHidden());
    QVERIFY(f.Find<QWidget>("ledLevelOk")->isHidden());

    QString why;
    QTRY_VERIFY2_WITH_TIMEOUT(LedsMatch(f, &why), qPrintable(why), 10000);

    CVuMeter* left = f.Find<CVuMeter>("widgetVuLeft");
    CVuMeter* right = f.Find<CVuMeter>("widgetVuRight");
    QLabel* reduction = f.Find<QLabel>("labelCurrentReduction");
    // The levels stream on; a window that a loaded machine keeps a few events behind
    // still shows one of the last values sent, converted as the panel converts them.
    auto metersMatch = [&]()
    {
        // True if any of the last ten values of this code satisfies the test. The three codes are
        // matched separately, so the widgets need not show values from the same moment.
        const auto shows = [&](uint8_t code, const std::function<bool(uint16_t)>& matches)
        {
            const std::vector<uint16_t> recent = RecentEvents(*f.Simulator(), code, 10);
            return std::any_of(recent.begin(), recent.end(), matches);
        };
        // qFuzzyCompare is relative and fails when just one side is zero, hence the 1.0 added to
        // both. Data of -300 expects a meter value of -30.0.
        return shows(55, [&](uint16_t v)
                     { return qFuzzyCompare(1.0 + left->Value(), 1.0 + int16_t(v) / 10.0); }) &&
               shows(56, [&](uint16_t v)
                     { return qFuzzyCompare(1.0 + right->Value(), 1.0 + int16_t(v) / 10.0); }) &&
               shows(57, [&](uint16_t v) { return reduction->text() == ReductionText(int16_t(v)); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(metersMatch(), 10000);

    // The device clock: time and a blinking colon.
    bool seenColonOn = false;
    // Kept outside the lambda so that they survive the retries: the colon must be seen both on and
    // off, each time in agreement with the trace.
    bool seenColonOff = false;
    auto clockMatches = [&]()
    {
        const auto last = LastEvents(*f.Simulator());
        if (!last.count(50) || !last.count(51))
            return false;
        // A mismatch only ends this attempt, since the window may not have handled the newest
        // event yet.
        if (panel->CurrentTime() != last.at(50) || panel->CurrentColon() != (last.at(51) != 0))
            return false;
        (panel->CurrentColon() ? seenColonOn : seenColonOff) = true;
        return seenColonOn && seenColonOff;
    };
    QTRY_VERIFY_WITH_TIMEOUT(clockMatches(), 15000);
    // The time is a decimal number with the hours in front: 1345 means 13:45 and must give 13 * 60
    // + 45 = 825 minutes.
    const uint16_t time = panel->CurrentTime();
    QCOMPARE(panel->CurrentTimeMinutes(), (time / 100) * 60 + time % 100);
}

void TestFrontPanelEvents::levelModeFollowsEvents()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(4)));
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    CFrontPanelVrkLimiterWidget* panel = f.Find<CFrontPanelVrkLimiterWidget>("widgetFrontPanel");
    // The level layout reverses the peak one: the overload frame is hidden and ledLevelOk shown.
    QVERIFY(panel->IsLevelMode());
    QVERIFY(f.Find<QWidget>("frameOverload")->isHidden());
    QVERIFY(!f.Find<QWidget>("ledLevelOk")->isHidden());
    QVERIFY(f.Find<QWidget>("widgetVuReduction")->isHidden());

    QString why;
    QTRY_VERIFY2_WITH_TIMEOUT(LedsMatch(f, &why), qPrintable(why), 10000);

    CVuMeter* left = f.Find<CVuMeter>("widgetVuLeft");
    CVuMeter* right = f.Find<CVuMeter>("widgetVuRight");
    auto metersMatch = [&]()
    {
        // Here only the last event of each code counts. All three must have arrived, because at()
        // throws for a missing key.
        const auto last = LastEvents(*f.Simulator());
        if (!last.count(80) || !last.count(81) || !last.count(82))
            return false;
        // The two levels are read as signed tenths, the alarm level as unsigned: 950 expects 95.0.
        return qFuzzyCompare(1.0 + left->Value(), 1.0 + int16_t(last.at(80)) / 10.0) &&
               qFuzzyCompare(1.0 + right->Value(), 1.0 + int16_t(last.at(81)) / 10.0) &&
               qFuzzyCompare(1.0 + left->AlarmLevel(), 1.0 + last.at(82) / 10.0);
    };
    QTRY_VERIFY_WITH_TIMEOUT(metersMatch(), 10000);
    QCOMPARE(left->Minimum(), 60.0);
    QCOMPARE(left->Maximum(), 120.0);
}

void TestFrontPanelEvents::peakEventsIgnoredInLevelMode()
{
    // The lock model streams level events; peak events sent to it change nothing.
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(4)));
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    CVuMeter* left = f.Find<CVuMeter>("widgetVuLeft");
    CVuMeter* right = f.Find<CVuMeter>("widgetVuRight");
    // Taken before the injection, so the last check can show that the events caused no further
    // command 0x00.
    const int before = f.CommandCount(0x00);
    // Had the panel accepted these, the meters would read -30.0 and the label "12dB", the values
    // ruled out below.
    f.Simulator()->InjectEvents({{55, uint16_t(-300)}, {56, uint16_t(-300)}, {57, uint16_t(-120)}});
    QTRY_VERIFY_WITH_TIMEOUT(LastEvents(*f.Simulator()).count(57) == 1, 5000);
    // That nothing changes cannot be polled for. Once the trace holds the events, this keeps the
    // event loop running for half a second so that the window has time to react wrongly.
    QTest::qWait(500);
    QVERIFY(left->Value() != -30.0);
    QVERIFY(right->Value() != -30.0);
    QCOMPARE(f.Find<QLabel>("labelCurrentReduction")->text(), QStringLiteral("00dB"));
    QCOMPARE(f.CommandCount(0x00), before);
}

QTEST_MAIN(TestFrontPanelEvents)
#include "tst_frontpanelevents.moc"

// Limiter settings and peak limiter pages against the simulated limiter:
// what a settings list of each size shows and stores, the model
// configurations, range pairs, live commands with their exact values, the
// store's messages, the current-level events, and a full round trip.
#include "appfixture.h"
#include "climitersettingspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace
{
// Works the limiter's fields through the real window and checks both what the widgets show and
// which commands reached the simulator. The usual path is Connect, Unlock and ClearTrace, so that
// the trace holds just what the test causes; then a field changes, WaitIdle lets the traffic
// finish, and Values or SettingWrites turns the trace into numbers. Live commands and the numbered
// settings written by a store are counted apart. Levels travel as tenths of a dB in two's
// complement, and a range pair as two signed bytes in one word.
const uint8_t CmdSetSetting = 0x06;
const uint8_t CmdSetThreshold = 0x50;
const uint8_t CmdSetOutput = 0x51;
const uint8_t CmdSetSwitches = 0x52;
// The three peak levels travel as one signed byte, so -12.8 dB arrives as 0x80; the two times that
// follow are 16-bit words.
const uint8_t CmdPeakThresholdOffset = 0x60;
const uint8_t CmdPeakTriggerLevel = 0x61;
const uint8_t CmdPeakReductionLevel = 0x62;
const uint8_t CmdPeakAttackTime = 0x63;
const uint8_t CmdPeakReleaseTime = 0x64;

// Data of one command as it reached the device: one byte or a 16-bit word.
int Value(const std::vector<uint8_t>& payload)
{
    // Too short to hold any data: -1 cannot be mistaken for a real value, since the bytes and
    // words below are read as unsigned.
    if (payload.size() < 4)
        return -1;
    // Byte 2 is the data length and the low byte comes first: 0x85 then 0xFF gives 0xFF85, which
    // is 65413 and equals Word(-123). A payload that announces two bytes but carries one is read
    // as a single byte.
    return payload[2] >= 2 && payload.size() >= 5 ? payload[3] | (payload[4] << 8) : payload[3];
}

// Keeps the order of arrival, so comparing with a list checks the number of commands and their
// sequence as well as the values. One command too many fails the test just as a wrong value does.
QVector<int> Values(const CAppFixture& f, uint8_t code)
{
    QVector<int> out;
    for (const auto& p : f.Commands(code))
        out << Value(p);
    return out;
}

// Settings writes as "index=value".
QStringList SettingWrites(const CAppFixture& f)
{
    QStringList out;
    // Byte 1 of a settings write is the index of the entry. The order is kept here too, so an
    // expected list also fixes the order in which a store writes its entries.
    for (const auto& p : f.Commands(CmdSetSetting))
        out << QStringLiteral("%1=%2").arg(p.size() > 1 ? p[1] : -1).arg(Value(p));
    return out;
}

// Gives a negative level the unsigned form that Value returns: -10.0 dB is -100 tenths and becomes
// 65436.
int Word(int value)
{
    return value & 0xFFFF;
}

// Asks whether the widget itself was hidden, not whether it is on screen. A field on a page that
// is not in front still counts as shown, so the tests need not switch pages first; isVisible would
// be false there. A null widget counts as not shown.
bool Shown(QWidget* w)
{
    return w && !w->isHidden();
}

} // namespace

// Each test builds its own CAppFixture, and so does each data row, so edits, stores and faults of
// one do not carry over into the next. The private helpers work on the fixture passed to them and
// keep no state.
class TestLimiterSettings : public QObject
{
    Q_OBJECT

private slots:
    void settingsListSizes_data();
    void settingsListSizes();
    void failedReadStopsTheConnection();
    void modelConfigurations_data();
    void modelConfigurations();
    void lockModelBothWays();
    void rangePairsWithoutLimiter();
    void rangePairFromLimiterNotCutByEarlierValues();
    void liveCommands();
    void peakLimiterLiveCommands();
    void typingSendsOnlyTheFinalValue();
    void refusedKeystrokeSendsNothing();
    void nothingLiveWhileLocked();
    void refusedStoreRestores_data();
    void refusedStoreRestores();
    void storeOfThisPageHidesWarning();
    void currentLevelEvents_data();
    void currentLevelEvents();
    void everySettingRoundTrip_data();
    void everySettingRoundTrip();

private:
    // The simulator has to run before the window is created, so that the window finds it on
    // connecting. Returns null when the simulator does not start or the connection does not come
    // up in time, which is why callers wrap the call in QVERIFY.
    static MainWindow* Connect(CAppFixture& f, const CSimConfig& config)
    {
        if (!f.StartSimulator(config))
            return nullptr;
        MainWindow* w = f.CreateWindow();
        return f.WaitConnected() ? w : nullptr;
    }
    // The name has to be prepared before the click, because the click asks for it. QVERIFY in here
    // returns from this helper only: a failure is recorded, but the calling test runs on.
    static void Unlock(CAppFixture& f)
    {
        f.Window()->Prompts().PrepareText(QStringLiteral("Tester"));
        f.Find<QPushButton>("pushButtonUnlock")->click();
        QVERIFY(f.WaitIdle());
    }
    // Found by type and not by object name. It gives access to what no widget offers, such as
    // ShowSettings and the slots of the page.
    static CLimiterSettingsPage* Page(CAppFixture& f)
    {
        return f.Window()->findChild<CLimiterSettingsPage*>();
    }
};

// The list size decides how much a store writes. Index 6 exists from 7 entries on, and only then
// is the range pair 5 and 6 written; entries 7 to 9 are written from 10 entries on, when all three
// exist. With 8 or 9 entries the controls are shown but not stored. An eleventh entry is never
// written.
void TestLimiterSettings::settingsListSizes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("features");
    QTest::addColumn<bool>("frontPanelGroup");
    QTest::addColumn<bool>("limiterControl");
    QTest::addColumn<QStringList>("writes");

    // The simulator's factory values: filter A, 20 s, 30 s, DST on, threshold
    // range -24..0, output range -30..0, mic on, -10.0 dB, 0.0 dB.
    const QStringList head = {"1=1", "2=20", "3=30", "4=1"};
    // The lower bound is in the low byte and the upper bound in the high byte: -24 is 0xE8 and -30
    // is 0xE2, both under an upper bound of 0.
    const QStringList ranges = {QStringLiteral("5=%1").arg(0x00E8), QStringLiteral("6=%1").arg(0x00E2)};
    const QStringList control = {"7=2", QStringLiteral("8=%1").arg(Word(-100)), "9=0"};
    QTest::newRow("6 entries") << 6 << 0x06 << false << false << head;
    QTest::newRow("7 entries") << 7 << 0x06 << true << false << head + ranges;
    QTest::newRow("8 entries") << 8 << 0x06 << true << true << head + ranges;
    QTest::newRow("9 entries") << 9 << 0x06 << true << true << head + ranges;
    QTest::newRow("10 entries") << 10 << 0x06 << true << true << head + ranges + control;
    QTest::newRow("11 entries") << 11 << 0x06 << true << true << head + ranges + control;
    // Without limiter control the page never shows 7 to 9: they go back unchanged.
    QTest::newRow("11 entries, no limiter control") << 11 << 0x04 << true << false << head + ranges + control;
}

// Nothing is edited before the store, so the writes must give back exactly what was read. This
// catches entries that are lost, invented or changed on the way through the fields.
void TestLimiterSettings::settingsListSizes()
{
    QFETCH(int, count);
    QFETCH(int, features);
    CSimConfig config = CAppFixture::ConfigForModel(3);
    config.settingsCount = unsigned(count);
    config.features = uint8_t(features);
    CAppFixture f;
    QVERIFY(Connect(f, config));

    // QTEST compares with the column of that name in the current data row, so the names here must
    // match those of the data function.
    QTEST(Shown(f.Find<QWidget>("groupBoxLimiterFrontPanelControl")), "frontPanelGroup");
    QTEST(Shown(f.Find<QWidget>("radioButtonLimiterEnableFrontPanel")), "limiterControl");
    QTEST(Shown(f.Find<QWidget>("radioButtonLimiterDisableFrontPanel")), "limiterControl");
    QTEST(Shown(f.Find<QWidget>("groupBoxLimiterControl")), "limiterControl");

    Unlock(f);
    // Drops the traffic of connecting and unlocking, so that the list compared below comes from
    // the store alone.
    f.Simulator()->ClearTrace();
    f.Find<QPushButton>("pushButtonStoreLimiterSettings")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QStringLiteral("All limiter settings programmed successfully."));
    QTEST(SettingWrites(f), "writes");
}

// Connect cannot be used here, as it waits for a connection that must not come about while the
// settings read fails. Once the fault is gone, the same window has to connect without any action
// by the user.
void TestLimiterSettings::failedReadStopsTheConnection()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    // Set before the window exists, so that the very first read of the settings meets the fault.
    f.Simulator()->SetFault(ESimFault::StatusZero, 0x04);
    MainWindow* w = f.CreateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(f.StatusText(), QStringLiteral("Failed to retrieve current settings."),
                              CAppFixture::ConnectTimeoutMs);
    QCOMPARE(f.StatusStyle(), QString::fromLatin1(MainWindow::StyleFailure));
    QVERIFY(!w->IsConnected());
    // Nothing after the settings was read.
    QCOMPARE(f.CommandCount(0x40) + f.CommandCount(0x41), 0);

    f.Simulator()->ClearFault(ESimFault::StatusZero);
    QVERIFY(f.WaitConnected());
}

// Model 4 is the lock model, the one whose output levels are shown 120 dB higher than the limiter
// holds them and whose threshold frames are hidden.
void TestLimiterSettings::modelConfigurations_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("lock");
    for (int model = 0; model <= 4; ++model)
        QTest::addRow("model %d", model) << model << (model == 4);
}

void TestLimiterSettings::modelConfigurations()
{
    QFETCH(int, model);
    QFETCH(bool, lock);
    CAppFixture f;
    QVERIFY(Connect(f, CAppFixture::ConfigForModel(model)));

    QCOMPARE(Shown(f.Find<QWidget>("frameThresholdRange")), !lock);
    QCOMPARE(Shown(f.Find<QWidget>("frameLimiterThreshold")), !lock);
    QSpinBox* outMin = f.Find<QSpinBox>("spinBoxOutputRangeMin");
    QSpinBox* outMax = f.Find<QSpinBox>("spinBoxOutputRangeMax");
    QDoubleSpinBox* output = f.Find<QDoubleSpinBox>("doubleSpinBoxLimiterOutput");
    // Added to the output fields only, never to the threshold: the lock model's -20.0 dB shows as
    // 100.0 dB, while the threshold stays at -10.0 for all models.
    const int offset = lock ? 120 : 0;
    // The simulator holds the output range -30..0 (lock: -60..0), output 0.0
    // (lock: -20.0) within -60..10 (lock: -80..0).
    QCOMPARE(outMin->minimum(), -60 + offset);
    QCOMPARE(outMax->maximum(), 0 + offset);
    QCOMPARE(outMin->value(), (lock ? -60 : -30) + offset);
    QCOMPARE(outMax->value(), 0 + offset);
    // The two ends of a range bound each other and stay at least 3 dB apart. With -30..0 the
    // minimum can rise to -3 and the maximum can fall to -27.
    QCOMPARE(outMin->maximum(), outMax->value() - 3);
    QCOMPARE(outMax->minimum(), outMin->value() + 3);
    QCOMPARE(output->minimum(), (lock ? -80.0 : -60.0) + offset);
    QCOMPARE(output->maximum(), (lock ? 0.0 : 10.0) + offset);
    QCOMPARE(output->value(), (lock ? -20.0 : 0.0) + offset);
    QCOMPARE(f.Find<QLabel>("labelCurrentLimiterOutputDB")->text(),
             lock ? QStringLiteral("100.0 dB") : QStringLiteral("0.0 dB"));
    // The threshold range from the page's lowest bound.
    QCOMPARE(f.Find<QSpinBox>("spinBoxThresholdRangeMin")->value(), -24);
    QCOMPARE(f.Find<QDoubleSpinBox>("doubleSpinBoxLimiterThreshold")->value(), -10.0);
    // Reading the limiter sends nothing back: it runs what it holds.
    QCOMPARE(Values(f, CmdSetThreshold), QVector<int>{});
    QCOMPARE(Values(f, CmdSetOutput), QVector<int>{});
    QVERIFY(!Shown(f.Find<QWidget>("labelLimiterWarning")));
    // isVisibleTo asks about the page relative to its stack alone, so the answer does not depend
    // on which tab is in front.
    QCOMPARE(f.Find<QWidget>("stackedWidgetSettings")
                 ->findChild<QWidget*>("pageVrk3Settings")
                 ->isVisibleTo(f.Find<QWidget>("stackedWidgetSettings")),
             model >= 2);
}

// Follows the shift of 120 dB in both directions: what is typed goes to the limiter 120 lower, and
// a new window shows it 120 higher again. An error in one direction alone would show in the stored
// values, and one in both in the exact words compared here.
void TestLimiterSettings::lockModelBothWays()
{
    CAppFixture f;
    QVERIFY(Connect(f, CAppFixture::ConfigForModel(4)));
    Unlock(f);
    f.Find<QCheckBox>("checkBoxEnableRangeAdjustControls")->click();
    QVERIFY(f.WaitIdle());
    f.Find<QCheckBox>("checkBoxEnableLimiterAdjustControls")->click();
    QVERIFY(f.WaitIdle());
    f.Simulator()->ClearTrace();
    f.Find<QSpinBox>("spinBoxOutputRangeMin")->setValue(80);
    QVERIFY(f.WaitIdle());
    f.Find<QSpinBox>("spinBoxOutputRangeMax")->setValue(110);
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.Find<QLabel>("labelOutputRange")->text(), QStringLiteral("[30 dB]"));
    f.Find<QDoubleSpinBox>("doubleSpinBoxLimiterOutput")->setValue(95.0);
    QVERIFY(f.WaitIdle());
    // Just the output level was sent: the two range edits before it cause no output command. The
    // 100.0 dB shown at first lies within the new range 80..110.
    QCOMPARE(Values(f, CmdSetOutput), QVector<int>{Word(-250)});

    f.Find<QPushButton>("pushButtonStoreLimiterSettings")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QStringLiteral("All limiter settings programmed successfully."));
    // -40 and -10 as bytes: 0xD8, 0xF6; 95.0 dB as -250 tenths.
    QVERIFY(SettingWrites(f).contains(QStringLiteral("6=%1").arg(0xF6D8)));
    QVERIFY(SettingWrites(f).contains(QStringLiteral("9=%1").arg(Word(-250))));
    const CSimDeviceState state = f.Simulator()->State();
    QCOMPARE(state.settings[6].value, uint16_t(0xF6D8));
    QCOMPARE(int16_t(state.settings[9].value), int16_t(-250));

    // A new window reads everything from the limiter again, so the fields below show what was
    // stored and not what was typed. They have to be looked up anew for the same reason.
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    QCOMPARE(f.Find<QSpinBox>("spinBoxOutputRangeMin")->value(), 80);
    QCOMPARE(f.Find<QSpinBox>("spinBoxOutputRangeMax")->value(), 110);
    QCOMPARE(f.Find<QDoubleSpinBox>("doubleSpinBoxLimiterOutput")->value(), 95.0);
}

// The page has to keep its range pair consistent even when no simulator was started. The fields
// are disabled, but setValue works on a disabled widget, so the coupling can be tested all the
// same.
void TestLimiterSettings::rangePairsWithoutLimiter()
{
    CAppFixture f;
    QVERIFY(f.IsValid());
    f.CreateWindow();
    QSpinBox* min = f.Find<QSpinBox>("spinBoxThresholdRangeMin");
    QSpinBox* max = f.Find<QSpinBox>("spinBoxThresholdRangeMax");
    QCOMPARE(min->value(), -24);
    QCOMPARE(max->value(), 6);
    QVERIFY(!min->isEnabled());
    QVERIFY(!Shown(f.Find<QWidget>("labelLimiterWarning")));

    min->setValue(0);
    QVERIFY(f.WaitIdle());
    // Moving one end changes the limit of the other: a minimum of 0 allows no maximum below 0 + 3.
    QCOMPARE(max->minimum(), 3);
    QVERIFY(Shown(f.Find<QWidget>("labelLimiterWarning")));
    max->setValue(-10); // clamped to the lowest maximum
    QCOMPARE(max->value(), 3);
    QCOMPARE(min->maximum(), 0);
    QCOMPARE(f.Find<QLabel>("labelThresholdRange")->text(), QStringLiteral("[3 dB]"));
    QDial* dial = nullptr;
    // The dial is found by its type within the frame; with more than one dial there, the last one
    // found would be used.
    for (QDial* d : f.Find<QWidget>("frameThresholdRange")->findChildren<QDial*>())
        dial = d;
    QVERIFY(dial);
    QCOMPARE(dial->minimum(), 0);
    QCOMPARE(dial->maximum(), 30);
    QVERIFY(dial->notchesVisible());
    QVERIFY(!dial->isEnabled());
}

// The limits that the fields set on each other must not cut values arriving from the limiter. Here
// the minimum is capped at -15 by an earlier edit; if the new -5 were set under that cap, it would
// end as -15 and the page would show a range the limiter does not hold.
void TestLimiterSettings::rangePairFromLimiterNotCutByEarlierValues()
{
    CAppFixture f;
    MainWindow* w = Connect(f, CAppFixture::ConfigForModel(3));
    QVERIFY(w);
    QSpinBox* min = f.Find<QSpinBox>("spinBoxThresholdRangeMin");
    QSpinBox* max = f.Find<QSpinBox>("spinBoxThresholdRangeMax");
    max->setValue(-12); // leaves the minimum at most -15
    QCOMPARE(min->maximum(), -15);
    // The limiter now holds -5..3 (written behind the fields' back) and is read again.
    CSettingList list;
    // Writes entry 5 through the worker and reads the list again, so the page learns of the change
    // only through ShowSettings. The word is 0x03FB: 3 in the high byte and -5, or 0xFB, in the
    // low byte. The list is filled by reference and used as soon as the call returns.
    QVERIFY(f.OnLimiter(
        [&list](CLimiterWorker& worker)
        {
            CLimiterTransfer& transfer = worker.Transfer();
            const bool ok =
                worker.Handler().SetSetting(transfer.SettingList(), 5, uint16_t((3 << 8) | uint8_t(-5))) &&
                transfer.ReadSettings();
            list = transfer.Settings();
            return ok;
        }));
    QVERIFY(Page(f)->ShowSettings(list));
    QCOMPARE(min->value(), -5);
    QCOMPARE(max->value(), 3);
    QCOMPARE(f.Find<QLabel>("labelThresholdRange")->text(), QStringLiteral("[8 dB]"));
}

// Each change is followed by WaitIdle, because a value still waiting to be sent would be replaced
// by the next one and the list of commands would come out shorter. Nothing is stored in this test,
// so the settings entries must stay untouched.
void TestLimiterSettings::liveCommands()
{
    CAppFixture f;
    QVERIFY(Connect(f, CAppFixture::ConfigForModel(3)));
    Unlock(f);
    f.Find<QCheckBox>("checkBoxEnableLimiterAdjustControls")->click();
    QVERIFY(f.WaitIdle());
    f.Simulator()->ClearTrace();
    QVERIFY(!Shown(f.Find<QWidget>("labelLimiterWarning")));

    QDoubleSpinBox* threshold = f.Find<QDoubleSpinBox>("doubleSpinBoxLimiterThreshold");
    threshold->setValue(-12.3);
    QVERIFY(f.WaitIdle());
    QVERIFY(Shown(f.Find<QWidget>("labelLimiterWarning")));
    // Stays within the field's maximum, but the comparison below expects 123, so the field has to
    // accept 12.3 for the test to pass.
    threshold->setValue(12.3 > threshold->maximum() ? threshold->maximum() : 12.3);
    QVERIFY(f.WaitIdle());
    threshold->setValue(-0.1);
    QVERIFY(f.WaitIdle());
    // Covers both signs and the smallest step: -12.3, 12.3 and -0.1 dB must arrive as -123, 123
    // and -1 tenths, with nothing lost in the conversion from floating point.
    QCOMPARE(Values(f, CmdSetThreshold), (QVector<int>{Word(-123), 123, Word(-1)}));
    QCOMPARE(f.Find<QLabel>("labelCurrentLimiterThresholdDB")->text(), QStringLiteral("-0.1 dB"));
    QDial* dial = nullptr;
    for (QDial* d : f.Find<QWidget>("frameLimiterThreshold")->findChildren<QDial*>())
        dial = d;
    QVERIFY(dial);
    threshold->setValue(-12.3);
    QVERIFY(f.WaitIdle());
    // The dial counts in tenths of a dB because QDial holds whole numbers only.
    QCOMPARE(dial->value(), -123);

    f.Find<QDoubleSpinBox>("doubleSpinBoxLimiterOutput")->setValue(-7.7);
    QVERIFY(f.WaitIdle());
    QCOMPARE(Values(f, CmdSetOutput), QVector<int>{Word(-77)});

    // Switches: the simulator starts with the front panel enabled and the mic on.
    QRadioButton* disable = f.Find<QRadioButton>("radioButtonLimiterDisableFrontPanel");
    QRadioButton* enable = f.Find<QRadioButton>("radioButtonLimiterEnableFrontPanel");
    QVERIFY(enable->isChecked());
    // The limiter's own controls and the front panel exclude each other: as long as the front
    // panel is enabled, this group is off. The threshold and output above could still be set,
    // since setValue does not need an enabled field.
    QVERIFY(!f.Find<QWidget>("groupBoxLimiterControl")->isEnabled());
    disable->click();
    QVERIFY(f.WaitIdle());
    QVERIFY(!enable->isChecked());
    QVERIFY(f.Find<QWidget>("groupBoxLimiterControl")->isEnabled());
    QVERIFY(!f.Find<QWidget>("groupBoxRangeAdjust")->isEnabled());
    f.Find<QCheckBox>("checkBoxLimiterBypass")->click();
    QVERIFY(f.WaitIdle());
    f.Find<QCheckBox>("checkBoxLimiterMic")->click();
    QVERIFY(f.WaitIdle());
    enable->click();
    QVERIFY(f.WaitIdle());
    enable->click(); // already checked: sent once more
    QVERIFY(f.WaitIdle());
    // Each command carries the state of all switches together: 0x1 is the front panel disabled,
    // 0x2 the mic and 0x4 the bypass. Starting from 0x2, disabling gives 0x3, the bypass 0x7, the
    // mic off 0x5 and enabling the panel 0x4. The bypass stays set when the panel is enabled
    // again.
    QCOMPARE(Values(f, CmdSetSwitches), (QVector<int>{0x3, 0x7, 0x5, 0x4, 0x4}));
    QCOMPARE(f.Simulator()->State().switches, uint16_t(0x4));
    // Nothing of this was stored.
    QCOMPARE(f.CommandCount(CmdSetSetting), 0);
}

// These values exist as live commands only. The test therefore checks the limits of the fields
// against the width of the data sent, then the commands, and last that a store adds none.
void TestLimiterSettings::peakLimiterLiveCommands()
{
    CAppFixture f;
    QVERIFY(Connect(f, CAppFixture::ConfigForModel(3)));
    QVERIFY(Shown(f.Find<QWidget>("toolButtonTabPeakLimiterSettings")));
    QDoubleSpinBox* offset = f.Find<QDoubleSpinBox>("doubleSpinBoxSpeechLimiterThresholdOffset");
    QDoubleSpinBox* trigger = f.Find<QDoubleSpinBox>("doubleSpinBoxSpeechLimiterTriggerLevel");
    QDoubleSpinBox* reduction = f.Find<QDoubleSpinBox>("doubleSpinBoxSpeechLimiterReductionLevel");
    QSpinBox* attack = f.Find<QSpinBox>("spinBoxSpeechLimiterAttackTime");
    QSpinBox* release = f.Find<QSpinBox>("spinBoxSpeechLimiterReleaseTime");
    QSpinBox* recovery = f.Find<QSpinBox>("spinBoxSpeechLimiterLinearShrinkPerMinute");
    QGroupBox* group = f.Find<QGroupBox>("groupBoxPeakLimiterSettings");
    QWidget* warning = f.Find<QWidget>("labelSpeechLimiterWarning");
    // Every value of the ranges travels unchanged.
    for (QDoubleSpinBox* level : {offset, trigger, reduction})
    {
        // The limits are those of a signed byte in tenths, -128 to 127. A wider field would let a
        // value wrap on its way to the limiter.
        QCOMPARE(level->minimum(), -12.8);
        QCOMPARE(level->maximum(), 12.7);
        QCOMPARE(level->value(), 0.0);
    }
    QCOMPARE(attack->maximum(), 65535);
    // Half of the attack time's range, because the top bit of the release word is needed to say
    // whether the peak limiter is on.
    QCOMPARE(release->maximum(), 32767);

    Unlock(f);
    f.Simulator()->ClearTrace();
    // The recovery field shows no warning when it changes, unlike the trigger level that follows.
    recovery->setValue(200);
    QVERIFY(f.WaitIdle());
    QVERIFY(!Shown(warning));

    trigger->setValue(12.5);
    QVERIFY(f.WaitIdle());
    QVERIFY(Shown(warning));
    trigger->setValue(25.6); // held at the top of the range, not wrapped to 0
    QVERIFY(f.WaitIdle());
    offset->setValue(-12.8);
    QVERIFY(f.WaitIdle());
    reduction->setValue(-0.1);
    QVERIFY(f.WaitIdle());
    attack->setValue(65535);
    QVERIFY(f.WaitIdle());
    release->setValue(500);
    QVERIFY(f.WaitIdle());
    QTest::keyClick(group, Qt::Key_Space); // unchecks the peak limiter
    QVERIFY(f.WaitIdle());                 // a value still waiting would be replaced by the next one
    QVERIFY(!group->isChecked());
    QTest::keyClick(group, Qt::Key_Space);
    QVERIFY(f.WaitIdle());
    QVERIFY(group->isChecked());

    QCOMPARE(Values(f, CmdPeakTriggerLevel), (QVector<int>{125, 127}));
    QCOMPARE(Values(f, CmdPeakThresholdOffset), QVector<int>{0x80});
    QCOMPARE(Values(f, CmdPeakReductionLevel), QVector<int>{0xFF});
    QCOMPARE(Values(f, CmdPeakAttackTime), QVector<int>{0xFFFF});
    // The top bit 0x8000 is set while the group is checked: 500 ms-field value 500 is 0x01F4 and
    // goes out as 0x81F4. Unchecking sends the same time without the bit, and checking sends it
    // with the bit again, so the time survives being switched off.
    QCOMPARE(Values(f, CmdPeakReleaseTime), (QVector<int>{0x81F4, 0x01F4, 0x81F4}));
    const CSimDeviceState state = f.Simulator()->State();
    QCOMPARE(state.peakTriggerLevel, int8_t(127));
    QCOMPARE(state.peakThresholdOffset, int8_t(-128));
    QCOMPARE(state.peakReleaseTime, uint16_t(0x81F4));
    // The store-all sequence does not carry them; the warning stays.
    f.Find<QPushButton>("pushButtonStorePeakLimiterSettings")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QStringLiteral("All limiter settings programmed successfully."));
    QVERIFY(Shown(warning));
    // Still the three commands from before the store.
    QCOMPARE(Values(f, CmdPeakReleaseTime).size(), 3);
}

// Typing a level sends it once, when it is finished: "-1" on the way to
// "-14" never reaches the limiter.
void TestLimiterSettings::typingSendsOnlyTheFinalValue()
{
    CAppFixture f;
    QVERIFY(Connect(f, CAppFixture::ConfigForModel(3)));
    Unlock(f);
    f.Find<QCheckBox>("checkBoxEnableLimiterAdjustControls")->setChecked(true);
    // Typing needs a field that is enabled, unlike setValue. That takes both the adjust checkbox
    // and the front panel disabled, and the click sends a switches command, which is why the trace
    // is cleared after it.
    f.Find<QRadioButton>("radioButtonLimiterDisableFrontPanel")->click();
    QVERIFY(f.WaitIdle());
    f.Simulator()->ClearTrace();
    QDoubleSpinBox* threshold = f.Find<QDoubleSpinBox>("doubleSpinBoxLimiterThreshold");
    QVERIFY(threshold->isEnabled());
    // Selecting the whole text makes the keys replace the old value instead of being inserted into
    // it.
    threshold->selectAll();
    QTest::keyClicks(threshold, "-14");
    // Gives a command that was wrongly queued the time to arrive, so that the count of 0 below
    // means something.
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.CommandCount(CmdSetThreshold), 0);
    QTest::keyClick(threshold, Qt::Key_Enter);
    QVERIFY(f.WaitIdle());
    QCOMPARE(Values(f, CmdSetThreshold), QVector<int>{Word(-140)});
}

// A keystroke a field cannot take is answered with its range, and the value
// it leaves ("-5" of "-50") is never sent: committing puts back what the
// field held. Fields take the limits the limiter reports.
void TestLimiterSettings::refusedKeystrokeSendsNothing()
{
    CAppFixture f;
    CSimConfig config = CAppFixture::ConfigForModel(3);
    // The simulator now reports 15 to 25 for this entry. Its factory value of 20 lies inside, so
    // the fields can take the new limits without changing the value.
    config.settingRanges.push_back({SETTING_SANCTION_TIME, 15, 25});
    QVERIFY(Connect(f, config));
    QSpinBox* sanction = f.Find<QSpinBox>("spinBoxSanctionTime");
    QCOMPARE(sanction->minimum(), 15);
    QCOMPARE(sanction->maximum(), 25);
    Unlock(f);
    f.Find<QCheckBox>("checkBoxEnableLimiterAdjustControls")->setChecked(true);
    f.Find<QRadioButton>("radioButtonLimiterDisableFrontPanel")->click();
    QVERIFY(f.WaitIdle());
    f.Simulator()->ClearTrace();

    QDoubleSpinBox* threshold = f.Find<QDoubleSpinBox>("doubleSpinBoxLimiterThreshold");
    QCOMPARE(threshold->minimum(), -40.0);
    // Kept for comparison, as Enter must bring back this value and not the -5 that the field still
    // accepted before the last key.
    const double before = threshold->value();
    threshold->selectAll();
    QTest::keyClicks(threshold, "-50");
    // The message takes its upper limit from the field itself, while -40.0 is fixed here and
    // checked just above.
    QCOMPARE(f.Window()->statusBar()->currentMessage(),
             QStringLiteral("Threshold takes values from -40.0 to %1.").arg(threshold->maximum(), 0, 'f', 1));
    QTest::keyClick(threshold, Qt::Key_Enter);
    QCOMPARE(threshold->value(), before);
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.CommandCount(CmdSetThreshold), 0);

    // Typed anew, a value the field takes goes out.
    threshold->selectAll();
    QTest::keyClicks(threshold, "-9");
    QTest::keyClick(threshold, Qt::Key_Enter);
    QVERIFY(f.WaitIdle());
    // The refused entry leaves nothing behind: the only command in the trace is the one for -9.0
    // dB, as -90 tenths.
    QCOMPARE(Values(f, CmdSetThreshold), QVector<int>{Word(-90)});
}

// Reading the limiter and a locked window send nothing live, whatever the fields show.
void TestLimiterSettings::nothingLiveWhileLocked()
{
    CAppFixture f;
    QVERIFY(Connect(f, CAppFixture::ConfigForModel(3)));
    // The trace is not cleared after connecting, so this covers the whole connection. Filling the
    // fields with the limiter's values changes them, and none of those changes may be sent back.
    for (uint8_t code :
         {CmdSetThreshold, CmdSetOutput, CmdSetSwitches, CmdPeakTriggerLevel, CmdPeakReleaseTime})
        QVERIFY2(f.CommandCount(code) == 0, qPrintable(QString::number(code, 16)));
    // Set from code, since that changes a field even while the lock keeps the user out. The window
    // has to hold the commands back by itself and cannot rely on disabled fields.
    f.Find<QDoubleSpinBox>("doubleSpinBoxLimiterThreshold")->setValue(-3.3);
    f.Find<QDoubleSpinBox>("doubleSpinBoxSpeechLimiterTriggerLevel")->setValue(2.2);
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.CommandCount(CmdSetThreshold) + f.CommandCount(CmdPeakTriggerLevel), 0);
}

// Each row stops the store at a different stage. The count is of commands let through first:
// settings are written from entry 1 on, so 4 passed means that entry 5 is refused, and 3 passed
// bypasses mean that the fourth is.
void TestLimiterSettings::refusedStoreRestores_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("after"); // commands of that code that pass first
    QTest::addColumn<QString>("says");
    QTest::newRow("settings entry 5") << 0x06 << 4 << "Failed to set limiter settings.";
    QTest::newRow("bypass 4") << 0x45 << 3 << "Failed to transfer bypass data.";
    QTest::newRow("bypass commit") << 0x46 << 0 << "Failed to store bypass data.";
    QTest::newRow("timeslot day 3") << 0x42 << 2 << "Failed to transfer timeslot data.";
    QTest::newRow("timeslot commit") << 0x43 << 0 << "Failed to store timeslot data.";
}

// A store the limiter refuses midway writes back what the limiter held
// before (all but the installer's name), in red, and the window stays
// unlocked; the next store goes through.
void TestLimiterSettings::refusedStoreRestores()
{
    QFETCH(int, command);
    QFETCH(int, after);
    QFETCH(QString, says);
    CAppFixture f;
    MainWindow* w = Connect(f, CAppFixture::ConfigForModel(3));
    QVERIFY(w);
    Unlock(f);
    f.Find<QCheckBox>("checkBoxEnableRangeAdjustControls")->click();
    QVERIFY(f.WaitIdle());
    f.Find<QSpinBox>("spinBoxThresholdRangeMax")->setValue(3);
    QVERIFY(f.WaitIdle());
    f.Find<QSpinBox>("spinBoxSanctionResetTime")->setValue(45);
    // Taken after the edits but before the store. The fields already differ from the limiter here,
    // so the comparison below can tell a restored limiter from one that was partly written.
    const CSimHeld before = f.Simulator()->Held(CSimHeld::WithInstaller);
    CSimFault fault;
    fault.kind = ESimFault::Refuse;
    fault.command = command;
    fault.after = static_cast<unsigned>(after);
    // The fault has to end after one refusal. Restoring uses the same commands as storing, and so
    // does the second store, and both would fail on a fault that stayed.
    fault.once = true;
    f.Simulator()->SetFault(fault);

    f.Find<QPushButton>("pushButtonStoreLimiterSettings")->click();
    QVERIFY(f.WaitIdle());
    // The name stays: the limiter stamped it with its own clock, and the message says so.
    QVERIFY2(f.StatusText().startsWith(says) &&
                 f.StatusText().contains("The previous configuration was restored.") &&
                 f.StatusText().endsWith("The last configuration is now recorded as made by Tester: the "
                                         "limiter records every store attempt."),
             qPrintable(f.StatusText()));
    QCOMPARE(f.StatusStyle(), QString("color: red;"));
    // The installer's name is the one difference allowed; everything else in the snapshot must
    // match, including what was written before the refusal.
    CSimHeld expected = before;
    expected.installer = "Tester";
    QVERIFY(f.Simulator()->Held(CSimHeld::WithInstaller) == expected);
    // The edits are still in the fields and not in the limiter, so the warning stays and the user
    // can store again without typing or unlocking anew.
    QVERIFY(Shown(f.Find<QWidget>("labelLimiterWarning")));
    QVERIFY(!w->IsLocked());

    f.Find<QPushButton>("pushButtonStoreLimiterSettings")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QStringLiteral("All limiter settings programmed successfully."));
    // The high byte holds the edited maximum of 3 and the low byte the unchanged minimum of -24,
    // giving 0x03E8. The edits thus outlived the failed store.
    QCOMPARE(f.Simulator()->State().settings[5].value, uint16_t((3 << 8) | uint8_t(-24)));
    QCOMPARE(f.Simulator()->State().userName, std::string("Tester"));
}

// The warning has to follow the state of the page: shown after an edit, gone after a store that
// succeeded. The empty style below is the plain one, as opposed to the red of a failure.
void TestLimiterSettings::storeOfThisPageHidesWarning()
{
    CAppFixture f;
    QVERIFY(Connect(f, CAppFixture::ConfigForModel(1)));
    Unlock(f);
    f.Find<QSpinBox>("spinBoxSanctionResetTime")->setValue(45);
    QVERIFY(f.WaitIdle());
    f.Find<QSpinBox>("spinBoxOutputRangeMin")->setValue(-35);
    QVERIFY(f.WaitIdle());
    QVERIFY(Shown(f.Find<QWidget>("labelLimiterWarning")));
    f.Find<QPushButton>("pushButtonStoreLimiterSettings")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QStringLiteral("All limiter settings programmed successfully."));
    QCOMPARE(f.StatusStyle(), QString());
    QVERIFY(!Shown(f.Find<QWidget>("labelLimiterWarning")));
    QCOMPARE(f.Simulator()->State().settings[3].value, uint16_t(45));
    // The list holds what was written.
    QCOMPARE(f.Window()->Link().Settings().At(6)->LowerBound(), int8_t(-35));
}

// Firmware 50 reports the levels with codes 60 and 61, firmware 49 with 58 and 59. The old codes
// must do nothing on firmware 50. An empty text marks such a row, and the dial column is then not
// used. Output on the lock model is raised by 120 dB: -15.0 shows as 105.0 dB, with 1050 on the
// dial.
void TestLimiterSettings::currentLevelEvents_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("data");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("dial");

    QTest::newRow("60 threshold") << 3 << 50 << 60 << -123 << "labelCurrentThresholdDB"
                                  << "-12.3 dB" << -123;
    QTest::newRow("61 output") << 3 << 50 << 61 << -150 << "labelCurrentOutputDB"
                               << "-15.0 dB" << -150;
    QTest::newRow("61 output, lock") << 4 << 50 << 61 << -150 << "labelCurrentOutputDB"
                                     << "105.0 dB" << 1050;
    QTest::newRow("58 on firmware 49") << 3 << 49 << 58 << -77 << "labelCurrentThresholdDB"
                                       << "-7.7 dB" << -77;
    QTest::newRow("59 on firmware 49, lock") << 4 << 49 << 59 << -77 << "labelCurrentOutputDB"
                                             << "112.3 dB" << 1123;
    QTest::newRow("58 on firmware 50: ignored") << 3 << 50 << 58 << -77 << "labelCurrentThresholdDB"
                                                << "" << 0;
    QTest::newRow("59 on firmware 50: ignored") << 3 << 50 << 59 << -77 << "labelCurrentOutputDB"
                                                << "" << 0;
}

// Hands the event straight to the window's slot, so no simulator event and no waiting are involved
// and the result can be checked on the next line. The connection is still needed first, since the
// model and the firmware decide how the event is read.
void TestLimiterSettings::currentLevelEvents()
{
    QFETCH(int, model);
    QFETCH(int, firmware);
    QFETCH(int, code);
    QFETCH(int, data);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(int, dial);
    CSimConfig config = CAppFixture::ConfigForModel(model);
    config.softwareVersion = uint8_t(firmware);
    CAppFixture f;
    MainWindow* w = Connect(f, config);
    QVERIFY(w);
    QLabel* pLabel = f.Find<QLabel>(label.toLatin1().constData());
    QDial* pDial = nullptr;
    for (QDial* d : pLabel->parentWidget()->findChildren<QDial*>())
        pDial = d;
    QVERIFY(pDial);
    // Widen the dial so that the value is not clamped by the range shown.
    pDial->setRange(-2000, 2000);
    // Read after the dial's range was widened, so that an ignored event is compared with the
    // values right before it.
    const QString before = pLabel->text();
    const int dialBefore = pDial->value();

    ev_event_t event;
    event.code = uint8_t(code);
    // The event carries an unsigned word: -123 goes in as 65413 and has to be read as signed again
    // to give -12.3 dB.
    event.data = uint16_t(data);
    w->slot_pAsyncEvent(nullptr, event);
    QCOMPARE(pLabel->text(), text.isEmpty() ? before : text);
    QCOMPARE(pDial->value(), text.isEmpty() ? dialBefore : dial);
}

void TestLimiterSettings::everySettingRoundTrip_data()
{
    QTest::addColumn<int>("model");
    for (int model = 0; model <= 4; ++model)
        QTest::addRow("model %d", model) << model;
}

// Takes every setting to a value other than the factory one and follows it to the live commands,
// the stored entries and a second window. Values that differ from the factory ones matter, because
// a field that was never written would otherwise pass unnoticed.
void TestLimiterSettings::everySettingRoundTrip()
{
    QFETCH(int, model);
    const bool lock = model == 4;
    // Models 0 and 2 cannot be unlocked. They go through the same edits, but for them the test
    // ends with the check that nothing was sent.
    const bool storable = model == 1 || model == 3 || model == 4;
    const int offset = lock ? 120 : 0;
    CAppFixture f;
    QVERIFY(Connect(f, CAppFixture::ConfigForModel(model)));

    // Read: the simulator's factory values.
    QCOMPARE(f.Find<QComboBox>("comboBoxWeightFilter")->currentIndex(), 0);
    QCOMPARE(f.Find<QSpinBox>("spinBoxSanctionTime")->value(), 20);
    QCOMPARE(f.Find<QSpinBox>("spinBoxSanctionResetTime")->value(), 30);
    QVERIFY(f.Find<QCheckBox>("checkBoxAutoAdjustForDST")->isChecked());
    QCOMPARE(f.Find<QSpinBox>("spinBoxThresholdRangeMax")->value(), 0);
    QCOMPARE(f.Find<QSpinBox>("spinBoxOutputRangeMax")->value(), offset);
    QVERIFY(f.Find<QCheckBox>("checkBoxLimiterMic")->isChecked());
    QVERIFY(!f.Find<QCheckBox>("checkBoxLimiterBypass")->isChecked());

    if (storable)
        Unlock(f);
    f.Simulator()->ClearTrace();
    // Change every setting; the live ones reach the limiter at once.
    f.Find<QComboBox>("comboBoxWeightFilter")->setCurrentIndex(1);
    QVERIFY(f.WaitIdle());
    f.Find<QSpinBox>("spinBoxSanctionTime")->setValue(27);
    QVERIFY(f.WaitIdle());
    f.Find<QSpinBox>("spinBoxSanctionResetTime")->setValue(55);
    QVERIFY(f.WaitIdle());
    f.Find<QCheckBox>("checkBoxAutoAdjustForDST")->setChecked(false);
    QVERIFY(f.WaitIdle());
    f.Find<QSpinBox>("spinBoxThresholdRangeMin")->setValue(-17);
    QVERIFY(f.WaitIdle());
    f.Find<QSpinBox>("spinBoxThresholdRangeMax")->setValue(-2);
    QVERIFY(f.WaitIdle());
    f.Find<QSpinBox>("spinBoxOutputRangeMin")->setValue(-38 + offset);
    QVERIFY(f.WaitIdle());
    f.Find<QSpinBox>("spinBoxOutputRangeMax")->setValue(-8 + offset);
    QVERIFY(f.WaitIdle());
    // setChecked changes the buttons without the clicked signal, so this line and the next two
    // changes send no switches command of their own.
    f.Find<QRadioButton>("radioButtonLimiterDisableFrontPanel")->setChecked(true);
    QVERIFY(f.WaitIdle());
    f.Find<QCheckBox>("checkBoxLimiterBypass")->setChecked(true);
    QVERIFY(f.WaitIdle());
    f.Find<QCheckBox>("checkBoxLimiterMic")->setChecked(false);
    QVERIFY(f.WaitIdle());
    // Stands in for the click and sends all switches once: front panel disabled 0x1 and bypass
    // 0x4, with the mic off, make the single 0x5 expected below.
    QMetaObject::invokeMethod(Page(f), "on_checkBoxLimiterMic_clicked", Q_ARG(bool, false));
    f.Find<QDoubleSpinBox>("doubleSpinBoxLimiterThreshold")->setValue(-12.3);
    QVERIFY(f.WaitIdle());
    // -7.7 lies just above the upper end of -8 given to the output range before, and is still
    // expected to be sent and stored unchanged: the range does not cut the output level.
    f.Find<QDoubleSpinBox>("doubleSpinBoxLimiterOutput")->setValue(-7.7 + offset);
    QVERIFY(f.WaitIdle());
    if (!storable)
    {
        // These models cannot be unlocked: nothing goes out live either.
        for (uint8_t code : {CmdSetSwitches, CmdSetThreshold, CmdSetOutput, CmdSetSetting})
            QCOMPARE(f.CommandCount(code), 0);
        return;
    }
    QCOMPARE(Values(f, CmdSetSwitches), QVector<int>{0x5});
    QCOMPARE(Values(f, CmdSetThreshold), QVector<int>{Word(-123)});
    QCOMPARE(Values(f, CmdSetOutput), QVector<int>{Word(-77)});
    CSimDeviceState state = f.Simulator()->State();
    QCOMPARE(state.switches, uint16_t(0x5));
    QCOMPARE(state.threshold, int16_t(-123));
    QCOMPARE(state.output, int16_t(-77));

    f.Find<QPushButton>("pushButtonStoreLimiterSettings")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QStringLiteral("All limiter settings programmed successfully."));
    // The ranges combine two signed bytes: -2 and -17 are 0xFE and 0xEF, -8 and -38 are 0xF8 and
    // 0xDA. The lock model shares this list, since its shift of 120 dB is taken off before
    // anything is written.
    const QStringList expected = {"1=2",
                                  "2=27",
                                  "3=55",
                                  "4=0",
                                  QStringLiteral("5=%1").arg((0xFE << 8) | 0xEF),
                                  QStringLiteral("6=%1").arg((0xF8 << 8) | 0xDA),
                                  "7=5",
                                  QStringLiteral("8=%1").arg(Word(-123)),
                                  QStringLiteral("9=%1").arg(Word(-77))};
    QCOMPARE(SettingWrites(f), expected);

    // Another window reads the limiter from the start, which closes the round trip: these values
    // can have come only from what was stored.
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    QCOMPARE(f.Find<QComboBox>("comboBoxWeightFilter")->currentIndex(), 1);
    QCOMPARE(f.Find<QSpinBox>("spinBoxSanctionTime")->value(), 27);
    QCOMPARE(f.Find<QSpinBox>("spinBoxSanctionResetTime")->value(), 55);
    QVERIFY(!f.Find<QCheckBox>("checkBoxAutoAdjustForDST")->isChecked());
    QCOMPARE(f.Find<QSpinBox>("spinBoxThresholdRangeMin")->value(), -17);
    QCOMPARE(f.Find<QSpinBox>("spinBoxThresholdRangeMax")->value(), -2);
    QCOMPARE(f.Find<QSpinBox>("spinBoxOutputRangeMin")->value(), -38 + offset);
    QCOMPARE(f.Find<QSpinBox>("spinBoxOutputRangeMax")->value(), -8 + offset);
    QVERIFY(f.Find<QRadioButton>("radioButtonLimiterDisableFrontPanel")->isChecked());
    QVERIFY(!f.Find<QRadioButton>("radioButtonLimiterEnableFrontPanel")->isChecked());
    QVERIFY(f.Find<QCheckBox>("checkBoxLimiterBypass")->isChecked());
    QVERIFY(!f.Find<QCheckBox>("checkBoxLimiterMic")->isChecked());
    QCOMPARE(f.Find<QDoubleSpinBox>("doubleSpinBoxLimiterThreshold")->value(), -12.3);
    QCOMPARE(f.Find<QDoubleSpinBox>("doubleSpinBoxLimiterOutput")->value(), -7.7 + offset);
}

QTEST_MAIN(TestLimiterSettings)
#include "tst_limitersettings.moc"

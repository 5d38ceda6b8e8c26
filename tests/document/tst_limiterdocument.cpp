// The limiter document: what it takes from a settings list, the writes that
// store it back, and the values that would not travel unchanged.
#include "clevelconversion.h"
#include "climiterdocument.h"
#include "climitermodel.h"
#include "csettinglist.h"

#include <QtTest>

Q_DECLARE_METATYPE(CLimiterDocument::SettingWrite)

namespace
{
const uint8_t TypeByte = 1;
const uint8_t TypeWord = 4;
const uint8_t TypeRange = 5;
const uint8_t TypeBits = 6;

setting_t Entry(uint16_t value, uint8_t type, int16_t minimum = 0, int16_t maximum = 0)
{
    setting_t e;
    e.descriptor[0] = static_cast<uint8_t>(value);
    e.descriptor[1] = static_cast<uint8_t>(value >> 8);
    e.descriptor[2] = type;
    e.descriptor[5] = static_cast<uint8_t>(minimum);
    e.descriptor[6] = static_cast<uint8_t>(static_cast<uint16_t>(minimum) >> 8);
    e.descriptor[7] = static_cast<uint8_t>(maximum);
    e.descriptor[8] = static_cast<uint8_t>(static_cast<uint16_t>(maximum) >> 8);
    e.valid = true;
    return e;
}

uint16_t Range(int lower, int upper)
{
    return static_cast<uint16_t>(((upper & 0xFF) << 8) | (lower & 0xFF));
}

// A list as a limiter describes it, cut to count entries.
CSettingList List(int count, uint16_t filter, uint16_t sanction, uint16_t reset, uint16_t dst,
                  uint16_t thresholdRange, uint16_t outputRange, uint16_t switches, int16_t threshold,
                  int16_t output, int16_t pilot = -60, int16_t outputMin = -400, int16_t outputMax = 100)
{
    const setting_t all[] = {
        Entry(3, TypeByte, 0, 255),
        Entry(filter, TypeByte, 1, 2),
        Entry(sanction, TypeByte, 10, 30),
        Entry(reset, TypeByte, 10, 60),
        Entry(dst, TypeByte, 0, 1),
        Entry(thresholdRange, TypeRange, -40, 20),
        Entry(outputRange, TypeRange, -80, 10),
        Entry(switches, TypeBits, 0, 7),
        Entry(static_cast<uint16_t>(threshold), TypeWord, -400, 200),
        Entry(static_cast<uint16_t>(output), TypeWord, outputMin, outputMax),
        Entry(static_cast<uint16_t>(pilot), TypeWord, -200, 0),
        Entry(0, TypeByte, 0, 255),
    };
    CSettingList list;
    for (int i = 0; i < count && i < int(sizeof all / sizeof all[0]); ++i)
        list.Append(all[i]);
    return list;
}

QVector<CLimiterDocument::SettingWrite> W(std::initializer_list<std::pair<int, int>> writes)
{
    QVector<CLimiterDocument::SettingWrite> out;
    for (const auto& w : writes)
        out << CLimiterDocument::SettingWrite{static_cast<uint8_t>(w.first), static_cast<uint16_t>(w.second)};
    return out;
}
} // namespace

class TestLimiterDocument : public QObject
{
    Q_OBJECT

private slots:
    void fromSettings_data();
    void fromSettings();
    void shortListKeepsTheRest();
    void invalidListChangesNothing();
    void storeWrites_data();
    void storeWrites();
    void valuesThatWouldWrap_data();
    void valuesThatWouldWrap();
    void roundTripThroughTheList_data();
    void roundTripThroughTheList();
    void peakValues_data();
    void peakValues();
    void peakValuesThatWouldWrap_data();
    void peakValuesThatWouldWrap();
    void tenthsOnDecimalDigits_data();
    void tenthsOnDecimalDigits();
    void normalize();
};

void TestLimiterDocument::fromSettings_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("thresholdRange");
    QTest::addColumn<int>("outputRange");
    QTest::addColumn<int>("switches");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("output");
    // Expected, as shown.
    QTest::addColumn<int>("thresholdMin");
    QTest::addColumn<int>("thresholdMax");
    QTest::addColumn<int>("outputMin");
    QTest::addColumn<int>("outputMax");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("mic");
    QTest::addColumn<bool>("bypass");
    QTest::addColumn<double>("thresholdDb");
    QTest::addColumn<double>("outputDb");
    QTest::addColumn<double>("outputMinDb");
    QTest::addColumn<double>("outputMaxDb");

    QTest::newRow("limiter") << 3 << int(Range(-30, 0)) << int(Range(-30, 0)) << 0x0002 << -100 << 0 << -30
                             << 0 << -30 << 0 << false << true << false << -10.0 << 0.0 << -40.0 << 10.0;
    QTest::newRow("limiter, negative tenths")
        << 1 << int(Range(-24, 6)) << int(Range(-60, -3)) << 0x0005 << -123 << -255 << -24 << 6 << -60 << -3
        << true << false << true << -12.3 << -25.5 << -40.0 << 10.0;
    // The lock model shows its output values 120 dB up: -57..0 reads as 63..120.
    QTest::newRow("lock model") << 4 << int(Range(-30, 0)) << int(Range(-57, 0)) << 0x0007 << -100 << -250
                                << -30 << 0 << 63 << 120 << true << true << true << -10.0 << 95.0 << 80.0
                                << 130.0;
    QTest::newRow("unknown model, no offset")
        << 9 << int(Range(-30, 0)) << int(Range(-57, 0)) << 0 << 0 << -250 << -30 << 0 << -57 << 0 << false
        << false << false << 0.0 << -25.0 << -40.0 << 10.0;
}

void TestLimiterDocument::fromSettings()
{
    QFETCH(int, model);
    QFETCH(int, thresholdRange);
    QFETCH(int, outputRange);
    QFETCH(int, switches);
    QFETCH(int, threshold);
    QFETCH(int, output);

    // A one-byte entry whose high byte is not zero: only byte 0 counts.
    const CSettingList list =
        List(11, 0x0102, 0xFF14, 30, 0x0100, uint16_t(thresholdRange), uint16_t(outputRange),
             uint16_t(switches), int16_t(threshold), int16_t(output));
    CLimiterDocument doc;
    QVERIFY(doc.FromSettings(list, model));
    QCOMPARE(doc.m_nWeightFilter, 2);
    QCOMPARE(doc.m_nSanctionTime, 20);
    QCOMPARE(doc.m_nSanctionResetTime, 30);
    QCOMPARE(doc.m_bAutoDst, false);
    QTEST(doc.m_nThresholdRangeMin, "thresholdMin");
    QTEST(doc.m_nThresholdRangeMax, "thresholdMax");
    QTEST(doc.m_nOutputRangeMin, "outputMin");
    QTEST(doc.m_nOutputRangeMax, "outputMax");
    QTEST(doc.m_bFrontPanelDisabled, "disabled");
    QTEST(doc.m_bMicOn, "mic");
    QTEST(doc.m_bBypassOn, "bypass");
    QTEST(doc.m_dThreshold, "thresholdDb");
    QCOMPARE(doc.m_dThresholdMin, -40.0);
    QCOMPARE(doc.m_dThresholdMax, 20.0);
    QTEST(doc.m_dOutput, "outputDb");
    QTEST(doc.m_dOutputMin, "outputMinDb");
    QTEST(doc.m_dOutputMax, "outputMaxDb");
    QCOMPARE(doc.m_dPilotToneGain, -6.0);
    QCOMPARE(doc.m_dPilotToneGainMin, -20.0);
    QCOMPARE(doc.m_dPilotToneGainMax, 0.0);
}

void TestLimiterDocument::shortListKeepsTheRest()
{
    CLimiterDocument doc;
    doc.m_nThresholdRangeMin = -12;
    doc.m_dThreshold = 4.5;
    QVERIFY(doc.FromSettings(List(5, 2, 25, 40, 1, 0, 0, 7, 0, 0), 3));
    QCOMPARE(doc.m_nWeightFilter, 2);
    QCOMPARE(doc.m_nSanctionTime, 25);
    QCOMPARE(doc.m_nSanctionResetTime, 40);
    QCOMPARE(doc.m_bAutoDst, true);
    QCOMPARE(doc.m_nThresholdRangeMin, -12);
    QCOMPARE(doc.m_dThreshold, 4.5);
    QVERIFY(!doc.m_bFrontPanelDisabled);
    // Entry 0 and entries beyond 10 carry nothing for the document.
    QVERIFY(!doc.FromSetting(List(12, 2, 25, 40, 1, 0, 0, 7, 0, 0), 0, 3));
    QVERIFY(!doc.FromSetting(List(12, 2, 25, 40, 1, 0, 0, 7, 0, 0), 11, 3));
    QVERIFY(!doc.FromSetting(List(5, 2, 25, 40, 1, 0, 0, 7, 0, 0), 5, 3));
}

void TestLimiterDocument::invalidListChangesNothing()
{
    CSettingList list = List(11, 2, 25, 40, 1, 0, 0, 7, 0, 0);
    list.At(9)->valid = false;
    CLimiterDocument doc;
    QVERIFY(!doc.FromSettings(list, 3));
    QCOMPARE(doc.m_nWeightFilter, CLimiterDocument::FilterA);
    QCOMPARE(doc.m_nSanctionTime, CLimiterDocument::SanctionTimeMin);
    QVERIFY(!doc.ToSettings(list, 3));
    QCOMPARE(list.At(1)->Value(), uint16_t(2));
}

void TestLimiterDocument::storeWrites_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("outputRangeMin");
    QTest::addColumn<int>("outputRangeMax");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<double>("output");
    QTest::addColumn<QVector<CLimiterDocument::SettingWrite>>("writes");

    // Filter C, 25 s, 40 s, DST on, threshold range -20..3, switches: disabled + bypass.
    const auto head = W({{1, 2}, {2, 25}, {3, 40}, {4, 1}});
    const auto ranges = W({{5, 0x03EC}, {6, 0xFBC4}}); // -20..3, -60..-5
    QTest::newRow("6 entries: 1 to 4") << 6 << 3 << -60 << -5 << -12.25 << -5.0 << head;
    QTest::newRow("7 entries: 1 to 6") << 7 << 3 << -60 << -5 << -12.25 << -5.0 << head + ranges;
    QTest::newRow("9 entries: 1 to 6") << 9 << 3 << -60 << -5 << -12.25 << -5.0 << head + ranges;
    QTest::newRow("10 entries: 1 to 9, half away from zero")
        << 10 << 3 << -60 << -5 << -12.25 << 12.25 << head + ranges + W({{7, 5}, {8, 0xFF85}, {9, 123}});
    QTest::newRow("11 entries: the pilot gain is not stored")
        << 11 << 1 << -60 << -5 << 0.05 << -0.05 << head + ranges + W({{7, 5}, {8, 1}, {9, 0xFFFF}});
    QTest::newRow("3 entries: only what the list has")
        << 3 << 3 << -60 << -5 << 0.0 << 0.0 << W({{1, 2}, {2, 25}});
    // Lock model: bounds and level 120 dB down before they travel.
    QTest::newRow("lock 60..120 as -60 and 0")
        << 10 << 4 << 60 << 120 << 0.0 << 95.0
        << head + W({{5, 0x03EC}, {6, 0x00C4}, {7, 5}, {8, 0}, {9, 0xFF06}});
    QTest::newRow("lock 80..110 as -40 and -10")
        << 7 << 4 << 80 << 110 << 0.0 << 95.0 << head + W({{5, 0x03EC}, {6, 0xF6D8}});
    QTest::newRow("lock 95.04 rounds to -250")
        << 10 << 4 << 63 << 120 << -0.04 << 95.04
        << head + W({{5, 0x03EC}, {6, 0x00C7}, {7, 5}, {8, 0}, {9, 0xFF06}});
}

void TestLimiterDocument::storeWrites()
{
    QFETCH(int, count);
    QFETCH(int, model);
    CLimiterDocument doc;
    doc.m_nWeightFilter = 2;
    doc.m_nSanctionTime = 25;
    doc.m_nSanctionResetTime = 40;
    doc.m_bAutoDst = true;
    doc.m_nThresholdRangeMin = -20;
    doc.m_nThresholdRangeMax = 3;
    QFETCH(int, outputRangeMin);
    QFETCH(int, outputRangeMax);
    doc.m_nOutputRangeMin = outputRangeMin;
    doc.m_nOutputRangeMax = outputRangeMax;
    doc.m_bFrontPanelDisabled = true;
    doc.m_bBypassOn = true;
    QFETCH(double, threshold);
    QFETCH(double, output);
    doc.m_dThreshold = threshold;
    doc.m_dOutput = output;

    QVector<CLimiterDocument::SettingWrite> writes;
    QString error;
    QVERIFY2(doc.StoreWrites(count, model, writes, &error), qPrintable(error));
    QTEST(writes, "writes");
}

void TestLimiterDocument::valuesThatWouldWrap_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("error");

    QTest::newRow("filter") << 3 << "filter" << 256.0 << "weight filter 256 does not fit one byte";
    QTest::newRow("sanction time") << 3 << "sanction" << -1.0 << "sanction time -1 s does not fit one byte";
    QTest::newRow("threshold range") << 3 << "thresholdRangeMin" << -129.0
                                     << "threshold range -129 to 6 dB does not fit two signed bytes";
    QTest::newRow("output range of a limiter")
        << 3 << "outputRangeMax" << 128.0 << "sound level range -60 to 128 dB does not fit two signed bytes";
    // The lock model's bounds travel 120 dB down: -9 dB would be -129.
    QTest::newRow("output range of the lock model")
        << 4 << "outputRangeMin" << -9.0 << "sound level range -9 to 120 dB does not fit two signed bytes";
    QTest::newRow("threshold") << 3 << "threshold" << 3276.8
                               << "threshold 3276.8 dB does not fit 16-bit tenths";
    QTest::newRow("output, lock") << 4 << "output" << -3157.0
                                  << "sound level -3157 dB does not fit 16-bit tenths";
    QTest::newRow("not a number") << 3 << "threshold" << std::nan("")
                                  << "threshold nan dB does not fit 16-bit tenths";
}

void TestLimiterDocument::valuesThatWouldWrap()
{
    QFETCH(int, model);
    QFETCH(QString, field);
    QFETCH(double, value);
    CLimiterDocument doc;
    if (model == 4)
    {
        doc.m_nOutputRangeMin = 60;
        doc.m_nOutputRangeMax = 120;
        doc.m_dOutput = 100.0;
    }
    if (field == "filter")
        doc.m_nWeightFilter = int(value);
    else if (field == "sanction")
        doc.m_nSanctionTime = int(value);
    else if (field == "thresholdRangeMin")
        doc.m_nThresholdRangeMin = int(value);
    else if (field == "outputRangeMin")
        doc.m_nOutputRangeMin = int(value);
    else if (field == "outputRangeMax")
        doc.m_nOutputRangeMax = int(value);
    else if (field == "threshold")
        doc.m_dThreshold = value;
    else if (field == "output")
        doc.m_dOutput = value;

    QVector<CLimiterDocument::SettingWrite> writes = W({{1, 1}});
    QString error;
    QVERIFY(!doc.StoreWrites(11, model, writes, &error));
    QVERIFY(writes.isEmpty());
    QTEST(error, "error");

    CSettingList list = List(11, 1, 20, 30, 1, 0, 0, 2, 0, 0);
    const CSettingList before = list;
    QVERIFY(!doc.ToSettings(list, model));
    for (int i = 0; i < list.Count(); ++i)
        QCOMPARE(list.At(i)->Value(), before.At(i)->Value());
}

void TestLimiterDocument::roundTripThroughTheList_data()
{
    QTest::addColumn<int>("model");
    for (int model = 0; model <= 4; ++model)
        QTest::addRow("model %d", model) << model;
}

void TestLimiterDocument::roundTripThroughTheList()
{
    QFETCH(int, model);
    const int offset = CLimiterDocument::OutputOffsetDb(model);
    CLimiterDocument doc;
    doc.m_nWeightFilter = 2;
    doc.m_nSanctionTime = 27;
    doc.m_nSanctionResetTime = 55;
    doc.m_bAutoDst = true;
    doc.m_nThresholdRangeMin = -17;
    doc.m_nThresholdRangeMax = -2;
    doc.m_nOutputRangeMin = -44 + offset;
    doc.m_nOutputRangeMax = -8 + offset;
    doc.m_bFrontPanelDisabled = true;
    doc.m_bMicOn = false;
    doc.m_bBypassOn = true;
    doc.m_dThreshold = -12.3;
    doc.m_dOutput = -7.7 + offset;

    CSettingList list = List(11, 1, 20, 30, 0, 0, 0, 0, 0, 0, -60, -800, 100);
    QVERIFY(doc.ToSettings(list, model));
    CLimiterDocument back;
    QVERIFY(back.FromSettings(list, model));
    QCOMPARE(back.m_nWeightFilter, doc.m_nWeightFilter);
    QCOMPARE(back.m_nSanctionTime, doc.m_nSanctionTime);
    QCOMPARE(back.m_nSanctionResetTime, doc.m_nSanctionResetTime);
    QCOMPARE(back.m_bAutoDst, doc.m_bAutoDst);
    QCOMPARE(back.m_nThresholdRangeMin, doc.m_nThresholdRangeMin);
    QCOMPARE(back.m_nThresholdRangeMax, doc.m_nThresholdRangeMax);
    QCOMPARE(back.m_nOutputRangeMin, doc.m_nOutputRangeMin);
    QCOMPARE(back.m_nOutputRangeMax, doc.m_nOutputRangeMax);
    QCOMPARE(back.SwitchBits(), doc.SwitchBits());
    QCOMPARE(back.m_dThreshold, doc.m_dThreshold);
    QCOMPARE(back.m_dOutput, doc.m_dOutput);
    // The pilot tone gain is not part of the store.
    QCOMPARE(list.At(10)->SignedValue(), int16_t(-60));
}

void TestLimiterDocument::peakValues_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("byte");

    QTest::newRow("12.5") << 12.5 << 125;
    QTest::newRow("12.7 highest") << 12.7 << 127;
    QTest::newRow("-12.8 lowest") << -12.8 << 0x80;
    QTest::newRow("-0.05 half away from zero") << -0.05 << 0xFF;
    QTest::newRow("0.15 not split by binary noise") << 0.15 << 2;
    QTest::newRow("25.6 keeps only the low byte") << 25.6 << 0;
}

void TestLimiterDocument::peakValues()
{
    QFETCH(double, level);
    QTEST(int(CLimiterDocument::PeakLevelByte(level)), "byte");

    CLimiterDocument doc;
    doc.m_nPeakReleaseTime = 500;
    doc.m_bPeakLimiterEnabled = false;
    QCOMPARE(doc.PeakReleaseWord(), uint16_t(500));
    doc.m_bPeakLimiterEnabled = true;
    QCOMPARE(doc.PeakReleaseWord(), uint16_t(33268));
    QVERIFY(doc.CheckPeakLimiter());
}

// Half away from zero, decided on the decimal digits: the binary double of
// -12.35 lies below -12.35 and 1.45 below 1.45, and neither may round down.
void TestLimiterDocument::tenthsOnDecimalDigits_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("tenths");
    QTest::newRow("-12.35") << -12.35 << -124;
    QTest::newRow("1.45") << 1.45 << 15;
    QTest::newRow("0.15") << 0.15 << 2;
    QTest::newRow("-0.05") << -0.05 << -1;
    QTest::newRow("12.25") << 12.25 << 123;
    QTest::newRow("-12.25") << -12.25 << -123;
    QTest::newRow("0.049") << 0.049 << 0;
    QTest::newRow("-2.5") << -2.5 << -25;
    QTest::newRow("100.35") << 100.35 << 1004;
    QTest::newRow("whole") << 7.0 << 70;
    QTest::newRow("3.049999999") << 3.049999999 << 30;
}

void TestLimiterDocument::tenthsOnDecimalDigits()
{
    QFETCH(double, level);
    QFETCH(int, tenths);
    QCOMPARE(CLimiterDocument::Tenths(level), tenths);
    QCOMPARE(CLimiterDocument::ThresholdTenths(level), tenths);
    QCOMPARE(CLimiterDocument::OneDecimal(level), tenths / 10.0);
    // The live commands and the service page round the same way.
    QCOMPARE(CLevelConversion::ToTenths(level), tenths);
}

void TestLimiterDocument::normalize()
{
    CLimiterDocument d;
    d.m_nThresholdRangeMin = -30; // below its bound
    d.m_nThresholdRangeMax = -25; // within the gap of the minimum
    d.m_nOutputRangeMin = 50;     // lock model shows 60..120
    d.m_nOutputRangeMax = 130;
    d.m_nSanctionTime = 99;
    d.m_dThresholdMin = -20.0;
    d.m_dThresholdMax = 6.0;
    d.m_dThreshold = -12.35;
    d.m_dOutputMin = 60.0;
    d.m_dOutputMax = 120.0;
    d.m_dOutput = 121.0;
    d.m_dPeakTriggerLevel = 1.45;
    d.m_dPeakReductionLevel = -20.0;
    d.m_nPeakReleaseTime = 40000;
    d.Normalize(CLimiterModel::LockModel);
    QCOMPARE(d.m_nThresholdRangeMin, -24);
    QCOMPARE(d.m_nThresholdRangeMax, -21);
    QCOMPARE(d.m_nOutputRangeMin, 60);
    QCOMPARE(d.m_nOutputRangeMax, 120);
    QCOMPARE(d.m_nSanctionTime, CLimiterDocument::SanctionTimeMax);
    QCOMPARE(d.m_dThreshold, -12.4);
    QCOMPARE(d.m_dOutput, 120.0);
    QCOMPARE(d.m_dPeakTriggerLevel, 1.5);
    QCOMPARE(d.m_dPeakReductionLevel, CLimiterDocument::PeakLevelMin);
    QCOMPARE(d.m_nPeakReleaseTime, CLimiterDocument::PeakReleaseTimeMax);

    // Without limiter control the limiter's own threshold and sound level stay as they are.
    CLimiterDocument kept;
    kept.m_dThreshold = -12.35;
    kept.Normalize(3, false);
    QCOMPARE(kept.m_dThreshold, -12.35);
}

void TestLimiterDocument::peakValuesThatWouldWrap_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");

    QTest::newRow("offset 12.7") << "offset" << 12.7 << true;
    QTest::newRow("offset 12.75 rounds to 128") << "offset" << 12.75 << false;
    QTest::newRow("trigger -12.8") << "trigger" << -12.8 << true;
    QTest::newRow("trigger -12.9") << "trigger" << -12.9 << false;
    QTest::newRow("reduction 25.6") << "reduction" << 25.6 << false;
    QTest::newRow("attack 65535") << "attack" << 65535.0 << true;
    QTest::newRow("attack 65536") << "attack" << 65536.0 << false;
    QTest::newRow("release 32767") << "release" << 32767.0 << true;
    QTest::newRow("release 32768 would set the enable bit") << "release" << 32768.0 << false;
    QTest::newRow("release -1") << "release" << -1.0 << false;
}

void TestLimiterDocument::peakValuesThatWouldWrap()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    CLimiterDocument doc;
    if (field == "offset")
        doc.m_dPeakThresholdOffset = value;
    else if (field == "trigger")
        doc.m_dPeakTriggerLevel = value;
    else if (field == "reduction")
        doc.m_dPeakReductionLevel = value;
    else if (field == "attack")
        doc.m_nPeakAttackTime = int(value);
    else if (field == "release")
        doc.m_nPeakReleaseTime = int(value);
    QString error;
    QTEST(doc.CheckPeakLimiter(&error), "ok");
    QCOMPARE(error.isEmpty(), doc.CheckPeakLimiter());
}

QTEST_GUILESS_MAIN(TestLimiterDocument)
#include "tst_limiterdocument.moc"

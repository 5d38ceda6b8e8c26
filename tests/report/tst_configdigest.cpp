// The configuration digest: its canonical text is fixed, its hash stable, and
// every value a limiter reports back changes it while nothing else does.
#include "cconfigdigest.h"
#include "climiterdocument.h"
#include "documentfixture.h"

#include <QtTest>

#include <functional>

namespace
{
// The base document for most tests. It has two bypasses of different kinds, so both the yearly and
// the dated form appear in the text.
CLimiterDocument Sample()
{
    CLimiterDocument d;
    d.m_dThreshold = -9.0;
    d.m_dOutput = -30.0;
    // Five numbers each for start and end: minute, hour, day, month, year. Year 100 marks a bypass
    // that repeats every year and is printed as 00.
    d.m_Bypasses[0] = Entry({0, 20, 31, 12, 100, 0, 4, 1, 1, 100});
    // A single bypass from 12 July 2025 18:30 to 14 July 02:15.
    d.m_Bypasses[1] = Entry({30, 18, 12, 7, 25, 15, 2, 14, 7, 25});
    return d;
}

using Change = std::function<void(CLimiterDocument&, CConfigFile::Device&)>;
} // namespace

// Needed to store the function type in a test table. It has to stand at global scope and before
// the first use as a column.
Q_DECLARE_METATYPE(Change)

class TestConfigDigest : public QObject
{
    Q_OBJECT

private slots:
    void canonicalText();
    void stableHash();
    void lockModelOutputAsTheLimiterHoldsIt();
    void changesWithOneValue_data();
    void changesWithOneValue();
    void unchangedBy_data();
    void unchangedBy();
};

void TestConfigDigest::canonicalText()
{
    // The smallest limiter: only the "Limiter" group, keys in byte order.
    const QByteArray expected = "Limiter/autodst=false\n"
                                "Limiter/model=VRK2\n"
                                "Limiter/outputrangemax=0\n"
                                "Limiter/outputrangemin=-60\n"
                                "Limiter/thresholdrangemax=6\n"
                                "Limiter/thresholdrangemin=-24\n";
    // Spelled out in full because the text is what gets hashed: one changed character, space or
    // line break would change every digest.
    QCOMPARE(CConfigDigest::CanonicalText(CLimiterDocument(), Dev(0, 45, 0)), expected);

    // A full limiter: every group but "Peaklimiter", in the file's order; tenths with one decimal.
    const QByteArray text = CConfigDigest::CanonicalText(Sample(), Dev(3));
    const QList<QByteArray> lines = text.split('\n');
    // Six limiter lines, five soft panel lines, three settings, 7 days x 3 slots x 2 keys = 42,
    // ten bypass lines plus three more for each of the two that are enabled. The last 1 is the
    // empty piece that split gives after the final line break.
    QCOMPARE(lines.size(), 6 + 5 + 3 + 42 + (10 + 2 * 3) + 1);
    QVERIFY(text.contains("Limiter/outputrangemin=-60\nLimiter/thresholdrangemax=6\n"));
    QVERIFY(text.contains("\nSoftpanel/bypass=false\nSoftpanel/enable=false\nSoftpanel/mic=false\n"
                          "Softpanel/output=-30.0\nSoftpanel/threshold=-9.0\nVRK3Settings/filter=1\n"));
    // Slot times are minutes since midnight, so 420 is 07:00.
    QVERIFY(text.contains("\nTimeslots/0-0-db=0\nTimeslots/0-0-time=420\nTimeslots/0-1-db=5\n"));
    QVERIFY(text.contains("\nBypasses/0-annualrepeat=true\nBypasses/0-enabled=true\n"
                          "Bypasses/0-end=00-01-01_04:00\nBypasses/0-start=00-12-31_20:00\n"));
    // A bypass that is off writes its enabled line and nothing else, so its unused dates cannot
    // affect the hash.
    QVERIFY(text.contains("\nBypasses/1-end=25-07-14_02:15\nBypasses/1-start=25-07-12_18:30\n"
                          "Bypasses/2-enabled=false\n"));
    QVERIFY(!text.contains("Peaklimiter"));
    QVERIFY(text.endsWith("Bypasses/9-enabled=false\n"));
}

void TestConfigDigest::stableHash()
{
    // The value itself is fixed: reports made by another build or on another day must compare.
    QCOMPARE(CConfigDigest::Sha256(CLimiterDocument(), Dev(0, 45, 0)),
             QStringLiteral("4e210b2607459c29b4b998c7ce21290f0780e782624af61497e7cd21c1f7122d"));
    // Two separately built but equal documents must agree, so nothing from the run itself may
    // enter the text.
    QCOMPARE(CConfigDigest::Sha256(Sample(), Dev(3)), CConfigDigest::Sha256(Sample(), Dev(3)));
    // Groups of eight with a shorter last one: 18 characters become 8, 8 and 2.
    QCOMPARE(CConfigDigest::Grouped(QStringLiteral("0123456789abcdef01")),
             QStringLiteral("01234567 89abcdef 01"));
}

// Model 4 shows sound levels 120 dB above what it holds, and the digest uses the held values: 80
// becomes -40, 110 becomes -10, and 95.04 is rounded to a tenth and becomes -25.0.
void TestConfigDigest::lockModelOutputAsTheLimiterHoldsIt()
{
    CLimiterDocument d;
    d.m_nOutputRangeMin = 80;
    d.m_nOutputRangeMax = 110;
    d.m_dOutput = 95.04;
    const QByteArray text = CConfigDigest::CanonicalText(d, Dev(4));
    QVERIFY(text.contains("Limiter/model=ROVIVIV\n"));
    QVERIFY(text.contains("Limiter/outputrangemax=-10\nLimiter/outputrangemin=-40\n"));
    QVERIFY(text.contains("Softpanel/output=-25.0\n"));
}

void TestConfigDigest::changesWithOneValue_data()
{
    QTest::addColumn<Change>("change");
    // Taking the lambda as a Change converts it to the exact type of the column, which the table
    // requires.
    const auto row = [](const char* name, Change c) { QTest::newRow(name) << c; };
    row("model", [](CLimiterDocument&, CConfigFile::Device& l) { l.model = 1; });
    row("automatic daylight saving", [](CLimiterDocument& d, CConfigFile::Device&) { d.m_bAutoDst = true; });
    row("threshold range", [](CLimiterDocument& d, CConfigFile::Device&) { d.m_nThresholdRangeMin = -23; });
    row("sound level range", [](CLimiterDocument& d, CConfigFile::Device&) { d.m_nOutputRangeMax = -1; });
    row("front panel", [](CLimiterDocument& d, CConfigFile::Device&) { d.m_bFrontPanelDisabled = true; });
    // One tenth is the smallest step the text can show, so it has to be enough to change the hash.
    row("threshold by a tenth", [](CLimiterDocument& d, CConfigFile::Device&) { d.m_dThreshold = -8.9; });
    row("sound level by a tenth", [](CLimiterDocument& d, CConfigFile::Device&) { d.m_dOutput = -30.1; });
    row("mic", [](CLimiterDocument& d, CConfigFile::Device&) { d.m_bMicOn = true; });
    row("bypass switch", [](CLimiterDocument& d, CConfigFile::Device&) { d.m_bBypassOn = true; });
    row("filter", [](CLimiterDocument& d, CConfigFile::Device&) { d.m_nWeightFilter = 2; });
    row("sanction time", [](CLimiterDocument& d, CConfigFile::Device&) { d.m_nSanctionTime = 11; });
    row("sanction reset time",
        [](CLimiterDocument& d, CConfigFile::Device&) { d.m_nSanctionResetTime = 11; });
    // Day 6 and slot 2 are the last of the week, and 1395 minutes is 23:15.
    row("slot start",
        [](CLimiterDocument& d, CConfigFile::Device&) { d.m_Timeslots.SetSlot(6, 2, 1395, 10); });
    row("slot level",
        [](CLimiterDocument& d, CConfigFile::Device&) { d.m_Timeslots.SetSlot(2, 1, 1140, 9); });
    row("bypass on",
        [](CLimiterDocument& d, CConfigFile::Device&) {
            d.m_Bypasses[9] = Entry({0, 1, 1, 2, 30, 0, 2, 1, 2, 30});
        });
    // A default entry is off, so the date lines of this bypass disappear from the text.
    row("bypass off", [](CLimiterDocument& d, CConfigFile::Device&) { d.m_Bypasses[1] = CBypassEntry(); });
    row("bypass end minute",
        [](CLimiterDocument& d, CConfigFile::Device&) { d.m_Bypasses[1].m_End.minute = 16; });
    // Only the year of the start moves away from 100, and the end keeps it. That must already
    // count as a change.
    row("bypass every year",
        [](CLimiterDocument& d, CConfigFile::Device&) { d.m_Bypasses[0].m_Start.year = 26; });
    // Month 13 is no date. The digest must still differ from that of the valid bypass.
    row("bypass that names no date",
        [](CLimiterDocument& d, CConfigFile::Device&) { d.m_Bypasses[1].m_Start.month = 13; });
}

void TestConfigDigest::changesWithOneValue()
{
    QFETCH(Change, change);
    CLimiterDocument d = Sample();
    CConfigFile::Device limiter = Dev(3);
    // Taken before the change, because the change works on the same two objects by reference.
    const QString before = CConfigDigest::Sha256(d, limiter);
    change(d, limiter);
    QVERIFY(CConfigDigest::Sha256(d, limiter) != before);
}

// The counterpart of the table above: each row alters something that must not reach the canonical
// text.
void TestConfigDigest::unchangedBy_data()
{
    QTest::addColumn<Change>("change");
    const auto row = [](const char* name, Change c) { QTest::newRow(name) << c; };
    // The limiter never reports these, so a limiter and its file would disagree.
    row("peak limiter",
        [](CLimiterDocument& d, CConfigFile::Device&)
        {
            // Inverting the switch makes it differ from the default whatever that is.
            d.m_bPeakLimiterEnabled = !d.m_bPeakLimiterEnabled;
            d.m_dPeakTriggerLevel = 3.3;
            d.m_nPeakReleaseTime = 777;
        });
    row("pilot tone gain", [](CLimiterDocument& d, CConfigFile::Device&) { d.m_dPilotToneGain = 4.5; });
    // -30.04 rounds to -30.0, the level the sample already has.
    row("below a tenth", [](CLimiterDocument& d, CConfigFile::Device&) { d.m_dOutput = -30.04; });
    row("a feature bit without a group",
        [](CLimiterDocument&, CConfigFile::Device& l) { l.features = 0x02; });
    row("limiter control of a limiter without it",
        [](CLimiterDocument& d, CConfigFile::Device& l)
        {
            // With software version 45 this limiter has no limiter control, so the threshold set
            // below is left out of the text.
            l.softwareVersion = 45;
            d.m_dThreshold = -3.0;
        });
}

void TestConfigDigest::unchangedBy()
{
    QFETCH(Change, change);
    CLimiterDocument d = Sample();
    CConfigFile::Device limiter = Dev(3);
    // Copies are taken before the change so that both digests can be computed afterwards.
    CLimiterDocument base = d;
    CConfigFile::Device baseLimiter = limiter;
    change(d, limiter);
    // The device rows compare against the same device without the change of the document.
    if (limiter.softwareVersion != baseLimiter.softwareVersion)
        baseLimiter.softwareVersion = limiter.softwareVersion;
    // If the row changed the software version, the base has it too by now. What remains to compare
    // is the document, here the threshold of -3.0 against -9.0.
    QCOMPARE(CConfigDigest::Sha256(d, limiter), CConfigDigest::Sha256(base, baseLimiter));
}

QTEST_GUILESS_MAIN(TestConfigDigest)
#include "tst_configdigest.moc"

// The configuration file without a window: which groups travel for which
// limiter and file, the conversions and defaults, merging into an existing
// file, the bypass texts, the lock model's output levels and write errors.
#include "cbypasstext.h"
#include "cconfigfile.h"
#include "cinifile.h"
#include "climiterdocument.h"
#include "climitermodel.h"
#include "configfilehelpers.h"
#include "documentfixture.h"

#include <QtTest>

// Saves and loads limiter documents through CConfigFile and checks the resulting text, the values
// read back and the status returned. The limiter model, its firmware version and its feature bits
// decide which groups are written; on loading, the model named in the file has a say as well.
// Other tests feed in hand-written files to see which values are read, held to a limit or refused,
// and that a refusal leaves the document and an existing file alone. All files lie in one
// temporary directory, so each test and row uses its own names. The metatype lets the status enum
// be used in test data.
Q_DECLARE_METATYPE(CConfigFile::Status)

class TestConfigFile : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests and deleted with the test object. Saving merges into a file that already
    // exists, so reusing another test's file name would let its keys leak in.
    QTemporaryDir m_Dir;
    // Only joins the names; nothing is created on disk.
    QString Path(const QString& name) const { return m_Dir.filePath(name); }

private slots:
    void roundTrip_data();
    void roundTrip();
    void groupConditions_data();
    void groupConditions();
    void loadConditionsFollowTheFilesModel();
    void savedText();
    void mergesIntoExistingFile();
    void extension_data();
    void extension();
    void invalidFiles_data();
    void invalidFiles();
    void conversionsAndDefaults();
    void bypassTexts_data();
    void bypassTexts();
    void invalidBypassWritesNothing();
    void lockModelOutputLevels();
    void unwritableFile();
    void unreadableValuesRefused_data();
    void unreadableValuesRefused();
    void numbersHeldToLimits_data();
    void numbersHeldToLimits();
    void saveKeepsFilesItCannotMergeInto_data();
    void saveKeepsFilesItCannotMergeInto();
    void saveMergesIntoItsOwnFile();
    void loadFindsTheNameSaveWrote();
    void lockOfAnotherHostRefusedAtOnce();
    void sameBytesAsTheSettingsClass_data();
    void sameBytesAsTheSettingsClass();
};

// The models are numbered 0 to 4; the row names in groupConditions_data() show which number
// belongs to which model.
void TestConfigFile::roundTrip_data()
{
    QTest::addColumn<int>("model");
    for (int model = 0; model < 5; ++model)
        QTest::newRow(qPrintable(QString::number(model))) << model;
}

// Save, change every value, load: each value the model's groups carry comes back.
void TestConfigFile::roundTrip()
{
    QFETCH(int, model);
    const CConfigFile::Device device = Dev(model);
    const CLimiterDocument saved = Sample(model);
    const QString file = Path(QStringLiteral("round%1.vrk").arg(model));
    QCOMPARE(CConfigFile::Save(file, saved, device), CConfigFile::Ok);

    CLimiterDocument loaded; // every value differs from Sample()
    // A value to recognise later: models without the live-music group must leave the filter at C.
    loaded.m_nWeightFilter = CLimiterDocument::FilterC;
    CConfigFile::Loaded groups;
    QCOMPARE(CConfigFile::Load(file, device, loaded, &groups), CConfigFile::Ok);
    // Softpanel and peak limiter are expected for all five models, because Dev() without further
    // arguments describes a limiter that has both.
    QVERIFY(groups.softpanel && groups.peakLimiter);
    QCOMPARE(groups.liveMusicSettings, CLimiterModel::HasLiveMusicSettings(model));
    QCOMPARE(groups.calendar, CLimiterModel::HasCalendar(model));

    QCOMPARE(loaded.m_bAutoDst, saved.m_bAutoDst);
    QCOMPARE(loaded.m_nThresholdRangeMin, saved.m_nThresholdRangeMin);
    QCOMPARE(loaded.m_nThresholdRangeMax, saved.m_nThresholdRangeMax);
    QCOMPARE(loaded.m_nOutputRangeMin, saved.m_nOutputRangeMin);
    QCOMPARE(loaded.m_nOutputRangeMax, saved.m_nOutputRangeMax);
    QCOMPARE(loaded.m_bFrontPanelDisabled, saved.m_bFrontPanelDisabled);
    // QCOMPARE compares doubles with a small relative tolerance, so the way through decimal text
    // need not return the identical bits.
    QCOMPARE(loaded.m_dOutput, saved.m_dOutput);
    QCOMPARE(loaded.m_dThreshold, saved.m_dThreshold);
    QCOMPARE(loaded.m_bBypassOn, saved.m_bBypassOn);
    QCOMPARE(loaded.m_bMicOn, saved.m_bMicOn);
    QCOMPARE(loaded.m_bPeakLimiterEnabled, saved.m_bPeakLimiterEnabled);
    QCOMPARE(loaded.m_dPeakThresholdOffset, saved.m_dPeakThresholdOffset);
    QCOMPARE(loaded.m_dPeakTriggerLevel, saved.m_dPeakTriggerLevel);
    QCOMPARE(loaded.m_dPeakReductionLevel, saved.m_dPeakReductionLevel);
    QCOMPARE(loaded.m_nPeakAttackTime, saved.m_nPeakAttackTime);
    QCOMPARE(loaded.m_nPeakReleaseTime, saved.m_nPeakReleaseTime);
    if (CLimiterModel::HasLiveMusicSettings(model))
    {
        QCOMPARE(loaded.m_nWeightFilter, saved.m_nWeightFilter);
        QCOMPARE(loaded.m_nSanctionTime, saved.m_nSanctionTime);
        QCOMPARE(loaded.m_nSanctionResetTime, saved.m_nSanctionResetTime);
    }
    else
    {
        // The group was not loaded, so the filter set before loading must still be there.
        QCOMPARE(loaded.m_nWeightFilter, int(CLimiterDocument::FilterC));
    }
    if (CLimiterModel::HasCalendar(model))
    {
        // The table has its own comparison, so the whole week is checked at once.
        QVERIFY(loaded.m_Timeslots == saved.m_Timeslots);
        for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
        {
            // The end of a yearly entry is read with the text's year "00"; the year byte 100 is the start's.
            CBypassEntry expected = saved.m_Bypasses[i];
            if (expected.m_Start.year == CBypassEntry::YearRepeats)
                expected.m_End.year = 0;
            QVERIFY2(loaded.m_Bypasses[i] == expected, qPrintable(QString::number(i)));
        }
    }
    else
    {
        // Without a calendar the document keeps the initial table it was constructed with.
        QVERIFY(loaded.m_Timeslots == CTimeslotTable());
    }
}

// Versions are given in tenths, 45 for 4.5. In these rows "Softpanel" appears from 50 on and
// "Peaklimiter" with feature bit 0x04, while bit 0x02 adds no group. The calendar and
// "VRK3Settings" depend on the model alone. The expected lists are in alphabetical order because
// the test sorts what it finds.
void TestConfigFile::groupConditions_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("features");
    QTest::addColumn<QStringList>("groups");
    const QString L = QStringLiteral("Limiter"), S = QStringLiteral("Softpanel"),
                  V = QStringLiteral("VRK3Settings"), P = QStringLiteral("Peaklimiter"),
                  T = QStringLiteral("Timeslots"), B = QStringLiteral("Bypasses");
    QTest::newRow("VRK2TS v4.5 no peak") << 1 << 45 << 0x02 << QStringList{B, L, T};
    // 49 is the last version below the limit for "Softpanel"; the next row takes the same model
    // one step further, to 50.
    QTest::newRow("VRK2 v4.9 peak") << 0 << 49 << 0x04 << QStringList{L, P};
    QTest::newRow("VRK2 v5.0") << 0 << 50 << 0x02 << QStringList{L, S};
    QTest::newRow("VRK3 v5.0 peak") << 2 << 50 << 0x06 << QStringList{L, P, S, V};
    // With no feature bits and old firmware, the groups tied to the model are still written.
    QTest::newRow("VRK3TS v4.0") << 3 << 40 << 0x00 << QStringList{B, L, T, V};
    QTest::newRow("ROVIVIV v5.1 peak") << 4 << 51 << 0x04 << QStringList{B, L, P, S, T, V};
}

void TestConfigFile::groupConditions()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, features);
    QFETCH(QStringList, groups);
    // Each row needs a new file: groups left over from another row would survive the merge and
    // spoil the list.
    const QString file = Path(QStringLiteral("groups-%1.vrk").arg(QTest::currentDataTag()));
    QCOMPARE(CConfigFile::Save(file, Sample(model), Dev(model, version, features)), CConfigFile::Ok);
    QStringList written = Groups(file);
    // The order in the file is not the subject here, only which groups exist.
    written.sort();
    QCOMPARE(written, groups);
}

// Calendar and live-music groups follow the model the file names; the others the limiter.
void TestConfigFile::loadConditionsFollowTheFilesModel()
{
    const QString file = Path(QStringLiteral("vrk3ts.vrk"));
    const CLimiterDocument saved = Sample(3);
    QCOMPARE(CConfigFile::Save(file, saved, Dev(3)), CConfigFile::Ok);

    // A VRK2TS limiter without peak limiter, old firmware: VRK3Settings and the calendar still load.
    CLimiterDocument d;
    CConfigFile::Loaded groups;
    // The limiter lacks both the firmware and the feature bit, so "Softpanel" and "Peaklimiter"
    // are skipped although the file holds them.
    QCOMPARE(CConfigFile::Load(file, Dev(1, 45, 0), d, &groups), CConfigFile::Ok);
    QVERIFY(!groups.softpanel && !groups.peakLimiter && groups.liveMusicSettings && groups.calendar);
    QCOMPARE(d.m_nSanctionTime, saved.m_nSanctionTime);
    // A skipped group leaves the document's values alone; no default and no file value is put in.
    QCOMPARE(d.m_dOutput, CLimiterDocument().m_dOutput);
    QCOMPARE(d.m_nPeakAttackTime, CLimiterDocument().m_nPeakAttackTime);
    QVERIFY(d.m_Timeslots == saved.m_Timeslots);

    // A VRK2 file leaves the calendar alone even when it holds one.
    QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("Limiter/model"), QStringLiteral("VRK2"));
    // The temporary QSettings writes its change when it is destroyed at the end of its statement,
    // so the file already names VRK2 when it is loaded here.
    CLimiterDocument v;
    QCOMPARE(CConfigFile::Load(file, Dev(3), v, &groups), CConfigFile::Ok);
    // The connected VRK3TS would take the calendar and live-music groups, but the file's model
    // rules them out; the two groups that depend on the limiter still load.
    QVERIFY(groups.softpanel && groups.peakLimiter && !groups.liveMusicSettings && !groups.calendar);
    QVERIFY(v.m_Timeslots == CTimeslotTable());
    QCOMPARE(v.m_nSanctionTime, CLimiterDocument().m_nSanctionTime);
    QCOMPARE(v.m_dThreshold, saved.m_dThreshold);
}

// The rendering: booleans as words, numbers as decimal text, texts as they are.
void TestConfigFile::savedText()
{
    const QString file = Path(QStringLiteral("text.vrk"));
    // Version 50 and both feature bits bring every group of a VRK3TS into the file.
    QCOMPARE(CConfigFile::Save(file, Sample(3), Dev(3, 50, 0x06)), CConfigFile::Ok);
    const QString text = Text(file);
    // Each string is a run of neighbouring lines, so a match also fixes the alphabetical order of
    // the keys and shows that nothing stands between them.
    for (const char* line :
         {"[Limiter]\nautodst=false\nmodel=VRK3TS\noutputrangemax=-7\noutputrangemin=-41\n"
          "thresholdrangemax=2\nthresholdrangemin=-17\n",
          "[Softpanel]\nbypass=true\nenable=true\nmic=true\noutput=-21.7\nthreshold=-12.3\n",
          "[VRK3Settings]\nfilter=1\nfinalwarningtime=27\nresettime=44\n",
          "0-annualrepeat=true\n0-enabled=true\n0-end=00-01-01_04:00\n0-start=00-12-31_20:00\n",
          "1-end=25-07-14_02:15\n1-start=25-07-12_18:30\n", "2-enabled=false\n3-enabled=false\n",
          "4-end=00-02-29_23:59\n4-start=00-02-29_00:00\n", "0-0-db=0\n0-0-time=15\n"})
        QVERIFY2(text.contains(QLatin1String(line)), line);
    // A disabled bypass is stored as its enabled key alone, without dates.
    QVERIFY(!text.contains(QLatin1String("2-start")));
}

void TestConfigFile::mergesIntoExistingFile()
{
    const QString file = Path(QStringLiteral("merge.vrk"));
    // The file mixes keys that this save writes, a foreign key inside "Limiter", a group that a
    // VRK2 does not write, and a group unknown to the limiter.
    Write(file, "[Limiter]\nmodel=VRK3TS\nnote=kept\nautodst=true\n[Timeslots]\n0-0-time=600\n[Other]\nx=1\n"
                "y=@Variant(\\0\\0\\0\\x7f)\nz=a, b\n");
    // A VRK2 without firmware extras writes "Limiter" only: the old calendar stays.
    QCOMPARE(CConfigFile::Save(file, Sample(0), Dev(0, 40, 0)), CConfigFile::Ok);
    QSettings s(file, QSettings::IniFormat);
    QCOMPARE(s.value(QStringLiteral("Limiter/model")).toString(), QStringLiteral("VRK2"));
    // The file said true before: an existing key is replaced in place of being kept or doubled.
    QCOMPARE(s.value(QStringLiteral("Limiter/autodst")).toString(), QStringLiteral("false"));
    QCOMPARE(s.value(QStringLiteral("Limiter/note")).toString(), QStringLiteral("kept"));
    // Still the old 600, although the saved document has 15 for this slot: a group that is not
    // written is not cleared either.
    QCOMPARE(s.value(QStringLiteral("Timeslots/0-0-time")).toString(), QStringLiteral("600"));
    QCOMPARE(s.value(QStringLiteral("Other/x")).toString(), QStringLiteral("1"));
    // Values that are no text of this file are kept as they stand.
    QVERIFY(Text(file).contains(QLatin1String("[Other]\nx=1\ny=@Variant(\\0\\0\\0\\x7f)\nz=a, b\n")));
}

void TestConfigFile::extension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("result");
    QTest::newRow("none") << "/tmp/venue"
                          << "/tmp/venue.vrk";
    // A foreign extension is kept and the new one added behind it, so venue.ini itself is not
    // chosen as the target.
    QTest::newRow("other") << "/tmp/venue.ini"
                           << "/tmp/venue.ini.vrk";
    QTest::newRow("has") << "/tmp/venue.vrk"
                         << "/tmp/venue.vrk";
    // The letter case is ignored when looking for the extension, and the name is returned as it
    // was typed.
    QTest::newRow("capitals") << "/tmp/venue.VRK"
                              << "/tmp/venue.VRK";
    // The extension counts anywhere in the file's name, not just at its end.
    QTest::newRow("middle") << "/tmp/a.Vrk.backup"
                            << "/tmp/a.Vrk.backup";
    // Only the file's own name counts, not a folder named like a configuration file.
    QTest::newRow("directory") << "/tmp/x.vrk/venue"
                               << "/tmp/x.vrk/venue.vrk";
}

void TestConfigFile::extension()
{
    QFETCH(QString, name);
    QFETCH(QString, result);
    QCOMPARE(CConfigFile::WithExtension(name), result);
}

void TestConfigFile::invalidFiles_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("no model") << QByteArray("[Limiter]\nautodst=false\n");
    // Model names are compared with their letter case; vrk3ts is not taken for VRK3TS.
    QTest::newRow("letter case") << QByteArray("[Limiter]\nmodel=vrk3ts\nautodst=false\n");
    QTest::newRow("unknown") << QByteArray("[Limiter]\nmodel=VRK5\nautodst=false\n");
    // The quotes keep the leading space as part of the value, and it is not trimmed before the
    // comparison.
    QTest::newRow("spaces") << QByteArray("[Limiter]\nmodel=\" VRK3\"\nautodst=false\n");
    QTest::newRow("not ini") << QByteArray("\x89PNG\r\n\x1a\n[Limiter\nmodel=VRK3\n");
    // The model has to stand in "Limiter"; the same key in another group does not make this a
    // configuration file.
    QTest::newRow("model in another group") << QByteArray("[General]\nmodel=VRK3\n");
}

void TestConfigFile::invalidFiles()
{
    QFETCH(QByteArray, content);
    const QString file = Path(QStringLiteral("invalid-%1.vrk").arg(QTest::currentDataTag()));
    if (!content.isEmpty())
        Write(file, content);
    // Starts from the sample instead of a default document, so defaults written by a failing load
    // would be noticed.
    CLimiterDocument d = Sample(3);
    QString error;
    // The report of loaded groups is optional, and a null pointer is passed for it here; the
    // reason still arrives in error.
    QCOMPARE(CConfigFile::Load(file, Dev(3), d, nullptr, &error), CConfigFile::InvalidFile);
    QVERIFY(!error.isEmpty());
    const CLimiterDocument before = Sample(3);
    QCOMPARE(d.m_bAutoDst, before.m_bAutoDst);
    QCOMPARE(d.m_nThresholdRangeMin, before.m_nThresholdRangeMin);
    QVERIFY(d.m_Timeslots == before.m_Timeslots);
    // A directory is no file either.
    CLimiterDocument e;
    // The path exists but cannot be read as a file, and gets the same status as a missing one.
    QCOMPARE(CConfigFile::Load(m_Dir.path(), Dev(3), e), CConfigFile::InvalidFile);
}

// Every form of a value that reads. Line ends, spaces around '=', quotes and
// a group given twice do not matter.
void TestConfigFile::conversionsAndDefaults()
{
    const QString file = Path(QStringLiteral("values.vrk"));
    // Covers CRLF beside plain line ends, spaces around the equals sign, a quoted number, 0 and 1
    // as booleans, a leading plus, and "Softpanel" appearing twice with different keys.
    Write(file, Completed(3, "[Limiter]\r\nmodel=ROVIVIV\r\nautodst = FALSE\r\n\r\n"
                             "[Softpanel]\nthreshold=\"-7.25\"\nbypass=1\nmic=0\n"
                             "[VRK3Settings]\nfilter=7\n"
                             "[Peaklimiter]\nenable=False\nattacktime=+5\n"
                             "[Timeslots]\n0-0-db=40\n0-1-time=2000\n"
                             "[Bypasses]\n0-enabled=true\n0-annualrepeat=false\n0-start=24-12-01_10:00\n"
                             "0-end=24-12-02_10:00\n1-enabled=false\n1-start=never read\n"
                             "[Softpanel]\nenable=true\n"));
    // Model 3 connected: the lock model's offsets do not apply.
    CLimiterDocument d = Sample(3);
    // A second copy to compare with, because loading overwrites d.
    const CLimiterDocument saved = Sample(3);
    CConfigFile::Loaded loaded;
    QString error;
    QCOMPARE(CConfigFile::Load(file, Dev(3), d, &loaded, &error), CConfigFile::Ok);
    QCOMPARE(d.m_bAutoDst, false);
    // The text above does not mention this key, and the result must still match the sample's
    // value.
    QCOMPARE(d.m_nThresholdRangeMin, saved.m_nThresholdRangeMin);
    QCOMPARE(d.m_dThreshold, -7.25);
    QCOMPARE(d.m_bBypassOn, true);
    QCOMPARE(d.m_bMicOn, false);
    // The key "enable" of the second "Softpanel" block goes into the disabled flag without being
    // inverted: true in the file gives true here.
    QCOMPARE(d.m_bFrontPanelDisabled, true);
    QCOMPARE(d.m_nWeightFilter, int(CLimiterDocument::FilterA)); // no list entry: kept
    QCOMPARE(d.m_bPeakLimiterEnabled, false);
    QCOMPARE(d.m_nPeakAttackTime, 5);
    // Held to their limits, and named.
    QCOMPARE(d.m_Timeslots.Slot(0, 0).nLevel, uint8_t(31));
    QCOMPARE(d.m_Timeslots.Slot(0, 1).nStart, uint16_t(1440));
    // Each adjustment becomes one string, key=file value>loaded value, so a failure prints the
    // whole list in readable form.
    QStringList adjusted;
    for (const CConfigFile::Loaded::Adjusted& a : loaded.adjusted)
        adjusted << a.key + QLatin1Char('=') + a.fileText + QLatin1Char('>') + a.loaded;
    // The list must hold these three in this order and nothing else: values within their limits,
    // such as attacktime=+5, are not reported.
    QCOMPARE(adjusted, (QStringList{"VRK3Settings/filter=7>1", "Timeslots/0-0-db=40>31",
                                    "Timeslots/0-1-time=2000>1440"}));
    QVERIFY2(loaded.AdjustedText().contains("Timeslots/0-1-time \"2000\" lies outside 0 to 1440 min"),
             qPrintable(loaded.AdjustedText()));
    QVERIFY(d.m_Bypasses[0] == Entry({0, 10, 1, 12, 24, 0, 10, 2, 12, 24}));
    // The entry is disabled, so its start is not parsed; the same text in an enabled entry would
    // make the load fail.
    QVERIFY(d.m_Bypasses[1] == CBypassEntry::Disabled());

    // A group the limiter takes but the file does not hold gets its defaults.
    Write(file, Completed(3, QByteArray()).replace("[Softpanel]", "[Other]"));
    // The file is still valid after "Softpanel" was renamed: a missing group is no error.
    QCOMPARE(CConfigFile::Load(file, Dev(3), d, nullptr, &error), CConfigFile::Ok);
    // d still held -7.25 as its threshold from the load before, so this shows that defaults are
    // really assigned and old values do not remain.
    QCOMPARE(d.m_dOutput, -30.0);
    QCOMPARE(d.m_dThreshold, -9.0);
}

// A text is year, month, day, hour and minute with two digits each; the record has them the other
// way round, minute first.
void TestConfigFile::bypassTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<QByteArray>("record");
    // 34, 12, 8, 5 and 24 in hexadecimal. The length is passed because a record may contain zero
    // bytes, at which a plain C string would end.
    QTest::newRow("plain") << "24-05-08_12:34" << true << QByteArray("\x22\x0c\x08\x05\x18", 5);
    // Year 00 must allow 29 February, since a yearly entry is stored with that year and may fall
    // on a leap day.
    QTest::newRow("annual leap day") << "00-02-29_00:00" << true << QByteArray("\x00\x00\x1d\x02\x00", 5);
    // 2025 is no leap year, so the day is checked against the month and year and not just against
    // 31.
    QTest::newRow("no leap day") << "25-02-29_00:00" << false << QByteArray();
    QTest::newRow("hour 24") << "24-05-08_24:00" << false << QByteArray();
    QTest::newRow("month 0") << "24-00-08_12:00" << false << QByteArray();
    QTest::newRow("one digit") << "24-5-08_12:00" << false << QByteArray();
    QTest::newRow("four digit year") << "2024-05-08_12:00" << false << QByteArray();
    // The usual number parsers accept a sign, so the characters have to be checked as digits
    // before converting.
    QTest::newRow("sign") << "24-+5-08_12:00" << false << QByteArray();
    // Arabic-Indic digits are digits in Unicode terms too; only 0 to 9 may pass.
    QTest::newRow("other digits") << QString::fromUtf8("24-05-08_12:\u0663\u0664") << false << QByteArray();
    QTest::newRow("empty") << "" << false << QByteArray();
}

void TestConfigFile::bypassTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, parses);
    QFETCH(QByteArray, record);
    uint8_t r[CBypassText::RecordBytes];
    QCOMPARE(CBypassText::ToRecord(text, r), parses);
    // A refused text still fills the record: 255 for minute and hour, 0 for the rest. Callers
    // therefore never see uninitialised bytes, and the day 0 is the one that marks an entry as
    // disabled.
    if (!parses)
        record = QByteArray("\xff\xff\x00\x00\x00", 5);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(r), 5), record);
    // Writing the record back must give the identical text, so the two functions are exact
    // inverses for valid input.
    if (parses)
        QCOMPARE(CBypassText::FromRecord(r), text);
}

void TestConfigFile::invalidBypassWritesNothing()
{
    const QString file = Path(QStringLiteral("invalid-bypass.vrk"));
    CLimiterDocument d = Sample(3);
    d.m_Bypasses[2] = Entry({0, 25, 1, 1, 24, 0, 1, 2, 1, 24}); // hour 25
    // -1 is no index, so a Save() that forgot to report the entry could not pass by chance.
    int invalid = -1;
    QCOMPARE(CConfigFile::Save(file, d, Dev(3), nullptr, &invalid), CConfigFile::InvalidBypass);
    // The index counts from 0 and names the entry to be corrected.
    QCOMPARE(invalid, 2);
    // The entries are checked before anything is written, so a bad one leaves no partial file
    // behind.
    QVERIFY(!QFile::exists(file));
    d.m_Bypasses[2] = Entry({0, 1, 31, 4, 24, 0, 1, 2, 5, 24}); // 31 April
    QCOMPARE(CConfigFile::Save(file, d, Dev(3), nullptr, &invalid), CConfigFile::InvalidBypass);
    QVERIFY(!QFile::exists(file));
}

// The lock model's output levels are stored as the limiter holds them and come back as shown.
void TestConfigFile::lockModelOutputLevels()
{
    const QString file = Path(QStringLiteral("lock.vrk"));
    CLimiterDocument d = Sample(4);
    // The lock model shows levels 120 above the stored ones: 63 - 120 = -57, 117 - 120 = -3 and
    // 90.1 - 120 = -29.9.
    d.m_nOutputRangeMin = 63;
    d.m_nOutputRangeMax = 117;
    d.m_dOutput = 90.1;
    QCOMPARE(CConfigFile::Save(file, d, Dev(4)), CConfigFile::Ok);
    const QString text = Text(file);
    QVERIFY(text.contains(QLatin1String("outputrangemax=-3\noutputrangemin=-57\n")));
    QVERIFY(text.contains(QLatin1String("output=-29.9\n")));
    CLimiterDocument back;
    QCOMPARE(CConfigFile::Load(file, Dev(4), back), CConfigFile::Ok);
    // Loading adds the 120 again, -57 + 120 = 63, because the connected limiter is the lock model.
    QCOMPARE(back.m_nOutputRangeMin, 63);
    QCOMPARE(back.m_nOutputRangeMax, 117);
    QCOMPARE(back.m_dOutput, 90.1);

    // The same file in a VRK3 takes the values as they are; missing keys take the model's defaults.
    CLimiterDocument vrk3;
    // The offset follows the connected limiter and not the model named in the file, which is still
    // the lock model's.
    QCOMPARE(CConfigFile::Load(file, Dev(2), vrk3), CConfigFile::Ok);
    QCOMPARE(vrk3.m_nOutputRangeMin, -57);
    QCOMPARE(vrk3.m_dOutput, -29.9);
    // Saved by a limiter without the "Softpanel" group: the sound level takes the model's default.
    QFile::remove(file);
    // Firmware 4.5 writes no "Softpanel" group. The old file had to be removed first, because
    // merging would have kept its group with output=-29.9.
    QCOMPARE(CConfigFile::Save(file, d, Dev(4, 45)), CConfigFile::Ok);
    QCOMPARE(CConfigFile::Load(file, Dev(4), back), CConfigFile::Ok);
    // back held 90.1 from the earlier load, so 90.0 can only be the default: -30 stored, plus 120.
    QCOMPARE(back.m_dOutput, 90.0);
    QCOMPARE(CConfigFile::Load(file, Dev(3), vrk3), CConfigFile::Ok);
    // The same missing key gives -30 in a model without the offset.
    QCOMPARE(vrk3.m_dOutput, -30.0);
}

void TestConfigFile::unwritableFile()
{
    // Under a plain file no directory can be made.
    Write(Path(QStringLiteral("plain")), "x");
    QString error;
    // The parent of the target is a plain file, so neither the configuration file nor anything
    // beside it can be created.
    QCOMPARE(CConfigFile::Save(Path(QStringLiteral("plain/x.vrk")), Sample(3), Dev(3), &error),
             CConfigFile::WriteFailed);
    QVERIFY(error.contains(QLatin1String("cannot be written")));
    // A directory where the file should be.
    QVERIFY(QDir(m_Dir.path()).mkdir(QStringLiteral("taken.vrk")));
    // The path is occupied by a directory. This is a failure to write, unlike the Refused status
    // for an existing file that cannot be merged.
    QCOMPARE(CConfigFile::Save(Path(QStringLiteral("taken.vrk")), Sample(3), Dev(3)),
             CConfigFile::WriteFailed);
}

// A key the load uses must read as its kind of value, else the file is refused
// with the key named and the document left as it was. Qt's own type encodings
// ("@Variant(...)") are no value of this file: the first row once made the
// settings class allocate without bound.
void TestConfigFile::unreadableValuesRefused_data()
{
    QTest::addColumn<QByteArray>("lines"); // appended to a valid VRK3TS file's groups
    QTest::addColumn<QString>("says");
    QTest::newRow("variant")
        << QByteArray("[Limiter]\nthresholdrangemin=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n")
        << "Limiter/thresholdrangemin";
    // Written by Qt for byte arrays; the -30 inside must not be picked out as a number.
    QTest::newRow("byte array") << QByteArray("[Softpanel]\noutput=@ByteArray(-30)\n") << "Softpanel/output";
    // An unquoted comma makes a list in Qt's INI format, and a list is no number, even if its
    // first part would be one.
    QTest::newRow("list") << QByteArray("[Peaklimiter]\nattacktime=1, 2\n") << "Peaklimiter/attacktime";
    QTest::newRow("not a number") << QByteArray("[Timeslots]\n0-0-time=nine\n") << "Timeslots/0-0-time";
    QTest::newRow("trailing letters")
        << QByteArray("[VRK3Settings]\nfinalwarningtime=12x\n") << "VRK3Settings/finalwarningtime";
    // An empty value is refused and not read as 0, which would be a legal level.
    QTest::newRow("empty number") << QByteArray("[Timeslots]\n3-1-db=\n") << "Timeslots/3-1-db";
    // Common text-to-double conversions accept nan, and a range check would not stop it, because
    // comparisons with it are false. It has to be refused as unreadable.
    QTest::newRow("nan") << QByteArray("[Softpanel]\nthreshold=nan\n") << "Softpanel/threshold";
    QTest::newRow("not a boolean") << QByteArray("[Peaklimiter]\nenable=maybe\n") << "Peaklimiter/enable";
    // The text has the right shape but holds no date. Since the entry is enabled it must be
    // refused and not loaded as disabled.
    QTest::newRow("bypass start no date") << QByteArray("[Bypasses]\n5-enabled=true\n5-start=99-99-99_99:99\n"
                                                        "5-end=24-01-01_00:00\n")
                                          << "Bypasses/5-start";
    // An enabled entry needs both ends; no default is put in for the missing one.
    QTest::newRow("bypass without end")
        << QByteArray("[Bypasses]\n5-enabled=true\n5-start=24-01-01_00:00\n") << "Bypasses/5-end";
    // The last line has no line end, so 12 might be the beginning of 120. Such a file is treated
    // as cut off.
    QTest::newRow("cut short") << QByteArray("[Timeslots]\n6-2-time=12") << "is incomplete";
    QTest::newRow("open group") << QByteArray("[x\n") << "line";
    QTest::newRow("no key") << QByteArray("[Limiter]\nprecious\n") << "line";
    // The replace() puts the two real bytes into the line. Bytes beyond ASCII have to be escaped
    // in the file, as in caf\xe9.
    QTest::newRow("raw byte")
        << QByteArray("[Limiter]\nnote=caf\\xc3\\xa9\n").replace("\\xc3\\xa9", "\xc3\xa9") << "line";
    // A group may appear twice but a key may not, because the two values contradict each other.
    QTest::newRow("twice") << QByteArray("[Timeslots]\n0-0-time=60\n0-0-time=90\n") << "0-0-time";
}

void TestConfigFile::unreadableValuesRefused()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, says);
    const QString file = Path(QStringLiteral("unreadable-%1.vrk").arg(QTest::currentDataTag()));
    // The row's lines come last, so that the cut-off row really ends the file, and they may repeat
    // a group opened before them.
    Write(file, "[Limiter]\nmodel=VRK3TS\n[Softpanel]\nmic=true\n" + lines);
    CLimiterDocument d = Sample(3);
    QString error;
    QCOMPARE(CConfigFile::Load(file, Dev(3), d, nullptr, &error), CConfigFile::InvalidFile);
    // The message has to point at the key or the line, so that the user can find the place in the
    // file.
    QVERIFY2(error.contains(says), qPrintable(error));
    QCOMPARE(d.m_bMicOn, Sample(3).m_bMicOn);
    // Values are taken over only after the whole file has been read without an error.
    QVERIFY(d.m_Timeslots == Sample(3).m_Timeslots);
    // The model alone is read without touching the other values.
    CConfigFile::ModelOf(file);
}

// Numbers outside their limits are held there and named, never wrapped or zeroed.
void TestConfigFile::numbersHeldToLimits_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    // 23 digits are more than a 64-bit integer can hold, so the limit must be applied without an
    // overflow on the way.
    const QByteArray huge = "99999999999999999999999";
    // Cut to a byte, 256 would become 0. The file is held to 31 instead, unlike SetSlot(), which
    // keeps just the low byte.
    QTest::newRow("db 256") << QByteArray("Timeslots") << QByteArray("2-1-db=256") << "db" << 31.0;
    QTest::newRow("db 255") << QByteArray("Timeslots") << QByteArray("2-1-db=255") << "db" << 31.0;
    QTest::newRow("db huge") << QByteArray("Timeslots") << "2-1-db=" + huge << "db" << 31.0;
    QTest::newRow("db negative") << QByteArray("Timeslots") << QByteArray("2-1-db=-1") << "db" << 0.0;
    QTest::newRow("time huge") << QByteArray("Timeslots") << "2-1-time=" + huge << "time" << 1440.0;
    // The sign has to survive the overflow: a huge negative number goes to the lower limit, not
    // the upper one.
    QTest::newRow("time negative huge") << QByteArray("Timeslots") << "2-1-time=-" + huge << "time" << 0.0;
    QTest::newRow("threshold range min")
        << QByteArray("Limiter") << QByteArray("thresholdrangemin=-1000") << "thresholdrangemin" << -24.0;
    QTest::newRow("threshold range max huge")
        << QByteArray("Limiter") << "thresholdrangemax=" + huge << "thresholdrangemax" << 6.0;
    QTest::newRow("output range min")
        << QByteArray("Limiter") << QByteArray("outputrangemin=-300") << "outputrangemin" << -60.0;
    QTest::newRow("sanction time") << QByteArray("VRK3Settings") << QByteArray("finalwarningtime=300")
                                   << "finalwarningtime" << 30.0;
    // The lower limit need not be 0: a reset time of 0 is raised to 10.
    QTest::newRow("reset time") << QByteArray("VRK3Settings") << QByteArray("resettime=0") << "resettime"
                                << 10.0;
    QTest::newRow("attack time") << QByteArray("Peaklimiter") << QByteArray("attacktime=-5") << "attacktime"
                                 << 0.0;
    QTest::newRow("release time") << QByteArray("Peaklimiter") << "releasetime=" + huge << "releasetime"
                                  << 32767.0;
    // 1e400 is beyond the range of a double. It still reads as a number that is too large, and is
    // held at 12.7, whereas nan is refused.
    QTest::newRow("peak level") << QByteArray("Peaklimiter") << QByteArray("triggerlevel=1e400")
                                << "triggerlevel" << 12.7;
    QTest::newRow("peak level low") << QByteArray("Peaklimiter") << QByteArray("threshold=-20") << "threshold"
                                    << -12.8;
}

void TestConfigFile::numbersHeldToLimits()
{
    QFETCH(QByteArray, group);
    QFETCH(QByteArray, line);
    QFETCH(QString, field);
    QFETCH(double, value);
    const QString file = Path(QStringLiteral("limits-%1.vrk").arg(QTest::currentDataTag()));
    // The row's line is put into a file that is otherwise complete, so the one bad value is what
    // the load has to adjust.
    Write(file, Completed(3, "[" + group + "]\n" + line + "\n"));
    CLimiterDocument d = Sample(3);
    QString error;
    CConfigFile::Loaded loaded;
    QCOMPARE(CConfigFile::Load(file, Dev(3), d, &loaded, &error), CConfigFile::Ok);
    // Named as held: the key, the file's own value, and the limits.
    QVERIFY(!loaded.adjusted.isEmpty());
    // Keys are reported as group/name; the part before the slash must be the row's group.
    QCOMPARE(loaded.adjusted.first().key.section(QLatin1Char('/'), 0, 0), QString::fromLatin1(group));
    // The report keeps the text as it stands in the file, so a number with 23 digits is shown in
    // full and not as the limit.
    QCOMPARE(loaded.adjusted.first().fileText, QString::fromLatin1(line.mid(line.indexOf('=') + 1)));
    QVERIFY2(loaded.AdjustedText().contains(" lies outside "), qPrintable(loaded.AdjustedText()));
    // Turns the row's field name into the loaded value. A name missing here would give 0.0, which
    // some rows expect, so a new row needs its entry in this map. "threshold" means the peak
    // limiter's offset.
    const QMap<QString, double> fields{
        {"db", d.m_Timeslots.Slot(2, 1).nLevel},       {"time", d.m_Timeslots.Slot(2, 1).nStart},
        {"thresholdrangemin", d.m_nThresholdRangeMin}, {"thresholdrangemax", d.m_nThresholdRangeMax},
        {"outputrangemin", d.m_nOutputRangeMin},       {"finalwarningtime", d.m_nSanctionTime},
        {"resettime", d.m_nSanctionResetTime},         {"attacktime", d.m_nPeakAttackTime},
        {"releasetime", d.m_nPeakReleaseTime},         {"triggerlevel", d.m_dPeakTriggerLevel},
        {"threshold", d.m_dPeakThresholdOffset},
    };
    QCOMPARE(fields.value(field), value);
}

// An existing file that saving cannot merge into stays as it was, byte for
// byte, and the refusal says why; a symbolic link's target too.
void TestConfigFile::saveKeepsFilesItCannotMergeInto_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("link");
    QTest::addColumn<QString>("says");
    // The line is neither a group nor a key with a value, so the first line is already named in
    // the refusal.
    QTest::newRow("text") << QByteArray("precious\n") << false << "line 1";
    // The literal is split after \x7f because E and F are hexadecimal digits and would otherwise
    // be read as part of the escape.
    static const char elf[] = "\x7f"
                              "ELF\x02\x01\x01\0\0\0\0\n[Limiter]\nmodel=VRK3\n";
    // The size is given so that the zero bytes are kept; minus one drops the terminator that the
    // compiler adds.
    QTest::newRow("binary") << QByteArray(elf, sizeof(elf) - 1) << false << "line 1";
    QTest::newRow("link to text") << QByteArray("precious\n") << true << "line 1";
    // One bad line refuses the whole file, even though the model reads well. Merging around it
    // would lose the line.
    QTest::newRow("unparsable line") << QByteArray("[Limiter]\nmodel=VRK3\nnote: keep\n[Other]\nx=1\n")
                                     << false << "line 3";
    // Comments are refused too, because the merged file could not give them back.
    QTest::newRow("comment") << QByteArray("; venue A\n[Limiter]\nmodel=VRK3\n") << false << "comment";
    // Well-formed, but without a model it belongs to some other program and must not receive the
    // limiter's groups.
    QTest::newRow("other ini") << QByteArray("[Window]\nwidth=800\n") << false << "no Limiter/model";
}

void TestConfigFile::saveKeepsFilesItCannotMergeInto()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, link);
    QFETCH(QString, says);
    // The content lies in a .txt file; in the link row the .vrk name is a symbolic link that
    // points to it.
    const QString target = Path(QStringLiteral("keep-%1.txt").arg(QTest::currentDataTag()));
    const QString file = link ? Path(QStringLiteral("keep-%1.vrk").arg(QTest::currentDataTag())) : target;
    Write(target, content);
    if (link)
        QVERIFY(QFile::link(target, file));
    QString error;
    QCOMPARE(CConfigFile::Save(file, Sample(3), Dev(3), &error), CConfigFile::Refused);
    QVERIFY2(error.contains(says), qPrintable(error));
    // Opens the target and not the link, so a change made through the link is found as well.
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), content);
    // Saving must not have put a regular file in the place of the link.
    QCOMPARE(QFileInfo(file).isSymLink(), link);
    // The lock file beside the target has to be gone after a refusal too, or it would hinder the
    // next save.
    QVERIFY(!QFile::exists(file + QStringLiteral(".lock")));
}

// Saving over its own file (or an empty one) keeps the bytes that a first save writes.
void TestConfigFile::saveMergesIntoItsOwnFile()
{
    const QString first = Path(QStringLiteral("own-first.vrk"));
    QCOMPARE(CConfigFile::Save(first, Sample(3), Dev(3)), CConfigFile::Ok);
    // Read at once and kept, because the next save writes over this file.
    const QByteArray bytes = [&]
    {
        QFile f(first);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // Merging the same values into the file must neither reorder nor repeat anything.
    QCOMPARE(CConfigFile::Save(first, Sample(3), Dev(3)), CConfigFile::Ok);
    const QString empty = Path(QStringLiteral("own-empty.vrk"));
    // An empty file has no model either, but there is nothing in it to lose, so it is accepted
    // where the foreign INI file is refused.
    Write(empty, QByteArray());
    QCOMPARE(CConfigFile::Save(empty, Sample(3), Dev(3)), CConfigFile::Ok);
    for (const QString& name : {first, empty})
    {
        QFile f(name);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
    }
}

// "venue" saved as "venue.vrk" loads under the name it was saved with.
void TestConfigFile::loadFindsTheNameSaveWrote()
{
    const QString venue = Path(QStringLiteral("venue"));
    QCOMPARE(CConfigFile::Save(CConfigFile::WithExtension(venue), Sample(3), Dev(3)), CConfigFile::Ok);
    // Makes sure that the load below cannot find a file under the bare name and has to try the
    // extension.
    QVERIFY(!QFile::exists(venue));
    CLimiterDocument d;
    QString error;
    QCOMPARE(CConfigFile::Load(venue, Dev(3), d, nullptr, &error), CConfigFile::Ok);
    QCOMPARE(d.m_nSanctionTime, Sample(3).m_nSanctionTime);
    // ModelOf() must follow the same rule for names as Load(), or the two could speak of different
    // files.
    QCOMPARE(CConfigFile::ModelOf(venue), QStringLiteral("VRK3TS"));
    // A file of the given name comes first, even without the extension.
    Write(venue, "[Limiter]\nmodel=VRK2\n");
    // Both files exist now, and the answer changes from VRK3TS to VRK2, which shows that the exact
    // name is tried first.
    QCOMPARE(CConfigFile::ModelOf(venue), QStringLiteral("VRK2"));
}

// A lock left by another computer cannot be checked for life: saving says so
// at once instead of waiting for it to grow stale.
void TestConfigFile::lockOfAnotherHostRefusedAtOnce()
{
    const QString file = Path(QStringLiteral("shared.vrk"));
    // Imitates a lock file with three lines: process number, program name and host name. The host
    // is the one that matters here, because a process number says nothing about another computer.
    Write(file + QStringLiteral(".lock"), "4242\nlimiterconfig\nfront-of-house-pc\n");
    QString error;
    QCOMPARE(CConfigFile::Save(file, Sample(3), Dev(3), &error), CConfigFile::WriteFailed);
    // The message names the other computer and the lock file, so the user knows whom to ask and
    // what to remove.
    QVERIFY2(error.contains(QLatin1String("front-of-house-pc")) && error.contains(QLatin1String(".lock")),
             qPrintable(error));
    // Without the lock no configuration file may be created, not even an empty one.
    QVERIFY(!QFile::exists(file));
}

// Saving writes the bytes that the settings class wrote for the same keys,
// into no file and into files of every form that merging accepts.
void TestConfigFile::sameBytesAsTheSettingsClass_data()
{
    QTest::addColumn<QByteArray>("existing"); // empty: no file
    QTest::addColumn<int>("model");
    QTest::newRow("new VRK3TS") << QByteArray() << 3;
    QTest::newRow("new lock model") << QByteArray() << 4;
    QTest::newRow("new VRK2") << QByteArray() << 0;
    // Groups and keys stand in no sorted order, and keys unknown to the limiter lie inside groups
    // it writes, so the test fixes where the merge puts them.
    QTest::newRow("groups out of order")
        << QByteArray("[Zed]\nk=1\n[Timeslots]\n0-0-time=600\n9-9-x=1\n[Limiter]\nnote=kept\nmodel=VRK2\n"
                      "[Alpha]\nb=2\na=1\n")
        << 3;
    // Each key has another way of writing text: needless quotes, outer spaces, escapes in
    // hexadecimal and by letter, a doubled @, an empty value and an equals sign inside the value.
    // The merge must normalise them just as QSettings does.
    QTest::newRow("quoting and escapes")
        << QByteArray(
               "[Limiter]\nmodel=VRK2\n[Other]\nq=\"a;b\"\nr=\"x\"\ns=\" pad \"\nt=a\\\\b\nu=\\\"q\\\"\n"
               "v=caf\\xe9\nw=\\x41\\x62\n e = spaced \nf=@@at\ng=\nh=\\t\\n\\x7f\nx=a=b\n")
        << 1;
    // Blank lines, CRLF and a second "Limiter" block must end up as one block in the form
    // QSettings writes.
    QTest::newRow("line ends and a group again")
        << QByteArray("\r\n[Limiter]\r\nmodel=VRK3\r\n\r\n[Other]\r\nx=1\r\n[Limiter]\r\nextra=2\r\n") << 2;
    // QSettings treats "General" specially: its keys are addressed without a group name, so the
    // merge has to place them likewise.
    QTest::newRow("general") << QByteArray("[General]\nkey=1\n[Limiter]\nmodel=VRK2\n") << 0;
    // Dots, underscores and hyphens in names must come out unescaped or escaped exactly as
    // QSettings has them.
    QTest::newRow("names") << QByteArray("[Limiter]\nmodel=VRK2\n[a.b_c-d]\nK.1_x-y=z\n[B]\nA=1\n") << 0;
}

void TestConfigFile::sameBytesAsTheSettingsClass()
{
    QFETCH(QByteArray, existing);
    QFETCH(int, model);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    const QString fresh = Path(QStringLiteral("bytes-fresh-%1.vrk").arg(tag));
    const QString mine = Path(QStringLiteral("bytes-mine-%1.vrk").arg(tag));
    const QString theirs = Path(QStringLiteral("bytes-theirs-%1.vrk").arg(tag));
    // This file supplies the list of keys and their texts, so the reference gets just what a save
    // for this model writes.
    QCOMPARE(CConfigFile::Save(fresh, Sample(model), Dev(model)), CConfigFile::Ok);
    if (!existing.isEmpty())
    {
        // Both files begin with the same bytes; one is then merged by CConfigFile and the other by
        // QSettings. In the rows without content neither exists, and two first saves are compared.
        Write(mine, existing);
        Write(theirs, existing);
    }
    QString error;
    QCOMPARE(CConfigFile::Save(mine, Sample(model), Dev(model), &error), CConfigFile::Ok);
    {
        // The block matters: the reference is written to disk when its QSettings is destroyed at
        // the closing brace, before the texts are compared.
        const QSettings keys(fresh, QSettings::IniFormat);
        QSettings reference(theirs, QSettings::IniFormat);
        for (const QString& key : keys.allKeys())
            reference.setValue(key, keys.value(key).toString());
    }
    QCOMPARE(Text(mine), Text(theirs));
}

// Creates a core application without any GUI, so the tests also run where there is no display. The
// moc file is included below for the Q_OBJECT class defined in this source file.
QTEST_GUILESS_MAIN(TestConfigFile)
#include "tst_configfile.moc"

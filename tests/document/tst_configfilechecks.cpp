// A file the tool did not write as it writes them: damaged or cut short,
// incomplete, with values out of range or inverted, or saved by a text editor
// (byte-order mark, no final newline); and the record of who saved a file.
#include "cconfigdigest.h"
#include "cconfigfile.h"
#include "configfilehelpers.h"

#include <QtTest>

class TestConfigFileChecks : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_Dir;
    QString Path(const QString& name) const { return m_Dir.filePath(name); }

private slots:
    void incompleteFilesRefused_data();
    void incompleteFilesRefused();
    void completeFilesOfEveryModelLoad();
    void inverseRangesNamed();
    void textEditorFiles();
    void savingRecordBesideTheConfiguration();
};

// A file is complete as this tool writes it: a group present holds all its
// keys, and the groups the file's model implies are there. The refusal names
// the first missing key and leaves the document as it was.
void TestConfigFileChecks::incompleteFilesRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("says");
    QByteArray saved;
    CConfigFile::SaveText(Sample(3), Dev(3), QByteArray(), saved);
    // Cut at a line end: the groups are written in name order, Timeslots before VRK3Settings.
    const QByteArray cut = saved.left(saved.indexOf("3-0-time="));
    QTest::newRow("cut before 3-0-time")
        << cut << "is incomplete: Timeslots/3-0-time and 25 more keys are missing";
    QTest::newRow("model alone") << QByteArray("[Limiter]\nmodel=VRK3TS\n")
                                 << "is incomplete: Bypasses/0-enabled and 59 more keys are missing";
    QTest::newRow("one key of a present group")
        << QByteArray(saved).replace("mic=true\n", "") << "is incomplete: Softpanel/mic is missing";
    QTest::newRow("group the model implies")
        << QByteArray(saved).replace("[VRK3Settings]", "[Old]")
        << "is incomplete: VRK3Settings/filter and 2 more keys are missing";
    QTest::newRow("enabled bypass without its repeat")
        << QByteArray(saved).replace("1-annualrepeat=false\n", "")
        << "is incomplete: Bypasses/1-annualrepeat is missing";
    QTest::newRow("calendar group in a VRK2 file")
        << QByteArray("[Limiter]\nmodel=VRK2\nautodst=true\nthresholdrangemin=-20\nthresholdrangemax=0\n"
                      "outputrangemin=-40\noutputrangemax=0\n[Timeslots]\n0-0-time=60\n")
        << "is incomplete: Timeslots/0-0-db and 40 more keys are missing";
}

void TestConfigFileChecks::incompleteFilesRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, says);
    const QString file = Path(QStringLiteral("venue.vrk"));
    Write(file, content);
    CLimiterDocument d;
    QString error;
    QCOMPARE(CConfigFile::Load(file, Dev(3), d, nullptr, &error), CConfigFile::InvalidFile);
    QCOMPARE(error.left(file.size() + 1), file + QLatin1Char(' '));
    QVERIFY2(error.endsWith(says), qPrintable(error));
    QVERIFY(d.m_Timeslots == CLimiterDocument().m_Timeslots);
    QCOMPARE(d.m_nSanctionTime, CLimiterDocument().m_nSanctionTime);
}

// What saving writes for each model loads back, and a VRK2 file of the
// "Limiter" group alone is complete.
void TestConfigFileChecks::completeFilesOfEveryModelLoad()
{
    for (int model = 0; model < CLimiterModel::Count; ++model)
    {
        QByteArray saved;
        QCOMPARE(CConfigFile::SaveText(Sample(model), Dev(model, 45, 0), QByteArray(), saved),
                 CConfigFile::Ok);
        CLimiterDocument d;
        QString error;
        CConfigFile::Loaded loaded;
        QVERIFY2(CConfigFile::LoadText(saved, Dev(model), d, &loaded, &error) == CConfigFile::Ok,
                 qPrintable(error));
        QVERIFY(loaded.adjusted.isEmpty());
        QCOMPARE(loaded.calendar, CLimiterModel::HasCalendar(model));
    }
}

// A range pair whose maximum is not 3 dB above its minimum is held as the
// fields would hold it, and both keys are named with the file's values.
void TestConfigFileChecks::inverseRangesNamed()
{
    CLimiterDocument d;
    CConfigFile::Loaded loaded;
    QCOMPARE(CConfigFile::LoadText(Completed(3, "[Limiter]\nthresholdrangemin=10\nthresholdrangemax=-10\n"),
                                   Dev(3), d, &loaded),
             CConfigFile::Ok);
    QCOMPARE(d.m_nThresholdRangeMin, 3);
    QCOMPARE(d.m_nThresholdRangeMax, 6);
    QCOMPARE(loaded.adjusted.size(), 3); // the minimum beyond 6 dB, then the pair
    QCOMPARE(loaded.adjusted.at(1).key, QString("Limiter/thresholdrangemin"));
    QCOMPARE(loaded.adjusted.at(1).fileText, QString("10"));
    QCOMPARE(loaded.adjusted.at(2).key, QString("Limiter/thresholdrangemax"));
    QCOMPARE(loaded.adjusted.at(2).fileText, QString("-10"));
    QVERIFY2(
        loaded.AdjustedText().contains("Limiter/thresholdrangemin \"10\" lies outside -24 to 6 dB; "
                                       "Limiter/thresholdrangemin 6 and Limiter/thresholdrangemax -10 give "
                                       "no range"),
        qPrintable(loaded.AdjustedText()));

    // The lock model's file holds its output range 120 dB down, and is named so.
    CLimiterDocument lock;
    QCOMPARE(CConfigFile::LoadText(Completed(4, "[Limiter]\noutputrangemin=-10\noutputrangemax=-50\n"),
                                   Dev(4), lock, &loaded),
             CConfigFile::Ok);
    QVERIFY2(
        loaded.AdjustedText().contains("Limiter/outputrangemin -10 and Limiter/outputrangemax -50 give no "
                                       "range"),
        qPrintable(loaded.AdjustedText()));
    QCOMPARE(lock.m_nOutputRangeMin, 110);
    QCOMPARE(lock.m_nOutputRangeMax, 113);
}

// A text editor's byte-order mark and a missing final line end read as the
// file without them.
void TestConfigFileChecks::textEditorFiles()
{
    QByteArray saved;
    CConfigFile::SaveText(Sample(3), Dev(3), QByteArray(), saved);
    for (const QByteArray& text :
         {QByteArray("\xEF\xBB\xBF") + saved, saved.left(saved.size() - 1),
          QByteArray("\xEF\xBB\xBF") + QByteArray(saved).replace("\n", "\r\n").chopped(2)})
    {
        CLimiterDocument d;
        QString error;
        QVERIFY2(CConfigFile::LoadText(text, Dev(3), d, nullptr, &error) == CConfigFile::Ok,
                 qPrintable(error));
        QVERIFY(d.m_Timeslots == Sample(3).m_Timeslots);
        QCOMPARE(d.m_nSanctionResetTime, Sample(3).m_nSanctionResetTime);
        QCOMPARE(d.m_bAutoDst, Sample(3).m_bAutoDst);
    }
}

// Who saved the file travels in a group of its own: it reads back, and loading
// the configuration is the same with or without it.
void TestConfigFileChecks::savingRecordBesideTheConfiguration()
{
    CSavingRecord saving;
    saving.m_strModel = QStringLiteral("VRK3TS");
    saving.m_strSerial = QStringLiteral("0021-10-00156");
    saving.m_strInstaller = QStringLiteral("Jürgen Müller");
    saving.m_Time = QDateTime(QDate(2026, 12, 18), QTime(22, 5), Qt::OffsetFromUTC, 3600);
    const QString file = Path(QStringLiteral("saved.vrk"));
    QCOMPARE(CConfigFile::Save(file, Sample(3), Dev(3), nullptr, nullptr, &saving), CConfigFile::Ok);
    QVERIFY(
        Text(file).contains(QStringLiteral("[Saved]\ninstaller=J\\xfcrgen M\\xfcller\nserial=0021-10-00156\n"
                                           "time=2026-12-18T22:05:00+01:00\n")));
    // Saving again without a record (limiterctl) keeps the one the file has.
    QCOMPARE(CConfigFile::Save(file, Sample(3), Dev(3)), CConfigFile::Ok);

    CLimiterDocument withRecord;
    CConfigFile::Loaded loaded;
    QCOMPARE(CConfigFile::Load(file, Dev(3), withRecord, &loaded), CConfigFile::Ok);
    QCOMPARE(loaded.saved.m_strModel, saving.m_strModel);
    QCOMPARE(loaded.saved.m_strSerial, saving.m_strSerial);
    QCOMPARE(loaded.saved.m_strInstaller, saving.m_strInstaller);
    QCOMPARE(loaded.saved.m_Time, saving.m_Time);
    const QString plain = Path(QStringLiteral("plain.vrk"));
    QCOMPARE(CConfigFile::Save(plain, Sample(3), Dev(3)), CConfigFile::Ok);
    CLimiterDocument without;
    QCOMPARE(CConfigFile::Load(plain, Dev(3), without, &loaded), CConfigFile::Ok);
    QVERIFY(loaded.saved.IsEmpty());
    QCOMPARE(CConfigDigest::Sha256(withRecord, Dev(3)), CConfigDigest::Sha256(without, Dev(3)));

    QCOMPARE(saving.SuggestedFileName(), QStringLiteral("VRK3TS_0021-10-00156_2026-12-18.vrk"));
    saving.m_strSerial = QStringLiteral("../a b");
    QCOMPARE(saving.SuggestedFileName(), QStringLiteral("VRK3TS_..-a-b_2026-12-18.vrk"));
}

QTEST_GUILESS_MAIN(TestConfigFileChecks)
#include "tst_configfilechecks.moc"

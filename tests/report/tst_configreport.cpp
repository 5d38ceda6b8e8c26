// limiterctl report in-process against simulated limiters published under a
// private ZELVO_HID_ROOT, and from configuration files alone; the PDF's text
// is read back with pdftotext.
#include "cconfigfile.h"
#include "cconfigrows.h"
#include "cconfigvalues.h"
#include "climiterctl.h"
#include "climiterdocument.h"
#include "climitermodel.h"
#include "climitersimulator.h"
#include "csmalldisk.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <set>
#include <vector>

namespace
{
// Every command that only reads.
const std::set<uint8_t> ReadCommands = {0x00, 0x01, 0x04, 0x05, 0x20, 0x40, 0x41, 0x44};

// Given as --installer to each sync-clock and load; reportOfEachModel then looks for the same text
// in the PDF.
const char* const Installer = "Anna Example";

// A configuration of every group, its bypasses valid for the bypass editor.
const char* const VenueFile = "[Limiter]\n"
                              "model=VRK3TS\nautodst=true\nthresholdrangemin=-20\nthresholdrangemax=3\n"
                              "outputrangemin=-40\noutputrangemax=-6\n"
                              "[Softpanel]\n"
                              "enable=true\noutput=-12.5\nthreshold=-6\nbypass=false\nmic=true\n"
                              "[VRK3Settings]\n"
                              "filter=2\nfinalwarningtime=15\nresettime=30\n"
                              "[Peaklimiter]\n"
                              "enable=true\nthreshold=1.5\ntriggerlevel=6\nattacktime=100\nreleasetime=500\n"
                              "reductionlevel=6\n";
} // namespace

// Each test drives the command line through Run and judges it by exit code, captured output and
// the text of the PDF. Qt Test calls init and cleanup around every test and every data row, so
// each starts with an empty folder and no simulator.
class TestConfigReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void reportOfEachModel_data();
    void reportOfEachModel();
    void reportFromFileAlone();
    void sameDigestFromLimiterAndItsFile();
    void everyTableRowInReportAndShow();
    void refused_data();
    void refused();
    void fullDiskKeepsTheOldReport();

private:
    struct Result
    {
        // Starts at a value that none of the expected outcomes (0, 1 or 2) uses.
        int exitCode = -1;
        QString out;
        QString err;
    };
    Result Run(const QStringList& args);
    CLimiterSimulator* StartSimulator(int model);
    QString Path(const QString& name) const { return m_pRoot->filePath(name); }
    QString WriteVenueFile(const QString& name) const;
    // The PDF's text, pages separated by form feeds; Layout keeps a row's caption and value on one line.
    QString PdfText(const QString& pdf, bool Layout = false) const;
    static QString DigestOf(const QString& out);

    QString m_strPdfToText;
    std::unique_ptr<QTemporaryDir> m_pRoot;
    // Held by pointer so that the addresses StartSimulator hands out stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<CLimiterSimulator>> m_Simulators;
};

void TestConfigReport::initTestCase()
{
    m_strPdfToText = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // A failure here makes Qt Test skip all the test functions, so PdfText can rely on a path that
    // was found.
    QVERIFY2(!m_strPdfToText.isEmpty(), "pdftotext is missing: run scripts/deps.sh (poppler-utils)");
}

void TestConfigReport::init()
{
    m_pRoot.reset(new QTemporaryDir);
    QVERIFY(m_pRoot->isValid());
    // Set before a test runs a command, so that commands in this process look in the same folder
    // that StartSimulator passes to Start.
    qputenv("ZELVO_HID_ROOT", QFile::encodeName(m_pRoot->path()));
}

void TestConfigReport::cleanup()
{
    // The simulators stop while their folder still exists; m_pRoot, whose destructor deletes it,
    // goes last.
    for (auto& sim : m_Simulators)
        sim->Stop();
    m_Simulators.clear();
    qunsetenv("ZELVO_HID_ROOT");
    m_pRoot.reset();
}

// Runs one command as if typed after the program name. Every call builds its own CLimiterCtl, so
// commands of one test share only the files and the simulators.
TestConfigReport::Result TestConfigReport::Run(const QStringList& args)
{
    Result r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    CLimiterCtl ctl(out, err);
    // A fixed time makes the output predictable: reports are dated 2031-03-04 05:06, and
    // sync-clock has the same moment to set.
    ctl.SetClock([]() { return QDateTime(QDate(2031, 3, 4), QTime(5, 6, 7)); });
    r.exitCode = ctl.Run(QStringList{QStringLiteral("limiterctl")} + args);
    // The streams buffer what is written to them, so the strings in r are complete only after a
    // flush.
    out.flush();
    err.flush();
    return r;
}

// Publishes a simulated limiter of the given model and returns it with its trace on, or nullptr
// after a warning. m_Simulators keeps ownership, so the pointer is good until cleanup; a simulator
// that failed to start stays in the list too and is stopped there.
CLimiterSimulator* TestConfigReport::StartSimulator(int model)
{
    CSimConfig config;
    CSimConfig::ForModelCode(model, config);
    // Far from the 2031 date in Run, so a clock that was never set can be told from one that
    // sync-clock has set.
    config.clockStart = "2024-05-08 12:00:00";
    m_Simulators.emplace_back(new CLimiterSimulator(config));
    CLimiterSimulator* sim = m_Simulators.back().get();
    sim->SetTraceEnabled(true);
    std::string error;
    if (!sim->Start(QFile::encodeName(m_pRoot->path()).toStdString(), &error))
    {
        qWarning("simulator: %s", error.c_str());
        return nullptr;
    }
    return sim;
}

// Writes VenueFile plus a full calendar and ten bypasses under the test's folder. Returns the full
// path, or an empty string if the file cannot be opened or written.
QString TestConfigReport::WriteVenueFile(const QString& name) const
{
    QByteArray text = VenueFile;
    text += "[Timeslots]\n";
    // Slots start 420 minutes apart from 420 (07:00), each day 15 minutes later: day 6, slot 2
    // gives 420 + 840 + 90 = 1350, the 22:30 that reportFromFileAlone looks for. Levels run from 0
    // to 14, except day 5, slot 2, which gets 31 in place of 13 and is the slot reported as mute.
    for (int day = 0; day < 7; ++day)
        for (int slot = 0; slot < 3; ++slot)
            text += QStringLiteral("%1-%2-time=%3\n%1-%2-db=%4\n")
                        .arg(day)
                        .arg(slot)
                        .arg(420 + slot * 420 + day * 15)
                        .arg(slot == 2 && day == 5 ? 31 : day + slot * 4)
                        .toLatin1();
    // One bypass of each kind: the annual one has year 00 and is reported without a year, as 12-24
    // 18:00, while the dated one is reported as 2031-07-12 18:00. The other eight are disabled and
    // have no dates.
    text += "[Bypasses]\n"
            "0-enabled=true\n0-annualrepeat=true\n0-start=00-12-24_18:00\n0-end=00-12-26_06:00\n"
            "1-enabled=true\n1-annualrepeat=false\n1-start=31-07-12_18:00\n1-end=31-07-14_02:00\n";
    for (int i = 2; i < 10; ++i)
        text += QStringLiteral("%1-enabled=false\n").arg(i).toLatin1();
    QFile file(Path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    // The file closes as the function returns, which writes out what is still buffered, so a
    // command run next reads all of it.
    return file.fileName();
}

// Returns an empty string when pdftotext cannot start, takes over a minute or fails, so a caller's
// search for text then fails as well.
QString TestConfigReport::PdfText(const QString& pdf, bool Layout) const
{
    QProcess process;
    // The dash sends the text to standard output instead of a file beside the PDF.
    QStringList args{pdf, QStringLiteral("-")};
    if (Layout)
        args.prepend(QStringLiteral("-layout"));
    process.start(m_strPdfToText, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
    {
        qWarning("pdftotext %s: %s", qPrintable(pdf), process.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Takes the first 64-digit lower-case digest from a command's output. Without one the result is
// empty, so callers check for that before comparing: two empty digests would be equal.
QString TestConfigReport::DigestOf(const QString& out)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("SHA-256: ([0-9a-f]{64})")).match(out);
    return m.hasMatch() ? m.captured(1) : QString();
}

void TestConfigReport::reportOfEachModel_data()
{
    QTest::addColumn<int>("model");
    for (int model = 0; model < CLimiterModel::Count; ++model)
        QTest::newRow(qPrintable(CLimiterModel::Name(model))) << model;
}

void TestConfigReport::reportOfEachModel()
{
    QFETCH(int, model);
    CLimiterSimulator* sim = StartSimulator(model);
    QVERIFY(sim);
    // Only these models are given a clock and an installer over USB; the others are reported as
    // the simulator started them.
    const bool userdata = CLimiterModel::ConfigurableThroughUsb(model);
    if (userdata)
        QCOMPARE(Run({"sync-clock", "--installer", Installer}).exitCode, 0);
    // The sync-clock above writes to the limiter, so its commands must leave the trace before the
    // report's are checked.
    sim->ClearTrace();

    const QString pdf = Path(QStringLiteral("report.pdf"));
    const Result r = Run({"report", pdf});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));

    // Nothing but reads reached the limiter.
    int commands = 0;
    for (const CSimTraceEntry& e : sim->Trace())
        if (e.direction == CSimTraceEntry::In)
        {
            ++commands;
            QVERIFY2(ReadCommands.count(e.Code()), e.Text().c_str());
        }
    // An empty trace would pass the loop above without checking anything.
    QVERIFY(commands > 0);

    const QString pages = PdfText(pdf);
    // Lines wrap within their cells: compare with the white space made single spaces.
    const QString text = pages.simplified();
    QVERIFY2(text.contains(CLimiterModel::Name(model)), qPrintable(pages));
    QVERIFY(text.contains(QString::fromStdString(sim->Config().EffectiveSerial())));
    QVERIFY(text.contains(QStringLiteral("2031-03-04 05:06")));
    // The limiter's clock: set from the computer's by sync-clock, else as it started.
    QVERIFY(text.contains(userdata ? QStringLiteral("2031-03-04 05:0") : QStringLiteral("2024-05-08 12:0")));
    if (userdata)
        QVERIFY2(text.contains(QLatin1String(Installer)), qPrintable(text));
    if (CLimiterModel::HasCalendar(model))
    {
        // pdftotext ends every page with a form feed, so the count is the number of pages: two
        // with a calendar, one without.
        QCOMPARE(pages.count(QLatin1Char('\f')), 2);
        for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
            QVERIFY2(text.contains(QLatin1String(day)), day);
        // The simulator's bypasses: New Year's night every year, and a dated one.
        QVERIFY(text.contains(QStringLiteral("12-31 20:00")));
        QVERIFY(text.contains(QStringLiteral("2025-07-12 18:00")));
        QVERIFY(text.contains(QStringLiteral("2025-07-14 02:00")));
    }
    else
    {
        QCOMPARE(pages.count(QLatin1Char('\f')), 1);
        QVERIFY(
            text.contains(QStringLiteral("Timeslots and bypasses are not supported by this Limiter model.")));
    }

    // The digest on the page is the one the command printed and the one show --json carries.
    const QString digest = DigestOf(r.out);
    QVERIFY2(!digest.isEmpty(), qPrintable(r.out));
    // The digest may wrap within its cell, which leaves a space inside it after simplified(); with
    // all spaces removed it is one run again.
    QVERIFY(QString(text).remove(QLatin1Char(' ')).contains(digest));
    const Result show = Run({"show", "--json"});
    QCOMPARE(show.exitCode, 0);
    QCOMPARE(QJsonDocument::fromJson(show.out.toUtf8())
                 .object()
                 .value(QLatin1String("configurationSha256"))
                 .toString(),
             digest);
}

// No simulator is started, so all that the report says of the settings has to come from the file.
void TestConfigReport::reportFromFileAlone()
{
    const QString venue = WriteVenueFile(QStringLiteral("venue.vrk"));
    QVERIFY(!venue.isEmpty());
    // No limiter anywhere: the HID class is there, with nothing in it.
    QVERIFY(QDir(m_pRoot->path()).mkpath(QStringLiteral("sys/class/hidraw")));
    const QString pdf = Path(QStringLiteral("venue.pdf"));
    const Result r = Run({"report", pdf, "--from", venue});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY(!DigestOf(r.out).isEmpty());

    const QString text = PdfText(pdf).simplified();
    QVERIFY2(text.contains(QStringLiteral("VRK3TS")), qPrintable(text));
    // The file name follows the words directly, so a report that gave the full path would not
    // match.
    QVERIFY(text.contains(QStringLiteral("the configuration file venue.vrk")));
    QVERIFY(text.contains(QStringLiteral("not known")));
    for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
        QVERIFY2(text.contains(QLatin1String(day)), day);
    QVERIFY(text.contains(QStringLiteral("12-24 18:00")));
    QVERIFY(text.contains(QStringLiteral("2031-07-12 18:00")));
    // The settings in the window's units, the peak limiter from the file, and a muted slot.
    for (const QString& value : {QStringLiteral("\u221212.5 dB"), QStringLiteral("\u221220 dB to 3 dB"),
                                 QStringLiteral("30 s"), QStringLiteral("1.5 dB"), QStringLiteral("500 ms"),
                                 QStringLiteral("mute"), QStringLiteral("22:30")})
        QVERIFY2(text.contains(value), qPrintable(value));
}

// Takes one configuration by three routes: read from the limiter it was loaded into, from the file
// saved back from that limiter, and from the first file. The digest has to depend on the settings
// and not on where they were read.
void TestConfigReport::sameDigestFromLimiterAndItsFile()
{
    const QString venue = WriteVenueFile(QStringLiteral("venue.vrk"));
    QVERIFY(!venue.isEmpty());
    // Model 3 is the VRK3TS that the venue file names.
    QVERIFY(StartSimulator(3));
    const Result load = Run({"load", venue, "--installer", Installer});
    QVERIFY2(load.exitCode == 0, qPrintable(load.err));

    const Result fromLimiter = Run({"report", Path(QStringLiteral("limiter.pdf"))});
    QVERIFY2(fromLimiter.exitCode == 0, qPrintable(fromLimiter.err));
    QCOMPARE(Run({"save", Path(QStringLiteral("back.vrk"))}).exitCode, 0);
    const Result fromSaved = Run({"report", Path(QStringLiteral("saved.pdf")), "--from", Path("back.vrk")});
    QVERIFY2(fromSaved.exitCode == 0, qPrintable(fromSaved.err));
    const Result fromVenue = Run({"report", Path(QStringLiteral("venue.pdf")), "--from", venue});
    QVERIFY2(fromVenue.exitCode == 0, qPrintable(fromVenue.err));

    const QString digest = DigestOf(fromLimiter.out);
    // Checked first, since three reports without a digest would otherwise compare equal.
    QVERIFY(!digest.isEmpty());
    QCOMPARE(DigestOf(fromSaved.out), digest);
    // The venue file has a [Peaklimiter] group, which a limiter never reports, so this match also
    // requires that those values leave the digest unchanged.
    QCOMPARE(DigestOf(fromVenue.out), digest);
}

// Every value the table gives a report place or a show caption is in the
// report and in limiterctl show of a limiter that has it, captioned and worded
// as its row says: a new row cannot be left out of either. The peak limiter,
// which a limiter never reports, is in the report of its file.
void TestConfigReport::everyTableRowInReportAndShow()
{
    const QString venue = WriteVenueFile(QStringLiteral("venue.vrk"));
    QVERIFY(!venue.isEmpty());
    // The expected wording comes from a document loaded straight from the file, not from a
    // command's output. Load needs a device to load for, described here by hand: model 3, a
    // version one past SoftpanelAfterVersion, and the peak limiter feature.
    CConfigFile::Device device;
    device.model = 3;
    device.softwareVersion = CConfigFile::SoftpanelAfterVersion + 1;
    device.features = CConfigFile::PeakLimiterFeature;
    CLimiterDocument document;
    QCOMPARE(CConfigFile::Load(venue, device, document), CConfigFile::Ok);

    QVERIFY(StartSimulator(3));
    const Result load = Run({"load", venue, "--installer", Installer});
    QVERIFY2(load.exitCode == 0, qPrintable(load.err));
    const Result show = Run({"show"});
    QVERIFY2(show.exitCode == 0, qPrintable(show.err));
    QVERIFY(Run({"report", Path(QStringLiteral("limiter.pdf"))}).exitCode == 0);
    QVERIFY(Run({"report", Path(QStringLiteral("file.pdf")), "--from", venue}).exitCode == 0);
    // Layout is needed here because hasRow looks for a value directly after its caption.
    const QString fromLimiter = PdfText(Path(QStringLiteral("limiter.pdf")), true);
    const QString fromFile = PdfText(Path(QStringLiteral("file.pdf")), true);

    // The caption, then the value after white space, on one line.
    const auto hasRow = [](const QString& text, const QString& caption, const QString& value)
    {
        // Captions and values are escaped because they hold characters such as the point in 1.5
        // dB. The group at the end makes the value stop there, so 30 s is not found in a row that
        // reads 30 sec.
        const QRegularExpression row(QRegularExpression::escape(caption) + QStringLiteral("\\s+") +
                                         QRegularExpression::escape(value) + QStringLiteral("(\\s|$)"),
                                     QRegularExpression::MultilineOption);
        return row.match(text).hasMatch();
    };
    int reported = 0;
    int shown = 0;
    const std::vector<CConfigValues::Value>& all = CConfigValues::All();
    for (size_t i = 0; i < all.size(); ++i)
    {
        const CConfigValues::Value& v = all[i];
        const QString name = v.Name();
        // A range's highest is worded in its lowest's row, the row before it.
        if (v.part == CConfigValues::RangeHighest)
        {
            // The table must keep a range's two ends next to each other, lowest first. With -20
            // and 3 in the file the lowest's text is the whole range, "−20 dB to 3 dB", and the
            // highest's own text has to be its end.
            QVERIFY2(i > 0 && all[i - 1].part == CConfigValues::RangeLowest, qPrintable(name));
            QVERIFY2(
                CConfigRows::ReportText(all[i - 1], document).endsWith(CConfigRows::ReportText(v, document)),
                qPrintable(name));
            // The highest has no row of its own, so it is neither looked for nor counted.
            continue;
        }
        if (v.report.place > 0)
        {
            // Peak limiter rows are looked for in the report made from the file, all others in the
            // limiter's.
            const bool peak = qstrcmp(v.group, CConfigValues::GroupPeakLimiter) == 0;
            // A row without a report caption is printed under its general label.
            const QString caption = v.report.caption ? QString::fromLatin1(v.report.caption) : v.Label();
            QVERIFY2(hasRow(peak ? fromFile : fromLimiter, caption, CConfigRows::ReportText(v, document)),
                     qPrintable(name + QStringLiteral(": ") + caption + QLatin1Char(' ') +
                                CConfigRows::ReportText(v, document)));
            ++reported;
        }
        if (v.showCaption)
        {
            QVERIFY2(hasRow(show.out, QString::fromLatin1(v.showCaption), CConfigRows::ShowText(v, document)),
                     qPrintable(name + QStringLiteral(": ") + show.out));
            // Compared below with the lines of the Settings block, which ends at the first blank
            // line. Rows are separated by newlines, so n rows hold n - 1 of them, hence the 1
            // added there.
            ++shown;
        }
    }
    // The rows as laid out: no more than the table declares.
    QCOMPARE(QString(show.out)
                     .section(QStringLiteral("Settings:\n"), 1)
                     .section(QStringLiteral("\n\n"), 0, 0)
                     .count(QLatin1Char('\n')) +
                 1,
             shown);
    QVERIFY(reported > 0);
}

// Arguments that begin with @ stand for paths, which refused() fills in: Qt Test collects these
// rows before init has made the folder they lie in.
void TestConfigReport::refused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    QTest::newRow("no file") << QStringList{"report"} << 2 << "report needs the file to write";
    QTest::newRow("two files") << QStringList{"report", "a.pdf", "b.pdf"} << 2 << "takes no argument";
    QTest::newRow("from on show") << QStringList{"show", "--from", "a.vrk"} << 2
                                  << "--from does not apply to show";
    QTest::newRow("from and device") << QStringList{"report", "@out",     "--from",
                                                    "@venue", "--device", "hidraw0"}
                                     << 2 << "exclude each other";
    // No test creates this file, so the path leads nowhere.
    QTest::newRow("missing file") << QStringList{"report", "@out", "--from", "@nothing.vrk"} << 2
                                  << "Invalid Limiter configuration file";
    // The output file is also the input: it exists and can be read, but holds only the line that
    // refused() puts in it.
    QTest::newRow("not a configuration")
        << QStringList{"report", "@out", "--from", "@out"} << 2 << "Invalid Limiter configuration file";
    // The configuration is valid here, so the folder of the output is what fails, with exit code 1
    // where the other rows expect 2.
    QTest::newRow("missing folder") << QStringList{"report", "@no/such/folder/out.pdf", "--from", "@venue"}
                                    << 1 << "does not exist";
}

void TestConfigReport::refused()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    const QString venue = WriteVenueFile(QStringLiteral("venue.vrk"));
    QFile out(Path(QStringLiteral("out.pdf")));
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write("not a report\n") > 0);
    out.close();
    // QFETCH gave this test its own copy of the list, so it can be changed in place. The two whole
    // names are tried before the general case, which would turn @venue into a file called venue
    // without its extension; @nothing.vrk becomes nothing.vrk in the test's folder.
    for (QString& arg : args)
        if (arg == QLatin1String("@venue"))
            arg = venue;
        else if (arg == QLatin1String("@out"))
            arg = out.fileName();
        else if (arg.startsWith(QLatin1Char('@')))
            arg = Path(arg.mid(1));
    const Result r = Run(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(says), qPrintable(r.err));
    // A refused report leaves the file as it was.
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(out.readAll(), QByteArray("not a report\n"));
}

// The permit.pdf: 8,000 bytes on a 64 KiB disk with no page left. The
// report fails with the reason; the old file stays byte for byte.
void TestConfigReport::fullDiskKeepsTheOldReport()
{
    CSmallDisk disk;
    // Where the small disk cannot be mounted the test is skipped, with the reason, and does not
    // fail.
    if (!disk.IsMounted())
        QSKIP(qPrintable(disk.Reason()));
    // The configuration lies in the test's own folder, so on the full disk only the report needs
    // room.
    const QString venue = WriteVenueFile(QStringLiteral("venue.vrk"));
    const QString permit = disk.FilePath(QStringLiteral("permit.pdf"));
    const QByteArray old(8000, 'p');
    QFile file(permit);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    // Closing writes the old report out before the disk is filled; bytes still buffered might find
    // no room afterwards.
    file.close();
    // With pages of 4 KiB the disk has 16: the 8,000 bytes take two, and 14 more use up the rest.
    QVERIFY(disk.Fill(14));
    const Result r = Run({"report", permit, "--from", venue});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("No space left on device"), qPrintable(r.err));
    QVERIFY(!r.out.contains("written"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // An unfinished or temporary file left beside the old report would show up in this list.
    QCOMPARE(disk.Files(), QStringList{QStringLiteral("permit.pdf")});
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestConfigReport)
#include "tst_configreport.moc"

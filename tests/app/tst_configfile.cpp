// The window's Save and Open of a configuration file against the simulated
// limiter: the same bytes as limiterctl save and load, loading with Yes and No,
// the peak limiter's values, an invalid bypass that stops before any dialog,
// invalid and unwritable files.
#include "appfixture.h"
#include "cbypasspage.h"
#include "cbypasswidget.h"
#include "climiterctl.h"
#include "climitersettingspage.h"
#include "ctimeslotpage.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QtTest>

namespace
{
// A configuration unlike the simulator's own, every bypass one that its editor accepts.
QByteArray Crafted(int sanctionTime, int firstSlotMinutes)
{
    // Other tests edit this text by search and replace, for example model=VRK3TS, threshold=-2.5
    // or 2-enabled=false followed by a line end. A pattern that no longer matches leaves the file
    // valid without any error, so a changed line here means checking those patterns too.
    // sanctionTime becomes finalwarningtime, which the window shows in spinBoxSanctionTime. There
    // is no Peaklimiter group; tests that need one append PeakGroup.
    QByteArray f = "[Limiter]\nmodel=VRK3TS\nautodst=false\nthresholdrangemin=-20\nthresholdrangemax=3\n"
                   "outputrangemin=-35\noutputrangemax=-5\n"
                   "[Softpanel]\nenable=true\nmic=true\nbypass=false\nthreshold=-2.5\noutput=-1.5\n"
                   "[VRK3Settings]\nfilter=2\nresettime=45\nfinalwarningtime=" +
                   QByteArray::number(sanctionTime) + "\n[Timeslots]\n";
    // Seven days with three slots, and values that differ from day to day. Slot 0 starts at
    // firstSlotMinutes on all days, slot 1 at 420 + 15 per day, slot 2 at 840 + 15 per day, so day
    // 6 gets 510 and 930. The starts ascend as long as firstSlotMinutes is below 420. Levels are d
    // + 9s: 9 for 0-1-db and at most 6 + 18 = 24, inside the 0 to 31 that openNamesAdjustedValues
    // expects as the limits.
    for (int d = 0; d < 7; ++d)
        for (int s = 0; s < 3; ++s)
            f += QStringLiteral("%1-%2-time=%3\n%1-%2-db=%4\n")
                     .arg(d)
                     .arg(s)
                     .arg(s == 0 ? firstSlotMinutes : s * 420 + d * 15)
                     .arg(d + s * 9)
                     .toLatin1();
    // One bypass repeats yearly and one does not, and both end after they start. The second has
    // odd times, 18:30 to 02:15, so that a lost or swapped hour or minute shows in
    // openBeforeAnyLimiterKeepsTimes.
    f += "[Bypasses]\n0-enabled=true\n0-annualrepeat=true\n0-start=00-07-01_08:00\n0-end=00-07-02_20:00\n"
         "1-enabled=true\n1-annualrepeat=false\n1-start=25-07-12_18:30\n1-end=25-07-14_02:15\n";
    // Disabled bypasses have no start or end key, and the file still loads. The enabled key itself
    // must be there for all ten: "load cut short" in limiterctlRefusesFiles_data counts them as
    // missing.
    for (int i = 2; i < 10; ++i)
        f += QByteArray::number(i) + "-enabled=false\n";
    return f;
}

// Replaces what the file held before; loadWithNoThenYes relies on that to reuse one name for two
// configurations. QVERIFY returns from this helper and not from the calling test, so after a
// failed open the test is marked as failed but runs on. The content is on disk when the function
// returns, because the QFile closes as it goes out of scope.
void WriteFile(const QString& name, const QByteArray& content)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// A file that cannot be opened and an empty one both give an empty array. A comparison of two
// results therefore proves something only if one of them is known to have content.
QByteArray ReadFile(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs limiterctl inside the test process and returns its exit code. The list given to Run starts
// with the program name, as a command line does, so args holds just the command and its
// parameters. Normal output is dropped; error output is copied to pErr if the caller passed one.
int Ctl(const QStringList& args, QString* pErr = nullptr)
{
    QString out, err;
    QTextStream o(&out), e(&err);
    CLimiterCtl ctl(o, e);
    const int code = ctl.Run(QStringList{QStringLiteral("limiterctl")} + args);
    e.flush();
    if (pErr)
        *pErr = err;
    return code;
}

// The configuration commands of the trace since it was last cleared: settings
// entries, timeslot days and bypass records in their order, and the last value
// of each peak-limiter command.
QList<QByteArray> ConfigurationCommands(const CAppFixture& f)
{
    // The result is grouped by command code and not by time, so two traces compare equal even if
    // one program sends the bypasses before the timeslots. Within one code the order counts, and
    // so does the number of commands.
    QList<QByteArray> out;
    for (uint8_t code : {uint8_t(0x06), uint8_t(0x42), uint8_t(0x45)})
        for (const std::vector<uint8_t>& c : f.Commands(code))
            out << QByteArray(reinterpret_cast<const char*>(c.data()), int(c.size()));
    for (uint8_t code = 0x60; code <= 0x64; ++code)
    {
        // A peak-limiter command that was not sent gets the entry "none". The list thus ends in
        // five entries in the order 0x60 to 0x64, and a command sent by one program but not by the
        // other shows as a difference instead of shifting the entries after it.
        const std::vector<std::vector<uint8_t>> sent = f.Commands(code);
        out << (sent.empty()
                    ? QByteArray("none")
                    : QByteArray(reinterpret_cast<const char*>(sent.back().data()), int(sent.back().size())));
    }
    return out;
}

// Appended to Crafted, whose text ends with a line end, so the group header starts its own line.
// The threshold -0.05 and the trigger level 1.45 both have a 5 in the hundredths, where rounding
// to tenths has to pick a direction. The key threshold also exists in the Softpanel group;
// replacing "threshold=-2.5" leaves this one alone because the value differs.
const QByteArray PeakGroup = "[Peaklimiter]\nenable=true\nthreshold=-0.05\ntriggerlevel=1.45\nattacktime=77\n"
                             "releasetime=444\nreductionlevel=3.3\n";

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot ending in _data
// fills the rows for the test of the same name. Each test builds its own CAppFixture, so no test
// depends on what another one stored. The usual path is: write a file, prepare the answers to the
// coming dialogs, click, wait until idle, then compare the status text, the fields and the
// simulator.
class TestConfigFileWindow : public QObject
{
    Q_OBJECT

private slots:
    void sameBytesAsLimiterctl();
    void loadWithNoThenYes();
    void openSendsPeakLimiterOnlyWithYes();
    void openRefusesFileOfOtherScale_data();
    void openRefusesFileOfOtherScale();
    void storeRefusedBeforeAnyWrite();
    void openBeforeAnyLimiterKeepsTimes();
    void sameCommandsAsLimiterctl_data();
    void sameCommandsAsLimiterctl();
    void invalidBypassStopsBeforeAnyDialog();
    void unwritableFile();
    void refusedFileStaysAsItWas();
    void limiterctlRefusesFiles_data();
    void limiterctlRefusesFiles();
    void limiterctlLoadsTheNameItSaved();
    void invalidFile();
    void openNamesAdjustedValues();
    void compareWithFile();

private:
    // Brings the window to the state in which Save and Open can be clicked: connected, unlocked
    // and idle. The installer name is prepared before the click, because the click is what asks
    // for it; the same name is later expected in the Saved group and in the simulator's userName.
    // The final isEnabled check matters because click() on a disabled button does nothing, and a
    // test would go on without its action. The simulator must be running before the call.
    static bool Connect(CAppFixture& f)
    {
        f.CreateWindow();
        if (!f.WaitConnected())
            return false;
        f.Window()->Prompts().PrepareText(QStringLiteral("Window Tester"));
        f.Find<QPushButton>("pushButtonUnlock")->click();
        return f.WaitIdle() && f.Find<QPushButton>("pushButtonExportToFile")->isEnabled();
    }
};

void TestConfigFileWindow::sameBytesAsLimiterctl()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    const QString crafted = f.Root() + "/crafted.vrk";
    WriteFile(crafted, Crafted(25, 60));
    // Both limiterctl runs finish before the window is created, so the two programs do not need
    // the limiter at the same time. The window then reads the state that tool.vrk was saved from.
    QCOMPARE(Ctl({"load", crafted, "--installer", "Jane"}), 0);
    QCOMPARE(Ctl({"save", f.Root() + "/tool.vrk"}), 0);

    QVERIFY(Connect(f));
    f.Window()->Prompts().PrepareFileName(f.Root() + "/window"); // ".vrk" is added
    f.Find<QPushButton>("pushButtonExportToFile")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QString("Limiter configuration has been saved successfully."));
    QCOMPARE(f.StatusStyle(), QString());
    QByteArray window = ReadFile(f.Root() + "/window.vrk");
    // Shows that the window's file exists and holds the crafted sanction time. Without it, the
    // byte comparison below could not tell two good files from two unreadable ones, which ReadFile
    // both returns as empty.
    QVERIFY(window.contains("finalwarningtime=25"));
    // The dialog suggested model, serial number and date; the file says who saved it, from which limiter.
    const QString serial = f.Window()->Link().Identity().SerialNumberText();
    const QString date = QDate::currentDate().toString(Qt::ISODate);
    QVERIFY2(f.Window()->Prompts().LastSuggestion().endsWith(QString("/VRK3TS_%1_%2.vrk").arg(serial, date)),
             qPrintable(f.Window()->Prompts().LastSuggestion()));
    // The pattern covers the whole group with its closing blank line, so that removing it leaves
    // no gap in the text. The time of day is matched by form alone: eight characters such as
    // 14:05:09, then Z or an offset such as +02:00. The serial number is escaped so that its
    // characters are matched literally.
    const QRegularExpression savedGroup(
        QString("\\[Saved\\]\ninstaller=Window Tester\nserial=%1\ntime=%2T[0-9:]{8}(Z|[+-][0-9:]{5})\n\n")
            .arg(QRegularExpression::escape(serial), date));
    QString text = QString::fromUtf8(window);
    // Checked before the removal: remove() does nothing if the pattern does not match, and the
    // byte comparison would then fail without pointing at the Saved group.
    QVERIFY2(text.contains(savedGroup), window.constData());
    // Besides that group, the bytes limiterctl writes.
    text.remove(savedGroup);
    QCOMPARE(text.toUtf8(), ReadFile(f.Root() + "/tool.vrk"));

    // Open names where the file came from; the record is no part of the configuration.
    f.Window()->Prompts().PrepareFileName(f.Root() + "/window.vrk");
    // With No the file is read into the fields but not stored, which is enough to see the text of
    // the question.
    f.Window()->Prompts().PrepareButton(QMessageBox::No);
    f.Find<QPushButton>("pushButtonImportFromFile")->click();
    QVERIFY(f.WaitIdle());
    // The question shows the date in the long format of the current locale, not in the ISO form of
    // the file, so the expected text is built with the same QLocale call.
    QVERIFY2(f.Window()->Prompts().LastQuestion().startsWith(
                 QString("The file was saved on %1 ")
                     .arg(QLocale().toString(QDate::currentDate(), QLocale::LongFormat))),
             qPrintable(f.Window()->Prompts().LastQuestion()));
    QVERIFY(f.Window()->Prompts().LastQuestion().contains(
        QString(" from the limiter VRK3TS %1 by Window Tester.").arg(serial)));
    // The file holds what the limiter holds, so opening it leaves nothing to store. The additional
    // Saved group must not count as an edit.
    QVERIFY(!f.Window()->Link().Limiter().HasUnstoredEdits());
}

// A file saved from the limiter loads back: No leaves it in the fields, Yes stores it.
void TestConfigFileWindow::loadWithNoThenYes()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    const QString crafted = f.Root() + "/crafted.vrk";
    WriteFile(crafted, Crafted(25, 60));
    QCOMPARE(Ctl({"load", crafted, "--installer", "Jane"}), 0);
    QCOMPARE(Ctl({"save", f.Root() + "/saved.vrk"}), 0);
    // The target state is recorded, then a different configuration (12 s, first slot at 120) is
    // loaded over it. The limiter and saved.vrk now disagree, which makes both halves of the test
    // meaningful.
    const CSimHeld saved = f.Simulator()->Held();
    WriteFile(crafted, Crafted(12, 120));
    QCOMPARE(Ctl({"load", crafted, "--installer", "Jane"}), 0);
    // If the two states were equal, the comparison after Yes would pass even if nothing had been
    // stored.
    QVERIFY(f.Simulator()->Held() != saved);

    QVERIFY(Connect(f));
    QSpinBox* pSanction = f.Find<QSpinBox>("spinBoxSanctionTime");
    QCOMPARE(pSanction->value(), 12);
    // The limiterctl loads above are already in the trace, so the counts are compared with these
    // starting values and not with zero.
    const int settingWrites = f.CommandCount(0x06);
    const int timeslotCommits = f.CommandCount(0x43);
    const int bypassCommits = f.CommandCount(0x46);
    MainWindow& host = *f.Window();
    host.Prompts().PrepareFileName(f.Root() + "/saved.vrk");
    host.Prompts().PrepareButton(QMessageBox::No);
    f.Find<QPushButton>("pushButtonImportFromFile")->click();
    QVERIFY(f.WaitIdle());
    // Zero means that both prepared answers were used: the file dialog and the question did
    // appear.
    QCOMPARE(host.Prompts().PreparedCount(), 0);
    // The fields now show the file's 25 s and 60 minutes while the limiter still holds 12 s and
    // 120, as the unchanged command counts below confirm.
    QCOMPARE(pSanction->value(), 25);
    QCOMPARE(f.Window()->findChild<CTimeslotPage*>()->Table().Slot(0, 0).nStart, 60);
    QCOMPARE(f.CommandCount(0x06), settingWrites);
    QCOMPARE(f.CommandCount(0x43), timeslotCommits);
    QCOMPARE(f.CommandCount(0x46), bypassCommits);

    // The same file again, although the fields already show it. Yes has to store everything,
    // whatever the fields held before.
    host.Prompts().PrepareFileName(f.Root() + "/saved.vrk");
    host.Prompts().PrepareButton(QMessageBox::Yes);
    f.Find<QPushButton>("pushButtonImportFromFile")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QString("All limiter settings programmed successfully."));
    QVERIFY(f.Simulator()->Held() == saved);
    // Held() equals the state stored under the name Jane although the window stores as Window
    // Tester, so the name is checked separately through State().
    QCOMPARE(QString::fromStdString(f.Simulator()->State().userName), QString("Window Tester"));
}

// Open fills the fields without a live command; with No the limiter goes on
// as it was, with Yes every peak-limiter value of the file reaches it; Save
// writes them back.
void TestConfigFileWindow::openSendsPeakLimiterOnlyWithYes()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    const QString crafted = f.Root() + "/peak.vrk";
    WriteFile(crafted, Crafted(25, 60) + PeakGroup);
    QVERIFY(Connect(f));
    MainWindow& host = *f.Window();
    // Cleared after Connect, because connecting and unlocking send commands of their own. From
    // here on a count of zero means that Open sent nothing of that code.
    f.Simulator()->ClearTrace();
    const CSimHeld before = f.Simulator()->Held();
    host.Prompts().PrepareFileName(crafted);
    host.Prompts().PrepareButton(QMessageBox::No);
    f.Find<QPushButton>("pushButtonImportFromFile")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(host.Prompts().PreparedCount(), 0);
    QCOMPARE(f.Find<QSpinBox>("spinBoxSanctionTime")->value(), 25);
    // Covers the settings entries (0x06), timeslot days (0x42), bypass records (0x45) and the
    // peak-limiter values (0x60 to 0x64), among others. The failure message gives the code in
    // hexadecimal, since the loop alone would not tell which one was sent.
    for (uint8_t code : {0x06, 0x21, 0x42, 0x45, 0x50, 0x51, 0x52, 0x60, 0x61, 0x62, 0x63, 0x64})
        QVERIFY2(f.CommandCount(code) == 0, qPrintable(QString::number(code, 16)));
    QVERIFY(f.Simulator()->Held() == before);

    host.Prompts().PrepareFileName(crafted);
    host.Prompts().PrepareButton(QMessageBox::Yes);
    f.Find<QPushButton>("pushButtonImportFromFile")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QString("All limiter settings programmed successfully."));
    // Levels arrive in tenths: 3.3 becomes 33, and -0.05 is -0.5 tenths and becomes -1. The attack
    // time arrives as the file has it, and the release time has 0x8000 set on top of its value:
    // 444 is 0x01BC and arrives as 0x81BC.
    const CSimDeviceState s = f.Simulator()->State();
    QCOMPARE(int(s.peakThresholdOffset), -1); // -0.05 rounds away from zero
    QCOMPARE(int(s.peakTriggerLevel), 15);    // 1.45 on its decimal digits, not 14
    QCOMPARE(int(s.peakAttackTime), 77);
    QCOMPARE(int(s.peakReleaseTime), 0x8000 | 444);
    QCOMPARE(int(s.peakReductionLevel), 33);

    host.Prompts().PrepareFileName(f.Root() + "/back.vrk");
    f.Find<QPushButton>("pushButtonExportToFile")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QString("Limiter configuration has been saved successfully."));
    // The saved file holds what the limiter took and not the original text: -1 and 15 tenths come
    // back as -0.1 and 1.5, where the opened file had -0.05 and 1.45. The release time comes back
    // as 444, without the 0x8000.
    QSettings back(f.Root() + "/back.vrk", QSettings::IniFormat);
    QCOMPARE(back.value("Peaklimiter/threshold").toDouble(), -0.1);
    QCOMPARE(back.value("Peaklimiter/triggerlevel").toDouble(), 1.5);
    QCOMPARE(back.value("Peaklimiter/attacktime").toInt(), 77);
    QCOMPARE(back.value("Peaklimiter/releasetime").toInt(), 444);
    QCOMPARE(back.value("Peaklimiter/reductionlevel").toDouble(), 3.3);
}

// One file stored by limiterctl load and by the window's Open with Yes sends
// the same configuration bytes; levels with a hundredths digit of 5 round
// half away from zero on their decimal digits in both.
void TestConfigFileWindow::sameCommandsAsLimiterctl_data()
{
    // Each row swaps one line of the crafted file; empty arrays mean that the file is used as it
    // is.
    QTest::addColumn<QByteArray>("replace");
    QTest::addColumn<QByteArray>("with");
    QTest::addColumn<int>("threshold"); // entry 8, tenths

    // The threshold column is what entry 8 must hold after either program's store. -12.35 is
    // -123.5 tenths and becomes -124; 1.45 is 14.5 tenths and becomes 15. The sound level row
    // leaves the threshold at -25, so its own rounding is checked through the comparison of the
    // two command lists.
    QTest::newRow("as crafted") << QByteArray() << QByteArray() << -25;
    QTest::newRow("threshold -12.35")
        << QByteArray("threshold=-2.5") << QByteArray("threshold=-12.35") << -124;
    QTest::newRow("threshold 1.45") << QByteArray("threshold=-2.5") << QByteArray("threshold=1.45") << 15;
    QTest::newRow("sound level -1.25") << QByteArray("output=-1.5") << QByteArray("output=-1.25") << -25;
}

void TestConfigFileWindow::sameCommandsAsLimiterctl()
{
    QFETCH(QByteArray, replace);
    QFETCH(QByteArray, with);
    QFETCH(int, threshold);
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    QByteArray content = Crafted(25, 60) + PeakGroup;
    // An empty pattern marks the row that changes nothing, so no replacement is tried for it.
    if (!replace.isEmpty())
        content.replace(replace, with);
    const QString file = f.Root() + "/same.vrk";
    WriteFile(file, content);

    f.Simulator()->ClearTrace();
    QString err;
    // The installer is the name that Connect types into the window, so the two stores get the same
    // input.
    QVERIFY2(Ctl({"load", file, "--installer", "Window Tester"}, &err) == 0, qPrintable(err));
    // Has to be taken before the trace is cleared for the window's turn, since it is the reference
    // for the comparison at the end.
    const QList<QByteArray> tool = ConfigurationCommands(f);
    // Settings values are unsigned 16-bit numbers, so a negative threshold is compared in two's
    // complement: -25 is 65511 and -124 is 65412.
    QCOMPARE(f.Simulator()->State().settings[8].value, uint16_t(int16_t(threshold)));

    QVERIFY(Connect(f));
    // Removes limiterctl's commands and those of connecting. The limiter already holds the file's
    // values at this point, so the comparison also requires the window to send values that do not
    // change anything.
    f.Simulator()->ClearTrace();
    MainWindow& host = *f.Window();
    host.Prompts().PrepareFileName(file);
    host.Prompts().PrepareButton(QMessageBox::Yes);
    f.Find<QPushButton>("pushButtonImportFromFile")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QString("All limiter settings programmed successfully."));
    QCOMPARE(ConfigurationCommands(f), tool);
    QCOMPARE(f.Simulator()->State().settings[8].value, uint16_t(int16_t(threshold)));
}

void TestConfigFileWindow::invalidBypassStopsBeforeAnyDialog()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    const QString crafted = f.Root() + "/crafted.vrk";
    // The file counts bypasses from 0, so 2-enabled belongs to bypass 3. Its end, 1 August 10:00,
    // lies a day before its start. The pattern includes the line end and occurs once.
    QByteArray content = Crafted(25, 60);
    // Bypass 3 runs backwards; bypasses 1 and 2 are valid.
    content.replace("2-enabled=false\n", "2-enabled=true\n2-start=25-08-02_10:00\n2-end=25-08-01_10:00\n");
    WriteFile(crafted, content);
    QVERIFY(Connect(f));
    MainWindow& host = *f.Window();
    host.Prompts().PrepareFileName(crafted);
    // Open with No is the way to get the faulty bypass into the editors without the limiter being
    // involved. The check under test is the one that Save makes on those editors.
    host.Prompts().PrepareButton(QMessageBox::No);
    f.Find<QPushButton>("pushButtonImportFromFile")->click();
    QVERIFY(f.WaitIdle());

    const QByteArray before = ReadFile(crafted);
    // Two answers are prepared, but Save is expected to use just the first. The file name that
    // remains is the proof that the message came instead of the file dialog, not before it.
    host.Prompts().PrepareButton(QMessageBox::Ok); // the critical message
    host.Prompts().PrepareFileName(f.Root() + "/never.vrk");
    f.Find<QPushButton>("pushButtonExportToFile")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(host.Prompts().PreparedCount(), 1); // no file dialog
    QVERIFY(!QFile::exists(f.Root() + "/never.vrk"));
    QCOMPARE(ReadFile(crafted), before);
    // Drops the file name that was left over on purpose.
    host.Prompts().ClearPrepared();
}

void TestConfigFileWindow::unwritableFile()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    const QString crafted = f.Root() + "/crafted.vrk";
    WriteFile(crafted, Crafted(25, 60));
    // Gives the limiter, and with it the fields, bypasses that the editors accept, so that Save
    // gets past the check shown in invalidBypassStopsBeforeAnyDialog and reaches the writing.
    QCOMPARE(Ctl({"load", crafted, "--installer", "Jane"}), 0);
    // A plain file stands where the path needs a directory, so venue.vrk cannot be created. Unlike
    // a directory without write permission, this also fails for a test run as root.
    WriteFile(f.Root() + "/plain", "x");
    QVERIFY(Connect(f));
    f.Window()->Prompts().PrepareFileName(f.Root() + "/plain/venue.vrk");
    f.Find<QPushButton>("pushButtonExportToFile")->click();
    QVERIFY(f.WaitIdle());
    QVERIFY2(f.StatusText().startsWith("Limiter configuration has not been saved"),
             qPrintable(f.StatusText()));
    QCOMPARE(f.StatusStyle(), QString("color: red;"));
}

// Saving over a file that is no configuration file leaves it as it was and says why, in red.
void TestConfigFileWindow::refusedFileStaysAsItWas()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    const QString crafted = f.Root() + "/crafted.vrk";
    WriteFile(crafted, Crafted(25, 60));
    QCOMPARE(Ctl({"load", crafted, "--installer", "Jane"}), 0);
    const QString keep = f.Root() + "/keep.vrk";
    // Neither a group header nor a key with a value, so the existing file is rejected at its first
    // line.
    WriteFile(keep, "precious\n");
    QVERIFY(Connect(f));
    f.Window()->Prompts().PrepareFileName(keep);
    f.Find<QPushButton>("pushButtonExportToFile")->click();
    QVERIFY(f.WaitIdle());
    QVERIFY2(f.StatusText().startsWith("Limiter configuration has not been saved") &&
                 f.StatusText().contains("line 1"),
             qPrintable(f.StatusText()));
    QCOMPARE(f.StatusStyle(), QString("color: red;"));
    // The existing file has to be judged before it is opened for truncation; otherwise its content
    // would be gone by the time Save refuses.
    QCOMPARE(ReadFile(keep), QByteArray("precious\n"));
}

// limiterctl refuses a file that does not read, names why, and writes nothing;
// saving over a file that is no configuration file leaves it as it was.
void TestConfigFileWindow::limiterctlRefusesFiles_data()
{
    // In the rows, a refused load is expected to end with exit code 2 and a refused save with 1.
    // The last column is the part of the error text that names the cause: a key where a value is
    // wrong, a line number where the text does not parse.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    // The doubled backslashes put escape sequences into the file as text, the form in which
    // QSettings writes types that have no plain notation in an INI file.
    QTest::newRow("load variant") << "load"
                                  << QByteArray(
                                         "[Limiter]\nmodel=VRK3TS\n"
                                         "thresholdrangemin=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n")
                                  << 2 << "Limiter/thresholdrangemin";
    QTest::newRow("load open group") << "load" << QByteArray("[Limiter]\nmodel=VRK3TS\n[x\n") << 2
                                     << "line 3";
    QByteArray cut = Crafted(25, 60); // in half: up to Sunday's last start time, "6-2-time=93"
    // "6-2-time=" has 9 characters, and 2 more keep the first two digits of 930. The remaining 93
    // is a valid number, so the damage shows by the missing keys and not by this line.
    cut.truncate(cut.indexOf("6-2-time=") + 11);
    // Eleven keys are gone: 6-2-db and the enabled keys of the ten bypasses. The message names one
    // and counts the other ten.
    QTest::newRow("load cut short")
        << "load" << cut << 2 << "file.vrk is incomplete: Bypasses/0-enabled and 10 more keys are missing";
    QTest::newRow("load bypass without date")
        << "load" << QByteArray(Crafted(25, 60)).replace("25-07-12_18:30", "99-99-99_99:99") << 2
        << "Bypasses/1-start";
    QTest::newRow("save precious") << "save" << QByteArray("precious\n") << 1 << "line 1";
    // The length is given because the data contains zero bytes, at which the constructor would
    // otherwise stop. The E is written as \x45 because a hexadecimal escape takes all digits that
    // follow, and \x7fE would be read as one number.
    QTest::newRow("save binary") << "save" << QByteArray("\x7f\x45LF\x02\x01\x01\x00\x00\x00", 10) << 1
                                 << "line 1";
}

void TestConfigFileWindow::limiterctlRefusesFiles()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, content);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    const QString crafted = f.Root() + "/crafted.vrk";
    WriteFile(crafted, Crafted(25, 60));
    // Puts a known configuration other than the simulator's own into the limiter, so that a
    // partial write or a reset to defaults would change Held().
    QCOMPARE(Ctl({"load", crafted, "--installer", "Jane"}), 0);
    const CSimHeld before = f.Simulator()->Held();
    const QString file = f.Root() + "/file.vrk";
    WriteFile(file, content);
    QStringList args{command, file};
    // The load command is given the installer's name; save is called without it.
    if (command == QLatin1String("load"))
        args << "--installer"
             << "Jane";
    QString err;
    QCOMPARE(Ctl(args, &err), exitCode);
    QVERIFY2(err.contains(says), qPrintable(err));
    // Both checks run for both commands: a refused load must not change the limiter, and a refused
    // save must not change the file.
    QVERIFY(f.Simulator()->Held() == before);
    QCOMPARE(ReadFile(file), content);
}

// "save venue" writes venue.vrk; "load venue" finds it.
void TestConfigFileWindow::limiterctlLoadsTheNameItSaved()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    const QString crafted = f.Root() + "/crafted.vrk";
    WriteFile(crafted, Crafted(25, 60));
    QCOMPARE(Ctl({"load", crafted, "--installer", "Jane"}), 0);
    // No suffix in either call. The save has to create venue.vrk, and the load, given the same
    // argument, has to end with exit code 0.
    QCOMPARE(Ctl({"save", f.Root() + "/venue"}), 0);
    QVERIFY(QFile::exists(f.Root() + "/venue.vrk"));
    QString err;
    QCOMPARE(Ctl({"load", f.Root() + "/venue", "--installer", "Jane"}, &err), 0);
}

void TestConfigFileWindow::invalidFile()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    QVERIFY(Connect(f));
    const QString bad = f.Root() + "/bad.vrk";
    // The right name in lower case: model names are compared with regard to case.
    WriteFile(bad, QByteArray(Crafted(25, 60)).replace("model=VRK3TS", "model=vrk3ts"));
    QSpinBox* pSanction = f.Find<QSpinBox>("spinBoxSanctionTime");
    const int sanction = pSanction->value();
    // Qt's own type encodings are no value of this file (this one once crashed Open).
    const QString variant = f.Root() + "/variant.vrk";
    WriteFile(variant,
              "[Limiter]\nmodel=VRK3TS\nthresholdrangemin=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n");
    // A file cut at a line end is refused, not read with zeros and disabled bypasses.
    const QString cut = f.Root() + "/cut.vrk";
    // The cut falls just before day 3, so all remaining lines are complete and parse well. Missing
    // keys are the one sign that the file is not whole, unlike the cut in the middle of a number
    // in limiterctlRefusesFiles_data.
    const QByteArray crafted = Crafted(25, 60);
    WriteFile(cut, crafted.left(crafted.indexOf("3-0-time=")));
    for (const QString& name : {bad, f.Root() + "/missing.vrk", variant, cut})
    {
        f.Window()->Prompts().PrepareFileName(name);
        f.Window()->Prompts().PrepareButton(QMessageBox::Ok); // the message with the reason
        // A trap for a wrong path: if Open asked its question after all, this Yes would be used,
        // the file would be stored and the count below would be 0 instead of 1.
        f.Window()->Prompts().PrepareButton(QMessageBox::Yes);
        f.Find<QPushButton>("pushButtonImportFromFile")->click();
        QVERIFY(f.WaitIdle());
        // The reason is shown, not only logged.
        QVERIFY2(f.StatusText().startsWith("Invalid Limiter configuration file! (") &&
                     f.StatusText().size() > 40,
                 qPrintable(f.StatusText()));
        QCOMPARE(f.StatusStyle(), QString("color: red;"));
        QCOMPARE(f.Window()->Prompts().PreparedCount(), 1); // no question
        // The unused Yes must go before the next round, where it would otherwise be mixed with the
        // newly prepared answers.
        f.Window()->Prompts().ClearPrepared();
    }
    // Checked once after all four files: none of them changed the field. The command count can be
    // compared with zero here because no limiterctl load ran before, and connecting and unlocking
    // send no 0x06.
    QCOMPARE(pSanction->value(), sanction);
    QCOMPARE(f.CommandCount(0x06), 0);
}

// Values beyond their limits are named in the question, before anything is stored.
void TestConfigFileWindow::openNamesAdjustedValues()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    QVERIFY(Connect(f));
    const QString file = f.Root() + "/adjusted.vrk";
    // The line end in the pattern makes sure that the whole value is replaced. 99 is above the
    // highest level 31, while the rest of the file stays valid, so exactly one adjustment is to be
    // reported.
    WriteFile(file, QByteArray(Crafted(25, 60)).replace("0-1-db=9\n", "0-1-db=99\n"));
    const int settingWrites = f.CommandCount(0x06);
    MainWindow& host = *f.Window();
    host.Prompts().PrepareFileName(file);
    host.Prompts().PrepareButton(QMessageBox::No);
    f.Find<QPushButton>("pushButtonImportFromFile")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(host.Prompts().PreparedCount(), 0);
    const QString question = host.Prompts().LastQuestion();
    // The text is checked at both ends: the list of adjusted values with the old text, the limits
    // and the new value comes first, and the question about storing stays last.
    QVERIFY2(question.startsWith("These values of the file lie outside what the limiter takes and have been "
                                 "adjusted:\nTimeslots/0-1-db \"99\" lies outside 0 to 31 (Timeslots/0-1-db "
                                 "is now 31)\n\n") &&
                 question.endsWith("Do you want to store all settings in the limiter now?"),
             qPrintable(question));
    // The adjusted value is in the table already, although the answer was No; what No prevents is
    // the sending.
    QCOMPARE(int(f.Window()->findChild<CTimeslotPage*>()->Table().Slot(0, 1).nLevel), 31);
    QCOMPARE(f.CommandCount(0x06), settingWrites);
}

void TestConfigFileWindow::openRefusesFileOfOtherScale_data()
{
    // The limiter is given by its model code, 3 for VRK3TS and 4 for ROVIVIV, and the file by the
    // model name in its text. The two rows cover both directions.
    QTest::addColumn<int>("limiter");
    QTest::addColumn<QByteArray>("fileModel");
    QTest::newRow("ROVIVIV file, VRK3TS") << 3 << QByteArray("ROVIVIV");
    QTest::newRow("VRK3TS file, ROVIVIV") << 4 << QByteArray("VRK3TS");
}

// The lock model's levels are 120 dB apart from the others': its files and
// theirs are refused on each other, with both models named, before any field
// changes or anything is sent.
void TestConfigFileWindow::openRefusesFileOfOtherScale()
{
    QFETCH(int, limiter);
    QFETCH(QByteArray, fileModel);
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(limiter)));
    const QString file = f.Root() + "/other.vrk";
    WriteFile(file, Crafted(25, 60).replace("model=VRK3TS", "model=" + fileModel));
    QVERIFY(Connect(f));
    QSpinBox* pSanction = f.Find<QSpinBox>("spinBoxSanctionTime");
    const int sanction = pSanction->value();
    // Cleared after Connect, so that the zero counts at the end speak of Open alone.
    f.Simulator()->ClearTrace();
    MainWindow& host = *f.Window();
    host.Prompts().PrepareFileName(file);
    host.Prompts().PrepareButton(QMessageBox::Ok); // the message
    // Stays unused if the file is refused. If the question came up, this Yes would store levels of
    // the wrong scale, and the checks below would catch it.
    host.Prompts().PrepareButton(QMessageBox::Yes);
    f.Find<QPushButton>("pushButtonImportFromFile")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(host.Prompts().PreparedCount(), 1); // no question
    host.Prompts().ClearPrepared();
    const QString limiterName = limiter == 4 ? "ROVIVIV" : "VRK3TS";
    QCOMPARE(f.StatusText(), QString("A %1 file cannot be stored into a %2: the two measure levels on "
                                     "different scales.")
                                 .arg(QString::fromLatin1(fileModel), limiterName));
    QCOMPARE(f.StatusStyle(), QString("color: red;"));
    QCOMPARE(pSanction->value(), sanction);
    for (uint8_t code : {0x06, 0x21, 0x42, 0x45, 0x50, 0x51, 0x52, 0x60, 0x64})
        QVERIFY2(f.CommandCount(code) == 0, qPrintable(QString::number(code, 16)));
}

// A value that the limiter's own settings list does not allow stops the store
// before its first write, the installer's name included, and says what range
// the value must lie in.
void TestConfigFileWindow::storeRefusedBeforeAnyWrite()
{
    CAppFixture f;
    CSimConfig config = CAppFixture::ConfigForModel(3);
    // Lets the simulator report -30 to 10 as the range of entry 6. The crafted file asks for -35
    // to -5: the upper end fits, the lower one is 5 dB too low, and that is enough to refuse the
    // whole store.
    config.settingRanges.push_back({6, -30, 10});
    QVERIFY(f.StartSimulator(config));
    const QString file = f.Root() + "/narrow.vrk";
    WriteFile(file, Crafted(25, 60));
    QVERIFY(Connect(f));
    const CSimHeld before = f.Simulator()->Held();
    f.Simulator()->ClearTrace();
    MainWindow& host = *f.Window();
    host.Prompts().PrepareFileName(file);
    // Yes is given, so the user did agree; what stops the store is the range check alone.
    host.Prompts().PrepareButton(QMessageBox::Yes);
    f.Find<QPushButton>("pushButtonImportFromFile")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QString("Nothing was stored: the sound level range -35 to -5 dB must lie within "
                                     "-30 to 10 dB, as the limiter reports for entry 6."));
    QCOMPARE(f.StatusStyle(), QString("color: red;"));
    // Besides the codes of the other lists this one has 0x43 and 0x46, which loadWithNoThenYes
    // counts as the commits of timeslots and bypasses. Neither data nor a commit may be sent.
    for (uint8_t code : {0x06, 0x21, 0x42, 0x43, 0x45, 0x46, 0x50, 0x51, 0x52, 0x60, 0x64})
        QVERIFY2(f.CommandCount(code) == 0, qPrintable(QString::number(code, 16)));
    QVERIFY(f.Simulator()->Held() == before);
    // A refused store leaves the window unlocked, so the value can be corrected without unlocking
    // again.
    QVERIFY(!f.Window()->IsLocked());
}

// Without a limiter read there is no date-only calendar: the file's times are
// shown and checked, and come back as they were read.
void TestConfigFileWindow::openBeforeAnyLimiterKeepsTimes()
{
    CAppFixture f;
    // No simulator is started and no connection awaited, so the window has read no model when the
    // file is opened.
    f.CreateWindow();
    const QString file = f.Root() + "/times.vrk";
    WriteFile(file, Crafted(25, 60));
    MainWindow& host = *f.Window();
    host.Prompts().PrepareFileName(file);
    host.Prompts().PrepareButton(QMessageBox::No);
    // Called directly instead of through the button, since Connect, which makes sure that the
    // buttons can be clicked, needs a limiter. Both the file dialog and the question are still
    // expected.
    host.OpenConfigurationFile();
    QCOMPARE(host.Prompts().PreparedCount(), 0);
    // Editors are counted from 0 like the records in the file, so this is 1-start=25-07-12_18:30
    // and 1-end=25-07-14_02:15. Its minutes are not zero, so a calendar that kept only dates or
    // full hours would fail here.
    CBypassWidget* pEditor = f.Window()->findChild<CBypassPage*>()->Editor(1);
    QVERIFY(pEditor->WithTime());
    CBypassEntry entry;
    QVERIFY(pEditor->GetEntry(entry));
    QCOMPARE(int(entry.m_Start.hour), 18);
    QCOMPARE(int(entry.m_Start.minute), 30);
    QCOMPARE(int(entry.m_End.hour), 2);
    QCOMPARE(int(entry.m_End.minute), 15);
}

// Creates the application object and runs the test class. The moc include below is needed because
// the class with Q_OBJECT is declared in a .cpp file; member functions may still be defined after
// it.
QTEST_MAIN(TestConfigFileWindow)
#include "tst_configfile.moc"

// Compare with file reads the limiter, names what differs, and writes nothing.
void TestConfigFileWindow::compareWithFile()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    const QString stored = f.Root() + "/stored.vrk";
    WriteFile(stored, Crafted(25, 60));
    QCOMPARE(Ctl({"load", stored, "--installer", "Jane"}), 0);
    const QString other = f.Root() + "/other.vrk";
    WriteFile(other, Crafted(26, 60));
    // The window is connected but not unlocked, unlike in Connect: comparing must work in a locked
    // window, as it changes nothing.
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    const CSimHeld before = f.Simulator()->Held();
    MainWindow& host = *f.Window();

    // For equal configurations no button is prepared, as the result is expected in the status bar
    // alone.
    host.Prompts().PrepareFileName(stored);
    f.Find<QPushButton>("pushButtonCompareWithFile")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QString("The limiter holds what %1 holds.").arg(stored));

    host.Prompts().PrepareFileName(other);
    // stored.vrk and other.vrk differ in one argument of Crafted, 25 against 26, so the list must
    // have one entry and the status must name Sanction time alone.
    host.Prompts().PrepareButton(QMessageBox::Ok); // the list of differences
    f.Find<QPushButton>("pushButtonCompareWithFile")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(host.Prompts().PreparedCount(), 0);
    QCOMPARE(f.StatusText(), QString("The limiter does not hold what %1 holds: Sanction time.").arg(other));
    // The list speaks the window's words and units, not the file's keys.
    QVERIFY2(host.Prompts().LastQuestion().endsWith("\n\nSanction time: file 26 s, limiter 25 s"),
             qPrintable(host.Prompts().LastQuestion()));

    const QString broken = f.Root() + "/broken.vrk";
    // The third line opens a group without closing it. Compare reports this with the same words as
    // Open, but here no answer is prepared for a message box.
    WriteFile(broken, "[Limiter]\nmodel=VRK3TS\n[x\n");
    host.Prompts().PrepareFileName(broken);
    f.Find<QPushButton>("pushButtonCompareWithFile")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(
        f.StatusText(),
        QString("Invalid Limiter configuration file! (%1: line 3 is no group name in brackets)").arg(broken));
    QCOMPARE(f.StatusStyle(), QString("color: red;"));
    // Taken once after all three comparisons, the equal, the different and the failed one.
    QVERIFY(f.Simulator()->Held() == before);
}

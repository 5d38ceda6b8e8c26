// What the limiter holds against what the window edits, with the real window
// and a simulated limiter: an edit made while a store runs stays an edit, a
// file opened and not stored is marked, Discard sends live values back, the
// Welcome page shows the record the store wrote, and the installer's name is
// written once per unlock.

#include "appfixture.h"
#include "cconfigurationpage.h"
#include "ceditmarks.h"
#include "climiterctl.h"
#include "ctimeslotpage.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

namespace
{
const uint8_t CmdSetUserdata = 0x21;
const uint8_t CmdWriteBypass = 0x45;

CConfigurationPage* PageOf(CAppFixture& f, const QString& tab)
{
    for (CConfigurationPage* pPage : f.Window()->findChildren<CConfigurationPage*>())
    {
        if (pPage->TabButtonName() == tab)
            return pPage;
    }
    return nullptr;
}

// A VRK3TS; slow: every report costs 25 ms, so a store runs long enough to edit meanwhile.
bool ConnectAndUnlock(CAppFixture& f, bool Slow, const QString& Installer = QStringLiteral("Edit Tester"))
{
    CSimConfig config = CAppFixture::ConfigForModel(3);
    if (Slow)
        config.frameDelayMs = 25;
    if (!f.StartSimulator(config))
        return false;
    f.CreateWindow();
    if (!f.WaitConnected())
        return false;
    f.Window()->Prompts().PrepareText(Installer);
    f.Find<QPushButton>("pushButtonUnlock")->click();
    return f.WaitIdle() && !f.Window()->IsLocked();
}

// What limiterctl show --json gives as the digest of the attached limiter's configuration.
QString ShownDigest()
{
    QString out, err;
    QTextStream o(&out), e(&err);
    CLimiterCtl ctl(o, e);
    if (ctl.Run({QStringLiteral("limiterctl"), QStringLiteral("show"), QStringLiteral("--json")}) != 0)
        return QString();
    o.flush();
    return QJsonDocument::fromJson(out.toUtf8())
        .object()
        .value(QStringLiteral("configurationSha256"))
        .toString();
}

int SettingValue(CAppFixture& f, int Index)
{
    return int(f.Simulator()->State().settings[Index].value);
}
} // namespace

class TestHeldAndEdited : public QObject
{
    Q_OBJECT

private slots:
    void editDuringStoreStaysEdit();
    void openedFileStaysEdit();
    void discardSendsLiveValuesBack();
    void welcomeShowsRecordOfStore();
    void userdataOncePerUnlock();
    void reportSaysWhatItShows();
    void switchingLimiterAsksAboutEdits_data();
    void switchingLimiterAsksAboutEdits();
    void storeCutShortStaysInView();
};

// Sanction time 25 stored; reset time 40 and a live threshold typed while the
// store runs: the limiter holds 25, and the page keeps its mark for the rest.
void TestHeldAndEdited::editDuringStoreStaysEdit()
{
    CAppFixture f;
    QVERIFY(ConnectAndUnlock(f, true));
    QToolButton* tab = f.Find<QToolButton>("toolButtonTabLimiterSettings");
    const QString caption = tab->text();
    tab->click();
    QSpinBox* sanction = f.Find<QSpinBox>("spinBoxSanctionTime");
    QSpinBox* reset = f.Find<QSpinBox>("spinBoxSanctionResetTime");
    QDoubleSpinBox* threshold = f.Find<QDoubleSpinBox>("doubleSpinBoxLimiterThreshold");
    const int resetHeld = SettingValue(f, 3);
    const int thresholdHeld = int16_t(SettingValue(f, 8));
    QVERIFY(resetHeld != 40);
    sanction->setValue(25);
    QVERIFY(f.Window()->StoreAllSettings());
    reset->setValue(40);
    threshold->setValue(threshold->minimum());
    QVERIFY(f.Window()->IsStoring());
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(), QStringLiteral("All limiter settings programmed successfully."));
    QCOMPARE(SettingValue(f, 2), 25);
    QCOMPARE(SettingValue(f, 3), resetHeld);
    QCOMPARE(int(int16_t(SettingValue(f, 8))), thresholdHeld);
    QVERIFY(PageOf(f, "toolButtonTabLimiterSettings")->HasUnstoredEdits());
    QCOMPARE(tab->text(), caption + CEditMarks::Mark());
    f.Window()->Prompts().PrepareButton(QMessageBox::Cancel);
    QVERIFY(!f.Window()->close());
    QCOMPARE(f.Window()->Prompts().PreparedCount(), 0);

    // Back to what the limiter holds: no edit any more.
    reset->setValue(resetHeld);
    threshold->setValue(thresholdHeld / 10.0);
    QVERIFY(f.WaitIdle());
    QVERIFY(!PageOf(f, "toolButtonTabLimiterSettings")->HasUnstoredEdits());
}

// Open, answered No: the file's week and peak-limiter values wait as edits, marked.
void TestHeldAndEdited::openedFileStaysEdit()
{
    CAppFixture f;
    QVERIFY(ConnectAndUnlock(f, false));
    const QString name = f.Root() + "/week.vrk";
    f.Window()->Prompts().PrepareFileName(name);
    f.Find<QPushButton>("pushButtonExportToFile")->click();
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString text = QString::fromLatin1(file.readAll());
    file.close();
    const int slot = f.Window()->findChild<CTimeslotPage*>()->Table().Slot(0, 1).nStart;
    const int edited = slot == 600 ? 610 : 600;
    text.replace(QRegularExpression(QStringLiteral("(?m)^0-1-time=\\d+$")),
                 QStringLiteral("0-1-time=%1").arg(edited));
    text.replace(QRegularExpression(QStringLiteral("(?m)^attacktime=\\d+$")),
                 QStringLiteral("attacktime=77"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toLatin1());
    file.close();

    f.Window()->Prompts().PrepareFileName(name);
    f.Window()->Prompts().PrepareButton(QMessageBox::No);
    f.Find<QPushButton>("pushButtonImportFromFile")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.Window()->findChild<CTimeslotPage*>()->Table().Slot(0, 1).nStart, edited);
    QVERIFY(PageOf(f, "toolButtonTabTimeslotSettings")->HasUnstoredEdits());
    QVERIFY(PageOf(f, "toolButtonTabPeakLimiterSettings")->HasUnstoredEdits());
    QVERIFY(!PageOf(f, "toolButtonTabLimiterSettings")->HasUnstoredEdits());
    QVERIFY(!PageOf(f, "toolButtonTabBypassCalender")->HasUnstoredEdits());
    QVERIFY(f.Find<QToolButton>("toolButtonTabTimeslotSettings")->text().endsWith(CEditMarks::Mark()));
}

// A threshold sent live, then close and Discard: the limiter runs what it stores again.
void TestHeldAndEdited::discardSendsLiveValuesBack()
{
    CAppFixture f;
    QVERIFY(ConnectAndUnlock(f, false));
    const int held = int(int16_t(SettingValue(f, 8)));
    QCOMPARE(int(f.Simulator()->State().threshold), held);
    f.Find<QToolButton>("toolButtonTabLimiterSettings")->click();
    QDoubleSpinBox* threshold = f.Find<QDoubleSpinBox>("doubleSpinBoxLimiterThreshold");
    threshold->setValue(threshold->maximum() == held / 10.0 ? threshold->minimum() : threshold->maximum());
    QVERIFY(f.WaitIdle());
    QVERIFY(int(f.Simulator()->State().threshold) != held);

    f.Window()->Prompts().PrepareButton(QMessageBox::Discard);
    f.Window()->close();
    QTRY_VERIFY_WITH_TIMEOUT(!f.Window()->isVisible(), CAppFixture::ConnectTimeoutMs);
    QCOMPARE(int(f.Simulator()->State().threshold), held);
    QCOMPARE(int(int16_t(SettingValue(f, 8))), held);
}

// The record the limiter keeps after the store, not the one read at connection.
void TestHeldAndEdited::welcomeShowsRecordOfStore()
{
    CAppFixture f;
    QVERIFY(ConnectAndUnlock(f, false, QStringLiteral("Welcome Tester")));
    QLabel* name = f.Find<QLabel>("labelUserdataUsername");
    QVERIFY(name->text() != QStringLiteral("Welcome Tester"));
    QVERIFY(f.Window()->StoreAllSettings());
    QVERIFY(f.WaitIdle());
    QCOMPARE(QString::fromStdString(f.Simulator()->State().userName), QStringLiteral("Welcome Tester"));
    QCOMPARE(name->text(), QStringLiteral("Welcome Tester"));
    QVERIFY(!f.Find<QLabel>("labelUserdataTimestamp")->text().isEmpty());
}

// Store, then Synchronize before the store has ended: the name goes out once.
void TestHeldAndEdited::userdataOncePerUnlock()
{
    CAppFixture f;
    QVERIFY(ConnectAndUnlock(f, true));
    const int before = f.CommandCount(CmdSetUserdata);
    QVERIFY(f.Window()->StoreAllSettings());
    f.Find<QPushButton>("pushButtonSyncTime")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.CommandCount(CmdSetUserdata), before + 1);
    QCOMPARE(f.StatusText(), QStringLiteral("Limiter clock is now synchronized."));
}

// With unstored edits the installer chooses what the report shows; the
// limiter's configuration carries the digest limiterctl gives.
void TestHeldAndEdited::reportSaysWhatItShows()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    const QString digest = ShownDigest();
    QVERIFY(!digest.isEmpty());
    f.CreateWindow();
    QVERIFY(f.WaitConnected());
    f.Window()->Prompts().PrepareText(QStringLiteral("Report Tester"));
    f.Find<QPushButton>("pushButtonUnlock")->click();
    QVERIFY(f.WaitIdle() && !f.Window()->IsLocked());
    f.Find<QToolButton>("toolButtonTabLimiterSettings")->click();
    QTest::keyClick(f.Find<QSpinBox>("spinBoxSanctionTime"), Qt::Key_Up);

    f.Window()->Prompts().PrepareButton(QMessageBox::Yes);
    f.Window()->Prompts().PrepareFileName(f.Root() + "/held.pdf");
    QTest::ignoreMessage(
        QtInfoMsg, qPrintable("Configuration report of the limiter's configuration, SHA-256 " + digest));
    f.Find<QPushButton>("pushButtonExportReport")->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.Window()->Prompts().PreparedCount(), 0);
    QVERIFY(QFile::exists(f.Root() + "/held.pdf"));

    f.Window()->Prompts().PrepareButton(QMessageBox::No);
    f.Window()->Prompts().PrepareFileName(f.Root() + "/edited.pdf");
    QTest::ignoreMessage(
        QtInfoMsg, QRegularExpression(QStringLiteral("^Configuration report of the window's configuration, "
                                                     "SHA-256 (?!%1)")
                                          .arg(digest)));
    f.Find<QPushButton>("pushButtonExportReport")->click();
    QVERIFY(f.WaitIdle());
    QVERIFY(QFile::exists(f.Root() + "/edited.pdf"));
}

void TestHeldAndEdited::switchingLimiterAsksAboutEdits_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("keep") << int(QMessageBox::Yes);
    QTest::newRow("discard") << int(QMessageBox::Discard);
    QTest::newRow("cancel") << int(QMessageBox::Cancel);
}

// The limiter worked with goes, another one is there, edits are not stored:
// the window asks, and keeps them for the other one, discards them, or waits.
void TestHeldAndEdited::switchingLimiterAsksAboutEdits()
{
    QFETCH(int, answer);
    CAppFixture f;
    QVERIFY(ConnectAndUnlock(f, false));
    f.Find<QToolButton>("toolButtonTabLimiterSettings")->click();
    QSpinBox* sanction = f.Find<QSpinBox>("spinBoxSanctionTime");
    const int held = sanction->value();
    const int edited = held == 20 ? 21 : 20;
    sanction->setValue(edited);
    CSimConfig config = CAppFixture::ConfigForModel(3);
    config.serialGroup2 = 7;
    config.serialGroup3 = 2;
    const int otherHeld = held; // the same factory configuration as the first
    CLimiterSimulator other(config);
    std::string error;
    QVERIFY2(other.Start(QFile::encodeName(f.Root()).toStdString(), &error), error.c_str());

    f.Window()->Prompts().PrepareButton(QMessageBox::StandardButton(answer));
    QVERIFY(f.Simulator()->Unplug());
    QTRY_COMPARE_WITH_TIMEOUT(f.Window()->Prompts().PreparedCount(), 0, CAppFixture::ConnectTimeoutMs);
    CConfigurationPage* page = PageOf(f, "toolButtonTabLimiterSettings");
    if (answer == int(QMessageBox::Cancel))
    {
        QTRY_VERIFY_WITH_TIMEOUT(f.StatusText().startsWith(QLatin1String("Waiting for the Limiter")),
                                 CAppFixture::ConnectTimeoutMs);
        QVERIFY(!f.Window()->IsConnected());
        QCOMPARE(sanction->value(), edited);
        QVERIFY(page->HasUnstoredEdits());
    }
    else
    {
        QVERIFY(f.WaitConnected());
        QCOMPARE(f.Window()->Link().Identity().SerialNumberText(), QStringLiteral("0021-07-00002"));
        const bool keep = answer == int(QMessageBox::Yes);
        QCOMPARE(sanction->value(), keep ? edited : otherHeld);
        QCOMPARE(page->HasUnstoredEdits(), keep);
        QCOMPARE(int(other.State().settings[2].value), otherHeld);
        QVERIFY(f.Window()->IsLocked());
    }
    f.CloseWindow();
    other.Stop();
}

// Unplugged while the bypasses are written: the failure names what was
// written and what to do, and the reconnect attempts do not replace it; a
// click on it lets the connection's own status through.
void TestHeldAndEdited::storeCutShortStaysInView()
{
    CAppFixture f;
    QVERIFY(ConnectAndUnlock(f, true));
    f.Find<QToolButton>("toolButtonTabLimiterSettings")->click();
    QSpinBox* sanction = f.Find<QSpinBox>("spinBoxSanctionTime");
    sanction->setValue(sanction->value() == 25 ? 26 : 25);
    QVERIFY(f.Window()->StoreAllSettings());
    QTRY_VERIFY_WITH_TIMEOUT(f.CommandCount(CmdWriteBypass) >= 1, CAppFixture::ConnectTimeoutMs);
    QVERIFY(f.Simulator()->Unplug());
    QVERIFY(QTest::qWaitFor([&f]() { return !f.Window()->IsStoring(); }, CAppFixture::ConnectTimeoutMs));
    const QString failure = f.StatusText();
    QVERIFY2(failure.startsWith(QLatin1String("Failed to transfer bypass data.")), qPrintable(failure));
    QVERIFY2(
        failure.endsWith(QLatin1String("This store left written in the Limiter: the installer name. Check "
                                       "that the Limiter is connected, then store again: the changes stay "
                                       "marked until they are stored.")),
        qPrintable(failure));
    QCOMPARE(f.StatusStyle(), QString::fromLatin1(MainWindow::StyleFailure));

    for (int attempt = 0; attempt < 2; ++attempt)
    {
        QVERIFY(f.WaitIdle());
        f.Window()->Reconnect();
        QVERIFY(f.WaitIdle());
        QVERIFY(!f.Window()->IsConnected());
        QCOMPARE(f.StatusText(), failure);
    }
    // Seen: a click lets the connection's own status through.
    QTest::mouseClick(f.Window()->statusBar(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QCOMPARE(f.StatusText(), QStringLiteral("Could not connect to Limiter."));

    // Back: the history names the store cut short (left unsettled here), and the kept edits are not stored
    // now.
    f.Window()->Prompts().PrepareButton(QMessageBox::Cancel);
    f.Window()->Prompts().PrepareButton(QMessageBox::No);
    QVERIFY(f.Simulator()->Plug());
    QVERIFY(QTest::qWaitFor([&f]()
                            { return f.Window()->Prompts().PreparedCount() == 0 && f.Window()->IsIdle(); },
                            CAppFixture::ConnectTimeoutMs));
    QVERIFY(f.Window()->IsConnected());
    QVERIFY(PageOf(f, "toolButtonTabLimiterSettings")->HasUnstoredEdits());
}

QTEST_MAIN(TestHeldAndEdited)
#include "tst_heldandedited.moc"

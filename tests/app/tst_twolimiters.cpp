// The right limiter: with several attached the person chooses, the window
// stays with that one, never moves to another by itself, and a limiter back
// after a short unplug keeps the edits that were not stored.

#include "appfixture.h"
#include "cconfigurationpage.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

namespace
{
CSimConfig Limiter(uint8_t serial)
{
    CSimConfig config = CAppFixture::ConfigForModel(3);
    config.serialGroup2 = 7;
    config.serialGroup3 = serial;
    return config;
}
const QString SerialA = QStringLiteral("0021-07-00001");
const QString SerialB = QStringLiteral("0021-07-00002");

// The second limiter, under the fixture's root.
std::unique_ptr<CLimiterSimulator> StartSecond(CAppFixture& f)
{
    std::unique_ptr<CLimiterSimulator> sim(new CLimiterSimulator(Limiter(2)));
    std::string error;
    if (!sim->Start(QFile::encodeName(f.Root()).toStdString(), &error))
        qWarning("second simulator: %s", error.c_str());
    return sim;
}

QString ConnectedSerial(CAppFixture& f)
{
    return f.Window()->IsConnected() ? f.Window()->Link().Identity().SerialNumberText() : QString();
}
} // namespace

class TestTwoLimiters : public QObject
{
    Q_OBJECT

private slots:
    void chosenAmongTwoAndKept();
    void neverMovesToAnotherByItself();
    void replugKeepsTheEdits_data();
    void replugKeepsTheEdits();
};

void TestTwoLimiters::chosenAmongTwoAndKept()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(Limiter(1)));
    std::unique_ptr<CLimiterSimulator> second = StartSecond(f);
    QVERIFY(second->IsRunning());
    CAppOptions options;
    options.m_nConnectIntervalMs = 200;
    // The chooser lists them in device order: the second one is picked.
    bool asked = false;
    f.CreateWindow(options)->Prompts().PrepareLimiter(1, [&asked]() { asked = true; });
    QVERIFY(f.WaitConnected());
    QVERIFY(asked);
    QCOMPARE(ConnectedSerial(f), SerialB);
    QVERIFY(f.Find<QLabel>("labelConnection")->text().contains(SerialB));

    // The other one goes and comes back: the window stays where it is, asking nothing.
    QVERIFY(f.Simulator()->Unplug());
    std::string error;
    QVERIFY2(f.Simulator()->Plug(&error), error.c_str());
    QVERIFY(f.WaitIdle());
    QCOMPARE(ConnectedSerial(f), SerialB);
    QCOMPARE(f.Window()->Prompts().PreparedCount(), 0);
    f.CloseWindow();
}

void TestTwoLimiters::neverMovesToAnotherByItself()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(Limiter(1)));
    std::unique_ptr<CLimiterSimulator> second = StartSecond(f);
    CAppOptions options;
    options.m_nConnectIntervalMs = 200;
    MainWindow* w = f.CreateWindow(options);
    w->Prompts().PrepareLimiter(0);
    QVERIFY(f.WaitConnected());
    QCOMPARE(ConnectedSerial(f), SerialA);

    // The chosen one goes: the window asks about the other instead of taking it.
    w->Prompts().PrepareButton(QMessageBox::No);
    w->Prompts().PrepareButton(QMessageBox::Yes); // a second question would take this one
    QVERIFY(f.Simulator()->Unplug());
    QTRY_COMPARE_WITH_TIMEOUT(w->Prompts().PreparedCount(), 1, CAppFixture::ConnectTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(f.StatusText().startsWith(QLatin1String("Waiting for the Limiter VRK3TS")),
                             CAppFixture::ConnectTimeoutMs);
    QVERIFY(f.StatusText().contains(SerialA));
    QVERIFY(!w->IsConnected());
    // Two more rounds that read the other one: declined once, it is not asked about again.
    second->SetTraceEnabled(true);
    const auto identityReads = [&second]()
    {
        int n = 0;
        for (const CSimTraceEntry& e : second->Trace())
            n += e.direction == CSimTraceEntry::In && e.Code() == 0x00;
        return n;
    };
    QTRY_VERIFY_WITH_TIMEOUT(identityReads() >= 2, CAppFixture::ConnectTimeoutMs);
    QVERIFY(f.WaitIdle());
    QCOMPARE(w->Prompts().PreparedCount(), 1);
    QVERIFY(!w->IsConnected());
    w->Prompts().ClearPrepared();

    // The chosen one is back: connected to it again.
    std::string error;
    QVERIFY2(f.Simulator()->Plug(&error), error.c_str());
    QVERIFY(f.WaitConnected());
    QCOMPARE(ConnectedSerial(f), SerialA);
    f.CloseWindow();
}

void TestTwoLimiters::replugKeepsTheEdits_data()
{
    QTest::addColumn<bool>("store");
    QTest::newRow("stored when asked") << true;
    QTest::newRow("kept, not stored") << false;
}

void TestTwoLimiters::replugKeepsTheEdits()
{
    QFETCH(bool, store);
    CAppFixture f;
    QVERIFY(f.StartSimulator(Limiter(1)));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());
    w->Prompts().PrepareText(QStringLiteral("Replug Tester"));
    f.Find<QPushButton>("pushButtonUnlock")->click();
    QVERIFY(f.WaitIdle() && !w->IsLocked());
    f.Find<QToolButton>("toolButtonTabLimiterSettings")->click();
    QSpinBox* sanction = f.Find<QSpinBox>("spinBoxSanctionTime");
    const int before = sanction->value();
    QTest::keyClick(sanction, Qt::Key_Up);
    const int edited = sanction->value();
    QVERIFY(edited != before);

    QVERIFY(f.Simulator()->Unplug());
    QTRY_VERIFY_WITH_TIMEOUT(!w->IsConnected(), CAppFixture::ConnectTimeoutMs);
    w->Prompts().PrepareButton(store ? QMessageBox::Yes : QMessageBox::No);
    std::string error;
    QVERIFY2(f.Simulator()->Plug(&error), error.c_str());
    QTRY_VERIFY_WITH_TIMEOUT(w->IsConnected() && w->Prompts().PreparedCount() == 0,
                             CAppFixture::ConnectTimeoutMs);
    QVERIFY(f.WaitIdle());
    QCOMPARE(sanction->value(), edited);
    QCOMPARE(int(f.Simulator()->State().settings[2].value), store ? edited : before);
    // The ranges the fields hold are a limiter's again: their spans show.
    for (const char* span : {"labelThresholdRange", "labelOutputRange"})
        QVERIFY2(f.Find<QLabel>(span)->text() != QStringLiteral("[--dB]"), span);
    QTRY_COMPARE(f.Find<QToolButton>("toolButtonTabLimiterSettings")->text().endsWith(" *"), !store);
    f.CloseWindow();
}

QTEST_MAIN(TestTwoLimiters)
#include "tst_twolimiters.moc"

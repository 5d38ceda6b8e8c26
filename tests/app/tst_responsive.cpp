// The window while the limiter is slow or silent: it takes input during a
// connection and a store, keeps a failure in view, lets go of a limiter that
// does not answer when it closes, and keeps its size through a failed reconnect.
#include "appfixture.h"
#include "climitersession.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

namespace
{
// Every report costs this long: a connection or a store takes seconds.
const unsigned SlowFrameMs = 30;
const uint8_t CmdStoreTimeslots = 0x43;
} // namespace

class TestResponsive : public QObject
{
    Q_OBJECT

private slots:
    void takesInputDuringSlowConnection();
    void readCancelled_data();
    void readCancelled();
    void takesInputDuringStore();
    void failedStoreStaysInView();
    void closeWithSilentLimiterLetsGo();
    void failedReconnectKeepsWindowSize();

private:
    static QString Progress(CAppFixture& f) { return f.Find<QProgressBar>("progressBarLimiter")->format(); }
    static QWidget* CurrentPage(CAppFixture& f)
    {
        return f.Find<QStackedWidget>("stackedWidgetConfigurationPages")->currentWidget();
    }
    static void TypeInto(QAbstractSpinBox* pBox, const QString& Text)
    {
        pBox->setFocus();
        QTest::keyClick(pBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(pBox, Text);
    }
    // The simulator's own clock (its last report): it has run that long.
    static int64_t SimulatorMs(CAppFixture& f)
    {
        const std::vector<CSimTraceEntry> trace = f.Simulator()->Trace();
        return trace.empty() ? 0 : trace.back().timeMs;
    }
};

void TestResponsive::takesInputDuringSlowConnection()
{
    CAppFixture f;
    CSimConfig config = CAppFixture::ConfigForModel(3);
    config.frameDelayMs = SlowFrameMs;
    QVERIFY(f.StartSimulator(config));
    // The service page's fields are never locked.
    MainWindow* w = f.CreateWindow(QStringList{QStringLiteral("limiterconfig"), QStringLiteral("-debug")});
    // The connection is under way: its progress names the timeslots.
    QTRY_VERIFY_WITH_TIMEOUT(Progress(f).contains(QLatin1String("timeslots")), CAppFixture::ConnectTimeoutMs);
    QVERIFY(f.Find<QWidget>("widgetLimiterProgress")->isVisible());

    f.Find<QToolButton>("toolButtonTabTimeslotSettings")->click();
    QCOMPARE(CurrentPage(f)->objectName(), QStringLiteral("stackedWidgetConfigurationPagesTimeslotSettings"));
    f.Find<QToolButton>("toolButtonTabDEBUG")->click();
    QSpinBox* volume = f.Find<QSpinBox>("spinBoxSetVolume");
    TypeInto(volume, QStringLiteral("-123"));
    // The box shows what was typed; the value is taken when editing finishes.
    QCOMPARE(volume->cleanText(), QStringLiteral("-123"));
    // All this while the connection job still runs.
    QVERIFY(!w->IsIdle());
    QVERIFY(!w->IsConnected());

    QVERIFY(f.WaitConnected());
    QVERIFY(f.Find<QWidget>("widgetLimiterProgress")->isHidden());
}

void TestResponsive::readCancelled_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("button") << false;
    QTest::newRow("Escape") << true;
}

void TestResponsive::readCancelled()
{
    QFETCH(bool, escape);
    CAppFixture f;
    CSimConfig config = CAppFixture::ConfigForModel(3);
    config.frameDelayMs = SlowFrameMs;
    QVERIFY(f.StartSimulator(config));
    CAppOptions options;
    options.m_nConnectIntervalMs = 3600000; // no second attempt within the test
    MainWindow* w = f.CreateWindow(options);
    QTRY_VERIFY_WITH_TIMEOUT(Progress(f).contains(QLatin1String("timeslots")), CAppFixture::ConnectTimeoutMs);
    QToolButton* cancel = f.Find<QToolButton>("toolButtonCancelRead");
    QVERIFY(cancel->isVisible());
    if (escape)
        QTest::keyClick(w, Qt::Key_Escape);
    else
        cancel->click();
    QVERIFY(f.WaitIdle());
    QCOMPARE(f.StatusText(),
             QStringLiteral("Reading the Limiter was cancelled; it is read again at the next attempt."));
    QCOMPARE(f.StatusStyle(), QString());
    QVERIFY(!w->IsConnected());
    QVERIFY(f.Find<QWidget>("widgetLimiterProgress")->isHidden());
    // Nothing was read after the cancel: the user data never was.
    QCOMPARE(f.CommandCount(0x20), 0);
}

void TestResponsive::takesInputDuringStore()
{
    CAppFixture f;
    CSimConfig config = CAppFixture::ConfigForModel(3);
    config.frameDelayMs = SlowFrameMs;
    QVERIFY(f.StartSimulator(config));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());
    w->Prompts().PrepareText(QStringLiteral("Store Tester"));
    f.Find<QPushButton>("pushButtonUnlock")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->IsLocked(), CAppFixture::ConnectTimeoutMs);

    QPushButton* store = f.Find<QPushButton>("pushButtonStoreLimiterSettings");
    f.Simulator()->ClearTrace();
    store->click();
    QTRY_VERIFY_WITH_TIMEOUT(Progress(f).startsWith(QLatin1String("Storing")), CAppFixture::ConnectTimeoutMs);
    QVERIFY(w->IsStoring());
    // No second store while this one runs.
    QVERIFY(!store->isEnabled());
    QVERIFY(!f.Find<QPushButton>("pushButtonStoreTimeslots")->isEnabled());
    QVERIFY(!f.Find<QPushButton>("pushButtonImportFromFile")->isEnabled());

    f.Find<QToolButton>("toolButtonTabBypassCalender")->click();
    QCOMPARE(CurrentPage(f)->objectName(), QStringLiteral("stackedWidgetConfigurationPagesBypassCalender"));
    f.Find<QToolButton>("toolButtonTabLimiterSettings")->click();
    QSpinBox* sanction = f.Find<QSpinBox>("spinBoxSanctionTime");
    TypeInto(sanction, QStringLiteral("27"));
    QCOMPARE(sanction->value(), 27);
    QVERIFY(w->IsStoring());

    QTRY_COMPARE_WITH_TIMEOUT(f.StatusText(), QStringLiteral("All limiter settings programmed successfully."),
                              CAppFixture::ConnectTimeoutMs);
    QVERIFY(store->isEnabled());
    QVERIFY(f.Find<QPushButton>("pushButtonImportFromFile")->isEnabled());
    // The user data went first, once.
    QCOMPARE(f.CommandCount(0x21), 1);
}

void TestResponsive::failedStoreStaysInView()
{
    CAppFixture f;
    CSimConfig config = CAppFixture::ConfigForModel(3);
    config.frameDelayMs = SlowFrameMs;
    QVERIFY(f.StartSimulator(config));
    // A store takes longer than the watchdog's period.
    CAppOptions options;
    options.m_nWatchdogIntervalMs = 1500;
    options.m_nConnectIntervalMs = 500;
    MainWindow* w = f.CreateWindow(options);
    QVERIFY(f.WaitConnected());
    w->Prompts().PrepareText(QStringLiteral("Store Tester"));
    f.Find<QPushButton>("pushButtonUnlock")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->IsLocked(), CAppFixture::ConnectTimeoutMs);

    // Refused once: the store fails and the previous configuration goes back.
    CSimFault fault;
    fault.kind = ESimFault::StatusZero;
    fault.command = CmdStoreTimeslots;
    fault.once = true;
    f.Simulator()->SetFault(fault);
    const int identityReads = f.CommandCount(0x00);
    f.Find<QPushButton>("pushButtonStoreTimeslots")->click();
    QTRY_VERIFY_WITH_TIMEOUT(f.StatusText().startsWith(QStringLiteral("Failed to store timeslot data.")),
                             CAppFixture::ConnectTimeoutMs);
    QVERIFY(f.WaitIdle());
    const QString failure = f.StatusText();
    QVERIFY2(failure.contains(QStringLiteral("The previous configuration was restored.")),
             qPrintable(failure));
    QCOMPARE(f.StatusStyle(), QString::fromLatin1(MainWindow::StyleFailure));

    // Three watchdog periods later (by the limiter's clock) it is still there,
    // and the limiter was not read again.
    const int64_t failedAt = SimulatorMs(f);
    QTRY_VERIFY_WITH_TIMEOUT(SimulatorMs(f) > failedAt + 3 * options.m_nWatchdogIntervalMs, 30000);
    QCOMPARE(f.StatusText(), failure);
    QCOMPARE(f.StatusStyle(), QString::fromLatin1(MainWindow::StyleFailure));
    QCOMPARE(f.CommandCount(0x00), identityReads);
    QVERIFY(w->IsConnected());
}

void TestResponsive::closeWithSilentLimiterLetsGo()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());
    // The limiter stops answering; the unlock's identity check waits for it.
    f.Simulator()->SetFault(ESimFault::NoReply);
    f.Simulator()->ClearTrace();
    w->Prompts().PrepareText(QStringLiteral("Quit Tester"));
    f.Find<QPushButton>("pushButtonUnlock")->click();
    QTRY_VERIFY_WITH_TIMEOUT(f.CommandCount(0x00) > 0, CAppFixture::ConnectTimeoutMs);
    QVERIFY(!w->IsIdle());

    // Closing abandons the wait and lets go of the limiter and its claim.
    QVERIFY(w->close());
    f.CloseWindow();
    f.Simulator()->ClearFaults();
    CLimiterSession next;
    QString error;
    bool busy = false;
    QVERIFY(next.Enumerate());
    QVERIFY2(next.AttachFirstFree(error, busy), qPrintable(error));
}

// Pages are filled while hidden. Unless the window learns their new size when
// the connection is shown, it grows later, at a failed reconnect, repainting
// all of itself while the installer waits for the failure.
void TestResponsive::failedReconnectKeepsWindowSize()
{
    CAppFixture f;
    QVERIFY(f.StartSimulator(CAppFixture::ConfigForModel(3)));
    MainWindow* w = f.CreateWindow();
    QVERIFY(f.WaitConnected());
    // The layouts pass the pages' size up to the window over a few turns of the event
    // loop (the pages scroll where the window is smaller than they are, and the
    // window never grows beyond the screen); a loaded machine takes its time.
    const int available = w->screen()->availableGeometry().height();
    const auto settled = [w, available]()
    {
        // A window that fills the screen has its frame within it.
        const int frame = w->frameGeometry().height() - w->height();
        return w->height() >= std::min(w->minimumSizeHint().height(), available - frame);
    };
    QTRY_VERIFY2_WITH_TIMEOUT(
        settled(),
        qPrintable(QStringLiteral("window %1x%2, its minimum size hint %3x%4, screen height %5")
                       .arg(w->width())
                       .arg(w->height())
                       .arg(w->minimumSizeHint().width())
                       .arg(w->minimumSizeHint().height())
                       .arg(available)),
        CAppFixture::ConnectTimeoutMs);
    const QSize size = w->size();

    f.Simulator()->SetFault(ESimFault::NoReply);
    w->Reconnect();
    QTRY_VERIFY_WITH_TIMEOUT(!w->IsConnected() && w->IsIdle(), CAppFixture::ConnectTimeoutMs);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(w->size(), size);
}

QTEST_MAIN(TestResponsive)
#include "tst_responsive.moc"

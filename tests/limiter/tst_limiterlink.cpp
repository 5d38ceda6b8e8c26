// The work on the attached limiter without a window: what a failed store says,
// and that nothing starts while no limiter is connected or editing is locked.

#include "cattachedlimiter.h"
#include "climiterlink.h"
#include "climitertransfer.h"

#include <QSignalSpy>
#include <QtTest>

class TestLimiterLink : public QObject
{
    Q_OBJECT

private slots:
    void storeFailureText_data();
    void storeFailureText();
    void nothingStartsWithoutLimiter();
};

void TestLimiterLink::storeFailureText_data()
{
    QTest::addColumn<int>("failed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");
    const QString message = QStringLiteral("Failed to transfer bypass data.");
    // With an empty written list and a failed step other than StepUserdata, the message comes back
    // unchanged, with no advice added.
    QTest::newRow("refused or put back") << int(CLimiterTransfer::StepBypasses) << QString() << message;
    QTest::newRow("parts left written")
        << int(CLimiterTransfer::StepTimeslots) << QStringLiteral("the installer name, the bypass calendar")
        << message + QStringLiteral(" This store left written in the Limiter: the installer name, the bypass "
                                    "calendar. Check that the Limiter is connected, then store again: the "
                                    "changes stay marked until they are stored.");
    // The written list is empty here as in the first row, yet advice is added: the failed step
    // also picks the text, and StepUserdata asks for a new unlock before the next store.
    QTest::newRow("the name") << int(CLimiterTransfer::StepUserdata) << QString()
                              << message +
                                     QStringLiteral(" Check that the Limiter is connected, unlock it again "
                                                    "and store again: the changes stay marked until they "
                                                    "are stored.");
}

void TestLimiterLink::storeFailureText()
{
    QFETCH(int, failed);
    QFETCH(QString, written);
    QFETCH(QString, expected);
    QCOMPARE(
        CLimiterLink::StoreFailureText(failed, QStringLiteral("Failed to transfer bypass data."), written),
        expected);
}

void TestLimiterLink::nothingStartsWithoutLimiter()
{
    CAttachedLimiter limiter;
    CLimiterLink link(limiter);
    QSignalSpy outcomes(&link, &CLimiterLink::sig_Outcome);
    QSignalSpy posted(&link, &CLimiterLink::sig_JobPosted);
    QVERIFY(!link.StoreAll());
    limiter.Unlock(QStringLiteral("Link Tester"));
    // Unlocked by now, so the refusal can only come from the missing connection.
    QVERIFY(!link.StoreAll());
    QVERIFY(!link.SendHeldLiveValuesBack([]() {}));
    // Starts as true, so the check below fails both when the callback reports success and when it
    // isn't called before StoreSetting returns; no event loop runs in between.
    bool stored = true;
    link.StoreSetting(2, 25, [&stored](bool Stored, const QString&) { stored = Stored; });
    QVERIFY(!stored);
    QVERIFY(!limiter.IsStoring());
    // Covers the four requests above together: both StoreAll calls, the live values and the single
    // setting.
    QCOMPARE(posted.count(), 0);

    // Locked again: asked while not connected, the unlock is refused and said so.
    link.Lock(true);
    QVERIFY(limiter.IsLocked());
    link.Unlock(QStringLiteral("Link Tester"), link.ConnectionSerial());
    // The spy has listened since the start, so a count of 1 also shows that the earlier refusals
    // and Lock emitted no outcome.
    QCOMPARE(outcomes.count(), 1);
    QCOMPARE(outcomes.first().at(1).toInt(), int(CLimiterTransfer::ToneFailure));
    QVERIFY(limiter.IsLocked());
}

// Supplies main() with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestLimiterLink)
#include "tst_limiterlink.moc"

// The simulator's faults as the tool meets them: no reply, refusals, wrong and
// late replies, replies nobody asked for, a flood, and a heartbeat that stops.
#include "simrig.h"

#include <QtTest>

class TestLimiterSimFaults : public QObject
{
    Q_OBJECT

private slots:
    void faults_data();
    void faults();
    void faultForOneCommand();
    void lateReplyIsDiscarded();
    void lateReplyOutOfOrder();
    void unaskedReplyIsSkipped();
    void floodOverflowsQueue();
    void heartbeatStops();
};

void TestLimiterSimFaults::faults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("replies"); // what the device sends back to one command under the fault
    QTest::newRow("no reply") << int(ESimFault::NoReply) << 0;
    QTest::newRow("status 0") << int(ESimFault::StatusZero) << 1;
    QTest::newRow("wrong command") << int(ESimFault::WrongCommand) << 1;
    QTest::newRow("wrong length") << int(ESimFault::WrongLength) << 1;
    QTest::newRow("garbage") << int(ESimFault::Garbage) << 1;
}

void TestLimiterSimFaults::faults()
{
    QFETCH(int, kind);
    QFETCH(int, replies);
    CSimRig rig;
    QVERIFY(rig.Start(ModelConfig(3)));
    QVERIFY(rig.handler.GetSystemInfo());
    QTRY_COMPARE_WITH_TIMEOUT(int(rig.handler.ReceivedReplies()), 1, 15000);
    rig.sim->SetFault(ESimFault(kind));
    CSystemInfo before = rig.handler.SystemInfo();
    QVERIFY(!rig.handler.GetSystemInfo());
    cal_info_t info;
    QVERIFY(!rig.handler.GetCalendarInfo(info));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(rig.handler.SystemInfo().Bytes()), 16),
             QByteArray(reinterpret_cast<const char*>(before.Bytes()), 16));
    // A reply the failed commands left behind may still be on its way; one that came
    // in after the next command was written would be taken as that command's answer.
    QTRY_COMPARE_WITH_TIMEOUT(int(rig.handler.ReceivedReplies()), 1 + 2 * replies, 15000);
    rig.sim->ClearFaults();
    QVERIFY(rig.handler.GetSystemInfo());
    QVERIFY(rig.handler.GetCalendarInfo(info));
}

void TestLimiterSimFaults::faultForOneCommand()
{
    CSimRig rig;
    QVERIFY(rig.Start(ModelConfig(3)));
    CSimFault fault;
    fault.kind = ESimFault::StatusZero;
    fault.command = CMD_GET_CLOCK;
    fault.once = true;
    rig.sim->SetFault(fault);
    QVERIFY(rig.handler.GetSystemInfo());
    QDateTime t;
    QVERIFY(!rig.handler.GetDeviceClock(t));
    QVERIFY(rig.handler.GetDeviceClock(t)); // it struck once
    QVERIFY(rig.sim->Faults().empty());
}

void TestLimiterSimFaults::lateReplyIsDiscarded()
{
    CSimRig rig;
    QVERIFY(rig.Start(ModelConfig(3)));
    CSimFault fault;
    fault.kind = ESimFault::ReplyDelay;
    fault.command = CMD_GET_SYSTEMINFO;
    fault.delayMs = 1400;
    rig.sim->SetFault(fault);
    QVERIFY(!rig.handler.GetSystemInfo());
    // The late reply arrives while nothing waits for it ...
    QTRY_VERIFY_WITH_TIMEOUT(int(rig.handler.ReceivedReplies()) >= 1, 10000);
    QCOMPARE(int(rig.handler.QueuedReplies()), 1);
    // ... and is never taken as the answer to the next command.
    QDateTime t;
    QVERIFY(rig.handler.GetDeviceClock(t));
    // A delay within the host's wait is only slow.
    fault.delayMs = 300;
    rig.sim->SetFault(fault);
    QVERIFY(rig.handler.GetSystemInfo());
}

// A reply held back past the host's wait and sent ahead of the next command's
// reply: the next commands of its code get their own replies, not shifted ones.
void TestLimiterSimFaults::lateReplyOutOfOrder()
{
    CSimRig rig;
    QVERIFY(rig.Start(ModelConfig(3)));
    CSettingList clean;
    QVERIFY(rig.handler.GetSettingList(clean));
    CSimFault fault;
    fault.kind = ESimFault::Late;
    fault.command = CMD_GET_SETTING_INFO;
    fault.after = 3;
    fault.once = true;
    rig.sim->SetFault(fault);
    CSettingList list;
    QVERIFY(!rig.handler.GetSettingList(list));
    QVERIFY2(rig.handler.LastError().contains("no reply to command 0x04"),
             qPrintable(rig.handler.LastError()));
    QVERIFY(rig.handler.ReplyMissing());
    QVERIFY2(rig.handler.GetSettingList(list), qPrintable(rig.handler.LastError()));
    QVERIFY(!rig.handler.ReplyMissing());
    QCOMPARE(list.Count(), clean.Count());
    for (int i = 0; i < list.Count(); ++i)
    {
        QCOMPARE(list.At(i)->Value(), clean.At(i)->Value());
        QCOMPARE(list.At(i)->name, clean.At(i)->name);
    }
    // The held reply went out ahead of the command that resynchronised.
    QVERIFY(rig.sim->Faults().empty());
}

void TestLimiterSimFaults::unaskedReplyIsSkipped()
{
    // A reply to another command ahead of the answer is skipped, not taken for it.
    CSimRig rig;
    QVERIFY(rig.Start(ModelConfig(3)));
    rig.sim->SetFault(ESimFault::UnaskedReply);
    QVERIFY2(rig.handler.GetSystemInfo(), qPrintable(rig.handler.LastError()));
    cal_info_t info;
    QVERIFY2(rig.handler.GetCalendarInfo(info), qPrintable(rig.handler.LastError()));
}

void TestLimiterSimFaults::floodOverflowsQueue()
{
    CSimRig rig;
    QVERIFY(rig.Start(ModelConfig(2)));
    CSimFault fault;
    fault.kind = ESimFault::Flood;
    fault.count = 150;
    fault.once = true;
    rig.sim->SetFault(fault);
    QVERIFY(!rig.handler.GetSystemInfo());
    // The command skips them while it waits; those it had no time for (or that found
    // the queue full) are gone before the next one is written.
    QTRY_VERIFY_WITH_TIMEOUT(int(rig.handler.ReceivedReplies()) >= 150, 20000);
    QVERIFY(rig.handler.GetSystemInfo());
    // Unasked replies and garbage between commands are forgotten as well.
    rig.sim->InjectUnaskedReplies(3);
    rig.sim->InjectGarbage(3);
    QTRY_VERIFY_WITH_TIMEOUT(int(rig.handler.ReceivedReplies()) >= 154, 10000);
    QVERIFY(rig.handler.GetSystemInfo());
}

void TestLimiterSimFaults::heartbeatStops()
{
    CSimRig rig;
    QVERIFY(rig.Start(ModelConfig(3)));
    QTRY_VERIFY_WITH_TIMEOUT(rig.receiver.Count(EV_SYS_ALIVE) >= 1, 10000);
    rig.sim->SetFault(ESimFault::NoHeartbeat);
    QTest::qWait(200); // let a heartbeat already on its way arrive
    rig.receiver.events.clear();
    QTRY_VERIFY_WITH_TIMEOUT(rig.receiver.Count(EV_CLK_TIME) >= 3, 10000);
    QCOMPARE(rig.receiver.Count(EV_SYS_ALIVE), 0);
    QVERIFY(rig.handler.GetSystemInfo()); // commands still work
    rig.sim->ClearFault(ESimFault::NoHeartbeat);
    QTRY_VERIFY_WITH_TIMEOUT(rig.receiver.Count(EV_SYS_ALIVE) >= 1, 10000);
}

QTEST_GUILESS_MAIN(TestLimiterSimFaults)
#include "tst_limitersimfaults.moc"

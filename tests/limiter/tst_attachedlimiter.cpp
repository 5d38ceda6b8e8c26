// The attached limiter without a window: what counts as an unstored edit, what
// a store leaves held, which live values run away from the held ones, and the
// installer's name written once per unlock.

#include "cattachedlimiter.h"
#include "cconfigvalues.h"
#include "climitercontrol.h"

#include <QSignalSpy>
#include <QtTest>

class TestAttachedLimiter : public QObject
{
    Q_OBJECT

private slots:
    void editsFollowHeld_data();
    void editsFollowHeld();
    void everyFileValueIsAnEdit();
    void editDuringStoreStaysEdit();
    void failedStoreKeepsHeld();
    void liveValuesCountUntilStored();
    void userdataOncePerUnlock();
};

void TestAttachedLimiter::editsFollowHeld_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("other");
    QTest::newRow("settings") << int(CAttachedLimiter::PartSettings) << int(CAttachedLimiter::PartTimeslots);
    QTest::newRow("peak limiter") << int(CAttachedLimiter::PartPeakLimiter)
                                  << int(CAttachedLimiter::PartSettings);
    QTest::newRow("timeslots") << int(CAttachedLimiter::PartTimeslots) << int(CAttachedLimiter::PartBypasses);
    QTest::newRow("bypasses") << int(CAttachedLimiter::PartBypasses) << int(CAttachedLimiter::PartSettings);
}

// An edit marks its own part only; back to the held value (undo), the mark goes.
void TestAttachedLimiter::editsFollowHeld()
{
    QFETCH(int, part);
    QFETCH(int, other);
    CAttachedLimiter limiter;
    limiter.SetInStep();
    QSignalSpy spy(&limiter, &CAttachedLimiter::sig_EditsChanged);
    const CLimiterDocument before = limiter.Edited();
    CLimiterDocument& d = limiter.Edited();
    switch (part)
    {
    case CAttachedLimiter::PartSettings:
        d.m_nSanctionResetTime = 40;
        break;
    case CAttachedLimiter::PartPeakLimiter:
        d.m_dPeakTriggerLevel = 1.5;
        break;
    case CAttachedLimiter::PartTimeslots:
        QVERIFY(d.m_Timeslots.SetSlot(0, 1, 600, 3));
        break;
    default:
        d.m_Bypasses[3].m_Start.day = 3;
        d.m_Bypasses[3].m_Start.month = 4;
        break;
    }
    limiter.CheckEdits();
    QVERIFY(limiter.IsEdited(CAttachedLimiter::Part(part)));
    QVERIFY(!limiter.IsEdited(CAttachedLimiter::Part(other)));
    QVERIFY(limiter.HasUnstoredEdits());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), part);
    QCOMPARE(spy.at(0).at(1).toBool(), true);

    limiter.Edited() = before;
    limiter.CheckEdits();
    QVERIFY(!limiter.HasUnstoredEdits());
    QCOMPARE(spy.count(), 2);
}

// Sanction time stored as 25, reset time edited to 40 while the store ran: held
// is what the store wrote, and the reset time stays an edit.
// Every value of the file marks its part when changed by a step it can hold
// (a tenth of a dB is an edit, less is not), so a new value cannot be forgotten.
void TestAttachedLimiter::everyFileValueIsAnEdit()
{
    for (const CConfigValues::Value& v : CConfigValues::All())
    {
        const auto part = qstrcmp(v.group, CConfigValues::GroupPeakLimiter) == 0
                              ? CAttachedLimiter::PartPeakLimiter
                              : CAttachedLimiter::PartSettings;
        CLimiterDocument held;
        CLimiterDocument edited = held;
        const double step = v.kind == CConfigValues::Decimal ? 0.1 : 1.0;
        const double now = v.get(held);
        v.set(edited, v.kind == CConfigValues::Boolean ? (now != 0 ? 0 : 1) : now + step);
        QVERIFY2(!CAttachedLimiter::SamePart(held, edited, part), qPrintable(v.Name()));
        if (v.kind != CConfigValues::Decimal)
            continue;
        // Less than the limiter keeps is no edit.
        edited = held;
        v.set(edited, now + 0.01);
        QVERIFY2(CAttachedLimiter::SamePart(held, edited, part), qPrintable(v.Name()));
    }
}

void TestAttachedLimiter::editDuringStoreStaysEdit()
{
    CAttachedLimiter limiter;
    limiter.SetInStep();
    limiter.Edited().m_nSanctionTime = 25;
    limiter.CheckEdits();
    CLimiterDocument snapshot;
    QVERIFY(limiter.BeginStore(&snapshot));
    QVERIFY(!limiter.BeginStore(nullptr));
    QCOMPARE(snapshot.m_nSanctionTime, 25);
    limiter.Edited().m_nSanctionResetTime = 40;
    limiter.CheckEdits();
    limiter.EndStore(true);
    QCOMPARE(limiter.Held().m_nSanctionTime, 25);
    QCOMPARE(limiter.Held().m_nSanctionResetTime, CLimiterDocument::SanctionResetTimeMin);
    QVERIFY(limiter.IsEdited(CAttachedLimiter::PartSettings));
    // An edit made meanwhile that equals what was stored is none.
    limiter.Edited().m_nSanctionResetTime = CLimiterDocument::SanctionResetTimeMin;
    limiter.CheckEdits();
    QVERIFY(!limiter.HasUnstoredEdits());
}

void TestAttachedLimiter::failedStoreKeepsHeld()
{
    CAttachedLimiter limiter;
    limiter.SetInStep();
    limiter.Edited().m_nSanctionTime = 25;
    QVERIFY(limiter.BeginStore(nullptr));
    limiter.EndStore(false);
    QCOMPARE(limiter.Held().m_nSanctionTime, CLimiterDocument::SanctionTimeMin);
    QVERIFY(limiter.IsEdited(CAttachedLimiter::PartSettings));
    QVERIFY(!limiter.IsStoring());
}

// A live value counts as unstored while it differs from the held one, even
// when the field was put back without sending; a store makes it held.
void TestAttachedLimiter::liveValuesCountUntilStored()
{
    CAttachedLimiter limiter;
    limiter.Edited().m_dThreshold = -6.0;
    limiter.SetInStep();
    limiter.Edited().m_dThreshold = 4.0;
    limiter.SentLive(CLimiterControl::FieldThreshold);
    QCOMPARE(limiter.LiveFieldsAway(), QVector<int>{CLimiterControl::FieldThreshold});
    // The field back to the held value without a live send (a file opened, say).
    limiter.Edited().m_dThreshold = -6.0;
    limiter.CheckEdits();
    QVERIFY(limiter.IsEdited(CAttachedLimiter::PartSettings));
    // Sent back: nothing runs away from the held values any more.
    limiter.SentLive(CLimiterControl::FieldThreshold);
    QVERIFY(limiter.LiveFieldsAway().isEmpty());
    QVERIFY(!limiter.HasUnstoredEdits());

    limiter.Edited().m_nPeakAttackTime = 7;
    limiter.SentLive(CLimiterControl::FieldPeakAttackTime);
    QVERIFY(limiter.IsEdited(CAttachedLimiter::PartPeakLimiter));
    QVERIFY(limiter.BeginStore(nullptr));
    limiter.EndStore(true);
    QVERIFY(limiter.LiveFieldsAway().isEmpty());
    QVERIFY(!limiter.HasUnstoredEdits());
}

// Store and clock synchronisation posted one after the other write the name once;
// a write that failed leaves it to the next one; a new unlock writes it again.
void TestAttachedLimiter::userdataOncePerUnlock()
{
    CAttachedLimiter limiter;
    QSignalSpy lock(&limiter, &CAttachedLimiter::sig_LockChanged);
    QVERIFY(!limiter.ClaimUserdataWrite()); // locked
    limiter.Unlock(QStringLiteral("Edit Tester"));
    QCOMPARE(lock.count(), 1);
    QVERIFY(!limiter.IsLocked());
    QVERIFY(limiter.ClaimUserdataWrite());
    QVERIFY(!limiter.ClaimUserdataWrite());
    limiter.UserdataWriteEnded(false);
    QVERIFY(limiter.ClaimUserdataWrite());
    limiter.UserdataWriteEnded(true);
    QVERIFY(!limiter.ClaimUserdataWrite());
    limiter.Lock();
    limiter.Unlock(QStringLiteral("Edit Tester"));
    QVERIFY(limiter.ClaimUserdataWrite());
    QCOMPARE(limiter.Installer(), QStringLiteral("Edit Tester"));
}

QTEST_GUILESS_MAIN(TestAttachedLimiter)
#include "tst_attachedlimiter.moc"

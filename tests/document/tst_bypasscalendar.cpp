// The ten bypass entries with their record format, to and from device records.
#include "cbypasscalendar.h"

#include <QtTest>

#include <vector>

// Passes device records through a calendar entry and back, in both record formats, and checks that
// wrong indexes and lengths are refused. Declaring the vector as a meta type lets the record
// travel as a QTest data column.
Q_DECLARE_METATYPE(std::vector<uint8_t>)

class TestBypassCalendar : public QObject
{
    Q_OBJECT

private slots:
    void recordsRoundTrip_data();
    void recordsRoundTrip();
    void wrongIndexOrLengthChangesNothing();
};

void TestBypassCalendar::recordsRoundTrip_data()
{
    QTest::addColumn<bool>("withTime");
    QTest::addColumn<std::vector<uint8_t>>("record");
    // Start, then end, each as minute, hour, day, month, year: 09:15 on 3 April 24 to 17:45 on 5
    // April 24.
    QTest::newRow("full") << true << std::vector<uint8_t>{15, 9, 3, 4, 24, 45, 17, 5, 4, 24};
    // Year 100 means every year, here 31 December 20:00 to 1 January 04:00.
    QTest::newRow("full, every year") << true << std::vector<uint8_t>{0, 20, 31, 12, 100, 0, 4, 1, 1, 100};
    QTest::newRow("date-only") << false << std::vector<uint8_t>{12, 7, 25, 14, 7, 25};
    QTest::newRow("disabled") << false << std::vector<uint8_t>{0, 0, 0, 0, 0, 0};
}

void TestBypassCalendar::recordsRoundTrip()
{
    QFETCH(bool, withTime);
    QFETCH(std::vector<uint8_t>, record);
    CBypassCalendar calendar;
    // Set before any record goes in, since the format decides the length FromRecord accepts: 10
    // bytes with times, 6 without.
    calendar.SetWithTime(withTime);
    QCOMPARE(calendar.RecordLength(), unsigned(record.size()));
    QVERIFY(calendar.FromRecord(9, record.data(), unsigned(record.size())));
    // No row contains 0xAA, so a byte that ToRecord leaves unwritten fails the comparison.
    std::vector<uint8_t> back(record.size(), 0xAA);
    QVERIFY(calendar.ToRecord(9, back.data(), unsigned(back.size())));
    QCOMPARE(back, record);
    // The other entries stay disabled and are written as zero bytes.
    QVERIFY(calendar.ToRecord(0, back.data(), unsigned(back.size())));
    QCOMPARE(back, std::vector<uint8_t>(record.size(), 0));
}

void TestBypassCalendar::wrongIndexOrLengthChangesNothing()
{
    CBypassCalendar calendar;
    const uint8_t full[10] = {15, 9, 3, 4, 24, 45, 17, 5, 4, 24};
    QVERIFY(!calendar.FromRecord(10, full, 10));
    QVERIFY(!calendar.FromRecord(-1, full, 10));
    QVERIFY(!calendar.FromRecord(0, full, 6)); // a full-format calendar takes 10-byte records
    // Equality with a fresh calendar shows that no refused record was stored even in part.
    QCOMPARE(calendar, CBypassCalendar());
    uint8_t out[10] = {};
    QVERIFY(!calendar.ToRecord(10, out, 10));
    QVERIFY(!calendar.ToRecord(0, out, 7));
    QVERIFY(!calendar.SetEntry(10, CBypassEntry::FromFullRecord(full)));
    // Reading past the last index, 9, gives a disabled entry.
    QVERIFY(calendar.Entry(10).IsDisabled());
}

QTEST_GUILESS_MAIN(TestBypassCalendar)
#include "tst_bypasscalendar.moc"

// The date-and-time text of a bypass point, as the configuration file and
// limiterctl write it.
#include "cbypasstext.h"

#include <QtTest>

class TestBypassText : public QObject
{
    Q_OBJECT

private slots:
    void fromRecord_data();
    void fromRecord();
};

// A row is one record and the text it must give, empty where the fields make no date or time. Year
// 100 means every year and is written 00, just as the real year 0 is, so the text alone does not
// tell the two apart.
void TestBypassText::fromRecord_data()
{
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("text");

    QTest::newRow("dated") << 5 << 18 << 12 << 7 << 24 << "24-07-12_18:05";
    QTest::newRow("every year reads 00") << 0 << 20 << 31 << 12 << 100 << "00-12-31_20:00";
    QTest::newRow("year 2000 is a year") << 59 << 23 << 1 << 1 << 0 << "00-01-01_23:59";
    QTest::newRow("29 Feb every year") << 0 << 0 << 29 << 2 << 100 << "00-02-29_00:00";
    QTest::newRow("29 Feb of a leap year") << 0 << 0 << 29 << 2 << 28 << "28-02-29_00:00";
    QTest::newRow("29 Feb of another year") << 0 << 0 << 29 << 2 << 25 << "";
    QTest::newRow("31 April") << 0 << 0 << 31 << 4 << 24 << "";
    QTest::newRow("month 13") << 0 << 0 << 1 << 13 << 24 << "";
    QTest::newRow("day 0 (disabled)") << 0 << 0 << 0 << 0 << 0 << "";
    QTest::newRow("hour 24") << 0 << 24 << 1 << 1 << 24 << "";
    QTest::newRow("minute 60") << 60 << 0 << 1 << 1 << 24 << "";
}

void TestBypassText::fromRecord()
{
    QFETCH(int, minute);
    QFETCH(int, hour);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, text);
    // The record holds one byte per field in this order. The largest number in the rows is 100, so
    // the casts lose nothing.
    const uint8_t record[CBypassText::RecordBytes] = {
        static_cast<uint8_t>(minute), static_cast<uint8_t>(hour), static_cast<uint8_t>(day),
        static_cast<uint8_t>(month), static_cast<uint8_t>(year)};
    const QString result = CBypassText::FromRecord(record);
    QCOMPARE(result, text);
    // What the text says parses back with the file's own format.
    if (!text.isEmpty())
    {
        const QDateTime parsed = QDateTime::fromString(result, QLatin1String(CBypassText::Format));
        QVERIFY(parsed.isValid() || (day == 29 && month == 2)); // Qt reads "00" as 1900, no leap year
        if (parsed.isValid())
        {
            // The year is left out of the comparison, because Qt puts two-digit years in the
            // 1900s: 24 comes back as 1924.
            QCOMPARE(parsed.date().day(), day);
            QCOMPARE(parsed.time().hour(), hour);
        }
    }
}

// Nothing here draws a window, so the test runs without a display.
QTEST_GUILESS_MAIN(TestBypassText)
#include "tst_bypasstext.moc"

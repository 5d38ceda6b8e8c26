// The calendar values without widgets: the week's timeslot table with its wire
// bytes, and bypass entries in both record formats and as the editor's fields.
#include "cbypassentry.h"
#include "cbypassfields.h"
#include "ctimeslottable.h"

#include <QtTest>

// Checks the calendar values as plain objects: the week table with nine bytes per day, bypass
// entries as ten-byte and six-byte records, and the editor fields made from them. Qt Test runs a
// function ending in _data first, then calls the test of the same name once per row. Byte lists go
// through Bytes() and U() into the decoders, and the result is compared by field or encoded again
// and compared with the bytes. Each test builds its own objects, so the tests need no order. The
// metatype declared here lets the enum serve as a test column.
Q_DECLARE_METATYPE(CBypassFields::Problem)

namespace
{
// Takes ints so that rows can list values above 127 without casts; each is cut to its low byte, so
// 255 becomes 0xff. Zeros inside the list count towards the size.
QByteArray Bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}
// The pointer is borrowed from the array and holds only while that array lives unchanged. Around a
// temporary, as in U(Bytes({1, 2})), it is good until the end of the full expression.
const uint8_t* U(const QByteArray& b)
{
    return reinterpret_cast<const uint8_t*>(b.constData());
}
// Stores the values without checking them, so an invalid QDate gets through and can be used for
// the refusal cases.
CBypassFields Fields(bool enabled, bool annual, QDate startDate, QTime startTime, QDate endDate,
                     QTime endTime)
{
    CBypassFields f;
    f.m_bEnabled = enabled;
    f.m_bAnnualRepeat = annual;
    f.m_StartDate = startDate;
    f.m_StartTime = startTime;
    f.m_EndDate = endDate;
    f.m_EndTime = endTime;
    return f;
}
} // namespace

// Qt Test finds the tests as private slots, so a test declared elsewhere in the class would not
// run.
class TestCalendarData : public QObject
{
    Q_OBJECT

private slots:
    void initialTable();
    void setSlot_data();
    void setSlot();
    void dayBytes_data();
    void dayBytes();
    void dayFromBadBytes_data();
    void dayFromBadBytes();
    void limitStart_data();
    void limitStart();
    void copyDayAndCarriedLevel();
    void texts();
    void bypassRecords_data();
    void bypassRecords();
    void bypassCheckRecord_data();
    void bypassCheckRecord();
    void fieldsFromEntry_data();
    void fieldsFromEntry();
    void fieldsCheck_data();
    void fieldsCheck();
    void fieldsToEntry_data();
    void fieldsToEntry();
};

// Fixes the starting values that limitStart() and dayBytes() build on: a change of the defaults
// shows up here first.
void TestCalendarData::initialTable()
{
    CTimeslotTable t;
    for (int d = 0; d < CTimeslotTable::Days; ++d)
    {
        // Starts are minutes since midnight, so 7 * 60 = 420 is 07:00. The extra parentheses keep
        // the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(t.Slot(d, 0), (timeslot_t{7 * 60, 0}));
        QCOMPARE(t.Slot(d, 1), (timeslot_t{19 * 60, 5}));
        QCOMPARE(t.Slot(d, 2), (timeslot_t{23 * 60, 10}));
    }
}

// In the rows with stored = false the last two columns are fillers that the test does not read.
void TestCalendarData::setSlot_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("storedLevel");

    QTest::newRow("plain") << 2 << 1 << 605 << 12 << true << 605 << 12;
    // 1440 is 24:00, the end of the day, and is itself a legal start; 2000 is held there instead
    // of being refused.
    QTest::newRow("minutes above a day") << 0 << 2 << 2000 << 3 << true << 1440 << 3;
    QTest::newRow("negative minutes") << 6 << 0 << -5 << 3 << true << 0 << 3;
    QTest::newRow("level capped") << 3 << 0 << 60 << 40 << true << 60 << 31;
    // 256 + 5 = 261 is cut to its low byte before the cap is applied, which leaves 5. Capping
    // first would give 31.
    QTest::newRow("level's low byte") << 3 << 0 << 60 << 256 + 5 << true << 60 << 5;
    // Wrong indexes are refused on both sides of the range, unlike minutes and levels, which are
    // adjusted.
    QTest::newRow("day 7") << 7 << 0 << 60 << 1 << false << 0 << 0;
    QTest::newRow("slot 3") << 0 << 3 << 60 << 1 << false << 0 << 0;
    QTest::newRow("negative day") << -1 << 0 << 60 << 1 << false << 0 << 0;
    QTest::newRow("negative slot") << 0 << -1 << 60 << 1 << false << 0 << 0;
}

void TestCalendarData::setSlot()
{
    QFETCH(int, day);
    QFETCH(int, slot);
    QFETCH(int, minutes);
    QFETCH(int, level);
    QFETCH(bool, stored);
    QFETCH(int, start);
    QFETCH(int, storedLevel);

    CTimeslotTable t;
    // The snapshot covers the whole week, so a refused index that wrote into some other day or
    // slot would be noticed too.
    const CTimeslotTable before = t;
    QCOMPARE(t.SetSlot(day, slot, minutes, level), stored);
    if (stored)
        QCOMPARE(t.Slot(day, slot), (timeslot_t{start, uint8_t(storedLevel)}));
    else
        QVERIFY(t == before);
}

// A day is three slots of three bytes each, in the order minute, hour, level.
void TestCalendarData::dayBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("start0");
    QTest::addColumn<int>("start2");
    QTest::addColumn<int>("level2");

    // The last slot holds minute 0 and hour 24, which gives 24 * 60 = 1440; slot 1 holds 23:59,
    // the latest start with an hour below 24.
    QTest::newRow("last minute and 24:00") << Bytes({0, 0, 0, 59, 23, 4, 0, 24, 31}) << 0 << 1440 << 31;
    // Slot 0 is 6 * 60 + 30 = 390 and slot 2 is 22 * 60 + 15 = 1335, with level 6 in the ninth
    // byte.
    QTest::newRow("ordinary day") << Bytes({30, 6, 10, 0, 9, 0, 15, 22, 6}) << 390 << 1335 << 6;
}

// Decodes one day and encodes it again, so both directions must agree on the byte order.
void TestCalendarData::dayBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, start0);
    QFETCH(int, start2);
    QFETCH(int, level2);

    CTimeslotTable t;
    QString error;
    QVERIFY(t.DayFromBytes(4, U(bytes), &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(t.Slot(4, 0).nStart, start0);
    QCOMPARE(t.Slot(4, 2).nStart, start2);
    QCOMPARE(int(t.Slot(4, 2).nLevel), level2);
    uint8_t back[CTimeslotTable::DayBytes] = {};
    QVERIFY(t.DayToBytes(4, back));
    // Comparing all nine bytes also covers slot 1 and the level of slot 0, which have no columns
    // of their own.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(back), 9), bytes);
    // The other days keep the initial table.
    QCOMPARE(t.Slot(3, 0).nStart, 7 * 60);
}

// The messages name the day and count slots from 1, while the calls count from 0. The hour is
// printed without a leading zero and the minute with two digits.
void TestCalendarData::dayFromBadBytes_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    QTest::newRow("minute 60") << 0 << Bytes({60, 6, 0, 0, 9, 0, 0, 22, 6})
                               << "Monday, slot 1: start 6:60 is no time of day";
    QTest::newRow("hour 25") << 1 << Bytes({0, 6, 0, 0, 25, 0, 0, 22, 6})
                             << "Tuesday, slot 2: start 25:00 is no time of day";
    // Hour 24 is accepted with minute 0 alone, so 24:01 is refused although both bytes are within
    // their own ranges.
    QTest::newRow("24 with minutes") << 2 << Bytes({0, 6, 0, 0, 9, 0, 1, 24, 6})
                                     << "Wednesday, slot 3: start 24:01 is no time of day";
    // Reading bytes is stricter than SetSlot(): level 32 is refused here, where SetSlot() would
    // cap it at 31.
    QTest::newRow("level 32") << 6 << Bytes({0, 6, 0, 0, 9, 32, 0, 22, 6})
                              << "Sunday, slot 2: level 32 is above 31";
    QTest::newRow("day 7") << 7 << Bytes({0, 6, 0, 0, 9, 0, 0, 22, 6}) << "timeslot day 7 does not exist";
}

void TestCalendarData::dayFromBadBytes()
{
    QFETCH(int, day);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    CTimeslotTable t;
    const CTimeslotTable before = t;
    QString reason;
    QVERIFY(!t.DayFromBytes(day, U(bytes), &reason));
    QCOMPARE(reason, error);
    QVERIFY(t == before); // not even the good slots before the bad one
}

// A start keeps 15 minutes away from its neighbours; the first slot can go down to 0 and the last
// up to 1440.
void TestCalendarData::limitStart_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("limited");

    // Initial table: 07:00, 19:00, 23:00.
    QTest::newRow("slot 0 far left") << 0 << -300 << 0;
    // Slot 1 starts at 1140, so slot 0 stops at 1140 - 15 = 1125 (18:45) even though 1200 was
    // asked for.
    QTest::newRow("slot 0 up to slot 1") << 0 << 1200 << 19 * 60 - 15;
    QTest::newRow("slot 1 far left") << 1 << 0 << 7 * 60 + 15;
    // The right neighbour starts at 23 * 60 = 1380, which leaves 1365 (22:45) as the latest start.
    QTest::newRow("slot 1 far right") << 1 << 1440 << 23 * 60 - 15;
    QTest::newRow("slot 1 inside") << 1 << 600 << 600;
    QTest::newRow("slot 2 far right") << 2 << 5000 << 1440;
    QTest::newRow("slot 2 far left") << 2 << 0 << 19 * 60 + 15;
}

void TestCalendarData::limitStart()
{
    QFETCH(int, slot);
    QFETCH(int, minutes);
    QFETCH(int, limited);
    // Day 5 stands for any day here, because a new table has the same slots on all seven.
    QCOMPARE(CTimeslotTable().LimitStart(5, slot, minutes), limited);
}

void TestCalendarData::copyDayAndCarriedLevel()
{
    CTimeslotTable t;
    // Sunday gets three distinct slots and Monday a different last level, so a mix-up of days or
    // slots changes the results below.
    t.SetSlot(6, 0, 30, 1);
    t.SetSlot(6, 1, 600, 2);
    t.SetSlot(6, 2, 1380, 31);
    t.SetSlot(0, 2, 1300, 9);
    QCOMPARE(int(t.CarriedLevel(0)), 31); // Monday carries Sunday's last level
    QCOMPARE(int(t.CarriedLevel(1)), 9);
    // A slot ends where the next one of the day starts; the last one ends at 1440, not at the
    // first start of the following day.
    QCOMPARE(t.SlotEnd(6, 0), 600);
    QCOMPARE(t.SlotEnd(6, 2), 1440);
    // The source day comes first, then the target: Wednesday must now equal Sunday.
    QVERIFY(t.CopyDay(6, 2));
    for (int s = 0; s < 3; ++s)
        QCOMPARE(t.Slot(2, s), t.Slot(6, s));
    // A bad source and a bad target are each refused.
    QVERIFY(!t.CopyDay(7, 2));
    QVERIFY(!t.CopyDay(2, -1));
}

void TestCalendarData::texts()
{
    // A level is shown as an attenuation with a minus sign, zero included; 31, the highest, has a
    // word instead of a number.
    QCOMPARE(CTimeslotTable::LevelText(5), QStringLiteral("-5dB"));
    QCOMPARE(CTimeslotTable::LevelText(0), QStringLiteral("-0dB"));
    QCOMPARE(CTimeslotTable::LevelText(31), QStringLiteral("mute"));
    QCOMPARE(CTimeslotTable::TimeText(0), QStringLiteral("00:00"));
    QCOMPARE(CTimeslotTable::TimeText(1439), QStringLiteral("23:59"));
    // The end of the day must stay distinct from 00:00, so the hour is not wrapped at 24.
    QCOMPARE(CTimeslotTable::TimeText(1440), QStringLiteral("24:00"));
    QCOMPARE(CTimeslotTable::DayName(0), QStringLiteral("Monday"));
    QCOMPARE(CTimeslotTable::DayName(6), QStringLiteral("Sunday"));
}

// A full record holds minute, hour, day, month and year of the start and then of the end, ten
// bytes in all. A date-only record leaves out the minutes and hours, which makes six.
void TestCalendarData::bypassRecords_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("full");     // the entry as a full record
    QTest::addColumn<QByteArray>("dateOnly"); // the entry as a date-only record

    // The times 20:00 and 04:05 have no place in the date-only form and are dropped there. The
    // year byte 100 passes through both forms.
    QTest::newRow("full") << Bytes({0, 20, 31, 12, 100, 5, 4, 1, 1, 100})
                          << Bytes({0, 20, 31, 12, 100, 5, 4, 1, 1, 100}) << Bytes({31, 12, 100, 1, 1, 100});
    // Date-only entries cover whole days.
    QTest::newRow("date-only") << Bytes({12, 7, 25, 14, 7, 25}) << Bytes({0, 0, 12, 7, 25, 59, 23, 14, 7, 25})
                               << Bytes({12, 7, 25, 14, 7, 25});
    // Day 0 marks a disabled entry. Its end is not filled up to 23:59 as for an enabled date-only
    // entry, and the month and year bytes are carried along.
    QTest::newRow("disabled") << Bytes({0, 3, 4, 5, 6, 7}) << Bytes({0, 0, 0, 3, 4, 0, 0, 5, 6, 7})
                              << Bytes({0, 3, 4, 5, 6, 7});
}

// Reads a record of either form, writes both forms, and then checks that lengths other than 10 and
// 6 are refused.
void TestCalendarData::bypassRecords()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, full);
    QFETCH(QByteArray, dateOnly);

    CBypassEntry e;
    // The length alone tells the two formats apart.
    QVERIFY(CBypassEntry::FromRecord(U(record), unsigned(record.size()), e));
    uint8_t f[10], d[6];
    QVERIFY(e.ToRecord(f, 10));
    QVERIFY(e.ToRecord(d, 6));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(f), 10), full);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(d), 6), dateOnly);
    // The entry survives the way through ten bytes unchanged, also when it was read from six.
    QCOMPARE(CBypassEntry::FromFullRecord(f), e);

    // A default entry equals Disabled(), which the last comparison uses to show that a refused
    // read leaves its output alone.
    CBypassEntry untouched;
    QVERIFY(!CBypassEntry::FromRecord(U(record), 7, untouched));
    QVERIFY(!e.ToRecord(f, 5));
    QCOMPARE(untouched, CBypassEntry::Disabled());
}

void TestCalendarData::bypassCheckRecord_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("withTime");
    QTest::addColumn<QString>("error");

    QTest::newRow("good") << Bytes({0, 9, 1, 6, 24, 30, 17, 2, 6, 24}) << true << QString();
    // The third byte, the start day, is 0, so the entry is disabled and minute 99 or year 200 no
    // longer matter.
    QTest::newRow("disabled, rest ignored")
        << Bytes({99, 99, 0, 99, 200, 0, 0, 0, 0, 0}) << true << QString();
    // Day 255 counts as disabled as well, just like day 0; month 13 is therefore not reported.
    QTest::newRow("day 255 disabled") << Bytes({0, 0, 255, 13, 0, 0, 0, 0, 0, 0}) << true << QString();
    // A bypass time ends at 23:59; the 24:00 that timeslots allow is refused here.
    QTest::newRow("hour 24") << Bytes({0, 24, 1, 6, 24, 30, 17, 2, 6, 24}) << true
                             << "start: 24:00 is no time of day";
    // The bytes of the row before pass once the times are left out of the check.
    QTest::newRow("hour ignored without time")
        << Bytes({0, 24, 1, 6, 24, 30, 17, 2, 6, 24}) << false << QString();
    QTest::newRow("month 13") << Bytes({0, 9, 1, 6, 24, 30, 17, 2, 13, 24}) << true
                              << "end: day 2 of month 13 is no date";
    QTest::newRow("end day 0") << Bytes({0, 9, 1, 6, 24, 30, 17, 0, 6, 24}) << false
                               << "end: day 0 of month 6 is no date";
    // 100 is still allowed as the mark for every year, so 101 is the first year byte refused.
    QTest::newRow("year 101") << Bytes({0, 9, 1, 6, 101, 30, 17, 2, 6, 24}) << true
                              << "start: year byte 101 is above 100";
}

void TestCalendarData::bypassCheckRecord()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, withTime);
    QFETCH(QString, error);

    QString reason;
    // An empty expected text doubles as the expected success, so a row cannot ask for a message
    // and a passing check at once.
    QCOMPARE(CBypassEntry::FromFullRecord(U(record)).CheckRecord(withTime, &reason), error.isEmpty());
    QCOMPARE(reason, error);
}

// The year column is the current year handed to FromEntry(). It supplies the century for a
// two-digit year and the year shown for yearly entries.
void TestCalendarData::fieldsFromEntry_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("annual");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");

    // Date and time travel in one column but are compared separately, so an invalid date can stand
    // beside a valid time.
    auto at = [](int y, int mo, int d, int h, int mi) { return QDateTime(QDate(y, mo, d), QTime(h, mi)); };
    // A disabled entry ignores its bytes and offers 1 January of the given year, from 00:00 to
    // 23:59.
    QTest::newRow("disabled") << Bytes({5, 6, 0, 7, 8, 9, 10, 11, 12, 13}) << 2024 << false << false
                              << at(2024, 1, 1, 0, 0) << at(2024, 1, 1, 23, 59);
    QTest::newRow("day 255") << Bytes({5, 6, 255, 7, 8, 9, 10, 11, 12, 13}) << 2031 << false << false
                             << at(2031, 1, 1, 0, 0) << at(2031, 1, 1, 23, 59);
    QTest::newRow("this century") << Bytes({30, 8, 10, 5, 24, 0, 23, 12, 5, 24}) << 2024 << true << false
                                  << at(2024, 5, 10, 8, 30) << at(2024, 5, 12, 23, 0);
    // Only the start's year byte decides about repeating. Start year 23 makes this a dated entry,
    // and the end's 100 then takes 2023 from the start.
    QTest::newRow("end every year takes start's") << Bytes({0, 0, 1, 3, 23, 0, 1, 2, 3, 100}) << 2024 << true
                                                  << false << at(2023, 3, 1, 0, 0) << at(2023, 3, 2, 1, 0);
    // Both dates get the current year, so an entry running over New Year shows an end that lies
    // before its start.
    QTest::newRow("every year") << Bytes({0, 20, 31, 12, 100, 0, 4, 1, 1, 100}) << 2024 << true << true
                                << at(2024, 12, 31, 20, 0) << at(2024, 1, 1, 4, 0);
    // A start year byte of 150 is read like 100, and the end's own year byte 7 is ignored.
    QTest::newRow("start year above 100") << Bytes({0, 20, 2, 2, 150, 0, 4, 3, 2, 7}) << 2024 << true << true
                                          << at(2024, 2, 2, 20, 0) << at(2024, 2, 3, 4, 0);
    // Year byte 1 with the current year 2101 gives 2101, not 2001.
    QTest::newRow("next century") << Bytes({0, 0, 1, 1, 1, 0, 0, 2, 1, 1}) << 2101 << true << false
                                  << at(2101, 1, 1, 0, 0) << at(2101, 1, 2, 0, 0);
    // 30 February becomes a null date, while the time and the end are still read.
    QTest::newRow("no such date") << Bytes({0, 0, 30, 2, 24, 0, 23, 1, 3, 24}) << 2024 << true << false
                                  << QDateTime(QDate(), QTime(0, 0)) << at(2024, 3, 1, 23, 0);
}

void TestCalendarData::fieldsFromEntry()
{
    QFETCH(QByteArray, record);
    QFETCH(int, year);
    QFETCH(bool, enabled);
    QFETCH(bool, annual);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);

    const CBypassFields f = CBypassFields::FromEntry(CBypassEntry::FromFullRecord(U(record)), year);
    QCOMPARE(f.m_bEnabled, enabled);
    QCOMPARE(f.m_bAnnualRepeat, annual);
    QCOMPARE(f.m_StartDate, start.date());
    QCOMPARE(f.m_StartTime, start.time());
    QCOMPARE(f.m_EndDate, end.date());
    QCOMPARE(f.m_EndTime, end.time());
}

void TestCalendarData::fieldsCheck_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<bool>("withTime");
    QTest::addColumn<CBypassFields::Problem>("problem");

    auto at = [](int y, int mo, int d, int h, int mi) { return QDateTime(QDate(y, mo, d), QTime(h, mi)); };
    // A disabled entry is valid whatever its dates say.
    QTest::newRow("disabled, dates reversed")
        << false << at(2024, 5, 10, 0, 0) << at(2024, 5, 9, 0, 0) << true << CBypassFields::Valid;
    // The dates are compared before the times: 23:00 on the earlier day does not help.
    QTest::newRow("end date first") << true << at(2024, 5, 10, 0, 0) << at(2024, 5, 9, 23, 0) << true
                                    << CBypassFields::StartDatePastEndDate;
    QTest::newRow("end time first") << true << at(2024, 5, 10, 18, 0) << at(2024, 5, 10, 17, 59) << true
                                    << CBypassFields::StartTimePastEndTime;
    QTest::newRow("times do not count date-only")
        << true << at(2024, 5, 10, 18, 0) << at(2024, 5, 10, 17, 59) << false << CBypassFields::Valid;
    QTest::newRow("equal") << true << at(2024, 5, 10, 18, 0) << at(2024, 5, 10, 18, 0) << true
                           << CBypassFields::Valid;
    // 01:00 is earlier than 18:00, but times are compared only when both dates are the same.
    QTest::newRow("times on other days")
        << true << at(2024, 5, 10, 18, 0) << at(2024, 5, 11, 1, 0) << true << CBypassFields::Valid;
    // The year takes part in the comparison: by day and month alone, 1 January would come before
    // 31 December and pass.
    QTest::newRow("hidden year counts") << true << at(2025, 1, 1, 0, 0) << at(2024, 12, 31, 0, 0) << true
                                        << CBypassFields::StartDatePastEndDate;
    QTest::newRow("no such date") << true << QDateTime(QDate(), QTime(1, 0)) << at(2024, 12, 31, 0, 0)
                                  << false << CBypassFields::NoDateOrTime;
}

void TestCalendarData::fieldsCheck()
{
    QFETCH(bool, enabled);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(bool, withTime);
    QFETCH(CBypassFields::Problem, problem);

    const CBypassFields f = Fields(enabled, false, start.date(), start.time(), end.date(), end.time());
    QCOMPARE(f.Check(withTime), problem);
    CBypassEntry entry;
    // Makes the entry differ from a default one, so that a refused ToEntry() which reset it would
    // be caught.
    entry.m_Start.day = 17;
    const CBypassEntry before = entry;
    // ToEntry() must succeed exactly when Check() with the same withTime finds no problem.
    QCOMPARE(f.ToEntry(withTime, entry), problem == CBypassFields::Valid);
    if (problem != CBypassFields::Valid)
        QCOMPARE(entry, before);
}

void TestCalendarData::fieldsToEntry_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("annual");
    QTest::addColumn<QByteArray>("full");

    // None of the dates held in the fields may leak into the record of a disabled entry.
    QTest::newRow("disabled is all zero") << false << false << QByteArray(10, '\0');
    // 08:15 on 20 December 2024 to 02:30 on 5 January 2025, with the years reduced to 24 and 25.
    QTest::newRow("dated") << true << false << Bytes({15, 8, 20, 12, 24, 30, 2, 5, 1, 25});
    // Repeating replaces both year bytes with 100; the other eight bytes equal those of the dated
    // row.
    QTest::newRow("every year") << true << true << Bytes({15, 8, 20, 12, 100, 30, 2, 5, 1, 100});
}

void TestCalendarData::fieldsToEntry()
{
    QFETCH(bool, enabled);
    QFETCH(bool, annual);
    QFETCH(QByteArray, full);

    const CBypassFields f =
        Fields(enabled, annual, QDate(2024, 12, 20), QTime(8, 15), QDate(2025, 1, 5), QTime(2, 30));
    // Ten different nonzero bytes to start from, so a byte that ToEntry() forgot to set would show
    // up in the comparison.
    CBypassEntry entry = CBypassEntry::FromFullRecord(U(Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})));
    QVERIFY(f.ToEntry(true, entry));
    uint8_t bytes[10];
    entry.ToFullRecord(bytes);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes), 10), full);
    // Read back, the fields are the same (an annual entry shows the current year).
    if (enabled && !annual)
    {
        // The end's year byte 25 with the current year 2024 must come back as 2025. A disabled
        // entry is left out because its record no longer holds the dates.
        const CBypassFields back = CBypassFields::FromEntry(entry, 2024);
        QCOMPARE(back.m_StartDate, f.m_StartDate);
        QCOMPARE(back.m_EndDate, f.m_EndDate);
        QCOMPARE(back.m_EndTime, f.m_EndTime);
    }
}

// Runs the tests without creating an application object. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestCalendarData)
#include "tst_calendardata.moc"

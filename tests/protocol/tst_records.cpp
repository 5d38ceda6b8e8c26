// Device records and the pure conversions: identity, model table, levels,
// clock and user-data encoding, settings entries, calendar information.
#include "calinfo.h"
#include "cappreplyreport.h"
#include "cdevicedatetime.h"
#include "clevelconversion.h"
#include "climitermodel.h"
#include "csettinglist.h"
#include "csysteminfo.h"

#include <QtTest>

#include <ctime>

// Checks the conversions between raw device bytes and the values shown to a user, without a
// device. Qt Test runs each private slot on its own. Where a slot has a partner ending in _data,
// that partner runs first and fills a table, and the slot then runs once per row and fetches the
// columns by name, so column names and types must match on both sides. The class has no fields, so
// nothing passes between slots. One slot changes the time zone of the whole process and has to put
// it back before it checks anything.
class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void systemInfo_data();
    void systemInfo();
    void infoText();
    void modelTable_data();
    void modelTable();
    void tenths_data();
    void tenths();
    void outputOffset();
    void clockEncoding_data();
    void clockEncoding();
    void userdata_data();
    void userdata();
    void userdataName();
    void springForwardHour();
    void settingEntry_data();
    void settingEntry();
    void settingList();
    void calendarInfo();
    void slotStart_data();
    void slotStart();
};

// Each row holds a raw record and the texts it must give. The serial number is built from bytes 7,
// 6 and 4 in that order, padded to 4, 2 and 5 places, and the first group is byte 7 less 44.
void TestRecords::systemInfo_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("softwareVersion");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("firmware");

    // Builds a 16-byte record in which only the bytes under test are set. The groups are passed as
    // byte 4, 6, 7, the reverse of the order in which they are printed.
    auto rec = [](int siv, int sw, int g3, int g2, int g1)
    {
        QByteArray b(16, '\0');
        b[0] = char(siv);
        b[1] = char(sw);
        b[4] = char(g3);
        b[6] = char(g2);
        b[7] = char(g1);
        return b;
    };
    // 64 - 44 = 20 gives "0020", 7 gives "07" and 123 gives "00123". Version 45 is printed as its
    // tens and units, 4.5.
    QTest::newRow("groups padded") << rec(0, 45, 123, 7, 64) << true << 45 << "0020-07-00123"
                                   << "Firmware: v4.5";
    // A 1 in byte 0 makes the record invalid, so version and serial read as zero. The firmware
    // text still shows byte 1, here 52 as v5.2.
    QTest::newRow("siv 1 hides everything") << rec(1, 52, 123, 7, 64) << false << 0 << "0000-00-00000"
                                            << "Firmware: v5.2";
    // The largest byte values: 255 - 44 = 211, so bytes must be read as unsigned.
    QTest::newRow("version 4.0") << rec(0, 40, 255, 99, 255) << true << 40 << "0211-99-00255"
                                 << "Firmware: v4.0";
    // 24 - 44 = -20. The minus sign takes one of the four places, which gives "-020" and not
    // "-0020".
    QTest::newRow("first group below zero") << rec(0, 50, 1, 2, 24) << true << 50 << "-020-02-00001"
                                            << "Firmware: v5.0";
}

void TestRecords::systemInfo()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(int, softwareVersion);
    QFETCH(QString, serial);
    QFETCH(QString, firmware);

    // A default-constructed record counts as valid and has model 0, so validity alone does not
    // tell that a device has answered.
    CSystemInfo empty;
    QVERIFY(empty.IsValid());
    QCOMPARE(int(empty.Model()), 0);

    const CSystemInfo info(reinterpret_cast<const uint8_t*>(bytes.constData()));
    QCOMPARE(info.IsValid(), valid);
    QCOMPARE(int(info.SoftwareVersion()), softwareVersion);
    QCOMPARE(info.SerialNumberText(), serial);
    QCOMPARE(info.FirmwareText(), firmware);
}

void TestRecords::infoText()
{
    // Byte 2 is the hardware version (12 is shown as 1.2), byte 3 the feature bits and byte 8 the
    // model. The initialiser leaves the other bytes zero.
    uint8_t b[16] = {0, 45, 12, 0x06, 123, 0, 7, 64, 3};
    const CSystemInfo info(b);
    // The text is compared whole, so tabs and line breaks are part of the contract.
    QCOMPARE(info.InfoText(),
             QStringLiteral("siv:\t0\t\tsw:\t4.5\nhw:\t1.2\t\tfeat.:\tstandard\nserial:\t0020-07-00123"));
    QVERIFY(info.HasLimiterControl());
    QVERIFY(info.HasPeakLimiter());
    QCOMPARE(int(info.Model()), 3);
    QCOMPARE(CSystemInfo::VersionText(45), QStringLiteral("v4.5"));
}

// An empty name marks a code that is not in the table. The test slot derives two more expectations
// from it, so a new model needs a name here.
void TestRecords::modelTable_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("features");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("config");
    QTest::addColumn<bool>("calendar");
    QTest::addColumn<bool>("liveMusic");
    QTest::addColumn<bool>("mic");
    QTest::addColumn<bool>("usb");

    QTest::newRow("0") << 0 << 0 << "VRK2"
                       << "VRK2" << int(CLimiterModel::ConfigLimiter) << false << false << false << false;
    // Feature bit 0x04 changes only the front panel text, from VRK2TS to VRK2-SPORT. The model
    // name stays the same.
    QTest::newRow("1 sport") << 1 << 0x04 << "VRK2TS"
                             << "VRK2-SPORT" << int(CLimiterModel::ConfigLimiter) << true << false << false
                             << true;
    QTest::newRow("1 plain") << 1 << 0x00 << "VRK2TS"
                             << "VRK2TS" << int(CLimiterModel::ConfigLimiter) << true << false << false
                             << true;
    // The same bit 0x04 has no effect on model 2, whose panel text stays VRK3.
    QTest::newRow("2") << 2 << 0x04 << "VRK3"
                       << "VRK3" << int(CLimiterModel::ConfigLimiter) << false << true << true << false;
    QTest::newRow("3") << 3 << 0 << "VRK3TS"
                       << "VRK3TS" << int(CLimiterModel::ConfigLimiter) << true << true << true << true;
    QTest::newRow("4 lock") << 4 << 0 << "ROVIVIV"
                            << "ROVIVIV" << int(CLimiterModel::ConfigLock) << true << true << false << true;
    // 5 is the first code after the known models 0 to 4. It must give empty texts, ConfigNone and
    // false everywhere, not an entry beyond the table.
    QTest::newRow("unknown") << 5 << 0 << ""
                             << "" << int(CLimiterModel::ConfigNone) << false << false << false << false;
    QTest::newRow("none") << 255 << 0 << ""
                          << "" << int(CLimiterModel::ConfigNone) << false << false << false << false;
}

void TestRecords::modelTable()
{
    QFETCH(int, model);
    QFETCH(int, features);
    QFETCH(QString, name);
    QFETCH(QString, panel);
    QFETCH(int, config);
    QFETCH(bool, calendar);
    QFETCH(bool, liveMusic);
    QFETCH(bool, mic);
    QFETCH(bool, usb);

    QCOMPARE(CLimiterModel::IsKnown(model), !name.isEmpty());
    QCOMPARE(CLimiterModel::Name(model), name);
    QCOMPARE(CLimiterModel::FrontPanelText(model, uint8_t(features)), panel);
    QCOMPARE(int(CLimiterModel::ConfigurationOf(model)), config);
    QCOMPARE(CLimiterModel::HasCalendar(model), calendar);
    QCOMPARE(CLimiterModel::HasLiveMusicSettings(model), liveMusic);
    QCOMPARE(CLimiterModel::MicSwitchShown(model), mic);
    QCOMPARE(CLimiterModel::ConfigurableThroughUsb(model), usb);
    // The way back from name to code. The empty name of an unknown model gives -1, not the code of
    // the row.
    QCOMPARE(CLimiterModel::CodeForName(name), name.isEmpty() ? -1 : model);
}

// Each row gives one level in dB and its three forms: tenths as int, a 16-bit word that saturates,
// and a byte that keeps the low eight bits.
void TestRecords::tenths_data()
{
    QTest::addColumn<double>("dB");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("byte");

    // -122.5 tenths is a half and goes away from zero to -123. As a byte that is 256 - 123 = 133,
    // or 0x85.
    QTest::newRow("-12.25") << -12.25 << -123 << -123 << 0x85;
    QTest::newRow("12.25") << 12.25 << 123 << 123 << 123;
    QTest::newRow("0.15 decimal half") << 0.15 << 2 << 2 << 2;
    // -0.5 tenths also goes away from zero, to -1, which is 0xFF as a byte.
    QTest::newRow("-0.05") << -0.05 << -1 << -1 << 0xFF;
    QTest::newRow("0.04") << 0.04 << 0 << 0 << 0;
    // Decided on the decimal digits, as the document and the fields round.
    QTest::newRow("3.049999999 below the half") << 3.049999999 << 30 << 30 << 30;
    // -12.35 has no exact binary form, yet the result must follow the written digits: -123.5
    // becomes -124.
    QTest::newRow("-12.35 binary below the half") << -12.35 << -124 << -124 << (-124 & 0xFF);
    QTest::newRow("1.45 binary below the half") << 1.45 << 15 << 15 << 15;
    // 127 and -128 tenths are the ends of what a signed byte can carry, so 12.7 and -12.8 dB are
    // the last levels that survive the byte form.
    QTest::newRow("12.7 travels") << 12.7 << 127 << 127 << 127;
    QTest::newRow("-12.8 travels") << -12.8 << -128 << -128 << 0x80;
    // The byte form does not saturate: 128 becomes 0x80, the same byte as for -12.8 dB. A caller
    // must keep the level in range beforehand.
    QTest::newRow("12.8 keeps low byte") << 12.8 << 128 << 128 << 0x80;
    // The word stops at 32767, but the byte comes from the unclamped 50000, whose low byte is
    // 0x50. Taking it from the clamped word would give 0xFF.
    QTest::newRow("word saturates") << 5000.0 << 50000 << 32767 << (50000 & 0xFF);
    QTest::newRow("word saturates low") << -5000.0 << -50000 << -32768 << (-50000 & 0xFF);
}

void TestRecords::tenths()
{
    QFETCH(double, dB);
    QFETCH(int, tenths);
    QFETCH(int, word);
    QFETCH(int, byte);
    QCOMPARE(CLevelConversion::ToTenths(dB), tenths);
    QCOMPARE(int(CLevelConversion::ToTenths16(dB)), word);
    // The byte is compared as an unsigned number from 0 to 255, so a negative level appears here
    // as 256 plus its tenths.
    QCOMPARE(int(CLevelConversion::ToTenths8(dB)), byte);
}

// Model 4 states its output 120 dB higher than the value sent to the device. The other models
// tested have no offset.
void TestRecords::outputOffset()
{
    QCOMPARE(CLevelConversion::OutputOffsetDb(4), 120);
    QCOMPARE(CLevelConversion::OutputOffsetDb(3), 0);
    QCOMPARE(CLevelConversion::OutputOffsetTenths(4), 1200);
    // 100.5 dB is 1005 tenths, and 1005 - 1200 = -195 goes on the wire. Model 1 on the next line
    // sends 1005 as it is.
    QCOMPARE(int(CLevelConversion::OutputToWireTenths(4, 100.5)), -195);
    QCOMPARE(int(CLevelConversion::OutputToWireTenths(1, 100.5)), 1005);
    // The inverse adds the offset again: -195 + 1200 = 1005. Both directions must use the same
    // offset or a value would shift on each round trip.
    QCOMPARE(CLevelConversion::OutputFromWireTenths(4, -195), 1005);
    QCOMPARE(CLevelConversion::OutputFromWireTenths(0, -195), -195);
    QCOMPARE(int(CLevelConversion::ReleaseTimeWord(500, false)), 500);
    // The flag sets the top bit of the word: 32768 + 500 = 33268. The time therefore has only the
    // lower 15 bits.
    QCOMPARE(int(CLevelConversion::ReleaseTimeWord(500, true)), 33268);
}

// The seven bytes are minute, hour, day, month, year since 2000, weekday and second. The weekday
// counts from Monday as 0, so Sunday is 6.
void TestRecords::clockEncoding_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Sunday 31 Dec 2023 23:59:58")
        << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58)) << QByteArray("\x3b\x17\x1f\x0c\x17\x06\x3a", 7);
    // The explicit length 7 is needed because the data starts with zero bytes, at which a plain
    // string conversion would stop.
    QTest::newRow("Monday 1 Jan 2024 00:00:05")
        << QDateTime(QDate(2024, 1, 1), QTime(0, 0, 5)) << QByteArray("\x00\x00\x01\x01\x18\x00\x05", 7);
    // A year before 2000 is sent as 0, while the weekday still comes from the real date: 15 June
    // 1999 was a Tuesday, so 1.
    QTest::newRow("year before 2000")
        << QDateTime(QDate(1999, 6, 15), QTime(8, 30, 0)) << QByteArray("\x1e\x08\x0f\x06\x00\x01\x00", 7);
}

void TestRecords::clockEncoding()
{
    QFETCH(QDateTime, when);
    QFETCH(QByteArray, bytes);
    uint8_t out[CDeviceDateTime::ClockBytes];
    CDeviceDateTime::EncodeClock(when, out);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(out), 7), bytes);
}

// A record is six bytes of date and time followed by 1 to 50 bytes of name, so 7 to 56 bytes in
// all.
void TestRecords::userdata_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("name");

    // The sixth byte is 0 although this date is a Saturday, so decoding must not depend on a
    // correct weekday.
    const QByteArray stamp("\x1e\x08\x0f\x06\x18\x00", 6); // 2024-06-15 08:30
    // The expected time is in UTC, which has no clock changes, so every wall-clock time the device
    // can hold exists.
    const QDateTime at(QDate(2024, 6, 15), QTime(8, 30), Qt::UTC);
    QTest::newRow("7 bytes, one name byte") << stamp + "A" << true << at << "A";
    QTest::newRow("7 bytes, zero name byte") << stamp + QByteArray(1, '\0') << true << at << "";
    QTest::newRow("name ends at zero") << stamp + QByteArray("Jan\0junk", 8) << true << at << "Jan";
    // Of 50 name bytes without a zero only the first 49 are used. The last place is kept for the
    // terminator.
    QTest::newRow("56 bytes, no zero")
        << stamp + QByteArray(50, 'x') << true << at << QString(49, QLatin1Char('x'));
    QTest::newRow("UTF-8 name") << stamp + QString::fromUtf8("Jürgen Ø").toUtf8() + QByteArray(1, '\0')
                                << true << at << QString::fromUtf8("Jürgen Ø");
    // The name is 50 bytes and the cut at 49 falls between the two bytes of the last letter. The
    // half letter is dropped, not shown as a replacement character.
    QTest::newRow("56 bytes, character cut at byte 49")
        << stamp + QByteArray(48, 'x') + "\xc3\x98" << true << at << QString(48, QLatin1Char('x'));
    // The literal is split before "b" because a hex escape takes every hex digit that follows, and
    // "\xffb" would be read as one value.
    QTest::newRow("invalid byte inside kept as replacement") << stamp + QByteArray("a\xff"
                                                                                   "b",
                                                                                   3)
                                                             << true << at
                                                             << QString::fromUtf8("a\xef\xbf\xbd"
                                                                                  "b");
    // Day 0 and month 0 are no date, but the length is right. Decoding therefore succeeds with an
    // invalid date, and callers must test both.
    QTest::newRow("never written: invalid date") << QByteArray(8, '\0') << true << QDateTime() << "";
    QTest::newRow("6 bytes fails") << stamp << false << QDateTime() << "";
    QTest::newRow("57 bytes fails") << stamp + QByteArray(51, 'x') << false << QDateTime() << "";
}

void TestRecords::userdata()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, ok);
    QFETCH(QDateTime, when);
    QFETCH(QString, name);
    // Both outputs start with values that no row expects, so an output that is not written shows
    // up.
    QDateTime dt = QDateTime(QDate(1990, 1, 1), QTime(1, 1));
    QString n = QStringLiteral("unchanged");
    QCOMPARE(CDeviceDateTime::DecodeUserdata(reinterpret_cast<const uint8_t*>(data.constData()),
                                             unsigned(data.size()), dt, n),
             ok);
    if (ok)
    {
        QCOMPARE(dt.isValid(), when.isValid());
        if (when.isValid())
            QCOMPARE(dt, when);
        QCOMPARE(n, name);
    }
    else
    {
        // A refused length must leave the caller's name as it was.
        QCOMPARE(n, QStringLiteral("unchanged"));
    }
}

void TestRecords::springForwardHour()
{
    // 31 Mar 2024 02:30 does not exist in Amsterdam (the clocks jump from 02:00 to
    // 03:00), but the device keeps wall-clock time without a zone and may hold it.
    const QByteArray oldTz = qgetenv("TZ");
    // qgetenv returns an empty array both for an unset and for an empty variable, so this flag is
    // needed to restore the right one of the two.
    const bool hadTz = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Amsterdam");
    // The C library reads TZ again only after this call.
    tzset();
    // Minute 30, hour 2, day 31, month 3, year 24, then the name with its zero: ten bytes.
    const QByteArray data("\x1e\x02\x1f\x03\x18\x00Jan\0", 10);
    QDateTime dt;
    QString name;
    const bool ok = CDeviceDateTime::DecodeUserdata(reinterpret_cast<const uint8_t*>(data.constData()),
                                                    unsigned(data.size()), dt, name);
    // Formatting is done while the changed zone is active, since a conversion to local time would
    // show the shift here.
    const QString shown = QLocale::c().toString(dt, QStringLiteral("dd.MM.yyyy hh:mm"));
    const QDateTime clock =
        CDeviceDateTime::DecodeDateTime(reinterpret_cast<const uint8_t*>(data.constData()));
    // The zone is restored before the first check because a failing QVERIFY returns at once and
    // would leave Amsterdam time to the slots that follow.
    if (hadTz)
        qputenv("TZ", oldTz);
    else
        qunsetenv("TZ");
    tzset();
    QVERIFY(ok);
    QVERIFY(dt.isValid());
    QCOMPARE(dt.date(), QDate(2024, 3, 31));
    QCOMPARE(dt.time(), QTime(2, 30));
    QCOMPARE(shown, QStringLiteral("31.03.2024 02:30"));
    QVERIFY(clock.isValid());
    QCOMPARE(clock.time(), QTime(2, 30));
}

// The name is sent as UTF-8 with one closing zero, so its length counts bytes: one letter "Ø"
// takes three. An empty name still sends the zero.
void TestRecords::userdataName()
{
    QCOMPARE(CDeviceDateTime::EncodeUserdataName(QStringLiteral("Jan")), QByteArray("Jan\0", 4));
    QCOMPARE(CDeviceDateTime::EncodeUserdataName(QString()), QByteArray(1, '\0'));
    QCOMPARE(CDeviceDateTime::EncodeUserdataName(QString::fromUtf8("Ø")), QByteArray("\xc3\x98\0", 3));
}

void TestRecords::settingEntry_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    // Little-endian words: 88 ff is -120 at offset 0, 38 ff is -200 at offset 5 and c8 00 is 200
    // at offset 7. The type is at offset 2.
    const QByteArray desc("\x88\xff\x04\x00\x00\x38\xff\xc8\x00\x00", 10); // -120, type 4, -200..200
    QTest::newRow("name to first zero")
        << desc + QByteArray("Thr\0x\0", 6) << 61 << true << "Thr" << -200 << 200;
    QTest::newRow("no zero: all bytes") << desc + "Threshold" << 61 << true << "Threshold" << -200 << 200;
    // The ten descriptor bytes alone are a complete entry with an empty name. One byte fewer is
    // refused.
    QTest::newRow("exactly 10") << desc << 61 << true << "" << -200 << 200;
    QTest::newRow("9 bytes invalid") << desc.left(9) << 61 << false << "" << 0 << 0;
    // 10 + 4 = 14 bytes do not fit the capacity of 13. The entry is refused as a whole, not cut,
    // and its bounds read as 0.
    QTest::newRow("more than capacity invalid") << desc + "abcd" << 13 << false << "" << 0 << 0;
}

void TestRecords::settingEntry()
{
    QFETCH(QByteArray, data);
    QFETCH(int, capacity);
    QFETCH(bool, valid);
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    const setting_t e = setting_t::FromData(reinterpret_cast<const uint8_t*>(data.constData()),
                                            unsigned(data.size()), unsigned(capacity));
    QCOMPARE(e.valid, valid);
    QCOMPARE(e.name, name);
    QCOMPARE(int(e.Minimum()), minimum);
    QCOMPARE(int(e.Maximum()), maximum);
    if (valid)
    {
        // Type 4 is a two-byte type, so the value is read from both bytes with its sign.
        QVERIFY(e.IsTwoByte());
        QCOMPARE(int(e.SignedValue()), -120);
    }
}

void TestRecords::settingList()
{
    CSettingList list;
    QVERIFY(list.IsValid());
    setting_t oneByte;
    oneByte.valid = true;
    // Offset 2 of the descriptor holds the type, and it must be set before SetValue because it
    // decides the width.
    oneByte.descriptor[2] = 1;
    oneByte.SetValue(0x1234);
    QCOMPARE(int(oneByte.Value()), 0x34); // one-byte types keep the low byte
    setting_t range;
    range.valid = true;
    range.SetBounds(-60, 0);
    // The lower bound goes into offset 0, where other entries hold their value: 256 - 60 = 0xC4.
    QCOMPARE(int(range.descriptor[0]), 0xC4);
    QCOMPARE(int(range.LowerBound()), -60);
    list.Append(oneByte);
    list.Append(range);
    QCOMPARE(list.Count(), 2);
    // An index outside the list gives a null pointer at either end, so callers must test the
    // result.
    QVERIFY(list.At(2) == nullptr);
    QVERIFY(list.At(-1) == nullptr);
    CSettingList copy(list);
    copy.At(0)->SetValue(7);
    QCOMPARE(int(list.At(0)->Value()), 0x34); // deep copy
    // One invalid entry makes the whole list invalid. Only clearing it is shown to make it valid
    // again.
    list.Append(setting_t());
    QVERIFY(!list.IsValid());
    list.Clear();
    QCOMPARE(list.Count(), 0);
    QVERIFY(list.IsValid());
}

void TestRecords::calendarInfo()
{
    // Byte 1 is the number of slots per day, byte 3 the number of bypasses, and bytes 4 to 6 the
    // current slot, day and bypass. Byte 2 selects the length of a bypass entry, 10 bytes for 1
    // and 6 for 0.
    const uint8_t b[7] = {7, 3, 1, 10, 2, 6, 9};
    const cal_info_t info = cal_info_t::FromBytes(b);
    QVERIFY(info.TimeslotsUsable());
    QVERIFY(info.BypassesUsable());
    QCOMPARE(info.BypassEntryLength(), 10u);
    QVERIFY(info.HasCurrentSlot());
    QCOMPARE(int(info.currentSlot), 2);
    QCOMPARE(int(info.currentDay), 6);
    QVERIFY(info.HasCurrentBypass());
    // Four slots per day make the time slots unusable without affecting the bypasses. Day 7 and
    // bypass 10 are one past the last index when counting from 0, so neither is current.
    const uint8_t c[7] = {7, 4, 0, 10, 0, 7, 10};
    const cal_info_t other = cal_info_t::FromBytes(c);
    QVERIFY(!other.TimeslotsUsable());
    QVERIFY(other.BypassesUsable());
    QCOMPARE(other.BypassEntryLength(), 6u);
    QVERIFY(!other.HasCurrentSlot());
    QVERIFY(!other.HasCurrentBypass());
}

void TestRecords::slotStart_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("hour");
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("1439") << 1439 << 59 << 23;
    // 1440 is the end of the day and is kept as hour 24. Wrapping it to 0 would make it equal to
    // the start of the day and break the way back.
    QTest::newRow("1440") << 1440 << 0 << 24;
    QTest::newRow("605") << 605 << 5 << 10;
}

void TestRecords::slotStart()
{
    QFETCH(int, minutes);
    QFETCH(int, minute);
    QFETCH(int, hour);
    // 0xFF is not expected in any row, so a byte that is left unwritten fails the check.
    uint8_t m = 0xFF, h = 0xFF;
    cal_info_t::EncodeSlotStart(minutes, m, h);
    QCOMPARE(int(m), minute);
    QCOMPARE(int(h), hour);
    QCOMPARE(cal_info_t::DecodeSlotStart(m, h), minutes);
}

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"

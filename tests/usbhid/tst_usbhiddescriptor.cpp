/*
 * Checks the parser that works out report lengths from a HID report descriptor, and the helpers
 * that read hex numbers and the HID_ID line of a uevent text. Everything is table-driven: a _data
 * function fills the rows, and the slot of the same name runs once per row with new objects, so
 * the rows share no state. Good input is compared by its results. For bad descriptors the exact
 * error text and its offset count, for bad text only the refusal.
 */
#include "cusbhidreportdescriptor.h"
#include "cusbhidsysfs.h"

#include <QtTest>

#include <vector>

using Bytes = std::vector<uint8_t>;
// Makes the vector usable as a column type for addColumn and QFETCH. It has to stand outside any
// namespace and before the first use with Qt Test.
Q_DECLARE_METATYPE(Bytes)

class TstUsbHidDescriptor : public QObject
{
    Q_OBJECT

private slots:
    void lengths_data();
    void lengths();
    void malformed_data();
    void malformed();
    void parseHex_data();
    void parseHex();
    void hidId_data();
    void hidId();
};

// The expected lengths are whole bytes of the longest report of a kind plus one for the report ID,
// which is counted even when the descriptor has no IDs. A kind without reports has length 0, not
// 1.
void TstUsbHidDescriptor::lengths_data()
{
    QTest::addColumn<Bytes>("descriptor");
    // Keyboard: 8 modifier bits, 8 reserved and 6 times 8 for keys are 64 bits, so 8 + 1 = 9.
    // Mouse: 3 + 5 + 2 times 8 are 24 bits, so 4. Push and Pop: three items of 32 bits make 12 + 1
    // = 13. Odd bits: 11 bits need 2 bytes, so 3.
    QTest::addColumn<int>("input");
    // In the long item row, the three data bytes after FE 03 42 start with 91 02, which read as an
    // item would be another Output. Skipped whole, only the real Output of 4 times 8 bits counts,
    // giving 4 + 1 = 5.
    QTest::addColumn<int>("output");
    // Numbered reports: 7 bytes and the ID give 8. Wide item data: 00 01 is read low byte first as
    // 256, giving 257.
    QTest::addColumn<int>("feature");
    // True only for the row whose descriptor has Report ID items (0x85).
    QTest::addColumn<bool>("ids");

    // Boot keyboard: modifiers, reserved byte, LEDs (5 bits + 3 padding), six key codes.
    QTest::newRow("boot keyboard") << Bytes{0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x05, 0x07, 0x19, 0xE0, 0x29,
                                            0xE7, 0x15, 0x00, 0x25, 0x01, 0x75, 0x01, 0x95, 0x08, 0x81, 0x02,
                                            0x95, 0x01, 0x75, 0x08, 0x81, 0x01, 0x95, 0x05, 0x75, 0x01, 0x05,
                                            0x08, 0x19, 0x01, 0x29, 0x05, 0x91, 0x02, 0x95, 0x01, 0x75, 0x03,
                                            0x91, 0x01, 0x95, 0x06, 0x75, 0x08, 0x15, 0x00, 0x25, 0x65, 0x05,
                                            0x07, 0x19, 0x00, 0x29, 0x65, 0x81, 0x00, 0xC0}
                                   << 9 << 2 << 0 << false;
    // Three-button mouse: buttons with 5 bits of padding, then X and Y, nested collections.
    QTest::newRow("boot mouse") << Bytes{0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x09, 0x01, 0xA1, 0x00,
                                         0x05, 0x09, 0x19, 0x01, 0x29, 0x03, 0x15, 0x00, 0x25, 0x01,
                                         0x95, 0x03, 0x75, 0x01, 0x81, 0x02, 0x95, 0x01, 0x75, 0x05,
                                         0x81, 0x01, 0x05, 0x01, 0x09, 0x30, 0x09, 0x31, 0x15, 0x81,
                                         0x25, 0x7F, 0x75, 0x08, 0x95, 0x02, 0x81, 0x06, 0xC0, 0xC0}
                                << 4 << 0 << 0 << false;
    // Vendor-defined 64-byte reports in both directions, as the limiter has them.
    QTest::newRow("vendor 64/64") << Bytes{0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x15, 0x00,
                                           0x26, 0xFF, 0x00, 0x75, 0x08, 0x95, 0x40, 0x09, 0x01,
                                           0x81, 0x02, 0x95, 0x40, 0x09, 0x01, 0x91, 0x02, 0xC0}
                                  << 65 << 65 << 0 << false;
    // Media keys: numbered reports of different lengths; the longest counts, plus the ID byte.
    QTest::newRow("numbered reports")
        << Bytes{0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x01, 0x15, 0x00, 0x26, 0xFF, 0x03, 0x75,
                 0x10, 0x95, 0x02, 0x81, 0x00, 0xC0, 0x05, 0x01, 0x09, 0x80, 0xA1, 0x01, 0x85, 0x02,
                 0x75, 0x02, 0x95, 0x01, 0x81, 0x02, 0x75, 0x06, 0x81, 0x03, 0xC0, 0x06, 0x00, 0xFF,
                 0x09, 0x01, 0xA1, 0x01, 0x85, 0x03, 0x75, 0x08, 0x95, 0x07, 0xB1, 0x02, 0xC0}
        << 5 << 0 << 8 << true;
    // Push/Pop restore Report Size and Count; long items are skipped whole.
    QTest::newRow("push pop long item")
        << Bytes{0x06, 0x00, 0xFF, 0xA1, 0x01, 0x75, 0x08, 0x95, 0x04, 0x81, 0x02, 0xA4, 0x75, 0x10, 0x95,
                 0x02, 0x81, 0x02, 0xFE, 0x03, 0x42, 0x91, 0x02, 0xFF, 0xB4, 0x81, 0x02, 0x91, 0x02, 0xC0}
        << 13 << 5 << 0 << false;
    // Four-byte and two-byte item data: Report Count 0x0100.
    QTest::newRow("wide item data") << Bytes{0x06, 0x00, 0xFF, 0xA1, 0x01, 0x17, 0x00, 0x00,
                                             0x00, 0x80, 0x27, 0xFF, 0xFF, 0xFF, 0x7F, 0x75,
                                             0x08, 0x96, 0x00, 0x01, 0xB1, 0x02, 0xC0}
                                    << 0 << 0 << 257 << false;
    // Bits that do not fill the last byte round it up.
    QTest::newRow("odd bits") << Bytes{0xA1, 0x01, 0x75, 0x01, 0x95, 0x0B, 0x81, 0x02, 0xC0} << 3 << 0 << 0
                              << false;
}

void TstUsbHidDescriptor::lengths()
{
    QFETCH(Bytes, descriptor);
    QFETCH(int, input);
    QFETCH(int, output);
    QFETCH(int, feature);
    QFETCH(bool, ids);
    CUsbHidReportDescriptor parser;
    // On failure the parser's own message is shown, which names the offset of the item.
    QVERIFY2(parser.parse(descriptor.data(), descriptor.size()), parser.error().c_str());
    QCOMPARE(int(parser.inputReportLength()), input);
    QCOMPARE(int(parser.outputReportLength()), output);
    QCOMPARE(int(parser.featureReportLength()), feature);
    QCOMPARE(parser.usesReportIds(), ids);
}

// The offset in a message is that of the item at which parsing stops, counted from the start of
// the descriptor.
void TstUsbHidDescriptor::malformed_data()
{
    QTest::addColumn<Bytes>("descriptor");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << Bytes{} << "empty report descriptor";
    // The item 75 08 fills offsets 0 and 1. The prefix 96 at offset 2 announces two data bytes,
    // but only one is left.
    QTest::newRow("truncated item") << Bytes{0x75, 0x08, 0x96, 0x40} << "truncated item at offset 2";
    // The second byte announces 16 data bytes, and only one follows the long item's three-byte
    // head.
    QTest::newRow("truncated long item")
        << Bytes{0xFE, 0x10, 0x01, 0x00} << "truncated long item at offset 0";
    QTest::newRow("pop without push") << Bytes{0xA1, 0x01, 0xB4, 0xC0} << "Pop without Push at offset 2";
    // HID reserves report ID 0, so a descriptor must not assign it.
    QTest::newRow("report id 0") << Bytes{0x85, 0x00} << "invalid report ID 0 at offset 0";
    // Size and Count alone raise no error; the length is judged at the Input item that uses them.
    // It stands at offset 7, after 2 bytes for Size and 5 for Count.
    QTest::newRow("huge report") << Bytes{0x75, 0xFF, 0x97, 0xFF, 0xFF, 0xFF, 0xFF, 0x81, 0x02}
                                 << "report longer than 65534 bytes at offset 7";
}

// A refused descriptor must leave no lengths behind that a caller could take for real ones.
void TstUsbHidDescriptor::malformed()
{
    QFETCH(Bytes, descriptor);
    QFETCH(QString, error);
    CUsbHidReportDescriptor parser;
    QVERIFY(!parser.parse(descriptor.data(), descriptor.size()));
    QCOMPARE(QString::fromStdString(parser.error()), error);
    QCOMPARE(int(parser.inputReportLength()), 0);
    QCOMPARE(int(parser.outputReportLength()), 0);
}

// Accepts one to eight hex digits and nothing else. The refused rows include forms that strtoul
// would take: a sign, a leading blank and the 0x prefix.
void TstUsbHidDescriptor::parseHex_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<uint>("value");
    QTest::newRow("lower") << QByteArray("22f1") << true << 0x22F1u;
    QTest::newRow("upper, 8 digits") << QByteArray("0000ABCD") << true << 0xABCDu;
    QTest::newRow("empty") << QByteArray() << false << 0u;
    // The value would fit, but the number of digits is limited, leading zeros included.
    QTest::newRow("9 digits") << QByteArray("000000001") << false << 0u;
    QTest::newRow("sign") << QByteArray("-ffffffff") << false << 0u;
    QTest::newRow("plus") << QByteArray("+1") << false << 0u;
    QTest::newRow("leading blank") << QByteArray(" 22f1") << false << 0u;
    QTest::newRow("0x prefix") << QByteArray("0x10") << false << 0u;
    // The length 7 is given because the text holds zero bytes; without it the array would end
    // after "00", which is valid. The literal is split so that the 1 is not read as part of the
    // \xfd escape.
    QTest::newRow("embedded zero byte") << QByteArray("00\0\0\0\xfd"
                                                      "1",
                                                      7)
                                        << false << 0u;
}

void TstUsbHidDescriptor::parseHex()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(uint, value);
    uint32_t parsed = 0;
    QCOMPARE(CUsbHidSysfs::parseHex(text.toStdString(), parsed), ok);
    // After a refusal the output value is not checked, so callers should rely on the return value.
    if (ok)
        QCOMPARE(uint(parsed), value);
}

// HID_ID holds bus, vendor and product in hex, separated by colons. The line may stand anywhere in
// the text, and each refused row breaks one part of that form.
void TstUsbHidDescriptor::hidId_data()
{
    QTest::addColumn<QByteArray>("uevent");
    QTest::addColumn<int>("vendor"); // -1: not parsed
    QTest::addColumn<int>("product");
    QTest::newRow("USB") << QByteArray("DRIVER=hid-generic\nHID_ID=0003:000022F1:00000010\nHID_NAME=x\n")
                         << 0x22F1 << 0x0010;
    // The bus number 0005 is accepted too, so parseHidId does not limit itself to bus 0003.
    QTest::newRow("last line without end") << QByteArray("HID_ID=0005:0000046D:0000B342") << 0x046D << 0xB342;
    // With its sign this field is eight characters long, so a check of the length alone would let
    // it through.
    QTest::newRow("negative vendor") << QByteArray("HID_ID=0003:-ffffffe:00000010\n") << -1 << -1;
    // 0x10000 is one more than 16 bits hold; cut to 16 bits it would turn into vendor 0.
    QTest::newRow("vendor over 16 bits") << QByteArray("HID_ID=0003:00010000:00000010\n") << -1 << -1;
    QTest::newRow("one field") << QByteArray("HID_ID=0003\n") << -1 << -1;
    // The key has to match up to the equals sign, since HID_IDX begins with the same letters.
    QTest::newRow("key prefix only") << QByteArray("HID_IDX=0003:1:2\n") << -1 << -1;
}

void TstUsbHidDescriptor::hidId()
{
    QFETCH(QByteArray, uevent);
    QFETCH(int, vendor);
    QFETCH(int, product);
    CUsbHidAttributes attributes;
    // The vendor column doubles as the expected result: -1 means the text must be refused, and the
    // IDs are then not compared.
    QCOMPARE(CUsbHidSysfs::parseHidId(uevent.toStdString(), attributes), vendor >= 0);
    if (vendor >= 0)
    {
        QCOMPARE(int(attributes.vendorId), vendor);
        QCOMPARE(int(attributes.productId), product);
    }
}

QTEST_GUILESS_MAIN(TstUsbHidDescriptor)
#include "tst_usbhiddescriptor.moc"

/*
 * Checks how CUsbHidReport manages its buffer: one ID byte, then the payload, so size() is the
 * payload length plus one. The table-driven tests take their sizes from the matching _data()
 * function, fill buffers with known patterns and compare what resizing, assigning or copying
 * leaves behind. Sizes go in as 16 bits, but the results expected of assignment and copying keep
 * only the low eight bits of the payload length.
 */
#include "cusbhidreport.h"

#include <QtTest>

#include <vector>

class TstUsbHidReport : public QObject
{
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void resize_data();
    void resize();
    void assign_data();
    void assign();
    void reportId();
};

void TstUsbHidReport::construction_data()
{
    QTest::addColumn<int>("payload"); // -1: default constructor
    QTest::addColumn<int>("size");
    QTest::newRow("default") << -1 << 1;
    QTest::newRow("empty payload") << 0 << 1;
    QTest::newRow("64 bytes") << 64 << 65;
    QTest::newRow("255 bytes") << 255 << 256;
}

void TstUsbHidReport::construction()
{
    QFETCH(int, payload);
    QFETCH(int, size);
    // The constructor takes the payload length, not the size: 255 still fits its 8-bit argument,
    // although the report then has 256 bytes.
    CUsbHidReport report = payload < 0 ? CUsbHidReport() : CUsbHidReport(static_cast<uint8_t>(payload));
    QCOMPARE(int(report.size()), size);
    QCOMPARE(int(report.payloadLength()), size - 1);
    QVERIFY(report.data() != nullptr);
    QCOMPARE(report.payload(), report.data() + 1);
    for (int i = 0; i < size; ++i)
        QCOMPARE(int(report.data()[i]), 0);
}

void TstUsbHidReport::resize_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("keeps");
    QTest::newRow("same size keeps the contents") << 65 << 65 << true;
    QTest::newRow("grow zero-fills") << 17 << 65 << false;
    QTest::newRow("shrink zero-fills") << 65 << 33 << false;
    // 1024 does not fit in 8 bits, so this row fails if resize() or size() narrows the value.
    QTest::newRow("16-bit size") << 2 << 1024 << false;
    QTest::newRow("zero keeps the ID byte") << 5 << 0 << false;
}

void TstUsbHidReport::resize()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, keeps);
    CUsbHidReport report;
    report.resize(static_cast<uint16_t>(from));
    // The pattern starts at 0xA0 and reaches 0xE0 at index 64, so no byte written here is zero and
    // a missed zero-fill shows.
    for (int i = 0; i < from; ++i)
        report.data()[i] = static_cast<uint8_t>(0xA0 + i);
    report.resize(static_cast<uint16_t>(to));
    QCOMPARE(int(report.size()), to ? to : 1);
    for (int i = 0; i < report.size(); ++i)
        QCOMPARE(int(report.data()[i]), keeps ? (0xA0 + i) & 0xFF : 0);
}

void TstUsbHidReport::assign_data()
{
    QTest::addColumn<int>("targetSize");
    QTest::addColumn<int>("sourceSize");
    QTest::addColumn<int>("resultSize");
    QTest::newRow("65 into 2 grows") << 2 << 65 << 65;
    QTest::newRow("2 into 65 keeps the tail") << 65 << 2 << 65;
    QTest::newRow("equal sizes") << 33 << 33 << 33;
    QTest::newRow("1 into 1") << 1 << 1 << 1;
    // The 8-bit payload arithmetic must never copy past either buffer.
    QTest::newRow("300 into 2") << 2 << 300 << 44;
    QTest::newRow("2 into 300") << 300 << 2 << 300;
}

void TstUsbHidReport::assign()
{
    QFETCH(int, targetSize);
    QFETCH(int, sourceSize);
    QFETCH(int, resultSize);
    CUsbHidReport target, source;
    target.resize(static_cast<uint16_t>(targetSize));
    source.resize(static_cast<uint16_t>(sourceSize));
    for (int i = 0; i < targetSize; ++i)
        target.data()[i] = 0x55;
    for (int i = 0; i < sourceSize; ++i)
        source.data()[i] = static_cast<uint8_t>(i + 1);
    target.assign(source);
    QCOMPARE(int(target.size()), resultSize);
    const int copied = qMin(sourceSize, resultSize);
    for (int i = 0; i < copied; ++i)
        QCOMPARE(int(target.data()[i]), (i + 1) & 0xFF);
    // The tail is checked only when the target kept its size; after growing, the copied bytes
    // already cover the whole result.
    if (resultSize == targetSize)
        for (int i = copied; i < resultSize; ++i)
            QCOMPARE(int(target.data()[i]), 0x55);

    CUsbHidReport copy(source);
    // The copy constructor follows the same 8-bit rule: a 300-byte source gives 44 bytes, a 1-byte
    // source gives 1.
    QCOMPARE(int(copy.size()), int(qMax<uint16_t>(1, static_cast<uint16_t>(((sourceSize - 1) & 0xFF) + 1))));
    QCOMPARE(int(copy.data()[0]), 1);
}

void TstUsbHidReport::reportId()
{
    CUsbHidReport report(8);
    QCOMPARE(int(report.reportId()), 0);
    report.setReportId(0x81);
    QCOMPARE(int(report.reportId()), 0x81);
    QCOMPARE(int(report.data()[0]), 0x81);
    // Changing the length from 8 to 3 zero-fills like resize(), so the ID is lost and must be set
    // after the length.
    report.setPayloadLength(3);
    QCOMPARE(int(report.size()), 4);
    QCOMPARE(int(report.reportId()), 0);
}

QTEST_GUILESS_MAIN(TstUsbHidReport)
#include "tst_usbhidreport.moc"

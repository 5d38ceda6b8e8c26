// Reports, event records and the reply queue, without a device.
#include "cappreplyreport.h"
#include "cappsendreport.h"
#include "csaferingbuffer.h"
#include "evevent.h"

#include <QThread>
#include <QtTest>

#include <atomic>

// Checks how reports are read and written at the edge of their capacity, how a three-byte event is
// decoded, and how the ring buffer orders, drops and waits. A report starts with four bytes,
// report ID, command, status and length, and its data follows, so the capacity is the size less 4.
// The report tests build bytes by hand and read them back through the accessors. The ring buffer
// is first driven by scripts in one thread, then by a second thread that puts while the test
// takes. Each test makes its own reports and buffers, so the order of the tests does not matter.
class TestReportsAndQueue : public QObject
{
    Q_OBJECT

private slots:
    void readers_data();
    void readers();
    void copyDataOutsideCapacity();
    void writersStayInside_data();
    void writersStayInside();
    void commandLayout();
    void copyIsExact();
    void eventRecord();

    void ringbuffer_data();
    void ringbuffer();
    void ringbufferTakeWaitsForPut();
    void ringbufferTakeTimesOut();
    void replyQueue101st();
    void ringbufferThreads();
};

namespace
{
// A reply report of the given total size (report-ID byte included) with the
// given payload bytes.
CAppReplyReport Reply(uint16_t size, std::initializer_list<int> payload)
{
    // The size is set before any byte is written, as it decides how much of the payload fits.
    CUsbHidReport raw;
    raw.resize(size);
    int i = 0;
    // Payload starts at byte 1, behind the report ID, so its first three values are command,
    // status and length. Values that do not fit are dropped.
    for (int b : payload)
        if (1 + i < size)
            raw.data()[1 + i++] = static_cast<uint8_t>(b);
    return CAppReplyReport(raw);
}
} // namespace

// Data byte k holds k + 1, so the last byte always equals the capacity, for example 0x1d = 29 in a
// report of 33 bytes.
void TestReportsAndQueue::readers_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("lengthByte");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("lengthValid");
    QTest::addColumn<int>("safeLength");
    QTest::addColumn<int>("lastByte"); // byteAt(maxLength - 1)

    // Report sizes of 16, 32 and 64 payload bytes (lengths 17, 33, 65).
    QTest::newRow("17 bytes, fits") << 17 << 13 << 13 << true << 13 << 0x0d;
    // The length byte says 10, yet index 28 can still be read. Single reads are limited by the
    // capacity, not by the stated length.
    QTest::newRow("33 bytes, fits") << 33 << 10 << 29 << true << 10 << 0x1d;
    QTest::newRow("65 bytes, fits") << 65 << 61 << 61 << true << 61 << 0x3d;
    // A stated length of 200 is reported as not valid and cut to the 13 bytes that exist.
    QTest::newRow("17 bytes, claims 200") << 17 << 200 << 13 << false << 13 << 0x0d;
    QTest::newRow("65 bytes, claims 62") << 65 << 62 << 61 << false << 61 << 0x3d;
    QTest::newRow("header only") << 4 << 5 << 0 << false << 0 << 0;
    // With two bytes there is no length byte, so the length reads as 0 and counts as valid. The
    // capacity must be 0 and not wrap below zero from 2 - 4.
    QTest::newRow("shorter than header") << 2 << 0 << 0 << true << 0 << 0;
}

void TestReportsAndQueue::readers()
{
    QFETCH(int, size);
    QFETCH(int, lengthByte);
    QFETCH(int, maxLength);
    QFETCH(bool, lengthValid);
    QFETCH(int, safeLength);
    QFETCH(int, lastByte);

    CUsbHidReport raw;
    raw.resize(static_cast<uint16_t>(size));
    // The header is written only if all of it fits, so that the test itself stays inside the short
    // reports.
    if (size > 3)
    {
        raw.data()[1] = 0x42;
        raw.data()[2] = 1;
        raw.data()[3] = static_cast<uint8_t>(lengthByte);
    }
    for (int i = 4; i < size; ++i)
        raw.data()[i] = static_cast<uint8_t>(i - 3); // data byte k holds k + 1
    const CAppReplyReport r(raw);

    QCOMPARE(int(r.maxLength()), maxLength);
    QCOMPARE(r.lengthValid(), lengthValid);
    QCOMPARE(int(r.safeLength()), safeLength);
    // With a capacity of 0, maxLength - 1 would become a huge index.
    if (maxLength > 0)
    {
        QCOMPARE(int(r.byteAt(unsigned(maxLength - 1))), lastByte);
        QVERIFY(r.dataAt(unsigned(maxLength - 1)) != nullptr);
    }
    // Nothing outside the capacity is ever read, whatever the length byte claims.
    QCOMPARE(int(r.byteAt(unsigned(maxLength))), 0);
    QCOMPARE(int(r.byteAt(1000)), 0);
    QVERIFY(r.dataAt(unsigned(maxLength)) == nullptr);
    QCOMPARE(int(r.wordAt(unsigned(maxLength))), 0);
    if (maxLength >= 1)
        QCOMPARE(int(r.wordAt(unsigned(maxLength - 1))), lastByte); // high byte outside: 0
    QCOMPARE(r.longAt(0xFFFFFFF0u), 0u);                            // no wrap-around of the index
}

void TestReportsAndQueue::copyDataOutsideCapacity()
{
    // The length byte claims 200 while 13 data bytes, 1 to 13, are there.
    const CAppReplyReport r = Reply(17, {0x00, 1, 200, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    uint8_t out[20];
    memset(out, 0xAA, sizeof out);
    // Indices 10 to 12 give 11, 12, 13. The three bytes outside are filled with zero and the
    // result is false, so the target is fully set even on failure.
    QVERIFY(!r.copyData(10, out, 6)); // 3 inside, 3 outside
    // The seventh byte still holds 0xAA, which proves that nothing was written past the requested
    // six.
    const uint8_t expected[7] = {11, 12, 13, 0, 0, 0, 0xAA};
    QCOMPARE(QByteArray(reinterpret_cast<char*>(out), 7),
             QByteArray(reinterpret_cast<const char*>(expected), 7));
    QVERIFY(r.copyData(0, out, 13));
    QCOMPARE(int(out[12]), 13);
    // The index plus 1 would wrap to 0 and reach real data. Since out[0] held 1 from the copy
    // before, the 0 proves that it was overwritten with zero.
    QVERIFY(!r.copyData(0xFFFFFFFFu, out, 2));
    QCOMPARE(int(out[0]), 0);
}

void TestReportsAndQueue::writersStayInside_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("17") << 17;
    QTest::newRow("33") << 33;
    QTest::newRow("65") << 65;
}

void TestReportsAndQueue::writersStayInside()
{
    QFETCH(int, size);
    CAppSendReport s;
    s.resize(uint16_t(size));
    const unsigned cap = s.maxLength();
    QCOMPARE(int(cap), size - 4);
    // A value that would cross the end is not written at all, but the index still advances.
    QCOMPARE(s.setWord(cap - 1, 0xBEEF), cap + 1);
    QCOMPARE(int(s.byteAt(cap - 1)), 0);
    QCOMPARE(s.setLong(cap - 2, 0x11223344u), cap + 2);
    QCOMPARE(int(s.byteAt(cap - 2)), 0);
    QCOMPARE(s.setByte(cap, 9), cap + 1);
    // Because the index runs on past the end, a caller can chain several writes and test the final
    // index once with fits.
    QVERIFY(!s.fits(cap + 1));
    QVERIFY(s.fits(cap));
    // The source is longer than the 255 bytes asked for, so only the report's own limit is tested.
    const QByteArray big(300, 'x');
    QCOMPARE(s.setBytes(0, big.constData(), 255), 255u);
    // A block that is too long leaves nothing behind, not even the part that would have fitted.
    QCOMPARE(int(s.byteAt(0)), 0);
    // The exact fit is written.
    QCOMPARE(s.setWord(cap - 2, 0xBEEF), cap);
    QCOMPARE(int(s.wordAt(cap - 2)), 0xBEEF);
}

void TestReportsAndQueue::commandLayout()
{
    CAppSendReport s;
    s.resize(65);
    s.setCommand(0xB4);
    s.setParameter(7);
    // Each writer returns the next free index, here 0, 2, 3, 7 and 10, and the last one becomes
    // the length byte.
    unsigned i = s.setWord(0, 0x1234);
    i = s.setByte(i, 0x56);
    i = s.setLong(i, 0xA1B2C3D4u);
    const uint8_t bytes[3] = {9, 8, 7};
    i = s.setBytes(i, bytes, 3);
    s.setLength(uint8_t(i));
    QCOMPARE(i, 10u);
    // Words and longs go out with the low byte first. The final 0 is the byte after the data and
    // shows that no writer ran over.
    const uint8_t expected[] = {0, 0xB4, 7, 10, 0x34, 0x12, 0x56, 0xD4, 0xC3, 0xB2, 0xA1, 9, 8, 7, 0};
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(s.data()), sizeof expected),
             QByteArray(reinterpret_cast<const char*>(expected), sizeof expected));
    QCOMPARE(int(s.command()), 0xB4);
    // Command replies and requests share one layout: status reads the byte that setParameter
    // wrote.
    QCOMPARE(int(s.status()), 7);
    QCOMPARE(int(s.length()), 10);
    QCOMPARE(s.longAt(3), 0xA1B2C3D4u);
    QCOMPARE(int(s.reportId()), 0);
    // A report too short for the header takes no header bytes.
    CAppSendReport tiny;
    tiny.resize(2);
    tiny.setCommand(1);
    tiny.setParameter(2);
    tiny.setLength(3);
    // Two bytes have room for the report ID and the command only. Parameter and length are dropped
    // without an error and read back as 0.
    QCOMPARE(int(tiny.command()), 1);
    QCOMPARE(int(tiny.status()), 0);
    QCOMPARE(int(tiny.length()), 0);
}

// Queue slots are reused by assignment, so a copy has to take over the size along with the bytes.
void TestReportsAndQueue::copyIsExact()
{
    // A slot that held a longer report must not keep its tail when a shorter one arrives.
    CAppReplyReport slot = Reply(65, {0x04, 1, 61});
    // The tail is filled with 0xEE so that a leftover byte cannot pass for a zero.
    for (int i = 4; i < 65; ++i)
        slot.data()[i] = 0xEE;
    const CAppReplyReport shorter = Reply(17, {0x04, 1, 13});
    slot = shorter;
    QCOMPARE(int(slot.size()), 17);
    QCOMPARE(int(slot.maxLength()), 13);
    // Index 20 existed in the longer report and held 0xEE. It must now count as outside.
    QCOMPARE(int(slot.byteAt(20)), 0);
    const CAppReplyReport copy(slot);
    QCOMPARE(int(copy.size()), 17);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(copy.data()), 17),
             QByteArray(reinterpret_cast<const char*>(shorter.data()), 17));
}

void TestReportsAndQueue::eventRecord()
{
    // One code byte and one 16-bit word come to 3 bytes only without padding. The size must match
    // the record that arrives.
    QCOMPARE(sizeof(ev_event_t), size_t(3));
    // The low data byte comes first: 0x02, 0x06 is 0x0602.
    const uint8_t bytes[3] = {EV_TS_CURRENT, 0x02, 0x06};
    const ev_event_t e = ev_event_t::FromBytes(bytes);
    QCOMPARE(int(e.code), 0x11);
    QCOMPARE(int(e.data), 0x0602);
    QCOMPARE(int(e.DataHigh()), 6);
    QCOMPARE(int(e.DataLow()), 2);
    // 0x85, 0xFF is 0xFF85, which is -123 as a signed word.
    const uint8_t negative[3] = {EV_LIM_THRESHOLD, 0x85, 0xFF};
    QCOMPARE(int(ev_event_t::FromBytes(negative).SignedData()), -123);
    // Accepts a type that is already registered and otherwise registers it now. Qt needs this to
    // carry the type through a queued signal.
    QVERIFY(QMetaType::type("ev_event_t") != QMetaType::UnknownType ||
            qRegisterMetaType<ev_event_t>("ev_event_t") != 0);
}

// Ring buffer of capacity 3 driven by a script: "+n" put n (stored), "+n!" put n
// (reported lost), "-n" take n, "-" take finds nothing, "c" clear, "o" switch
// to overwrite-oldest, "d" switch to drop-when-full.
void TestReportsAndQueue::ringbuffer_data()
{
    // The last three columns describe the buffer after the whole script has run, including where
    // the next read and write will happen.
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("readIndex");
    QTest::addColumn<int>("writeIndex");

    QTest::newRow("empty take") << "-" << 0 << 0 << 0;
    QTest::newRow("fifo order") << "+1 +2 -1 +3 -2 -3 -" << 0 << 0 << 0;
    // Both indices stood at 2 when the last item was taken. An empty buffer starts again at 0.
    QTest::newRow("indices reset when emptied") << "+1 +2 -1 -2" << 0 << 0 << 0;
    QTest::newRow("indices kept while not empty") << "+1 +2 -1" << 1 << 1 << 2;
    QTest::newRow("wraps") << "+1 +2 +3 -1 -2 +4 +5 -3 -4 -5" << 0 << 0 << 0;
    // The third put wraps the write index to 0, and item 4 fills slot 0 and moves it to 1. Equal
    // indices mean full here, so only the count tells full from empty.
    QTest::newRow("wrapped, partly read") << "+1 +2 +3 -1 +4" << 3 << 1 << 1;
    QTest::newRow("full drops newest") << "+1 +2 +3 +4! +5! -1 -2 -3 -" << 0 << 0 << 0;
    QTest::newRow("full overwrites oldest") << "o +1 +2 +3 +4! -2 -3 -4 -" << 0 << 0 << 0;
    // Each put into the full buffer replaces the oldest item and moves both indices: 1 and 1 after
    // item 4, 2 and 2 after item 5.
    QTest::newRow("overwrite keeps count at N") << "o +1 +2 +3 +4! +5!" << 3 << 2 << 2;
    QTest::newRow("clear discards") << "+1 +2 c - +7 -7" << 0 << 0 << 0;
    // Item 4 is refused, so the write index stays at its wrapped 0 while one take moves the read
    // index to 1.
    QTest::newRow("policy back to drop") << "o d +1 +2 +3 +4! -1" << 2 << 1 << 0;
}

void TestReportsAndQueue::ringbuffer()
{
    QFETCH(QString, script);
    QFETCH(int, count);
    QFETCH(int, readIndex);
    QFETCH(int, writeIndex);

    CSafeRingbuffer<int, 3> rb;
    // Dropping the new item is the default, and the scripts without "o" rely on it.
    QVERIFY(rb.DropWhenFull());
    const QStringList ops = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& op : ops)
    {
        if (op == QLatin1String("o"))
            rb.SetDropWhenFull(false);
        else if (op == QLatin1String("d"))
            rb.SetDropWhenFull(true);
        else if (op == QLatin1String("c"))
            rb.Clear();
        else if (op == QLatin1String("-"))
        {
            int v = -1;
            // A timeout of 0 makes Take return at once, so a script can never hang.
            QVERIFY2(!rb.Take(v, 0), qPrintable(op));
        }
        else if (op.startsWith(QLatin1Char('-')))
        {
            int v = -1;
            QVERIFY2(rb.Take(v, 0), qPrintable(op));
            QCOMPARE(v, op.mid(1).toInt());
        }
        else
        {
            const bool lost = op.endsWith(QLatin1Char('!'));
            // The digits stand between the sign and a possible "!": "+4!" has size 3, which leaves
            // one character. A length of -1 takes all the rest.
            const int value = op.mid(1, lost ? op.size() - 2 : -1).toInt();
            // Put returns false whenever an item is lost. When overwriting, that is the oldest
            // one, and the new item is stored nonetheless.
            QVERIFY2(rb.Put(value) == !lost, qPrintable(op));
        }
    }
    QCOMPARE(int(rb.Count()), count);
    QCOMPARE(int(rb.ReadIndex()), readIndex);
    QCOMPARE(int(rb.WriteIndex()), writeIndex);
}

void TestReportsAndQueue::ringbufferTakeWaitsForPut()
{
    CSafeRingbuffer<int, 4> rb;
    std::atomic<bool> go{false};
    QThread* producer = QThread::create(
        [&]
        {
            // Holds the put back until the flag is set just before Take. The put may come shortly
            // before the wait or during it, and both must work.
            while (!go.load())
                QThread::yieldCurrentThread();
            rb.Put(42);
        });
    producer->start();
    go = true;
    int v = 0;
    // The 30 seconds are only a limit for a failing run. Take returns as soon as an item arrives.
    QVERIFY(rb.Take(v, 30000));
    QCOMPARE(v, 42);
    // The thread uses the buffer and the flag by reference, so it must have ended before they go
    // out of scope.
    QVERIFY(producer->wait(30000));
    delete producer;
}

void TestReportsAndQueue::ringbufferTakeTimesOut()
{
    CSafeRingbuffer<int, 4> rb;
    QElapsedTimer t;
    t.start();
    int v = 0;
    QVERIFY(!rb.Take(v, 50));
    // 45 instead of 50 leaves room for the rounding of timers.
    QVERIFY(t.elapsed() >= 45); // waited (lower bound only: never a timing ceiling)
}

void TestReportsAndQueue::replyQueue101st()
{
    auto* rb = new CSafeRingbuffer<CAppReplyReport, 100>;
    // The number i is data byte 0, behind command, status and a length of 1, and so identifies
    // each reply.
    for (int i = 0; i < 100; ++i)
        QVERIFY(rb->Put(Reply(65, {0x05, 1, 1, i})));
    // The 101st reply carries 0xFF, so it would be noticed below if it had replaced one of the
    // first hundred.
    QVERIFY(!rb->Put(Reply(65, {0x05, 1, 1, 0xFF})));
    QCOMPARE(int(rb->Count()), 100);
    for (int i = 0; i < 100; ++i)
    {
        CAppReplyReport r;
        QVERIFY(rb->Take(r, 0));
        QCOMPARE(int(r.byteAt(0)), i);
    }
    // The write index has wrapped after exactly 100 puts, and emptying the queue leaves both
    // indices at 0.
    QCOMPARE(int(rb->ReadIndex()), 0);
    QCOMPARE(int(rb->WriteIndex()), 0);
    delete rb;
}

void TestReportsAndQueue::ringbufferThreads()
{
    // One producer, one consumer, many items through a small queue: every
    // item is either taken in order or reported lost by Put.
    CSafeRingbuffer<int, 8> rb;
    const int total = 20000;
    // The count is atomic because the producer raises it while this thread reads it.
    std::atomic<int> lost{0};
    QThread* producer = QThread::create(
        [&]
        {
            for (int i = 1; i <= total; ++i)
                if (!rb.Put(i))
                    ++lost;
        });
    producer->start();
    int last = 0, taken = 0;
    // Ends once every item is accounted for as taken or lost.
    while (taken + lost.load() < total)
    {
        int v = 0;
        // The short timeout lets the loop look at the lost count again when no more items come.
        if (rb.Take(v, 100))
        {
            // Dropped items leave gaps, so the numbers must rise but need not follow each other
            // directly.
            QVERIFY(v > last);
            last = v;
            ++taken;
        }
        else if (producer->isFinished() && rb.Count() == 0)
            break;
    }
    QVERIFY(producer->wait(30000));
    int v;
    // Collects whatever is left after the producer has ended, when no new item can arrive. Without
    // it the sum could fall short.
    while (rb.Take(v, 0))
        ++taken;
    QCOMPARE(taken + lost.load(), total);
    delete producer;
}

QTEST_GUILESS_MAIN(TestReportsAndQueue)
#include "tst_reportsandqueue.moc"

// The transport's pipe against fake kernel trees: the reader thread, unplugs,
// timed I/O, sysfs files that block, and running out of descriptors.
#include "usbhidfixture.h"

class TstUsbHidPipe : public CUsbHidTreeTest
{
    Q_OBJECT

private slots:
    void init() { SetUpTree(); }
    void cleanup() { TearDownTree(); }

    void pipeDeliversReports();
    void readerStopsDeliveringAfterUnplug();
    void shortReportsCarryNoStaleBytes();
    void timedWrite();
    void timedRead();
    void readerSkipsWhatCameBefore();
    void sysfsFifo_data();
    void sysfsFifo();
    void descriptorsRunOut();
};

void TstUsbHidPipe::pipeDeliversReports()
{
    CSimHidDescription d = Limiter("R");
    d.inputLength = 17;
    CSimHidPublisher* publisher = publish(d);
    QVERIFY(publisher);
    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), 0);
    CUsbHidPipe* pipe = manager.device(0)->pipe(0);

    // A second connection to the same device gets every report as well.
    CUsbHidPipe second;
    QCOMPARE(second.open(pipe->path(), pipe->setupRecord()), HID_OK);

    CRecorder recorder, secondRecorder;
    QVERIFY(!pipe->startReadThread(nullptr));
    QVERIFY(!recorder.startReading()); // no pipe yet
    recorder.setPipe(pipe);
    QVERIFY(recorder.startReading());
    QVERIFY(pipe->isReading());
    QVERIFY(!pipe->startReadThread(&secondRecorder));
    secondRecorder.setPipe(&second);
    QVERIFY(secondRecorder.startReading());
    QTRY_COMPARE(publisher->ConnectionCount(), size_t(2));

    for (uint8_t i = 1; i <= 3; ++i)
    {
        const uint8_t payload[3] = {0xE0, i, static_cast<uint8_t>(i * 2)};
        publisher->SendInputReport(payload, sizeof payload);
    }
    QTRY_COMPARE(recorder.count(), size_t(3));
    QTRY_COMPARE(secondRecorder.count(), size_t(3));
    for (size_t i = 0; i < 3; ++i)
    {
        const std::vector<uint8_t> r = recorder.at(i);
        QCOMPARE(r.size(), size_t(17));
        QCOMPARE(int(r[0]), 0); // the report-ID byte, put back
        QCOMPARE(int(r[1]), 0xE0);
        QCOMPARE(int(r[2]), int(i + 1));
        QCOMPARE(int(r[3]), int(2 * (i + 1)));
        QCOMPARE(int(r[16]), 0);
    }

    pipe->stopReadThread();
    QVERIFY(!pipe->isReading());
    QVERIFY(recorder.pipe() == nullptr);
    pipe->stopReadThread(); // not reading: nothing happens
    recorder.setPipe(pipe);
    QVERIFY(recorder.startReading()); // reading starts again after a stop
    const uint8_t more[1] = {0x42};
    publisher->SendInputReport(more, 1);
    QTRY_COMPARE(recorder.count(), size_t(4));
    QCOMPARE(int(recorder.at(3)[1]), 0x42);

    // Destroying the pipes stops their readers and detaches the receivers.
    manager.removeAllDevices();
    QVERIFY(recorder.pipe() == nullptr);
    second.stopReadThread();
    QVERIFY(secondRecorder.pipe() == nullptr);
}

void TstUsbHidPipe::readerStopsDeliveringAfterUnplug()
{
    CSimHidPublisher* publisher = publish(Limiter("U"));
    QVERIFY(publisher);
    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), 0);
    CUsbHidPipe* pipe = manager.device(0)->pipe(0);
    CRecorder recorder;
    recorder.setPipe(pipe);
    QVERIFY(recorder.startReading());
    QTRY_COMPARE(publisher->ConnectionCount(), size_t(1));
    const uint8_t payload[1] = {1};
    publisher->SendInputReport(payload, 1);
    QTRY_COMPARE(recorder.count(), size_t(1));

    publisher->Unpublish();
    // A reader that spun on the hung-up device would burn a core in this time.
    const long before = CpuMilliseconds();
    QTest::qWait(300);
    const long used = CpuMilliseconds() - before;
    QVERIFY2(used < 150, qPrintable(QString("CPU time after unplug: %1 ms").arg(used)));
    QVERIFY(pipe->isReading());
    QCOMPARE(recorder.count(), size_t(1));
    pipe->stopReadThread();
    QVERIFY(!pipe->isReading());
}

void TstUsbHidPipe::shortReportsCarryNoStaleBytes()
{
    // A device that sends a report shorter than its input length: the rest of the
    // reused buffer must read as zero, never as the previous report's bytes.
    CSimHidDescription d = Limiter("Z");
    d.inputLength = 17;
    CSimHidPublisher* publisher = publish(d);
    QVERIFY(publisher);
    const std::string node = publisher->NodePath();
    QCOMPARE(::unlink(node.c_str()), 0);
    const int listener = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    QVERIFY(listener >= 0);
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, node.c_str(), sizeof addr.sun_path - 1);
    QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    QCOMPARE(::listen(listener, 4), 0);

    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), 0);
    QCOMPARE(int(manager.deviceCount()), 1);
    CUsbHidPipe* pipe = manager.device(0)->pipe(0);
    const int device = ::accept(listener, nullptr, nullptr);
    QVERIFY(device >= 0);

    const uint8_t full[16] = {0xE0, 1,    12,   0xAA, 0xAA, 0xAA, 0xAA, 0xAA,
                              0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    const uint8_t shortReport[2] = {0xE0, 1};

    // Timed reads into one report object.
    CUsbHidReport report;
    QCOMPARE(::send(device, full, sizeof full, MSG_NOSIGNAL), ssize_t(sizeof full));
    QCOMPARE(pipe->readReportTimeout(report, 5000), HID_OK);
    QCOMPARE(int(report.data()[16]), 0xAA);
    QCOMPARE(::send(device, shortReport, sizeof shortReport, MSG_NOSIGNAL), ssize_t(sizeof shortReport));
    QCOMPARE(pipe->readReportTimeout(report, 5000), HID_OK);
    QCOMPARE(int(report.size()), 17);
    QCOMPARE(int(report.data()[1]), 0xE0);
    for (int i = 3; i < 17; ++i)
        QCOMPARE(int(report.data()[i]), 0);

    // The reader thread reuses its report object as well.
    CRecorder recorder;
    recorder.setPipe(pipe);
    QVERIFY(recorder.startReading());
    QCOMPARE(::send(device, full, sizeof full, MSG_NOSIGNAL), ssize_t(sizeof full));
    QCOMPARE(::send(device, shortReport, sizeof shortReport, MSG_NOSIGNAL), ssize_t(sizeof shortReport));
    QTRY_COMPARE(recorder.count(), size_t(2));
    QCOMPARE(int(recorder.at(0)[16]), 0xAA);
    const std::vector<uint8_t> second = recorder.at(1);
    QCOMPARE(second.size(), size_t(17));
    QCOMPARE(int(second[2]), 1);
    for (size_t i = 3; i < second.size(); ++i)
        QCOMPARE(int(second[i]), 0);

    manager.removeAllDevices();
    ::close(device);
    ::close(listener);
}

void TstUsbHidPipe::timedWrite()
{
    CSimHidDescription d = Limiter("W");
    d.outputLength = 33;
    CSimHidPublisher* publisher = publish(d);
    QVERIFY(publisher);
    std::mutex mutex;
    std::vector<std::vector<uint8_t>> received;
    publisher->SetOutputHandler(
        [&](const uint8_t* report, size_t length)
        {
            std::lock_guard<std::mutex> lock(mutex);
            received.emplace_back(report, report + length);
        });
    auto receivedCount = [&]
    {
        std::lock_guard<std::mutex> lock(mutex);
        return received.size();
    };

    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), 0);
    CUsbHidPipe* pipe = manager.device(0)->pipe(0);

    CUsbHidReport report;
    pipe->outputReportLength(&report);
    report.payload()[0] = 0x21;
    report.payload()[31] = 0x7E;
    QCOMPARE(pipe->writeReportTimeout(report, 200), HID_OK);
    QTRY_COMPARE(receivedCount(), size_t(1));
    {
        std::lock_guard<std::mutex> lock(mutex);
        QCOMPARE(received[0].size(), size_t(33)); // report-ID byte first, output length in all
        QCOMPARE(int(received[0][0]), 0);
        QCOMPARE(int(received[0][1]), 0x21);
        QCOMPARE(int(received[0][32]), 0x7E);
    }
    // A short report goes out zero-padded to the output length.
    CUsbHidReport shortReport(2);
    shortReport.payload()[0] = 0x22;
    QCOMPARE(pipe->writeReportTimeout(shortReport, 200), HID_OK);
    QTRY_COMPARE(receivedCount(), size_t(2));
    {
        std::lock_guard<std::mutex> lock(mutex);
        QCOMPARE(received[1].size(), size_t(33));
        QCOMPARE(int(received[1][1]), 0x22);
    }

    // A device that takes no more reports: the write gives up after its limit.
    publisher->SetReceiving(false);
    UsbHidResult result = HID_OK;
    int written = 0;
    QElapsedTimer timer;
    for (; written < 100000 && result == HID_OK; ++written)
    {
        timer.start();
        result = pipe->writeReportTimeout(report, 50);
    }
    QCOMPARE(result, HID_WRITE_TIMEOUT);
    QVERIFY2(timer.elapsed() >= 45, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(pipe->isOpen());

    publisher->SetReceiving(true);
    QTRY_COMPARE_WITH_TIMEOUT(receivedCount(), size_t(2 + written - 1), 20000);
    QCOMPARE(pipe->writeReportTimeout(report, 200), HID_OK);
    QTRY_COMPARE(receivedCount(), size_t(2 + written));
    publisher->Unpublish(); // its thread must be gone before `received` is
}

void TstUsbHidPipe::timedRead()
{
    CSimHidPublisher* publisher = publish(Limiter("T"));
    QVERIFY(publisher);
    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), 0);
    CUsbHidPipe* pipe = manager.device(0)->pipe(0);
    QTRY_COMPARE(publisher->ConnectionCount(), size_t(1));

    CUsbHidReport report;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(pipe->readReportTimeout(report, 50), HID_READ_TIMEOUT);
    QVERIFY(timer.elapsed() >= 45);
    QCOMPARE(int(report.size()), 65); // sized to the input length

    const uint8_t payload[2] = {0xAB, 0xCD};
    publisher->SendInputReport(payload, 2);
    QCOMPARE(pipe->readReportTimeout(report, 5000), HID_OK);
    QCOMPARE(int(report.data()[0]), 0);
    QCOMPARE(int(report.data()[1]), 0xAB);
    QCOMPARE(int(report.data()[2]), 0xCD);

    publisher->Unpublish();
    QCOMPARE(pipe->readReportTimeout(report, 5000), HID_DEVICE_REMOVED);
    QVERIFY(!pipe->isOpen());
}

void TstUsbHidPipe::readerSkipsWhatCameBefore()
{
    // What the device sent before reading started (a late reply to a program that was
    // killed) is no answer to anything asked from now on.
    CSimHidPublisher* publisher = publish(Limiter("B"));
    QVERIFY(publisher);
    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    QCOMPARE(manager.enumerate(), HID_OK);
    CUsbHidPipe* pipe = manager.device(0)->pipe(0);
    QTRY_COMPARE(publisher->ConnectionCount(), size_t(1));
    for (uint8_t i = 0; i < 3; ++i)
    {
        const uint8_t stale[3] = {0x44, 1, i};
        publisher->SendInputReport(stale, sizeof stale);
    }
    // SendInputReport has queued them on the connection when it returns.

    CRecorder recorder;
    recorder.setPipe(pipe);
    QVERIFY(recorder.startReading());
    const uint8_t fresh[1] = {0x00};
    publisher->SendInputReport(fresh, 1);
    QTRY_COMPARE(recorder.count(), size_t(1));
    QCOMPARE(int(recorder.at(0)[1]), 0x00);
    pipe->stopReadThread();
}

void TstUsbHidPipe::sysfsFifo_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::newRow("uevent") << "uevent";
    QTest::newRow("report_descriptor") << "report_descriptor";
}

void TstUsbHidPipe::sysfsFifo()
{
    // A FIFO in place of a sysfs attribute: a blocking open() would wait for a
    // writer forever. It must be refused as what it is.
    QFETCH(QString, attribute);
    CSimHidPublisher* publisher = publish(Limiter("F"));
    QVERIFY(publisher);
    const std::string fifo = publisher->HidDevicePath() + "/" + attribute.toStdString();
    QCOMPARE(::unlink(fifo.c_str()), 0);
    QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);

    // Should the enumeration hang, a writer comes along after a while and frees it,
    // so the test fails instead of hanging.
    std::atomic<bool> done{false}, rescued{false};
    std::thread watchdog(
        [&]
        {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!done && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            while (!done)
            {
                const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                {
                    rescued = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    const int result = manager.enumerate();
    done = true;
    watchdog.join();
    QVERIFY2(!rescued, "the enumeration hung on the FIFO");
    QCOMPARE(result, 0);
    QCOMPARE(int(manager.deviceCount()), 0);
    QCOMPARE(manager.skippedInterfaces().size(), size_t(1));
    const QString reason = QString::fromStdString(manager.skippedInterfaces()[0].reason);
    QVERIFY2(reason.startsWith("read ") && reason.endsWith(attribute + ": not a regular file"),
             qPrintable(reason));
}

void TstUsbHidPipe::descriptorsRunOut()
{
    for (int i = 0; i < 4; ++i)
        QVERIFY(publish(Limiter("M" + std::to_string(i))));
    CUsbHidManager manager;
    manager.setFilter(kVendor, kProduct, "", "", -1);
    CDescriptorSqueeze squeeze(3);
    QCOMPARE(manager.enumerate(), 0);
    squeeze.Release();
    // Every interface is either found or skipped with the reason.
    const size_t found = manager.deviceCount();
    QVERIFY(found >= 1);
    QVERIFY(!manager.skippedInterfaces().empty());
    QCOMPARE(found + manager.skippedInterfaces().size(), size_t(4));
    for (const CUsbHidManager::SkippedInterface& skipped : manager.skippedInterfaces())
        QVERIFY2(QString::fromStdString(skipped.reason).endsWith("Too many open files"),
                 skipped.reason.c_str());

    // A reader that cannot get its descriptors says why.
    CUsbHidPipe* pipe = manager.device(0)->pipe(0);
    CRecorder recorder;
    recorder.setPipe(pipe);
    CDescriptorSqueeze none(0);
    QVERIFY(!recorder.startReading());
    none.Release();
    QVERIFY2(QString::fromStdString(pipe->lastError()).endsWith("Too many open files"),
             pipe->lastError().c_str());
    QVERIFY(!pipe->isReading());
    recorder.setPipe(pipe);
    QVERIFY(recorder.startReading());
    pipe->stopReadThread();
}

QTEST_GUILESS_MAIN(TstUsbHidPipe)
#include "tst_usbhidpipe.moc"

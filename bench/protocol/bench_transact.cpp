// Median time of one Transact round trip (write, device answers at once,
// reader thread, reply queue, wake-up) through the real Linux backend against
// a published device. Prints its figures; target: median <= 100 us.
#include "cappdatahandler.h"
#include "csimhidpublisher.h"
#include "cusbhiddevice.h"
#include "cusbhidmanager.h"
#include "cusbhidpipe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
struct Stats
{
    double median, p90, p99, min, max;
};

Stats Measure(std::vector<qint64>& ns)
{
    std::sort(ns.begin(), ns.end());
    auto at = [&](double q) { return ns[static_cast<size_t>(q * double(ns.size() - 1))] / 1000.0; };
    return {at(0.5), at(0.9), at(0.99), ns.front() / 1000.0, ns.back() / 1000.0};
}

void Print(const char* what, const Stats& s, size_t n)
{
    std::printf("%-34s n=%zu  median %.1f us  p90 %.1f us  p99 %.1f us  min %.1f us  max %.1f us\n", what, n,
                s.median, s.p90, s.p99, s.min, s.max);
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(100, atoi(argv[1])) : 5000;

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    qputenv("ZELVO_HID_ROOT", QFile::encodeName(dir.path()));

    CSimHidPublisher publisher;
    // Answers every command at once: same code, status 1, 16 data bytes.
    publisher.SetOutputHandler(
        [&publisher](const uint8_t* report, size_t length)
        {
            uint8_t reply[3 + 16] = {};
            reply[0] = length > 1 ? report[1] : 0;
            reply[1] = 1;
            reply[2] = 16;
            publisher.SendInputReport(reply, sizeof reply);
        });
    CSimHidDescription d;
    d.name = "hidraw0";
    d.product = "Limiter";
    std::string error;
    if (!publisher.Publish(dir.path().toStdString(), d, &error))
    {
        std::fprintf(stderr, "publish: %s\n", error.c_str());
        return 1;
    }

    CUsbHidManager manager;
    manager.setFilter(0x22F1, 0x0010, std::string(), std::string(), -1);
    if (manager.enumerate() != 0 || manager.deviceCount() == 0)
    {
        std::fprintf(stderr, "the published limiter was not found\n");
        return 1;
    }
    CAppDataHandler handler;
    handler.setPipe(manager.device(0)->pipe(0));
    if (!handler.startReading())
        return 1;

    CAppSendReport request;
    handler.pipe()->outputReportLength(&request);
    request.setCommand(CMD_GET_SYSTEMINFO);
    request.setLength(0);
    CAppReplyReport reply;

    for (int i = 0; i < 200; ++i) // warm-up
        handler.Transact(request, reply);

    std::vector<qint64> transact, command;
    transact.reserve(size_t(rounds));
    command.reserve(size_t(rounds));
    QElapsedTimer t;
    int failures = 0;
    for (int i = 0; i < rounds; ++i)
    {
        t.start();
        const bool ok = handler.Transact(request, reply);
        transact.push_back(t.nsecsElapsed());
        failures += ok ? 0 : 1;
    }
    for (int i = 0; i < rounds; ++i)
    {
        t.start();
        const bool ok = handler.GetSystemInfo(); // with presence check and decoding
        command.push_back(t.nsecsElapsed());
        failures += ok ? 0 : 1;
    }

    std::printf("Transact round trip, 65-byte reports, device answering at once\n");
    Print("Transact", Measure(transact), transact.size());
    Print("GetSystemInfo (presence + decode)", Measure(command), command.size());
    std::printf("failures: %d\ntarget: median Transact <= 100 us\n", failures);
    return failures == 0 ? 0 : 1;
}

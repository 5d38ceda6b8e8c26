// Median time of one Transact round trip (write, device answers at once,
// reader thread, reply queue, wake-up) through the real Linux backend against
// a published device, next to the floor of this machine: one report of the
// same size through a socket pair to a thread that echoes it at once.
// Prints its figures; targets: median <= 100 us and at most 1.2 times the floor.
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
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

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

// The machine's floor: write one report into a SOCK_SEQPACKET pair, a thread
// reads it and writes it straight back, read the echo. Nothing of the tool is involved.
bool MeasureFloor(int rounds, size_t reportBytes, std::vector<qint64>& ns)
{
    int sv[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sv) != 0)
        return false;
    std::thread echo(
        [fd = sv[1]]()
        {
            char buffer[1024];
            for (;;)
            {
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n <= 0 || ::write(fd, buffer, size_t(n)) != n)
                    return;
            }
        });
    std::vector<char> report(reportBytes, 0x5A), back(reportBytes);
    QElapsedTimer t;
    bool ok = true;
    for (int i = 0; ok && i < rounds + 200; ++i)
    {
        t.start();
        ok = ::write(sv[0], report.data(), report.size()) == ssize_t(report.size()) &&
             ::read(sv[0], back.data(), back.size()) == ssize_t(back.size());
        if (i >= 200) // after the warm-up
            ns.push_back(t.nsecsElapsed());
    }
    ::shutdown(sv[0], SHUT_RDWR);
    echo.join();
    ::close(sv[0]);
    ::close(sv[1]);
    return ok;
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

    std::vector<qint64> floor;
    floor.reserve(size_t(rounds));
    if (!MeasureFloor(rounds, 65, floor))
        ++failures;

    std::printf("Transact round trip, 65-byte reports, device answering at once\n");
    const Stats transactStats = Measure(transact);
    Print("Transact", transactStats, transact.size());
    Print("GetSystemInfo (presence + decode)", Measure(command), command.size());
    const Stats floorStats = Measure(floor);
    Print("floor: socket pair + echo thread", floorStats, floor.size());
    std::printf("Transact / floor (medians): %.2f\n", transactStats.median / floorStats.median);
    std::printf("failures: %d\ntargets: median Transact <= 100 us, at most 1.2 times the floor\n", failures);
    return failures == 0 ? 0 : 1;
}

// Median time of one enumerate() with the limiter filter over a tree of 64 foreign
// HID interfaces (keyboards, mice, headsets of many vendors). Target: at most 2 ms.
#include "csimhidpublisher.h"
#include "cusbhidmanager.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

// Publishes the foreign interfaces, times the enumerations, then prints the figures. Exit code 2
// means the setup or an enumeration failed, 1 that a foreign node was opened, 0 neither. A missed
// time target is only printed and leaves the exit code alone.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int interfaces = 64;
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;

    QTemporaryDir root;
    if (!root.isValid())
    {
        std::fprintf(stderr, "cannot create a temporary directory\n");
        return 2;
    }
    // The publishers below write their nodes into this same folder, so it is set before the
    // manager enumerates.
    qputenv("ZELVO_HID_ROOT", root.path().toLocal8Bit());

    const uint16_t vendors[] = {0x046D, 0x045E, 0x1234, 0x05AC, 0x0B05, 0x2341, 0x1B1C, 0x0951};
    // Held to the end of main, because the accepted counts are read from the publishers after the
    // runs.
    std::vector<std::unique_ptr<CSimHidPublisher>> publishers;
    for (int i = 0; i < interfaces; ++i)
    {
        CSimHidDescription d;
        d.vendorId = vendors[i % 8];
        d.productId = static_cast<uint16_t>(0xC000 + i);
        d.manufacturer = "Maker";
        d.product = "Device " + std::to_string(i);
        // Interfaces 0 and 1 share port 1-1, 62 and 63 share 1-32; their product ids still differ.
        d.usbPort = "1-" + std::to_string(1 + i / 2); // two interfaces per device, as composite devices have
        publishers.emplace_back(new CSimHidPublisher);
        std::string error;
        if (!publishers.back()->Publish(root.path().toStdString(), d, &error))
        {
            std::fprintf(stderr, "publish: %s\n", error.c_str());
            return 2;
        }
    }

    CUsbHidManager manager;
    // No entry of the vendor table is 0x22F1, so each run has to end with no device; any other
    // result stops the benchmark.
    manager.setFilter(0x22F1, 0x0010, "", "", -1);
    std::vector<double> micros;
    micros.reserve(static_cast<size_t>(runs));
    // Ten extra rounds go untimed, so micros ends with exactly runs values, at least one, and the
    // indexing below stays in range.
    for (int i = 0; i < runs + 10; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        const int result = manager.enumerate();
        const auto end = std::chrono::steady_clock::now();
        if (result != 0 || manager.deviceCount() != 0)
        {
            std::fprintf(stderr, "enumerate() = %d with %d devices\n", result, manager.deviceCount());
            return 2;
        }
        if (i >= 10) // the first runs warm the caches
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    size_t opened = 0;
    for (const auto& p : publishers)
        opened += p->AcceptedCount();

    std::sort(micros.begin(), micros.end());
    // With 500 runs this is element 250, the upper of the two middle values.
    const double median = micros[micros.size() / 2];
    std::printf("enumerate() over %d foreign HID interfaces, %d runs\n", interfaces, runs);
    std::printf("  median %.1f us   min %.1f us   p90 %.1f us   max %.1f us\n", median, micros.front(),
                micros[micros.size() * 9 / 10], micros.back());
    std::printf("  foreign nodes opened: %zu\n", opened);
    std::printf("  target <= 2000 us: %s\n", median <= 2000.0 ? "met" : "MISSED");
    return opened == 0 ? 0 : 1;
}

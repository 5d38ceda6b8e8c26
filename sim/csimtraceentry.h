#ifndef CSIMTRACEENTRY_H
#define CSIMTRACEENTRY_H

#include <cstdint>
#include <string>
#include <vector>

// One report that crossed the simulated wire, as the device saw it.
struct CSimTraceEntry
{
    enum Direction
    {
        In,  // output report from the host (a command)
        Out, // input report to the host (reply, events, fault traffic)
    };

    int64_t timeMs = 0; // since the simulator started
    Direction direction = In;
    std::vector<uint8_t> payload; // without the report-ID byte

    uint8_t Code() const { return payload.empty() ? 0 : payload[0]; }
    // "  123.456 > 00 01 10 ..." for logs and people.
    std::string Text() const;
};

#endif // CSIMTRACEENTRY_H

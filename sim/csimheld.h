#ifndef CSIMHELD_H
#define CSIMHELD_H

#include "csimdevicestate.h"

#include <cstdint>
#include <string>
#include <vector>

// What a simulated limiter holds of a configuration, as a test compares it
// before and after a store: the settings entries' values and the stored
// tables, and on request the last installer's name and the live values. Parts
// not asked for stay empty, so they compare equal.
struct CSimHeld
{
    enum Part
    {
        Configuration = 0, // settings values, timeslots and bypasses: always
        WithInstaller = 1,
        WithLiveValues = 2,
    };

    std::vector<uint16_t> settings;
    std::vector<std::vector<uint8_t>> timeslots;
    std::vector<std::vector<uint8_t>> bypasses;
    std::string installer;
    // Switches, threshold, sound level and the peak limiter: sent live, never read back.
    std::vector<int> live;

    static CSimHeld Of(const CSimDeviceState& State, int Parts = Configuration);
    bool operator==(const CSimHeld& Other) const;
    bool operator!=(const CSimHeld& Other) const { return !(*this == Other); }
};

#endif // CSIMHELD_H

#ifndef CSIMDEVICESTATE_H
#define CSIMDEVICESTATE_H

#include <cstdint>
#include <string>
#include <vector>

// A copy of what the simulated limiter holds, for tests and diagnostics.
struct CSimDeviceState
{
    struct Setting
    {
        uint16_t value = 0;
        uint8_t type = 1;
        int16_t minimum = 0;
        int16_t maximum = 0;
        std::string name; // Latin-1
    };

    std::vector<Setting> settings;

    // Device clock: civil date and time, "yyyy-MM-dd hh:mm:ss".
    std::string clock;
    bool clockSet = false; // set by CMD_SET_CLOCK since power-on

    // Last user data: name bytes as received and the clock time of their arrival (6 bytes).
    std::string userName;
    std::vector<uint8_t> userStamp;

    // Calendars: stored tables and the staging area of the set commands.
    std::vector<std::vector<uint8_t>> timeslots; // per day, slotsPerDay * 3 bytes
    std::vector<std::vector<uint8_t>> stagedTimeslots;
    std::vector<std::vector<uint8_t>> bypasses; // per entry, 6 or 10 bytes
    std::vector<std::vector<uint8_t>> stagedBypasses;
    uint8_t currentDay = 0xFF; // > 6 none
    uint8_t currentSlot = 0;
    uint8_t currentBypass = 0xFF; // > 9 none
    unsigned timeslotCommits = 0;
    unsigned bypassCommits = 0;
    unsigned refusedTransfers = 0; // table commands refused for not following the calendar information

    // Live values (take effect at once, not stored).
    int16_t threshold = 0; // tenths
    int16_t output = 0;    // tenths as on the wire
    uint16_t switches = 0;
    int8_t peakThresholdOffset = 0;
    int8_t peakTriggerLevel = 0;
    int8_t peakReductionLevel = 0;
    uint16_t peakAttackTime = 0;
    uint16_t peakReleaseTime = 0; // bit 15 enabled
    int16_t volume = 0;

    // Service state.
    bool debugMode = false;
    uint8_t lastServiceCode = 0;
    std::vector<uint8_t> lastServiceData;

    // What the signal did so far.
    uint16_t leds = 0;
    bool sanctionSeen = false;
    bool warningSeen = false;
    bool reductionSeen = false;

    // Traffic.
    uint64_t commands = 0;
    uint64_t replies = 0;
    uint64_t eventReports = 0;
    uint64_t events = 0;
};

#endif // CSIMDEVICESTATE_H

#ifndef CSIMCONFIG_H
#define CSIMCONFIG_H

#include "limiterusbid.h"

#include <cstdint>
#include <string>
#include <vector>

// Everything that makes one simulated limiter: identity, tables, report sizes
// and timing. ForModelName() gives the defaults of a model; change fields after.
struct CSimConfig
{
    // Identity record (CMD_GET_SYSTEMINFO).
    uint8_t model = 3;            // model code 0..4 (any other value is sent as is)
    uint8_t siv = 0;              // record layout version
    uint8_t softwareVersion = 50; // firmware x10; > 49 sends the new threshold/output event codes
    uint8_t hardwareVersion = 20; // x10
    uint8_t features = 0x06;      // 0x02 limiter control, 0x04 peak limiter
    uint16_t serialGroup1 = 21;   // sent as group1 + 44 (0..211)
    uint8_t serialGroup2 = 7;
    uint8_t serialGroup3 = 123;

    // USB identity.
    uint16_t vendorId = LIMITER_VENDOR_ID;
    uint16_t productId = LIMITER_PRODUCT_ID;
    uint16_t bcdDevice = 0x0100;
    std::string manufacturer = "Zelvo";
    std::string product;    // empty: "Limiter <model name>"
    std::string serial;     // empty: made from the serial groups
    std::string usbPort;    // empty: the publisher's choice
    std::string deviceName; // name of the published entry; empty: made from the model

    // Report lengths without the report-ID byte (default 64 data bytes).
    uint16_t inputPayload = 64;
    uint16_t outputPayload = 64;

    // Settings list: entries 0..settingsCount-1 (any count; entries past 10 are spares).
    unsigned settingsCount = 11;
    // Limits that replace an entry's factory minimum and maximum; a factory
    // value outside them is held to them.
    struct SettingRange
    {
        unsigned index = 0;
        int16_t minimum = 0;
        int16_t maximum = 0;
    };
    std::vector<SettingRange> settingRanges;

    // Calendars. Models without a calendar answer the calendar commands as unknown.
    bool hasCalendar = true;
    uint8_t calendarDays = 7;
    uint8_t slotsPerDay = 3;
    uint8_t bypassCount = 10;
    uint8_t bypassFormat = 1; // 0 date-only (6-byte entries), else full (10 bytes)
    // Bypass entries at power-on from entry 0, records of the format's length; the
    // rest disabled (a record of another length is left out). Empty: the factory calendar.
    std::vector<std::vector<uint8_t>> bypassEntries;

    // Device clock at power-on, "yyyy-MM-dd hh:mm:ss"; empty: the computer's local time.
    std::string clockStart;

    // Time the device needs per report it sends (USB frame model), milliseconds; 0 none.
    unsigned frameDelayMs = 0;

    // Guard value that CMD_SERVICE_B6 must carry in front of its byte.
    uint32_t serviceGuard = 0x5AA5B66B; // the host's default

    // Seed of the synthetic music signal (same seed, same stream).
    uint32_t signalSeed = 0x1234567;

    // Defaults of a model by its name in the model table ("VRK2", "VRK2TS",
    // "VRK3", "VRK3TS", "ROVIVIV"). False, config unchanged, for another name.
    static bool ForModelName(const std::string& name, CSimConfig& config);
    // The same by model code 0..4.
    static bool ForModelCode(int model, CSimConfig& config);
    // Name of the model in the model table, empty for an unknown code.
    static std::string ModelName(int model);

    bool IsLockModel() const { return model == 4; }
    std::string EffectiveProduct() const;
    std::string EffectiveSerial() const; // "0021-07-00123"
    std::string EffectiveDeviceName() const;
};

#endif // CSIMCONFIG_H

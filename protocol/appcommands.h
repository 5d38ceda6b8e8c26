#ifndef APPCOMMANDS_H
#define APPCOMMANDS_H

#include <cstdint>

// Command codes of the limiter protocol (payload byte 0 of a command report and
// of its reply). The parameter byte and the data of each are documented at the
// operation of CAppDataHandler that sends it.
enum AppCommand : uint8_t
{
    CMD_GET_SYSTEMINFO = 0x00,
    CMD_GET_CLOCK = 0x01,
    CMD_SET_CLOCK = 0x02,
    CMD_GET_SETTING_INFO = 0x04,
    CMD_GET_SETTING = 0x05,
    CMD_SET_SETTING = 0x06,
    CMD_SERVICE_1F = 0x1F,
    CMD_GET_USERDATA = 0x20,
    CMD_SET_USERDATA = 0x21,
    CMD_SERVICE_30 = 0x30,
    CMD_GET_CALENDAR_INFO = 0x40,
    CMD_GET_TIMESLOT_DAY = 0x41,
    CMD_SET_TIMESLOT_DAY = 0x42,
    CMD_STORE_TIMESLOTS = 0x43,
    CMD_GET_BYPASS = 0x44,
    CMD_SET_BYPASS = 0x45,
    CMD_STORE_BYPASSES = 0x46,
    CMD_SET_THRESHOLD = 0x50,
    CMD_SET_OUTPUT = 0x51,
    CMD_SET_SWITCHES = 0x52,
    CMD_SET_PEAK_THRESHOLD_OFFSET = 0x60,
    CMD_SET_PEAK_TRIGGER_LEVEL = 0x61,
    CMD_SET_PEAK_REDUCTION_LEVEL = 0x62,
    CMD_SET_PEAK_ATTACK_TIME = 0x63,
    CMD_SET_PEAK_RELEASE_TIME = 0x64,
    CMD_LED_TEST_B0 = 0xB0,
    CMD_SERVICE_B1 = 0xB1,
    CMD_LED_TEST_B2 = 0xB2,
    CMD_SERVICE_B3 = 0xB3,
    CMD_SERVICE_B4 = 0xB4,
    CMD_SERVICE_B5 = 0xB5,
    CMD_SERVICE_B6 = 0xB6,
    CMD_SERVICE_B7 = 0xB7,
    CMD_DEBUG_MODE = 0xB8,
    CMD_SET_VOLUME = 0xB9,
};

// Codes in payload byte 0 of reports the device sends unasked.
enum AppUnaskedReport : uint8_t
{
    REPORT_EVENTS = 0xE0,  // a list of 3-byte events (ev_event_t)
    REPORT_SERVICE = 0xEF, // a service report, passed on whole
};

// Reply status byte: 1 is success, every other value is failure.
constexpr uint8_t REPLY_STATUS_OK = 1;

// Layout of command and reply reports (payload offsets).
constexpr unsigned APP_REPORT_HEADER = 3; // command, parameter/status, data length
constexpr unsigned CMD_WRITE_TIMEOUT_MS = 200;
constexpr unsigned CMD_REPLY_TIMEOUT_MS = 1000;

#endif // APPCOMMANDS_H

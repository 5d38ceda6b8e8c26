#ifndef EVEVENT_H
#define EVEVENT_H

#include <QMetaType>

#include <cstdint>

// One event of an event report, exactly as it stands on the wire: code, then a
// 16-bit little-endian data word (signed or unsigned by code).
#pragma pack(push, 1)
struct ev_event_t
{
    uint8_t code = 0;
    uint16_t data = 0;

    int16_t SignedData() const { return static_cast<int16_t>(data); }
    uint8_t DataLow() const { return static_cast<uint8_t>(data & 0xFF); }
    uint8_t DataHigh() const { return static_cast<uint8_t>(data >> 8); }

    // From three wire bytes (code, data low, data high).
    static ev_event_t FromBytes(const uint8_t* p)
    {
        ev_event_t e;
        e.code = p[0];
        e.data = static_cast<uint16_t>(p[1] | (p[2] << 8));
        return e;
    }
};
#pragma pack(pop)
static_assert(sizeof(ev_event_t) == 3, "ev_event_t is the 3-byte wire record");

Q_DECLARE_METATYPE(ev_event_t)

// Event codes. "tenths" = tenths of a dB.
enum EvEventCode : uint8_t
{
    EV_SYS_ALIVE = 0x01,                  // heartbeat
    EV_SYS_TRACE = 0x02,                  // no visible effect
    EV_BP_CURRENT = 0x10,                 // bypass in force, > 9 none
    EV_TS_CURRENT = 0x11,                 // high byte day (> 6 none), low byte slot
    EV_FP_LEDS = 0x30,                    // status LED bits
    EV_FP_TIMESLOT_LEDS = 0x31,           // timeslot LED bits
    EV_CLK_TIME = 0x32,                   // hours * 100 + minutes
    EV_CLK_COLON = 0x33,                  // non-zero: colon lit
    EV_FP_PEAK_LEFT = 0x37,               // signed tenths
    EV_FP_PEAK_RIGHT = 0x38,              // signed tenths
    EV_FP_REDUCTION = 0x39,               // signed tenths
    EV_LIM_THRESHOLD_OLD = 0x3A,          // signed tenths; ignored when software version > 49
    EV_LIM_OUTPUT_OLD = 0x3B,             // signed tenths (model 4: +120 dB); ignored when version > 49
    EV_LIM_THRESHOLD = 0x3C,              // signed tenths
    EV_LIM_OUTPUT = 0x3D,                 // signed tenths (model 4: +120 dB)
    EV_AI_INVERTED_LINES_DETECTOR = 0x41, // 1234 / 4321 / bit 15 change / 0 or 1
    EV_MIC_MICDETECTOR = 0x42,            // signed reading
    EV_MIC_MICTYPE = 0x43,                // unsigned type
    EV_CLK_DST_PERIOD_START = 0x44,       // low byte, high byte
    EV_CLK_DST_PERIOD_END = 0x45,         // low byte, high byte
    EV_CLK_SUMMERTIME = 0x46,             // unsigned state
    EV_CLK_DST_PERIOD_TRANSITION = 0x47,  // unsigned
    EV_FP_LEVEL = 0x50,                   // signed tenths
    EV_FP_FAST_LEVEL = 0x51,              // signed tenths
    EV_FP_THRESHOLD = 0x52,               // unsigned tenths
    EV_DBG_TIMESLOT_REDUCTION_DB = 0xE0,
    EV_DBG_THRESHOLD_DB = 0xE1,
    EV_DBG_OUTPUTLEVEL_DB = 0xE2,
    EV_DBG_EXTERNALATTENUATION_DB = 0xE3,
    EV_DBG_LEFT_PEAK_DB = 0xE4,
    EV_DBG_RIGHT_PEAK_DB = 0xE5,
    EV_DBG_AVERAGE_PEAK_DB = 0xE6,
    EV_DBG_FAST_PEAK_DB = 0xE7,
    EV_DBG_OVERSHOOT_DB = 0xE8,
    EV_DBG_REDUCTION_DB = 0xE9,
    EV_DBG_TOTALREDUCTION_DB = 0xEA, // completes one plot sample
    EV_DBG_MIC_AVERAGE_PEAK = 0xEB,
};

// Values of EV_AI_INVERTED_LINES_DETECTOR with a meaning of their own.
constexpr uint16_t EV_INVERTED_TEST_BEGINS = 1234;
constexpr uint16_t EV_INVERTED_NOT_ENOUGH_SIGNAL = 4321;
constexpr uint16_t EV_INVERTED_CHANGE_BIT = 0x8000;

#endif // EVEVENT_H

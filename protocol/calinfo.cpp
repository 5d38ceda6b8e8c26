/*
 * Unpacks the seven calendar bytes by fixed position and turns a slot start into its two wire
 * bytes.
 */
#include "calinfo.h"

cal_info_t cal_info_t::FromBytes(const uint8_t* bytes)
{
    cal_info_t info;
    info.days = bytes[0];
    info.slotsPerDay = bytes[1];
    info.bypassFormat = bytes[2];
    info.bypasses = bytes[3];
    info.currentSlot = bytes[4];
    info.currentDay = bytes[5];
    info.currentBypass = bytes[6];
    return info;
}

void cal_info_t::EncodeSlotStart(int minutes, uint8_t& minute, uint8_t& hour)
{
    // Limited to one day: 1500 is sent as 1440, minute 0 and hour 24.
    if (minutes < 0)
        minutes = 0;
    if (minutes > 24 * 60)
        minutes = 24 * 60;
    minute = static_cast<uint8_t>(minutes % 60);
    hour = static_cast<uint8_t>(minutes / 60);
}

#ifndef CLEVELCONVERSION_H
#define CLEVELCONVERSION_H

#include <cstdint>

// Conversions between the levels the window shows (dB) and the tenths of a dB
// that travel. Pure functions, so the rules are tested on their own.
class CLevelConversion
{
public:
    virtual ~CLevelConversion() {}

    // dB * 10 rounded half away from zero on the value's decimal digits (the
    // shortest text that reads back as the value), not on the binary double:
    // -12.25 -> -123, -12.35 -> -124, 0.15 -> 2, 3.049999999 -> 30. Every dB
    // field, the file and the live commands round by this one rule.
    static int ToTenths(double dB);
    // The same saturated to the signed 16-bit range of the word commands.
    static int16_t ToTenths16(double dB);
    // An 8-bit peak value keeps only the low byte of its rounded tenths.
    static uint8_t ToTenths8(double dB);
    static double FromTenths(int tenths) { return tenths / 10.0; }

    // Model 4 shows its output-related levels 120 dB above what travels.
    static int OutputOffsetDb(int model);
    static int OutputOffsetTenths(int model) { return OutputOffsetDb(model) * 10; }
    // Output level shown in dB -> tenths on the wire (offset removed, rounded, saturated).
    static int16_t OutputToWireTenths(int model, double shownDb);
    // Output tenths on the wire -> shown tenths (offset added).
    static int OutputFromWireTenths(int model, int16_t wireTenths)
    {
        return wireTenths + OutputOffsetTenths(model);
    }

    // Peak release time word: bits 0..14 milliseconds, bit 15 enabled.
    static uint16_t ReleaseTimeWord(uint16_t milliseconds, bool enabled)
    {
        return static_cast<uint16_t>((milliseconds & 0x7FFF) | (enabled ? 0x8000 : 0));
    }
};

#endif // CLEVELCONVERSION_H

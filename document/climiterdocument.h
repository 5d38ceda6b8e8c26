#ifndef CLIMITERDOCUMENT_H
#define CLIMITERDOCUMENT_H

#include "cbypassentry.h"
#include "ctimeslottable.h"

#include <QString>
#include <QVector>

#include <array>
#include <cstdint>

class CSettingList;

// The values of one limiter configuration as the pages show them, the
// configuration file stores them and the command-line tool reads and writes
// them. Plain values only: no widgets and no device access.
//
// Units are the shown ones: whole dB for the ranges, dB with one decimal for
// the levels, seconds, milliseconds. The lock model (model code 4) shows its
// output-related values 120 dB above what the limiter holds; FromSettings adds
// that offset and the write-back removes it again.
class CLimiterDocument
{
public:
    // Limits of the values, shared by the pages, the file and the tool.
    static constexpr int FilterA = 1;
    static constexpr int FilterC = 2;
    static constexpr int SanctionTimeMin = 10;
    static constexpr int SanctionTimeMax = 30;
    static constexpr int SanctionResetTimeMin = 10;
    static constexpr int SanctionResetTimeMax = 60;
    // Range pairs: minimum and maximum stay at least this far apart.
    static constexpr int RangeGap = 3;
    static constexpr int ThresholdRangeLowest = -24;
    static constexpr int ThresholdRangeHighest = 6;
    // Output range of the limiter models; the lock model's is 120 dB up.
    static constexpr int OutputRangeLowest = -60;
    static constexpr int OutputRangeHighest = 0;
    // The three one-byte peak-limiter levels travel as 8-bit tenths: only
    // these values arrive unchanged. The release time shares its word with
    // the enable flag (bit 15).
    static constexpr double PeakLevelMin = -12.8;
    static constexpr double PeakLevelMax = 12.7;
    static constexpr int PeakAttackTimeMax = 65535;
    static constexpr int PeakReleaseTimeMax = 32767;
    static constexpr int PeakRecoveryMin = 1;
    static constexpr int PeakRecoveryMax = 1000;

    // One write of the store sequence: entry index and the value as it travels.
    struct SettingWrite
    {
        uint8_t index = 0;
        uint16_t value = 0;
        bool operator==(const SettingWrite& other) const
        {
            return index == other.index && value == other.value;
        }
    };

    virtual ~CLimiterDocument() = default;

    // Shown offset of the output-related values: 120 dB for the lock model, else 0.
    static int OutputOffsetDb(int model);
    // Whether the levels of two models are on one scale. The lock model
    // measures 120 dB above the others, so a configuration of one stored into
    // the other would move every permitted level by that much.
    static bool SameLevelScale(int ModelA, int ModelB)
    {
        return OutputOffsetDb(ModelA) == OutputOffsetDb(ModelB);
    }
    // Lowest and highest output range bound of a model, as shown.
    static int OutputRangeLowestFor(int model) { return OutputRangeLowest + OutputOffsetDb(model); }
    static int OutputRangeHighestFor(int model) { return OutputRangeHighest + OutputOffsetDb(model); }
    // A range pair as its two fields hold it: the minimum first within
    // Lowest..Highest - RangeGap, then the maximum at least RangeGap above it.
    static void LimitPair(int& Minimum, int& Maximum, int Lowest, int Highest);

    // Fills the values from the limiter's settings list (entries 1 to 10 as far
    // as the list has them; the others keep their values). False, and nothing
    // changed, when the list holds an invalid entry.
    bool FromSettings(const CSettingList& List, int Model);
    // The same for one entry; false when the list has no valid entry there or
    // the entry has no meaning here.
    bool FromSetting(const CSettingList& List, int Index, int Model);

    // The writes that store these values into a limiter with EntryCount
    // entries, in their order: entries 1 to 4, then 5 and 6 when the list has
    // more than 6 entries, then 7 to 9 when it has more than 9; never an entry
    // the list does not have. False, with the reason, when a value cannot
    // travel unchanged (it would wrap); Writes is then empty.
    bool StoreWrites(int EntryCount, int Model, QVector<SettingWrite>& Writes,
                     QString* pError = nullptr) const;
    // Puts those writes into the list's entry values (no device traffic), as a
    // successful store leaves them. False, list unchanged, when the list holds
    // an invalid entry or a value cannot travel.
    bool ToSettings(CSettingList& List, int Model, QString* pError = nullptr) const;

    // Encodings, shared with the live commands.
    // Range entry: maximum * 256 + (minimum & 0xFF), each bound minus the offset.
    static uint16_t RangeWord(int Minimum, int Maximum, int OffsetDb = 0);
    static int RangeMinimum(uint16_t Word, int OffsetDb = 0)
    {
        return static_cast<int8_t>(Word & 0xFF) + OffsetDb;
    }
    static int RangeMaximum(uint16_t Word, int OffsetDb = 0)
    {
        return static_cast<int8_t>(Word >> 8) + OffsetDb;
    }
    // Switch bits of entry 7 and CMD_SET_SWITCHES.
    static uint16_t SwitchBits(bool FrontPanelDisabled, bool MicOn, bool BypassOn);
    uint16_t SwitchBits() const { return SwitchBits(m_bFrontPanelDisabled, m_bMicOn, m_bBypassOn); }
    // Threshold and output as they travel: tenths by Tenths() (the output less
    // the model's offset), signed 16 bits.
    static int ThresholdTenths(double Threshold);
    static int OutputTenths(double Output, int Model);

    // A level in tenths of a dB by CLevelConversion::ToTenths, the one rounding
    // rule of every dB value: -12.35 gives -124, 1.45 gives 15, 0.15 gives 2.
    static int Tenths(double Level);
    // A level held to one decimal by that rule.
    static double OneDecimal(double Level) { return Tenths(Level) / 10.0; }

    // Every value within its limits for this model, as the window's fields hold
    // it: range pairs within their bounds and RangeGap apart, times within
    // their limits, levels to one decimal by Tenths(). Threshold and sound
    // level are held to the limits of the limiter's settings list (the
    // m_d...Min/Max values) when it has limiter control.
    void Normalize(int Model, bool LimiterControl = true);

    // Peak-limiter values as the live commands carry them.
    static uint8_t PeakLevelByte(double Level); // low byte of the rounded tenths
    uint16_t PeakReleaseWord() const;           // release time, bit 15 = enabled
    // False, with the reason, when a peak-limiter value would not travel
    // unchanged (a level outside -12.8 to 12.7 dB, a time outside its word).
    bool CheckPeakLimiter(QString* pError = nullptr) const;

    // --- main settings (settings entries 1 to 9) --------------------------------
    int m_nWeightFilter = FilterA; // entry 1: 1 = A, 2 = C
    int m_nSanctionTime = SanctionTimeMin;
    int m_nSanctionResetTime = SanctionResetTimeMin;
    bool m_bAutoDst = false;
    int m_nThresholdRangeMin = ThresholdRangeLowest; // entry 5, whole dB
    int m_nThresholdRangeMax = ThresholdRangeHighest;
    int m_nOutputRangeMin = OutputRangeLowest; // entry 6, whole dB as shown
    int m_nOutputRangeMax = OutputRangeHighest;
    bool m_bFrontPanelDisabled = false; // entry 7
    bool m_bMicOn = false;
    bool m_bBypassOn = false;
    double m_dThreshold = 0.0; // entry 8, dB, with the entry's limits
    double m_dThresholdMin = 0.0;
    double m_dThresholdMax = 0.0;
    double m_dOutput = 0.0; // entry 9, dB as shown, with the entry's limits
    double m_dOutputMin = 0.0;
    double m_dOutputMax = 0.0;
    double m_dPilotToneGain = 0.0; // entry 10, dB, with the entry's limits
    double m_dPilotToneGainMin = 0.0;
    double m_dPilotToneGainMax = 0.0;

    // --- peak limiter (live commands only; the limiter never reports them) -------
    bool m_bPeakLimiterEnabled = true;
    double m_dPeakThresholdOffset = 0.0;
    double m_dPeakTriggerLevel = 0.0;
    double m_dPeakReductionLevel = 0.0; // shown as the overshoot sanction
    int m_nPeakAttackTime = 0;          // ms
    int m_nPeakReleaseTime = 0;         // ms
    int m_nPeakRecovery = 120;          // dB per minute; not sent

    // --- calendar (models with timeslots and bypasses) ----------------------------
    static constexpr int BypassCount = 10;
    CTimeslotTable m_Timeslots;
    // Full records (with times) also for limiters that keep dates only.
    std::array<CBypassEntry, BypassCount> m_Bypasses;
};

#endif // CLIMITERDOCUMENT_H

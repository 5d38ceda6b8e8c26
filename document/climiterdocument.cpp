/*
 * Moves the limiter's values between the document, which holds them in shown units, and the words
 * of a settings list. FromSettings reads a list entry by entry through FromSetting; ToSettings has
 * StoreWrites check and encode the values, then puts the resulting words into the list. Both
 * directions apply the model's output offset, added on reading and taken off on writing, so the
 * two must change together. Normalize pulls values into their limits, while StoreWrites and
 * CheckPeakLimiter change no value and report the first one that does not fit.
 */
#include "climiterdocument.h"

#include "clevelconversion.h"
#include "csettinglist.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// One-byte entries keep only byte 0; two-byte entries the whole word.
int EntryValue(const setting_t& Entry)
{
    return Entry.IsTwoByte() ? Entry.Value() : (Entry.Value() & 0xFF);
}

bool FitsByte(int Value)
{
    return Value >= 0 && Value <= 0xFF;
}

// Whole decibels of a range are stored in one signed byte each, so -128 to 127 is all RangeWord
// can carry.
bool FitsSignedByte(int Value)
{
    return Value >= std::numeric_limits<int8_t>::min() && Value <= std::numeric_limits<int8_t>::max();
}

// The limits are applied first and the rounding to one decimal last. Should Low lie above High,
// the outer max lets Low win.
double Clamp(double Value, double Low, double High)
{
    return CLimiterDocument::OneDecimal(std::max(Low, std::min(High, Value)));
}

int ClampInt(int Value, int Low, int High)
{
    return std::max(Low, std::min(High, Value));
}

// Tenths is the number to be stored, which for the output already lacks the model's offset; Level
// is there for the test against infinity and NaN. The 16 bits reach from -3276.8 to 3276.7 dB.
bool FitsTenths(double Level, int Tenths)
{
    return std::isfinite(Level) && Tenths >= std::numeric_limits<int16_t>::min() &&
           Tenths <= std::numeric_limits<int16_t>::max();
}
} // namespace

int CLimiterDocument::Tenths(double Level)
{
    return CLevelConversion::ToTenths(Level);
}

// Minimum is settled first and kept RangeGap below Highest, which leaves room for Maximum above
// it. With limits 0 to 20 and a gap of 1, the pair 25 and 10 becomes 19 and then max(20, 10) = 20.
// Highest must lie at least RangeGap above Lowest, or Maximum would end up beyond Highest.
void CLimiterDocument::LimitPair(int& Minimum, int& Maximum, int Lowest, int Highest)
{
    Minimum = std::max(Lowest, std::min(Highest - RangeGap, Minimum));
    Maximum = std::max(Minimum + RangeGap, std::min(Highest, Maximum));
}

void CLimiterDocument::Normalize(int Model, bool LimiterControl)
{
    LimitPair(m_nThresholdRangeMin, m_nThresholdRangeMax, ThresholdRangeLowest, ThresholdRangeHighest);
    LimitPair(m_nOutputRangeMin, m_nOutputRangeMax, OutputRangeLowestFor(Model),
              OutputRangeHighestFor(Model));
    m_nSanctionTime = ClampInt(m_nSanctionTime, SanctionTimeMin, SanctionTimeMax);
    m_nSanctionResetTime = ClampInt(m_nSanctionResetTime, SanctionResetTimeMin, SanctionResetTimeMax);
    // These limits are members that FromSetting fills from the same entries as the values, so they
    // can differ from one limiter to the next.
    if (LimiterControl)
    {
        m_dThreshold = Clamp(m_dThreshold, m_dThresholdMin, m_dThresholdMax);
        m_dOutput = Clamp(m_dOutput, m_dOutputMin, m_dOutputMax);
    }
    m_dPeakThresholdOffset = Clamp(m_dPeakThresholdOffset, PeakLevelMin, PeakLevelMax);
    m_dPeakTriggerLevel = Clamp(m_dPeakTriggerLevel, PeakLevelMin, PeakLevelMax);
    m_dPeakReductionLevel = Clamp(m_dPeakReductionLevel, PeakLevelMin, PeakLevelMax);
    m_nPeakAttackTime = ClampInt(m_nPeakAttackTime, 0, PeakAttackTimeMax);
    m_nPeakReleaseTime = ClampInt(m_nPeakReleaseTime, 0, PeakReleaseTimeMax);
    m_nPeakRecovery = ClampInt(m_nPeakRecovery, PeakRecoveryMin, PeakRecoveryMax);
}

int CLimiterDocument::OutputOffsetDb(int model)
{
    return CLevelConversion::OutputOffsetDb(model);
}

// An invalid list leaves the document as it was. A list shorter than the last index is read as far
// as it goes, and members without an entry keep their earlier values; the result is still true.
bool CLimiterDocument::FromSettings(const CSettingList& List, int Model)
{
    if (!List.IsValid())
        return false;
    for (int index = SETTING_WEIGHTING_FILTER; index <= SETTING_PILOT_TONE_GAIN && index < List.Count();
         ++index)
        FromSetting(List, index, Model);
    return true;
}

// False means that the entry is absent or not valid, or that the document keeps nothing for this
// index; no member has changed then.
bool CLimiterDocument::FromSetting(const CSettingList& List, int Index, int Model)
{
    const setting_t* pEntry = List.At(Index);
    if (!pEntry || !pEntry->valid)
        return false;
    const setting_t& e = *pEntry;
    const int offset = OutputOffsetDb(Model);
    switch (Index)
    {
    case SETTING_WEIGHTING_FILTER:
        m_nWeightFilter = EntryValue(e);
        return true;
    case SETTING_SANCTION_TIME:
        m_nSanctionTime = EntryValue(e);
        return true;
    case SETTING_SANCTION_RESET_TIME:
        m_nSanctionResetTime = EntryValue(e);
        return true;
    case SETTING_AUTO_DST:
        m_bAutoDst = EntryValue(e) != 0;
        return true;
    case SETTING_THRESHOLD_RANGE:
        m_nThresholdRangeMin = e.LowerBound();
        m_nThresholdRangeMax = e.UpperBound();
        return true;
    case SETTING_OUTPUT_RANGE:
        // Range bounds are whole decibels, so the offset is added as it is; the output level below
        // is in tenths and needs ten times as much.
        m_nOutputRangeMin = e.LowerBound() + offset;
        m_nOutputRangeMax = e.UpperBound() + offset;
        return true;
    case SETTING_SWITCHES:
        m_bFrontPanelDisabled = (e.Value() & SWITCH_FRONTPANEL_DISABLED) != 0;
        m_bMicOn = (e.Value() & SWITCH_MIC_ON) != 0;
        m_bBypassOn = (e.Value() & SWITCH_BYPASS_ON) != 0;
        return true;
    case SETTING_THRESHOLD:
        m_dThreshold = CLevelConversion::FromTenths(e.SignedValue());
        m_dThresholdMin = CLevelConversion::FromTenths(e.Minimum());
        m_dThresholdMax = CLevelConversion::FromTenths(e.Maximum());
        return true;
    case SETTING_OUTPUT:
        // With an offset of 120, a stored -300 becomes -300 + 1200 = 900 tenths, shown as 90.0 dB.
        // The limits are shifted alike, so that Normalize compares values on one scale.
        m_dOutput = CLevelConversion::FromTenths(e.SignedValue() + 10 * offset);
        m_dOutputMin = CLevelConversion::FromTenths(e.Minimum() + 10 * offset);
        m_dOutputMax = CLevelConversion::FromTenths(e.Maximum() + 10 * offset);
        return true;
    // This value is read here, but StoreWrites makes no write for it.
    case SETTING_PILOT_TONE_GAIN:
        m_dPilotToneGain = CLevelConversion::FromTenths(e.SignedValue());
        m_dPilotToneGainMin = CLevelConversion::FromTenths(e.Minimum());
        m_dPilotToneGainMax = CLevelConversion::FromTenths(e.Maximum());
        return true;
    default:
        return false;
    }
}

// All checks run before the first write is collected, so a failure leaves Writes empty. They also
// cover values that a short list would not take: a threshold that does not fit fails whatever
// EntryCount is.
bool CLimiterDocument::StoreWrites(int EntryCount, int Model, QVector<SettingWrite>& Writes,
                                   QString* pError) const
{
    Writes.clear();
    auto fail = [pError](const QString& Text)
    {
        if (pError)
            *pError = Text;
        return false;
    };
    const int offset = OutputOffsetDb(Model);
    if (!FitsByte(m_nWeightFilter))
        return fail(QStringLiteral("weight filter %1 does not fit one byte").arg(m_nWeightFilter));
    if (!FitsByte(m_nSanctionTime))
        return fail(QStringLiteral("sanction time %1 s does not fit one byte").arg(m_nSanctionTime));
    if (!FitsByte(m_nSanctionResetTime))
        return fail(
            QStringLiteral("sanction reset time %1 s does not fit one byte").arg(m_nSanctionResetTime));
    if (!FitsSignedByte(m_nThresholdRangeMin) || !FitsSignedByte(m_nThresholdRangeMax))
        return fail(QStringLiteral("threshold range %1 to %2 dB does not fit two signed bytes")
                        .arg(m_nThresholdRangeMin)
                        .arg(m_nThresholdRangeMax));
    // The stored number is what must fit the byte. With an offset of 120, a shown 140 dB is stored
    // as 20 and passes, although 140 itself would not.
    if (!FitsSignedByte(m_nOutputRangeMin - offset) || !FitsSignedByte(m_nOutputRangeMax - offset))
        return fail(QStringLiteral("sound level range %1 to %2 dB does not fit two signed bytes")
                        .arg(m_nOutputRangeMin)
                        .arg(m_nOutputRangeMax));
    const int threshold = ThresholdTenths(m_dThreshold);
    if (!FitsTenths(m_dThreshold, threshold))
        return fail(QStringLiteral("threshold %1 dB does not fit 16-bit tenths").arg(m_dThreshold));
    const int output = OutputTenths(m_dOutput, Model);
    if (!FitsTenths(m_dOutput, output))
        return fail(QStringLiteral("sound level %1 dB does not fit 16-bit tenths").arg(m_dOutput));

    QVector<SettingWrite> all;
    all << SettingWrite{SETTING_WEIGHTING_FILTER, static_cast<uint16_t>(m_nWeightFilter)}
        << SettingWrite{SETTING_SANCTION_TIME, static_cast<uint16_t>(m_nSanctionTime)}
        << SettingWrite{SETTING_SANCTION_RESET_TIME, static_cast<uint16_t>(m_nSanctionResetTime)}
        << SettingWrite{SETTING_AUTO_DST, static_cast<uint16_t>(m_bAutoDst ? 1 : 0)};
    // The list's length decides how much is offered: up to 6 entries get the first four values, 7
    // to 9 the ranges as well, and 10 or more the switches and levels too.
    if (EntryCount > 6)
        all << SettingWrite{SETTING_THRESHOLD_RANGE, RangeWord(m_nThresholdRangeMin, m_nThresholdRangeMax)}
            << SettingWrite{SETTING_OUTPUT_RANGE, RangeWord(m_nOutputRangeMin, m_nOutputRangeMax, offset)};
    if (EntryCount > 9)
        all << SettingWrite{SETTING_SWITCHES, SwitchBits()}
            << SettingWrite{SETTING_THRESHOLD, static_cast<uint16_t>(static_cast<int16_t>(threshold))}
            << SettingWrite{SETTING_OUTPUT, static_cast<uint16_t>(static_cast<int16_t>(output))};
    // A short list has no entry to take the rest; writing there could only fail.
    for (const SettingWrite& w : all)
        if (w.index < EntryCount)
            Writes << w;
    return true;
}

// The writes are complete before the list is touched, so a value that does not fit leaves the list
// unchanged. StoreWrites keeps indexes below Count(), which is why the entries are used without a
// further test.
bool CLimiterDocument::ToSettings(CSettingList& List, int Model, QString* pError) const
{
    if (!List.IsValid())
    {
        if (pError)
            *pError = QStringLiteral("the settings list holds an invalid entry");
        return false;
    }
    QVector<SettingWrite> writes;
    if (!StoreWrites(List.Count(), Model, writes, pError))
        return false;
    for (const SettingWrite& w : writes)
        List.At(w.index)->SetValue(w.value);
    return true;
}

// The minimum goes into the low byte and the maximum into the high byte, both in two's complement:
// -30 and -10 without an offset give 0xE2 and 0xF6, so the word is 0xF6E2. The masks cut larger
// numbers without notice, so the caller checks the range first, as StoreWrites does.
uint16_t CLimiterDocument::RangeWord(int Minimum, int Maximum, int OffsetDb)
{
    const int low = Minimum - OffsetDb;
    const int high = Maximum - OffsetDb;
    return static_cast<uint16_t>(((high & 0xFF) << 8) | (low & 0xFF));
}

// Uses the same masks as FromSetting. The word is built from nothing, so bits outside these three
// are zero.
uint16_t CLimiterDocument::SwitchBits(bool FrontPanelDisabled, bool MicOn, bool BypassOn)
{
    return static_cast<uint16_t>((FrontPanelDisabled ? SWITCH_FRONTPANEL_DISABLED : 0) |
                                 (MicOn ? SWITCH_MIC_ON : 0) | (BypassOn ? SWITCH_BYPASS_ON : 0));
}

int CLimiterDocument::ThresholdTenths(double Threshold)
{
    return Tenths(Threshold);
}

// Reverses the sum in FromSetting: 90.0 dB with an offset of 120 gives 900 - 1200 = -300.
int CLimiterDocument::OutputTenths(double Output, int Model)
{
    // The offset comes off in whole tenths, so it adds no binary noise to the rounding.
    return Tenths(Output) - 10 * OutputOffsetDb(Model);
}

// A signed byte of tenths: -0.5 dB is -5 and becomes 0xFB. Levels outside -12.8 to 12.7 dB would
// wrap, which CheckPeakLimiter rules out when it is called first.
uint8_t CLimiterDocument::PeakLevelByte(double Level)
{
    return static_cast<uint8_t>(Tenths(Level) & 0xFF);
}

// Release time and enabled state share this word, so a change to either one means sending both.
// The cast expects a time that is not negative, as CheckPeakLimiter demands.
uint16_t CLimiterDocument::PeakReleaseWord() const
{
    return CLevelConversion::ReleaseTimeWord(static_cast<uint16_t>(m_nPeakReleaseTime),
                                             m_bPeakLimiterEnabled);
}

bool CLimiterDocument::CheckPeakLimiter(QString* pError) const
{
    auto fail = [pError](const QString& Text)
    {
        if (pError)
            *pError = Text;
        return false;
    };
    const struct
    {
        const char* name;
        double level;
    } levels[] = {
        {"threshold offset", m_dPeakThresholdOffset},
        {"trigger level", m_dPeakTriggerLevel},
        {"overshoot sanction", m_dPeakReductionLevel},
    };
    for (const auto& l : levels)
    {
        // The comparison uses the tenths, the number that PeakLevelByte stores, so 12.74 dB passes
        // as 127 while 12.8 dB fails as 128.
        const int tenths = Tenths(l.level);
        if (!std::isfinite(l.level) || tenths < -128 || tenths > 127)
            return fail(QStringLiteral("peak limiter %1 %2 dB is outside %3 to %4 dB")
                            .arg(QLatin1String(l.name))
                            .arg(l.level)
                            .arg(PeakLevelMin)
                            .arg(PeakLevelMax));
    }
    if (m_nPeakAttackTime < 0 || m_nPeakAttackTime > PeakAttackTimeMax)
        return fail(QStringLiteral("peak limiter attack time %1 ms is outside 0 to %2 ms")
                        .arg(m_nPeakAttackTime)
                        .arg(PeakAttackTimeMax));
    if (m_nPeakReleaseTime < 0 || m_nPeakReleaseTime > PeakReleaseTimeMax)
        return fail(QStringLiteral("peak limiter release time %1 ms is outside 0 to %2 ms")
                        .arg(m_nPeakReleaseTime)
                        .arg(PeakReleaseTimeMax));
    return true;
}

// The configuration file on any content, in memory: loaded for one model,
// picked by the input's length (to keep the runs fast), odd models with the
// optional groups. A refusal must name its reason; what loads must hold values
// within its limits, save into a new file that loads back to the same values,
// and save into the content itself, where saving again must change nothing.
#include "cconfigfile.h"
#include "climiterdocument.h"

#include <cmath>
#include <cstdlib>

namespace
{
void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// The values of the groups that saving for this limiter writes.
bool SameValues(const CLimiterDocument& a, const CLimiterDocument& b, const CConfigFile::Device& limiter)
{
    bool same = a.m_bAutoDst == b.m_bAutoDst && a.m_nThresholdRangeMin == b.m_nThresholdRangeMin &&
                a.m_nThresholdRangeMax == b.m_nThresholdRangeMax &&
                a.m_nOutputRangeMin == b.m_nOutputRangeMin && a.m_nOutputRangeMax == b.m_nOutputRangeMax;
    if (limiter.HasSoftpanel())
        same = same && a.m_bFrontPanelDisabled == b.m_bFrontPanelDisabled && a.m_bMicOn == b.m_bMicOn &&
               a.m_bBypassOn == b.m_bBypassOn && a.m_dThreshold == b.m_dThreshold &&
               a.m_dOutput == b.m_dOutput;
    if (limiter.HasLiveMusicSettings())
        same = same && a.m_nWeightFilter == b.m_nWeightFilter && a.m_nSanctionTime == b.m_nSanctionTime &&
               a.m_nSanctionResetTime == b.m_nSanctionResetTime;
    if (limiter.HasPeakLimiter())
        same = same && a.m_bPeakLimiterEnabled == b.m_bPeakLimiterEnabled &&
               a.m_dPeakThresholdOffset == b.m_dPeakThresholdOffset &&
               a.m_dPeakTriggerLevel == b.m_dPeakTriggerLevel &&
               a.m_dPeakReductionLevel == b.m_dPeakReductionLevel &&
               a.m_nPeakAttackTime == b.m_nPeakAttackTime && a.m_nPeakReleaseTime == b.m_nPeakReleaseTime;
    if (limiter.HasCalendar())
        same = same && a.m_Timeslots == b.m_Timeslots && a.m_Bypasses == b.m_Bypasses;
    return same;
}

void CheckLimits(const CLimiterDocument& d, int model)
{
    for (double v : {d.m_dOutput, d.m_dThreshold, d.m_dPeakThresholdOffset, d.m_dPeakTriggerLevel,
                     d.m_dPeakReductionLevel})
        Check(std::isfinite(v));
    for (double v : {d.m_dPeakThresholdOffset, d.m_dPeakTriggerLevel, d.m_dPeakReductionLevel})
        Check(v >= CLimiterDocument::PeakLevelMin && v <= CLimiterDocument::PeakLevelMax);
    for (int v : {d.m_nThresholdRangeMin, d.m_nThresholdRangeMax})
        Check(v >= CLimiterDocument::ThresholdRangeLowest && v <= CLimiterDocument::ThresholdRangeHighest);
    for (int v : {d.m_nOutputRangeMin, d.m_nOutputRangeMax})
        Check(v >= CLimiterDocument::OutputRangeLowestFor(model) &&
              v <= CLimiterDocument::OutputRangeHighestFor(model));
    Check(d.m_nPeakAttackTime >= 0 && d.m_nPeakAttackTime <= CLimiterDocument::PeakAttackTimeMax);
    Check(d.m_nPeakReleaseTime >= 0 && d.m_nPeakReleaseTime <= CLimiterDocument::PeakReleaseTimeMax);
    for (int day = 0; day < CTimeslotTable::Days; ++day)
        for (int slot = 0; slot < CTimeslotTable::SlotsPerDay; ++slot)
        {
            const timeslot_t t = d.m_Timeslots.Slot(day, slot);
            Check(t.nStart >= 0 && t.nStart <= CTimeslotTable::MinutesPerDay &&
                  t.nLevel <= CTimeslotTable::MaxLevel);
        }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const int model = static_cast<int>(size % 5);
    CConfigFile::Device device;
    device.model = model;
    device.softwareVersion = model % 2 ? 50 : 45;
    device.features = model % 2 ? 0x06 : 0x00;
    CLimiterDocument document;
    CConfigFile::Loaded loaded;
    QString error;
    if (CConfigFile::LoadText(text, device, document, &loaded, &error) != CConfigFile::Ok)
    {
        Check(!error.isEmpty());
        return 0;
    }
    CheckLimits(document, model);

    // Saved into a new file, it loads back to the same values.
    QByteArray fresh;
    int invalid = -1;
    const CConfigFile::Status status =
        CConfigFile::SaveText(document, device, QByteArray(), fresh, &error, &invalid);
    if (status == CConfigFile::InvalidBypass)
    {
        Check(invalid >= 0 && invalid < CLimiterDocument::BypassCount);
        return 0;
    }
    Check(status == CConfigFile::Ok);
    CLimiterDocument again;
    Check(CConfigFile::LoadText(fresh, device, again) == CConfigFile::Ok);
    Check(SameValues(document, again, device));

    // Saved into the content itself: merged, or refused with a reason; saving again changes nothing.
    QByteArray merged;
    error.clear();
    if (CConfigFile::SaveText(document, device, text, merged, &error) != CConfigFile::Ok)
    {
        Check(!error.isEmpty());
        return 0;
    }
    QByteArray twice;
    Check(CConfigFile::SaveText(document, device, merged, twice) == CConfigFile::Ok && twice == merged);
    return 0;
}

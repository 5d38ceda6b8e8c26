/*
 * Holds the one table that ties each configuration key to its document field, together with its
 * limits, unit, wording and place in the report and in `show`. Callers walk All() or look a row up
 * with Find(), then move the value through the row's get and set functions, which use double
 * whatever the field's own type is. Range() gives the limits that hold for a document and model,
 * and FileText() gives the text for the file. Both apply the model's output offset, in opposite
 * directions, because the document holds levels as shown while the file and the table's limits
 * hold them as the limiter does.
 */
#include "cconfigvalues.h"

#include "climiterdocument.h"
#include "csettinglist.h"

#include <QCoreApplication>
#include <QVariant>

#include <cmath>

namespace
{
using Doc = CLimiterDocument;
using V = CConfigValues;

// Lets boolean fields pass through the double getters. The results are exactly 1 and 0, so readers
// can test against 0 without rounding trouble.
double Flag(bool Value)
{
    return Value ? 1.0 : 0.0;
}
} // namespace

// clang-format off
const std::vector<CConfigValues::Value>& CConfigValues::All()
{
    // Built once, at the first call, and constant afterwards, so pointers to its rows stay valid.
    // The fields are filled by position, so a new row must keep their order. The highest row of a
    // range must directly follow its lowest, since CConfigRows finds it as the next element.
    // Labels and captions are only marked for translation here and are translated when asked for.
    // Setters of whole values cut off decimals, 5.9 becoming 5, and the filter's getter narrows to
    // a byte, so a field of −1 reads as 255.
    static const std::vector<Value> values = {
        {GroupLimiter, "autodst", QT_TRANSLATE_NOOP("CConfigValues", "Automatic daylight saving time"), Boolean, SETTING_AUTO_DST, 1, Fixed, 0, 1, "", false,
         [](const Doc& d) { return Flag(d.m_bAutoDst); }, [](Doc& d, double v) { d.m_bAutoDst = v != 0; },
         SwitchWords, Single, {11, QT_TRANSLATE_NOOP("CConfigValues", "Automatic daylight saving"), EveryModel}, QT_TRANSLATE_NOOP("CConfigValues", "Automatic DST update:")},
        {GroupLimiter, "thresholdrangemin", QT_TRANSLATE_NOOP("CConfigValues", "Threshold range, lowest"), Whole, SETTING_THRESHOLD_RANGE, -24, Fixed,
         Doc::ThresholdRangeLowest, Doc::ThresholdRangeHighest, "dB", false,
         [](const Doc& d) { return double(d.m_nThresholdRangeMin); },
         [](Doc& d, double v) { d.m_nThresholdRangeMin = int(v); },
         Amount, RangeLowest, {1, QT_TRANSLATE_NOOP("CConfigValues", "Threshold range"), NotLockModel}, QT_TRANSLATE_NOOP("CConfigValues", "Threshold range:")},
        {GroupLimiter, "thresholdrangemax", QT_TRANSLATE_NOOP("CConfigValues", "Threshold range, highest"), Whole, SETTING_THRESHOLD_RANGE, 6, Fixed,
         Doc::ThresholdRangeLowest, Doc::ThresholdRangeHighest, "dB", false,
         [](const Doc& d) { return double(d.m_nThresholdRangeMax); },
         [](Doc& d, double v) { d.m_nThresholdRangeMax = int(v); },
         Amount, RangeHighest, {0, nullptr, EveryModel}, nullptr},
        {GroupLimiter, "outputrangemin", QT_TRANSLATE_NOOP("CConfigValues", "Sound level range, lowest"), Whole, SETTING_OUTPUT_RANGE, -60, OutputLimiter,
         Doc::OutputRangeLowest, Doc::OutputRangeHighest, "dB", true,
         [](const Doc& d) { return double(d.m_nOutputRangeMin); },
         [](Doc& d, double v) { d.m_nOutputRangeMin = int(v); },
         Amount, RangeLowest, {2, QT_TRANSLATE_NOOP("CConfigValues", "Sound level range"), EveryModel}, QT_TRANSLATE_NOOP("CConfigValues", "Sound level range:")},
        {GroupLimiter, "outputrangemax", QT_TRANSLATE_NOOP("CConfigValues", "Sound level range, highest"), Whole, SETTING_OUTPUT_RANGE, 0, OutputLimiter,
         Doc::OutputRangeLowest, Doc::OutputRangeHighest, "dB", true,
         [](const Doc& d) { return double(d.m_nOutputRangeMax); },
         [](Doc& d, double v) { d.m_nOutputRangeMax = int(v); },
         Amount, RangeHighest, {0, nullptr, EveryModel}, nullptr},

        // "enable" holds whether the front panel is disabled, as the file has always written it.
        {GroupSoftpanel, "enable", QT_TRANSLATE_NOOP("CConfigValues", "Front panel disabled"), Boolean, SETTING_SWITCHES, 0, Fixed, 0, 1, "", false,
         [](const Doc& d) { return Flag(d.m_bFrontPanelDisabled); },
         [](Doc& d, double v) { d.m_bFrontPanelDisabled = v != 0; },
         FrontPanelWords, Single, {3, QT_TRANSLATE_NOOP("CConfigValues", "Front panel"), EveryModel}, QT_TRANSLATE_NOOP("CConfigValues", "Front panel:")},
        {GroupSoftpanel, "mic", QT_TRANSLATE_NOOP("CConfigValues", "Microphone on"), Boolean, SETTING_SWITCHES, 0, Fixed, 0, 1, "", false,
         [](const Doc& d) { return Flag(d.m_bMicOn); }, [](Doc& d, double v) { d.m_bMicOn = v != 0; },
         SwitchWords, Single, {6, QT_TRANSLATE_NOOP("CConfigValues", "Microphone switch"), EveryModel}, QT_TRANSLATE_NOOP("CConfigValues", "Mic:")},
        {GroupSoftpanel, "bypass", QT_TRANSLATE_NOOP("CConfigValues", "Bypass on"), Boolean, SETTING_SWITCHES, 0, Fixed, 0, 1, "", false,
         [](const Doc& d) { return Flag(d.m_bBypassOn); }, [](Doc& d, double v) { d.m_bBypassOn = v != 0; },
         SwitchWords, Single, {7, QT_TRANSLATE_NOOP("CConfigValues", "Bypass switch"), EveryModel}, QT_TRANSLATE_NOOP("CConfigValues", "Bypass:")},
        {GroupSoftpanel, "threshold", QT_TRANSLATE_NOOP("CConfigValues", "Threshold"), Decimal, SETTING_THRESHOLD, -9, LimiterList, 0, 0, "dB", false,
         [](const Doc& d) { return d.m_dThreshold; }, [](Doc& d, double v) { d.m_dThreshold = v; },
         Amount, Single, {4, nullptr, NotLockModel}, QT_TRANSLATE_NOOP("CConfigValues", "Threshold:")},
        {GroupSoftpanel, "output", QT_TRANSLATE_NOOP("CConfigValues", "Sound level"), Decimal, SETTING_OUTPUT, -30, LimiterList, 0, 0, "dB", true,
         [](const Doc& d) { return d.m_dOutput; }, [](Doc& d, double v) { d.m_dOutput = v; },
         Amount, Single, {5, nullptr, EveryModel}, QT_TRANSLATE_NOOP("CConfigValues", "Sound level:")},

        {GroupLiveMusic, "filter", QT_TRANSLATE_NOOP("CConfigValues", "Weighting filter"), Whole, SETTING_WEIGHTING_FILTER, Doc::FilterC, Fixed, Doc::FilterA,
         Doc::FilterC, "", false,
         [](const Doc& d) { return double(static_cast<uint8_t>(d.m_nWeightFilter)); },
         [](Doc& d, double v) { d.m_nWeightFilter = int(v); },
         FilterLetter, Single, {8, nullptr, EveryModel}, QT_TRANSLATE_NOOP("CConfigValues", "Microphone weight filter:")},
        {GroupLiveMusic, "finalwarningtime", QT_TRANSLATE_NOOP("CConfigValues", "Sanction time"), Whole, SETTING_SANCTION_TIME, 20, Fixed, Doc::SanctionTimeMin,
         Doc::SanctionTimeMax, "s", false,
         [](const Doc& d) { return double(d.m_nSanctionTime); },
         [](Doc& d, double v) { d.m_nSanctionTime = int(v); },
         Amount, Single, {9, nullptr, EveryModel}, QT_TRANSLATE_NOOP("CConfigValues", "Sanction time:")},
        {GroupLiveMusic, "resettime", QT_TRANSLATE_NOOP("CConfigValues", "Sanction reset time"), Whole, SETTING_SANCTION_RESET_TIME, 20, Fixed, Doc::SanctionResetTimeMin,
         Doc::SanctionResetTimeMax, "s", false,
         [](const Doc& d) { return double(d.m_nSanctionResetTime); },
         [](Doc& d, double v) { d.m_nSanctionResetTime = int(v); },
         Amount, Single, {10, nullptr, EveryModel}, QT_TRANSLATE_NOOP("CConfigValues", "Sanction reset time:")},

        // The peak limiter's values are sent live and never read back: not in `show`.
        {GroupPeakLimiter, "enable", QT_TRANSLATE_NOOP("CConfigValues", "Peak limiter on"), Boolean, -1, 0, Fixed, 0, 1, "", false,
         [](const Doc& d) { return Flag(d.m_bPeakLimiterEnabled); },
         [](Doc& d, double v) { d.m_bPeakLimiterEnabled = v != 0; },
         PeakLimiterWords, Single, {1, QT_TRANSLATE_NOOP("CConfigValues", "Peak limiter"), EveryModel}, nullptr},
        {GroupPeakLimiter, "threshold", QT_TRANSLATE_NOOP("CConfigValues", "Peak limiter threshold offset"), Decimal, -1, 0, Fixed, Doc::PeakLevelMin, Doc::PeakLevelMax, "dB", false,
         [](const Doc& d) { return d.m_dPeakThresholdOffset; },
         [](Doc& d, double v) { d.m_dPeakThresholdOffset = v; },
         Amount, Single, {2, QT_TRANSLATE_NOOP("CConfigValues", "Threshold offset"), EveryModel}, nullptr},
        {GroupPeakLimiter, "triggerlevel", QT_TRANSLATE_NOOP("CConfigValues", "Peak limiter trigger level"), Decimal, -1, 6, Fixed, Doc::PeakLevelMin, Doc::PeakLevelMax, "dB",
         false, [](const Doc& d) { return d.m_dPeakTriggerLevel; },
         [](Doc& d, double v) { d.m_dPeakTriggerLevel = v; },
         Amount, Single, {3, QT_TRANSLATE_NOOP("CConfigValues", "Trigger level"), EveryModel}, nullptr},
        {GroupPeakLimiter, "attacktime", QT_TRANSLATE_NOOP("CConfigValues", "Peak limiter attack time"), Whole, -1, 100, Fixed, 0, Doc::PeakAttackTimeMax, "ms", false,
         [](const Doc& d) { return double(d.m_nPeakAttackTime); },
         [](Doc& d, double v) { d.m_nPeakAttackTime = int(v); },
         Amount, Single, {4, QT_TRANSLATE_NOOP("CConfigValues", "Attack time"), EveryModel}, nullptr},
        {GroupPeakLimiter, "releasetime", QT_TRANSLATE_NOOP("CConfigValues", "Peak limiter release time"), Whole, -1, 500, Fixed, 0, Doc::PeakReleaseTimeMax, "ms", false,
         [](const Doc& d) { return double(d.m_nPeakReleaseTime); },
         [](Doc& d, double v) { d.m_nPeakReleaseTime = int(v); },
         Amount, Single, {6, QT_TRANSLATE_NOOP("CConfigValues", "Release time"), EveryModel}, nullptr},
        {GroupPeakLimiter, "reductionlevel", QT_TRANSLATE_NOOP("CConfigValues", "Peak limiter reduction level"), Decimal, -1, 6, Fixed, Doc::PeakLevelMin, Doc::PeakLevelMax, "dB",
         false, [](const Doc& d) { return d.m_dPeakReductionLevel; },
         [](Doc& d, double v) { d.m_dPeakReductionLevel = v; },
         Amount, Single, {5, QT_TRANSLATE_NOOP("CConfigValues", "Overshoot sanction"), EveryModel}, nullptr},
    };
    // Callers need the table itself and not a copy: CConfigRows works out a row's position from
    // its address in this vector.
    return values;
}
// clang-format on

QString CConfigValues::Value::Label() const
{
    // Translated at each call, so the text follows the translators installed at that moment. The
    // stored label stays the source text.
    return QCoreApplication::translate("CConfigValues", label);
}

bool CConfigValues::Value::NeedsLimiterControl() const
{
    // Decided by the group's text alone, so a row added to "Softpanel" is covered without further
    // change. qstrcmp compares the characters, not the pointers.
    return qstrcmp(group, GroupSoftpanel) == 0;
}

const CConfigValues::Value* CConfigValues::Find(const QString& Group, const QString& Key)
{
    // Group and key must both match, because "enable" and "threshold" each occur in "Softpanel"
    // and in "Peaklimiter". The comparison is case-sensitive, and an unknown pair gives nullptr,
    // which the caller has to check.
    for (const Value& v : All())
        if (Group == QLatin1String(v.group) && Key == QLatin1String(v.key))
            return &v;
    return nullptr;
}

QString CConfigValues::Value::Name() const
{
    // Gives the untranslated "Group/key" form, such as "Softpanel/threshold", so it stays the same
    // in every interface language, unlike Label().
    return QLatin1String(group) + QLatin1Char('/') + QLatin1String(key);
}

// The result says whether there are limits to apply. Callers must check it before using Lowest and
// Highest, which may be left unset or filled with an empty range when it is false.
bool CConfigValues::Value::Range(const CLimiterDocument& Document, int Model, double& Lowest,
                                 double& Highest) const
{
    switch (limits)
    {
    // These limits come straight from the row; neither the document nor the model changes them.
    case Fixed:
        Lowest = lowest;
        Highest = highest;
        return true;
    case OutputLimiter:
        // The row's limits are in the limiter's own scale and are raised to the shown scale the
        // document uses. With an offset of 120, a limit of −60 becomes 60. FileText() subtracts
        // the same offset.
        Lowest = lowest + CLimiterDocument::OutputOffsetDb(Model);
        Highest = highest + CLimiterDocument::OutputOffsetDb(Model);
        return true;
    // The row's own limits, 0 and 0 in the table, are not used here. The limits come from the
    // document and so depend on what it holds at the time of the call.
    case LimiterList:
    {
        // Only the "Softpanel" threshold and output rows use this kind. Everything that is not the
        // output setting gets the threshold's limits, so a third row of this kind would need its
        // own case.
        const bool output = setting == SETTING_OUTPUT;
        Lowest = output ? Document.m_dOutputMin : Document.m_dThresholdMin;
        Highest = output ? Document.m_dOutputMax : Document.m_dThresholdMax;
        // Without the limiter's list both are 0: nothing to hold the value to.
        return Lowest < Highest;
    }
    }
    // Reached only if limits holds none of the listed kinds. The value then counts as having no
    // limits, and Lowest and Highest stay untouched.
    return false;
}

// Reads the value through the row's getter and writes it in the form the file uses, which depends
// on kind and not on the interface language. Nothing is held to limits here; that needs Range().
QString CConfigValues::Value::FileText(const CLimiterDocument& Document, int Model) const
{
    const double shown = get(Document);
    // Only rows marked as output levels are shifted. The offset stays 0 for thresholds, times and
    // switches, whatever the model.
    const int offset = outputLevel ? CLimiterDocument::OutputOffsetDb(Model) : 0;
    switch (kind)
    {
    case Boolean:
        return shown != 0 ? QStringLiteral("true") : QStringLiteral("false");
    case Whole:
        // The cast comes first, so the subtraction is done in whole numbers and stays exact: a
        // shown 60 with an offset of 120 is written as −60.
        return QString::number(static_cast<qint64>(shown) - offset);
    case Decimal:
        // The offset must not add binary noise to the text: back to one decimal after it.
        return QVariant(offset != 0 ? std::round((shown - offset) * 10.0) / 10.0 : shown).toString();
    }
    // Reached only when kind is none of the three above; the caller then gets an empty text.
    return QString();
}

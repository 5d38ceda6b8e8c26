/*
 * Answers questions about a model code from one constant table whose row position is the code. The
 * lookups by code go through Row(), which turns a code outside the table into a null pointer, so
 * they fall back to an empty text, ConfigNone or false instead of reading past the end.
 * CodeForName() goes the other way and scans the names. Nothing is changed at run time, so calls
 * may come in any order.
 */
#include "climitermodel.h"

#include "csysteminfo.h"

namespace
{
// One row per model code: everything that differs between models is read from here.
struct ModelRow
{
    const char* name;
    const char* frontPanelText;
    CLimiterModel::Configuration configuration;
    bool calendar;          // timeslot table and bypass calendar
    bool liveMusicSettings; // sanction times and the microphone weighting filter
    bool micSwitch;
    bool configurableThroughUsb;
};

// A row's index is its model code, so moving a row renumbers models. A new row goes at the end,
// together with a higher Count; the assertion below compares only the number of rows, not their
// order.
const ModelRow kModels[] = {
    {"VRK2", "VRK2", CLimiterModel::ConfigLimiter, false, false, false, false},
    {"VRK2TS", "VRK2TS", CLimiterModel::ConfigLimiter, true, false, false, true},
    {"VRK3", "VRK3", CLimiterModel::ConfigLimiter, false, true, true, false},
    {"VRK3TS", "VRK3TS", CLimiterModel::ConfigLimiter, true, true, true, true},
    {"ROVIVIV", "ROVIVIV", CLimiterModel::ConfigLock, true, true, false, true},
};
static_assert(sizeof kModels / sizeof kModels[0] == CLimiterModel::Count, "one row per model code");
static_assert(CLimiterModel::LockModel < CLimiterModel::Count, "the lock model is in the table");
static_assert(!(CLimiterModel::NoModel < CLimiterModel::Count), "\"no model\" is no model code");

// The VRK2TS with a peak limiter is sold as the sport version.
const char* const kSportText = "VRK2-SPORT";
constexpr int kSportModel = 1;

const ModelRow* Row(int model)
{
    return CLimiterModel::IsKnown(model) ? &kModels[model] : nullptr;
}
} // namespace

bool CLimiterModel::IsKnown(int model)
{
    return model >= 0 && model < Count;
}

QString CLimiterModel::Name(int model)
{
    const ModelRow* row = Row(model);
    return row ? QString::fromLatin1(row->name) : QString();
}

QString CLimiterModel::FrontPanelText(int model, uint8_t features)
{
    const ModelRow* row = Row(model);
    if (!row)
        return QString();
    // Model 1 with features 0x06 has bit 2 set (0x06 & 0x04) and reads "VRK2-SPORT"; with 0x02 it
    // reads "VRK2TS". Name() ignores the features, so CodeForName("VRK2-SPORT") gives -1.
    if (model == kSportModel && (features & CSystemInfo::FeaturePeakLimiter))
        return QString::fromLatin1(kSportText);
    return QString::fromLatin1(row->frontPanelText);
}

CLimiterModel::Configuration CLimiterModel::ConfigurationOf(int model)
{
    const ModelRow* row = Row(model);
    return row ? row->configuration : ConfigNone;
}

bool CLimiterModel::HasCalendar(int model)
{
    const ModelRow* row = Row(model);
    return row && row->calendar;
}

bool CLimiterModel::HasLiveMusicSettings(int model)
{
    const ModelRow* row = Row(model);
    return row && row->liveMusicSettings;
}

bool CLimiterModel::MicSwitchShown(int model)
{
    const ModelRow* row = Row(model);
    return row && row->micSwitch;
}

bool CLimiterModel::ConfigurableThroughUsb(int model)
{
    const ModelRow* row = Row(model);
    return row && row->configurableThroughUsb;
}

int CLimiterModel::CodeForName(const QString& name)
{
    for (int i = 0; i < Count; ++i)
        if (name == QLatin1String(kModels[i].name))
            return i;
    return -1;
}

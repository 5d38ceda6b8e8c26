#include "climitermodel.h"

#include "csysteminfo.h"

namespace
{
const char* const kNames[] = {"VRK2", "VRK2TS", "VRK3", "VRK3TS", "ROVIVIV"};
static_assert(sizeof kNames / sizeof kNames[0] == CLimiterModel::Count, "one name per model code");
static_assert(CLimiterModel::LockModel < CLimiterModel::Count, "the lock model is in the table");
static_assert(!(CLimiterModel::NoModel < CLimiterModel::Count), "\"no model\" is no model code");
} // namespace

bool CLimiterModel::IsKnown(int model)
{
    return model >= 0 && model < Count;
}

QString CLimiterModel::Name(int model)
{
    return IsKnown(model) ? QString::fromLatin1(kNames[model]) : QString();
}

QString CLimiterModel::FrontPanelText(int model, uint8_t features)
{
    switch (model)
    {
    case 0:
        return QStringLiteral("VRK2");
    case 1:
        return (features & CSystemInfo::FeaturePeakLimiter) ? QStringLiteral("VRK2-SPORT")
                                                            : QStringLiteral("VRK2TS");
    case 2:
        return QStringLiteral("VRK3");
    case 3:
        return QStringLiteral("VRK3TS");
    case LockModel:
        return QStringLiteral("VRK LOCK");
    default:
        return QString();
    }
}

CLimiterModel::Configuration CLimiterModel::ConfigurationOf(int model)
{
    if (!IsKnown(model))
        return ConfigNone;
    return model == LockModel ? ConfigLock : ConfigLimiter;
}

bool CLimiterModel::HasCalendar(int model)
{
    return model == 1 || model == 3 || model == 4;
}

bool CLimiterModel::HasLiveMusicSettings(int model)
{
    return model == 2 || model == 3 || model == 4;
}

bool CLimiterModel::MicSwitchShown(int model)
{
    return model == 2 || model == 3;
}

bool CLimiterModel::ConfigurableThroughUsb(int model)
{
    return model == 1 || model == 3 || model == 4;
}

int CLimiterModel::CodeForName(const QString& name)
{
    for (int i = 0; i < Count; ++i)
        if (name == QLatin1String(kNames[i]))
            return i;
    return -1;
}

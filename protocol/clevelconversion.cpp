#include "clevelconversion.h"

#include "climitermodel.h"

#include <cmath>
#include <limits>

int CLevelConversion::ToTenths(double dB)
{
    if (!std::isfinite(dB))
        return 0;
    double tenths = dB * 10.0;
    // Settle binary noise first (0.15 * 10 = 1.4999999999999998), then round half away from zero.
    tenths = std::round(tenths * 1e6) / 1e6;
    if (tenths > std::numeric_limits<int>::max() / 2)
        return std::numeric_limits<int>::max() / 2;
    if (tenths < std::numeric_limits<int>::min() / 2)
        return std::numeric_limits<int>::min() / 2;
    return static_cast<int>(std::lround(tenths));
}

int16_t CLevelConversion::ToTenths16(double dB)
{
    const int t = ToTenths(dB);
    if (t > std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    if (t < std::numeric_limits<int16_t>::min())
        return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(t);
}

uint8_t CLevelConversion::ToTenths8(double dB)
{
    return static_cast<uint8_t>(ToTenths(dB) & 0xFF);
}

int CLevelConversion::OutputOffsetDb(int model)
{
    return CLimiterModel::IsLockModel(model) ? 120 : 0;
}

int16_t CLevelConversion::OutputToWireTenths(int model, double shownDb)
{
    return ToTenths16(shownDb - OutputOffsetDb(model));
}

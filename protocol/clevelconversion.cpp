#include "clevelconversion.h"

#include "climitermodel.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <limits>

int CLevelConversion::ToTenths(double dB)
{
    if (!std::isfinite(dB))
        return 0;
    // Far beyond any level: saturate instead of reading digits.
    const double limit = std::numeric_limits<int>::max() / 20;
    if (std::fabs(dB) >= limit)
        return dB < 0 ? -static_cast<int>(limit) * 10 : static_cast<int>(limit) * 10;
    // The shortest text that reads back as the value is what the user typed or the file holds.
    const QString text = QString::number(std::fabs(dB), 'f', QLocale::FloatingPointShortest);
    const int point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    int tenths = whole.toInt() * 10;
    if (!fraction.isEmpty())
        tenths += fraction.at(0).digitValue();
    // Half away from zero: a hundredths digit of 5 or more rounds the magnitude up.
    if (fraction.size() > 1 && fraction.at(1).digitValue() >= 5)
        ++tenths;
    return dB < 0 ? -tenths : tenths;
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

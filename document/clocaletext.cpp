#include "clocaletext.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace
{
const char* const IsoDate = "yyyy-MM-dd";
const char* const IsoTime = "hh:mm";

bool IsPlainC(const QLocale& Locale)
{
    return Locale.language() == QLocale::C;
}

// The locale's short date, with the year written out: "18.12.26" is easily misread.
QString DateFormat(const QLocale& Locale)
{
    if (IsPlainC(Locale))
        return QLatin1String(IsoDate);
    QString format = Locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString TimeFormat(const QLocale& Locale)
{
    return IsPlainC(Locale) ? QLatin1String(IsoTime) : Locale.timeFormat(QLocale::ShortFormat);
}
} // namespace

QString CLocaleText::Number(double Value, int Decimals)
{
    QLocale locale;
    // Levels and times are not grouped: "1.000" reads as one in English.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // "-0,0" would read as a value below zero.
    const double rounded = std::round(Value * std::pow(10.0, Decimals)) == 0.0 ? 0.0 : Value;
    return locale.toString(rounded, 'f', Decimals);
}

QString CLocaleText::Quantity(double Value, int Decimals, const QString& Unit, bool WithTrueMinus)
{
    QString text = Number(Value, Decimals);
    const QString minus = QLocale().negativeSign();
    if (WithTrueMinus && text.startsWith(minus))
        text.replace(0, minus.size(), TrueMinus);
    return Unit.isEmpty() ? text : text + UnitSpace + Unit;
}

QString CLocaleText::SignedDecibel(double Value, int Decimals)
{
    const QString magnitude = Number(std::fabs(Value), Decimals);
    const bool zero = std::round(Value * std::pow(10.0, Decimals)) == 0.0;
    const QString sign = zero ? QString() : Value < 0 ? QString(TrueMinus) : QLocale().positiveSign();
    return sign + magnitude + UnitSpace + QStringLiteral("dB");
}

QString CLocaleText::DateTime(const QDateTime& Value)
{
    const QLocale locale;
    return locale.toString(Value.date(), DateFormat(locale)) + QLatin1Char(' ') +
           locale.toString(Value.time(), TimeFormat(locale));
}

QString CLocaleText::Date(const QDate& Value)
{
    const QLocale locale;
    return locale.toString(Value, DateFormat(locale));
}

QString CLocaleText::DayMonthTime(const QDate& Day, const QTime& Time)
{
    const QLocale locale;
    QString format = DateFormat(locale);
    if (IsPlainC(locale))
        format = QStringLiteral("MM-dd");
    else
    {
        // The year and the separator that joins it go; a German date keeps the dot after its month.
        const bool dotted = format.contains(QLatin1String("MM.")) || format.contains(QLatin1String("M."));
        format.remove(QRegularExpression(QStringLiteral("[^dM]*y+[^dM]*")));
        if (dotted && !format.endsWith(QLatin1Char('.')))
            format += QLatin1Char('.');
    }
    // A leap day repeats too: 2000 holds every day of every month.
    const QDate day(2000, Day.month(), Day.day());
    return locale.toString(day, format) + QLatin1Char(' ') + locale.toString(Time, TimeFormat(locale));
}

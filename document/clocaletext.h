#ifndef CLOCALETEXT_H
#define CLOCALETEXT_H

#include <QDateTime>
#include <QString>

// Numbers, levels and dates as a person reads them, in the default locale (the
// language the texts are shown in): "−10,0 dB" in German, "−10.0 dB" in English.
// Files, JSON and the configuration digest never go through here; they keep the
// C locale's digits.
class CLocaleText
{
public:
    virtual ~CLocaleText() = default;

    // English, German, Dutch and French all set a space between a number and its unit.
    static constexpr QChar UnitSpace = QChar(0x0020);
    static constexpr QChar TrueMinus = QChar(0x2212);

    // The value with Decimals digits after the locale's decimal sign.
    static QString Number(double Value, int Decimals);
    // The value and its unit, as Number; a negative value keeps the locale's
    // minus (as a spin box beside it shows) unless TrueMinus is asked for.
    static QString Quantity(double Value, int Decimals, const QString& Unit, bool WithTrueMinus = false);
    // A level for printing: a true minus or a plus before every value but zero.
    static QString SignedDecibel(double Value, int Decimals);
    // Date and time to the minute in the locale's short numeric form with a
    // four-digit year; the C locale keeps "yyyy-MM-dd hh:mm".
    static QString DateTime(const QDateTime& Value);
    static QString Date(const QDate& Value);
    // Day and month of a date that repeats every year ("31.12." in German,
    // "31/12" in French; "12-31" in the C locale), with the time to the minute.
    static QString DayMonthTime(const QDate& Day, const QTime& Time);
};

#endif // CLOCALETEXT_H

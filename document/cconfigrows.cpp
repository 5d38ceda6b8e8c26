/*
 * Turns rows of the CConfigValues table into captioned texts, in one wording for the report and
 * another for `show`. Report and Show follow the same path: they collect pointers to the table
 * rows that apply, sort them, then have ReportText or ShowText read each value from the document
 * through the row's getter. Switches and the filter become fixed words, while numbers go on to
 * ReportAmount or ShowAmount. A range takes one line, built from its lowest row and the row behind
 * it. Nothing is stored here, and the pointers handed out in Row point into the static table.
 */
#include "cconfigrows.h"

#include "climiterdocument.h"
#include "climitermodel.h"
#include "clocaletext.h"

#include <QLocale>

#include <algorithm>

namespace
{
using V = CConfigValues;

int Decimals(const V::Value& Value)
{
    return Value.kind == V::Decimal ? 1 : 0;
}

// The filter arrives as a code held in a double, so it is cast back before comparing. Any code
// other than FilterC reads as "A".
QString FilterText(double Shown)
{
    return static_cast<int>(Shown) == CLimiterDocument::FilterC ? QStringLiteral("C") : QStringLiteral("A");
}
} // namespace

QString CConfigRows::Caption(const char* Text)
{
    // The context must be the one the table's QT_TRANSLATE_NOOP marks name. This class's own tr()
    // would look in another context and find no translation.
    return QCoreApplication::translate("CConfigValues", Text);
}

const CConfigValues::Value& CConfigRows::RangeHighest(const CConfigValues::Value& Lowest)
{
    // Every row handed here is one of the table's own.
    const std::vector<V::Value>& all = V::All();
    // The position comes from the row's address, so Lowest must be the element inside the table. A
    // copy of it would make the subtraction undefined.
    const auto at = all.begin() + (&Lowest - all.data());
    // A pair is recognised only by its rows being neighbours. Without a highest row behind it,
    // Lowest itself comes back and the range would show the same number at both ends.
    return at + 1 != all.end() && (at + 1)->part == V::RangeHighest ? *(at + 1) : Lowest;
}

QString CConfigRows::ReportDecibel(double Value, int Decimals)
{
    // A true minus sign: a hyphen is easily lost in print.
    QString text = QLocale().toString(Value, 'f', Decimals);
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, CLocaleText::TrueMinus);
    return tr("%1 dB").arg(text);
}

QString CConfigRows::ReportAmount(const CConfigValues::Value& Value, double Shown)
{
    const QString unit = QLatin1String(Value.unit);
    if (unit == QLatin1String("dB"))
        return ReportDecibel(Shown, Decimals(Value));
    // Whole numbers bypass the locale and so get no group separators: 1000 ms prints as "1000 ms".
    // Decimals do use the locale's decimal sign.
    const QString number = Value.kind == V::Decimal ? QLocale().toString(Shown, 'f', 1)
                                                    : QString::number(static_cast<qint64>(Shown));
    if (unit == QLatin1String("s"))
        return tr("%1 s").arg(number);
    if (unit == QLatin1String("ms"))
        return tr("%1 ms").arg(number);
    return unit.isEmpty() ? number : number + CLocaleText::UnitSpace + unit;
}

QString CConfigRows::ShowAmount(const CConfigValues::Value& Value, double Shown)
{
    const QString unit = QLatin1String(Value.unit);
    if (unit == QLatin1String("dB"))
        return CLocaleText::SignedDecibel(Shown, Decimals(Value));
    // %n lets the translation choose singular or plural, which needs a whole number. A decimal
    // time would take the general form below.
    if (unit == QLatin1String("s") && Value.kind == V::Whole)
        return tr("%n s", "a time in seconds", static_cast<int>(Shown));
    return CLocaleText::Quantity(Shown, Decimals(Value), unit, true);
}

QString CConfigRows::ReportText(const CConfigValues::Value& Value, const CLimiterDocument& Document)
{
    const double shown = Value.get(Document);
    const bool on = shown != 0;
    switch (Value.words)
    {
    case V::SwitchWords:
        return on ? tr("On", "switch") : tr("Off", "switch");
    // The value says whether the panel is disabled, so on gives "Disabled", the reverse of the
    // peak limiter's words.
    case V::FrontPanelWords:
        return on ? tr("Disabled", "front panel") : tr("Enabled", "front panel");
    case V::PeakLimiterWords:
        return on ? tr("Enabled", "peak limiter") : tr("Disabled", "peak limiter");
    case V::FilterLetter:
        return FilterText(shown);
    case V::Amount:
        break;
    }
    // Only the lowest row prints the pair. A highest row passed in here would print alone, as a
    // plain amount.
    if (Value.part == V::RangeLowest)
        return tr("%1 to %2")
            .arg(ReportAmount(Value, shown),
                 ReportAmount(RangeHighest(Value), RangeHighest(Value).get(Document)));
    return ReportAmount(Value, shown);
}

QString CConfigRows::ShowText(const CConfigValues::Value& Value, const CLimiterDocument& Document)
{
    const double shown = Value.get(Document);
    const bool on = shown != 0;
    switch (Value.words)
    {
    case V::SwitchWords:
    case V::PeakLimiterWords:
        return on ? tr("on", "switch") : tr("off", "switch");
    case V::FrontPanelWords:
        return on ? tr("disabled", "front panel") : tr("enabled", "front panel");
    case V::FilterLetter:
        return FilterText(shown);
    case V::Amount:
        break;
    }
    if (Value.part == V::RangeLowest)
    {
        // The unit once, after the highest: "−24 … +6 dB".
        const V::Value& highest = RangeHighest(Value);
        QString lowest = ShowAmount(Value, shown);
        const QString unit = CLocaleText::UnitSpace + QLatin1String(Value.unit);
        // ShowAmount gives "−24 dB" for −24, and cutting the space and unit leaves "−24". The test
        // keeps the text whole if it does not end that way.
        if (lowest.endsWith(unit))
            lowest.chop(unit.size());
        return lowest + QStringLiteral(" \u2026 ") + ShowAmount(highest, highest.get(Document));
    }
    return ShowAmount(Value, shown);
}

QVector<CConfigRows::Row> CConfigRows::Report(Section InSection, const CLimiterDocument& Document,
                                              const CConfigFile::Device& Limiter, bool LimiterControl)
{
    const bool lock = CLimiterModel::IsLockModel(Limiter.model);
    std::vector<const V::Value*> shown;
    for (const V::Value& v : V::All())
    {
        const bool peak = qstrcmp(v.group, V::GroupPeakLimiter) == 0;
        // Place 0 keeps a row out of the report, as for the highest row of a range. Places count
        // separately in each section: both the threshold range and the peak limiter switch have
        // place 1.
        if (v.report.place <= 0 || peak != (InSection == PeakLimiterSection))
            continue;
        if ((v.NeedsLimiterControl() && !LimiterControl) || (v.report.models == V::NotLockModel && lock))
            continue;
        // The live-music values, as the file's group, only for the models that have them.
        if (qstrcmp(v.group, V::GroupLiveMusic) == 0 && !Limiter.HasLiveMusicSettings())
            continue;
        shown.push_back(&v);
    }
    // The table's order is not the report's: the peak limiter's release time stands before its
    // reduction level there but has place 6 against 5, so it prints after it.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const V::Value* a, const V::Value* b) { return a->report.place < b->report.place; });
    QVector<Row> rows;
    for (const V::Value* v : shown)
        rows.append(
            {v->report.caption ? Caption(v->report.caption) : v->Label(), ReportText(*v, Document), v});
    return rows;
}

QVector<CConfigRows::Row> CConfigRows::Show(const CLimiterDocument& Document, int Entries,
                                            bool LimiterControl)
{
    std::vector<const V::Value*> shown;
    for (const V::Value& v : V::All())
        // Without limiter control the window leaves the front panel's fields empty.
        if (v.showCaption && v.setting >= 0 && v.setting < Entries &&
            (LimiterControl || !v.NeedsLimiterControl()))
            shown.push_back(&v);
    // The sort must be stable: front panel, microphone and bypass share one settings entry and
    // keep their table order only that way.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const V::Value* a, const V::Value* b) { return a->setting < b->setting; });
    QVector<Row> rows;
    for (const V::Value* v : shown)
        rows.append({Caption(v->showCaption), ShowText(*v, Document), v});
    return rows;
}

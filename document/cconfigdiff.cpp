/*
 * Lists where a configuration file and a limiter, or two documents, disagree. Compare goes by the
 * writes that would be sent and looks up readable values only for entries that differ;
 * CompareDocuments has no writes and compares the table's values directly. Both then pass their
 * list to CompareCalendar, so timeslots and bypasses follow the settings. A difference carries two
 * sets of texts: the file's notation, which decides whether values differ, and a translated form
 * for display.
 */
#include "cconfigdiff.h"

#include "cbypasstext.h"
#include "cconfigvalues.h"
#include "climitermodel.h"
#include "clocaletext.h"
#include "csettinglist.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace
{
// The argument's type picks the overload: a comparison such as v.get(f) != 0 reads as true or
// false, a cast to int as a whole number.
QString Text(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString Text(int value)
{
    return QString::number(value);
}

// Levels in dB with at most one decimal, as the file writes them.
QString Text(double value)
{
    // -3.14 becomes round(-31.4) / 10 = -3.1, and 5.0 is written as 5 without a decimal.
    return QString::number(std::round(value * 10.0) / 10.0);
}

// The start and end texts of a bypass period; a limiter that keeps dates only
// gets the hidden times 00:59 that the bypass editor gives both sides.
void BypassTexts(const CBypassEntry& entry, bool withTime, QString& start, QString& end)
{
    // The full record is built even for a date-only limiter, because CBypassText reads points of
    // five bytes.
    uint8_t record[CBypassEntry::FullBytes];
    entry.ToFullRecord(record);
    if (!withTime)
        for (uint8_t* point : {record, record + CBypassText::RecordBytes})
        {
            // Byte 0 is the minute and byte 1 the hour. With the same time on both documents'
            // points, only dates can make the texts differ.
            point[0] = 59;
            point[1] = 0;
        }
    // An enabled entry whose bytes name no date gives an empty text too, as FromRecord returns
    // one.
    start = entry.IsDisabled() ? QString() : CBypassText::FromRecord(record);
    end = entry.IsDisabled() ? QString() : CBypassText::FromRecord(record + CBypassText::RecordBytes);
}

QString Translated(const char* text)
{
    // The texts are marked with QT_TRANSLATE_NOOP where they stand, so that the translation tools
    // find them; the lookup happens here, at run time.
    return QCoreApplication::translate("CConfigDiff", text);
}

QString YesNo(bool value)
{
    return value ? Translated(QT_TRANSLATE_NOOP("CConfigDiff", "yes"))
                 : Translated(QT_TRANSLATE_NOOP("CConfigDiff", "no"));
}

// A bypass point as the bypass editor shows it; an entry that is not used has none.
QString PointShown(const QString& fileText, bool everyYear)
{
    uint8_t record[CBypassText::RecordBytes];
    // Works from the file's text, not from the entry, so the hidden times set by BypassTexts show
    // up here as well. A disabled entry arrives as an empty text and gets a dash.
    if (fileText.isEmpty() || !CBypassText::ToRecord(fileText, record))
        return QStringLiteral("\u2014");
    const QTime time(record[1], record[0]);
    // 2000 is a leap year, so a yearly 29 February still makes a valid QDate.
    if (everyYear)
        return CLocaleText::DayMonthTime(QDate(2000, record[3], record[2]), time);
    return CLocaleText::DateTime(QDateTime(QDate(2000 + record[4], record[3], record[2]), time));
}

QString LevelShown(int level)
{
    // Levels are kept as positive numbers and shown negated: 20, if below MaxLevel, is passed on
    // as -20 dB.
    return level >= CTimeslotTable::MaxLevel ? Translated(QT_TRANSLATE_NOOP("CConfigDiff", "mute"))
                                             : CLocaleText::Quantity(-level, 0, QStringLiteral("dB"), true);
}

// A value of the table in the window's units.
QString ValueShown(const CConfigValues::Value& value, const CLimiterDocument& document)
{
    const double shown = value.get(document);
    if (value.kind == CConfigValues::Boolean)
        return YesNo(shown != 0);
    // The filter is held as a number but shown by its letter; a value other than FilterC reads as
    // A.
    if (value.setting == SETTING_WEIGHTING_FILTER)
        return static_cast<int>(shown) == CLimiterDocument::FilterC ? QStringLiteral("C")
                                                                    : QStringLiteral("A");
    return CLocaleText::Quantity(shown, value.kind == CConfigValues::Decimal ? 1 : 0,
                                 QString::fromLatin1(value.unit), true);
}

// Appends to a list that belongs to the caller. Only a reference is kept, so the list must outlive
// the collector.
class CCollector
{
public:
    explicit CCollector(QVector<CConfigDiff::Difference>& list) : m_List(list) {}
    // Adds the key when the texts differ.
    void Add(const char* group, const QString& key, const QString& file, const QString& limiter,
             const QString& label, const QString& fileShown, const QString& limiterShown)
    {
        // The file's notation alone decides; display texts that differ on their own add nothing.
        if (file != limiter)
            m_List.append({QLatin1String(group) + QLatin1Char('/') + key, file, limiter, label, fileShown,
                           limiterShown});
    }

    // One value of the table, in the file's units and the window's.
    void AddValue(const CConfigValues::Value& v, const CLimiterDocument& f, const CLimiterDocument& h,
                  int offset)
    {
        // Output levels are held with the model's offset included, while the file's notation
        // leaves it out. With an offset of 4, a held 10 is compared as 6, but the shown texts keep
        // the 10.
        const int off = v.outputLevel ? offset : 0;
        const QString key = QLatin1String(v.key);
        const QString label = v.Label();
        const QString fileShown = ValueShown(v, f);
        const QString limiterShown = ValueShown(v, h);
        if (v.kind == CConfigValues::Boolean)
            Add(v.group, key, Text(v.get(f) != 0), Text(v.get(h) != 0), label, fileShown, limiterShown);
        else if (v.kind == CConfigValues::Whole)
            Add(v.group, key, Text(static_cast<int>(v.get(f)) - off), Text(static_cast<int>(v.get(h)) - off),
                label, fileShown, limiterShown);
        else
            Add(v.group, key, Text(v.get(f) - off), Text(v.get(h) - off), label, fileShown, limiterShown);
    }

private:
    QVector<CConfigDiff::Difference>& m_List;
};
} // namespace

QString CConfigDiff::Difference::Line() const
{
    return QStringLiteral("%1: file=%2 limiter=%3").arg(key, file, limiter);
}

QString CConfigDiff::Difference::Sentence() const
{
    // The call with several arguments fills the places in one pass, so a percent sign inside a
    // label or value is not taken for a place of its own.
    return Translated(QT_TRANSLATE_NOOP("CConfigDiff", "%1: file %2, limiter %3"))
        .arg(label, fileShown, limiterShown);
}

QVector<CConfigDiff::Difference> CConfigDiff::Compare(const Limiter& Limiter, const CLimiterDocument& Stored,
                                                      const QVector<CLimiterDocument::SettingWrite>& Writes,
                                                      const CLimiterDocument& Held,
                                                      const CSettingList& HeldSettings)
{
    QVector<Difference> list;
    CCollector diff(list);
    // A model without a known name is compared and shown by its number.
    const QString heldModel = CLimiterModel::IsKnown(Limiter.model) ? CLimiterModel::Name(Limiter.model)
                                                                    : QString::number(Limiter.model);
    diff.Add(CConfigValues::GroupLimiter, QStringLiteral("model"), Limiter.fileModel, heldModel,
             Translated(QT_TRANSLATE_NOOP("CConfigDiff", "Model")), Limiter.fileModel, heldModel);

    // A settings entry differs when what would be sent is not what the entry holds; its keys
    // then show the values in the file's units.
    const int offset = CLimiterDocument::OutputOffsetDb(Limiter.model);
    const CLimiterDocument& f = Stored;
    const CLimiterDocument& h = Held;
    for (const CLimiterDocument::SettingWrite& w : Writes)
    {
        // Without a held entry there is nothing to compare with, and the write counts as a
        // difference.
        const setting_t* entry = HeldSettings.At(w.index);
        if (entry)
        {
            // A one-byte entry counts in its low byte only: a write of -1 (0xFFFF) matches a held
            // 0x00FF.
            const int held = entry->IsTwoByte() ? entry->Value() : (entry->Value() & 0xFF);
            const int sent = entry->IsTwoByte() ? w.value : (w.value & 0xFF);
            if (held == sent)
                continue;
        }
        // The size shows afterwards whether a readable difference was added. Several table values
        // may share one settings index, so the loop does not stop at the first match.
        const int before = list.size();
        for (const CConfigValues::Value& v : CConfigValues::All())
            if (v.setting == w.index)
                diff.AddValue(v, f, h, offset);
        // Values that read alike but travel differently (a rounding) still differ.
        if (list.size() == before)
        {
            // With no entry to tell the width, the write is treated as two bytes.
            const bool twoByte = !entry || entry->IsTwoByte();
            // The cast restores the sign, so 0xFFF6 reads as -10, in step with SignedValue below.
            // One-byte values stay unsigned, 0 to 255.
            const int sentValue = twoByte ? static_cast<int16_t>(w.value) : (w.value & 0xFF);
            const QString held = entry ? Text(twoByte ? entry->SignedValue() : (entry->Value() & 0xFF))
                                       : QStringLiteral("none");
            list.append({QStringLiteral("Settings/%1").arg(w.index), Text(sentValue), held,
                         Translated(QT_TRANSLATE_NOOP("CConfigDiff", "Settings entry %1")).arg(w.index),
                         Text(sentValue),
                         entry ? held : Translated(QT_TRANSLATE_NOOP("CConfigDiff", "none"))});
        }
    }

    CompareCalendar(Limiter, f, h, list);
    return list;
}

QVector<CConfigDiff::Difference> CConfigDiff::CompareDocuments(const Limiter& Limiter,
                                                               const CLimiterDocument& Older,
                                                               const CLimiterDocument& Newer)
{
    QVector<Difference> list;
    CCollector diff(list);
    const int offset = CLimiterDocument::OutputOffsetDb(Limiter.model);
    // Values that round to the same text are left out here, as there are no writes to reveal them.
    // The model is not compared either.
    for (const CConfigValues::Value& v : CConfigValues::All())
        diff.AddValue(v, Older, Newer, offset);
    CompareCalendar(Limiter, Older, Newer, list);
    return list;
}

void CConfigDiff::CompareCalendar(const Limiter& Limiter, const CLimiterDocument& f,
                                  const CLimiterDocument& h, QVector<Difference>& List)
{
    CCollector diff(List);
    // A limiter without the calendar skips the bypasses as well as the timeslots.
    if (!Limiter.calendar)
        return;
    for (int day = 0; day < CTimeslotTable::Days; ++day)
        for (int slot = 0; slot < CTimeslotTable::SlotsPerDay; ++slot)
        {
            const timeslot_t a = f.m_Timeslots.Slot(day, slot);
            const timeslot_t b = h.m_Timeslots.Slot(day, slot);
            // Keys count days and slots from 0, while the labels show slot + 1: the key part 0-0-
            // belongs to slot 1.
            const QString key = QStringLiteral("%1-%2-").arg(day).arg(slot);
            const QString dayName = CTimeslotTable::DayName(day);
            diff.Add(
                CConfigValues::GroupTimeslots, key + QStringLiteral("time"), Text(a.nStart), Text(b.nStart),
                Translated(QT_TRANSLATE_NOOP("CConfigDiff", "%1, slot %2 start")).arg(dayName).arg(slot + 1),
                CTimeslotTable::TimeText(a.nStart), CTimeslotTable::TimeText(b.nStart));
            diff.Add(
                CConfigValues::GroupTimeslots, key + QStringLiteral("db"), Text(static_cast<int>(a.nLevel)),
                Text(static_cast<int>(b.nLevel)),
                Translated(QT_TRANSLATE_NOOP("CConfigDiff", "%1, slot %2 level")).arg(dayName).arg(slot + 1),
                LevelShown(a.nLevel), LevelShown(b.nLevel));
        }
    for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
    {
        const CBypassEntry& a = f.m_Bypasses[i];
        const CBypassEntry& b = h.m_Bypasses[i];
        uint8_t sent[CBypassEntry::FullBytes] = {};
        uint8_t held[CBypassEntry::FullBytes] = {};
        // Comparing records of the limiter's own length leaves out what it cannot hold: two
        // entries that differ only in their times are equal in the 6-byte format.
        a.ToRecord(sent, static_cast<unsigned>(Limiter.bypassRecordLength));
        b.ToRecord(held, static_cast<unsigned>(Limiter.bypassRecordLength));
        if (std::equal(sent, sent + Limiter.bypassRecordLength, held))
            continue;
        const QString key = QStringLiteral("%1-").arg(i);
        QString aStart, aEnd, bStart, bEnd;
        BypassTexts(a, Limiter.withTime, aStart, aEnd);
        BypassTexts(b, Limiter.withTime, bStart, bEnd);
        // A disabled entry counts as not yearly, whatever its year byte holds.
        const bool aYearly = !a.IsDisabled() && a.m_Start.year >= CBypassEntry::YearRepeats;
        const bool bYearly = !b.IsDisabled() && b.m_Start.year >= CBypassEntry::YearRepeats;
        const auto label = [i](const char* text) { return Translated(text).arg(i + 1); };
        // Differing records do not mean four differences: Add still drops each pair of equal
        // texts. Two disabled entries with start days 0 and 255 differ in their bytes but add
        // nothing here.
        diff.Add(CConfigValues::GroupBypasses, key + QStringLiteral("enabled"), Text(!a.IsDisabled()),
                 Text(!b.IsDisabled()), label(QT_TRANSLATE_NOOP("CConfigDiff", "Bypass %1 in use")),
                 YesNo(!a.IsDisabled()), YesNo(!b.IsDisabled()));
        diff.Add(CConfigValues::GroupBypasses, key + QStringLiteral("annualrepeat"), Text(aYearly),
                 Text(bYearly), label(QT_TRANSLATE_NOOP("CConfigDiff", "Bypass %1 every year")),
                 YesNo(aYearly), YesNo(bYearly));
        // The text holds the year modulo 100, so a change of the year byte from 0 to 100 leaves it
        // alike and is listed under annualrepeat only.
        diff.Add(CConfigValues::GroupBypasses, key + QStringLiteral("start"), aStart, bStart,
                 label(QT_TRANSLATE_NOOP("CConfigDiff", "Bypass %1 start")), PointShown(aStart, aYearly),
                 PointShown(bStart, bYearly));
        diff.Add(CConfigValues::GroupBypasses, key + QStringLiteral("end"), aEnd, bEnd,
                 label(QT_TRANSLATE_NOOP("CConfigDiff", "Bypass %1 end")), PointShown(aEnd, aYearly),
                 PointShown(bEnd, bYearly));
    }
}

/*
 * Turns a limiter document into an ordered list of key and value texts, joins that list into one
 * text and hashes it. Entries does the real work: it collects each group in a CGroupLines, which
 * sorts the lines before they join the result. CanonicalText and Sha256 build on it in turn, so a
 * change in how a value is rendered, sorted or skipped there changes the digest of the same
 * settings. The device passed in, not the document, decides which groups take part.
 */
#include "cconfigdigest.h"

#include "cbypasstext.h"
#include "cconfigvalues.h"
#include "climiterdocument.h"
#include "climitermodel.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace
{
QString Bool(bool Value)
{
    return Value ? QStringLiteral("true") : QStringLiteral("false");
}

// One decimal, rounded half away from zero: -12.34 becomes -123 tenths and then "-12.3", while
// -0.04 rounds to -0 tenths and is written "0.0".
QString Tenths(double Value)
{
    const double tenths = std::round(Value * 10.0);
    // Rounding a small negative value gives -0, which would read as a different value.
    return QString::number(tenths == 0.0 ? 0.0 : tenths / 10.0, 'f', 1);
}

// The file's text of a bypass point; the record's bytes in hex when they name
// no date and time, so that such an entry still counts in the digest.
QString PointText(const uint8_t* Point)
{
    const QString text = CBypassText::FromRecord(Point);
    if (!text.isEmpty())
        return text;
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(Point), static_cast<int>(CBypassText::RecordBytes)).toHex());
}

// Gathers the lines of one group under their bare keys, in whatever order they are added. The
// group name is put in front in AppendTo, after sorting.
class CGroupLines
{
public:
    explicit CGroupLines(const char* Group) : m_strGroup(QLatin1String(Group)) {}

    void Add(const QString& Key, const QString& Value) { m_Entries.push_back({Key, Value}); }
    void Add(const QString& Key, int Value) { Add(Key, QString::number(Value)); }

    // Sorted by key in byte order, prefixed with the group.
    void AppendTo(QVector<CConfigDigest::entry_t>& Out)
    {
        // Bytes are compared, not numbers, so "10-enabled" comes before "2-enabled". The order in
        // which callers add their lines therefore has no effect on the digest.
        std::sort(m_Entries.begin(), m_Entries.end(),
                  [](const CConfigDigest::entry_t& a, const CConfigDigest::entry_t& b)
                  { return a.strKey.toUtf8() < b.strKey.toUtf8(); });
        for (const CConfigDigest::entry_t& e : m_Entries)
            Out.push_back({m_strGroup + QLatin1Char('/') + e.strKey, e.strValue});
    }

private:
    QString m_strGroup;
    QVector<CConfigDigest::entry_t> m_Entries;
};
} // namespace

QVector<CConfigDigest::entry_t> CConfigDigest::Entries(const CLimiterDocument& d,
                                                       const CConfigFile::Device& Limiter)
{
    const int offset = CLimiterDocument::OutputOffsetDb(Limiter.model);
    QVector<entry_t> out;

    // The single values of a group, as the table declares them.
    const auto values = [&](const char* Group)
    {
        CGroupLines lines(Group);
        // The model is a name, not a number of the value table, so it gets its line here.
        if (qstrcmp(Group, CConfigValues::GroupLimiter) == 0)
            lines.Add(QStringLiteral("model"), CLimiterModel::Name(Limiter.model));
        for (const CConfigValues::Value& v : CConfigValues::All())
        {
            if (qstrcmp(v.group, Group) != 0)
                continue;
            // The document keeps output levels as shown; the offset is taken off to get the
            // limiter's own. With an offset of 120, a shown 90 becomes -30.
            const double value = v.get(d) - (v.outputLevel ? offset : 0);
            const QString key = QLatin1String(v.key);
            if (v.kind == CConfigValues::Boolean)
                lines.Add(key, Bool(value != 0));
            else if (v.kind == CConfigValues::Whole)
                lines.Add(key, static_cast<int>(value));
            else
                lines.Add(key, Tenths(value));
        }
        lines.AppendTo(out);
    };
    values(CConfigValues::GroupLimiter);
    if (Limiter.HasSoftpanel())
        values(CConfigValues::GroupSoftpanel);
    if (Limiter.HasLiveMusicSettings())
        values(CConfigValues::GroupLiveMusic);

    if (Limiter.HasCalendar())
    {
        CGroupLines timeslots(CConfigValues::GroupTimeslots);
        for (int day = 0; day < CTimeslotTable::Days; ++day)
            for (int slot = 0; slot < CTimeslotTable::SlotsPerDay; ++slot)
            {
                const timeslot_t t = d.m_Timeslots.Slot(day, slot);
                timeslots.Add(QStringLiteral("%1-%2-time").arg(day).arg(slot), t.nStart);
                timeslots.Add(QStringLiteral("%1-%2-db").arg(day).arg(slot), t.nLevel);
            }
        timeslots.AppendTo(out);

        CGroupLines bypasses(CConfigValues::GroupBypasses);
        for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
        {
            const CBypassEntry& entry = d.m_Bypasses[i];
            const QString prefix = QString::number(i) + QLatin1Char('-');
            bypasses.Add(prefix + QStringLiteral("enabled"), Bool(!entry.IsDisabled()));
            // What a disabled entry still holds as its period must not make two equal
            // configurations differ.
            if (entry.IsDisabled())
                continue;
            // The full record holds the start point first and the end point RecordBytes behind it.
            uint8_t record[CBypassEntry::FullBytes];
            entry.ToFullRecord(record);
            // The repeat mark sits in the start's year and gets a line of its own.
            bypasses.Add(prefix + QStringLiteral("annualrepeat"),
                         Bool(entry.m_Start.year >= CBypassEntry::YearRepeats));
            bypasses.Add(prefix + QStringLiteral("start"), PointText(record));
            bypasses.Add(prefix + QStringLiteral("end"), PointText(record + CBypassText::RecordBytes));
        }
        bypasses.AppendTo(out);
    }
    return out;
}

QByteArray CConfigDigest::CanonicalText(const CLimiterDocument& Document, const CConfigFile::Device& Limiter)
{
    QByteArray text;
    for (const entry_t& e : Entries(Document, Limiter))
        text += e.strKey.toUtf8() + '=' + e.strValue.toUtf8() + '\n';
    return text;
}

QString CConfigDigest::Sha256(const CLimiterDocument& Document, const CConfigFile::Device& Limiter)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(CanonicalText(Document, Limiter), QCryptographicHash::Sha256).toHex());
}

QString CConfigDigest::Grouped(const QString& Hex)
{
    QStringList groups;
    // The 64 digits of a SHA-256 give eight groups. A text whose length is no multiple of eight
    // keeps its shorter last group, and an empty one stays empty.
    for (int i = 0; i < Hex.size(); i += 8)
        groups << Hex.mid(i, 8);
    return groups.join(QLatin1Char(' '));
}

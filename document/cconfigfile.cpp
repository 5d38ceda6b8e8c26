/*
 * Writes a limiter document as an INI configuration file and reads one back, working on texts in
 * memory with a thin layer of file handling around them. Save renders the document with SaveText,
 * takes a lock, merges the result into an existing file and replaces that file; Load reads the
 * bytes and hands them to LoadText. Both directions walk the table of CConfigValues for single
 * values and use fixed key patterns for timeslots and bypasses. While loading, the Readers share
 * one error text, and the caller's document is replaced at the very end if that text is still
 * empty.
 */
#include "cconfigfile.h"

#include "catomicfile.h"
#include "cbypasstext.h"
#include "cconfigvalues.h"
#include "cinifile.h"
#include "climiterdocument.h"
#include "climitermodel.h"
#include "csettinglist.h"
#include "csysteminfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QSysInfo>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace
{
const char* const GroupLimiter = CConfigValues::GroupLimiter;
const char* const GroupSoftpanel = CConfigValues::GroupSoftpanel;
const char* const GroupLiveMusic = CConfigValues::GroupLiveMusic;
const char* const GroupPeakLimiter = CConfigValues::GroupPeakLimiter;
const char* const GroupTimeslots = CConfigValues::GroupTimeslots;
const char* const GroupBypasses = CConfigValues::GroupBypasses;

// Values as the settings class rendered them: booleans as words, numbers as decimal text.
using Group = QMap<QString, QVariant>;

QString Key(const char* Key)
{
    return QLatin1String(Key);
}

// The calendar's key names are made once: every load looks up all of them.
// What is "time" or "db".
QString SlotKey(int Day, int Slot, const char* What)
{
    // Filled on the first call and shared by later ones. Each slot takes two neighbouring places,
    // the time at the even index and the level at the odd one.
    static const std::array<QString, CTimeslotTable::Days* CTimeslotTable::SlotsPerDay* 2> keys = []
    {
        std::array<QString, CTimeslotTable::Days * CTimeslotTable::SlotsPerDay * 2> k;
        // Undoes the index formula of the return below: with S slots a day, i = 2 * S + 1 gives i
        // / 2 = S, so day 1, slot 0 and an odd place, which is "1-0-db".
        for (int i = 0; i < static_cast<int>(k.size()); ++i)
            k[i] = QStringLiteral("%1-%2-%3")
                       .arg(i / 2 / CTimeslotTable::SlotsPerDay)
                       .arg(i / 2 % CTimeslotTable::SlotsPerDay)
                       .arg(QLatin1String(i % 2 ? "db" : "time"));
        return k;
    }();
    // Day and Slot must lie within the table, since the array does not check its index. A What
    // other than "db" selects the time key.
    return keys[(Day * CTimeslotTable::SlotsPerDay + Slot) * 2 + (qstrcmp(What, "db") == 0 ? 1 : 0)];
}

// What is "enabled", "annualrepeat", "start" or "end".
QString BypassKey(int Index, const char* What)
{
    // The position in this list is the key's place within an entry, both when the names are made
    // and when they are looked up.
    static const char* const whats[] = {"enabled", "annualrepeat", "start", "end"};
    constexpr int count = sizeof(whats) / sizeof(whats[0]);
    static const std::array<QString, CLimiterDocument::BypassCount* count> keys = []
    {
        std::array<QString, CLimiterDocument::BypassCount * count> k;
        for (int i = 0; i < static_cast<int>(k.size()); ++i)
            k[i] = QStringLiteral("%1-%2").arg(i / count).arg(QLatin1String(whats[i % count]));
        return k;
    }();
    int what = 0;
    // Stops at the last word at the latest, so a What that matches none of the others yields the
    // "end" key. Index 2 with "start" gives place 2 * 4 + 2 = 10, the key "2-start".
    while (what + 1 < count && qstrcmp(What, whats[what]) != 0)
        ++what;
    return keys[Index * count + what];
}

// The lock model's output levels travel 120 dB below what its fields show.
int OutputOffset(int Model)
{
    return CLimiterDocument::OutputOffsetDb(Model);
}

// Output levels keep one decimal in the fields; the offset must not add binary noise to the text.
double Tenths(double Value)
{
    // Adding 120 to a value such as -30.1 may leave a result a few bits away from 89.9; rounding
    // to tenths gives the double nearest to the decimal number again.
    return std::round(Value * 10.0) / 10.0;
}

// Callers that want no message pass null.
void SetError(QString* pError, const QString& Text)
{
    if (pError)
        *pError = Text;
}

// An empty stretch does not count as digits, which is how an empty text or a lone sign is refused.
// ASCII digits alone are accepted; digits of other scripts are not.
bool IsDigits(const QString& Text, int From, int To)
{
    if (From >= To)
        return false;
    for (int i = From; i < To; ++i)
        if (Text.at(i) < QLatin1Char('0') || Text.at(i) > QLatin1Char('9'))
            return false;
    return true;
}

// Skips one sign at most, so the second sign of "--5" fails as a digit later.
int SignLength(const QString& Text)
{
    return Text.startsWith(QLatin1Char('-')) || Text.startsWith(QLatin1Char('+')) ? 1 : 0;
}

// A decimal integer of any length, held to Lowest..Highest: never wrapped, never 0 for being long.
bool ParseInt(const QString& Text, int Lowest, int Highest, int& Value)
{
    const int sign = SignLength(Text);
    if (!IsDigits(Text, sign, Text.size()))
        return false;
    const bool negative = Text.startsWith(QLatin1Char('-'));
    qint64 magnitude = 0;
    // Stops as soon as the number is beyond int, so the 64-bit value cannot overflow however long
    // the text is. With limits 0 to 50, "99999999999" stops at 9999999999 and is then held to 50.
    for (int i = sign; i < Text.size() && magnitude <= std::numeric_limits<int>::max(); ++i)
        magnitude = magnitude * 10 + (Text.at(i).unicode() - '0');
    const qint64 value = negative ? -magnitude : magnitude;
    // Limiting happens in 64 bits, before the cast, so the cast cannot change the number. Value
    // stays untouched when the text is refused above.
    Value = static_cast<int>(std::min<qint64>(std::max<qint64>(value, Lowest), Highest));
    return true;
}

// A decimal number ("-12.5", "1e+21"; no "nan" or "inf"), held to Lowest..Highest
// when Lowest < Highest; one too large for a double counts as the nearest limit.
bool ParseDouble(const QString& Text, double Lowest, double Highest, double& Value)
{
    int i = SignLength(Text);
    const int mantissa = i;
    while (i < Text.size() && Text.at(i) >= QLatin1Char('0') && Text.at(i) <= QLatin1Char('9'))
        ++i;
    int digits = i - mantissa;
    if (i < Text.size() && Text.at(i) == QLatin1Char('.'))
    {
        const int fraction = ++i;
        while (i < Text.size() && Text.at(i) >= QLatin1Char('0') && Text.at(i) <= QLatin1Char('9'))
            ++i;
        digits += i - fraction;
    }
    if (digits == 0)
        return false;
    if (i < Text.size() && (Text.at(i) == QLatin1Char('e') || Text.at(i) == QLatin1Char('E')))
    {
        // An exponent needs at least one digit after its optional sign, so "1e" and "1e+" are
        // refused.
        ++i;
        if (i < Text.size() && (Text.at(i) == QLatin1Char('-') || Text.at(i) == QLatin1Char('+')))
            ++i;
        if (!IsDigits(Text, i, Text.size()))
            return false;
        i = Text.size();
    }
    // Anything left over, such as a unit, a second point or a trailing space, makes the whole text
    // invalid.
    if (i != Text.size())
        return false;
    bool ok = false;
    double value = Text.toDouble(&ok);
    // Out of range: infinity (held below) or an underflow to 0.
    if (!ok && !std::isinf(value))
        value = 0.0;
    // Equal limits, the default in Reader::Double, mean no limits. An infinite value then becomes
    // the largest finite double of its sign, so later arithmetic does not meet infinity.
    if (Lowest < Highest)
        value = std::min(std::max(value, Lowest), Highest);
    else if (std::isinf(value))
        value = value > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    Value = value;
    return true;
}

// The words count in any letter case. Other texts, the empty one included, are refused and leave
// Value as it was, which MissingKeys relies on.
bool ParseBool(const QString& Text, bool& Value)
{
    if (Text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || Text == QLatin1String("1"))
        Value = true;
    else if (Text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || Text == QLatin1String("0"))
        Value = false;
    else
        return false;
    return true;
}

// A text from the file as a message shows it: escaped as in the file (no
// control characters reach a terminal), in quotes, cut after 40 characters.
QString Shown(const QString& Text)
{
    // The text is cut before it is escaped, so the cut cannot fall inside an escape sequence.
    // Quotes that the escaping added are taken off, as the return line puts its own pair around
    // the text.
    const QByteArray escaped = CIniFile::Escaped(Text.left(40));
    const QString shown =
        QString::fromLatin1(escaped.startsWith('"') ? escaped.mid(1, escaped.size() - 2) : escaped);
    return QStringLiteral("\"%1%2\"").arg(shown, Text.size() > 40 ? QStringLiteral("...") : QString());
}

// The keys of one group, with the default of a missing key. The first key that
// is present but does not read is kept in the shared error, and every later
// read only gives its default.
struct Reader
{
    // The file and the error are references and must outlive the reader. LoadText makes several
    // readers on the same error, so a failure in one group also stops the reading of the next.
    const CIniFile& file;
    QString group;
    QString& error;

    bool Has(const QString& K) const { return file.Contains(group, K); }
    QString Name(const QString& K) const { return group + QLatin1Char('/') + K; }

    // The key's text when it is present and no error came before.
    bool Text(const QString& K, QString& Value) const
    {
        // False has two meanings, key absent or reading failed; the error text tells them apart,
        // which is why the callers look at it before they return a value.
        if (!error.isEmpty() || !Has(K))
            return false;
        if (!file.IsReadable(group, K))
        {
            error = QStringLiteral("%1 holds no plain text").arg(Name(K));
            return false;
        }
        Value = file.Value(group, K);
        return true;
    }
    // Returns false so that a caller could pass the refusal on. It can be const because the error
    // text lives outside the reader.
    bool Refuse(const QString& K, const QString& Value, const char* What) const
    {
        error = QStringLiteral("%1: %2 is %3").arg(Name(K), Shown(Value), QLatin1String(What));
        return false;
    }
    int Int(const QString& K, int Default, int Lowest, int Highest) const
    {
        QString text;
        int value = Default;
        // A missing key skips the parsing, so the default is returned as given and is not held to
        // the limits.
        if (Text(K, text) && !ParseInt(text, Lowest, Highest, value))
            Refuse(K, text, "no whole number");
        // Also covers an error from an earlier key, in which case this key was not looked at.
        return error.isEmpty() ? value : Default;
    }
    double Double(const QString& K, double Default, double Lowest = 0.0, double Highest = 0.0) const
    {
        QString text;
        double value = Default;
        if (Text(K, text) && !ParseDouble(text, Lowest, Highest, value))
            Refuse(K, text, "no decimal number");
        return error.isEmpty() ? value : Default;
    }
    bool Bool(const QString& K, bool Default) const
    {
        QString text;
        bool value = Default;
        if (Text(K, text) && !ParseBool(text, value))
            Refuse(K, text, "neither true nor false");
        return error.isEmpty() ? value : Default;
    }
    // A whole number held to Lowest..Highest; a value held there is named in Adjusted.
    int Held(const QString& K, int Default, int Highest, const char* Unit,
             QVector<CConfigFile::Loaded::Adjusted>& Adjusted) const
    {
        QString text;
        int value = Default;
        if (!Text(K, text))
            return Default;
        // Parsed with limits far wider than the real ones, so that a value outside 0 to Highest is
        // still seen as such and can be reported instead of being limited silently.
        if (!ParseInt(text, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2, value))
        {
            Refuse(K, text, "no whole number");
            return Default;
        }
        const int lowest = 0;
        if (value < lowest || value > Highest)
        {
            // With Highest at 100, "150" is held to 100 and "-5" to 0. The entry keeps the file's
            // own text next to the held value, for the message to the user.
            const int held = std::max(lowest, std::min(Highest, value));
            Adjusted.append({Name(K), text, QString::number(held),
                             QStringLiteral("%1 %2 lies outside %3 to %4%5")
                                 .arg(Name(K), Shown(text))
                                 .arg(lowest)
                                 .arg(Highest)
                                 .arg(*Unit ? QLatin1Char(' ') + QLatin1String(Unit) : QString())});
            value = held;
        }
        return value;
    }
    // A date-and-time text that must be there: an enabled bypass entry's start or end.
    void Point(const QString& K, uint8_t Record[CBypassText::RecordBytes]) const
    {
        QString text;
        if (!error.isEmpty())
            return;
        // Unlike the other reads there is no default: an enabled entry without its start or end is
        // an error. Record is left as it was when an error came before or the key is missing.
        if (!Has(K))
            error = QStringLiteral("%1 is missing for an enabled bypass entry").arg(Name(K));
        else if (Text(K, text) && !CBypassText::ToRecord(text, Record))
            Refuse(K, text, "no date and time (yy-MM-dd_hh:mm)");
    }
};

using Adjustments = QVector<CConfigFile::Loaded::Adjusted>;

QString Number(double Value)
{
    return QString::number(Value);
}

// One row of CConfigValues from its group into the document. A number beyond
// its limits is held to them and named; a weighting filter without a list
// entry leaves the one held before.
void ReadValue(const Reader& G, const CConfigValues::Value& V, int Model, CLimiterDocument& D,
               Adjustments& Adjusted)
{
    const QString key = QLatin1String(V.key);
    // The document holds output levels as the fields show them, the file holds them lower by this
    // offset. It is 0 for values that are not output levels.
    const int offset = V.outputLevel ? OutputOffset(Model) : 0;
    if (V.kind == CConfigValues::Boolean)
    {
        // Booleans have no range, so they are stored at once and cannot be adjusted.
        V.set(D, G.Bool(key, V.defaultValue != 0) ? 1 : 0);
        return;
    }
    const bool present = G.Has(key);
    double shown = 0;
    // Half the range of int leaves room for adding the offset without overflow. The default is in
    // the file's units too, so a missing key gets the offset as well.
    if (V.kind == CConfigValues::Whole)
        shown = G.Int(key, static_cast<int>(V.defaultValue), std::numeric_limits<int>::min() / 2,
                      std::numeric_limits<int>::max() / 2) +
                offset;
    else
    {
        const double value = G.Double(key, V.defaultValue);
        // Rounded just where an offset was added; other decimals keep the precision the file gives
        // them.
        shown = offset != 0 ? Tenths(value + offset) : value;
    }
    double lowest = 0;
    double highest = 0;
    // A default used for a missing key is not checked. Range is handed the document as filled so
    // far, and its limits are in shown units, so they are compared with the shown value.
    if (present && G.error.isEmpty() && V.Range(D, Model, lowest, highest) &&
        (shown < lowest || shown > highest))
    {
        // The reason speaks in the file's units. With an offset of 120 and shown limits of 30 to
        // 130, a file value of -100 is shown as 20 and held at 30, and the message names the range
        // -90 to 10.
        const QString unit = *V.unit ? QLatin1Char(' ') + QLatin1String(V.unit) : QString();
        const QString reason = QStringLiteral("%1 %2 lies outside %3 to %4%5")
                                   .arg(V.Name(), Shown(G.file.Value(G.group, key)), Number(lowest - offset),
                                        Number(highest - offset), unit);
        if (V.setting != SETTING_WEIGHTING_FILTER)
            V.set(D, std::max(lowest, std::min(highest, shown)));
        // FileText reads the value back from the document, so this has to follow the set above to
        // name what is really held.
        Adjusted.append({V.Name(), G.file.Value(G.group, key), V.FileText(D, Model), reason});
        return;
    }
    V.set(D, shown);
}

// A range pair whose maximum is not RangeGap above its minimum is held as its
// two fields would hold it, and both keys are named.
void CheckPair(const CIniFile& File, const QString& Prefix, int Lowest, int Highest, int Offset, int& Minimum,
               int& Maximum, Adjustments& Adjusted)
{
    // Works on the values as ReadValue left them, each already within its own limits; here their
    // distance is checked. A gap of exactly RangeGap is enough.
    if (Maximum - Minimum >= CLimiterDocument::RangeGap)
        return;
    const QString group = QLatin1String(GroupLimiter);
    const QString minKey = Prefix + QStringLiteral("min");
    const QString maxKey = Prefix + QStringLiteral("max");
    // Built before LimitPair changes the two numbers, so that it names the pair that was refused.
    // The offset turns the shown levels back into those of the file.
    const QString reason =
        QStringLiteral("%1/%2 %3 and %1/%4 %5 give no range: the maximum must lie at least %6 dB above the "
                       "minimum")
            .arg(group, minKey)
            .arg(Minimum - Offset)
            .arg(maxKey)
            .arg(Maximum - Offset)
            .arg(CLimiterDocument::RangeGap);
    // Changes both numbers in place, and with them the fields of the document that the caller
    // passed in.
    CLimiterDocument::LimitPair(Minimum, Maximum, Lowest, Highest);
    Adjusted.append({group + QLatin1Char('/') + minKey, File.Value(group, minKey),
                     QString::number(Minimum - Offset), reason});
    // Both entries carry the same reason; AdjustedText later shows it once.
    Adjusted.append({group + QLatin1Char('/') + maxKey, File.Value(group, maxKey),
                     QString::number(Maximum - Offset), reason});
}

// The keys a file of this model must hold and does not, "Group/key", in the
// order this tool writes them (so a file cut short names where it was cut):
// every key of a group that is present, and the groups the model implies.
QStringList MissingKeys(const CIniFile& File, int FileModel)
{
    QStringList missing;
    const auto need = [&](const char* GroupName, const QString& KeyName)
    {
        if (!File.Contains(QLatin1String(GroupName), KeyName))
            missing << QLatin1String(GroupName) + QLatin1Char('/') + KeyName;
    };
    const QStringList present = File.Groups();
    // A group that is present must be complete even if the model does not ask for it; an absent
    // one is missed just when the model implies it.
    const auto required = [&](const char* GroupName, bool ByModel)
    { return ByModel || present.contains(QLatin1String(GroupName)); };
    need(GroupLimiter, Key("model"));
    // The comparisons with GroupLimiter and GroupLiveMusic compare pointers, which works because
    // the list is made of those same constants. Softpanel and peak limiter groups are not implied
    // by any model here, so a file may leave them out whole.
    for (const char* group : {GroupLimiter, GroupSoftpanel, GroupLiveMusic, GroupPeakLimiter})
        if (required(group, group == GroupLimiter ||
                                (group == GroupLiveMusic && CLimiterModel::HasLiveMusicSettings(FileModel))))
            for (const CConfigValues::Value& v : CConfigValues::All())
                if (qstrcmp(v.group, group) == 0)
                    need(group, QLatin1String(v.key));
    // The model named in the file counts here, not the one of the limiter that is to receive the
    // settings.
    const bool calendar = CLimiterModel::HasCalendar(FileModel);
    if (required(GroupTimeslots, calendar))
        for (int day = 0; day < CTimeslotTable::Days; ++day)
            for (int slot = 0; slot < CTimeslotTable::SlotsPerDay; ++slot)
            {
                need(GroupTimeslots, SlotKey(day, slot, "time"));
                need(GroupTimeslots, SlotKey(day, slot, "db"));
            }
    if (required(GroupBypasses, calendar))
        for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
        {
            need(GroupBypasses, BypassKey(i, "enabled"));
            // Stays false when the "enabled" key is missing or does not parse, and then no further
            // key of this entry is asked for. A missing start or end is reported by Reader::Point
            // while the entry is read.
            bool enabled = false;
            // An entry that is enabled carries its period; the values were read before.
            if (ParseBool(File.Value(QLatin1String(GroupBypasses), BypassKey(i, "enabled")), enabled) &&
                enabled)
                need(GroupBypasses, BypassKey(i, "annualrepeat"));
        }
    // Sorted as whole "Group/key" texts, so the first one, which the message names, does not
    // depend on the order of the checks above.
    std::sort(missing.begin(), missing.end());
    return missing;
}

// Reads a file of at most MaxFileBytes.
bool ReadFile(const QString& FileName, QByteArray& Text, QString* pError)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
    {
        SetError(pError, QStringLiteral("%1 cannot be read: %2").arg(FileName, file.errorString()));
        return false;
    }
    // Asking for one byte more than allowed tells a file of exactly the limit, which is accepted,
    // from a larger one without reading all of the latter.
    Text = file.read(CConfigFile::MaxFileBytes + 1);
    if (Text.size() > CConfigFile::MaxFileBytes)
    {
        SetError(pError, QStringLiteral("%1 is too large for a configuration file").arg(FileName));
        return false;
    }
    return true;
}

// Host named in a lock file that QLockFile wrote: process id, program, host.
QString LockHost(const QString& LockName)
{
    // The host is on the third line. An unreadable or shorter lock file gives an empty text, which
    // Save treats as no sign of another computer.
    QFile file(LockName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QList<QByteArray> lines = file.read(4096).split('\n');
    return lines.size() > 2 ? QString::fromUtf8(lines.at(2)).trimmed() : QString();
}
} // namespace

CConfigFile::Device CConfigFile::Device::Of(const CSystemInfo& Info)
{
    Device d;
    d.model = Info.Model();
    d.softwareVersion = Info.SoftwareVersionByte();
    d.features = Info.Features();
    return d;
}

QString CConfigFile::WithExtension(const QString& FileName)
{
    // Only the file's own name counts: a folder such as "venues.vrk/" names no extension.
    const QString name = FileName.mid(FileName.lastIndexOf(QLatin1Char('/')) + 1);
    // The extension counts wherever it stands in the name and in any letter case, so a name that
    // holds it in the middle is not extended either.
    if (name.contains(QLatin1String(Extension), Qt::CaseInsensitive))
        return FileName;
    return FileName + QLatin1String(Extension);
}

// The name as given wins over the completed one. If neither is a file, the given name comes back,
// so that a message shows what the user entered.
QString CConfigFile::ExistingName(const QString& FileName)
{
    if (QFileInfo(FileName).isFile())
        return FileName;
    const QString completed = WithExtension(FileName);
    return QFileInfo(completed).isFile() ? completed : FileName;
}

// Builds the new file content in memory. Existing is the present content, empty for a new file,
// and Text is set when the result is Ok. The index put into pInvalidBypass counts from 0, while
// the message counts from 1.
CConfigFile::Status CConfigFile::SaveText(const CLimiterDocument& Document, const Device& Limiter,
                                          const QByteArray& Existing, QByteArray& Text, QString* pError,
                                          int* pInvalidBypass, const CSavingRecord* pSaving)
{
    const CLimiterDocument& d = Document;

    Group limiter;
    limiter[Key("model")] = CLimiterModel::Name(Limiter.model);
    Group softpanel;
    Group vrk3;
    Group peak;
    for (const CConfigValues::Value& v : CConfigValues::All())
    {
        // Stays null for a group this limiter does not have. Such keys are then not written, and
        // those an existing file already holds remain as they are.
        Group* pGroup = nullptr;
        if (qstrcmp(v.group, GroupLimiter) == 0)
            pGroup = &limiter;
        else if (qstrcmp(v.group, GroupSoftpanel) == 0 && Limiter.HasSoftpanel())
            pGroup = &softpanel;
        else if (qstrcmp(v.group, GroupLiveMusic) == 0 && Limiter.HasLiveMusicSettings())
            pGroup = &vrk3;
        else if (qstrcmp(v.group, GroupPeakLimiter) == 0 && Limiter.HasPeakLimiter())
            pGroup = &peak;
        if (pGroup)
            (*pGroup)[QLatin1String(v.key)] = v.FileText(d, Limiter.model);
    }

    Group timeslots;
    Group bypasses;
    if (Limiter.HasCalendar())
    {
        for (int day = 0; day < CTimeslotTable::Days; ++day)
            for (int slot = 0; slot < CTimeslotTable::SlotsPerDay; ++slot)
            {
                const timeslot_t t = d.m_Timeslots.Slot(day, slot);
                timeslots[SlotKey(day, slot, "time")] = t.nStart;
                // The cast makes the variant hold the level as an unsigned number, which
                // toString() later renders in decimal digits.
                timeslots[SlotKey(day, slot, "db")] = static_cast<unsigned>(t.nLevel);
            }
        for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
        {
            const CBypassEntry& entry = d.m_Bypasses[i];
            const bool enabled = !entry.IsDisabled();
            bypasses[BypassKey(i, "enabled")] = enabled;
            // Just the "enabled" key is written for a disabled entry. An older start and end in
            // the file may stay behind; LoadText does not read them while the entry is disabled.
            if (!enabled)
                continue;
            // Holds both points, although it is named for the first: the end begins RecordBytes
            // further on.
            uint8_t start[CBypassEntry::FullBytes];
            entry.ToFullRecord(start);
            const uint8_t* end = start + CBypassText::RecordBytes;
            const QString startText = CBypassText::FromRecord(start);
            const QString endText = CBypassText::FromRecord(end);
            QString why;
            // An entry can fail in two ways: its own check refuses it, or one of its points has no
            // text form. In the second case there is no reason to add and the message ends after
            // "is not valid".
            if (!entry.CheckRecord(true, &why) || startText.isEmpty() || endText.isEmpty())
            {
                // Nothing is written: a file must not hold an entry that cannot load back.
                if (pInvalidBypass)
                    *pInvalidBypass = i;
                SetError(pError, QStringLiteral("bypass %1 is not valid%2")
                                     .arg(i + 1)
                                     .arg(why.isEmpty() ? QString() : QStringLiteral(": ") + why));
                return InvalidBypass;
            }
            // The text has two digits for the year, so a year above 99 serves as the mark for
            // annual repeat. The file keeps the mark as its own key, and LoadText puts it back
            // into the start's year.
            bypasses[BypassKey(i, "annualrepeat")] = entry.m_Start.year > 99;
            bypasses[BypassKey(i, "start")] = startText;
            bypasses[BypassKey(i, "end")] = endText;
        }
    }

    // Merging keeps what the file holds besides these keys; a file that does
    // not read as a configuration file would lose its content.
    CIniFile file;
    QString why;
    // Empty content has to parse, since Save passes it for a new file and for its first check.
    if (!file.Parse(Existing, &why))
    {
        SetError(pError, QStringLiteral("it is no configuration file: %1").arg(why));
        return Refused;
    }
    if (!file.CommentLines().isEmpty())
    {
        SetError(pError, QStringLiteral("line %1 holds a comment, which saving would drop")
                             .arg(file.CommentLines().first()));
        return Refused;
    }
    // Another program's INI file would parse as well; the missing model keeps these keys from
    // being mixed into it. An empty file is accepted and filled like a new one.
    if (!file.IsEmpty() && !file.Contains(QLatin1String(GroupLimiter), Key("model")))
    {
        SetError(pError, QStringLiteral("it is no configuration file: it has no Limiter/model"));
        return Refused;
    }

    // Holds references to the maps above, without copying them. A map left empty because the
    // limiter lacks that group writes nothing.
    const struct
    {
        const char* name;
        const Group& group;
    } groups[] = {{GroupLimiter, limiter},  {GroupSoftpanel, softpanel}, {GroupLiveMusic, vrk3},
                  {GroupPeakLimiter, peak}, {GroupTimeslots, timeslots}, {GroupBypasses, bypasses}};
    for (const auto& g : groups)
        for (auto it = g.group.constBegin(); it != g.group.constEnd(); ++it)
            file.SetValue(QLatin1String(g.name), it.key(), it.value().toString());
    // Comes after the merge, so the details of this saving replace those that the existing file
    // brought along.
    if (pSaving)
        pSaving->WriteInto(file);
    Text = file.ToText();
    return Ok;
}

QString CConfigFile::Loaded::AdjustedText() const
{
    QStringList reasons;
    // CheckPair enters one reason for two keys; repeating it would show the user the same sentence
    // twice. The order of first appearance is kept.
    for (const Adjusted& a : adjusted)
        if (!reasons.contains(a.reason))
            reasons << a.reason;
    return reasons.join(QStringLiteral("; "));
}

// Checks come first, then the lock, then reading, merging and writing under that lock. Each
// failure before the final write returns without having changed the configuration file.
CConfigFile::Status CConfigFile::Save(const QString& FileName, const CLimiterDocument& Document,
                                      const Device& Limiter, QString* pError, int* pInvalidBypass,
                                      const CSavingRecord* pSaving)
{
    // The bypass entries are checked before the file is looked at.
    QByteArray text;
    // Made without the existing content. If there is no file yet, this text is what gets written;
    // otherwise the second call to SaveText replaces it.
    Status status = SaveText(Document, Limiter, QByteArray(), text, pError, pInvalidBypass, pSaving);
    if (status != Ok)
        return status;

    const QFileInfo info(FileName);
    const QString folder = info.absolutePath();
    // Checked ahead of the lock, because the lock file lies in the same folder and would fail with
    // a less helpful message.
    if (!QFileInfo(folder).isDir())
    {
        SetError(pError, QStringLiteral("%1 cannot be written: the folder %2 does not exist")
                             .arg(FileName, QDir::toNativeSeparators(folder)));
        return WriteFailed;
    }
    // A link another user could have planted is refused before anything is read or locked.
    QString target;
    if (!CAtomicFile::Target(FileName, target, pError))
        return Refused;
    // A folder or device of that name exists but cannot be replaced by a file.
    if (info.exists() && !info.isFile())
    {
        SetError(pError, QStringLiteral("%1 cannot be written: it is no file").arg(FileName));
        return WriteFailed;
    }

    // The lock that the settings class took too: a program saving the same file waits for it.
    const QString lockName = FileName + QStringLiteral(".lock");
    // Released when the function returns, so reading the old content, merging and renaming all
    // happen while it is held.
    QLockFile lock(lockName);
    // Tried without waiting first, so that a lock left by another computer is reported at once and
    // not after the full waiting time.
    if (!lock.tryLock(0))
    {
        const QString host = LockHost(lockName);
        // A lock from another computer cannot be checked for life; it would block until it grows stale.
        if (lock.error() == QLockFile::LockFailedError && !host.isEmpty() &&
            host != QSysInfo::machineHostName())
        {
            SetError(pError, QStringLiteral("%1 is being saved on the computer %2 (its lock %3 is there); "
                                            "delete the lock if no program there is saving it")
                                 .arg(FileName, host, lockName));
            return WriteFailed;
        }
        // Waiting up to five seconds helps only if someone else holds the lock. Other errors, such
        // as a folder without write permission, would not go away and are reported directly.
        if (lock.error() != QLockFile::LockFailedError || !lock.tryLock(5000))
        {
            SetError(
                pError,
                lock.error() == QLockFile::LockFailedError
                    ? QStringLiteral("%1 is being saved by another program (its lock %2 is there)")
                          .arg(FileName, lockName)
                    : QStringLiteral("%1 cannot be written: no lock %2 can be made").arg(FileName, lockName));
            return WriteFailed;
        }
    }

    if (info.exists())
    {
        QByteArray existing;
        QString why;
        if (!ReadFile(FileName, existing, &why))
        {
            SetError(pError, QStringLiteral("%1 is left as it was: %2").arg(FileName, why));
            return Refused;
        }
        // The message goes into a separate text so that it can be prefixed with the file name and
        // the assurance that the file is unchanged.
        status = SaveText(Document, Limiter, existing, text, &why, pInvalidBypass, pSaving);
        if (status != Ok)
        {
            SetError(pError, QStringLiteral("%1 is left as it was: %2").arg(FileName, why));
            return status;
        }
    }

    // Written to a new file and renamed over the old one (its link's target for a link):
    // a file that cannot be written whole stays as it was.
    if (!CAtomicFile::Write(FileName, text, pError))
        return WriteFailed;
    return Ok;
}

// Gives the model's name as the file spells it, without checking that it is a known one. A
// missing, unreadable or unparsable file gives an empty text, the same as a file without the key.
QString CConfigFile::ModelOf(const QString& FileName)
{
    const QString name = ExistingName(FileName);
    if (!QFileInfo(name).isFile())
        return QString();
    QByteArray text;
    CIniFile file;
    if (!ReadFile(name, text, nullptr) || !file.Parse(text))
        return QString();
    return file.Value(QLatin1String(GroupLimiter), Key("model"));
}

// Adds the file name to the messages of LoadText, which knows nothing of files. Document and
// pLoaded are left alone unless the result is Ok.
CConfigFile::Status CConfigFile::Load(const QString& FileName, const Device& Limiter,
                                      CLimiterDocument& Document, Loaded* pLoaded, QString* pError)
{
    const QString name = ExistingName(FileName);
    const QFileInfo info(name);
    if (!info.isFile())
    {
        SetError(pError, QStringLiteral("%1 %2").arg(name, info.exists() ? QStringLiteral("is no file")
                                                                         : QStringLiteral("does not exist")));
        return InvalidFile;
    }
    QByteArray text;
    // ReadFile names the file in its message itself, so nothing is added here.
    if (!ReadFile(name, text, pError))
        return InvalidFile;
    QString why;
    const Status status = LoadText(text, Limiter, Document, pLoaded, &why);
    const QString theFile = QStringLiteral("the file ");
    // A message that starts with "the file " has these words replaced by the name: "club is
    // incomplete: ...". Others follow the name after a colon: "club: it names no limiter model
    // ...".
    if (status != Ok)
        SetError(pError, why.startsWith(theFile) ? name + QLatin1Char(' ') + why.mid(theFile.size())
                                                 : QStringLiteral("%1: %2").arg(name, why));
    return status;
}

// Two models play a part. The file's decides whether live music settings and calendar are read, as
// it tells what the file should hold; the limiter's decides about softpanel and peak limiter and
// sets the limits and the output offset.
CConfigFile::Status CConfigFile::LoadText(const QByteArray& Text, const Device& Limiter,
                                          CLimiterDocument& Document, Loaded* pLoaded, QString* pError)
{
    CIniFile file;
    QString error;
    if (!file.Parse(Text, &error))
    {
        SetError(pError, error);
        return InvalidFile;
    }

    const Reader limiter{file, QLatin1String(GroupLimiter), error};
    const QString modelName = file.Value(limiter.group, Key("model"));
    const int fileModel = CLimiterModel::CodeForName(modelName);
    // Without a known model it is unclear which groups the file must hold, so nothing more is
    // read. An absent name and an unknown one get different messages.
    if (fileModel < 0)
    {
        SetError(pError, modelName.isEmpty()
                             ? QStringLiteral("it names no limiter model (Limiter/model)")
                             : QStringLiteral("it names the unknown model %1").arg(Shown(modelName)));
        return InvalidFile;
    }

    // Filled into a copy: a key that does not read leaves the document as it was.
    CLimiterDocument d = Document;
    const int model = Limiter.model;
    Loaded loaded;
    loaded.saved = CSavingRecord::ReadFrom(file);
    // Reads the rows of one group in the order of the table. Errors are not checked after each
    // call, because the shared error turns later reads into defaults and is examined once at the
    // end.
    const auto readGroup = [&](const char* GroupName)
    {
        const Reader g{file, QLatin1String(GroupName), error};
        for (const CConfigValues::Value& v : CConfigValues::All())
            if (qstrcmp(v.group, GroupName) == 0)
                ReadValue(g, v, model, d, loaded.adjusted);
    };

    readGroup(GroupLimiter);
    // Has to follow the reading of the group, since both ends of a range must be in the copy
    // before their distance can be judged.
    CheckPair(file, QStringLiteral("thresholdrange"), CLimiterDocument::ThresholdRangeLowest,
              CLimiterDocument::ThresholdRangeHighest, 0, d.m_nThresholdRangeMin, d.m_nThresholdRangeMax,
              loaded.adjusted);
    // These limits and values are in shown units; the offset is passed along for the messages,
    // which use those of the file.
    CheckPair(file, QStringLiteral("outputrange"), CLimiterDocument::OutputRangeLowestFor(model),
              CLimiterDocument::OutputRangeHighestFor(model), OutputOffset(model), d.m_nOutputRangeMin,
              d.m_nOutputRangeMax, loaded.adjusted);

    // The flags in loaded tell the caller which parts came from the file. Parts without a flag
    // keep what the document held before.
    if (Limiter.HasSoftpanel())
    {
        readGroup(GroupSoftpanel);
        loaded.softpanel = true;
    }
    if (Limiter.HasPeakLimiter())
    {
        readGroup(GroupPeakLimiter);
        loaded.peakLimiter = true;
    }
    if (CLimiterModel::HasLiveMusicSettings(fileModel))
    {
        readGroup(GroupLiveMusic);
        loaded.liveMusicSettings = true;
    }

    if (CLimiterModel::HasCalendar(fileModel))
    {
        const Reader week{file, QLatin1String(GroupTimeslots), error};
        // The whole week is set anew; a slot without keys becomes time 0 and level 0 here, and the
        // missing keys are then reported by MissingKeys.
        for (int day = 0; day < CTimeslotTable::Days; ++day)
            for (int slot = 0; slot < CTimeslotTable::SlotsPerDay; ++slot)
                d.m_Timeslots.SetSlot(
                    day, slot,
                    week.Held(SlotKey(day, slot, "time"), 0, CTimeslotTable::MinutesPerDay, "min",
                              loaded.adjusted),
                    week.Held(SlotKey(day, slot, "db"), 0, CTimeslotTable::MaxLevel, "", loaded.adjusted));

        const Reader bypasses{file, QLatin1String(GroupBypasses), error};
        for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
        {
            // Starting from a disabled entry makes sure that a bypass the document held before
            // does not survive when the file has it switched off.
            CBypassEntry entry = CBypassEntry::Disabled();
            if (bypasses.Bool(BypassKey(i, "enabled"), false))
            {
                // Cleared first because Point leaves its half unfilled after an error. Such an
                // entry is still built, but the error discards the whole copy.
                uint8_t record[CBypassEntry::FullBytes] = {};
                bypasses.Point(BypassKey(i, "start"), record);
                bypasses.Point(BypassKey(i, "end"), record + CBypassText::RecordBytes);
                if (bypasses.Bool(BypassKey(i, "annualrepeat"), false))
                    record[4] = CBypassEntry::YearRepeats;
                entry = CBypassEntry::FromFullRecord(record);
            }
            d.m_Bypasses[i] = entry;
        }
        loaded.calendar = true;
    }

    // Completeness is checked last, so a value that does not read is reported ahead of missing
    // keys. Five missing keys give the first one's name "and 4 more keys".
    if (error.isEmpty())
    {
        const QStringList missing = MissingKeys(file, fileModel);
        if (missing.size() == 1)
            error = QStringLiteral("the file is incomplete: %1 is missing").arg(missing.first());
        else if (!missing.isEmpty())
            error = QStringLiteral("the file is incomplete: %1 and %2 more keys are missing")
                        .arg(missing.first())
                        .arg(missing.size() - 1);
    }
    if (!error.isEmpty())
    {
        SetError(pError, error);
        return InvalidFile;
    }
    // The single place where the caller's document changes, reached when all keys read and none is
    // missing. Values held to their limits do not prevent this; they are passed on in pLoaded.
    Document = d;
    if (pLoaded)
        *pLoaded = loaded;
    return Ok;
}

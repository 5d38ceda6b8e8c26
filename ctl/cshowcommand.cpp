/*
 * Reads everything the limiter holds into one JSON object and prints that object either as JSON or
 * as text. ReadAll talks to the device and fills the object, and Run adds the notice of a store
 * cut short. PrintText then works from the object, except for the settings, which PrintSettings
 * takes from m_Document and the two members ReadAll sets beside it. Both outputs thus come from
 * the same single readout, and the printing needs no device access, so Run detaches the session
 * first.
 */
#include "cshowcommand.h"

#include "calinfo.h"
#include "cbypassentry.h"
#include "cbypasstext.h"
#include "cconfigdigest.h"
#include "cconfigrows.h"
#include "climitermodel.h"
#include "climitertransfer.h"
#include "clocaletext.h"
#include "csettinglist.h"
#include "csysteminfo.h"
#include "ctimeslottable.h"
#include "cusbhidpipe.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace
{
// Date and time in the JSON (the limiter keeps whole minutes).
const char* const kJsonDateTime = "yyyy-MM-ddThh:mm";

// An invalid date becomes JSON null, which PrintText turns into "not set" or "never".
QJsonValue DateTimeValue(const QDateTime& dateTime)
{
    // A limiter that never received user data answers with a date that does not exist.
    return dateTime.isValid() ? QJsonValue(dateTime.toString(QLatin1String(kJsonDateTime))) : QJsonValue();
}

// Gives the raw numbers of one setting for the JSON; the text output takes its settings from
// CConfigRows instead.
QJsonObject SettingObject(int index, const setting_t& entry)
{
    QJsonObject o;
    o[QStringLiteral("index")] = index;
    o[QStringLiteral("type")] = entry.Type();
    // One-byte types carry their value in byte 0; two-byte values are signed like their limits.
    o[QStringLiteral("value")] =
        entry.IsTwoByte() ? static_cast<int>(entry.SignedValue()) : static_cast<int>(entry.descriptor[0]);
    o[QStringLiteral("min")] = entry.Minimum();
    o[QStringLiteral("max")] = entry.Maximum();
    // Only the two range settings carry a lower and an upper bound besides their limits, and only
    // in the two-byte form; for the others the two keys are absent.
    if ((index == SETTING_THRESHOLD_RANGE || index == SETTING_OUTPUT_RANGE) && entry.IsTwoByte())
    {
        o[QStringLiteral("lower")] = entry.LowerBound();
        o[QStringLiteral("upper")] = entry.UpperBound();
    }
    o[QStringLiteral("name")] = entry.name;
    return o;
}

// A bypass entry as the configuration file holds it: enabled, every year, and
// the start and end texts (empty for a disabled entry). A date-only entry gets
// the times 00:59 that the bypass editor gives it.
QJsonObject BypassObject(const CBypassEntry& entry, bool fullFormat)
{
    // The full record holds two points of RecordBytes each, the start first and the end right
    // behind it, so both can be changed in place before they become text.
    uint8_t record[CBypassEntry::FullBytes];
    entry.ToFullRecord(record);
    uint8_t* start = record;
    uint8_t* end = record + CBypassText::RecordBytes;
    if (!fullFormat)
        for (uint8_t* point : {start, end})
        {
            point[0] = 59;
            point[1] = 0;
        }
    const bool enabled = !entry.IsDisabled();
    QJsonObject o;
    o[QStringLiteral("enabled")] = enabled;
    // The year of a disabled entry says nothing about repeating, so such an entry is never
    // reported as annual.
    o[QStringLiteral("annual")] = enabled && entry.m_Start.year >= CBypassEntry::YearRepeats;
    o[QStringLiteral("start")] = enabled ? CBypassText::FromRecord(start) : QString();
    o[QStringLiteral("end")] = enabled ? CBypassText::FromRecord(end) : QString();
    return o;
}

// A value as the window shows it: signed, with a true minus sign, in the locale's digits.
QString Db(double value, int decimals)
{
    return CLocaleText::SignedDecibel(value, decimals);
}

// A bypass point in the locale's date and time; an entry that repeats every year has no year.
QString PointText(const QString& fileText, bool everyYear)
{
    // The file text is taken apart into minute, hour, day, month and years since 2000, in that
    // byte order. Text that does not parse is shown as it stands rather than dropped.
    uint8_t record[CBypassText::RecordBytes];
    if (!CBypassText::ToRecord(fileText, record))
        return CCtlOutput::Printable(fileText);
    const QTime time(record[1], record[0]);
    // The year is left out of the output, but QDate needs one; 2000 is a leap year, so 29 February
    // stays a valid date.
    if (everyYear)
        return CLocaleText::DayMonthTime(QDate(2000, record[3], record[2]), time);
    // A year byte of 24 gives 2024.
    return CLocaleText::DateTime(QDateTime(QDate(2000 + record[4], record[3], record[2]), time));
}

} // namespace

// Every failure prints its message here and returns false, so the caller only has to pass on the
// exit status. The object may be partly filled by then and must not be printed.
bool CShowCommand::ReadAll(CLimiterSession& session, QJsonObject& result)
{
    CAppDataHandler& handler = session.Handler();
    // Puts the handler's last error into the %1 of the message, so it has to be called before the
    // handler is used for anything else.
    const auto failed = [&](const QString& message)
    {
        Fail(CCtlOutput::ExitFailed, message.arg(handler.LastError()));
        return false;
    };

    // The window's reading order: identity, settings, timeslots, bypasses, user data; the clock last.
    CLimiterTransfer transfer(handler);
    CLimiterDocument& document = m_Document;
    const bool read = transfer.Read(document);
    // Done before the result is looked at, so that a failed read is checked for a store cut short
    // as well.
    CheckInterrupted(session);
    if (!read)
    {
        Fail(CCtlOutput::ExitFailed, transfer.LastError());
        return false;
    }
    const CSystemInfo& info = handler.SystemInfo();
    const int model = info.Model();
    // The path comes from the attached pipe, which is one reason why Run detaches only after this
    // method has returned.
    result[QStringLiteral("device")] = CCtlOutput::Printable(session.Attached().pipe->path());
    result[QStringLiteral("model")] = CCtlOutput::ModelName(model);
    result[QStringLiteral("modelCode")] = model;
    result[QStringLiteral("firmware")] = CSystemInfo::VersionText(info.SoftwareVersionByte());
    result[QStringLiteral("hardware")] = CSystemInfo::VersionText(info.HardwareVersion());
    result[QStringLiteral("features")] = info.Features();
    result[QStringLiteral("serial")] = info.SerialNumberText();
    // The digest a configuration report carries, to compare the two at a glance.
    result[QStringLiteral("configurationSha256")] =
        CConfigDigest::Sha256(document, CConfigFile::Device::Of(info));

    // The count and the limiter control flag are kept in members because PrintSettings needs them
    // later and the JSON object does not carry the flag.
    const CSettingList& settings = transfer.Settings();
    m_nEntries = settings.Count();
    m_bLimiterControl = info.HasLimiterControl();
    QJsonArray settingArray;
    for (int i = 0; i < settings.Count(); ++i)
        settingArray.append(SettingObject(i, *settings.At(i)));
    result[QStringLiteral("settings")] = settingArray;

    const bool calendar = CLimiterModel::HasCalendar(model);
    result[QStringLiteral("calendar")] = calendar;
    QJsonArray week;
    QJsonArray bypassArray;
    // A default QJsonValue is null. It stays so when no slot or bypass is current, and the key is
    // still written.
    QJsonValue currentSlot;
    QJsonValue currentBypass;
    bool fullFormat = false;
    // Without a calendar the arrays stay empty and the format flag false, but all keys are
    // present, so a reader of the JSON finds the same layout for every model.
    if (calendar)
    {
        for (int day = 0; day < CTimeslotTable::Days; ++day)
        {
            QJsonArray daySlots;
            for (int s = 0; s < CTimeslotTable::SlotsPerDay; ++s)
            {
                // The start is in minutes since midnight and the level a positive reduction;
                // PrintText turns them into a clock time and a negative decibel value.
                const timeslot_t t = document.m_Timeslots.Slot(day, s);
                QJsonObject slot;
                slot[QStringLiteral("minutes")] = static_cast<int>(t.nStart);
                slot[QStringLiteral("level")] = static_cast<int>(t.nLevel);
                daySlots.append(slot);
            }
            week.append(daySlots);
        }
        const cal_info_t& cal = transfer.CalendarInfo();
        fullFormat = cal.FullBypassFormat();
        for (const CBypassEntry& entry : document.m_Bypasses)
            bypassArray.append(BypassObject(entry, fullFormat));
        // Day and slot stay zero-based in the JSON; PrintText adds 1 to the slot for people to
        // read.
        if (cal.HasCurrentSlot())
        {
            QJsonObject slot;
            slot[QStringLiteral("day")] = cal.currentDay;
            slot[QStringLiteral("slot")] = cal.currentSlot;
            currentSlot = slot;
        }
        if (cal.HasCurrentBypass())
            currentBypass = cal.currentBypass;
    }
    result[QStringLiteral("timeslots")] = week;
    result[QStringLiteral("currentTimeslot")] = currentSlot;
    result[QStringLiteral("bypassTimes")] = fullFormat;
    result[QStringLiteral("bypasses")] = bypassArray;
    result[QStringLiteral("currentBypass")] = currentBypass;

    // Models that cannot be configured through USB keep no user data.
    QJsonValue userdata;
    // For the other models the value stays null. PrintText tells that apart from an object with an
    // empty name and a null time, which means never configured.
    if (CLimiterModel::ConfigurableThroughUsb(model))
    {
        QDateTime stamp;
        QString name;
        if (!handler.GetUserdata(stamp, name))
            return failed(tr("reading the user data failed: %1"));
        QJsonObject o;
        o[QStringLiteral("installer")] = name;
        o[QStringLiteral("time")] = DateTimeValue(stamp);
        userdata = o;
    }
    result[QStringLiteral("userdata")] = userdata;

    QDateTime clock;
    if (!handler.GetDeviceClock(clock))
        return failed(tr("reading the clock failed: %1"));
    result[QStringLiteral("clock")] = DateTimeValue(clock);
    return true;
}

// Needs a successful ReadAll first, since it shows m_Document and the two members set with it.
void CShowCommand::PrintSettings()
{
    QTextStream& out = Out();
    out << "\n" << tr("Settings:") << "\n";
    const QVector<CConfigRows::Row> rows = CConfigRows::Show(m_Document, m_nEntries, m_bLimiterControl);
    // The values line up after the longest caption, at least in the usual column.
    int width = 26;
    // The 1 keeps a gap after the longest caption: one of 30 characters widens the column to 31,
    // while shorter ones leave it at 26.
    for (const CConfigRows::Row& r : rows)
        width = std::max(width, r.caption.size() + 1);
    // A negative field width aligns to the left, so the padding goes after the caption.
    for (const CConfigRows::Row& r : rows)
        out << QStringLiteral("  %1 ").arg(r.caption, -width) << r.text << "\n";
}

// Turns the object from ReadAll into text in the locale's formats. Keys such as modelCode,
// configurationSha256 and interruptedStore are not printed here, so they appear in the JSON output
// only.
void CShowCommand::PrintText(const QJsonObject& r)
{
    QTextStream& out = Out();
    const auto text = [&r](const char* key)
    { return CCtlOutput::Printable(r.value(QLatin1String(key)).toString()); };
    // Parses the text with the same format DateTimeValue wrote it in, so the two must change
    // together. A null value gives an empty string, which does not parse and becomes "not set".
    const auto dateTime = [](const QJsonValue& value)
    {
        const QDateTime t = QDateTime::fromString(value.toString(), QLatin1String(kJsonDateTime));
        return t.isValid() ? CLocaleText::DateTime(t) : tr("not set");
    };
    // The captions line up in a column as wide as the longest of them.
    const QString captions[] = {tr("Limiter:"), tr("Model:"), tr("Firmware:"), tr("Serial:"), tr("Clock:")};
    int width = 0;
    // Measured at run time because the captions are translated; the 2 is the gap before the
    // values.
    for (const QString& caption : captions)
        width = std::max(width, caption.size() + 2);
    const auto field = [&out, width](const QString& caption, const QString& value)
    { out << QStringLiteral("%1").arg(caption, -width) << value << "\n"; };
    field(captions[0], text("device"));
    field(captions[1], text("model"));
    // The features are padded to two hexadecimal digits, so 5 is shown as 0x05.
    field(captions[2], tr("%1  hardware %2  features 0x%3")
                           .arg(text("firmware"), text("hardware"))
                           .arg(r.value(QLatin1String("features")).toInt(), 2, 16, QLatin1Char('0')));
    field(captions[3], text("serial"));
    field(captions[4], dateTime(r.value(QLatin1String("clock"))));
    const QJsonValue userdata = r.value(QLatin1String("userdata"));
    if (userdata.isObject())
    {
        const QJsonObject u = userdata.toObject();
        const QString name = CCtlOutput::Printable(u.value(QLatin1String("installer")).toString());
        // Only when both the time and the name are missing does it say never; if one of them is
        // there, the line below still shows it.
        if (u.value(QLatin1String("time")).isNull() && name.isEmpty())
            out << tr("Last configured: never") << "\n";
        else
            out << tr("Last configured: %1 by \"%2\"").arg(dateTime(u.value(QLatin1String("time"))), name)
                << "\n";
    }
    else
    {
        out << tr("Last configured: %1").arg(tr("This Limiter model cannot be configured through USB."))
            << "\n";
    }

    PrintSettings();

    // A model without a calendar ends here, so this path needs its own flush.
    if (!r.value(QLatin1String("calendar")).toBool())
    {
        out << "\n" << tr("Timeslots and bypasses are not supported by this Limiter model.") << "\n";
        out.flush();
        return;
    }
    out << "\n" << tr("Timeslots (start and reduction level):") << "\n";
    const QJsonArray week = r.value(QLatin1String("timeslots")).toArray();
    for (int d = 0; d < week.size(); ++d)
    {
        out << QStringLiteral("  %1  ").arg(CTimeslotTable::DayName(d), -10);
        QStringList daySlots;
        // Each slot is one padded cell: 450 minutes give 450 / 60 = 7 and 450 % 60 = 30, shown as
        // 07:30, and a level of 3 is shown as minus 3. The mute level is a marker and not an
        // amount, so it is tested before the sign is changed. The padding after the last cell is
        // trimmed off below.
        for (const QJsonValue& v : week.at(d).toArray())
        {
            const QJsonObject slot = v.toObject();
            const int minutes = slot.value(QLatin1String("minutes")).toInt();
            const int level = slot.value(QLatin1String("level")).toInt();
            daySlots << QStringLiteral("%1:%2 %3")
                            .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                            .arg(minutes % 60, 2, 10, QLatin1Char('0'))
                            .arg(level == cal_info_t::LevelMute ? tr("mute") : Db(-level, 0), -6);
        }
        out << daySlots.join(QStringLiteral("  ")).trimmed() << "\n";
    }
    // An object means that the limiter named a slot, null that it did not. The slot number is
    // shown from 1, so slot 0 reads as slot 1, while the day index goes to DayName unchanged.
    const QJsonValue current = r.value(QLatin1String("currentTimeslot"));
    out << tr("Current timeslot: %1")
               .arg(current.isObject() ? tr("%1, slot %2")
                                             .arg(CTimeslotTable::DayName(
                                                 current.toObject().value(QLatin1String("day")).toInt()))
                                             .arg(current.toObject().value(QLatin1String("slot")).toInt() + 1)
                                       : tr("Unknown"))
        << "\n";

    out << "\n"
        << (r.value(QLatin1String("bypassTimes")).toBool() ? tr("Bypasses:") : tr("Bypasses (dates only):"))
        << "\n";
    const QJsonArray bypasses = r.value(QLatin1String("bypasses")).toArray();
    // The second argument of tr() is only a hint that keeps these short words apart from other
    // uses in the translations; it is not printed.
    const QString used = tr("on", "bypass entry in use");
    const QString unused = tr("off", "bypass entry not used");
    // The dates line up after the longer of the two words.
    const int column = std::max(used.size(), unused.size()) + 1;
    // Entries are numbered from 1, and a disabled one prints just the word, as its start and end
    // texts are empty.
    for (int i = 0; i < bypasses.size(); ++i)
    {
        const QJsonObject b = bypasses.at(i).toObject();
        out << QStringLiteral("  %1  ").arg(i + 1, 2);
        if (!b.value(QLatin1String("enabled")).toBool())
        {
            out << unused << "\n";
            continue;
        }
        const bool annual = b.value(QLatin1String("annual")).toBool();
        out << QStringLiteral("%1 ").arg(used, -column)
            << tr("%1 to %2")
                   .arg(PointText(b.value(QLatin1String("start")).toString(), annual),
                        PointText(b.value(QLatin1String("end")).toString(), annual));
        if (annual)
            out << "  " << tr("every year");
        out << "\n";
    }
    // JSON numbers are doubles, so isDouble() tells a real index from null. Testing the value
    // instead would take bypass 0, shown as 1, for none.
    const QJsonValue bypass = r.value(QLatin1String("currentBypass"));
    out << tr("Current bypass: %1").arg(bypass.isDouble() ? QString::number(bypass.toInt() + 1) : tr("None"))
        << "\n";
    out.flush();
}

// The order matters: read everything, record the read in the history, detach, then print. A failed
// read returns before the record is made, so the history entry written here stands for a complete
// readout.
int CShowCommand::Run(const CCtlArguments& arguments)
{
    QTextStream& out = Out();
    CLimiterSession session;
    const int opened = Open(session, arguments.Node(), false);
    if (opened != CCtlOutput::ExitOk)
        return opened;
    QJsonObject result;
    // Nothing reaches the output until everything was read: half a readout looks like a whole one.
    if (!ReadAll(session, result))
        return CCtlOutput::ExitFailed;
    // The identity was filled by the transfer in ReadAll, so it is not asked for again.
    const CSystemInfo& info = session.Handler().SystemInfo();
    CHistoryRecord record = NewRecord(info, CHistoryRecord::ActionRead, QString());
    record.SetConfiguration(m_Document, CConfigFile::Device::Of(info));
    Record(record);
    session.Detach();
    // A store cut short, as the notice on standard error names it.
    QJsonValue interrupted;
    // An id above 0 marks a record that was found. Otherwise the key is written as null, so a
    // script can test it without checking whether it exists.
    if (Interrupted().m_nId > 0)
    {
        const CHistoryRecord& r = Interrupted();
        QJsonObject o;
        o[QStringLiteral("record")] = r.m_nId;
        o[QStringLiteral("time")] = r.m_Time.toString(Qt::ISODate);
        o[QStringLiteral("installer")] = r.m_strInstaller;
        o[QStringLiteral("program")] = r.m_strProgram;
        o[QStringLiteral("progress")] = r.ProgressText();
        o[QStringLiteral("part")] = r.m_nPart;
        o[QStringLiteral("parts")] = r.m_nParts;
        o[QStringLiteral("targetSha256")] = r.m_strSha256;
        o[QStringLiteral("previousSha256")] = r.m_strPreviousSha256;
        o[QStringLiteral("message")] = r.InterruptedNotice();
        interrupted = o;
    }
    result[QStringLiteral("interruptedStore")] = interrupted;
    if (arguments.Json())
    {
        // toJson() gives UTF-8 bytes, which QTextStream decodes as such before it writes them in
        // its own encoding.
        out << QJsonDocument(result).toJson(QJsonDocument::Indented);
        out.flush();
    }
    else
    {
        PrintText(result);
    }
    return CCtlOutput::ExitOk;
}

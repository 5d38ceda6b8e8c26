#include "cshowcommand.h"

#include "calinfo.h"
#include "cbypasstext.h"
#include "climitermodel.h"
#include "csettinglist.h"
#include "csysteminfo.h"
#include "cusbhidpipe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <cstring>

namespace
{
// Date and time in the JSON (the limiter keeps whole minutes).
const char* const kJsonDateTime = "yyyy-MM-ddThh:mm";
const char* const kTextDateTime = "yyyy-MM-dd hh:mm";

QJsonValue DateTimeValue(const QDateTime& dateTime)
{
    // A limiter that never received user data answers with a date that does not exist.
    return dateTime.isValid() ? QJsonValue(dateTime.toString(QLatin1String(kJsonDateTime))) : QJsonValue();
}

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
QJsonObject BypassObject(const uint8_t* data, bool fullFormat)
{
    uint8_t start[CBypassText::RecordBytes] = {59, 0, 0, 0, 0};
    uint8_t end[CBypassText::RecordBytes] = {59, 0, 0, 0, 0};
    if (fullFormat)
    {
        std::memcpy(start, data, CBypassText::RecordBytes);
        std::memcpy(end, data + CBypassText::RecordBytes, CBypassText::RecordBytes);
    }
    else
    {
        std::memcpy(start + 2, data, 3);
        std::memcpy(end + 2, data + 3, 3);
    }
    const bool enabled = start[2] != 0 && start[2] != 255;
    QJsonObject o;
    o[QStringLiteral("enabled")] = enabled;
    o[QStringLiteral("annual")] = enabled && start[4] > 99;
    o[QStringLiteral("start")] = enabled ? CBypassText::FromRecord(start) : QString();
    o[QStringLiteral("end")] = enabled ? CBypassText::FromRecord(end) : QString();
    return o;
}

QString DayName(int day)
{
    return QLocale::system().standaloneDayName(day + 1, QLocale::LongFormat);
}
} // namespace

bool CShowCommand::ReadAll(CLimiterSession& session, QJsonObject& result)
{
    CAppDataHandler& handler = session.Handler();
    const auto failed = [&](const char* what)
    {
        Fail(CCtlOutput::ExitFailed,
             QStringLiteral("reading the %1 failed: %2").arg(QLatin1String(what), handler.LastError()));
        return false;
    };

    // The window's reading order: identity, settings, timeslots, bypasses, user data; the clock last.
    if (!handler.GetSystemInfo())
        return failed("identity");
    const CSystemInfo& info = handler.m_SystemInfo;
    const int model = info.Model();
    result[QStringLiteral("device")] = CCtlOutput::Printable(session.Attached().pipe->path());
    result[QStringLiteral("model")] = CCtlOutput::ModelName(model);
    result[QStringLiteral("modelCode")] = model;
    result[QStringLiteral("firmware")] = CSystemInfo::VersionText(info.SoftwareVersionByte());
    result[QStringLiteral("hardware")] = CSystemInfo::VersionText(info.HardwareVersion());
    result[QStringLiteral("features")] = info.Features();
    result[QStringLiteral("serial")] = info.SerialNumberText();

    CSettingList settings;
    if (!handler.GetSettingList(settings))
        return failed("settings");
    QJsonArray settingArray;
    for (int i = 0; i < settings.Count(); ++i)
        settingArray.append(SettingObject(i, *settings.At(i)));
    result[QStringLiteral("settings")] = settingArray;

    const bool calendar = CLimiterModel::HasCalendar(model);
    result[QStringLiteral("calendar")] = calendar;
    QJsonArray week;
    QJsonArray bypassArray;
    QJsonValue currentSlot;
    QJsonValue currentBypass;
    bool fullFormat = false;
    if (calendar)
    {
        cal_info_t cal;
        if (!handler.GetCalendarInfo(cal))
            return failed("calendar information");
        if (!cal.TimeslotsUsable() || !cal.BypassesUsable())
        {
            Fail(CCtlOutput::ExitFailed,
                 QStringLiteral("the limiter reports a calendar of %1 days, %2 timeslots a day and %3 "
                                "bypasses; 7, 3 and 10 are known")
                     .arg(cal.days)
                     .arg(cal.slotsPerDay)
                     .arg(cal.bypasses));
            return false;
        }
        for (uint8_t day = 0; day < cal_info_t::Days; ++day)
        {
            uint8_t bytes[cal_info_t::DayBytes];
            if (!handler.GetTimeslotDay(day, bytes))
                return failed("timeslot table");
            QJsonArray daySlots;
            for (unsigned s = 0; s < cal_info_t::SlotsPerDay; ++s)
            {
                QJsonObject slot;
                slot[QStringLiteral("minutes")] = cal_info_t::DecodeSlotStart(bytes[s * 3], bytes[s * 3 + 1]);
                slot[QStringLiteral("level")] = bytes[s * 3 + 2];
                daySlots.append(slot);
            }
            week.append(daySlots);
        }
        fullFormat = cal.FullBypassFormat();
        for (uint8_t i = 0; i < cal_info_t::Bypasses; ++i)
        {
            uint8_t bytes[cal_info_t::BypassBytesFull] = {};
            if (!handler.GetBypassEntry(i, bytes, cal.BypassEntryLength()))
                return failed("bypass calendar");
            bypassArray.append(BypassObject(bytes, fullFormat));
        }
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
    if (CLimiterModel::ConfigurableThroughUsb(model))
    {
        QDateTime stamp;
        QString name;
        if (!handler.GetUserdata(stamp, name))
            return failed("user data");
        QJsonObject o;
        o[QStringLiteral("installer")] = name;
        o[QStringLiteral("time")] = DateTimeValue(stamp);
        userdata = o;
    }
    result[QStringLiteral("userdata")] = userdata;

    QDateTime clock;
    if (!handler.GetDeviceClock(clock))
        return failed("clock");
    result[QStringLiteral("clock")] = DateTimeValue(clock);
    return true;
}

void CShowCommand::PrintText(const QJsonObject& r)
{
    QTextStream& out = Out();
    const auto text = [&r](const char* key)
    { return CCtlOutput::Printable(r.value(QLatin1String(key)).toString()); };
    const auto dateTime = [](const QJsonValue& value)
    {
        const QDateTime t = QDateTime::fromString(value.toString(), QLatin1String(kJsonDateTime));
        return t.isValid() ? t.toString(QLatin1String(kTextDateTime)) : QStringLiteral("not set");
    };
    out << "Limiter:   " << text("device") << "\n";
    out << "Model:     " << text("model") << "\n";
    out << "Firmware:  " << text("firmware") << "  hardware " << text("hardware") << "  features 0x"
        << QStringLiteral("%1").arg(r.value(QLatin1String("features")).toInt(), 2, 16, QLatin1Char('0'))
        << "\n";
    out << "Serial:    " << text("serial") << "\n";
    out << "Clock:     " << dateTime(r.value(QLatin1String("clock"))) << "\n";
    const QJsonValue userdata = r.value(QLatin1String("userdata"));
    if (userdata.isObject())
    {
        const QJsonObject u = userdata.toObject();
        const QString name = CCtlOutput::Printable(u.value(QLatin1String("installer")).toString());
        if (u.value(QLatin1String("time")).isNull() && name.isEmpty())
            out << "Last configured: never\n";
        else
            out << "Last configured: " << dateTime(u.value(QLatin1String("time"))) << " by \"" << name
                << "\"\n";
    }
    else
    {
        out << "Last configured: This Limiter model cannot be configured through USB.\n";
    }

    out << "\nSettings:\n  index   value     min     max  name\n";
    for (const QJsonValue& v : r.value(QLatin1String("settings")).toArray())
    {
        const QJsonObject s = v.toObject();
        out << QStringLiteral("  %1 %2 %3 %4  %5")
                   .arg(s.value(QLatin1String("index")).toInt(), 5)
                   .arg(s.value(QLatin1String("value")).toInt(), 7)
                   .arg(s.value(QLatin1String("min")).toInt(), 7)
                   .arg(s.value(QLatin1String("max")).toInt(), 7)
                   .arg(CCtlOutput::Printable(s.value(QLatin1String("name")).toString()));
        if (s.contains(QLatin1String("lower")))
            out << QStringLiteral(" (%1 to %2 dB)")
                       .arg(s.value(QLatin1String("lower")).toInt())
                       .arg(s.value(QLatin1String("upper")).toInt());
        out << "\n";
    }

    if (!r.value(QLatin1String("calendar")).toBool())
    {
        out << "\nTimeslots and bypasses are not supported by this Limiter model.\n";
        out.flush();
        return;
    }
    out << "\nTimeslots (start and reduction level):\n";
    const QJsonArray week = r.value(QLatin1String("timeslots")).toArray();
    for (int d = 0; d < week.size(); ++d)
    {
        out << QStringLiteral("  %1").arg(DayName(d), -10);
        for (const QJsonValue& v : week.at(d).toArray())
        {
            const QJsonObject slot = v.toObject();
            const int minutes = slot.value(QLatin1String("minutes")).toInt();
            const int level = slot.value(QLatin1String("level")).toInt();
            out << QStringLiteral("  %1:%2 ")
                       .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                       .arg(minutes % 60, 2, 10, QLatin1Char('0'))
                << (level == cal_info_t::LevelMute ? QStringLiteral("mute  ")
                                                   : QStringLiteral("%1 dB").arg(level, 2));
        }
        out << "\n";
    }
    const QJsonValue current = r.value(QLatin1String("currentTimeslot"));
    out << "Current timeslot: "
        << (current.isObject() ? QStringLiteral("%1, slot %2")
                                     .arg(DayName(current.toObject().value(QLatin1String("day")).toInt()))
                                     .arg(current.toObject().value(QLatin1String("slot")).toInt() + 1)
                               : QStringLiteral("Unknown"))
        << "\n";

    out << "\nBypasses" << (r.value(QLatin1String("bypassTimes")).toBool() ? "" : " (dates only)") << ":\n";
    const QJsonArray bypasses = r.value(QLatin1String("bypasses")).toArray();
    for (int i = 0; i < bypasses.size(); ++i)
    {
        const QJsonObject b = bypasses.at(i).toObject();
        out << QStringLiteral("  %1  ").arg(i + 1, 2);
        if (!b.value(QLatin1String("enabled")).toBool())
        {
            out << "off\n";
            continue;
        }
        out << "on   " << b.value(QLatin1String("start")).toString() << " to "
            << b.value(QLatin1String("end")).toString()
            << (b.value(QLatin1String("annual")).toBool() ? "  every year" : "") << "\n";
    }
    const QJsonValue bypass = r.value(QLatin1String("currentBypass"));
    out << "Current bypass: "
        << (bypass.isDouble() ? QString::number(bypass.toInt() + 1) : QStringLiteral("None")) << "\n";
    out.flush();
}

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
    session.Detach();
    if (arguments.Json())
    {
        out << QJsonDocument(result).toJson(QJsonDocument::Indented);
        out.flush();
    }
    else
    {
        PrintText(result);
    }
    return CCtlOutput::ExitOk;
}

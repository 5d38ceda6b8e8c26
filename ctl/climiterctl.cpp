#include "climiterctl.h"

#include "calinfo.h"
#include "cbypasstext.h"
#include "cconfigfile.h"
#include "cdevicedatetime.h"
#include "climitermodel.h"
#include "climitertransfer.h"
#include "csettinglist.h"
#include "csysteminfo.h"
#include "cusbhiddevice.h"
#include "cusbhidpipe.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <cstring>
#include <string>

namespace
{
const char* const kUdevRuleFile = "packaging/70-zelvo-limiter.rules";
const char* const kUdevRule = "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"22f1\", ATTRS{idProduct}==\"0010\", "
                              "MODE=\"0660\", TAG+=\"uaccess\"";
const char* const kBusy = "another program is using this limiter (close the configuration tool first)";
const char* const kInvalidFile = "Invalid Limiter configuration file!";
// Date and time in the JSON (the limiter keeps whole minutes).
const char* const kJsonDateTime = "yyyy-MM-ddThh:mm";
const char* const kTextDateTime = "yyyy-MM-dd hh:mm";

// Device strings come from the device: keep control characters out of the terminal.
QString Printable(const QString& text)
{
    QString s = text;
    for (QChar& c : s)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char('?');
    return s;
}

QString Printable(const std::string& text)
{
    return Printable(QString::fromUtf8(text.c_str(), static_cast<int>(text.size())));
}

QString Hex4(unsigned value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

QString DescribeInterface(const CUsbHidPipe& pipe, const CUsbHidDeviceInfo& info)
{
    QString line =
        QStringLiteral("%1  vid=%2 pid=%3 rel=%4")
            .arg(Printable(pipe.path()), Hex4(info.vendorId), Hex4(info.productId), Hex4(info.versionNumber));
    line += QStringLiteral("  manufacturer=\"%1\" product=\"%2\"")
                .arg(Printable(info.manufacturer), Printable(info.product));
    if (!info.extraString.empty())
        line += QStringLiteral(" extra=\"%1\"").arg(Printable(info.extraString));
    line += QStringLiteral(" serial=\"%1\"").arg(Printable(info.serialNumber));
    line += QStringLiteral("  in=%1 out=%2").arg(pipe.inputReportLength()).arg(pipe.outputReportLength());
    return line;
}

QString DescribeSkipped(const CUsbHidManager::SkippedInterface& skipped)
{
    return QStringLiteral("%1  vid=%2 pid=%3  not opened: %4")
        .arg(Printable(skipped.node), Hex4(skipped.vendorId), Hex4(skipped.productId),
             Printable(skipped.reason));
}

void PrintPermissionHint(QTextStream& out)
{
    out << "\nThis login may not open the limiter. Install the udev rule " << kUdevRuleFile << ":\n"
        << "  " << kUdevRule << "\n"
        << "as /etc/udev/rules.d/70-zelvo-limiter.rules, then run\n"
        << "  udevadm control --reload-rules && udevadm trigger\n"
        << "and plug the limiter in again.\n";
}

QString ModelName(int model)
{
    return CLimiterModel::IsKnown(model) ? CLimiterModel::Name(model)
                                         : QStringLiteral("unknown(%1)").arg(model);
}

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

CLimiterCtl::CLimiterCtl(QTextStream& out, QTextStream& err)
    : m_Out(out), m_Err(err), m_Now([]() { return QDateTime::currentDateTime(); })
{
}

CLimiterCtl::~CLimiterCtl() = default;

QString CLimiterCtl::UsageText()
{
    return QStringLiteral(
        "Usage: limiterctl [--device NODE] COMMAND [options]\n"
        "Reads and sets up a sound-level limiter over USB HID (vendor 0x22f1, product 0x0010)\n"
        "without a window.\n"
        "\n"
        "Commands:\n"
        "  list [--identify]            one line per limiter interface with its node, IDs,\n"
        "                               strings and report lengths; interfaces that match but\n"
        "                               cannot be opened are named with the reason. With\n"
        "                               --identify (-i) each limiter is asked for its model,\n"
        "                               firmware and serial number.\n"
        "  show [--json]                identity, user data, device clock, settings, timeslot\n"
        "                               table, bypass calendar, current timeslot and bypass\n"
        "  sync-clock --installer NAME  sets the limiter's clock to this computer's and records\n"
        "                               NAME as the installer who configured it\n"
        "  save FILE                    writes the limiter's configuration to FILE (\".vrk\" is\n"
        "                               added unless the name holds it), as the window saves it\n"
        "  load FILE --installer NAME   stores the configuration file FILE into the limiter,\n"
        "                               recording NAME as the installer, and reads it back\n"
        "\n"
        "Options:\n"
        "  --device NODE   the limiter to use (/dev/hidrawN or hidrawN); needed when several\n"
        "                  are attached\n"
        "  -h, --help      this text\n"
        "\n"
        "Exit status: 0 success; 1 no limiter, or it is busy, refuses or does not answer, or\n"
        "save could not write the file (list: none found; with --identify: none answered);\n"
        "2 usage error, an invalid configuration file, or several limiters and no --device\n"
        "(list: also when the HID interfaces could not be listed).\n"
        "The environment variable ZELVO_HID_ROOT roots the device tree (default /).\n");
}

int CLimiterCtl::Fail(int code, const QString& text)
{
    m_Out.flush();
    m_Err << "limiterctl: " << text << "\n";
    m_Err.flush();
    return code;
}

int CLimiterCtl::Run(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption identify(QStringList{QStringLiteral("i"), QStringLiteral("identify")});
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption installer(QStringLiteral("installer"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption device(QStringLiteral("device"), QString(), QStringLiteral("NODE"));
    parser.addOptions({help, identify, json, installer, device});

    if (!parser.parse(arguments.isEmpty() ? QStringList{QStringLiteral("limiterctl")} : arguments))
        return Fail(ExitUsage,
                    parser.errorText() + QStringLiteral(" (limiterctl --help lists the commands)"));
    const QStringList words = parser.positionalArguments();
    if (parser.isSet(help) || (words.size() == 1 && words.first() == QLatin1String("help")))
    {
        m_Out << UsageText();
        m_Out.flush();
        return ExitOk;
    }
    if (words.isEmpty())
    {
        m_Err << UsageText();
        m_Err.flush();
        return ExitUsage;
    }
    const QString command = words.first();

    for (const QString& value : parser.values(device))
        if (value.isEmpty())
            return Fail(ExitUsage, QStringLiteral("--device needs a node, for example /dev/hidraw1"));
    if (parser.values(device).size() > 1)
        return Fail(ExitUsage, QStringLiteral("--device may be given once"));
    const QString node = parser.value(device);

    const QString list = QStringLiteral("list");
    const QString show = QStringLiteral("show");
    const QString syncClock = QStringLiteral("sync-clock");
    const QString save = QStringLiteral("save");
    const QString load = QStringLiteral("load");
    if (command != list && command != show && command != syncClock && command != save && command != load)
        return Fail(
            ExitUsage,
            QStringLiteral("unknown command \"%1\" (limiterctl --help lists the commands)").arg(command));
    const bool takesFile = command == save || command == load;
    if (takesFile && (words.size() < 2 || words.at(1).isEmpty()))
        return Fail(ExitUsage, QStringLiteral("%1 needs the configuration file: %1 FILE").arg(command));
    if (words.size() > (takesFile ? 2 : 1))
        return Fail(ExitUsage, QStringLiteral("%1 takes no argument \"%2\"").arg(command, words.last()));
    // An option of another command is a mistake, not something to ignore.
    const struct
    {
        const QCommandLineOption& option;
        const QString& owner;
        const QString* other;
    } owned[] = {{identify, list, nullptr}, {json, show, nullptr}, {installer, syncClock, &load}};
    for (const auto& o : owned)
        if (parser.isSet(o.option) && command != o.owner && (!o.other || command != *o.other))
            return Fail(ExitUsage,
                        QStringLiteral("--%1 does not apply to %2").arg(o.option.names().last(), command));

    if (command == QLatin1String("list"))
        return List(parser.isSet(identify), node);
    if (command == QLatin1String("show"))
        return Show(parser.isSet(json), node);
    if (command == save)
        return Save(words.at(1), node);

    if (!parser.isSet(installer))
        return Fail(ExitUsage,
                    QStringLiteral("%1 needs --installer NAME, the name the limiter records").arg(command));
    if (parser.values(installer).size() > 1)
        return Fail(ExitUsage, QStringLiteral("--installer may be given once"));
    if (command == load)
        return Load(words.at(1), parser.value(installer), node);
    return SyncClock(parser.value(installer), node);
}

// ---------------------------------------------------------------- list

bool CLimiterCtl::Identify(CLimiterSession& session, const CLimiterSession::Interface& limiter)
{
    QString error;
    bool busy = false;
    if (!session.Attach(limiter, false, error, busy))
    {
        if (busy)
            m_Out << "  not asked: " << kBusy << "\n";
        else
            m_Out << "  identify failed: " << error << "\n";
        return false;
    }
    CAppDataHandler& handler = session.Handler();
    bool ok = false;
    if (!handler.GetSystemInfo())
    {
        m_Out << "  identify failed: " << handler.LastError() << "\n";
    }
    else
    {
        const CSystemInfo& info = handler.SystemInfo();
        m_Out << "  model=" << ModelName(info.Model())
              << " firmware=" << CSystemInfo::VersionText(info.SoftwareVersionByte())
              << " serial=" << info.SerialNumberText() << "\n";
        ok = true;
    }
    session.Detach();
    return ok;
}

int CLimiterCtl::List(bool identify, const QString& node)
{
    CLimiterSession session;
    if (!session.Enumerate())
    {
        m_Out.flush();
        m_Err << "limiterctl: the HID interfaces could not be listed";
        for (const std::string& line : session.Manager().diagnostics())
            m_Err << "\n  " << Printable(line);
        m_Err << "\n";
        m_Err.flush();
        return ExitUsage;
    }

    int found = 0;
    int answered = 0;
    for (const CLimiterSession::Interface& limiter : session.Interfaces())
    {
        if (!node.isEmpty() && !CLimiterSession::Matches(*limiter.pipe, node))
            continue;
        ++found;
        m_Out << DescribeInterface(*limiter.pipe, limiter.device->info()) << "\n";
        if (identify && Identify(session, limiter))
            ++answered;
    }

    bool permissionHint = false;
    bool skippedShown = false;
    for (const CUsbHidManager::SkippedInterface& skipped : session.Manager().skippedInterfaces())
    {
        if (!node.isEmpty() && !CLimiterSession::MatchesPath(skipped.node, node))
            continue;
        skippedShown = true;
        m_Out << DescribeSkipped(skipped) << "\n";
        permissionHint = permissionHint || skipped.IsPermissionProblem();
    }
    if (permissionHint)
        PrintPermissionHint(m_Out);

    int result = ExitOk;
    if (found == 0)
    {
        m_Out << (skippedShown ? "No limiter could be opened.\n" : "No limiter found.\n");
        result = ExitFailed;
    }
    else if (identify && answered == 0)
    {
        m_Out << "No limiter answered.\n";
        result = ExitFailed;
    }
    m_Out.flush();
    return result;
}

// ---------------------------------------------------------------- picking one limiter

int CLimiterCtl::Open(CLimiterSession& session, const QString& node, bool requireClaim)
{
    if (!session.Enumerate())
    {
        QString text = QStringLiteral("the HID interfaces could not be listed");
        for (const std::string& line : session.Manager().diagnostics())
            text += QStringLiteral("\n  ") + Printable(line);
        return Fail(ExitFailed, text);
    }

    std::vector<CLimiterSession::Interface> candidates;
    for (const CLimiterSession::Interface& limiter : session.Interfaces())
        if (node.isEmpty() || CLimiterSession::Matches(*limiter.pipe, node))
            candidates.push_back(limiter);

    if (candidates.empty())
    {
        // Name what stands in the way: an interface this login may not open.
        QString text = node.isEmpty() ? QStringLiteral("no limiter found")
                                      : QStringLiteral("no limiter at %1").arg(Printable(node));
        bool permissionHint = false;
        for (const CUsbHidManager::SkippedInterface& skipped : session.Manager().skippedInterfaces())
        {
            if (!node.isEmpty() && !CLimiterSession::MatchesPath(skipped.node, node))
                continue;
            text += QStringLiteral("\n  ") + DescribeSkipped(skipped);
            permissionHint = permissionHint || skipped.IsPermissionProblem();
        }
        if (!node.isEmpty())
            for (const CLimiterSession::Interface& limiter : session.Interfaces())
                text += QStringLiteral("\n  attached: ") + Printable(limiter.pipe->path());
        const int code = Fail(ExitFailed, text);
        if (permissionHint)
        {
            PrintPermissionHint(m_Err);
            m_Err.flush();
        }
        return code;
    }
    if (candidates.size() > 1)
    {
        QString text =
            QStringLiteral("%1 limiters are attached; choose one with --device NODE:").arg(candidates.size());
        for (const CLimiterSession::Interface& limiter : candidates)
            text += QStringLiteral("\n  ") + DescribeInterface(*limiter.pipe, limiter.device->info());
        return Fail(ExitUsage, text);
    }

    QString error;
    bool busy = false;
    if (!session.Attach(candidates.front(), requireClaim, error, busy))
        return Fail(ExitFailed,
                    QStringLiteral("%1: %2").arg(Printable(candidates.front().pipe->path()), error));
    if (!session.ClaimWarning().isEmpty())
    {
        m_Err << "limiterctl: warning: " << session.ClaimWarning() << "\n";
        m_Err.flush();
    }
    return ExitOk;
}

// ---------------------------------------------------------------- show

bool CLimiterCtl::ReadAll(CLimiterSession& session, QJsonObject& result)
{
    CAppDataHandler& handler = session.Handler();
    const auto failed = [&](const char* what)
    {
        Fail(ExitFailed,
             QStringLiteral("reading the %1 failed: %2").arg(QLatin1String(what), handler.LastError()));
        return false;
    };

    // The window's reading order: identity, settings, timeslots, bypasses, user data; the clock last.
    if (!handler.GetSystemInfo())
        return failed("identity");
    const CSystemInfo& info = handler.SystemInfo();
    const int model = info.Model();
    result[QStringLiteral("device")] = Printable(session.Attached().pipe->path());
    result[QStringLiteral("model")] = ModelName(model);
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
            Fail(ExitFailed,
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

void CLimiterCtl::PrintText(const QJsonObject& r)
{
    const auto text = [&r](const char* key) { return Printable(r.value(QLatin1String(key)).toString()); };
    const auto dateTime = [](const QJsonValue& value)
    {
        const QDateTime t = QDateTime::fromString(value.toString(), QLatin1String(kJsonDateTime));
        return t.isValid() ? t.toString(QLatin1String(kTextDateTime)) : QStringLiteral("not set");
    };
    m_Out << "Limiter:   " << text("device") << "\n";
    m_Out << "Model:     " << text("model") << "\n";
    m_Out << "Firmware:  " << text("firmware") << "  hardware " << text("hardware") << "  features 0x"
          << QStringLiteral("%1").arg(r.value(QLatin1String("features")).toInt(), 2, 16, QLatin1Char('0'))
          << "\n";
    m_Out << "Serial:    " << text("serial") << "\n";
    m_Out << "Clock:     " << dateTime(r.value(QLatin1String("clock"))) << "\n";
    const QJsonValue userdata = r.value(QLatin1String("userdata"));
    if (userdata.isObject())
    {
        const QJsonObject u = userdata.toObject();
        const QString name = Printable(u.value(QLatin1String("installer")).toString());
        if (u.value(QLatin1String("time")).isNull() && name.isEmpty())
            m_Out << "Last configured: never\n";
        else
            m_Out << "Last configured: " << dateTime(u.value(QLatin1String("time"))) << " by \"" << name
                  << "\"\n";
    }
    else
    {
        m_Out << "Last configured: This Limiter model cannot be configured through USB.\n";
    }

    m_Out << "\nSettings:\n  index   value     min     max  name\n";
    for (const QJsonValue& v : r.value(QLatin1String("settings")).toArray())
    {
        const QJsonObject s = v.toObject();
        m_Out << QStringLiteral("  %1 %2 %3 %4  %5")
                     .arg(s.value(QLatin1String("index")).toInt(), 5)
                     .arg(s.value(QLatin1String("value")).toInt(), 7)
                     .arg(s.value(QLatin1String("min")).toInt(), 7)
                     .arg(s.value(QLatin1String("max")).toInt(), 7)
                     .arg(Printable(s.value(QLatin1String("name")).toString()));
        if (s.contains(QLatin1String("lower")))
            m_Out << QStringLiteral(" (%1 to %2 dB)")
                         .arg(s.value(QLatin1String("lower")).toInt())
                         .arg(s.value(QLatin1String("upper")).toInt());
        m_Out << "\n";
    }

    if (!r.value(QLatin1String("calendar")).toBool())
    {
        m_Out << "\nTimeslots and bypasses are not supported by this Limiter model.\n";
        m_Out.flush();
        return;
    }
    m_Out << "\nTimeslots (start and reduction level):\n";
    const QJsonArray week = r.value(QLatin1String("timeslots")).toArray();
    for (int d = 0; d < week.size(); ++d)
    {
        m_Out << QStringLiteral("  %1").arg(DayName(d), -10);
        for (const QJsonValue& v : week.at(d).toArray())
        {
            const QJsonObject slot = v.toObject();
            const int minutes = slot.value(QLatin1String("minutes")).toInt();
            const int level = slot.value(QLatin1String("level")).toInt();
            m_Out << QStringLiteral("  %1:%2 ")
                         .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                         .arg(minutes % 60, 2, 10, QLatin1Char('0'))
                  << (level == cal_info_t::LevelMute ? QStringLiteral("mute  ")
                                                     : QStringLiteral("%1 dB").arg(level, 2));
        }
        m_Out << "\n";
    }
    const QJsonValue current = r.value(QLatin1String("currentTimeslot"));
    m_Out << "Current timeslot: "
          << (current.isObject() ? QStringLiteral("%1, slot %2")
                                       .arg(DayName(current.toObject().value(QLatin1String("day")).toInt()))
                                       .arg(current.toObject().value(QLatin1String("slot")).toInt() + 1)
                                 : QStringLiteral("Unknown"))
          << "\n";

    m_Out << "\nBypasses" << (r.value(QLatin1String("bypassTimes")).toBool() ? "" : " (dates only)") << ":\n";
    const QJsonArray bypasses = r.value(QLatin1String("bypasses")).toArray();
    for (int i = 0; i < bypasses.size(); ++i)
    {
        const QJsonObject b = bypasses.at(i).toObject();
        m_Out << QStringLiteral("  %1  ").arg(i + 1, 2);
        if (!b.value(QLatin1String("enabled")).toBool())
        {
            m_Out << "off\n";
            continue;
        }
        m_Out << "on   " << b.value(QLatin1String("start")).toString() << " to "
              << b.value(QLatin1String("end")).toString()
              << (b.value(QLatin1String("annual")).toBool() ? "  every year" : "") << "\n";
    }
    const QJsonValue bypass = r.value(QLatin1String("currentBypass"));
    m_Out << "Current bypass: "
          << (bypass.isDouble() ? QString::number(bypass.toInt() + 1) : QStringLiteral("None")) << "\n";
    m_Out.flush();
}

int CLimiterCtl::Show(bool json, const QString& node)
{
    CLimiterSession session;
    const int opened = Open(session, node, false);
    if (opened != ExitOk)
        return opened;
    QJsonObject result;
    // Nothing reaches the output until everything was read: half a readout looks like a whole one.
    if (!ReadAll(session, result))
        return ExitFailed;
    session.Detach();
    if (json)
    {
        m_Out << QJsonDocument(result).toJson(QJsonDocument::Indented);
        m_Out.flush();
    }
    else
    {
        PrintText(result);
    }
    return ExitOk;
}

// ---------------------------------------------------------------- sync-clock

int CLimiterCtl::SyncClock(const QString& installer, const QString& node)
{
    const QString name = installer.trimmed();
    if (name.isEmpty())
        return Fail(ExitUsage, QStringLiteral("an installer name is required to configure the Limiter"));

    CLimiterSession session;
    const int opened = Open(session, node, true);
    if (opened != ExitOk)
        return opened;
    CAppDataHandler& handler = session.Handler();
    const int checked = CheckInstaller(session, name);
    if (checked != ExitOk)
        return checked;

    if (!handler.GetSystemInfo())
        return Fail(ExitFailed, QStringLiteral("reading the identity failed: %1").arg(handler.LastError()));
    if (!CLimiterModel::ConfigurableThroughUsb(handler.SystemInfo().Model()))
        return Fail(ExitFailed, QStringLiteral("This Limiter model cannot be configured through USB."));

    // As the clock button does: the clock, then the installer's name in either case,
    // so the limiter stamps the name with the clock just set.
    const bool clockSet = handler.SetDeviceClock(m_Now());
    const QString clockError = handler.LastError();
    const bool userdataStored = handler.SetUserdata(name);
    if (!clockSet)
        Fail(ExitFailed, QStringLiteral("Failed to synchronize the limiter clock: %1").arg(clockError));
    if (!userdataStored)
        Fail(ExitFailed, QStringLiteral("Failed to store user data: %1").arg(handler.LastError()));
    if (!clockSet || !userdataStored)
        return ExitFailed;
    m_Out << "Limiter clock is now synchronized.\n";
    m_Out.flush();
    return ExitOk;
}

int CLimiterCtl::CheckInstaller(CLimiterSession& session, const QString& name)
{
    // The name travels with its zero byte in one command and comes back at most 49 bytes long.
    int maxBytes = static_cast<int>(CDeviceDateTime::NameMax);
    const int capacity = static_cast<int>(session.Attached().pipe->outputReportLength()) - 4;
    if (capacity - 1 < maxBytes)
        maxBytes = capacity - 1;
    if (name.toUtf8().size() > maxBytes)
        return Fail(ExitUsage,
                    QStringLiteral("the installer name is too long for the Limiter (at most %1 bytes "
                                   "in UTF-8)")
                        .arg(maxBytes < 0 ? 0 : maxBytes));
    return ExitOk;
}

// ---------------------------------------------------------------- save and load

int CLimiterCtl::Save(const QString& file, const QString& node)
{
    CLimiterSession session;
    const int opened = Open(session, node, false);
    if (opened != ExitOk)
        return opened;
    CAppDataHandler& handler = session.Handler();
    CLimiterTransfer transfer(handler);
    // The window's fields right after connecting: a fresh document filled from the limiter.
    CLimiterDocument document;
    if (!transfer.Read(document))
        return Fail(ExitFailed, transfer.LastError());
    session.Detach();
    const CSystemInfo& info = handler.SystemInfo();
    if (!CLimiterModel::IsKnown(info.Model()))
        return Fail(ExitFailed, QStringLiteral("the limiter reports the unknown model %1").arg(info.Model()));
    if (transfer.InvalidBypass() >= 0)
        return Fail(ExitFailed, QStringLiteral("Configuration has not been saved! Bypass %1 is not valid.")
                                    .arg(transfer.InvalidBypass() + 1));

    const QString name = CConfigFile::WithExtension(file);
    QString error;
    const CConfigFile::Status status =
        CConfigFile::Save(name, document, CConfigFile::Device::Of(info), &error);
    if (status != CConfigFile::Ok)
        return Fail(ExitFailed, QStringLiteral("Failed to save the limiter configuration: %1").arg(error));
    m_Out << "Limiter configuration has been saved successfully: " << name << "\n";
    m_Out.flush();
    return ExitOk;
}

int CLimiterCtl::Load(const QString& file, const QString& installer, const QString& node)
{
    const QString name = installer.trimmed();
    if (name.isEmpty())
        return Fail(ExitUsage, QStringLiteral("an installer name is required to configure the Limiter"));
    // A file that names no known model is refused before any limiter is touched.
    if (CLimiterModel::CodeForName(CConfigFile::ModelOf(file)) < 0)
    {
        CLimiterDocument scratch;
        QString error;
        CConfigFile::Load(file, CConfigFile::Device(), scratch, nullptr, &error);
        return Fail(ExitUsage, QStringLiteral("%1 (%2)").arg(QLatin1String(kInvalidFile), error));
    }

    CLimiterSession session;
    const int opened = Open(session, node, true);
    if (opened != ExitOk)
        return opened;
    const int checked = CheckInstaller(session, name);
    if (checked != ExitOk)
        return checked;
    CAppDataHandler& handler = session.Handler();
    CLimiterTransfer transfer(handler);
    if (!transfer.ReadIdentity())
        return Fail(ExitFailed, transfer.LastError());
    const CSystemInfo& info = handler.SystemInfo();
    if (!CLimiterModel::ConfigurableThroughUsb(info.Model()))
        return Fail(ExitFailed, QStringLiteral("This Limiter model cannot be configured through USB."));

    // What the window holds before the file is opened: the limiter's own values.
    CLimiterDocument document;
    if (!transfer.Read(document))
        return Fail(ExitFailed, transfer.LastError());
    CConfigFile::Loaded loaded;
    QString error;
    if (CConfigFile::Load(file, CConfigFile::Device::Of(info), document, &loaded, &error) != CConfigFile::Ok)
        return Fail(ExitUsage, QStringLiteral("%1 (%2)").arg(QLatin1String(kInvalidFile), error));
    // Everything is checked before the first command that changes the limiter.
    if (!transfer.Prepare(document))
    {
        const bool fileFault = transfer.FailedStep() != CLimiterTransfer::StepCalendar;
        return Fail(fileFault ? ExitUsage : ExitFailed,
                    fileFault
                        ? QStringLiteral("%1 (%2)").arg(QLatin1String(kInvalidFile), transfer.LastError())
                        : transfer.LastError());
    }
    if (loaded.peakLimiter && !transfer.SendPeakLimiter())
        return Fail(ExitFailed, transfer.LastError());
    if (!transfer.Write(name))
        return Fail(ExitFailed, transfer.LastError());
    if (!transfer.Verify())
        return Fail(ExitFailed,
                    QStringLiteral("the limiter does not hold what was sent: %1").arg(transfer.LastError()));
    m_Out << "All limiter settings programmed succesfully.\n";
    m_Out.flush();
    return ExitOk;
}

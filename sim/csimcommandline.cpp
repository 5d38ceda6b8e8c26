/*
 * Turns the program's arguments into one CSimCommandLine value that says whether to run, print a
 * text or fail. Parse goes over the words twice: first only for help and version, then for the
 * options, whose device values wait in locals. After that loop the model's defaults are loaded and
 * the waiting values laid over them, so --model may stand before or after the options that adjust
 * it. The first bad word ends parsing with an error text, and the small number and fault parsers
 * leave their result untouched when they refuse a text.
 */
#include "csimcommandline.h"

#include "csimlimiterdevice.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#ifndef ZELVO_VERSION
// Fallback for a build that does not define the version. A replacement must be a string literal
// too, since VersionText() appends it to a std::string.
#define ZELVO_VERSION "unknown"
#endif

namespace
{
// Accepts a text only if all of it is one number within minimum..maximum, both ends included.
// value is written on success alone, so a caller's "not given" marker survives a refusal.
bool ParseNumber(const std::string& text, int base, long minimum, long maximum, long& value)
{
    // strtol would skip leading blanks and take a sign, so these are refused first; this also
    // means that no negative number can come through here. The cast matters because isspace is
    // undefined for negative char values.
    if (text.empty() || text[0] == '-' || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0])))
        return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it; without this reset an older error would
    // make a good number fail.
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, base);
    // A character left at end means trailing text: "12ms" stops at the m and is refused.
    if (errno || !end || *end || v < minimum || v > maximum)
        return false;
    value = v;
    return true;
}

bool ParseDecimal(const std::string& text, long minimum, long maximum, long& value)
{
    return ParseNumber(text, 10, minimum, maximum, value);
}
} // namespace

bool CSimCommandLine::ParseHex(const std::string& text, long minimum, long maximum, long& value)
{
    // strtol in base 16 takes a leading 0x itself; "0x" alone is no number.
    if (text == "0x" || text == "0X")
        return false;
    return ParseNumber(text, 16, minimum, maximum, value);
}

// Reads up to three words into a local fault and copies it out only when all of them are good. To
// give MS for every command, CODE has to be written as "all", as in delay:all:50.
bool CSimCommandLine::ParseFault(const std::string& text, CSimFault& fault)
{
    std::string words = text;
    // With colons turned into blanks, the command line form and the form with spaces go through
    // the same extraction below.
    for (char& c : words)
        if (c == ':')
            c = ' ';
    std::istringstream in(words);
    std::string kind, code, ms, rest;
    in >> kind >> code >> ms >> rest;
    CSimFault f;
    // A fourth word lands in rest and makes the whole text invalid. None is a kind that FromName
    // may yield, but it cannot be asked for as a fault.
    if (!rest.empty() || !CSimFault::FromName(kind.c_str(), f.kind) || f.kind == ESimFault::None)
        return false;
    long v = 0;
    // Without a code, or with "all", f.command keeps the default of CSimFault.
    if (!code.empty() && code != "all")
    {
        if (!ParseHex(code, 0, 255, v))
            return false;
        f.command = static_cast<int>(v);
    }
    if (!ms.empty())
    {
        if (!ParseDecimal(ms, 0, 600000, v))
            return false;
        // The one number is stored under each meaning, and the kind decides which one counts. For
        // late:45:2 the command is 0x45 (69) and the number 2; where Counts() holds, after becomes
        // 2 and once is set, so two such commands pass before the fault strikes.
        f.delayMs = static_cast<unsigned>(v);
        f.count = static_cast<unsigned>(v);
        if (f.Counts())
        {
            f.after = static_cast<unsigned>(v);
            f.once = true;
        }
    }
    fault = f;
    return true;
}

std::string CSimCommandLine::VersionText()
{
    return std::string("limitersim ") + ZELVO_VERSION;
}

// The ranges and defaults quoted here are plain text, so a changed check in Parse or a changed
// default has to be carried over by hand.
std::string CSimCommandLine::HelpText()
{
    return "Usage: limitersim [--root DIR] [--model NAME] [options]\n"
           "       limitersim --gadget [UDC] [--model NAME] [options]\n"
           "Publishes a simulated sound-level limiter (USB HID 22F1:0010) under DIR, the\n"
           "tree that ZELVO_HID_ROOT names, and answers the limiter protocol until stopped.\n"
           "With --gadget it is a real USB device instead, on this machine's USB device\n"
           "controller (UDC), for the computer at the other end of the cable.\n"
           "\n"
           "  --root DIR           root of the fake HID tree (default: $ZELVO_HID_ROOT)\n"
           "  --gadget [UDC]       a USB gadget through configfs and usb_f_hid on the named\n"
           "                       controller (default: the first in /sys/class/udc); needs\n"
           "                       root rights; the gadget is removed again on exit\n"
           "  --model NAME         VRK2, VRK2TS, VRK3, VRK3TS or ROVIVIV (default VRK3TS)\n"
           "  --firmware N         software version x10 (50 = v5.0; > 49 uses event codes 60/61)\n"
           "  --hardware N         hardware version x10\n"
           "  --features HEX       feature bits (02 limiter control, 04 peak limiter)\n"
           "  --serial A-B-C       serial number groups (A 0..211, B and C 0..255)\n"
           "  --siv N              identity record layout version (0)\n"
           "  --report-size N      input and output report data bytes (default 64)\n"
           "  --input-size N       input report data bytes only\n"
           "  --output-size N      output report data bytes only\n"
           "  --settings N         number of settings entries (default 11: entries 0..10)\n"
           "  --bypass-format N    0 date-only bypass entries, 1 with times (default 1)\n"
           "  --no-calendar        answer the calendar commands as unknown\n"
           "  --clock TIME         device clock at start, \"yyyy-MM-dd hh:mm:ss\" (default: now)\n"
           "  --frame-delay MS     time per report sent, to model USB frames (default 0)\n"
           "  --fault KIND[:CODE[:MS]]  start with a fault; CODE a command code in hex\n"
           "                       (45 or 0x45) or all, MS for delay (ms) and flood (count);\n"
           "                       for status0, refuse and late the commands of CODE that\n"
           "                       pass first, after which it strikes once\n"
           "                       KIND: no-reply delay status0 wrong-command wrong-length\n"
           "                             unasked flood garbage no-heartbeat refuse (not\n"
           "                             executed, status 0) late (the reply goes out when\n"
           "                             the next command comes, ahead of its reply)\n"
           "  --setting-range N:MIN:MAX  entry N reports the limits MIN..MAX and refuses\n"
           "                       values outside (range entries 5 and 6: both bounds);\n"
           "                       may be repeated\n"
           "  --name NAME          name of the hidraw node (default: first free hidrawN)\n"
           "  --trace              print every report in (<) and out (>)\n"
           "  --help               this text\n"
           "  --version            the version\n"
           "\n"
           "Signals: SIGINT/SIGTERM stop (the entries or the gadget are removed), SIGUSR1\n"
           "unplug/replug.\n"
           "Commands on stdin: plug | unplug | fault KIND [CODE [MS]] | clear | quit\n"
           "The environment variable ZELVO_GADGET_ROOT roots the paths --gadget uses\n"
           "(default /).\n";
}

CSimCommandLine CSimCommandLine::Parse(int argc, const char* const* argv, const char* envRoot)
{
    CSimCommandLine line;
    // Help returns at once, while version only notes itself and lets the scan go on, so a later
    // --help still wins. Option values are not told apart here: "--name --help" shows the help.
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h")
        {
            line.action = EAction::Help;
            return line;
        }
        if (arg == "--version")
            line.action = EAction::Version;
    }
    if (line.action == EAction::Version)
        return line;

    // Hands back a copy of line with whatever was read so far, so a caller has to look at action
    // before using the other fields.
    auto fail = [&line](const std::string& text)
    {
        line.action = EAction::Fail;
        line.error = text;
        return line;
    };
    line.root = envRoot ? envRoot : "";
    // Values wait here because ForModelName replaces the whole configuration. The flags are needed
    // since 0 is a valid value for these options; the long variables below use -1 as "not given"
    // for the same reason.
    CSimConfig overrides;
    bool setFirmware = false, setHardware = false, setFeatures = false, setSerial = false, setSiv = false;
    bool noCalendar = false;
    long inputSize = -1, outputSize = -1, settings = -1, bypassFormat = -1, frameDelay = -1;
    std::string clock, name;
    std::vector<CSimConfig::SettingRange> ranges;

    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // Steps i onto the value so that the loop does not read it as an option. It does no bounds
        // check, so hasValue must be tested first.
        auto value = [&]() -> std::string { return argv[++i]; };
        long v = 0;
        if (arg == "--gadget")
        {
            line.gadget = true;
            // The controller is optional: a following word that is no option names it.
            if (hasValue && argv[i + 1][0] != '-')
                line.udc = value();
            continue;
        }
        if (arg == "--no-calendar")
        {
            noCalendar = true;
            continue;
        }
        if (arg == "--trace")
        {
            line.trace = true;
            continue;
        }
        // An option with a value needs an entry here and a branch in the chain below. Without the
        // entry it is unknown; without the branch its value would be swallowed without effect.
        static const char* const withValue[] = {
            "--root",     "--model",         "--firmware",    "--hardware",   "--siv",
            "--features", "--serial",        "--report-size", "--input-size", "--output-size",
            "--settings", "--bypass-format", "--frame-delay", "--fault",      "--clock",
            "--name",     "--setting-range"};
        bool known = false;
        for (const char* option : withValue)
            known = known || arg == option;
        if (!known)
            return fail("unknown option " + arg + " (see --help)");
        if (!hasValue)
            return fail(arg + " needs a value");
        // The next word is taken whatever it looks like, so a value may begin with a dash, as
        // negative texts or names can.
        const std::string text = value();
        if (arg == "--root")
            line.root = text;
        else if (arg == "--model")
            line.model = text;
        else if (arg == "--firmware" || arg == "--hardware" || arg == "--siv")
        {
            if (!ParseDecimal(text, 0, 255, v))
                return fail("bad " + arg + " value: " + text);
            if (arg == "--firmware")
                overrides.softwareVersion = static_cast<uint8_t>(v), setFirmware = true;
            else if (arg == "--hardware")
                overrides.hardwareVersion = static_cast<uint8_t>(v), setHardware = true;
            else
                overrides.siv = static_cast<uint8_t>(v), setSiv = true;
        }
        else if (arg == "--features")
        {
            if (!ParseHex(text, 0, 255, v))
                return fail("bad --features value (hex 00..ff): " + text);
            overrides.features = static_cast<uint8_t>(v);
            setFeatures = true;
        }
        else if (arg == "--serial")
        {
            unsigned a = 0, b = 0, c = 0;
            char tail = 0;
            // The extra %c catches trailing text: 21-10-156 converts three items and passes,
            // 21-10-156x converts four and is refused.
            if (std::sscanf(text.c_str(), "%u-%u-%u%c", &a, &b, &c, &tail) != 3 || a > 211 || b > 255 ||
                c > 255)
                return fail("bad --serial value (A-B-C, A 0..211, B and C 0..255): " + text);
            overrides.serialGroup1 = static_cast<uint16_t>(a);
            overrides.serialGroup2 = static_cast<uint8_t>(b);
            overrides.serialGroup3 = static_cast<uint8_t>(c);
            setSerial = true;
        }
        else if (arg == "--report-size" || arg == "--input-size" || arg == "--output-size")
        {
            if (!ParseDecimal(text, 8, 1024, v))
                return fail("bad " + arg + " value (8..1024): " + text);
            // --report-size passes both tests and sets both directions. The last option wins per
            // direction: "--report-size 64 --input-size 32" gives 32 in and 64 out, the reverse
            // order 64 for both.
            if (arg != "--output-size")
                inputSize = v;
            if (arg != "--input-size")
                outputSize = v;
        }
        else if (arg == "--settings")
        {
            if (!ParseDecimal(text, 0, 256, settings))
                return fail("bad --settings value (0..256): " + text);
        }
        else if (arg == "--bypass-format")
        {
            if (!ParseDecimal(text, 0, 1, bypassFormat))
                return fail("bad --bypass-format value (0 or 1): " + text);
        }
        else if (arg == "--frame-delay")
        {
            if (!ParseDecimal(text, 0, 1000, frameDelay))
                return fail("bad --frame-delay value (0..1000 ms): " + text);
        }
        else if (arg == "--fault")
        {
            CSimFault fault;
            if (!ParseFault(text, fault))
                return fail("bad --fault value: " + text);
            // Faults and setting ranges add up in the order given, whereas repeating another
            // option with a value replaces the earlier one.
            line.faults.push_back(fault);
        }
        else if (arg == "--clock")
        {
            // A date that does not exist (30 February) would silently start the clock now.
            if (!CSimLimiterDevice::ParseClockStart(text).isValid())
                return fail("bad --clock value (\"yyyy-MM-dd hh:mm:ss\", a real date and time): " + text);
            clock = text;
        }
        else if (arg == "--name")
            name = text;
        else if (arg == "--setting-range")
        {
            int index = 0, minimum = 0, maximum = 0;
            char tail = 0;
            // Checking only the lower bound of minimum and the upper bound of maximum is enough:
            // with minimum <= maximum both lie in the 16-bit range, so the casts below lose
            // nothing.
            if (std::sscanf(text.c_str(), "%d:%d:%d%c", &index, &minimum, &maximum, &tail) != 3 ||
                index < 0 || index > 255 || minimum < -32768 || maximum > 32767 || minimum > maximum)
                return fail("bad --setting-range value (N:MIN:MAX, MIN <= MAX): " + text);
            ranges.push_back(
                {static_cast<unsigned>(index), static_cast<int16_t>(minimum), static_cast<int16_t>(maximum)});
        }
    }
    // Tested after the loop because --gadget or --root may come last. An empty ZELVO_HID_ROOT
    // counts as none.
    if (!line.gadget && line.root.empty())
        return fail("no root: give --root DIR or set ZELVO_HID_ROOT");

    CSimConfig& config = line.config;
    // Overwrites config completely, so every override has to follow this call.
    if (!CSimConfig::ForModelName(line.model, config))
        return fail("unknown model " + line.model + " (VRK2, VRK2TS, VRK3, VRK3TS, ROVIVIV)");
    if (setFirmware)
        config.softwareVersion = overrides.softwareVersion;
    if (setHardware)
        config.hardwareVersion = overrides.hardwareVersion;
    if (setSiv)
        config.siv = overrides.siv;
    if (setFeatures)
        config.features = overrides.features;
    if (setSerial)
    {
        config.serialGroup1 = overrides.serialGroup1;
        config.serialGroup2 = overrides.serialGroup2;
        config.serialGroup3 = overrides.serialGroup3;
    }
    if (inputSize > 0)
        config.inputPayload = static_cast<uint16_t>(inputSize);
    if (outputSize > 0)
        config.outputPayload = static_cast<uint16_t>(outputSize);
    // Zero is a real choice here, an empty settings table, hence >= 0; the report sizes above
    // start at 8.
    if (settings >= 0)
        config.settingsCount = static_cast<unsigned>(settings);
    if (bypassFormat >= 0)
        config.bypassFormat = static_cast<uint8_t>(bypassFormat);
    if (frameDelay >= 0)
        config.frameDelayMs = static_cast<unsigned>(frameDelay);
    // The option can only take the calendar away; a model without one stays without.
    if (noCalendar)
        config.hasCalendar = false;
    // These three are assigned even when not given; an empty clock then means the current time.
    config.clockStart = clock;
    config.deviceName = name;
    config.settingRanges = ranges;
    return line;
}

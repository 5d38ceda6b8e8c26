// limitersim: a simulated limiter published under a ZELVO_HID_ROOT tree, so
// that the tool (and anything using the Linux HID backend) finds it as if it
// were plugged in. Runs until SIGINT/SIGTERM; SIGUSR1 pulls the cable or puts
// it back. Commands on stdin: plug, unplug, fault KIND [CODE [MS]], clear, quit.

#include "climitersimulator.h"
#include "csimlimiterdevice.h"

#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace
{
void PrintHelp()
{
    std::printf("Usage: limitersim --root DIR --model NAME [options]\n"
                "Publishes a simulated sound-level limiter (USB HID 22F1:0010) under DIR, the\n"
                "tree that ZELVO_HID_ROOT names, and answers the limiter protocol until stopped.\n"
                "\n"
                "  --root DIR           root of the fake HID tree (default: $ZELVO_HID_ROOT)\n"
                "  --model NAME         VRK2, VRK2TS, VRK3, VRK3TS or ROVIVIV (default VRK3TS)\n"
                "  --firmware N         software version x10 (50 = v5.0; > 49 uses event codes 60/61)\n"
                "  --hardware N         hardware version x10\n"
                "  --features HEX       feature bits (0x02 limiter control, 0x04 peak limiter)\n"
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
                "  --fault KIND[:CODE[:MS]]  start with a fault; CODE a command code (hex), MS for delay\n"
                "                       KIND: no-reply delay status0 wrong-command wrong-length\n"
                "                             unasked flood garbage no-heartbeat\n"
                "  --name NAME          name of the hidraw node (default: first free hidrawN)\n"
                "  --trace              print every report in (<) and out (>)\n"
                "  --help               this text\n"
                "\n"
                "Signals: SIGINT/SIGTERM stop (the entries are removed), SIGUSR1 unplug/replug.\n"
                "Commands on stdin: plug | unplug | fault KIND [CODE [MS]] | clear | quit\n");
}

bool ParseNumber(const char* text, long minimum, long maximum, long& value)
{
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 0);
    if (errno || !end || *end || end == text || v < minimum || v > maximum)
        return false;
    value = v;
    return true;
}

// "KIND[:CODE[:MS]]" or "KIND CODE MS".
bool ParseFault(const std::string& text, CSimFault& fault)
{
    std::string words = text;
    for (char& c : words)
        if (c == ':')
            c = ' ';
    std::istringstream in(words);
    std::string kind, code, ms;
    in >> kind >> code >> ms;
    if (!CSimFault::FromName(kind.c_str(), fault.kind) || fault.kind == ESimFault::None)
        return false;
    long v = 0;
    if (!code.empty() && code != "all")
    {
        if (!ParseNumber(code.c_str(), 0, 255, v))
            return false;
        fault.command = static_cast<int>(v);
    }
    if (!ms.empty())
    {
        if (!ParseNumber(ms.c_str(), 0, 600000, v))
            return false;
        fault.delayMs = static_cast<unsigned>(v);
        fault.count = static_cast<unsigned>(v);
    }
    return true;
}

int Fail(const std::string& text)
{
    std::fprintf(stderr, "limitersim: %s\n", text.c_str());
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    std::string root = std::getenv("ZELVO_HID_ROOT") ? std::getenv("ZELVO_HID_ROOT") : "";
    std::string model = "VRK3TS";
    CSimConfig overrides;
    bool setFirmware = false, setHardware = false, setFeatures = false, setSerial = false, setSiv = false;
    bool noCalendar = false, trace = false;
    long inputSize = -1, outputSize = -1, settings = -1, bypassFormat = -1, frameDelay = -1;
    std::string clock, name;
    std::vector<CSimFault> faults;

    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        auto value = [&](const char* what) -> const char*
        {
            if (i + 1 >= argc)
            {
                std::fprintf(stderr, "limitersim: %s needs a value\n", what);
                std::exit(2);
            }
            return argv[++i];
        };
        long v = 0;
        if (arg == "--help" || arg == "-h")
        {
            PrintHelp();
            return 0;
        }
        else if (arg == "--root")
            root = value("--root");
        else if (arg == "--model")
            model = value("--model");
        else if (arg == "--firmware" || arg == "--hardware" || arg == "--siv")
        {
            const char* text = value(arg.c_str());
            if (!ParseNumber(text, 0, 255, v))
                return Fail("bad " + arg + " value: " + text);
            if (arg == "--firmware")
                overrides.softwareVersion = static_cast<uint8_t>(v), setFirmware = true;
            else if (arg == "--hardware")
                overrides.hardwareVersion = static_cast<uint8_t>(v), setHardware = true;
            else
                overrides.siv = static_cast<uint8_t>(v), setSiv = true;
        }
        else if (arg == "--features")
        {
            const char* text = value("--features");
            if (!ParseNumber(text, 0, 255, v))
                return Fail(std::string("bad --features value: ") + text);
            overrides.features = static_cast<uint8_t>(v);
            setFeatures = true;
        }
        else if (arg == "--serial")
        {
            const char* text = value("--serial");
            unsigned a = 0, b = 0, c = 0;
            char tail = 0;
            if (std::sscanf(text, "%u-%u-%u%c", &a, &b, &c, &tail) != 3 || a > 211 || b > 255 || c > 255)
                return Fail(std::string("bad --serial value (A-B-C, A 0..211, B and C 0..255): ") + text);
            overrides.serialGroup1 = static_cast<uint16_t>(a);
            overrides.serialGroup2 = static_cast<uint8_t>(b);
            overrides.serialGroup3 = static_cast<uint8_t>(c);
            setSerial = true;
        }
        else if (arg == "--report-size" || arg == "--input-size" || arg == "--output-size")
        {
            const char* text = value(arg.c_str());
            if (!ParseNumber(text, 8, 1024, v))
                return Fail("bad " + arg + " value (8..1024): " + text);
            if (arg != "--output-size")
                inputSize = v;
            if (arg != "--input-size")
                outputSize = v;
        }
        else if (arg == "--settings")
        {
            const char* text = value("--settings");
            if (!ParseNumber(text, 0, 256, settings))
                return Fail(std::string("bad --settings value (0..256): ") + text);
        }
        else if (arg == "--bypass-format")
        {
            const char* text = value("--bypass-format");
            if (!ParseNumber(text, 0, 1, bypassFormat))
                return Fail(std::string("bad --bypass-format value (0 or 1): ") + text);
        }
        else if (arg == "--frame-delay")
        {
            const char* text = value("--frame-delay");
            if (!ParseNumber(text, 0, 1000, frameDelay))
                return Fail(std::string("bad --frame-delay value (0..1000 ms): ") + text);
        }
        else if (arg == "--fault")
        {
            const char* text = value("--fault");
            CSimFault fault;
            if (!ParseFault(text, fault))
                return Fail(std::string("bad --fault value: ") + text);
            faults.push_back(fault);
        }
        else if (arg == "--no-calendar")
            noCalendar = true;
        else if (arg == "--clock")
        {
            clock = value("--clock");
            // A date that does not exist (30 February) would silently start the clock now.
            if (!CSimLimiterDevice::ParseClockStart(clock).isValid())
                return Fail("bad --clock value (\"yyyy-MM-dd hh:mm:ss\", a real date and time): " + clock);
        }
        else if (arg == "--name")
            name = value("--name");
        else if (arg == "--trace")
            trace = true;
        else
            return Fail("unknown option " + arg + " (see --help)");
    }
    if (root.empty())
        return Fail("no root: give --root DIR or set ZELVO_HID_ROOT");
    // The tree goes below an existing directory; a mistyped root must not grow a new one.
    struct stat rootStat;
    if (stat(root.c_str(), &rootStat) != 0)
        return Fail("root " + root + ": " + std::strerror(errno));
    if (!S_ISDIR(rootStat.st_mode))
        return Fail("root " + root + ": Not a directory");

    CSimConfig config;
    if (!CSimConfig::ForModelName(model, config))
        return Fail("unknown model " + model + " (VRK2, VRK2TS, VRK3, VRK3TS, ROVIVIV)");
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
    if (settings >= 0)
        config.settingsCount = static_cast<unsigned>(settings);
    if (bypassFormat >= 0)
        config.bypassFormat = static_cast<uint8_t>(bypassFormat);
    if (frameDelay >= 0)
        config.frameDelayMs = static_cast<unsigned>(frameDelay);
    if (noCalendar)
        config.hasCalendar = false;
    config.clockStart = clock;
    config.deviceName = name;

    // Signals go to the signalfd; block them before any thread starts so all inherit it.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGUSR1);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    const int signalFd = signalfd(-1, &signals, SFD_CLOEXEC);
    if (signalFd < 0)
        return Fail(std::string("signalfd: ") + std::strerror(errno));

    CLimiterSimulator simulator(config);
    if (trace)
        simulator.SetTraceCallback(
            [](const CSimTraceEntry& entry)
            {
                std::printf("%s\n", entry.Text().c_str());
                std::fflush(stdout);
            });
    for (const CSimFault& fault : faults)
        simulator.SetFault(fault);
    std::string error;
    if (!simulator.Start(root, &error))
    {
        close(signalFd);
        return Fail(error);
    }
    std::printf("limitersim: %s ready at %s (serial %s, firmware %u, features 0x%02X, report %u/%u)\n",
                model.c_str(), simulator.NodePath().c_str(), config.EffectiveSerial().c_str(),
                config.softwareVersion, config.features, config.inputPayload, config.outputPayload);
    std::fflush(stdout);

    bool stdinOpen = true;
    bool running = true;
    std::string line;
    while (running)
    {
        pollfd fds[2] = {{signalFd, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        const int n = poll(fds, stdinOpen ? 2 : 1, -1);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            std::fprintf(stderr, "limitersim: poll: %s\n", std::strerror(errno));
            break;
        }
        if (fds[0].revents & POLLIN)
        {
            signalfd_siginfo info;
            if (read(signalFd, &info, sizeof info) == sizeof info)
            {
                if (info.ssi_signo == SIGUSR1)
                {
                    if (simulator.IsPlugged())
                        simulator.Unplug(), std::printf("limitersim: unplugged\n");
                    else if (simulator.Plug(&error))
                        std::printf("limitersim: plugged in at %s\n", simulator.NodePath().c_str());
                    else
                        std::fprintf(stderr, "limitersim: %s\n", error.c_str());
                    std::fflush(stdout);
                }
                else if (info.ssi_signo != SIGPIPE)
                    running = false;
            }
        }
        if (stdinOpen && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)))
        {
            char buffer[256];
            const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0)
            {
                stdinOpen = false; // no controller; signals still work
                continue;
            }
            line.append(buffer, static_cast<size_t>(got));
            size_t end;
            while ((end = line.find('\n')) != std::string::npos)
            {
                std::string command = line.substr(0, end);
                line.erase(0, end + 1);
                std::istringstream in(command);
                std::string word;
                in >> word;
                if (word == "quit")
                    running = false;
                else if (word == "unplug")
                    std::printf(simulator.Unplug() ? "limitersim: unplugged\n" : "limitersim: not plugged\n");
                else if (word == "plug")
                {
                    if (simulator.Plug(&error))
                        std::printf("limitersim: plugged in at %s\n", simulator.NodePath().c_str());
                    else
                        std::printf("limitersim: %s\n", error.c_str());
                }
                else if (word == "fault")
                {
                    std::string rest;
                    std::getline(in, rest);
                    CSimFault fault;
                    if (ParseFault(rest, fault))
                    {
                        simulator.SetFault(fault);
                        std::printf("limitersim: fault %s set\n", CSimFault::Name(fault.kind));
                    }
                    else
                        std::printf("limitersim: bad fault: %s\n", rest.c_str());
                }
                else if (word == "clear")
                {
                    simulator.ClearFaults();
                    std::printf("limitersim: faults cleared\n");
                }
                else if (!word.empty())
                    std::printf("limitersim: unknown command %s (plug, unplug, fault, clear, quit)\n",
                                word.c_str());
                std::fflush(stdout);
            }
        }
    }
    simulator.Stop();
    close(signalFd);
    std::printf("limitersim: stopped\n");
    return 0;
}

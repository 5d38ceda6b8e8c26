// limitersim: a simulated limiter published under a ZELVO_HID_ROOT tree, so
// that the tool (and anything using the Linux HID backend) finds it as if it
// were plugged in, or with --gadget as a real USB device through a USB device
// controller. Runs until SIGINT/SIGTERM; SIGUSR1 pulls the cable or puts it
// back. Commands on stdin: plug, unplug, fault KIND [CODE [MS]], clear, quit.

#include "climitersimulator.h"
#include "csimcommandline.h"
#include "csimhidpublisher.h"
#include "csimusbgadget.h"

#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

namespace
{
// The message goes to stderr, so stdout carries only the regular output, and the 2 returned here
// is what main hands back as the exit status of each start-up failure.
int Fail(const std::string& text)
{
    std::fprintf(stderr, "limitersim: %s\n", text.c_str());
    return 2;
}
} // namespace

// Everything that can fail is settled before the loop: options, root, signal mask, then the
// simulator. After that a single poll loop serves signals and stdin, so commands and cable changes
// made here never overlap one another.
int main(int argc, char** argv)
{
    const CSimCommandLine options = CSimCommandLine::Parse(argc, argv, std::getenv("ZELVO_HID_ROOT"));
    switch (options.action)
    {
    case CSimCommandLine::EAction::Help:
        std::fputs(CSimCommandLine::HelpText().c_str(), stdout);
        return 0;
    case CSimCommandLine::EAction::Version:
        std::printf("%s\n", CSimCommandLine::VersionText().c_str());
        return 0;
    case CSimCommandLine::EAction::Fail:
        return Fail(options.error);
    case CSimCommandLine::EAction::Run:
        break;
    }
    const CSimConfig& config = options.config;
    const std::string& model = options.model;
    std::string root = options.root;
    if (options.gadget)
    {
        // A variable that is set but empty counts as unset, so the gadget paths then start at "/".
        // The root from the command line is replaced in this mode, and the directory check below
        // is skipped.
        const char* gadgetRoot = std::getenv("ZELVO_GADGET_ROOT");
        root = gadgetRoot && *gadgetRoot ? gadgetRoot : "/";
    }
    else
    {
        // The tree goes below an existing directory; a mistyped root must not grow a new one.
        struct stat rootStat;
        // stat follows symbolic links, so a link to a directory is accepted as the root.
        if (stat(root.c_str(), &rootStat) != 0)
            return Fail("root " + root + ": " + std::strerror(errno));
        if (!S_ISDIR(rootStat.st_mode))
            return Fail("root " + root + ": Not a directory");
    }

    // Signals go to the signalfd; block them before any thread starts so all inherit it.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    sigaddset(&signals, SIGUSR1);
    // Blocked so that writing to a closed pipe fails with EPIPE instead of killing the process
    // before the simulator is stopped. The loop reads this signal and ignores it.
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    const int signalFd = signalfd(-1, &signals, SFD_CLOEXEC);
    if (signalFd < 0)
        return Fail(std::string("signalfd: ") + std::strerror(errno));

    // The simulator's unique_ptr takes ownership of this object. The raw pointer is kept only to
    // ask for the gadget's path and controller later, so it must not be deleted here; null means
    // the publisher is used instead.
    CSimUsbGadget* gadget = options.gadget ? new CSimUsbGadget(options.udc) : nullptr;
    CLimiterSimulator simulator(config, gadget ? std::unique_ptr<CSimHidPort>(gadget)
                                               : std::unique_ptr<CSimHidPort>(new CSimHidPublisher));
    if (options.trace)
        simulator.SetTraceCallback(
            [](const CSimTraceEntry& entry)
            {
                std::printf("%s\n", entry.Text().c_str());
                std::fflush(stdout);
            });
    // Set before Start, so the faults are already in place when the first command can arrive.
    for (const CSimFault& fault : options.faults)
        simulator.SetFault(fault);
    std::string error;
    if (!simulator.Start(root, &error))
    {
        close(signalFd);
        return Fail(error);
    }
    // Asked only after a successful Start, because the gadget's path is empty until the gadget has
    // been made.
    if (gadget)
        std::printf("limitersim: USB gadget %s on controller %s\n", gadget->GadgetPath().c_str(),
                    gadget->Udc().c_str());
    std::printf("limitersim: %s ready at %s (serial %s, firmware %u, features 0x%02X, report %u/%u)\n",
                model.c_str(), simulator.NodePath().c_str(), config.EffectiveSerial().c_str(),
                config.softwareVersion, config.features, config.inputPayload, config.outputPayload);
    // Into a pipe or file stdout is fully buffered; without the flush, a program waiting for the
    // ready line would not see it while the loop sleeps.
    std::fflush(stdout);

    bool stdinOpen = true;
    bool running = true;
    std::string line;
    while (running)
    {
        // The signal entry comes first so that passing a count of 1 drops stdin. A stdin at end of
        // file stays ready, and polling it further would turn the endless wait into a busy loop.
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
            // Takes one signal per pass; if others are pending the descriptor stays readable and
            // the next poll returns at once. Equal signals that arrive before the read merge, so
            // two quick SIGUSR1 may toggle the cable only once.
            if (read(signalFd, &info, sizeof info) == sizeof info)
            {
                if (info.ssi_signo == SIGUSR1)
                {
                    // The present state decides the direction: plugged in becomes unplugged,
                    // otherwise a plug is tried. A failed plug is reported and the loop goes on,
                    // so a later signal can try again.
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
        // A closed pipe may report POLLHUP without POLLIN, so that is handled too; the read then
        // returns 0 and stdin is dropped.
        if (stdinOpen && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)))
        {
            char buffer[256];
            const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0)
            {
                stdinOpen = false; // no controller; signals still work
                continue;
            }
            // A read may end in the middle of a command, so text is collected until its newline
            // arrives. For example "unpl" followed by "ug\nplug\n" gives the two commands "unplug"
            // and "plug", and leaves the line empty.
            line.append(buffer, static_cast<size_t>(got));
            size_t end;
            while ((end = line.find('\n')) != std::string::npos)
            {
                std::string command = line.substr(0, end);
                line.erase(0, end + 1);
                std::istringstream in(command);
                // Stays empty for a blank line, which is then passed over without an answer.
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
                    // Holds the rest of the line with its leading blank: "fault KIND 5" gives "
                    // KIND 5". ParseFault therefore has to cope with that blank.
                    std::string rest;
                    std::getline(in, rest);
                    CSimFault fault;
                    if (CSimCommandLine::ParseFault(rest, fault))
                    {
                        simulator.SetFault(fault);
                        if (fault.command == CSimFault::AllCommands)
                            std::printf("limitersim: fault %s set\n", CSimFault::Name(fault.kind));
                        else
                            std::printf("limitersim: fault %s set for command 0x%02X\n",
                                        CSimFault::Name(fault.kind), static_cast<unsigned>(fault.command));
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
                // Flushed after each command, so a program driving this one through pipes gets its
                // answer before it sends the next.
                std::fflush(stdout);
            }
        }
    }
    // Stopped explicitly, so the device is down before the final line is printed.
    simulator.Stop();
    close(signalFd);
    std::printf("limitersim: stopped\n");
    return 0;
}

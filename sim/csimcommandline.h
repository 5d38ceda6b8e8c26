#ifndef CSIMCOMMANDLINE_H
#define CSIMCOMMANDLINE_H

#include "csimconfig.h"
#include "csimfault.h"

#include <string>
#include <vector>

// The options of limitersim, read into a configuration. No I/O: the program
// prints what this gives.
struct CSimCommandLine
{
    enum class EAction
    {
        Run,
        Help,    // print HelpText(), exit 0
        Version, // print the version line, exit 0
        Fail,    // print error, exit 2
    };

    EAction action = EAction::Run;
    std::string error;

    std::string root; // fake HID tree (from ZELVO_HID_ROOT unless --root)
    std::string model = "VRK3TS";
    CSimConfig config;
    std::vector<CSimFault> faults;
    bool trace = false;

    // --gadget [UDC]: a real USB gadget instead of the fake tree.
    bool gadget = false;
    std::string udc; // empty: the first controller

    // envRoot: ZELVO_HID_ROOT or null. --help and --version win over
    // everything else on the line, wherever they stand.
    static CSimCommandLine Parse(int argc, const char* const* argv, const char* envRoot);

    // A fault as "KIND[:CODE[:MS]]" or "KIND [CODE [MS]]"; CODE is a command code
    // in hex, with or without 0x, or "all".
    static bool ParseFault(const std::string& text, CSimFault& fault);
    // A number in hex, with or without 0x, within minimum..maximum.
    static bool ParseHex(const std::string& text, long minimum, long maximum, long& value);

    static std::string HelpText();
    static std::string VersionText();
};

#endif // CSIMCOMMANDLINE_H

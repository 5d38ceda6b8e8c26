// limiterprobe: lists the limiters this computer can reach over USB HID, and
// with --identify asks each one who it is. For people setting up a computer:
// it says why an interface could not be used and what to install.
//
// Exit status: 0 a limiter was found (with --identify: at least one answered),
// 1 none, 2 the HID interfaces could not be listed.

#include "cappdatahandler.h"
#include "climitermodel.h"
#include "csysteminfo.h"
#include "cusbhiddevice.h"
#include "cusbhidmanager.h"
#include "cusbhidpipe.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QTextStream>

#include <cerrno>
#include <cstring>
#include <string>

namespace
{
// The same two IDs are written out again in kUdevRule and in the help text of main; change them
// together.
constexpr uint16_t kLimiterVendorId = 0x22F1;
constexpr uint16_t kLimiterProductId = 0x0010;

const char* const kUdevRuleFile = "packaging/70-zelvo-limiter.rules";
const char* const kUdevRule = "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"22f1\", ATTRS{idProduct}==\"0010\", "
                              "MODE=\"0660\", TAG+=\"uaccess\"";

// One buffered stream for all helpers, so that their lines come out in the order they were
// written.
QTextStream& Out()
{
    static QTextStream out(stdout);
    return out;
}

// Device strings come from the device: keep control characters out of the terminal.
QString Printable(const std::string& text)
{
    // The size is passed along, so an embedded null does not cut the text short; it becomes a "?"
    // below like other control characters.
    QString s = QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
    for (QChar& c : s)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char('?');
    return s;
}

// Pads to four lower-case hex digits, as udev writes IDs: 0x10 becomes "0010".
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
    // The serial number is printed even when empty, unlike the extra string above.
    line += QStringLiteral(" serial=\"%1\"").arg(Printable(info.serialNumber));
    line += QStringLiteral("  in=%1 out=%2").arg(pipe.inputReportLength()).arg(pipe.outputReportLength());
    return line;
}

// The reason arrives only as text, so it is searched for the system's own wording of EACCES and
// EPERM. This holds as long as the reason contains the strerror text in the same language.
bool IsPermissionProblem(const std::string& reason)
{
    return reason.find(std::strerror(EACCES)) != std::string::npos ||
           reason.find(std::strerror(EPERM)) != std::string::npos;
}

// Asks one limiter for its identity; prints the answer or why there was none.
bool Identify(CUsbHidDevice& device, CUsbHidPipe& pipe)
{
    if (device.isClaimedElsewhere())
    {
        Out() << "  not asked: another program is using this limiter (close the configuration tool first)\n";
        return false;
    }
    // Hold the claim while asking, so a tool started meanwhile leaves it alone.
    const bool claimed = device.claim(true);
    CAppDataHandler handler;
    handler.setPipe(&pipe);
    bool ok = false;
    // The chain stops at the first step that fails and leaves ok false, and each outcome then
    // passes through the cleanup below.
    if (!handler.startReading())
        Out() << "  identify failed: " << Printable(pipe.lastError()) << "\n";
    else if (!handler.GetSystemInfo())
        Out() << "  identify failed: " << handler.LastError() << "\n";
    else
    {
        const CSystemInfo& info = handler.m_SystemInfo;
        const int model = info.Model();
        // An unknown model still counts as an answer: model 99 would print as "unknown(99)" and
        // the result is true.
        const QString name = CLimiterModel::IsKnown(model) ? CLimiterModel::Name(model)
                                                           : QStringLiteral("unknown(%1)").arg(model);
        Out() << "  model=" << name << " firmware=" << CSystemInfo::VersionText(info.SoftwareVersionByte())
              << " serial=" << info.SerialNumberText() << "\n";
        ok = true;
    }
    // The handler is a local while the pipe lives on in the device, so reading has to end and the
    // pipe has to be detached before this function returns.
    pipe.stopReadThread(); // also detaches the handler
    handler.setPipe(nullptr);
    if (claimed)
        device.claim(false);
    return ok;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("limiterprobe"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Lists the sound-level limiters reachable over USB HID (vendor 0x22f1, product 0x0010):\n"
        "one line per interface with its node, IDs, strings and report lengths.\n"
        "Interfaces that match but cannot be opened are named with the reason.\n"
        "Exit status: 0 limiter found (with --identify: one answered), 1 none,\n"
        "2 the HID interfaces could not be listed.\n"
        "The environment variable ZELVO_HID_ROOT roots the device tree (default /)."));
    parser.addHelpOption();
    QCommandLineOption identify(
        QStringList{QStringLiteral("i"), QStringLiteral("identify")},
        QStringLiteral("Also ask each limiter for its model, firmware and serial number."));
    parser.addOption(identify);
    // process() ends the program itself for --help and for options it does not know, so nothing
    // below runs then.
    parser.process(app);
    const bool bIdentify = parser.isSet(identify);

    CUsbHidManager manager;
    manager.setFilter(kLimiterVendorId, kLimiterProductId, std::string(), std::string(), -1);
    // This failure goes to stderr with its own status 2, so a script can tell "could not look"
    // from "nothing there", which is 1.
    if (manager.enumerate() != 0)
    {
        QTextStream err(stderr);
        err << "limiterprobe: the HID interfaces could not be listed";
        for (const std::string& line : manager.diagnostics())
            err << "\n  " << Printable(line);
        err << "\n";
        return 2;
    }

    int found = 0;
    int answered = 0;
    for (uint8_t d = 0; d < manager.deviceCount(); ++d)
    {
        CUsbHidDevice* device = manager.device(d);
        // A null device ends the inner loop before its first round.
        for (uint8_t p = 0; device && p < device->pipeCount(); ++p)
        {
            CUsbHidPipe* pipe = device->pipe(p);
            if (!pipe)
                continue;
            // Counts opened interfaces, not devices: a limiter with two pipes adds 2.
            ++found;
            Out() << DescribeInterface(*pipe, device->info()) << "\n";
            // Without --identify the left side is false and no limiter is sent a question.
            if (bIdentify && Identify(*device, *pipe))
                ++answered;
        }
    }

    bool permissionHint = false;
    for (const CUsbHidManager::SkippedInterface& skipped : manager.skippedInterfaces())
    {
        Out() << Printable(skipped.node) << "  vid=" << Hex4(skipped.vendorId)
              << " pid=" << Hex4(skipped.productId) << "  not opened: " << Printable(skipped.reason) << "\n";
        // Only remembered here, so the advice appears once after the list, however many interfaces
        // were refused.
        permissionHint = permissionHint || IsPermissionProblem(skipped.reason);
    }
    if (permissionHint)
        Out() << "\nThis login may not open the limiter. Install the udev rule " << kUdevRuleFile << ":\n"
              << "  " << kUdevRule << "\n"
              << "as /etc/udev/rules.d/70-zelvo-limiter.rules, then run\n"
              << "  udevadm control --reload-rules && udevadm trigger\n"
              << "and plug the limiter in again.\n";

    // Skipped interfaces do not count as found. With one refused and none opened the status is 1
    // and the text says that none could be opened; with one refused and one opened the advice is
    // printed and the program goes on to the next check.
    if (found == 0)
    {
        Out() << (manager.skippedInterfaces().empty() ? "No limiter found.\n"
                                                      : "No limiter could be opened.\n");
        return 1;
    }
    // With --identify a limiter that was found but gave no answer is not enough; one answer among
    // several is.
    if (bIdentify && answered == 0)
    {
        Out() << "No limiter answered.\n";
        return 1;
    }
    Out().flush();
    return 0;
}

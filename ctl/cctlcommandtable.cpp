/*
 * Holds limiterctl's grammar as data: option constants, one row per command, and the functions
 * that look rows up or print them. Options are identified by the address of their constant, so the
 * rows, the list of owned options and Takes() must all refer to the same objects. Each row also
 * carries a factory, which lets a caller go from a typed name through Find() to a command object
 * without a switch. The help text is built from the same rows, in their order. The tables are
 * built at first use and stay unchanged until the program ends, so pointers into them can be kept.
 */
#include "cctlcommandtable.h"

#include "cdiffcommand.h"
#include "chistorycommand.h"
#include "clistcommand.h"
#include "cloadcommand.h"
#include "crecovercommand.h"
#include "creportcommand.h"
#include "csavecommand.h"
#include "cshowcommand.h"
#include "csyncclockcommand.h"

#include <algorithm>

namespace
{
// Rows point at these constants and do not copy them, so two commands that take --installer share
// one object. The last member decides whether a value follows: nullptr makes a plain switch.
const CCtlCommandTable::Option kIdentify{"identify", "i", nullptr};
const CCtlCommandTable::Option kJson{"json", nullptr, nullptr};
const CCtlCommandTable::Option kInstaller{"installer", nullptr, "NAME"};
const CCtlCommandTable::Option kFrom{"from", nullptr, "FILE"};
const CCtlCommandTable::Option kSerial{"serial", nullptr, "SERIAL"};
const CCtlCommandTable::Option kShowRecord{"show", nullptr, "ID"};
const CCtlCommandTable::Option kExportRecord{"export", nullptr, "ID"};
const CCtlCommandTable::Option kStoreAgain{"store-again", nullptr, nullptr};
const CCtlCommandTable::Option kRestorePrevious{"restore-previous", nullptr, nullptr};
const CCtlCommandTable::Option kDismiss{"dismiss", nullptr, nullptr};

// Both %1 are replaced by the same command name, so for save it reads "save needs the
// configuration file: save FILE". That lets save, load and diff share one translation.
const char* const kNeedsConfigurationFile =
    QT_TRANSLATE_NOOP("CLimiterCtl", "%1 needs the configuration file: %1 FILE");

// For commands that need no clock. The unused parameter stays, because the rows store a plain
// function pointer and both templates must have the Factory signature.
template <class T> std::unique_ptr<CCtlCommand> Make(CCtlOutput& output, const CCtlCommandTable::Clock&)
{
    return std::unique_ptr<CCtlCommand>(new T(output));
}

// For commands whose constructor takes the clock; the time source comes from the caller, so it can
// be replaced by a fixed one.
template <class T>
std::unique_ptr<CCtlCommand> MakeWithClock(CCtlOutput& output, const CCtlCommandTable::Clock& now)
{
    return std::unique_ptr<CCtlCommand>(new T(output, now));
}

// Width of the synopsis column in --help, two spaces after the longest synopsis included.
constexpr int kSynopsisWidth = 31;
} // namespace

// Compares addresses, not names: a copy of an option with the same name does not match. Pass an
// element of OwnedOptions() or a pointer taken from a row.
bool CCtlCommandTable::Command::Takes(const Option& option) const
{
    for (const Option* o : options)
        if (o == &option)
            return true;
    return false;
}

const std::vector<CCtlCommandTable::Command>& CCtlCommandTable::Commands()
{
    // Rows are filled by position, so a new member of Command goes last and with a default, or all
    // rows shift. The last three members may be left out, which means an operand that is always
    // needed if there is one, no exclusive choice and no exception to the required option. The
    // recover row writes nullptr for operandWith just to reach oneOf: one of its three ways must
    // be given, and --installer is required unless that way is --dismiss.
    static const std::vector<Command> commands = {
        {"list",
         nullptr,
         nullptr,
         {&kIdentify},
         nullptr,
         "list [--identify]",
         QT_TRANSLATE_NOOP("CLimiterCtl", "one line per limiter interface with its node, IDs,\n"
                                          "strings and report lengths; interfaces that match but\n"
                                          "cannot be opened are named with the reason. With\n"
                                          "--identify (-i) each limiter is asked for its model,\n"
                                          "firmware and serial number."),
         &Make<CListCommand>},
        {"show",
         nullptr,
         nullptr,
         {&kJson},
         nullptr,
         "show [--json]",
         QT_TRANSLATE_NOOP("CLimiterCtl", "identity, user data, device clock, settings, timeslot\n"
                                          "table, bypass calendar, current timeslot and bypass"),
         &Make<CShowCommand>},
        {"sync-clock",
         nullptr,
         nullptr,
         {&kInstaller},
         &kInstaller,
         QT_TRANSLATE_NOOP("CLimiterCtl", "sync-clock --installer NAME"),
         QT_TRANSLATE_NOOP("CLimiterCtl", "sets the limiter's clock to this computer's and records\n"
                                          "NAME as the installer who configured it"),
         &MakeWithClock<CSyncClockCommand>},
        {"save",
         "FILE",
         kNeedsConfigurationFile,
         {},
         nullptr,
         QT_TRANSLATE_NOOP("CLimiterCtl", "save FILE"),
         QT_TRANSLATE_NOOP("CLimiterCtl", "writes the limiter's configuration to FILE (\".vrk\" is\n"
                                          "added unless the name holds it), as the window saves it"),
         &Make<CSaveCommand>},
        {"load",
         "FILE",
         kNeedsConfigurationFile,
         {&kInstaller},
         &kInstaller,
         QT_TRANSLATE_NOOP("CLimiterCtl", "load FILE --installer NAME"),
         QT_TRANSLATE_NOOP("CLimiterCtl", "stores the configuration file FILE into the limiter,\n"
                                          "recording NAME as the installer, and reads it back"),
         &Make<CLoadCommand>},
        {"diff",
         "FILE",
         kNeedsConfigurationFile,
         {},
         nullptr,
         QT_TRANSLATE_NOOP("CLimiterCtl", "diff FILE"),
         QT_TRANSLATE_NOOP("CLimiterCtl", "compares the limiter with the configuration file FILE\n"
                                          "as load would store it: one line per difference,\n"
                                          "Group/key: file=X limiter=Y; exit status 0 when they\n"
                                          "are equal, 1 when they differ. Writes nothing."),
         &Make<CDiffCommand>},
        {"report",
         "FILE.pdf",
         QT_TRANSLATE_NOOP("CLimiterCtl", "report needs the file to write: report FILE.pdf"),
         {&kFrom},
         nullptr,
         QT_TRANSLATE_NOOP("CLimiterCtl", "report FILE.pdf [--from F]"),
         QT_TRANSLATE_NOOP("CLimiterCtl", "writes the configuration report (PDF) of the limiter,\n"
                                          "or of the configuration file F without one; reads only"),
         &MakeWithClock<CReportCommand>},
        {"history",
         "FILE",
         QT_TRANSLATE_NOOP("CLimiterCtl",
                           "history --export needs the file to write: history --export ID FILE.vrk"),
         {&kJson, &kSerial, &kShowRecord, &kExportRecord},
         nullptr,
         QT_TRANSLATE_NOOP("CLimiterCtl", "history [--serial S] [--json]"),
         QT_TRANSLATE_NOOP("CLimiterCtl", "the records of the attached limiter (or of serial S):\n"
                                          "reads, stores, clock settings, files and reports.\n"
                                          "--show ID prints the configuration of record ID,\n"
                                          "--export ID FILE writes it as a configuration file"),
         &Make<CHistoryCommand>,
         &kExportRecord},
        {"recover",
         nullptr,
         nullptr,
         {&kStoreAgain, &kRestorePrevious, &kDismiss, &kInstaller},
         &kInstaller,
         QT_TRANSLATE_NOOP("CLimiterCtl", "recover HOW --installer NAME"),
         QT_TRANSLATE_NOOP("CLimiterCtl", "settles a store that was cut short, HOW being\n"
                                          "--store-again: stores its configuration again,\n"
                                          "--restore-previous: stores the one before it, or\n"
                                          "--dismiss: keeps what the limiter holds (no NAME\n"
                                          "needed); exit status 2: nothing to settle"),
         &Make<CRecoverCommand>,
         nullptr,
         {&kStoreAgain, &kRestorePrevious, &kDismiss},
         &kDismiss},
    };
    return commands;
}

// The name must match exactly, including case. "help" has no row, so it gives nullptr like an
// unknown word and has to be handled apart.
const CCtlCommandTable::Command* CCtlCommandTable::Find(const QString& name)
{
    for (const Command& command : Commands())
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

// Kept by hand and not gathered from the rows: a new option constant has to be added here as well
// as to its command. The pointers are those the rows use, so they can be handed to Takes().
const std::vector<const CCtlCommandTable::Option*>& CCtlCommandTable::OwnedOptions()
{
    static const std::vector<const Option*> options = {
        &kIdentify,     &kJson,       &kInstaller,       &kFrom,   &kSerial, &kShowRecord,
        &kExportRecord, &kStoreAgain, &kRestorePrevious, &kDismiss};
    return options;
}

// Held by value and listed in no row, so Takes() is false for them with every command. The
// "history" option names where the records are kept; the command of that name is a row of its own.
const std::vector<CCtlCommandTable::Option>& CCtlCommandTable::GlobalOptions()
{
    static const std::vector<Option> options = {
        {"device", nullptr, "NODE"}, {"history", nullptr, "LOCATION"}, {"quiet", "q", nullptr}};
    return options;
}

QString CCtlCommandTable::CommandLines()
{
    // The synopses are translated too ("save DATEI"): the column fits the longest.
    int width = kSynopsisWidth - 2;
    for (const Command& command : Commands())
        width = std::max(width, static_cast<int>(tr(command.synopsis).size()));
    // Two spaces before the synopsis and two after it make the 4. The longest English synopsis,
    // that of history, has 29 characters, so width stays 31 - 2 = 29 and descriptions start after
    // 33 columns; a translated synopsis of 35 would move them all to 39.
    const QString indent(width + 4, QLatin1Char(' '));
    QString text;
    for (const Command& command : Commands())
    {
        // Split after translation, so a translator chooses the line breaks and may use more or
        // fewer lines than the English text. The result has at least one entry even for an empty
        // text, which first() relies on.
        const QStringList lines = tr(command.description).split(QLatin1Char('\n'));
        // Padding to width + 2 after two leading spaces ends at the same column as the indent;
        // change one and the other must follow.
        text += QStringLiteral("  ") + tr(command.synopsis).leftJustified(width + 2) + lines.first() +
                QLatin1Char('\n');
        for (int i = 1; i < lines.size(); ++i)
            text += indent + lines.at(i) + QLatin1Char('\n');
    }
    return text;
}

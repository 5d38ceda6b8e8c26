#ifndef CCTLCOMMANDTABLE_H
#define CCTLCOMMANDTABLE_H

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CCtlCommand;
class CCtlOutput;

// limiterctl's commands, one row each: the parser takes names, operands and
// options from here, --help its lines, and Run() the class that carries the
// command out. A new command is one row in cctlcommandtable.cpp, its class,
// and its lines in the bash completion, the manual page and docs/limiterctl.md
// (tst_ctlcommands holds the four together).
class CCtlCommandTable
{
    // One context for all of limiterctl's messages.
    Q_DECLARE_TR_FUNCTIONS(CLimiterCtl)

public:
    using Clock = std::function<QDateTime()>;
    using Factory = std::unique_ptr<CCtlCommand> (*)(CCtlOutput& output, const Clock& now);

    // An option that belongs to some commands (the options every command takes
    // are GlobalOptions()).
    struct Option
    {
        const char* name;      // long name, without "--"
        const char* shortName; // one letter or nullptr
        const char* valueName; // "NAME" for an option with a value, else nullptr
    };

    struct Command
    {
        const char* name;
        // The file the command works on ("FILE", "FILE.pdf"), or nullptr for none.
        const char* operand;
        // Said when the operand is missing; %1 is the command (translated in CLimiterCtl).
        const char* missingOperand;
        std::vector<const Option*> options;
        // An option of `options` the command cannot run without, or nullptr.
        const Option* required;
        // Its line in --help: the synopsis as typed (the manual page and the guide
        // head the command with it), then what it does; both are translated (a
        // synopsis only when it has a placeholder such as FILE).
        const char* synopsis;
        const char* description;
        Factory create;
        // The option that brings the operand (history's --export): without it
        // the command takes none. nullptr: the operand is always needed.
        const Option* operandWith = nullptr;
        // Options of which exactly one must be given (recover's ways of settling).
        std::vector<const Option*> oneOf = {};
        // An option of oneOf with which `required` is not needed.
        const Option* requiredUnless = nullptr;

        bool Takes(const Option& option) const;
    };

    virtual ~CCtlCommandTable() = default;

    static const std::vector<Command>& Commands();
    // The row of a command name, or nullptr.
    static const Command* Find(const QString& name);
    // Options that only some commands take.
    static const std::vector<const Option*>& OwnedOptions();
    // Options every command takes: "device" and "history" (with a value) and "quiet".
    static const std::vector<Option>& GlobalOptions();

    // The --help lines of all commands, "  SYNOPSIS   description".
    static QString CommandLines();
};

#endif // CCTLCOMMANDTABLE_H

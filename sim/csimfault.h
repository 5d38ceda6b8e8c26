#ifndef CSIMFAULT_H
#define CSIMFAULT_H

#include <cstdint>

// Misbehaviour that a running simulator can be switched to. A reply fault
// applies to the replies of one command code or of all commands.
enum class ESimFault
{
    None,
    NoReply,      // the command is executed, no reply is sent
    ReplyDelay,   // the reply is sent after delayMs (late when above the host's wait)
    StatusZero,   // the reply carries status 0
    WrongCommand, // the reply carries another command code
    WrongLength,  // the reply's data length is one more than it should be
    UnaskedReply, // a reply to another command is sent first, then the real one
    Flood,        // count replies to another command instead of the reply
    Garbage,      // a report of random bytes instead of the reply
    NoHeartbeat,  // the heartbeat event stops (everything else goes on)
    Refuse,       // the command is not executed; the reply carries status 0
    Late,         // the reply is held until the next command comes and goes out ahead of its reply
};

struct CSimFault
{
    static constexpr int AllCommands = -1;

    ESimFault kind = ESimFault::None;
    int command = AllCommands; // command code the fault applies to, or AllCommands
    unsigned delayMs = 1500;   // ReplyDelay
    unsigned count = 150;      // Flood: number of reports
    bool once = false;         // cleared after it struck once
    unsigned after = 0;        // commands it applies to that pass unharmed before it strikes
    unsigned passed = 0;       // of those, the ones seen so far

    bool AppliesTo(uint8_t code) const { return command == AllCommands || command == code; }
    // Whether the command line's third field counts the commands that pass first
    // (status 0, refusals and late replies; the fault then strikes once).
    bool Counts() const
    {
        return kind == ESimFault::StatusZero || kind == ESimFault::Refuse || kind == ESimFault::Late;
    }
    static const char* Name(ESimFault kind);
    // From a name as the command line writes it ("no-reply", "delay", ...); false when unknown.
    static bool FromName(const char* name, ESimFault& kind);
};

#endif // CSIMFAULT_H

/*
 * Translates between fault kinds and their command-line words by searching one shared table from
 * the top, so both directions agree as long as a kind and a word stand there once.
 */
#include "csimfault.h"

#include <cstring>

namespace
{
struct FaultName
{
    ESimFault kind;
    const char* name;
};
const FaultName kNames[] = {
    {ESimFault::None, "none"},
    {ESimFault::NoReply, "no-reply"},
    {ESimFault::ReplyDelay, "delay"},
    {ESimFault::StatusZero, "status0"},
    {ESimFault::WrongCommand, "wrong-command"},
    {ESimFault::WrongLength, "wrong-length"},
    {ESimFault::UnaskedReply, "unasked"},
    {ESimFault::Flood, "flood"},
    {ESimFault::Garbage, "garbage"},
    {ESimFault::NoHeartbeat, "no-heartbeat"},
    {ESimFault::Refuse, "refuse"},
    {ESimFault::Late, "late"},
};
} // namespace

const char* CSimFault::Name(ESimFault kind)
{
    for (const FaultName& n : kNames)
        if (n.kind == kind)
            return n.name;
    return "?";
}

bool CSimFault::FromName(const char* name, ESimFault& kind)
{
    for (const FaultName& n : kNames)
        if (std::strcmp(n.name, name) == 0)
        {
            kind = n.kind;
            return true;
        }
    // An unknown word leaves the caller's kind untouched. The comparison is exact, so "Delay" does
    // not match "delay".
    return false;
}

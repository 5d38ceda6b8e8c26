#ifndef CLOADCOMMAND_H
#define CLOADCOMMAND_H

#include "cctlcommand.h"

// `limiterctl load FILE --installer NAME`: stores a configuration file into
// the limiter and reads it back. The file is checked whole before the first
// command that changes the limiter.
class CLoadCommand : public CCtlCommand
{
public:
    using CCtlCommand::CCtlCommand;

    int Run(const CCtlArguments& arguments) override;
};

#endif // CLOADCOMMAND_H

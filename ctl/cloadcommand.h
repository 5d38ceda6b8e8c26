#ifndef CLOADCOMMAND_H
#define CLOADCOMMAND_H

#include "cctlcommand.h"

#include <QCoreApplication>

// `limiterctl load FILE --installer NAME`: stores a configuration file into
// the limiter and reads it back. The file is checked whole before the first
// command that changes the limiter.
class CLoadCommand : public CCtlCommand
{
    // One context for all of limiterctl's messages.
    Q_DECLARE_TR_FUNCTIONS(CLimiterCtl)

public:
    using CCtlCommand::CCtlCommand;

    int Run(const CCtlArguments& arguments) override;
};

#endif // CLOADCOMMAND_H

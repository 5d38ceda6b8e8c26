#ifndef CRECOVERCOMMAND_H
#define CRECOVERCOMMAND_H

#include "cctlcommand.h"

#include <QCoreApplication>

// `limiterctl recover --store-again|--restore-previous|--dismiss --installer NAME`:
// settles a store to the attached limiter that was cut short, by storing its
// configuration again, by storing the one the limiter held before it (both
// through the normal checked store, with its own restore), or by keeping what
// the limiter holds. Exit status 0 settled, 1 failed, 2 nothing to settle or bad use.
class CRecoverCommand : public CCtlCommand
{
    // One context for all of limiterctl's messages.
    Q_DECLARE_TR_FUNCTIONS(CLimiterCtl)

public:
    using CCtlCommand::CCtlCommand;

    int Run(const CCtlArguments& arguments) override;
};

#endif // CRECOVERCOMMAND_H

#ifndef CDIFFCOMMAND_H
#define CDIFFCOMMAND_H

#include "cctlcommand.h"

#include <QCoreApplication>

// `limiterctl diff FILE`: compares the limiter with a configuration file as
// `load` would store it, one line per difference in the file's own keys.
// Exit status 0 when equal, 1 when they differ (or the limiter fails), 2 for
// an invalid file. Nothing is written to the limiter.
class CDiffCommand : public CCtlCommand
{
    // One context for all of limiterctl's messages.
    Q_DECLARE_TR_FUNCTIONS(CLimiterCtl)

public:
    using CCtlCommand::CCtlCommand;

    int Run(const CCtlArguments& arguments) override;
};

#endif // CDIFFCOMMAND_H

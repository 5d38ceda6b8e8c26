#ifndef CSAVECOMMAND_H
#define CSAVECOMMAND_H

#include "cctlcommand.h"

#include <QCoreApplication>

// `limiterctl save FILE`: writes the limiter's configuration to a file as the
// window saves it.
class CSaveCommand : public CCtlCommand
{
    // One context for all of limiterctl's messages.
    Q_DECLARE_TR_FUNCTIONS(CLimiterCtl)

public:
    using CCtlCommand::CCtlCommand;

    int Run(const CCtlArguments& arguments) override;
};

#endif // CSAVECOMMAND_H

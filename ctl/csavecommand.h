#ifndef CSAVECOMMAND_H
#define CSAVECOMMAND_H

#include "cctlcommand.h"

// `limiterctl save FILE`: writes the limiter's configuration to a file as the
// window saves it.
class CSaveCommand : public CCtlCommand
{
public:
    using CCtlCommand::CCtlCommand;

    int Run(const CCtlArguments& arguments) override;
};

#endif // CSAVECOMMAND_H

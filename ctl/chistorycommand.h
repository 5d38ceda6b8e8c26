#ifndef CHISTORYCOMMAND_H
#define CHISTORYCOMMAND_H

#include "cctlcommand.h"

#include <QCoreApplication>

// `limiterctl history [--serial S] [--json]`, `history --show ID` and
// `history --export ID FILE.vrk`: the records of the attached limiter (or of
// serial number S), one recorded configuration as its canonical text, or as a
// configuration file.
class CHistoryCommand : public CCtlCommand
{
    // One context for all of limiterctl's messages.
    Q_DECLARE_TR_FUNCTIONS(CLimiterCtl)

public:
    using CCtlCommand::CCtlCommand;

    int Run(const CCtlArguments& arguments) override;

private:
    int List(const CCtlArguments& arguments);
    int ShowOrExport(const CCtlArguments& arguments);
};

#endif // CHISTORYCOMMAND_H

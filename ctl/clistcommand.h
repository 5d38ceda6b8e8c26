#ifndef CLISTCOMMAND_H
#define CLISTCOMMAND_H

#include "cctlcommand.h"

#include <QCoreApplication>

// `limiterctl list [--identify]`: one line per limiter interface, and those
// that match but could not be opened with the reason. Exit status 1 when none
// was found (with --identify: none answered) or the HID interfaces could not
// be listed.
class CListCommand : public CCtlCommand
{
    // One context for all of limiterctl's messages.
    Q_DECLARE_TR_FUNCTIONS(CLimiterCtl)

public:
    using CCtlCommand::CCtlCommand;

    int Run(const CCtlArguments& arguments) override;

private:
    bool Identify(CLimiterSession& session, const CLimiterSession::Interface& limiter);
};

#endif // CLISTCOMMAND_H

#ifndef CSYNCCLOCKCOMMAND_H
#define CSYNCCLOCKCOMMAND_H

#include "cctlcommand.h"

#include <QCoreApplication>
#include <QDateTime>

#include <functional>

// `limiterctl sync-clock --installer NAME`: sets the limiter's clock to the
// computer's and records the installer, as the window's clock button does.
class CSyncClockCommand : public CCtlCommand
{
    // One context for all of limiterctl's messages.
    Q_DECLARE_TR_FUNCTIONS(CLimiterCtl)

public:
    // `now` gives the computer's clock.
    CSyncClockCommand(CCtlOutput& output, std::function<QDateTime()> now);

    int Run(const CCtlArguments& arguments) override;

private:
    std::function<QDateTime()> m_Now;
};

#endif // CSYNCCLOCKCOMMAND_H

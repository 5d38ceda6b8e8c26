#ifndef CREPORTCOMMAND_H
#define CREPORTCOMMAND_H

#include "cctlcommand.h"

#include <QCoreApplication>
#include <QDateTime>

#include <functional>

class CReportData;

// `limiterctl report FILE.pdf [--from FILE.vrk]`: the configuration report of
// the attached limiter, or of a configuration file without one. Reads only;
// nothing is written to the limiter.
class CReportCommand : public CCtlCommand
{
    // One context for all of limiterctl's messages.
    Q_DECLARE_TR_FUNCTIONS(CLimiterCtl)

public:
    // `now` gives the computer's clock.
    CReportCommand(CCtlOutput& output, std::function<QDateTime()> now);

    int Run(const CCtlArguments& arguments) override;

    // The report paints text, which needs a QGuiApplication: true when the
    // command line asks for it (main() then makes one, on the offscreen platform).
    static bool Requested(int argc, char* argv[]);

private:
    // Reads what the report shows from the limiter; the exit status after the message.
    int ReadLimiter(const QString& node, CReportData& data);

    std::function<QDateTime()> m_Now;
    CHistoryRecord m_Record; // of the limiter read; its model stays -1 for a report from a file
};

#endif // CREPORTCOMMAND_H

#include "climiterctl.h"

#include "cctlarguments.h"
#include "cctloutput.h"
#include "cdiffcommand.h"
#include "chistorycommand.h"
#include "clistcommand.h"
#include "cloadcommand.h"
#include "crecovercommand.h"
#include "creportcommand.h"
#include "csavecommand.h"
#include "cshowcommand.h"
#include "csyncclockcommand.h"

#include <memory>

CLimiterCtl::CLimiterCtl(QTextStream& out, QTextStream& err)
    : m_Out(out), m_Err(err), m_Now([]() { return QDateTime::currentDateTime(); })
{
}

CLimiterCtl::~CLimiterCtl() = default;

QString CLimiterCtl::UsageText()
{
    return tr("Usage: limiterctl [--device NODE] COMMAND [options]\n"
              "Reads and sets up a sound-level limiter over USB HID (vendor 0x22f1, product 0x0010)\n"
              "without a window.\n"
              "\n"
              "Commands:\n"
              "  list [--identify]            one line per limiter interface with its node, IDs,\n"
              "                               strings and report lengths; interfaces that match but\n"
              "                               cannot be opened are named with the reason. With\n"
              "                               --identify (-i) each limiter is asked for its model,\n"
              "                               firmware and serial number.\n"
              "  show [--json]                identity, user data, device clock, settings, timeslot\n"
              "                               table, bypass calendar, current timeslot and bypass\n"
              "  sync-clock --installer NAME  sets the limiter's clock to this computer's and records\n"
              "                               NAME as the installer who configured it\n"
              "  save FILE                    writes the limiter's configuration to FILE (\".vrk\" is\n"
              "                               added unless the name holds it), as the window saves it\n"
              "  load FILE --installer NAME   stores the configuration file FILE into the limiter,\n"
              "                               recording NAME as the installer, and reads it back\n"
              "  diff FILE                    compares the limiter with the configuration file FILE\n"
              "                               as load would store it: one line per difference,\n"
              "                               Group/key: file=X limiter=Y; exit status 0 when they\n"
              "                               are equal, 1 when they differ. Writes nothing.\n"
              "  report FILE.pdf [--from F]   writes the configuration report (PDF) of the limiter,\n"
              "                               or of the configuration file F without one; reads only\n"
              "\n"
              "Options:\n"
              "  --device NODE   the limiter to use (/dev/hidrawN or hidrawN); needed when several\n"
              "                  are attached\n"
              "  -h, --help      this text\n"
              "  --version       the version of limiterctl\n"
              "\n"
              "Results go to standard output, messages to standard error.\n"
              "Exit status: 0 done; 1 refused or failed: no limiter, a busy limiter, one that\n"
              "refuses or does not answer, a file that cannot be written, results that cannot be\n"
              "written; 2 usage or invalid input: an unknown command or option, an invalid\n"
              "configuration file, or several limiters and no --device.\n"
              "The environment variable ZELVO_HID_ROOT roots the device tree (default /).\n") +
           tr("With --quiet (-q) nothing but messages goes to standard error; otherwise load and save show\n"
              "their progress there when it is a terminal.\n") +
           tr("\n"
              "History (kept on this computer for every limiter):\n"
              "  history [--serial S] [--json]  the records of the attached limiter (or of serial S):\n"
              "                               reads, stores, clock settings, files and reports\n"
              "  history --show ID            prints the configuration of record ID\n"
              "  history --export ID FILE     writes the configuration of record ID as a file\n"
              "  recover --store-again|--restore-previous|--dismiss --installer NAME\n"
              "                               settles a store that was cut short: stores its\n"
              "                               configuration again, stores the one before it, or keeps\n"
              "                               what the limiter holds (exit status 2: nothing to settle)\n"
              "  --history LOCATION           where the history is kept: a SQLite file (default\n"
              "                               $XDG_STATE_HOME/limiterconfig/history.sqlite) or\n"
              "                               postgresql://USER:PASSWORD@HOST:PORT/DATABASE\n"
              "A command that connects names a store to the limiter that was cut short first, on\n"
              "standard error.\n");
}

QString CLimiterCtl::VersionText()
{
    return QStringLiteral("limiterctl %1\n").arg(QLatin1String(ZELVO_VERSION));
}

int CLimiterCtl::Run(const QStringList& arguments)
{
    CCtlOutput output(m_Out, m_Err);
    // Results that did not reach their reader are a failure, whatever the command made of them.
    return output.Finish(RunCommand(output, arguments));
}

int CLimiterCtl::RunCommand(CCtlOutput& output, const QStringList& arguments)
{
    CCtlArguments parsed;
    switch (parsed.Parse(arguments))
    {
    case CCtlArguments::Help:
        m_Out << UsageText();
        return CCtlOutput::ExitOk;
    case CCtlArguments::Version:
        m_Out << VersionText();
        return CCtlOutput::ExitOk;
    case CCtlArguments::NoCommand:
        m_Err << UsageText();
        m_Err.flush();
        return CCtlOutput::ExitUsage;
    case CCtlArguments::Invalid:
        return output.Fail(CCtlOutput::ExitUsage, parsed.Error());
    case CCtlArguments::Parsed:
        break;
    }

    const QString& name = parsed.Command();
    std::unique_ptr<CCtlCommand> command;
    if (name == QLatin1String("list"))
        command.reset(new CListCommand(output));
    else if (name == QLatin1String("show"))
        command.reset(new CShowCommand(output));
    else if (name == QLatin1String("sync-clock"))
        command.reset(new CSyncClockCommand(output, m_Now));
    else if (name == QLatin1String("save"))
        command.reset(new CSaveCommand(output));
    else if (name == QLatin1String("diff"))
        command.reset(new CDiffCommand(output));
    else if (name == QLatin1String("report"))
        command.reset(new CReportCommand(output, m_Now));
    else if (name == QLatin1String("history"))
        command.reset(new CHistoryCommand(output));
    else if (name == QLatin1String("recover"))
        command.reset(new CRecoverCommand(output));
    else
        command.reset(new CLoadCommand(output));
    command->SetHistoryLocation(parsed.History());
    return command->Run(parsed);
}

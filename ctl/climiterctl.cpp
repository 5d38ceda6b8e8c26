#include "climiterctl.h"

#include "cctlarguments.h"
#include "cctlcommand.h"
#include "cctlcommandtable.h"
#include "cctloutput.h"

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
              "Commands:\n") +
           CCtlCommandTable::CommandLines() +
           tr("\n"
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
              "  --history LOCATION   where the history is kept: a SQLite file (default\n"
              "                       $XDG_STATE_HOME/limiterconfig/history.sqlite) or\n"
              "                       postgresql://USER:PASSWORD@HOST:PORT/DATABASE\n"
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

    // The parser has refused any name without a row.
    const CCtlCommandTable::Command* row = CCtlCommandTable::Find(parsed.Command());
    if (!row)
        return output.Fail(
            CCtlOutput::ExitUsage,
            tr("unknown command \"%1\" (limiterctl --help lists the commands)").arg(parsed.Command()));
    const std::unique_ptr<CCtlCommand> command = row->create(output, m_Now);
    command->SetHistoryLocation(parsed.History());
    return command->Run(parsed);
}

#include "cdiffcommand.h"

#include "cfilecomparison.h"
#include "climitersession.h"

int CDiffCommand::Run(const CCtlArguments& arguments)
{
    const auto invalid = [this](const QString& why)
    { return Fail(CCtlOutput::ExitUsage, QStringLiteral("%1 (%2)").arg(tr(CCtlOutput::InvalidFile), why)); };
    // A file that names no known model is refused before any limiter is touched.
    QString error;
    if (!CFileComparison::CheckModel(arguments.File(), error))
        return invalid(error);

    CLimiterSession session;
    const int opened = Open(session, arguments.Node(), false);
    if (opened != CCtlOutput::ExitOk)
        return opened;
    CFileComparison comparison;
    // "venue" after `save venue` is the venue.vrk that save wrote.
    switch (comparison.Compare(session.Handler(), arguments.File()))
    {
    case CFileComparison::InvalidFile:
        return invalid(comparison.LastError());
    case CFileComparison::Failed:
        return Fail(CCtlOutput::ExitFailed, comparison.LastError());
    case CFileComparison::Equal:
    case CFileComparison::Different:
        break;
    }
    session.Detach();
    for (const CConfigDiff::Difference& difference : comparison.Differences())
        Out() << CCtlOutput::Printable(difference.Line()) << "\n";
    Out().flush();
    return comparison.Differences().isEmpty() ? CCtlOutput::ExitOk : CCtlOutput::ExitFailed;
}

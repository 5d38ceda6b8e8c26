#ifndef CSHOWCOMMAND_H
#define CSHOWCOMMAND_H

#include "cctlcommand.h"
#include "climiterdocument.h"

#include <QCoreApplication>
#include <QJsonObject>

// `limiterctl show [--json]`: identity, user data, clock, settings, timeslot
// table and bypass calendar, printed only once all of it was read.
class CShowCommand : public CCtlCommand
{
    // One context for all of limiterctl's messages.
    Q_DECLARE_TR_FUNCTIONS(CLimiterCtl)

public:
    using CCtlCommand::CCtlCommand;

    int Run(const CCtlArguments& arguments) override;

private:
    // Reads what `show` shows into a JSON object and the document; false with the message printed.
    bool ReadAll(CLimiterSession& session, QJsonObject& result);
    void PrintText(const QJsonObject& result);
    // The settings as the window's fields show them.
    void PrintSettings();

    CLimiterDocument m_Document;
    int m_nEntries = 0;
    bool m_bLimiterControl = false;
};

#endif // CSHOWCOMMAND_H

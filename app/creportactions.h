#ifndef CREPORTACTIONS_H
#define CREPORTACTIONS_H

#include <QCoreApplication>
#include <QVector>

class CConfigurationPage;
class CPageHost;
class CReportData;

// The window's configuration report: what the fields show of the connected
// limiter, with its identity, clock and last installer, exported as a PDF
// (the file name asked through the host's prompts) or printed through the
// system's print dialog. Reads from the limiter; writes nothing to it.
class CReportActions
{
    Q_DECLARE_TR_FUNCTIONS(CReportActions)

public:
    CReportActions(CPageHost& Host, const QVector<CConfigurationPage*>& Pages);
    virtual ~CReportActions() = default;

    void Export();
    void Print();

private:
    // False, with the reason in the status bar, when there is nothing to report.
    bool Collect(CReportData& Data);

    CPageHost& m_Host;
    const QVector<CConfigurationPage*>& m_Pages;
};

#endif // CREPORTACTIONS_H

#ifndef CREPORTACTIONS_H
#define CREPORTACTIONS_H

#include <QCoreApplication>

#include <functional>

class CLimiterLink;
class CWindowServices;
class CReportData;

// The window's configuration report: what the fields show of the connected
// limiter, with its identity, clock and last installer, exported as a PDF
// (the file name asked through the window's prompts) or printed through the
// system's print dialog. Reads from the limiter; writes nothing to it.
class CReportActions
{
    Q_DECLARE_TR_FUNCTIONS(CReportActions)

public:
    CReportActions(CLimiterLink& Link, CWindowServices& Window);
    virtual ~CReportActions() = default;

    void Export();
    void Print();

private:
    // What the fields show and, read on the limiter's I/O thread, its user
    // data and clock; Then gets it on the GUI thread. Nothing (the reason in
    // the status bar) when there is nothing to report or the read failed.
    void Collect(std::function<void(const CReportData&)> Then);
    static void Write(CWindowServices& Window, const CReportData& Data);
    static void PrintOut(CWindowServices& Window, const CReportData& Data);

    CLimiterLink& m_Link;
    CWindowServices& m_Window;
};

#endif // CREPORTACTIONS_H

#ifndef CAPPOPTIONS_H
#define CAPPOPTIONS_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The tool's command line, read once: "-debug" (exact, case-sensitive) shows
// the service pages, "-simulate[=<model>]" runs a simulated limiter,
// "-screenshot=<file>" saves the connected window and quits ("-screenshot-page=<page>"
// picks the page it shows), "-history=<location>" names the history database, "-lang=<language>"
// picks the language of the texts (CLanguage reads it). "--help" and "--version" are answered before
// the window's application object exists. The intervals are not options: tests
// and benchmarks shorten them.
class CAppOptions
{
    Q_DECLARE_TR_FUNCTIONS(CAppOptions)

public:
    enum EarlyRequest
    {
        RequestNone,
        RequestHelp,
        RequestVersion,
    };

    static const int DefaultConnectIntervalMs = 2000;
    static const int DefaultWatchdogIntervalMs = 3000;

    virtual ~CAppOptions() = default;

    // False with a reason for an option that cannot be used (an unknown model).
    static bool Parse(const QStringList& Arguments, CAppOptions* pOptions, QString* pError);
    // Parses and ignores what cannot be used: for callers that only need the window's options.
    static CAppOptions FromArguments(const QStringList& Arguments);
    // "--help" (or "-h") and "--version", looked for in the raw command line; the first one counts.
    static EarlyRequest FindEarlyRequest(int argc, const char* const* argv);
    static QString HelpText();
    static QString VersionText();

    bool m_bDebug = false;
    bool m_bSimulate = false;
    QString m_strSimulateModel;  // upper case; the default model when only "-simulate" was given
    QString m_strScreenshotFile; // empty: no screenshot
    QString m_strScreenshotPage; // empty: the page the window starts with
    QString m_strHistory;        // the history database ("-history="); empty: the default SQLite file
    int m_nConnectIntervalMs = DefaultConnectIntervalMs;
    int m_nWatchdogIntervalMs = DefaultWatchdogIntervalMs;
};

#endif // CAPPOPTIONS_H

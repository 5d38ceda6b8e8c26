#ifndef CCTLOUTPUT_H
#define CCTLOUTPUT_H

#include "cusbhidmanager.h"

#include <QCoreApplication>
#include <QString>
#include <QTextStream>

#include <string>

class CUsbHidPipe;
class CUsbHidDeviceInfo;

// Where limiterctl writes: results to one stream, messages to the other, and
// the texts that name limiters the same way in every command.
class CCtlOutput
{
    // One context for all of limiterctl's messages.
    Q_DECLARE_TR_FUNCTIONS(CLimiterCtl)

public:
    // The exit status of every command.
    enum Exit
    {
        ExitOk = 0,
        ExitFailed = 1,
        ExitUsage = 2,
    };

    // What every command says, on the error stream with ExitFailed, when it finds no limiter.
    static constexpr const char* NoLimiterFound = QT_TRANSLATE_NOOP("CLimiterCtl", "No limiter found.");
    // The refusal of a configuration file, followed by its reason.
    static constexpr const char* InvalidFile =
        QT_TRANSLATE_NOOP("CLimiterCtl", "Invalid Limiter configuration file!");

    CCtlOutput(QTextStream& out, QTextStream& err);
    virtual ~CCtlOutput() = default;

    QTextStream& Out() { return m_Out; }
    QTextStream& Err() { return m_Err; }

    // Prints "limiterctl: <text>" after whatever the results hold so far; returns `code`.
    // Control characters in the text are made visible, line by line.
    int Fail(int code, const QString& text);
    void Warn(const QString& text);
    // Flushes the results. `code` when they were written, else ExitFailed after the message.
    int Finish(int code);

    // Text that did not come from this program: control characters are kept out of the terminal.
    static QString Printable(const QString& text);
    static QString Printable(const std::string& text);

    static QString ModelName(int model);
    // One line naming an opened limiter interface, and one for an interface that could not be opened.
    static QString DescribeInterface(const CUsbHidPipe& pipe, const CUsbHidDeviceInfo& info);
    static QString DescribeSkipped(const CUsbHidManager::SkippedInterface& skipped);
    // How to give this login access to the limiter.
    static void PrintPermissionHint(QTextStream& stream);

private:
    QTextStream& m_Out;
    QTextStream& m_Err;
};

#endif // CCTLOUTPUT_H

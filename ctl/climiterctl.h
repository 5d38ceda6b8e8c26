#ifndef CLIMITERCTL_H
#define CLIMITERCTL_H

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

class CCtlOutput;

// limiterctl: the limiter's protocol without a window, for installers setting
// up many venues and for support staff on a remote shell. One Run() per command
// line: it takes the line apart and hands it to the command's class (CListCommand,
// CShowCommand, ...); everything printed goes to the two streams given here, so
// tests run it in-process.
//
// Exit status (CCtlOutput::Exit), the same in every command: 0 done; 1 refused
// or failed (no limiter, a busy limiter, one that refuses or does not answer, a
// file or results that cannot be written); 2 usage or invalid input (an unknown
// command or option, an invalid configuration file, several limiters and no
// --device; nothing is written to the limiter then).
class CLimiterCtl
{
    // One context for all of limiterctl's messages.
    Q_DECLARE_TR_FUNCTIONS(CLimiterCtl)

public:
    CLimiterCtl(QTextStream& out, QTextStream& err);
    virtual ~CLimiterCtl();

    // arguments[0] is the program name, as QCoreApplication::arguments() gives it.
    int Run(const QStringList& arguments);

    // The computer's clock that sync-clock sends (default: the current local time).
    void SetClock(std::function<QDateTime()> now) { m_Now = std::move(now); }

    static QString UsageText();
    static QString VersionText();

private:
    int RunCommand(CCtlOutput& output, const QStringList& arguments);

    QTextStream& m_Out;
    QTextStream& m_Err;
    std::function<QDateTime()> m_Now;
};

#endif // CLIMITERCTL_H

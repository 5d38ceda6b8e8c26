#ifndef CLIMITERCTL_H
#define CLIMITERCTL_H

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

// limiterctl: the limiter's protocol without a window, for installers setting
// up many venues and for support staff on a remote shell. One Run() per command
// line: it takes the line apart and hands it to the command's class (CListCommand,
// CShowCommand, ...); everything printed goes to the two streams given here, so
// tests run it in-process.
//
// Exit status (CCtlOutput::Exit): 0 success; 1 no limiter, or the limiter is busy, refuses or does
// not answer; 2 a usage error, several limiters and no --device, or an
// invalid configuration file (nothing is written then). `list`
// keeps the exit status of the earlier probe: 2 also when the HID interfaces
// could not be listed.
class CLimiterCtl
{
public:
    CLimiterCtl(QTextStream& out, QTextStream& err);
    virtual ~CLimiterCtl();

    // arguments[0] is the program name, as QCoreApplication::arguments() gives it.
    int Run(const QStringList& arguments);

    // The computer's clock that sync-clock sends (default: the current local time).
    void SetClock(std::function<QDateTime()> now) { m_Now = std::move(now); }

    static QString UsageText();

private:
    QTextStream& m_Out;
    QTextStream& m_Err;
    std::function<QDateTime()> m_Now;
};

#endif // CLIMITERCTL_H

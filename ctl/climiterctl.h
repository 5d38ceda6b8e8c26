#ifndef CLIMITERCTL_H
#define CLIMITERCTL_H

#include "climitersession.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

// limiterctl: the limiter's protocol without a window, for installers setting
// up many venues and for support staff on a remote shell. One Run() per command
// line; everything it prints goes to the two streams it was given, so tests run
// it in-process.
//
// Exit status: 0 success; 1 no limiter, or the limiter is busy, refuses or does
// not answer; 2 a usage error, several limiters and no --device, or an
// invalid configuration file (nothing is written then). `list`
// keeps the exit status of the earlier probe: 2 also when the HID interfaces
// could not be listed.
class CLimiterCtl
{
public:
    enum Exit
    {
        ExitOk = 0,
        ExitFailed = 1,
        ExitUsage = 2,
    };

    CLimiterCtl(QTextStream& out, QTextStream& err);
    virtual ~CLimiterCtl();

    // arguments[0] is the program name, as QCoreApplication::arguments() gives it.
    int Run(const QStringList& arguments);

    // The computer's clock that sync-clock sends (default: the current local time).
    void SetClock(std::function<QDateTime()> now) { m_Now = std::move(now); }

    static QString UsageText();

private:
    int List(bool identify, const QString& node);
    int Show(bool json, const QString& node);
    int SyncClock(const QString& installer, const QString& node);
    int Save(const QString& file, const QString& node);
    int Load(const QString& file, const QString& installer, const QString& node);
    // ExitOk when the trimmed name may be recorded by the attached limiter, else the status after the
    // message.
    int CheckInstaller(CLimiterSession& session, const QString& name);

    // Finds the one limiter to use and attaches the session to it. ExitOk when
    // attached, otherwise the exit status after the message is printed.
    int Open(CLimiterSession& session, const QString& node, bool requireClaim);
    // Reads what `show` shows into a JSON object; false with the message printed.
    bool ReadAll(CLimiterSession& session, QJsonObject& result);
    void PrintText(const QJsonObject& result);
    bool Identify(CLimiterSession& session, const CLimiterSession::Interface& limiter);

    int Fail(int code, const QString& text);

    QTextStream& m_Out;
    QTextStream& m_Err;
    std::function<QDateTime()> m_Now;
};

#endif // CLIMITERCTL_H

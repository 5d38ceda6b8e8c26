// limiterctl: the limiter without a window (see CLimiterCtl and limiterctl --help).
#include "clanguage.h"
#include "climiterctl.h"

#include <QCoreApplication>
#include <QTextStream>

#include <csignal>
#include <cstdio>

int main(int argc, char* argv[])
{
    // A reader that went away is a write that failed (exit status 1), not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("limiterctl"));
    CLanguage language;
    language.Select(CLanguage::Preferred(QCoreApplication::arguments()));
    QTextStream out(stdout);
    QTextStream err(stderr);
    CLimiterCtl ctl(out, err);
    const int result = ctl.Run(QCoreApplication::arguments());
    out.flush();
    err.flush();
    return result;
}

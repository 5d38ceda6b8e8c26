// limiterctl: the limiter without a window (see CLimiterCtl and limiterctl --help).
#include "clanguage.h"
#include "climiterctl.h"
#include "creportcommand.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    // A reader that went away is a write that failed (exit status 1), not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
    // Only the report draws text; it needs the GUI application, never a display.
    std::unique_ptr<QCoreApplication> app;
    if (CReportCommand::Requested(argc, argv))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app.reset(new QGuiApplication(argc, argv));
    }
    else
    {
        app.reset(new QCoreApplication(argc, argv));
    }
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

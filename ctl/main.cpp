// limiterctl: the limiter without a window (see CLimiterCtl and limiterctl --help).
#include "climiterctl.h"
#include "creportcommand.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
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
    QTextStream out(stdout);
    QTextStream err(stderr);
    CLimiterCtl ctl(out, err);
    const int result = ctl.Run(QCoreApplication::arguments());
    out.flush();
    err.flush();
    return result;
}

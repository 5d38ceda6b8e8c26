#include "cappoptions.h"
#include "cdemomode.h"
#include "cfixdeadkeysonlinux.h"
#include "cquitonsignal.h"
#include "cscreenshot.h"
#include "mainwindow.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    CFixDeadkeysOnLinux fixDeadkeys;
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.zelvo.limiterconfig"));
    qSetMessagePattern(QStringLiteral("%{time yyyyMMdd hh:mm:ss.zzz} | %{message}"));

    CAppOptions options;
    QString error;
    if (!CAppOptions::Parse(app.arguments(), &options, &error))
    {
        std::fprintf(stderr, "limiterconfig: %s\n", qPrintable(error));
        return 2;
    }
    // Demo mode: a simulated limiter inside this process, found through the normal path.
    CDemoMode demo;
    if (!demo.StartFromOptions(options, &error))
    {
        std::fprintf(stderr, "limiterconfig: %s\n", qPrintable(error));
        return 2;
    }

    CQuitOnSignal quitOnSignal;
    MainWindow window(options);
    CScreenshot screenshot(&window);
    screenshot.StartFromOptions(options);
    return app.exec();
}

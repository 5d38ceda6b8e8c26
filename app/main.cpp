#include "cdemomode.h"
#include "cfixdeadkeysonlinux.h"
#include "cscreenshot.h"
#include "mainwindow.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    CFixDeadkeysOnLinux fixDeadkeys;
    QApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{time yyyyMMdd hh:mm:ss.zzz} | %{message}"));

    // Demo mode: a simulated limiter inside this process, found through the normal path.
    CDemoMode demo;
    QString error;
    if (!demo.StartFromArguments(app.arguments(), &error))
    {
        std::fprintf(stderr, "limiterconfig: %s\n", qPrintable(error));
        return 2;
    }

    MainWindow window;
    CScreenshot screenshot(&window);
    screenshot.StartFromArguments(app.arguments());
    return app.exec();
}

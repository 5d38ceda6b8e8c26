#include "cappoptions.h"
#include "cdemomode.h"
#include "clanguage.h"
#include "cquitonsignal.h"
#include "cscreenshot.h"
#include "mainwindow.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

namespace
{
// Installs the catalogs of the language asked for; an explicit "-lang" also sets
// the locale, so dates and day names follow the texts.
void SelectLanguage(CLanguage& Language, const QStringList& Arguments)
{
    const QString asked = CLanguage::FromArguments(Arguments);
    const QString chosen = Language.Select(CLanguage::Preferred(Arguments));
    if (asked.isEmpty())
        return;
    if (chosen == QLatin1String("en") && !asked.startsWith(QLatin1String("en")))
        std::fprintf(stderr, "limiterconfig: no translation for \"%s\"; the texts stay in English\n",
                     qPrintable(asked));
    QLocale::setDefault(QLocale(chosen));
}
} // namespace

int main(int argc, char* argv[])
{
    // Answered without the application object of the window, which needs a display.
    const CAppOptions::EarlyRequest request = CAppOptions::FindEarlyRequest(argc, argv);
    if (request != CAppOptions::RequestNone)
    {
        QCoreApplication core(argc, argv);
        CLanguage language;
        SelectLanguage(language, QCoreApplication::arguments());
        const QString text =
            request == CAppOptions::RequestHelp ? CAppOptions::HelpText() : CAppOptions::VersionText();
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }

    // Sizes in the forms are in device-independent pixels: on a 144 DPI screen
    // they grow with the fonts, and icons are drawn from their larger pictures.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // 144 DPI is 1.5 times the pixels, not twice: rounded up, a 1920x1200 screen would
    // offer the window only 960x600 of its own pixels, less than its minimum.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.zelvo.limiterconfig"));
    qSetMessagePattern(QStringLiteral("%{time yyyyMMdd hh:mm:ss.zzz} | %{message}"));
    CLanguage language;
    SelectLanguage(language, QCoreApplication::arguments());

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
    quitOnSignal.SetWindow(&window);
    CScreenshot screenshot(&window);
    screenshot.StartFromOptions(options);
    return app.exec();
}

// limiterctl: the limiter without a window (see CLimiterCtl and limiterctl --help).
#include "clanguage.h"
#include "climiterctl.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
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

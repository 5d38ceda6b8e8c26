/*
 * Turns the command line into a CAppOptions value and supplies the help and version texts. Parse
 * fills a local object and copies it out at the end, so the caller's object is replaced as a
 * whole, also when the result is false. FromArguments is the same pass with the error dropped.
 * FindEarlyRequest works on the raw argv and uses no Qt objects, so it can run before an
 * application object exists.
 */
#include "cappoptions.h"

#include "csimconfig.h"

#include <algorithm>
#include <cstring>

namespace
{
const char* const DefaultSimulatedModel = "VRK3TS";
} // namespace

// A later option overwrites an earlier one, and an argument that matches nothing is skipped
// without an error, "-lang=" among them. An unknown model does not end the loop: the options after
// it are still read, and the result and the error text tell of it.
bool CAppOptions::Parse(const QStringList& Arguments, CAppOptions* pOptions, QString* pError)
{
    CAppOptions options;
    options.m_strSimulateModel = QString::fromLatin1(DefaultSimulatedModel);
    const QString simulate = QStringLiteral("-simulate");
    // The equals sign belongs to the prefix: "-screenshot-page=peak" does not start with
    // "-screenshot=", so the order of the two tests below does not matter.
    const QString screenshot = QStringLiteral("-screenshot=");
    const QString screenshotPage = QStringLiteral("-screenshot-page=");
    // The value begins after the first equals sign, so "-history=x" and "--history=x" both give
    // "x", and a further equals sign stays part of the value.
    const QString history = QStringLiteral("-history=");
    bool ok = true;
    // Index 0 holds the program's name, not an option.
    for (int i = 1; i < Arguments.size(); ++i)
    {
        const QString& arg = Arguments.at(i);
        if (arg == QLatin1String("-debug"))
        {
            options.m_bDebug = true;
        }
        else if (arg == simulate)
        {
            options.m_bSimulate = true;
            options.m_strSimulateModel = QString::fromLatin1(DefaultSimulatedModel);
        }
        else if (arg.startsWith(simulate + QLatin1Char('=')))
        {
            options.m_bSimulate = true;
            // The + 1 skips the equals sign: "-simulate=vrk2" gives "vrk2", kept as "VRK2". The
            // error text quotes the model as it was typed.
            const QString given = arg.mid(simulate.size() + 1);
            options.m_strSimulateModel = given.trimmed().toUpper();
            // Only the answer whether the name is known counts here; the probe's contents are
            // dropped.
            CSimConfig probe;
            if (!CSimConfig::ForModelName(options.m_strSimulateModel.toStdString(), probe))
            {
                if (pError)
                    *pError =
                        tr("unknown model \"%1\" for -simulate (known: VRK2, VRK2TS, VRK3, VRK3TS, ROVIVIV)")
                            .arg(given);
                ok = false;
            }
        }
        else if (arg.startsWith(screenshot))
        {
            options.m_strScreenshotFile = arg.mid(screenshot.size());
        }
        else if (arg.startsWith(screenshotPage))
        {
            options.m_strScreenshotPage = arg.mid(screenshotPage.size());
        }
        else if (arg.startsWith(history) || arg.startsWith(QLatin1Char('-') + history))
        {
            // limiterctl's "--history=" is taken as well.
            options.m_strHistory = arg.mid(arg.indexOf(QLatin1Char('=')) + 1);
        }
    }
    if (pOptions)
        *pOptions = options;
    return ok;
}

// With an unknown model the result still has m_bSimulate set and carries that name, so a caller
// must be ready for a model that CSimConfig does not know.
CAppOptions CAppOptions::FromArguments(const QStringList& Arguments)
{
    CAppOptions options;
    Parse(Arguments, &options, nullptr);
    return options;
}

CAppOptions::EarlyRequest CAppOptions::FindEarlyRequest(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return RequestHelp;
        if (std::strcmp(argv[i], "--version") == 0)
            return RequestVersion;
    }
    return RequestNone;
}

QString CAppOptions::HelpText()
{
    const QList<QPair<QString, QString>> options = {
        {QStringLiteral("-debug"), tr("show the service pages and put the limiter into service mode")},
        {QStringLiteral("-simulate[=MODEL]"), tr("work with a simulated limiter instead of one on USB")},
        {QStringLiteral("-screenshot=FILE"),
         tr("save a picture of the window to FILE once connected, then quit")},
        {QStringLiteral("-screenshot-page=PAGE"),
         tr("with -screenshot: unlock and show PAGE first (welcome, settings, peak, timeslots or bypasses)")},
        {QStringLiteral("-history=LOCATION"),
         tr("keep the configuration history in LOCATION: a SQLite file, or postgresql://USER@HOST/DATABASE "
            "for a team's shared history (default $XDG_STATE_HOME/limiterconfig/history.sqlite)")},
        {QStringLiteral("-lang=LANGUAGE"), tr("show the texts in LANGUAGE (de, en, fr or nl)")},
        {QStringLiteral("-h, --help"), tr("show this help and exit")},
        {QStringLiteral("--version"), tr("show the version and exit")},
    };
    QString text = tr("Usage: limiterconfig [OPTION]...") + QLatin1Char('\n') +
                   tr("Reads, configures and watches a sound-level limiter attached over USB.") +
                   QStringLiteral("\n\n");
    // The longest option sets the column: "-screenshot-page=PAGE" has 21 characters. The negative
    // field width below makes arg() pad on the right, so "-h, --help" gets 11 spaces and the
    // descriptions line up.
    int width = 0;
    for (const auto& option : options)
        width = std::max(width, int(option.first.size()));
    for (const auto& option : options)
        text += QStringLiteral("  %1  %2\n").arg(option.first, -width).arg(option.second);
    text +=
        QLatin1Char('\n') + tr("MODEL is VRK2, VRK2TS, VRK3, VRK3TS or ROVIVIV (VRK3TS when not given).") +
        QLatin1Char('\n') +
        tr("The language follows the system locale; LANGUAGE (a list such as \"de:en\") and -lang override "
           "it.") +
        QLatin1Char('\n') + tr("See limiterconfig(1) for more.") + QLatin1Char('\n');
    return text;
}

QString CAppOptions::VersionText()
{
    return QStringLiteral("limiterconfig %1\n").arg(QLatin1String(ZELVO_VERSION));
}

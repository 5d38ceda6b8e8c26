#include "cappoptions.h"

#include "csimconfig.h"

namespace
{
const char* const DefaultSimulatedModel = "VRK3TS";
} // namespace

bool CAppOptions::Parse(const QStringList& Arguments, CAppOptions* pOptions, QString* pError)
{
    CAppOptions options;
    options.m_strSimulateModel = QString::fromLatin1(DefaultSimulatedModel);
    const QString simulate = QStringLiteral("-simulate");
    const QString screenshot = QStringLiteral("-screenshot=");
    bool ok = true;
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
            const QString given = arg.mid(simulate.size() + 1);
            options.m_strSimulateModel = given.trimmed().toUpper();
            CSimConfig probe;
            if (!CSimConfig::ForModelName(options.m_strSimulateModel.toStdString(), probe))
            {
                if (pError)
                    *pError = QStringLiteral("unknown model \"%1\" for -simulate (known: VRK2, VRK2TS, VRK3, "
                                             "VRK3TS, ROVIVIV)")
                                  .arg(given);
                ok = false;
            }
        }
        else if (arg.startsWith(screenshot))
        {
            options.m_strScreenshotFile = arg.mid(screenshot.size());
        }
    }
    if (pOptions)
        *pOptions = options;
    return ok;
}

CAppOptions CAppOptions::FromArguments(const QStringList& Arguments)
{
    CAppOptions options;
    Parse(Arguments, &options, nullptr);
    return options;
}

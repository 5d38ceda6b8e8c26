#include "cdemomode.h"

#include "cappdatahandler.h"
#include "climitermodel.h"
#include "climitersimulator.h"
#include "cusbhiddevice.h"
#include "cusbhidmanager.h"
#include "cusbhidpipe.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtDebug>

#include <string>

const char* const CDemoMode::DefaultModel = "VRK3TS";
const char* const CDemoMode::DemoInstaller = "Demo installer";

namespace
{
const char* const RootVariable = "ZELVO_HID_ROOT";
const QString Option = QStringLiteral("-simulate");
} // namespace

CDemoMode::CDemoMode() {}

CDemoMode::~CDemoMode()
{
    Stop();
}

bool CDemoMode::ParseArguments(const QStringList& Arguments, bool* pEnabled, QString* pModel, QString* pError)
{
    bool enabled = false;
    QString model = QString::fromLatin1(DefaultModel);
    for (int i = 1; i < Arguments.size(); ++i)
    {
        const QString& arg = Arguments.at(i);
        if (arg == Option)
        {
            enabled = true;
            model = QString::fromLatin1(DefaultModel);
        }
        else if (arg.startsWith(Option + QLatin1Char('=')))
        {
            enabled = true;
            model = arg.mid(Option.size() + 1).trimmed().toUpper();
            CSimConfig probe;
            if (!CSimConfig::ForModelName(model.toStdString(), probe))
            {
                if (pError)
                    *pError = QStringLiteral("unknown model \"%1\" for -simulate (known: VRK2, VRK2TS, VRK3, "
                                             "VRK3TS, ROVIVIV)")
                                  .arg(arg.mid(Option.size() + 1));
                if (pEnabled)
                    *pEnabled = true;
                return false;
            }
        }
    }
    if (pEnabled)
        *pEnabled = enabled;
    if (pModel)
        *pModel = model;
    return true;
}

bool CDemoMode::StartFromArguments(const QStringList& Arguments, QString* pError)
{
    bool enabled = false;
    QString model;
    if (!ParseArguments(Arguments, &enabled, &model, pError))
        return false;
    if (!enabled)
        return true;
    return Start(model, pError);
}

bool CDemoMode::Start(const QString& ModelName, QString* pError)
{
    Stop();
    CSimConfig config;
    if (!CSimConfig::ForModelName(ModelName.toStdString(), config))
    {
        if (pError)
            *pError = QStringLiteral("unknown model \"%1\" for -simulate").arg(ModelName);
        return false;
    }
    m_pRoot.reset(new QTemporaryDir(QDir::tempPath() + QStringLiteral("/limiterconfig-demo-XXXXXX")));
    if (!m_pRoot->isValid())
    {
        if (pError)
            *pError = QStringLiteral("create a temporary directory for the simulated limiter: %1")
                          .arg(m_pRoot->errorString());
        m_pRoot.reset();
        return false;
    }
    m_bHadRoot = qEnvironmentVariableIsSet(RootVariable);
    m_OldRoot = qgetenv(RootVariable);
    qputenv(RootVariable, QFile::encodeName(m_pRoot->path()));
    m_bEnvironmentSet = true;

    m_pSimulator.reset(new CLimiterSimulator(config));
    std::string error;
    if (!m_pSimulator->Start(QFile::encodeName(m_pRoot->path()).toStdString(), &error))
    {
        if (pError)
            *pError = QStringLiteral("start the simulated limiter: %1").arg(QString::fromStdString(error));
        Stop();
        return false;
    }
    qInfo().noquote() << "Demo mode: simulated limiter" << ModelName << "under" << m_pRoot->path();
    if (CLimiterModel::ConfigurableThroughUsb(config.model))
        WriteDemoUserdata();
    return true;
}

// A fresh simulator was never configured; a demo shows who configured it last
// as a real limiter would. Best effort: without it the page shows no record.
void CDemoMode::WriteDemoUserdata()
{
    CUsbHidManager manager;
    manager.setFilter(0x22F1, 0x0010, "", "", -1);
    if (manager.enumerate() != 0 || manager.deviceCount() == 0 || !manager.device(0)->pipe(0))
        return;
    CAppDataHandler handler;
    handler.setPipe(manager.device(0)->pipe(0));
    if (handler.startReading() && !handler.SetUserdata(QString::fromLatin1(DemoInstaller)))
        qInfo().noquote() << "Demo mode: writing user data failed:" << handler.LastError();
    handler.setPipe(nullptr);
    manager.removeAllDevices();
}

void CDemoMode::Stop()
{
    if (m_pSimulator)
    {
        m_pSimulator->Stop();
        m_pSimulator.reset();
    }
    if (m_bEnvironmentSet)
    {
        if (m_bHadRoot)
            qputenv(RootVariable, m_OldRoot);
        else
            qunsetenv(RootVariable);
        m_bEnvironmentSet = false;
    }
    m_pRoot.reset();
}

bool CDemoMode::IsRunning() const
{
    return m_pSimulator && m_pSimulator->IsRunning();
}

QString CDemoMode::Root() const
{
    return m_pRoot ? m_pRoot->path() : QString();
}

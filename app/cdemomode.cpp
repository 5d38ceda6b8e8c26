/*
 * Runs a simulated limiter under a temporary folder and points the process's HID root variable at
 * it. Start first undoes an earlier run, then creates the folder, sets the variable and starts the
 * simulator; Stop takes these down again and puts the old variable back. Each step of Stop checks
 * its own state, so it also serves a start that failed halfway and can be called repeatedly.
 */
#include "cdemomode.h"

#include "cappoptions.h"
#include "climitermodel.h"
#include "climitersession.h"
#include "climitersimulator.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtDebug>

#include <string>

const char* const CDemoMode::DemoInstaller = "Demo installer";

namespace
{
const char* const RootVariable = "ZELVO_HID_ROOT";
} // namespace

CDemoMode::CDemoMode() {}

CDemoMode::~CDemoMode()
{
    Stop();
}

bool CDemoMode::StartFromOptions(const CAppOptions& Options, QString* pError)
{
    if (!Options.m_bSimulate)
        return true;
    return Start(Options.m_strSimulateModel, pError);
}

bool CDemoMode::Start(const QString& ModelName, QString* pError)
{
    // Runs before the model name is checked, so an unknown name also ends a demo that was running.
    Stop();
    CSimConfig config;
    if (!CSimConfig::ForModelName(ModelName.toStdString(), config))
    {
        if (pError)
            *pError = tr("unknown model \"%1\" for -simulate").arg(ModelName);
        return false;
    }
    m_pRoot.reset(new QTemporaryDir(QDir::tempPath() + QStringLiteral("/limiterconfig-demo-XXXXXX")));
    if (!m_pRoot->isValid())
    {
        if (pError)
            *pError = tr("the temporary folder for the simulated limiter cannot be created: %1")
                          .arg(m_pRoot->errorString());
        m_pRoot.reset();
        return false;
    }
    // Kept apart from the value because qgetenv returns an empty array both for an unset variable
    // and for one set to nothing; Stop needs to know which to restore.
    m_bHadRoot = qEnvironmentVariableIsSet(RootVariable);
    m_OldRoot = qgetenv(RootVariable);
    qputenv(RootVariable, QFile::encodeName(m_pRoot->path()));
    m_bEnvironmentSet = true;

    m_pSimulator.reset(new CLimiterSimulator(config));
    std::string error;
    if (!m_pSimulator->Start(QFile::encodeName(m_pRoot->path()).toStdString(), &error))
    {
        if (pError)
            *pError = tr("the simulated limiter cannot be started: %1").arg(QString::fromStdString(error));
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
    // A session of its own, local to this method, so it is gone before Start returns.
    CLimiterSession session;
    QString error;
    bool busy = false;
    if (!session.Enumerate() || !session.AttachFirstFree(error, busy))
        return;
    if (!session.Handler().SetUserdata(QString::fromLatin1(DemoInstaller)))
        qInfo().noquote() << "Demo mode: writing user data failed:" << session.Handler().LastError();
}

void CDemoMode::Stop()
{
    if (m_pSimulator)
    {
        // The simulator is stopped while its folder still exists; resetting m_pRoot at the end
        // deletes that folder.
        m_pSimulator->Stop();
        m_pSimulator.reset();
    }
    if (m_bEnvironmentSet)
    {
        if (m_bHadRoot)
            qputenv(RootVariable, m_OldRoot);
        else
            qunsetenv(RootVariable);
        // Keeps a second Stop, such as the destructor's, from overwriting a variable that was
        // changed in the meantime.
        m_bEnvironmentSet = false;
    }
    m_pRoot.reset();
}

QString CDemoMode::WindowTitle(const QString& Title, const QString& ModelName)
{
    return tr("%1 - Demo with a simulated %2").arg(Title, ModelName);
}

bool CDemoMode::IsRunning() const
{
    return m_pSimulator && m_pSimulator->IsRunning();
}

QString CDemoMode::Root() const
{
    return m_pRoot ? m_pRoot->path() : QString();
}

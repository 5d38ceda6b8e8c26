#ifndef CDEMOMODE_H
#define CDEMOMODE_H

#include <QString>
#include <QStringList>

#include <memory>

class CLimiterSimulator;
class QTemporaryDir;

// Demo mode ("-simulate" or "-simulate=<model name>"): a simulated limiter runs
// inside the process, published under a private temporary HID root that this
// process then uses, so the window finds it the way it finds real hardware.
class CDemoMode
{
public:
    static const char* const DefaultModel;  // "VRK3TS"
    static const char* const DemoInstaller; // the user data a demo limiter starts with

    CDemoMode();
    virtual ~CDemoMode(); // stops the simulator, removes the root, restores the environment

    // Looks for the option. Returns false with a reason for an option it cannot
    // use (an unknown model name); *pEnabled tells whether the option was given.
    static bool ParseArguments(const QStringList& Arguments, bool* pEnabled, QString* pModel,
                               QString* pError);

    // Starts the simulator when the arguments ask for it; true when nothing was asked.
    bool StartFromArguments(const QStringList& Arguments, QString* pError);
    // Must run before the first enumeration: it sets ZELVO_HID_ROOT.
    bool Start(const QString& ModelName, QString* pError);
    void Stop();

    bool IsRunning() const;
    QString Root() const;
    CLimiterSimulator* Simulator() const { return m_pSimulator.get(); }

private:
    void WriteDemoUserdata();

    std::unique_ptr<QTemporaryDir> m_pRoot;
    std::unique_ptr<CLimiterSimulator> m_pSimulator;
    bool m_bEnvironmentSet = false;
    bool m_bHadRoot = false;
    QByteArray m_OldRoot;
};

#endif // CDEMOMODE_H

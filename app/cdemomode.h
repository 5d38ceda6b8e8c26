#ifndef CDEMOMODE_H
#define CDEMOMODE_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

class CAppOptions;
class CLimiterSimulator;
class QTemporaryDir;

// Demo mode ("-simulate" or "-simulate=<model name>"): a simulated limiter runs
// inside the process, published under a private temporary HID root that this
// process then uses, so the window finds it the way it finds real hardware.
class CDemoMode
{
    Q_DECLARE_TR_FUNCTIONS(CDemoMode)

public:
    static const char* const DemoInstaller; // the user data a demo limiter starts with

    CDemoMode();
    virtual ~CDemoMode(); // stops the simulator, removes the root, restores the environment

    // Starts the simulator when the options ask for it; true when nothing was asked.
    bool StartFromOptions(const CAppOptions& Options, QString* pError);
    // Must run before the first enumeration: it sets ZELVO_HID_ROOT.
    bool Start(const QString& ModelName, QString* pError);
    void Stop();

    // The window's title in demo mode: it says that the limiter is simulated, and which model.
    static QString WindowTitle(const QString& Title, const QString& ModelName);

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

#ifndef APPFIXTURE_H
#define APPFIXTURE_H

// The real window against a simulated limiter published under a private
// ZELVO_HID_ROOT, found through the real Linux backend.

#include "cappdatahandler.h"
#include "cappoptions.h"
#include "climitersimulator.h"
#include "climitertransfer.h"
#include "climiterworker.h"
#include "mainwindow.h"

#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CAppFixture
{
public:
    static constexpr int ConnectTimeoutMs = 20000;

    CAppFixture()
    {
        if (m_Root.isValid())
            qputenv("ZELVO_HID_ROOT", QFile::encodeName(m_Root.path()));
        // The window keeps its size and last folder in the user's settings: each
        // test starts from none, and leaves the user's own alone.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           m_Root.path() + QStringLiteral("/config"));
        // The history too: a store one test cuts short is not named in the next.
        m_StateHome = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_Root.path() + QStringLiteral("/state")));
    }
    virtual ~CAppFixture()
    {
        m_pWindow.reset();
        if (m_pSimulator)
            m_pSimulator->Stop();
        m_pSimulator.reset();
        qunsetenv("ZELVO_HID_ROOT");
        qputenv("XDG_STATE_HOME", m_StateHome);
    }

    bool IsValid() const { return m_Root.isValid(); }
    QString Root() const { return m_Root.path(); }

    static CSimConfig ConfigForModel(int model)
    {
        CSimConfig config;
        if (!CSimConfig::ForModelCode(model, config))
        {
            CSimConfig::ForModelCode(3, config);
            config.model = static_cast<uint8_t>(model);
        }
        return config;
    }

    bool StartSimulator(const CSimConfig& config)
    {
        m_pSimulator.reset(new CLimiterSimulator(config));
        m_pSimulator->SetTraceEnabled(true);
        std::string error;
        const bool ok = m_pSimulator->Start(QFile::encodeName(m_Root.path()).toStdString(), &error);
        if (!ok)
            qWarning("simulator: %s", error.c_str());
        return ok;
    }

    MainWindow* CreateWindow(const QStringList& arguments = QStringList{QStringLiteral("limiterconfig")})
    {
        return CreateWindow(CAppOptions::FromArguments(arguments));
    }
    MainWindow* CreateWindow(const CAppOptions& options)
    {
        m_pWindow.reset(); // the old window lets go of the device first
        m_pWindow.reset(new MainWindow(options));
        return m_pWindow.get();
    }

    MainWindow* Window() const { return m_pWindow.get(); }
    void CloseWindow() { m_pWindow.reset(); }
    CLimiterSimulator* Simulator() const { return m_pSimulator.get(); }

    template <typename T> T* Find(const char* name) const
    {
        T* p = m_pWindow->findChild<T*>(QString::fromLatin1(name));
        if (!p)
            qWarning("no widget named %s", name);
        return p;
    }

    QString StatusText() const { return m_pWindow->statusBar()->currentMessage(); }
    QString StatusStyle() const { return m_pWindow->statusBar()->styleSheet(); }

    // Commands of one code that reached the device, payload without the report ID.
    std::vector<std::vector<uint8_t>> Commands(uint8_t code) const
    {
        std::vector<std::vector<uint8_t>> out;
        for (const CSimTraceEntry& e : m_pSimulator->Trace())
        {
            if (e.direction == CSimTraceEntry::In && e.Code() == code)
                out.push_back(e.payload);
        }
        return out;
    }
    int CommandCount(uint8_t code) const { return static_cast<int>(Commands(code).size()); }

    // Runs Work on the window's limiter I/O thread and waits for it; false when it says so.
    bool OnLimiter(const std::function<bool(CLimiterWorker&)>& Work)
    {
        bool ok = false;
        m_pWindow->Worker().Call([&ok, &Work](CLimiterWorker& worker) { ok = Work(worker); });
        return ok;
    }

    // Every job the window gave the limiter's I/O thread has ended and shown its outcome.
    bool WaitIdle(int timeoutMs = ConnectTimeoutMs)
    {
        return QTest::qWaitFor([this]() { return m_pWindow->IsIdle(); }, timeoutMs);
    }

    bool WaitConnected(int timeoutMs = ConnectTimeoutMs)
    {
        return QTest::qWaitFor(
            [this]()
            {
                // Idle too: the commands that follow a connection (debug mode) have reached the limiter.
                return m_pWindow->IsConnected() && StatusText() == "Connected to Limiter." &&
                       m_pWindow->IsIdle();
            },
            timeoutMs);
    }

private:
    QTemporaryDir m_Root;
    QByteArray m_StateHome;
    std::unique_ptr<CLimiterSimulator> m_pSimulator;
    std::unique_ptr<MainWindow> m_pWindow;
};

#endif // APPFIXTURE_H

#ifndef SIMRIG_H
#define SIMRIG_H

// A simulated limiter published under a temporary ZELVO_HID_ROOT, found by the
// HID manager and driven through CAppDataHandler, with the signals received on
// the test thread as the window receives them.
#include "cappdatahandler.h"
#include "climitersimulator.h"
#include "cusbhiddevice.h"
#include "cusbhidmanager.h"
#include "cusbhidpipe.h"

#include <QtTest>

#include <memory>

// Receives the handler's signals on the test thread, as the window does.
class CSimReceiver : public QObject
{
    Q_OBJECT
public:
    QList<ev_event_t> events;

    int Count(uint8_t code) const
    {
        int n = 0;
        for (const ev_event_t& e : events)
            n += e.code == code;
        return n;
    }

public slots:
    void slot_pAsyncEvent(CAppDataHandler*, ev_event_t e) { events.append(e); }
    void slot_pAsyncDebug(CAppDataHandler*, CAppReplyReport) {}
};

inline QByteArray Bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

inline CSimConfig ModelConfig(int model, uint16_t reportSize = 64)
{
    CSimConfig c;
    CSimConfig::ForModelCode(model, c);
    c.clockStart = "2024-03-04 12:00:00";
    c.inputPayload = c.outputPayload = reportSize;
    return c;
}

// One simulator, the manager that found it and the handler attached to it.
struct CSimRig
{
    QTemporaryDir dir;
    std::unique_ptr<CLimiterSimulator> sim;
    CSimReceiver receiver;
    CAppDataHandler handler;
    std::unique_ptr<CUsbHidManager> manager;

    ~CSimRig() { Detach(); }

    bool Start(const CSimConfig& config)
    {
        if (!dir.isValid())
            return false;
        qputenv("ZELVO_HID_ROOT", QFile::encodeName(dir.path()));
        sim = std::make_unique<CLimiterSimulator>(config);
        sim->SetTraceEnabled(true);
        std::string error;
        if (!sim->Start(dir.path().toStdString(), &error))
        {
            qWarning("start: %s", error.c_str());
            return false;
        }
        return Attach();
    }

    bool Attach()
    {
        Detach();
        manager = std::make_unique<CUsbHidManager>();
        manager->setFilter(0x22F1, 0x0010, std::string(), std::string(), -1);
        if (manager->enumerate() != 0 || manager->deviceCount() == 0)
            return false;
        CUsbHidPipe* pipe = manager->device(0)->pipe(0);
        if (!pipe)
            return false;
        handler.ConnectSignals(&receiver, &CSimReceiver::slot_pAsyncEvent, &CSimReceiver::slot_pAsyncDebug,
                               true);
        handler.setPipe(pipe);
        if (!handler.startReading())
            return false;
        QElapsedTimer t;
        t.start();
        while (sim->ConnectionCount() == 0 && t.elapsed() < 30000)
            QTest::qWait(5);
        return sim->ConnectionCount() > 0;
    }

    void Detach()
    {
        manager.reset(); // stops the reader before the pipe goes
        handler.setPipe(nullptr);
    }

    // The last command the device received: header and the data its length names.
    QByteArray LastCommand() const
    {
        const std::vector<CSimTraceEntry> trace = sim->Trace();
        for (auto it = trace.rbegin(); it != trace.rend(); ++it)
            if (it->direction == CSimTraceEntry::In && it->payload.size() >= 3)
                return QByteArray(reinterpret_cast<const char*>(it->payload.data()), 3 + it->payload[2]);
        return QByteArray();
    }
};

#endif // SIMRIG_H

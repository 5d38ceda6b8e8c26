#ifndef CTLFIXTURE_H
#define CTLFIXTURE_H

#include "climitersimulator.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// limiterctl run in-process against simulated limiters published under a
// private ZELVO_HID_ROOT and found through the real Linux backend. The test
// classes derive from it next to QObject and call Init() and Cleanup() from
// their init() and cleanup().
class CCtlFixture
{
public:
    struct Result
    {
        int exitCode = -1;
        QString out;
        QString err;
    };

    virtual ~CCtlFixture() = default;

    bool Init();
    void Cleanup();
    Result Run(const QStringList& args);
    CLimiterSimulator* StartSimulator(const CSimConfig& config);
    static CSimConfig Config(int model, const char* clock = "2024-05-08 12:00:00");
    // Commands of one code that reached a simulator, payload without the report ID.
    static std::vector<std::vector<uint8_t>> Commands(const CLimiterSimulator& sim, uint8_t code);
    static QJsonObject ParseJson(const QString& text);
    // A configuration unlike the simulator's own, within the limits of every model's entries.
    static QByteArray CraftedFile(int model);
    static bool WriteFile(const QString& name, const QByteArray& content);
    static QJsonObject SettingAt(const QJsonObject& show, int index);
    // Commands that change a limiter: clock, settings, user data, timeslots, bypasses, live
    // settings and the peak limiter.
    static const std::vector<uint8_t>& WriteCodes();

    std::unique_ptr<QTemporaryDir> m_pRoot;
    std::vector<std::unique_ptr<CLimiterSimulator>> m_Simulators;
    QDateTime m_Now;
};

#endif // CTLFIXTURE_H

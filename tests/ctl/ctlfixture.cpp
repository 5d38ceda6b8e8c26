/*
 * Runs limiterctl inside the test process against simulated limiters that live under one temporary
 * folder. Init() makes that folder and points two environment variables at it, StartSimulator()
 * publishes limiters there, and Run() executes one command line and hands back its exit code and
 * both text streams. A test then compares that result with the simulator's state or with its
 * trace, from which Commands() picks the payloads of one code. Init() has to come before anything
 * that uses the folder, and Cleanup() stops the simulators before the folder goes.
 */
#include "ctlfixture.h"

#include "climiterctl.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

bool CCtlFixture::Init()
{
    m_pRoot.reset(new QTemporaryDir);
    if (!m_pRoot->isValid())
        return false;
    qputenv("ZELVO_HID_ROOT", QFile::encodeName(m_pRoot->path()));
    // Each test keeps its own history: a store one test leaves cut short is no other's notice.
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_pRoot->path() + QStringLiteral("/state")));
    // A fixed time, so a test can compare the bytes of a clock command exactly; Run() gives it to
    // the tool as its clock.
    m_Now = QDateTime(QDate(2031, 3, 4), QTime(5, 6, 7));
    return true;
}

void CCtlFixture::Cleanup()
{
    for (auto& sim : m_Simulators)
        sim->Stop();
    m_Simulators.clear();
    qunsetenv("ZELVO_HID_ROOT");
    qunsetenv("XDG_STATE_HOME");
    m_pRoot.reset();
}

CCtlFixture::Result CCtlFixture::Run(const QStringList& args)
{
    Result r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    CLimiterCtl ctl(out, err);
    const QDateTime now = m_Now;
    ctl.SetClock([now]() { return now; });
    r.exitCode = ctl.Run(QStringList{QStringLiteral("limiterctl")} + args);
    out.flush();
    err.flush();
    return r;
}

CSimConfig CCtlFixture::Config(int model, const char* clock)
{
    CSimConfig config;
    CSimConfig::ForModelCode(model, config);
    config.clockStart = clock;
    return config;
}

CLimiterSimulator* CCtlFixture::StartSimulator(const CSimConfig& config)
{
    m_Simulators.emplace_back(new CLimiterSimulator(config));
    // The pointer stays valid until Cleanup(): the vector owns unique_ptrs, so growing it moves
    // the pointers, not the simulators.
    CLimiterSimulator* sim = m_Simulators.back().get();
    // Tracing starts before the simulator does, so Commands() can also find the very first
    // command.
    sim->SetTraceEnabled(true);
    std::string error;
    if (!sim->Start(QFile::encodeName(m_pRoot->path()).toStdString(), &error))
    {
        qWarning("simulator: %s", error.c_str());
        return nullptr;
    }
    return sim;
}

std::vector<std::vector<uint8_t>> CCtlFixture::Commands(const CLimiterSimulator& sim, uint8_t code)
{
    std::vector<std::vector<uint8_t>> found;
    for (const CSimTraceEntry& e : sim.Trace())
        if (e.direction == CSimTraceEntry::In && e.Code() == code)
            found.push_back(e.payload);
    return found;
}

QJsonObject CCtlFixture::ParseJson(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Bad text only warns; the caller then gets an empty object, and its own comparisons fail.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qWarning("not a JSON object (%s): %s", qPrintable(error.errorString()), qPrintable(text));
    return doc.object();
}

QByteArray CCtlFixture::CraftedFile(int model)
{
    const bool lock = model == 4;
    QByteArray f =
        "[Limiter]\nmodel=" + QByteArray::fromStdString(CSimConfig::ModelName(model)) +
        "\nautodst=false\nthresholdrangemin=-20\nthresholdrangemax=3\n" +
        (lock ? "outputrangemin=-50\noutputrangemax=-10\n" : "outputrangemin=-35\noutputrangemax=-5\n") +
        "[Softpanel]\nenable=true\nmic=true\nbypass=false\nthreshold=-2.5\n" +
        (lock ? "output=-25\n" : "output=-1.5\n") +
        "[VRK3Settings]\nfilter=2\nfinalwarningtime=25\nresettime=45\n"
        "[Peaklimiter]\nenable=true\nthreshold=-1.5\ntriggerlevel=3\nattacktime=80\nreleasetime=700\n"
        "reductionlevel=4.5\n"
        "[Timeslots]\n";
    // The formulas make the 21 slots differ, so a mixed-up day or slot shows. Day 2, slot 1 starts
    // at 30 + 420 + 60 = 510 minutes, which is 08:30, with level 2 + 9 = 11.
    for (int d = 0; d < 7; ++d)
        for (int s = 0; s < 3; ++s)
            f += QStringLiteral("%1-%2-time=%3\n%1-%2-db=%4\n")
                     .arg(d)
                     .arg(s)
                     .arg(d * 15 + s * 420 + 60)
                     .arg(d + s * 9)
                     .toLatin1();
    f += "[Bypasses]\n0-enabled=true\n0-annualrepeat=true\n0-start=00-07-01_08:00\n0-end=00-07-02_20:00\n"
         "1-enabled=true\n1-annualrepeat=false\n1-start=25-07-12_18:30\n1-end=25-07-14_02:15\n"
         "2-enabled=false\n";
    // Complete, as the window writes it: every entry says whether it is enabled.
    for (int i = 3; i < 10; ++i)
        f += QByteArray::number(i) + "-enabled=false\n";
    return f;
}

bool CCtlFixture::WriteFile(const QString& name, const QByteArray& content)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

QJsonObject CCtlFixture::SettingAt(const QJsonObject& show, int index)
{
    return show["settings"].toArray().at(index).toObject();
}

const std::vector<uint8_t>& CCtlFixture::WriteCodes()
{
    // Built once, on the first call, so the returned reference stays valid afterwards.
    static const std::vector<uint8_t> codes{0x02, 0x06, 0x21, 0x42, 0x43, 0x45, 0x46, 0x50,
                                            0x51, 0x52, 0x60, 0x61, 0x62, 0x63, 0x64};
    return codes;
}

// The configuration-file loader on any file content: the bytes are written as
// an INI file and loaded for every model, with and without the optional
// groups; whatever loads must hold finite values and save again.
#include "cconfigfile.h"
#include "climiterdocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>

namespace
{
void CheckFinite(double value)
{
    if (!std::isfinite(value))
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir* dir = new QTemporaryDir;
    static unsigned long long run = 0;
    // A new name each run: QSettings caches files by name.
    const QString name = dir->filePath(QStringLiteral("in%1.vrk").arg(++run));
    const QString out = dir->filePath(QStringLiteral("out%1.vrk").arg(run));
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    for (int model = 0; model < 5; ++model)
    {
        CConfigFile::Device device;
        device.model = model;
        device.softwareVersion = model % 2 ? 50 : 45;
        device.features = model % 2 ? 0x06 : 0x00;
        CLimiterDocument document;
        CConfigFile::Loaded loaded;
        if (CConfigFile::Load(name, device, document, &loaded) != CConfigFile::Ok)
            continue;
        for (double v : {document.m_dOutput, document.m_dThreshold, document.m_dPeakThresholdOffset,
                         document.m_dPeakTriggerLevel, document.m_dPeakReductionLevel})
            CheckFinite(v);
        for (int d = 0; d < CTimeslotTable::Days; ++d)
            for (int s = 0; s < CTimeslotTable::SlotsPerDay; ++s)
            {
                const timeslot_t t = document.m_Timeslots.Slot(d, s);
                if (t.nStart < 0 || t.nStart > CTimeslotTable::MinutesPerDay ||
                    t.nLevel > CTimeslotTable::MaxLevel)
                    std::abort();
            }
        // Saving what was loaded either works or names a bypass entry it refuses.
        int invalid = -1;
        const CConfigFile::Status saved = CConfigFile::Save(out, document, device, nullptr, &invalid);
        if (saved == CConfigFile::InvalidBypass && (invalid < 0 || invalid >= CLimiterDocument::BypassCount))
            std::abort();
        QFile::remove(out);
    }
    QFile::remove(name);
    return 0;
}

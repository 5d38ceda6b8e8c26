#include "cconfigfile.h"

#include "cbypasstext.h"
#include "climiterdocument.h"
#include "climitermodel.h"
#include "csysteminfo.h"

#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QVariant>

#include <cmath>

namespace
{
const char* const GroupLimiter = "Limiter";
const char* const GroupSoftpanel = "Softpanel";
const char* const GroupVrk3Settings = "VRK3Settings";
const char* const GroupPeakLimiter = "Peaklimiter";
const char* const GroupTimeslots = "Timeslots";
const char* const GroupBypasses = "Bypasses";

using Group = QMap<QString, QVariant>;
using TextGroup = QMap<QString, QString>;

QString Key(const char* Key)
{
    return QLatin1String(Key);
}

QString SlotKey(int Day, int Slot, const char* What)
{
    return QStringLiteral("%1-%2-%3").arg(Day).arg(Slot).arg(QLatin1String(What));
}

QString BypassKey(int Index, const char* What)
{
    return QStringLiteral("%1-%2").arg(Index).arg(QLatin1String(What));
}

// The lock model's output levels travel 120 dB below what its fields show.
int OutputOffset(int Model)
{
    return CLimiterDocument::OutputOffsetDb(Model);
}

// Output levels keep one decimal in the fields; the offset must not add binary noise to the text.
double Tenths(double Value)
{
    return std::round(Value * 10.0) / 10.0;
}

QString StatusText(QSettings::Status Status)
{
    switch (Status)
    {
    case QSettings::AccessError:
        return QStringLiteral("cannot be written");
    case QSettings::FormatError:
        return QStringLiteral("is not an INI file");
    case QSettings::NoError:
        break;
    }
    return QString();
}

void SetError(QString* pError, const QString& Text)
{
    if (pError)
        *pError = Text;
}

// Key lookups with the default of a missing key.
struct Reader
{
    const TextGroup& group;

    bool Has(const QString& K) const { return group.contains(K); }
    int Int(const QString& K, int Default) const
    {
        return Has(K) ? CConfigFile::ToInt(group.value(K)) : Default;
    }
    unsigned UInt(const QString& K, unsigned Default) const
    {
        return Has(K) ? CConfigFile::ToUInt(group.value(K)) : Default;
    }
    bool Bool(const QString& K, bool Default) const
    {
        return Has(K) ? CConfigFile::ToBool(group.value(K)) : Default;
    }
    double Double(const QString& K, double Default) const
    {
        return Has(K) ? CConfigFile::ToDouble(group.value(K)) : Default;
    }
    QString Text(const QString& K) const { return group.value(K); }
};
} // namespace

CConfigFile::Device CConfigFile::Device::Of(const CSystemInfo& Info)
{
    Device d;
    d.model = Info.Model();
    d.softwareVersion = Info.SoftwareVersionByte();
    d.features = Info.Features();
    return d;
}

QString CConfigFile::WithExtension(const QString& FileName)
{
    if (FileName.contains(QLatin1String(Extension), Qt::CaseInsensitive))
        return FileName;
    return FileName + QLatin1String(Extension);
}

int CConfigFile::ToInt(const QString& Text)
{
    bool ok = false;
    const int value = Text.toInt(&ok);
    return ok ? value : 0;
}

unsigned CConfigFile::ToUInt(const QString& Text)
{
    bool ok = false;
    const unsigned value = Text.toUInt(&ok);
    return ok ? value : 0;
}

bool CConfigFile::ToBool(const QString& Text)
{
    return !(Text.isEmpty() || Text == QLatin1String("0") ||
             Text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

double CConfigFile::ToDouble(const QString& Text)
{
    bool ok = false;
    const double value = Text.toDouble(&ok);
    // "nan" and "inf" parse, but no field can hold them.
    return ok && std::isfinite(value) ? value : 0.0;
}

CConfigFile::Status CConfigFile::Save(const QString& FileName, const CLimiterDocument& Document,
                                      const Device& Limiter, QString* pError, int* pInvalidBypass)
{
    const CLimiterDocument& d = Document;
    const int offset = OutputOffset(Limiter.model);

    Group limiter;
    limiter[Key("model")] = CLimiterModel::Name(Limiter.model);
    limiter[Key("autodst")] = d.m_bAutoDst;
    limiter[Key("thresholdrangemin")] = d.m_nThresholdRangeMin;
    limiter[Key("thresholdrangemax")] = d.m_nThresholdRangeMax;
    limiter[Key("outputrangemin")] = d.m_nOutputRangeMin - offset;
    limiter[Key("outputrangemax")] = d.m_nOutputRangeMax - offset;

    Group softpanel;
    if (Limiter.HasSoftpanel())
    {
        softpanel[Key("enable")] = d.m_bFrontPanelDisabled;
        softpanel[Key("output")] = offset != 0 ? Tenths(d.m_dOutput - offset) : d.m_dOutput;
        softpanel[Key("threshold")] = d.m_dThreshold;
        softpanel[Key("bypass")] = d.m_bBypassOn;
        softpanel[Key("mic")] = d.m_bMicOn;
    }

    Group vrk3;
    if (Limiter.HasVrk3Settings())
    {
        vrk3[Key("filter")] = static_cast<unsigned>(static_cast<uint8_t>(d.m_nWeightFilter));
        vrk3[Key("finalwarningtime")] = d.m_nSanctionTime;
        vrk3[Key("resettime")] = d.m_nSanctionResetTime;
    }

    Group peak;
    if (Limiter.HasPeakLimiter())
    {
        peak[Key("enable")] = d.m_bPeakLimiterEnabled;
        peak[Key("threshold")] = d.m_dPeakThresholdOffset;
        peak[Key("triggerlevel")] = d.m_dPeakTriggerLevel;
        peak[Key("attacktime")] = d.m_nPeakAttackTime;
        peak[Key("releasetime")] = d.m_nPeakReleaseTime;
        peak[Key("reductionlevel")] = d.m_dPeakReductionLevel;
    }

    Group timeslots;
    Group bypasses;
    if (Limiter.HasCalendar())
    {
        for (int day = 0; day < CTimeslotTable::Days; ++day)
            for (int slot = 0; slot < CTimeslotTable::SlotsPerDay; ++slot)
            {
                const timeslot_t t = d.m_Timeslots.Slot(day, slot);
                timeslots[SlotKey(day, slot, "time")] = t.nStart;
                timeslots[SlotKey(day, slot, "db")] = static_cast<unsigned>(t.nLevel);
            }
        for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
        {
            const CBypassEntry& entry = d.m_Bypasses[i];
            const bool enabled = !entry.IsDisabled();
            bypasses[BypassKey(i, "enabled")] = enabled;
            if (!enabled)
                continue;
            uint8_t start[CBypassEntry::FullBytes];
            entry.ToFullRecord(start);
            const uint8_t* end = start + CBypassText::RecordBytes;
            const QString startText = CBypassText::FromRecord(start);
            const QString endText = CBypassText::FromRecord(end);
            QString why;
            if (!entry.CheckRecord(true, &why) || startText.isEmpty() || endText.isEmpty())
            {
                // Nothing is written: a file must not hold an entry that cannot load back.
                if (pInvalidBypass)
                    *pInvalidBypass = i;
                SetError(pError, QStringLiteral("bypass %1 is not valid%2")
                                     .arg(i + 1)
                                     .arg(why.isEmpty() ? QString() : QStringLiteral(": ") + why));
                return InvalidBypass;
            }
            bypasses[BypassKey(i, "annualrepeat")] = entry.m_Start.year > 99;
            bypasses[BypassKey(i, "start")] = startText;
            bypasses[BypassKey(i, "end")] = endText;
        }
    }

    QSettings file(FileName, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
    {
        SetError(pError, QStringLiteral("%1 %2").arg(FileName, StatusText(file.status())));
        return WriteFailed;
    }
    const struct
    {
        const char* name;
        const Group& group;
    } groups[] = {{GroupLimiter, limiter},  {GroupSoftpanel, softpanel}, {GroupVrk3Settings, vrk3},
                  {GroupPeakLimiter, peak}, {GroupTimeslots, timeslots}, {GroupBypasses, bypasses}};
    for (const auto& g : groups)
    {
        file.beginGroup(QLatin1String(g.name));
        for (auto it = g.group.constBegin(); it != g.group.constEnd(); ++it)
            file.setValue(it.key(), it.value());
        file.endGroup();
    }
    file.sync();
    if (file.status() != QSettings::NoError)
    {
        SetError(pError, QStringLiteral("%1 %2").arg(FileName, StatusText(file.status())));
        return WriteFailed;
    }
    return Ok;
}

QString CConfigFile::ModelOf(const QString& FileName)
{
    const QFileInfo info(FileName);
    if (!info.isFile() || !info.isReadable())
        return QString();
    QSettings file(FileName, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return QString();
    return file.value(QStringLiteral("%1/model").arg(QLatin1String(GroupLimiter))).toString();
}

CConfigFile::Status CConfigFile::Load(const QString& FileName, const Device& Limiter,
                                      CLimiterDocument& Document, Loaded* pLoaded, QString* pError)
{
    const QFileInfo info(FileName);
    if (!info.isFile() || !info.isReadable())
    {
        SetError(pError,
                 QStringLiteral("%1 %2").arg(FileName, info.exists() ? QStringLiteral("cannot be read")
                                                                     : QStringLiteral("does not exist")));
        return InvalidFile;
    }
    QSettings file(FileName, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
    {
        SetError(pError, QStringLiteral("%1 %2").arg(FileName, StatusText(file.status())));
        return InvalidFile;
    }

    const char* const names[] = {GroupLimiter,     GroupSoftpanel, GroupVrk3Settings,
                                 GroupPeakLimiter, GroupTimeslots, GroupBypasses};
    QMap<QString, TextGroup> groups;
    for (const char* name : names)
    {
        TextGroup& group = groups[QLatin1String(name)];
        file.beginGroup(QLatin1String(name));
        for (const QString& key : file.childKeys())
            group[key] = file.value(key).toString();
        file.endGroup();
    }

    const Reader limiter{groups[QLatin1String(GroupLimiter)]};
    const QString modelName = limiter.Text(Key("model"));
    const int fileModel = CLimiterModel::CodeForName(modelName);
    if (fileModel < 0)
    {
        SetError(pError, modelName.isEmpty()
                             ? QStringLiteral("%1 names no limiter model").arg(FileName)
                             : QStringLiteral("%1 names the unknown model \"%2\"").arg(FileName, modelName));
        return InvalidFile;
    }

    CLimiterDocument& d = Document;
    const int offset = OutputOffset(Limiter.model);
    Loaded loaded;

    d.m_bAutoDst = limiter.Bool(Key("autodst"), true);
    d.m_nThresholdRangeMin = limiter.Int(Key("thresholdrangemin"), -24);
    d.m_nThresholdRangeMax = limiter.Int(Key("thresholdrangemax"), 6);
    d.m_nOutputRangeMin =
        limiter.Has(Key("outputrangemin")) ? limiter.Int(Key("outputrangemin"), 0) + offset : -60 + offset;
    d.m_nOutputRangeMax =
        limiter.Has(Key("outputrangemax")) ? limiter.Int(Key("outputrangemax"), 0) + offset : 0 + offset;

    if (Limiter.HasSoftpanel())
    {
        const Reader g{groups[QLatin1String(GroupSoftpanel)]};
        d.m_dOutput = g.Has(Key("output")) ? Tenths(g.Double(Key("output"), 0.0) + offset) : -30.0 + offset;
        d.m_dThreshold = g.Double(Key("threshold"), -9.0);
        d.m_bBypassOn = g.Bool(Key("bypass"), false);
        d.m_bMicOn = g.Bool(Key("mic"), false);
        d.m_bFrontPanelDisabled = g.Bool(Key("enable"), false);
        loaded.softpanel = true;
    }

    if (Limiter.HasPeakLimiter())
    {
        const Reader g{groups[QLatin1String(GroupPeakLimiter)]};
        d.m_bPeakLimiterEnabled = g.Bool(Key("enable"), false);
        d.m_dPeakThresholdOffset = g.Double(Key("threshold"), 0.0);
        d.m_dPeakTriggerLevel = g.Double(Key("triggerlevel"), 6.0);
        d.m_nPeakAttackTime = g.Int(Key("attacktime"), 100);
        d.m_nPeakReleaseTime = g.Int(Key("releasetime"), 500);
        d.m_dPeakReductionLevel = g.Double(Key("reductionlevel"), 6.0);
        loaded.peakLimiter = true;
    }

    if (IsVrk3Model(fileModel))
    {
        const Reader g{groups[QLatin1String(GroupVrk3Settings)]};
        // A filter without a list entry leaves the one held before.
        const int filter = g.Int(Key("filter"), CLimiterDocument::FilterC);
        if (filter == CLimiterDocument::FilterA || filter == CLimiterDocument::FilterC)
            d.m_nWeightFilter = filter;
        d.m_nSanctionTime = g.Int(Key("finalwarningtime"), 20);
        d.m_nSanctionResetTime = g.Int(Key("resettime"), 20);
        loaded.vrk3Settings = true;
    }

    if (IsCalendarModel(fileModel))
    {
        const Reader week{groups[QLatin1String(GroupTimeslots)]};
        for (int day = 0; day < CTimeslotTable::Days; ++day)
            for (int slot = 0; slot < CTimeslotTable::SlotsPerDay; ++slot)
                d.m_Timeslots.SetSlot(day, slot, week.Int(SlotKey(day, slot, "time"), 0),
                                      static_cast<int>(week.UInt(SlotKey(day, slot, "db"), 0) & 0xFF));

        const Reader bypasses{groups[QLatin1String(GroupBypasses)]};
        for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
        {
            CBypassEntry entry = CBypassEntry::Disabled();
            if (bypasses.Bool(BypassKey(i, "enabled"), false))
            {
                uint8_t record[CBypassEntry::FullBytes];
                CBypassText::ToRecord(bypasses.Text(BypassKey(i, "start")), record);
                CBypassText::ToRecord(bypasses.Text(BypassKey(i, "end")), record + CBypassText::RecordBytes);
                if (bypasses.Bool(BypassKey(i, "annualrepeat"), false))
                    record[4] = CBypassEntry::YearRepeats;
                entry = CBypassEntry::FromFullRecord(record);
            }
            d.m_Bypasses[i] = entry;
        }
        loaded.calendar = true;
    }

    if (pLoaded)
        *pLoaded = loaded;
    return Ok;
}

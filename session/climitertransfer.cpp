#include "climitertransfer.h"

#include "cappdatahandler.h"
#include "cbypassfields.h"
#include "climitercontrol.h"
#include "climitermodel.h"
#include "csysteminfo.h"

#include <QDate>

#include <algorithm>

namespace
{
int EntryValue(const setting_t& Entry)
{
    return Entry.IsTwoByte() ? Entry.Value() : (Entry.Value() & 0xFF);
}
} // namespace

CLimiterTransfer::CLimiterTransfer(CAppDataHandler& Handler) : m_Handler(Handler) {}

bool CLimiterTransfer::Fail(Step Failed, const QString& Text)
{
    m_FailedStep = Failed;
    m_strError = Text;
    return false;
}

bool CLimiterTransfer::Fail(Step Failed, const QString& Text, const QString& Message, Tone Shown)
{
    m_strMessage = Message;
    m_Tone = Shown;
    return Fail(Failed, Text);
}

bool CLimiterTransfer::FailUnconfirmed(const QString& Text)
{
    m_bUnconfirmed = true;
    return Fail(StepVerify, Text);
}

bool CLimiterTransfer::Succeed(const QString& Message)
{
    m_strMessage = Message;
    m_Tone = ToneSuccess;
    return true;
}

void CLimiterTransfer::Report(Step Current, const QString& Name, int N, int M)
{
    if (m_Progress)
        m_Progress(Progress{Current, Name, N, M});
}

bool CLimiterTransfer::ReadIdentity()
{
    if (!m_Handler.GetSystemInfo())
        return Fail(StepIdentity,
                    QStringLiteral("reading the identity failed: %1").arg(m_Handler.LastError()),
                    tr("Failed to retrieve system information."));
    return true;
}

bool CLimiterTransfer::ReadSettings()
{
    if (!m_Handler.GetSettingList(m_Settings) || !m_Settings.IsValid())
        return Fail(StepSettings,
                    QStringLiteral("reading the settings failed: %1").arg(m_Handler.LastError()),
                    tr("Failed to retrieve current settings."));
    return true;
}

bool CLimiterTransfer::ReadCalendarInfo()
{
    m_bCalInfo = false;
    if (!m_Handler.GetCalendarInfo(m_CalInfo))
        return Fail(StepCalendar,
                    QStringLiteral("reading the calendar information failed: %1").arg(m_Handler.LastError()));
    m_bCalInfo = true;
    return true;
}

bool CLimiterTransfer::ReadTimeslotDays(CTimeslotTable& Table)
{
    for (int day = 0; day < CTimeslotTable::Days; ++day)
    {
        uint8_t bytes[cal_info_t::DayBytes] = {};
        if (!m_Handler.GetTimeslotDay(static_cast<uint8_t>(day), bytes))
            return Fail(
                StepTimeslots,
                QStringLiteral("reading timeslot day %1 failed: %2").arg(day).arg(m_Handler.LastError()));
        m_DayProblems[day].clear();
        Table.DayFromBytesClamped(day, bytes, &m_DayProblems[day]);
    }
    return true;
}

bool CLimiterTransfer::ReadBypassRecords(BypassEntries& Entries)
{
    const unsigned length = m_CalInfo.BypassEntryLength();
    for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
    {
        uint8_t bytes[CBypassEntry::FullBytes] = {};
        if (!m_Handler.GetBypassEntry(static_cast<uint8_t>(i), bytes, length))
            return Fail(StepBypasses,
                        QStringLiteral("reading bypass %1 failed: %2").arg(i + 1).arg(m_Handler.LastError()));
        CBypassEntry::FromRecord(bytes, length, Entries[i]);
    }
    return true;
}

bool CLimiterTransfer::ReadTimeslots(CTimeslotTable& Table, cal_info_t& Info)
{
    const QString failed = tr("Failed to retrieve timeslot settings.");
    if (!ReadCalendarInfo())
        return Fail(StepCalendar, m_strError, failed);
    Info = m_CalInfo;
    if (!m_CalInfo.TimeslotsUsable())
        return Fail(StepCalendar,
                    QStringLiteral("a timeslot table of %1 days with %2 slots per day is not supported")
                        .arg(m_CalInfo.days)
                        .arg(m_CalInfo.slotsPerDay),
                    failed);
    if (!ReadTimeslotDays(Table))
        return Fail(StepTimeslots, m_strError, failed);
    return true;
}

bool CLimiterTransfer::ReadBypasses(BypassEntries& Entries, cal_info_t& Info)
{
    const QString failed = tr("Failed to retrieve bypass settings.");
    if (!ReadCalendarInfo())
        return Fail(StepCalendar, m_strError, failed);
    Info = m_CalInfo;
    if (!m_CalInfo.BypassesUsable())
        return Fail(
            StepCalendar,
            QStringLiteral("a bypass calendar of %1 entries is not supported").arg(m_CalInfo.bypasses),
            failed);
    if (!ReadBypassRecords(Entries))
        return Fail(StepBypasses, m_strError, failed);
    return true;
}

bool CLimiterTransfer::ReadUserdata(QDateTime& Stamp, QString& Name)
{
    if (!m_Handler.GetUserdata(Stamp, Name))
        return Fail(StepUserdata,
                    QStringLiteral("reading the user data failed: %1").arg(m_Handler.LastError()),
                    tr("Failed to retrieve userdata."));
    return true;
}

void CLimiterTransfer::LimitAsFields(CLimiterDocument& d, int Model, bool LimiterControl)
{
    d.Normalize(Model, LimiterControl);
}

bool CLimiterTransfer::AsEditor(const CBypassEntry& Entry, bool WithTime, int CurrentYear,
                                CBypassEntry& Result, QString* pWhy)
{
    const CBypassFields fields = CBypassFields::FromEntry(Entry, CurrentYear);
    const CBypassFields::Problem problem = fields.Check(WithTime);
    if (problem != CBypassFields::Valid)
    {
        if (pWhy)
            *pWhy = CBypassFields::ProblemText(problem);
        return false;
    }
    return fields.ToEntry(WithTime, Result);
}

bool CLimiterTransfer::Read(CLimiterDocument& Document)
{
    m_nInvalidBypass = -1;
    if (!ReadIdentity() || !ReadSettings())
        return false;
    const CSystemInfo& info = m_Handler.SystemInfo();
    const int model = info.Model();
    CLimiterDocument d = Document;
    d.FromSettings(m_Settings, model);
    if (!info.HasLimiterControl())
    {
        // Without limiter control these fields are never filled from the limiter.
        const CLimiterDocument blank;
        d.m_bFrontPanelDisabled = blank.m_bFrontPanelDisabled;
        d.m_bMicOn = blank.m_bMicOn;
        d.m_bBypassOn = blank.m_bBypassOn;
        d.m_dThreshold = blank.m_dThreshold;
        d.m_dOutput = blank.m_dOutput;
    }
    LimitAsFields(d, model, info.HasLimiterControl());

    if (CLimiterModel::HasCalendar(model))
    {
        if (!ReadCalendarUsable())
            return false;
        BypassEntries entries;
        if (!ReadTimeslotDays(d.m_Timeslots) || !ReadBypassRecords(entries))
            return false;
        const bool withTime = m_CalInfo.FullBypassFormat();
        const int year = QDate::currentDate().year();
        for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
        {
            CBypassEntry shown;
            if (AsEditor(entries[i], withTime, year, shown))
                d.m_Bypasses[i] = shown;
            else
            {
                d.m_Bypasses[i] = entries[i];
                if (m_nInvalidBypass < 0)
                    m_nInvalidBypass = i;
            }
        }
    }
    Document = d;
    return true;
}

bool CLimiterTransfer::ReadCalendarUsable()
{
    if (!ReadCalendarInfo())
        return false;
    if (!m_CalInfo.TimeslotsUsable() || !m_CalInfo.BypassesUsable())
    {
        m_bCalInfo = false;
        return Fail(StepCalendar,
                    QStringLiteral("the limiter reports a calendar of %1 days, %2 timeslots a day and "
                                   "%3 bypasses; 7, 3 and 10 are known")
                        .arg(m_CalInfo.days)
                        .arg(m_CalInfo.slotsPerDay)
                        .arg(m_CalInfo.bypasses));
    }
    return true;
}

bool CLimiterTransfer::Prepare(const CLimiterDocument& Document)
{
    m_nInvalidBypass = -1;
    const CSystemInfo& info = m_Handler.SystemInfo();
    const int model = info.Model();
    CLimiterDocument d = Document;
    LimitAsFields(d, model, info.HasLimiterControl());
    QString error;
    if (!SettingWrites(d, m_Writes, &error))
        return Fail(StepSettings, error);
    if (info.HasPeakLimiter() && !d.CheckPeakLimiter(&error))
        return Fail(StepPeakLimiter, error);

    m_bCalInfo = false;
    if (CLimiterModel::HasCalendar(model))
    {
        if (!ReadCalendarUsable())
            return false;
        const bool withTime = m_CalInfo.FullBypassFormat();
        const int year = QDate::currentDate().year();
        for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
        {
            QString why;
            if (!AsEditor(d.m_Bypasses[i], withTime, year, m_Bypasses[i], &why))
            {
                m_nInvalidBypass = i;
                return Fail(StepBypasses, QStringLiteral("bypass %1 is not valid: %2").arg(i + 1).arg(why));
            }
        }
    }
    m_Prepared = d;
    return true;
}

bool CLimiterTransfer::SettingWrites(const CLimiterDocument& Document,
                                     QVector<CLimiterDocument::SettingWrite>& Writes, QString* pError) const
{
    const CSystemInfo& info = m_Handler.SystemInfo();
    const int model = info.Model();
    CLimiterDocument d = Document;
    // Without limiter control the switches, threshold and sound level go back as the limiter holds them.
    if (!info.HasLimiterControl())
        for (int p = SETTING_SWITCHES; p <= SETTING_OUTPUT; ++p)
            d.FromSetting(m_Settings, p, model);
    return d.StoreWrites(m_Settings.Count(), model, Writes, pError);
}

bool CLimiterTransfer::SendPeakLimiter()
{
    CLimiterControl control(m_Handler);
    if (!control.SendPeakLimiter(m_Prepared))
        return Fail(StepPeakLimiter, control.LastError());
    return true;
}

// ---------------------------------------------------------------- writing

bool CLimiterTransfer::SendUserdata(const QString& Installer)
{
    if (!m_Handler.SetUserdata(Installer))
        return Fail(StepUserdata, QStringLiteral("Failed to store user data: %1").arg(m_Handler.LastError()),
                    tr("Failed to store user data. Limiter is now locked again."));
    return true;
}

bool CLimiterTransfer::SendBypasses(const BypassEntries& Entries)
{
    const unsigned length = m_CalInfo.BypassEntryLength();
    for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
    {
        uint8_t bytes[CBypassEntry::FullBytes] = {};
        Entries[i].ToRecord(bytes, length);
        if (!m_Handler.SetBypassEntry(static_cast<uint8_t>(i), bytes, length))
            return Fail(StepBypasses,
                        QStringLiteral("Failed to transfer bypass data: bypass %1: %2")
                            .arg(i + 1)
                            .arg(m_Handler.LastError()),
                        tr("Failed to transfer bypass data."));
    }
    if (!m_Handler.CommitBypasses())
        return Fail(StepBypasses,
                    QStringLiteral("Failed to store bypass data: %1").arg(m_Handler.LastError()),
                    tr("Failed to store bypass data."));
    return true;
}

bool CLimiterTransfer::SendSettings(const QVector<CLimiterDocument::SettingWrite>& Writes)
{
    for (const CLimiterDocument::SettingWrite& w : Writes)
        if (!m_Handler.SetSetting(m_Settings, w.index, w.value))
            return Fail(StepSettings,
                        QStringLiteral("Failed to set limiter settings: entry %1: %2")
                            .arg(w.index)
                            .arg(m_Handler.LastError()),
                        tr("Failed to set limiter settings."), ToneNeutral);
    return true;
}

bool CLimiterTransfer::SendTimeslots(const CTimeslotTable& Table)
{
    for (int day = 0; day < CTimeslotTable::Days; ++day)
    {
        uint8_t bytes[cal_info_t::DayBytes] = {};
        Table.DayToBytes(day, bytes);
        if (!m_Handler.SetTimeslotDay(static_cast<uint8_t>(day), bytes))
            return Fail(StepTimeslots,
                        QStringLiteral("Failed to transfer timeslot data: day %1: %2")
                            .arg(day)
                            .arg(m_Handler.LastError()),
                        tr("Failed to transfer timeslot data."));
    }
    if (!m_Handler.CommitTimeslots())
        return Fail(StepTimeslots,
                    QStringLiteral("Failed to store timeslot data: %1").arg(m_Handler.LastError()),
                    tr("Failed to store timeslot data."));
    return true;
}

bool CLimiterTransfer::StoreUserdata(const QString& Installer)
{
    m_strInstaller = Installer;
    return SendUserdata(Installer) && Succeed(QString());
}

bool CLimiterTransfer::StoreBypasses(const BypassEntries& Entries)
{
    const QString failed = tr("Failed to set bypass calender.");
    if (!ReadCalendarInfo())
        return Fail(StepCalendar, m_strError, failed);
    if (!m_CalInfo.BypassesUsable())
        return Fail(StepCalendar,
                    QStringLiteral("%1 bypass entries are not supported").arg(m_CalInfo.bypasses), failed);
    return SendBypasses(Entries) && Succeed(tr("Bypasses programmed succesfully."));
}

bool CLimiterTransfer::StoreSettings(const CLimiterDocument& Document)
{
    QVector<CLimiterDocument::SettingWrite> writes;
    QString error;
    if (!SettingWrites(Document, writes, &error))
        return Fail(StepSettings, error, tr("Failed to set limiter settings."), ToneNeutral);
    return SendSettings(writes) && Succeed(tr("Limiter settings programmed succesfully."));
}

bool CLimiterTransfer::StoreTimeslots(const CTimeslotTable& Table)
{
    const QString failed = tr("Failed to set timeslots.");
    if (!ReadCalendarInfo())
        return Fail(StepCalendar, m_strError, failed);
    if (!m_CalInfo.TimeslotsUsable())
        return Fail(StepCalendar,
                    QStringLiteral("%1 days with %2 slots per day are not supported")
                        .arg(m_CalInfo.days)
                        .arg(m_CalInfo.slotsPerDay),
                    failed);
    return SendTimeslots(Table) && Succeed(tr("Timeslots programmed succesfully."));
}

bool CLimiterTransfer::StoreAll(const CLimiterDocument& Document, const QString& Installer, bool WithUserdata)
{
    m_StepsDone.clear();
    m_FailedStep = StepNone;
    const bool calendar = CLimiterModel::HasCalendar(m_Handler.SystemInfo().Model());
    struct Part
    {
        Step step;
        QString name;
        std::function<bool()> run;
    };
    QVector<Part> parts;
    if (WithUserdata)
        parts.append({StepUserdata, tr("user data"), [&] { return StoreUserdata(Installer); }});
    if (calendar)
        parts.append({StepBypasses, tr("bypasses"), [&] { return StoreBypasses(Document.m_Bypasses); }});
    parts.append({StepSettings, tr("settings"), [&] { return StoreSettings(Document); }});
    if (calendar)
        parts.append({StepTimeslots, tr("timeslots"), [&] { return StoreTimeslots(Document.m_Timeslots); }});
    for (int i = 0; i < parts.size(); ++i)
    {
        Report(parts[i].step, parts[i].name, i + 1, parts.size());
        if (!parts[i].run())
            return false;
        m_StepsDone.append(parts[i].step);
    }
    return Succeed(tr("All limiter settings programmed succesfully."));
}

bool CLimiterTransfer::Write(const QString& Installer)
{
    const int model = m_Handler.SystemInfo().Model();
    m_strInstaller = Installer;
    if (CLimiterModel::ConfigurableThroughUsb(model) && !SendUserdata(Installer))
        return false;
    if (m_bCalInfo && !SendBypasses(m_Bypasses))
        return false;
    if (!SendSettings(m_Writes))
        return false;
    if (m_bCalInfo && !SendTimeslots(m_Prepared.m_Timeslots))
        return false;
    return true;
}

bool CLimiterTransfer::Verify()
{
    const int model = m_Handler.SystemInfo().Model();
    m_bUnconfirmed = false;
    CSettingList list;
    if (!m_Handler.GetSettingList(list))
        return FailUnconfirmed(
            QStringLiteral("reading the settings back failed: %1").arg(m_Handler.LastError()));
    for (const CLimiterDocument::SettingWrite& w : m_Writes)
    {
        const setting_t* pEntry = list.At(w.index);
        const int sent = pEntry && !pEntry->IsTwoByte() ? (w.value & 0xFF) : w.value;
        if (!pEntry || EntryValue(*pEntry) != sent)
            return Fail(StepVerify, QStringLiteral("settings entry %1 holds %2, not %3")
                                        .arg(w.index)
                                        .arg(pEntry ? EntryValue(*pEntry) : -1)
                                        .arg(sent));
    }
    if (m_bCalInfo)
    {
        CTimeslotTable held;
        if (!ReadTimeslotDays(held))
            return FailUnconfirmed(QStringLiteral("%1 (reading back)").arg(m_strError));
        for (int day = 0; day < CTimeslotTable::Days; ++day)
        {
            uint8_t sent[cal_info_t::DayBytes] = {};
            uint8_t back[cal_info_t::DayBytes] = {};
            m_Prepared.m_Timeslots.DayToBytes(day, sent);
            held.DayToBytes(day, back);
            if (!m_DayProblems[day].isEmpty() || !std::equal(sent, sent + cal_info_t::DayBytes, back))
                return Fail(StepVerify,
                            QStringLiteral("timeslot day %1 differs from what was sent").arg(day));
        }
        const unsigned length = m_CalInfo.BypassEntryLength();
        BypassEntries entries;
        if (!ReadBypassRecords(entries))
            return FailUnconfirmed(QStringLiteral("%1 (reading back)").arg(m_strError));
        for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
        {
            uint8_t sent[CBypassEntry::FullBytes] = {};
            uint8_t back[CBypassEntry::FullBytes] = {};
            m_Bypasses[i].ToRecord(sent, length);
            entries[i].ToRecord(back, length);
            if (!std::equal(sent, sent + length, back))
                return Fail(StepVerify, QStringLiteral("bypass %1 differs from what was sent").arg(i + 1));
        }
    }
    if (CLimiterModel::ConfigurableThroughUsb(model))
    {
        QDateTime stamp;
        QString name;
        if (!m_Handler.GetUserdata(stamp, name))
            return FailUnconfirmed(
                QStringLiteral("reading the user data back failed: %1").arg(m_Handler.LastError()));
        if (name != m_strInstaller)
            return Fail(StepVerify, QStringLiteral("the limiter records the installer \"%1\", not \"%2\"")
                                        .arg(name, m_strInstaller));
    }
    return true;
}

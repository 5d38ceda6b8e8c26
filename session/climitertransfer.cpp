/*
 * Moves a configuration between the limiter and a CLimiterDocument, through the CAppDataHandler
 * given to the constructor. Read fills a document; Prepare checks one against the limits the
 * limiter reports and keeps the checked result in m_Prepared, m_Writes and m_Bypasses, and Write
 * sends that result. StoreAll joins settings read, check and write in one call. Before the first
 * write a snapshot of the present configuration is taken, and when a part after the user data
 * fails, Restore uses it to undo what was sent. Verify then reads the limiter back and compares it
 * with what the store should have left. Each failure leaves its step and reason in shared members,
 * which later calls overwrite.
 */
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
// Verify compares entries through this, so that a one-byte entry is judged by its low byte alone:
// 0x0105 and 0x0005 both count as 5. A two-byte entry is taken in full.
int EntryValue(const setting_t& Entry)
{
    return Entry.IsTwoByte() ? Entry.Value() : (Entry.Value() & 0xFF);
}

QString Level(int Tenths)
{
    // The division must be by 10.0: an integer division would drop the decimal. With -125 tenths
    // the text is "-12.5", with 60 it is "6.0".
    return QString::number(Tenths / 10.0, 'f', 1);
}

// Without limiter control these fields are never filled from the limiter.
void BlankWithoutControl(CLimiterDocument& d)
{
    // A freshly constructed document supplies the blank values, so they follow the defaults of
    // CLimiterDocument and need no second list here.
    const CLimiterDocument blank;
    d.m_bFrontPanelDisabled = blank.m_bFrontPanelDisabled;
    d.m_bMicOn = blank.m_bMicOn;
    d.m_bBypassOn = blank.m_bBypassOn;
    d.m_dThreshold = blank.m_dThreshold;
    d.m_dOutput = blank.m_dOutput;
}
} // namespace

CLimiterTransfer::CLimiterTransfer(CAppDataHandler& Handler) : m_Handler(Handler) {}

// Returns false so that a caller can record the failure and leave in one statement. The message
// and tone for the user are not touched; callers that want a friendlier text add it by failing
// again through the longer form.
bool CLimiterTransfer::Fail(Step Failed, const QString& Text)
{
    m_FailedStep = Failed;
    m_strError = Text;
    return false;
}

// Also sets what the user sees. Text is the technical reason kept in m_strError, Message the
// sentence kept in m_strMessage; the two may differ.
bool CLimiterTransfer::Fail(Step Failed, const QString& Text, const QString& Message, Tone Shown)
{
    m_strMessage = Message;
    m_Tone = Shown;
    return Fail(Failed, Text);
}

// For a Verify that could not read the limiter back. m_bUnconfirmed separates this from a readback
// that worked but showed a difference, where the flag stays false.
bool CLimiterTransfer::FailUnconfirmed(const QString& Text)
{
    m_bUnconfirmed = true;
    return Fail(StepVerify, Text);
}

// Failure of a write step. The bare detail is kept in m_strDetail besides the joined text, because
// Restore later puts it in brackets between the message and the outcome of the undo.
bool CLimiterTransfer::FailWrite(Step Failed, const char* What, const QString& Detail, const QString& Message,
                                 Tone Shown)
{
    m_strDetail = Detail;
    return Fail(Failed, QStringLiteral("%1: %2").arg(QLatin1String(What), Detail), Message, Shown);
}

bool CLimiterTransfer::Succeed(const QString& Message)
{
    m_strMessage = Message;
    m_Tone = ToneSuccess;
    return true;
}

// True means the caller has to return false at once: the stop has already been recorded as a
// failure of the current step. During a store it therefore takes the same path as a write error,
// and WriteParts undoes what was sent. Without a stop check installed the answer is false.
bool CLimiterTransfer::StopRequested(Step Current)
{
    if (!m_StopCheck || !m_StopCheck())
        return false;
    FailWrite(Current, "Stopped", tr("stopped on request"), tr("The store was stopped on request."));
    return true;
}

void CLimiterTransfer::Notify(StorePoint Point)
{
    if (m_StoreHook)
        m_StoreHook(Point);
}

// The part is remembered before anyone is told, so m_CurrentPart is up to date inside both
// callbacks. The progress callback runs first, then the store hook; either may be absent.
void CLimiterTransfer::Report(Step Current, const QString& Name, int N, int M)
{
    m_CurrentPart = Progress{Current, Name, N, M};
    if (m_Progress)
        m_Progress(m_CurrentPart);
    Notify(PartBegins);
}

// The other methods take the model and its abilities from the handler's SystemInfo(), so the
// identity has to be read before they can be relied on. Read does so itself; Prepare, StoreAll,
// Write and Verify expect it done.
bool CLimiterTransfer::ReadIdentity()
{
    if (!m_Handler.GetSystemInfo())
        return Fail(StepIdentity, tr("reading the identity failed: %1").arg(m_Handler.LastError()),
                    tr("Failed to retrieve system information."));
    return true;
}

// An answer that arrives but is not a valid list counts as a failure too. m_Settings is the base
// for the range checks, the snapshot and the comparison in Verify, so nothing may go on with a bad
// one.
bool CLimiterTransfer::ReadSettings()
{
    if (!m_Handler.GetSettingList(m_Settings) || !m_Settings.IsValid())
        return Fail(StepSettings, tr("reading the settings failed: %1").arg(m_Handler.LastError()),
                    tr("Failed to retrieve current settings."));
    return true;
}

bool CLimiterTransfer::ReadCalendarInfo()
{
    // Cleared before the request, so that a failed read cannot leave older calendar information
    // marked as current.
    m_bCalInfo = false;
    if (!m_Handler.GetCalendarInfo(m_CalInfo))
        return Fail(StepCalendar,
                    tr("reading the calendar information failed: %1").arg(m_Handler.LastError()));
    m_bCalInfo = true;
    return true;
}

// Starts a table transfer and refreshes m_CalInfo. For bypasses it insists on the record length in
// m_nBypassLength, where 0 accepts any known format; timeslots do not depend on that length and
// pass 0. A failure is filed under StepCalendar, whichever table was asked for; the send methods
// then file it again under their own step.
bool CLimiterTransfer::BeginTable(Step Table)
{
    m_bCalInfo = false;
    QString error;
    const unsigned length = Table == StepBypasses ? m_nBypassLength : 0;
    if (!CLimiterSnapshot::BeginTable(m_Handler, Table == StepTimeslots, length, m_CalInfo, error))
        return Fail(StepCalendar, error);
    m_bCalInfo = true;
    return true;
}

bool CLimiterTransfer::ReadTimeslotDays(CTimeslotTable& Table)
{
    if (!BeginTable(StepTimeslots))
        return false;
    for (int day = 0; day < CTimeslotTable::Days; ++day)
    {
        uint8_t bytes[cal_info_t::DayBytes] = {};
        if (!m_Handler.GetTimeslotDay(static_cast<uint8_t>(day), bytes))
            return Fail(StepTimeslots,
                        tr("reading timeslot day %1 failed: %2").arg(day).arg(m_Handler.LastError()));
        // Problems of an earlier read are removed first. Whatever the clamping reports for this
        // day stays in m_DayProblems, and Verify treats a day with an entry there as different.
        m_DayProblems[day].clear();
        Table.DayFromBytesClamped(day, bytes, &m_DayProblems[day]);
    }
    return true;
}

bool CLimiterTransfer::ReadBypassRecords(BypassEntries& Entries)
{
    if (!BeginTable(StepBypasses))
        return false;
    // The length comes from the information BeginTable has just fetched, so the records are read
    // in the format the limiter reports now. The buffer below has room for the full format; a
    // shorter record uses only its beginning.
    const unsigned length = m_CalInfo.BypassEntryLength();
    for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
    {
        uint8_t bytes[CBypassEntry::FullBytes] = {};
        if (!m_Handler.GetBypassEntry(static_cast<uint8_t>(i), bytes, length))
            return Fail(StepBypasses,
                        tr("reading bypass %1 failed: %2").arg(i + 1).arg(m_Handler.LastError()));
        CBypassEntry::FromRecord(bytes, length, Entries[i]);
    }
    return true;
}

bool CLimiterTransfer::ReadTimeslots(CTimeslotTable& Table, cal_info_t& Info)
{
    // Any bypass format is accepted for a plain read. This also drops the length that Prepare
    // fixed, so Prepare has to run again before a later Write.
    m_nBypassLength = 0;
    const bool read = ReadTimeslotDays(Table);
    // The calendar information is handed over on failure too. The second Fail below keeps the step
    // and reason already recorded and only adds the message for the user.
    Info = m_CalInfo;
    return read || Fail(m_FailedStep, m_strError, tr("Failed to retrieve timeslot settings."));
}

bool CLimiterTransfer::ReadBypasses(BypassEntries& Entries, cal_info_t& Info)
{
    // As in ReadTimeslots, a reset to 0 takes whichever known format the limiter has, and a
    // prepared store is no longer usable afterwards.
    m_nBypassLength = 0;
    const bool read = ReadBypassRecords(Entries);
    Info = m_CalInfo;
    return read || Fail(m_FailedStep, m_strError, tr("Failed to retrieve bypass settings."));
}

bool CLimiterTransfer::ReadUserdata(QDateTime& Stamp, QString& Name)
{
    if (!m_Handler.GetUserdata(Stamp, Name))
        return Fail(StepUserdata, tr("reading the user data failed: %1").arg(m_Handler.LastError()),
                    tr("Failed to retrieve userdata."));
    return true;
}

// Read, Previous and Prepare all pass through here, so a document read, one shown as the earlier
// state and one about to be stored follow the same limits and can be compared.
void CLimiterTransfer::LimitAsFields(CLimiterDocument& d, int Model, bool LimiterControl)
{
    d.Normalize(Model, LimiterControl);
}

// Takes an entry through the editor's fields and back, which gives the form the editor itself
// would produce. If the check fails, Result stays untouched and pWhy, when given, receives the
// reason. WithTime tells whether the limiter's bypass format is the full one; callers take it from
// m_CalInfo.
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

// The configuration before the store, built from the snapshot, so it has content only after
// WritePrepared has read one. It goes through the same blanking, limiting and bypass conversion as
// Read, in the same order; otherwise a comparison with a document from Read would show differences
// that are not changes.
CLimiterDocument CLimiterTransfer::Previous() const
{
    const CSystemInfo& info = m_Handler.SystemInfo();
    const int model = info.Model();
    CLimiterDocument d;
    m_Snapshot.ToDocument(model, d);
    if (!info.HasLimiterControl())
        BlankWithoutControl(d);
    LimitAsFields(d, model, info.HasLimiterControl());
    if (m_bWithCalendar)
    {
        const bool withTime = m_CalInfo.FullBypassFormat();
        const int year = QDate::currentDate().year();
        for (CBypassEntry& entry : d.m_Bypasses)
        {
            CBypassEntry shown;
            // A record the fields reject stays as the snapshot holds it, since the limiter really
            // had it in that form.
            if (AsEditor(entry, withTime, year, shown))
                entry = shown;
        }
    }
    return d;
}

bool CLimiterTransfer::Read(CLimiterDocument& Document)
{
    // Holds the index of the first bypass that fails the field check, counted from 0; -1 means
    // there is none.
    m_nInvalidBypass = -1;
    if (!ReadIdentity() || !ReadSettings())
        return false;
    const CSystemInfo& info = m_Handler.SystemInfo();
    const int model = info.Model();
    // All work is done on a copy that is assigned back only at the very end, so a read failing
    // halfway leaves the caller's document as it was. Starting from that document also keeps
    // values that this read does not replace.
    CLimiterDocument d = Document;
    d.FromSettings(m_Settings, model);
    if (!info.HasLimiterControl())
        BlankWithoutControl(d);
    LimitAsFields(d, model, info.HasLimiterControl());

    if (CLimiterModel::HasCalendar(model))
    {
        m_nBypassLength = 0;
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
                // An invalid record does not fail the read. It is kept as it came, and only the
                // first one is remembered: if entries 2 and 5 are bad, m_nInvalidBypass becomes 2.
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
        // The information was read but cannot be worked with, so it must not count as present.
        m_bCalInfo = false;
        return Fail(StepCalendar, tr("the limiter reports a calendar of %1 days, %2 timeslots a day and "
                                     "%3 bypasses; 7, 3 and 10 are known")
                                      .arg(m_CalInfo.days)
                                      .arg(m_CalInfo.slotsPerDay)
                                      .arg(m_CalInfo.bypasses));
    }
    return true;
}

// Checks a whole document without storing anything, and needs the settings list to have been read.
// The checks run from settings through peak limiter to calendar and end at the first problem.
// m_Writes and m_Bypasses are filled along the way, so after a false return they may belong to the
// refused document and must not be written.
bool CLimiterTransfer::Prepare(const CLimiterDocument& Document)
{
    m_nInvalidBypass = -1;
    const CSystemInfo& info = m_Handler.SystemInfo();
    const int model = info.Model();
    CLimiterDocument d = Document;
    LimitAsFields(d, model, info.HasLimiterControl());
    QString error;
    if (!SettingWrites(d, m_Writes, &error))
        return Refuse(StepSettings, error);
    if (!CheckWrites(model))
        return false;
    if (info.HasPeakLimiter() && !d.CheckPeakLimiter(&error))
        return Refuse(StepPeakLimiter, error);

    // Stays false until every check has passed, so that a refused document never leaves the
    // calendar marked as ready to write.
    m_bWithCalendar = false;
    m_nBypassLength = 0;
    if (CLimiterModel::HasCalendar(model))
    {
        // ReadCalendarUsable sets only the technical reason; failing again with the same text adds
        // the message for the user.
        if (!ReadCalendarUsable())
            return Fail(StepCalendar, m_strError, tr("Failed to set bypass calendar."));
        // Every later table transfer must find the bypass format the entries were checked for.
        m_nBypassLength = m_CalInfo.BypassEntryLength();
        const bool withTime = m_CalInfo.FullBypassFormat();
        const int year = QDate::currentDate().year();
        for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
        {
            QString why;
            if (!AsEditor(d.m_Bypasses[i], withTime, year, m_Bypasses[i], &why))
            {
                // The stored index counts from 0, the text from 1: index 4 is reported as bypass
                // 5.
                m_nInvalidBypass = i;
                return Refuse(StepBypasses, tr("bypass %1 is not valid: %2").arg(i + 1).arg(why));
            }
        }
    }
    m_bWithCalendar = CLimiterModel::HasCalendar(model);
    // m_Prepared keeps the bypasses as the document had them. The converted entries, which are the
    // ones sent and verified, are in m_Bypasses.
    m_Prepared = d;
    return true;
}

// Only for checks that come before the first write, because the message promises that nothing was
// stored.
bool CLimiterTransfer::Refuse(Step Failed, const QString& Reason)
{
    return Fail(Failed, Reason, tr("Nothing was stored: %1.").arg(Reason));
}

// Compares each planned write with the minimum and maximum the limiter reports for that entry.
// Comparisons use the raw values; the sound level offset of the model is added only to the numbers
// in the text, so that the user reads them on the scale he knows.
bool CLimiterTransfer::CheckWrites(int Model)
{
    for (const CLimiterDocument::SettingWrite& w : m_Writes)
    {
        const setting_t* pEntry = m_Settings.At(w.index);
        // Without an entry there are no limits to compare with, so the write passes this check.
        // CheckListHolds is the test for a list that ends too early.
        if (!pEntry)
            continue;
        const int lowest = pEntry->Minimum();
        const int highest = pEntry->Maximum();
        const int offset = CLimiterDocument::OutputOffsetDb(Model);
        QString name, value, range;
        bool fits = false;
        switch (w.index)
        {
        case SETTING_THRESHOLD_RANGE:
        case SETTING_OUTPUT_RANGE:
        {
            const int shift = w.index == SETTING_OUTPUT_RANGE ? offset : 0;
            // One value carries both ends of the range. The lower end must not fall below the
            // entry's minimum, nor the upper end exceed its maximum. These are whole dB, so the
            // offset is added as it is.
            const int low = CLimiterDocument::RangeMinimum(w.value);
            const int high = CLimiterDocument::RangeMaximum(w.value);
            fits = low >= lowest && high <= highest;
            name = w.index == SETTING_OUTPUT_RANGE ? tr("sound level range") : tr("threshold range");
            value = tr("%1 to %2 dB").arg(low + shift).arg(high + shift);
            range = tr("%1 to %2 dB").arg(lowest + shift).arg(highest + shift);
            break;
        }
        case SETTING_THRESHOLD:
        case SETTING_OUTPUT:
        {
            // Levels are in tenths of a dB while the offset is in whole dB, hence the factor 10.
            // If the offset were 100, a value of -55 would be shown as (-55 + 1000) / 10 = 94.5
            // dB.
            const int shift = w.index == SETTING_OUTPUT ? 10 * offset : 0;
            // The cast brings back the sign of a 16-bit value: 0xFFCE becomes -50, that is -5.0
            // dB. Without it a negative level would look far too high and be refused.
            const int tenths = static_cast<int16_t>(w.value);
            fits = tenths >= lowest && tenths <= highest;
            name = w.index == SETTING_OUTPUT ? tr("sound level") : tr("threshold");
            value = tr("%1 dB").arg(Level(tenths + shift));
            range = tr("%1 to %2 dB").arg(Level(lowest + shift), Level(highest + shift));
            break;
        }
        default:
        {
            // The width follows the entry: a two-byte value is read as signed, a one-byte value is
            // cut to its low byte, so 0x0103 is checked as 3.
            const int v = pEntry->IsTwoByte() ? static_cast<int16_t>(w.value) : (w.value & 0xFF);
            fits = v >= lowest && v <= highest;
            const bool seconds = w.index == SETTING_SANCTION_TIME || w.index == SETTING_SANCTION_RESET_TIME;
            switch (w.index)
            {
            case SETTING_WEIGHTING_FILTER:
                name = tr("weighting filter");
                break;
            case SETTING_SANCTION_TIME:
                name = tr("sanction time");
                break;
            case SETTING_SANCTION_RESET_TIME:
                name = tr("sanction reset time");
                break;
            case SETTING_AUTO_DST:
                name = tr("daylight saving switch");
                break;
            case SETTING_SWITCHES:
                name = tr("switches");
                break;
            default:
                name = tr("settings entry %1").arg(w.index);
                break;
            }
            value = seconds ? tr("%1 s").arg(v) : QString::number(v);
            range =
                seconds ? tr("%1 to %2 s").arg(lowest).arg(highest) : tr("%1 to %2").arg(lowest).arg(highest);
            break;
        }
        }
        // The first value that does not fit ends the check, so the user is told of one entry at a
        // time.
        if (!fits)
            return Refuse(StepSettings,
                          tr("the %1 %2 must lie within %3, as the limiter reports for entry %4")
                              .arg(name, value, range)
                              .arg(w.index));
    }
    return true;
}

// Needed only when the name is to be written. Running it before the first write means that a name
// too long or a model without USB configuration is refused while the limiter is still unchanged.
bool CLimiterTransfer::CheckInstaller(const QString& Installer)
{
    const int model = m_Handler.SystemInfo().Model();
    if (!CLimiterModel::ConfigurableThroughUsb(model))
        return Refuse(StepCheck, tr("a %1 cannot be configured through USB").arg(CLimiterModel::Name(model)));
    const int limit = m_Handler.MaxUserdataNameBytes();
    // The limit counts UTF-8 bytes, not characters: ten letters "é" take 20 bytes.
    const int bytes = Installer.toUtf8().size();
    if (bytes > limit)
        return Refuse(StepCheck, tr("the installer name of %1 bytes must lie within the %2 bytes (UTF-8) the "
                                    "limiter keeps")
                                     .arg(bytes)
                                     .arg(limit));
    return true;
}

bool CLimiterTransfer::SettingWrites(const CLimiterDocument& Document,
                                     QVector<CLimiterDocument::SettingWrite>& Writes, QString* pError) const
{
    const CSystemInfo& info = m_Handler.SystemInfo();
    const int model = info.Model();
    // A copy, because the loop below may put values of the limiter in place of the document's. The
    // loop takes every entry from SETTING_SWITCHES to SETTING_OUTPUT, both included, out of
    // m_Settings, which must therefore be current.
    CLimiterDocument d = Document;
    // Without limiter control the switches, threshold and sound level go back as the limiter holds them.
    if (!info.HasLimiterControl())
        for (int p = SETTING_SWITCHES; p <= SETTING_OUTPUT; ++p)
            d.FromSetting(m_Settings, p, model);
    return d.StoreWrites(m_Settings.Count(), model, Writes, pError);
}

bool CLimiterTransfer::SendPeakLimiter()
{
    // Works on m_Prepared, so it belongs after a successful store. A failure here is not undone:
    // the parts in m_StepsDone stay stored, and the text names them.
    CLimiterControl control(m_Handler);
    if (control.SendPeakLimiter(m_Prepared))
        return true;
    // The store before it went through: say what the limiter holds now.
    const QString text = tr("%1 were stored, but %2; the peak limiter may run some of the new values and "
                            "some of the old ones: load the file again to set them all")
                             .arg(StepNames(m_StepsDone), control.LastError());
    return Fail(StepPeakLimiter, text, text);
}

// ---------------------------------------------------------------- writing

bool CLimiterTransfer::SendUserdata(const QString& Installer)
{
    if (!m_Handler.SetUserdata(Installer))
        return FailWrite(StepUserdata, "Failed to store user data", m_Handler.LastError(),
                         tr("Failed to store user data. Limiter is now locked again."));
    return true;
}

// Follows the order a table needs: calendar information, then each record, then the commit. The
// caller's Restore handles a failure at any point, so nothing is cleaned up here.
bool CLimiterTransfer::SendBypasses(const BypassEntries& Entries)
{
    if (!BeginTable(StepBypasses))
        return FailWrite(StepBypasses, "Failed to transfer bypass data", m_strError,
                         tr("Failed to transfer bypass data."));
    // The length fixed by Prepare. BeginTable has just been asked to accept only a limiter that
    // still uses it, so the records match the format they were checked for.
    const unsigned length = m_nBypassLength;
    for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
    {
        if (StopRequested(StepBypasses))
            return false;
        uint8_t bytes[CBypassEntry::FullBytes] = {};
        Entries[i].ToRecord(bytes, length);
        if (!m_Handler.SetBypassEntry(static_cast<uint8_t>(i), bytes, length))
            return FailWrite(StepBypasses, "Failed to transfer bypass data",
                             QStringLiteral("bypass %1: %2").arg(i + 1).arg(m_Handler.LastError()),
                             tr("Failed to transfer bypass data."));
    }
    // The last chance to stop this part; once the commit is sent, a stop request waits for the
    // next part.
    if (StopRequested(StepBypasses))
        return false;
    if (!m_Handler.CommitBypasses())
        return FailWrite(StepBypasses, "Failed to store bypass data", m_Handler.LastError(),
                         tr("Failed to store bypass data."));
    return true;
}

bool CLimiterTransfer::SendSettings(const QVector<CLimiterDocument::SettingWrite>& Writes)
{
    m_nSettingsSent = 0;
    // An entry is counted before it is sent, since a failed write may still have reached the
    // limiter and has to be undone as well. If the third write fails, m_nSettingsSent is 3 and
    // Restore takes back three entries; a stop requested before the third leaves it at 2.
    for (const CLimiterDocument::SettingWrite& w : Writes)
        if (StopRequested(StepSettings))
            return false;
        else if (++m_nSettingsSent, !m_Handler.SetSetting(m_Settings, w.index, w.value))
            return FailWrite(StepSettings, "Failed to set limiter settings",
                             QStringLiteral("entry %1: %2").arg(w.index).arg(m_Handler.LastError()),
                             tr("Failed to set limiter settings."), ToneNeutral);
    return true;
}

// Same order as for the bypasses: calendar information, every day of the week, commit. All days
// are sent even if only one has changed.
bool CLimiterTransfer::SendTimeslots(const CTimeslotTable& Table)
{
    if (!BeginTable(StepTimeslots))
        return FailWrite(StepTimeslots, "Failed to transfer timeslot data", m_strError,
                         tr("Failed to transfer timeslot data."));
    for (int day = 0; day < CTimeslotTable::Days; ++day)
    {
        if (StopRequested(StepTimeslots))
            return false;
        uint8_t bytes[cal_info_t::DayBytes] = {};
        Table.DayToBytes(day, bytes);
        if (!m_Handler.SetTimeslotDay(static_cast<uint8_t>(day), bytes))
            return FailWrite(StepTimeslots, "Failed to transfer timeslot data",
                             QStringLiteral("day %1: %2").arg(day).arg(m_Handler.LastError()),
                             tr("Failed to transfer timeslot data."));
    }
    if (StopRequested(StepTimeslots))
        return false;
    if (!m_Handler.CommitTimeslots())
        return FailWrite(StepTimeslots, "Failed to store timeslot data", m_Handler.LastError(),
                         tr("Failed to store timeslot data."));
    return true;
}

bool CLimiterTransfer::StoreUserdata(const QString& Installer)
{
    // Remembered for Verify, which compares the name the limiter reports with this one. Success
    // leaves an empty message.
    m_strInstaller = Installer;
    return SendUserdata(Installer) && Succeed(QString());
}

bool CLimiterTransfer::StoreAll(const CLimiterDocument& Document, const QString& Installer, bool WithUserdata)
{
    // The results of an earlier store are cleared before the checks, so that a refusal here is not
    // shown together with steps done last time.
    m_StepsDone.clear();
    m_FailedStep = StepNone;
    m_bUserdataWritten = false;
    m_bRestored = false;
    // The limits and values in force now: live changes since the connection count.
    if (!ReadSettings() || !Prepare(Document))
        return false;
    if (WithUserdata && !CheckInstaller(Installer))
        return false;
    return WritePrepared(Installer, WithUserdata);
}

// Sends what the last successful Prepare left. Whether the installer's name is part of the store
// depends on the model alone; in StoreAll the caller decides.
bool CLimiterTransfer::Write(const QString& Installer)
{
    const int model = m_Handler.SystemInfo().Model();
    const bool userdata = CLimiterModel::ConfigurableThroughUsb(model);
    if (userdata && !CheckInstaller(Installer))
        return false;
    return WritePrepared(Installer, userdata);
}

// Common end of StoreAll and Write. It expects every check to be done, clears the results of the
// last store, takes the snapshot and then writes the parts.
bool CLimiterTransfer::WritePrepared(const QString& Installer, bool WithUserdata)
{
    m_StepsDone.clear();
    m_FailedStep = StepNone;
    m_bUserdataWritten = false;
    m_bUserdataUnanswered = false;
    m_bRestored = false;
    m_CurrentPart = Progress();
    m_nSettingsSent = 0;
    m_strInstaller = Installer;
    // Has to come before the first write: Restore and Previous both live on these values. If the
    // present state cannot be read, nothing is written, because a failed store could not be
    // undone.
    if (!m_Snapshot.Read(m_Handler, m_Settings, m_bWithCalendar, m_nBypassLength))
        return Fail(StepCheck, m_Snapshot.LastError(),
                    tr("Nothing was stored: the limiter's present configuration could not be read (%1).")
                        .arg(m_Snapshot.LastError()));
    // Asked directly and not through StopRequested, because nothing has been written yet and the
    // message can say so.
    if (m_StopCheck && m_StopCheck())
        return Fail(StepCheck, tr("stopped on request before the first write"),
                    tr("Nothing was stored: the store was stopped on request."));
    Notify(BeforeFirstWrite);
    const bool written = WriteParts(Installer, WithUserdata);
    // Sent after a failed store too, and only once any restoring is over, so a hook that began
    // something at BeforeFirstWrite can rely on this to end it.
    Notify(Finished);
    return written;
}

// Builds the list of parts first, so that progress can give a total, then sends them until one
// fails. With everything included the settings are part 3 of 4; without user data and calendar
// they are 1 of 1. The position in this list is also what tells Restore how far the store got.
bool CLimiterTransfer::WriteParts(const QString& Installer, bool WithUserdata)
{
    QVector<Step> parts;
    if (WithUserdata)
        parts << StepUserdata;
    if (m_bWithCalendar)
        parts << StepBypasses;
    parts << StepSettings;
    if (m_bWithCalendar)
        parts << StepTimeslots;
    for (int i = 0; i < parts.size(); ++i)
    {
        bool written = false;
        switch (parts[i])
        {
        case StepUserdata:
            Report(StepUserdata, tr("user data"), i + 1, parts.size());
            written = SendUserdata(Installer);
            m_bUserdataWritten = written;
            // Asked right after the failed call, before any other exchange with the limiter can
            // change the answer.
            m_bUserdataUnanswered = !written && m_Handler.ReplyMissing();
            break;
        case StepBypasses:
            Report(StepBypasses, tr("bypasses"), i + 1, parts.size());
            written = SendBypasses(m_Bypasses);
            break;
        case StepTimeslots:
            Report(StepTimeslots, tr("timeslots"), i + 1, parts.size());
            written = SendTimeslots(m_Prepared.m_Timeslots);
            break;
        default:
            Report(StepSettings, tr("settings"), i + 1, parts.size());
            written = SendSettings(m_Writes);
            break;
        }
        if (!written)
        {
            // A refused name changed nothing; the window locks again. One that got
            // no answer may have been stored all the same.
            if (parts[i] != StepUserdata)
                Restore(i, parts);
            else if (m_bUserdataUnanswered)
            {
                const QString maybe =
                    tr("The limiter did not answer: the installer name %1 may have been stored as the last "
                       "configuration.")
                        .arg(m_strInstaller);
                m_strMessage = QStringLiteral("%1 %2").arg(m_strMessage, maybe);
                m_strError = QStringLiteral("%1; %2").arg(m_strError, maybe);
            }
            return false;
        }
        // Only a part that went through completely is listed. If a later one fails, Restore
        // replaces the list with the parts that remain in force.
        m_StepsDone.append(parts[i]);
    }
    return Succeed(tr("All limiter settings programmed successfully."));
}

// Undoes parts 0 to Failed, the failed one included, since some of it may have arrived. It goes on
// after a part that cannot be restored, so as much as possible is put back. If the timeslots fail
// as the fourth part and everything can be undone, bypasses, settings and timeslots get their old
// values and m_StepsDone holds just the user data.
void CLimiterTransfer::Restore(int Failed, const QVector<Step>& Parts)
{
    const QString message = m_strMessage;
    const QString reason = m_strError;
    const QString detail = m_strDetail;
    QStringList held;
    QVector<Step> left;
    bool restored = true;
    for (int j = 0; j <= Failed; ++j)
    {
        const Step part = Parts[j];
        // Parts before the failed one were written and committed in full.
        const bool complete = j < Failed;
        bool ok = false;
        int settingsBack = 0;
        QString name;
        switch (part)
        {
        case StepUserdata:
            // The limiter stamped the name with its own clock: writing the old one
            // back would forge the record, so the name of this store stays.
            left << part;
            continue;
        case StepBypasses:
            name = tr("bypasses");
            ok = m_Snapshot.RestoreBypasses(m_Handler);
            break;
        case StepTimeslots:
            name = tr("timeslots");
            ok = m_Snapshot.RestoreTimeslots(m_Handler);
            break;
        default:
            name = tr("settings");
            // Only the writes that were attempted are taken back; the rest of m_Writes never left
            // the program. settingsBack tells how many were undone before a failure.
            ok = m_Snapshot.RestoreSettings(m_Handler, m_Settings, m_Writes.mid(0, m_nSettingsSent),
                                            &settingsBack);
            break;
        }
        if (ok)
        {
            held << tr("%1: the previous values").arg(name);
            continue;
        }
        restored = false;
        const QString why = m_Snapshot.LastError();
        if (part == StepSettings)
        {
            QStringList entries;
            // Entries are restored in the order of m_Writes, so those from settingsBack on still
            // need undoing. With 5 sent and 2 restored, the entries of writes 2, 3 and 4 are
            // named.
            for (int k = settingsBack; k < m_nSettingsSent; ++k)
                entries << QString::number(m_Writes[k].index);
            held << tr("settings: entries %1 the values of this store, the others the previous values "
                       "(restoring failed: %2)")
                        .arg(entries.join(QStringLiteral(", ")), why);
        }
        else if (complete)
            held << tr("%1: the values of this store (restoring failed: %2)").arg(name, why);
        else
            // Its own commit failed: what the limiter took of it is not known.
            held << tr("%1: not known (restoring failed: %2)").arg(name, why);
        // Reached only if restoring failed. A part written in full is then still in force and
        // stays listed as done; the part that failed midway is not, as it was never completed.
        if (complete)
            left << part;
    }
    m_StepsDone = left;
    m_bRestored = restored;
    // The list of what the limiter holds is shown only if something could not be restored. The
    // recorded name is mentioned separately below, because it stays changed even after a full
    // restore.
    QString outcome = restored ? tr("The previous configuration was restored.")
                               : tr("Restoring the previous configuration failed; the limiter holds: %1.")
                                     .arg(held.join(QStringLiteral("; ")));
    if (m_bUserdataWritten)
        outcome += QLatin1Char(' ') + tr("The last configuration is now recorded as made by %1: the limiter "
                                         "records every store attempt.")
                                          .arg(m_strInstaller);
    // Message, detail and outcome are joined into one text for the user, for example a failed
    // commit, the limiter's reason in brackets, and then whether the old state is back. The
    // technical text gets the same outcome.
    m_strMessage = QStringLiteral("%1 (%2) %3").arg(message, detail, outcome);
    m_Tone = ToneFailure;
    m_strError = QStringLiteral("%1; %2").arg(reason, outcome);
}

// Reads back settings, calendar and installer name, and ends at the first difference. It relies on
// the members the store left, so it must run before another Prepare or read replaces them.
bool CLimiterTransfer::Verify()
{
    const int model = m_Handler.SystemInfo().Model();
    m_bUnconfirmed = false;
    // Read into a list of its own, because m_Settings is the target it is compared with.
    CSettingList list;
    if (!m_Handler.GetSettingList(list) || !list.IsValid())
        return FailUnconfirmed(tr("reading the settings back failed: %1").arg(m_Handler.LastError()));
    // The whole list against what the store leaves (the values sent, the rest as
    // read before): an entry the store skipped or a list read short shows here.
    if (list.Count() != m_Settings.Count())
        return Fail(
            StepVerify,
            tr("the limiter reports %1 settings entries, not %2").arg(list.Count()).arg(m_Settings.Count()));
    for (int i = 0; i < list.Count(); ++i)
    {
        const int held = EntryValue(*list.At(i));
        const int target = EntryValue(*m_Settings.At(i));
        if (held != target)
            return Fail(StepVerify, tr("settings entry %1 holds %2, not %3").arg(i).arg(held).arg(target));
    }
    if (m_bWithCalendar)
    {
        CTimeslotTable held;
        if (!ReadTimeslotDays(held))
            return FailUnconfirmed(tr("%1 (reading back)").arg(m_strError));
        for (int day = 0; day < CTimeslotTable::Days; ++day)
        {
            uint8_t sent[cal_info_t::DayBytes] = {};
            uint8_t back[cal_info_t::DayBytes] = {};
            m_Prepared.m_Timeslots.DayToBytes(day, sent);
            held.DayToBytes(day, back);
            // A reported problem counts as a difference even if the bytes agree: the day was
            // clamped while being read, so the comparison alone could hide what the limiter really
            // holds.
            if (!m_DayProblems[day].isEmpty() || !std::equal(sent, sent + cal_info_t::DayBytes, back))
                return Fail(StepVerify, tr("timeslot day %1 differs from what was sent").arg(day));
        }
        // The same length as in the store. Only this many bytes are compared, as a shorter format
        // does not carry the rest of the record.
        const unsigned length = m_nBypassLength;
        BypassEntries entries;
        if (!ReadBypassRecords(entries))
            return FailUnconfirmed(tr("%1 (reading back)").arg(m_strError));
        for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
        {
            uint8_t sent[CBypassEntry::FullBytes] = {};
            uint8_t back[CBypassEntry::FullBytes] = {};
            // Both sides are turned into records by the same method, so what is compared is the
            // form that travels to the limiter and not the fields in memory.
            m_Bypasses[i].ToRecord(sent, length);
            entries[i].ToRecord(back, length);
            if (!std::equal(sent, sent + length, back))
                return Fail(StepVerify, tr("bypass %1 differs from what was sent").arg(i + 1));
        }
    }
    // Decided by the model, not by whether a name was sent. m_strInstaller must therefore hold the
    // name expected on the limiter. The time stamp is read along with it but not compared.
    if (CLimiterModel::ConfigurableThroughUsb(model))
    {
        QDateTime stamp;
        QString name;
        if (!m_Handler.GetUserdata(stamp, name))
            return FailUnconfirmed(tr("reading the user data back failed: %1").arg(m_Handler.LastError()));
        if (name != m_strInstaller)
            return Fail(StepVerify,
                        tr("the limiter records the installer \"%1\", not \"%2\"").arg(name, m_strInstaller));
    }
    return true;
}

bool CLimiterTransfer::CheckListHolds(int LastEntry)
{
    // Entries count from 0, so a list of 20 reaches entry 19: LastEntry 19 passes, 20 fails.
    if (m_Settings.Count() > LastEntry)
        return true;
    const QString reason = tr("the limiter's settings list ends before entry %1, which the file sets and a "
                              "%2 has; read the limiter again")
                               .arg(LastEntry)
                               .arg(CLimiterModel::Name(m_Handler.SystemInfo().Model()));
    return Fail(StepCheck, reason, tr("Nothing was stored: %1.").arg(reason));
}

// Names for use inside a sentence, in the order given. Steps that store nothing, such as
// StepVerify, have no name and are left out. User data and settings give "the installer name, the
// limiter settings"; an empty list gives an empty text.
QString CLimiterTransfer::StepNames(const QVector<Step>& Steps)
{
    QStringList names;
    for (Step step : Steps)
    {
        const QString name = step == StepUserdata    ? tr("the installer name")
                             : step == StepBypasses  ? tr("the bypass calendar")
                             : step == StepSettings  ? tr("the limiter settings")
                             : step == StepTimeslots ? tr("the timeslots")
                                                     : QString();
        if (!name.isEmpty())
            names << name;
    }
    return names.join(QStringLiteral(", "));
}

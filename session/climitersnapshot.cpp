/*
 * Keeps a limiter's settings, timeslot days and bypass records as they were read, to write them
 * back later or to fill a document from them. Read() has to come first; the Restore functions then
 * send the kept values again. Each pass over a calendar table starts with Begin(), which asks the
 * limiter for its table layout and refuses one that does not fit. Failures leave their text in
 * m_strError.
 */
#include "climitersnapshot.h"

#include "cappdatahandler.h"

bool CLimiterSnapshot::Fail(const QString& Text)
{
    m_strError = Text;
    return false;
}

bool CLimiterSnapshot::BeginTable(CAppDataHandler& Handler, bool Timeslots, unsigned BypassLength,
                                  cal_info_t& Info, QString& Error)
{
    if (!Handler.GetCalendarInfo(Info))
    {
        Error = QStringLiteral("reading the calendar information failed: %1").arg(Handler.LastError());
        return false;
    }
    if (Timeslots && !Info.TimeslotsUsable())
    {
        Error = QStringLiteral("a timeslot table of %1 days with %2 slots per day is not supported")
                    .arg(Info.days)
                    .arg(Info.slotsPerDay);
        return false;
    }
    if (!Timeslots && !Info.BypassesUsable())
    {
        Error = QStringLiteral("a bypass calendar of %1 entries is not supported").arg(Info.bypasses);
        return false;
    }
    // Records kept at one length cannot be exchanged as entries of another: with 8 expected and 12
    // reported, the pass is refused. A BypassLength of 0 skips this comparison.
    if (!Timeslots && BypassLength != 0 && Info.BypassEntryLength() != BypassLength)
    {
        Error = QStringLiteral("the limiter now reports bypass entries of %1 bytes, not %2")
                    .arg(Info.BypassEntryLength())
                    .arg(BypassLength);
        return false;
    }
    return true;
}

bool CLimiterSnapshot::Begin(CAppDataHandler& Handler, bool Timeslots)
{
    cal_info_t info;
    QString error;
    // Fail() returns false, so the result is true only when BeginTable() succeeded, and the error
    // is stored only when it did not.
    return BeginTable(Handler, Timeslots, m_nBypassLength, info, error) || Fail(error);
}

bool CLimiterSnapshot::Read(CAppDataHandler& Handler, const CSettingList& Settings, bool Calendar,
                            unsigned BypassLength)
{
    m_Settings = Settings;
    // Set before Begin(), which compares the limiter's entry length with it.
    m_nBypassLength = BypassLength;
    m_bCalendar = false;
    if (!Calendar)
        return true;
    if (!Begin(Handler, true))
        return false;
    for (unsigned day = 0; day < cal_info_t::Days; ++day)
        if (!Handler.GetTimeslotDay(static_cast<uint8_t>(day), m_Days[day].data()))
            return Fail(
                QStringLiteral("reading timeslot day %1 failed: %2").arg(day).arg(Handler.LastError()));
    if (!Begin(Handler, false))
        return false;
    // The message counts bypasses from 1, so index 0 is reported as bypass 1, while timeslot days
    // are reported from 0.
    for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
        if (!Handler.GetBypassEntry(static_cast<uint8_t>(i), m_Bypasses[i].data(), BypassLength))
            return Fail(QStringLiteral("reading bypass %1 failed: %2").arg(i + 1).arg(Handler.LastError()));
    m_bCalendar = true;
    return true;
}

void CLimiterSnapshot::ToDocument(int Model, CLimiterDocument& Document) const
{
    Document.FromSettings(m_Settings, Model);
    if (!m_bCalendar)
        return;
    for (unsigned day = 0; day < cal_info_t::Days; ++day)
        Document.m_Timeslots.DayFromBytesClamped(static_cast<int>(day), m_Days[day].data());
    for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
        CBypassEntry::FromRecord(m_Bypasses[i].data(), m_nBypassLength, Document.m_Bypasses[i]);
}

// Needs a Read() that succeeded with Calendar set, since the kept records are sent without asking
// m_bCalendar. The same holds for RestoreTimeslots().
bool CLimiterSnapshot::RestoreBypasses(CAppDataHandler& Handler)
{
    if (!Begin(Handler, false))
        return false;
    for (int i = 0; i < CLimiterDocument::BypassCount; ++i)
        if (!Handler.SetBypassEntry(static_cast<uint8_t>(i), m_Bypasses[i].data(), m_nBypassLength))
            return Fail(QStringLiteral("bypass %1: %2").arg(i + 1).arg(Handler.LastError()));
    // Reached only when every entry was accepted; a refusal returns earlier, without the commit.
    if (!Handler.CommitBypasses())
        return Fail(QStringLiteral("storing the bypasses: %1").arg(Handler.LastError()));
    return true;
}

// Writes only tells which entries to put back: the values come from m_Settings, not from the
// writes. List is the settings list handed to SetSetting() for the sending.
bool CLimiterSnapshot::RestoreSettings(CAppDataHandler& Handler, CSettingList& List,
                                       const QVector<CLimiterDocument::SettingWrite>& Writes, int* pRestored)
{
    *pRestored = 0;
    for (const CLimiterDocument::SettingWrite& w : Writes)
    {
        const setting_t* pBefore = m_Settings.At(w.index);
        if (!pBefore)
            return Fail(QStringLiteral("settings entry %1 was not read before").arg(w.index));
        if (!Handler.SetSetting(List, w.index, pBefore->Value()))
            return Fail(QStringLiteral("settings entry %1: %2").arg(w.index).arg(Handler.LastError()));
        // Counted after each success, so a refusal at the third entry leaves 2 for the caller.
        ++*pRestored;
    }
    return true;
}

bool CLimiterSnapshot::RestoreTimeslots(CAppDataHandler& Handler)
{
    if (!Begin(Handler, true))
        return false;
    for (unsigned day = 0; day < cal_info_t::Days; ++day)
        if (!Handler.SetTimeslotDay(static_cast<uint8_t>(day), m_Days[day].data()))
            return Fail(QStringLiteral("timeslot day %1: %2").arg(day).arg(Handler.LastError()));
    // As with the bypasses, the commit follows only after all days were accepted.
    if (!Handler.CommitTimeslots())
        return Fail(QStringLiteral("storing the timeslots: %1").arg(Handler.LastError()));
    return true;
}

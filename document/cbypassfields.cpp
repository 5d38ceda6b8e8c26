/*
 * Translates a bypass entry into the dates, times and switches of an editor and back. FromEntry
 * completes the year byte with the century of currentYear, and ToEntry writes only fields that
 * pass Check. A disabled entry does not keep its dates on this way: it is shown with default ones
 * and written as zeros.
 */
#include "cbypassfields.h"

#include <QCoreApplication>

CBypassFields CBypassFields::FromEntry(const CBypassEntry& entry, int currentYear)
{
    CBypassFields f;
    if (entry.IsDisabled())
    {
        f.m_bEnabled = false;
        f.m_bAnnualRepeat = false;
        f.m_StartDate = QDate(currentYear, 1, 1);
        f.m_StartTime = QTime(0, 0);
        f.m_EndDate = QDate(currentYear, 1, 1);
        f.m_EndTime = QTime(23, 59);
        return f;
    }
    // For currentYear 2024 this is 2024 - 24 = 2000, so year byte 7 becomes 2007.
    const int century = currentYear - currentYear % 100;
    const bypass_point_t& s = entry.m_Start;
    const bypass_point_t& e = entry.m_End;
    int startYear = currentYear, endYear = currentYear;
    f.m_bEnabled = true;
    // The start's year byte alone decides the repeat; both dates then take currentYear, whatever
    // the end's byte says.
    f.m_bAnnualRepeat = s.year >= CBypassEntry::YearRepeats;
    if (!f.m_bAnnualRepeat)
    {
        startYear = century + s.year;
        endYear = e.year < CBypassEntry::YearRepeats ? century + e.year : startYear;
    }
    // Bytes that make no date or time do not fail here: the QDate or QTime is invalid, and Check
    // judges it later.
    f.m_StartDate = QDate(startYear, s.month, s.day);
    f.m_StartTime = QTime(s.hour, s.minute);
    f.m_EndDate = QDate(endYear, e.month, e.day);
    f.m_EndTime = QTime(e.hour, e.minute);
    return f;
}

CBypassFields::Problem CBypassFields::Check(bool withTime) const
{
    if (!m_bEnabled)
        return Valid;
    if (!m_StartDate.isValid() || !m_EndDate.isValid() ||
        (withTime && (!m_StartTime.isValid() || !m_EndTime.isValid())))
        return NoDateOrTime;
    if (m_EndDate < m_StartDate)
        return StartDatePastEndDate;
    // Times matter only within one day: 22:00 to 06:00 is valid across two dates and refused on a
    // single one.
    if (!withTime || m_StartDate != m_EndDate)
        return Valid;
    if (m_EndTime < m_StartTime)
        return StartTimePastEndTime;
    return Valid;
}

QString CBypassFields::ProblemText(Problem problem)
{
    switch (problem)
    {
    case StartDatePastEndDate:
        return QCoreApplication::translate("CBypassFields", "Start date is past the end date.");
    case StartTimePastEndTime:
        return QCoreApplication::translate("CBypassFields", "Start time is past the end time.");
    case NoDateOrTime:
        return QCoreApplication::translate("CBypassFields", "Start or end is not a valid date.");
    case Valid:
        break;
    }
    return QString();
}

bool CBypassFields::ToEntry(bool withTime, CBypassEntry& entry) const
{
    if (Check(withTime) != Valid)
        return false;
    if (!m_bEnabled)
    {
        entry = CBypassEntry::Disabled();
        return true;
    }
    auto point = [this](const QDate& date, const QTime& time)
    {
        bypass_point_t p;
        // Without counted times an unset time is written as midnight.
        p.minute = static_cast<uint8_t>(time.isValid() ? time.minute() : 0);
        p.hour = static_cast<uint8_t>(time.isValid() ? time.hour() : 0);
        p.day = static_cast<uint8_t>(date.day());
        p.month = static_cast<uint8_t>(date.month());
        // 2024 is stored as 24; the century is lost and comes back from currentYear in FromEntry.
        p.year = m_bAnnualRepeat ? CBypassEntry::YearRepeats : static_cast<uint8_t>(date.year() % 100);
        return p;
    };
    entry.m_Start = point(m_StartDate, m_StartTime);
    entry.m_End = point(m_EndDate, m_EndTime);
    return true;
}

QDate CBypassFields::AnnualEndDate(const QDate& start, const QDate& end)
{
    // A start in 2023 with an end on 29 February 2024 gives an invalid date, as 2023 has no such
    // day.
    return QDate(start.year(), end.month(), end.day());
}

/*
 * Converts a bypass period between its two points and the device's byte records. FromRecord and
 * ToRecord choose the layout by length alone and pass the work to the matching converter. Reading
 * takes the bytes over unchecked, so an implausible record can be loaded and looked at;
 * CheckRecord is the separate step that finds what is wrong with it.
 */
#include "cbypassentry.h"

CBypassEntry CBypassEntry::FromFullRecord(const uint8_t bytes[FullBytes])
{
    CBypassEntry e;
    bypass_point_t* points[2] = {&e.m_Start, &e.m_End};
    for (int p = 0; p < 2; ++p)
    {
        // The start point takes bytes 0 to 4 and the end point bytes 5 to 9.
        const uint8_t* b = bytes + p * 5;
        *points[p] = bypass_point_t{b[0], b[1], b[2], b[3], b[4]};
    }
    return e;
}

CBypassEntry CBypassEntry::FromDateOnlyRecord(const uint8_t bytes[DateOnlyBytes])
{
    CBypassEntry e;
    e.m_Start = bypass_point_t{0, 0, bytes[0], bytes[1], bytes[2]};
    // The bytes 1, 2, 24, 3, 2, 24 give a period from 1 February 00:00 to 3 February 23:59.
    e.m_End = bypass_point_t{59, 23, bytes[3], bytes[4], bytes[5]};
    // A disabled entry keeps no invented times.
    if (e.IsDisabled())
        e.m_End.minute = e.m_End.hour = 0;
    return e;
}

bool CBypassEntry::FromRecord(const uint8_t* bytes, unsigned length, CBypassEntry& entry)
{
    if (!bytes)
        return false;
    if (length == FullBytes)
        entry = FromFullRecord(bytes);
    else if (length == DateOnlyBytes)
        entry = FromDateOnlyRecord(bytes);
    else
        return false;
    return true;
}

void CBypassEntry::ToFullRecord(uint8_t bytes[FullBytes]) const
{
    const bypass_point_t* points[2] = {&m_Start, &m_End};
    for (int p = 0; p < 2; ++p)
    {
        uint8_t* b = bytes + p * 5;
        b[0] = points[p]->minute;
        b[1] = points[p]->hour;
        b[2] = points[p]->day;
        b[3] = points[p]->month;
        b[4] = points[p]->year;
    }
}

// The times are dropped, so an enabled entry read back from this record has 00:00 and 23:59
// whatever it held before.
void CBypassEntry::ToDateOnlyRecord(uint8_t bytes[DateOnlyBytes]) const
{
    const bypass_point_t* points[2] = {&m_Start, &m_End};
    for (int p = 0; p < 2; ++p)
    {
        uint8_t* b = bytes + p * 3;
        b[0] = points[p]->day;
        b[1] = points[p]->month;
        b[2] = points[p]->year;
    }
}

bool CBypassEntry::ToRecord(uint8_t* bytes, unsigned length) const
{
    if (!bytes)
        return false;
    if (length == FullBytes)
        ToFullRecord(bytes);
    else if (length == DateOnlyBytes)
        ToDateOnlyRecord(bytes);
    else
        return false;
    return true;
}

// Stops at the first problem, the start point before the end point, so the reason names one point.
// On success error is not touched.
bool CBypassEntry::CheckRecord(bool withTime, QString* error) const
{
    if (IsDisabled())
        return true;
    const bypass_point_t* points[2] = {&m_Start, &m_End};
    const char* names[2] = {"start", "end"};
    for (int p = 0; p < 2; ++p)
    {
        const bypass_point_t& q = *points[p];
        QString problem;
        if (withTime && (q.minute > 59 || q.hour > 23))
            problem =
                QStringLiteral("%1:%2 is no time of day").arg(q.hour).arg(q.minute, 2, 10, QLatin1Char('0'));
        else if (q.day < 1 || q.day > 31 || q.month < 1 || q.month > 12)
            problem = QStringLiteral("day %1 of month %2 is no date").arg(q.day).arg(q.month);
        else if (q.year > YearRepeats)
            problem = QStringLiteral("year byte %1 is above %2").arg(q.year).arg(YearRepeats);
        // The day limit does not depend on the month: day 31 of month 2 passes here. Year byte 100
        // passes as the yearly mark, 101 does not.
        if (!problem.isEmpty())
        {
            if (error)
                *error = QStringLiteral("%1: %2").arg(QLatin1String(names[p]), problem);
            return false;
        }
    }
    return true;
}

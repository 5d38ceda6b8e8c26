/*
 * Keeps the limiter's bypass periods behind an index check and leaves the conversion of each
 * record to CBypassEntry.
 */
#include "cbypasscalendar.h"

CBypassEntry CBypassCalendar::Entry(int index) const
{
    if (!IsValidIndex(index))
        return CBypassEntry::Disabled();
    return m_Entries[index];
}

bool CBypassCalendar::SetEntry(int index, const CBypassEntry& entry)
{
    if (!IsValidIndex(index))
        return false;
    m_Entries[index] = entry;
    return true;
}

bool CBypassCalendar::FromRecord(int index, const uint8_t* bytes, unsigned length)
{
    // The length must fit the format now set: after SetWithTime(false) a 10-byte record is
    // refused.
    if (!IsValidIndex(index) || length != RecordLength())
        return false;
    return CBypassEntry::FromRecord(bytes, length, m_Entries[index]);
}

bool CBypassCalendar::ToRecord(int index, uint8_t* bytes, unsigned length) const
{
    if (!IsValidIndex(index))
        return false;
    // Here length alone picks the format; m_bWithTime is not consulted.
    return m_Entries[index].ToRecord(bytes, length);
}

bool CBypassCalendar::operator==(const CBypassCalendar& other) const
{
    return m_bWithTime == other.m_bWithTime && m_Entries == other.m_Entries;
}

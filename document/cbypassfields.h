#ifndef CBYPASSFIELDS_H
#define CBYPASSFIELDS_H

#include "cbypassentry.h"

#include <QDate>
#include <QString>
#include <QTime>

// A bypass entry as its editor shows it: enable switch, start and end date and
// time, yearly-repeat switch. Converts from and to CBypassEntry and checks the
// period the way the editor reports it.
class CBypassFields
{
public:
    enum Problem
    {
        Valid,
        StartDatePastEndDate,
        StartTimePastEndTime,
        NoDateOrTime, // an enabled entry with a date (or a counted time) that does not exist
    };

    virtual ~CBypassFields() = default;

    bool m_bEnabled = false;
    bool m_bAnnualRepeat = false;
    QDate m_StartDate;
    QTime m_StartTime;
    QDate m_EndDate;
    QTime m_EndTime;

    // Fields for an entry read in currentYear. A disabled entry (start day 0 or
    // 255) becomes 1 January 00:00 to 1 January 23:59 of that year, switched
    // off. Otherwise year bytes below 100 are years of the current century
    // (an end year byte of 100 or more takes the start's year); a start year
    // byte of 100 or more repeats every year and shows the current year.
    // A day and month that make no date give an invalid date; an hour and
    // minute that make no time give an invalid time.
    static CBypassFields FromEntry(const CBypassEntry& entry, int currentYear);

    // Disabled: always valid. The end date before the start date, or on the same
    // day (when the times count) the end time before the start time, is not.
    // Equal dates and times are valid; full dates are compared, years included.
    Problem Check(bool withTime) const;
    // "Start date is past the end date." / "Start time is past the end time." /
    // "Start or end is not a valid date." / empty.
    static QString ProblemText(Problem problem);

    // The entry of valid fields: false (entry untouched) when Check fails. A
    // disabled entry is all zero bytes; otherwise times, days and months from
    // the fields and the year byte 100 with the yearly repeat, else year % 100.
    bool ToEntry(bool withTime, CBypassEntry& entry) const;

    // The end date that the yearly repeat gives: the start's year with the end's
    // month and day (invalid when that day does not exist in the start's year).
    static QDate AnnualEndDate(const QDate& start, const QDate& end);
};

#endif // CBYPASSFIELDS_H

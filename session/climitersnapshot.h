#ifndef CLIMITERSNAPSHOT_H
#define CLIMITERSNAPSHOT_H

#include "calinfo.h"
#include "cbypassentry.h"
#include "climiterdocument.h"
#include "csettinglist.h"

#include <QString>
#include <QVector>

#include <array>
#include <cstdint>

class CAppDataHandler;

// What a limiter held right before a store, byte for byte as it answered, so
// that a store that fails midway can be undone: the settings entries, the
// week's timeslot days and the bypass records. Each write-back sends the part
// again in the store's own way (the calendar information, the table
// transferred, then committed). The installer's name is never written back:
// the limiter stamps user data with its own clock, so a name written again
// would forge the record of who configured it last.
//
// Every operation returns bool; a failure leaves the limiter's reason in LastError().
class CLimiterSnapshot
{
public:
    virtual ~CLimiterSnapshot() = default;

    // The calendar information that begins every table transfer, checked
    // against the sizes the table needs (BypassLength 0: any known bypass
    // format). False with the reason in Error.
    static bool BeginTable(CAppDataHandler& Handler, bool Timeslots, unsigned BypassLength, cal_info_t& Info,
                           QString& Error);

    // Reads the parts asked for; Settings is the list read right before.
    bool Read(CAppDataHandler& Handler, const CSettingList& Settings, bool Calendar, unsigned BypassLength);

    bool RestoreBypasses(CAppDataHandler& Handler);
    // The entries of Writes, in their order, back to their previous values;
    // *pRestored counts the ones written back before a failure.
    bool RestoreSettings(CAppDataHandler& Handler, CSettingList& List,
                         const QVector<CLimiterDocument::SettingWrite>& Writes, int* pRestored);
    bool RestoreTimeslots(CAppDataHandler& Handler);

    // The values read, as a document of the model; the calendar only when it was read.
    void ToDocument(int Model, CLimiterDocument& Document) const;

    QString LastError() const { return m_strError; }

private:
    bool Fail(const QString& Text);
    bool Begin(CAppDataHandler& Handler, bool Timeslots);

    CSettingList m_Settings;
    unsigned m_nBypassLength = 0;
    bool m_bCalendar = false;
    std::array<std::array<uint8_t, cal_info_t::DayBytes>, cal_info_t::Days> m_Days{};
    std::array<std::array<uint8_t, CBypassEntry::FullBytes>, CLimiterDocument::BypassCount> m_Bypasses{};
    QString m_strError;
};

#endif // CLIMITERSNAPSHOT_H

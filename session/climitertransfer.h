#ifndef CLIMITERTRANSFER_H
#define CLIMITERTRANSFER_H

#include "calinfo.h"
#include "cbypassentry.h"
#include "climiterdocument.h"
#include "csettinglist.h"

#include <QString>

#include <array>

class CAppDataHandler;

// A whole configuration between a connected limiter and a CLimiterDocument,
// without a window: the command-line tool's save and load use it.
//
// Read() fills the document as the window's fields hold it right after
// connecting (values held to the fields' limits, bypass entries as their
// editors give them back). Write() runs the store-all order: user data,
// bypasses (transferred, then committed), settings entries, timeslots
// (transferred, then committed), stopping at the first failure; Verify() reads
// all of it back and compares with what was sent.
class CLimiterTransfer
{
public:
    enum Step
    {
        StepNone,
        StepIdentity,
        StepSettings,
        StepCalendar,
        StepTimeslots,
        StepBypasses,
        StepUserdata,
        StepPeakLimiter,
        StepVerify,
    };

    // The handler must be attached; its identity is read by Read() or ReadIdentity().
    explicit CLimiterTransfer(CAppDataHandler& Handler);
    virtual ~CLimiterTransfer() = default;

    bool ReadIdentity();
    // Identity, settings list and (models with a calendar) timeslots and bypasses.
    // A bypass entry that its editor would refuse leaves its index in InvalidBypass().
    bool Read(CLimiterDocument& Document);

    // Checks everything before anything travels: the bypass entries as their
    // editors check them, the settings that must fit their entries. False,
    // with the reason (and InvalidBypass() for an entry), when the document
    // cannot be written. Needs the identity and the settings list (Read() or
    // ReadIdentity() and ReadSettings()).
    bool Prepare(const CLimiterDocument& Document);
    bool ReadSettings();
    // The peak limiter's live commands (the limiter keeps them without a store).
    bool SendPeakLimiter();
    // The store-all order with the prepared document; Installer is the user data.
    bool Write(const QString& Installer);
    // Reads back settings, timeslots, bypasses and user data; false naming the first difference.
    bool Verify();

    // The document values as the window's fields would hold them for this
    // model and settings list (fields clamp, levels keep one decimal).
    static void LimitAsFields(CLimiterDocument& Document, int Model, bool LimiterControl);
    // A bypass entry as its editor gives it back (dated years in this century,
    // a yearly end in the start's year, date-only limiters' times kept); false
    // when the editor would call it invalid, with its reason.
    static bool AsEditor(const CBypassEntry& Entry, bool WithTime, int CurrentYear, CBypassEntry& Result,
                         QString* pWhy = nullptr);

    const CSettingList& Settings() const { return m_Settings; }
    Step FailedStep() const { return m_FailedStep; }
    int InvalidBypass() const { return m_nInvalidBypass; }
    // What failed, with the limiter's or the check's reason.
    QString LastError() const { return m_strError; }

private:
    bool Fail(Step Failed, const QString& Text);
    bool ReadCalendarInfo();

    CAppDataHandler& m_Handler;
    CSettingList m_Settings;
    cal_info_t m_CalInfo;
    bool m_bCalInfo = false;
    CLimiterDocument m_Prepared;
    QVector<CLimiterDocument::SettingWrite> m_Writes;
    std::array<CBypassEntry, CLimiterDocument::BypassCount> m_Bypasses;
    QString m_strInstaller;
    Step m_FailedStep = StepNone;
    int m_nInvalidBypass = -1;
    QString m_strError;
};

#endif // CLIMITERTRANSFER_H

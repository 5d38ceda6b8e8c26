#ifndef CLIMITERTRANSFER_H
#define CLIMITERTRANSFER_H

#include "calinfo.h"
#include "cbypassentry.h"
#include "climiterdocument.h"
#include "climitersnapshot.h"
#include "csettinglist.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <array>
#include <functional>

class CAppDataHandler;

// A whole configuration between a connected limiter and a CLimiterDocument:
// the only code that reads, checks, stores and verifies one. The window's
// connection and store-all sequences and limiterctl's save and load run
// through it.
//
// Outcome convention: every step returns bool; Result() then gives what it
// came to as one Outcome value (failed step, parts written and put back, the
// limiter's or the check's reason, the status text and how it is shown), which
// the window's model, limiterctl and the store journal read alike. LastError()
// and Message() are its reason and text on their own.
//
// The store-all order: user data, bypasses (transferred, then committed),
// settings entries, timeslots (transferred, then committed), stopping at the
// first failure. Every read or write of a table begins with its own calendar
// information, whose sizes are checked. The connection's reading order: identity, settings list,
// timeslots, bypasses, user data.
//
// A store changes nothing until every value has passed its check (the
// limiter's own limits of each settings entry, the bypass editors' rules, the
// installer name's length, the model). It then reads what the limiter holds,
// and when a write or commit fails midway it writes that back in the same
// order with the same commits, all but the user data (the limiter records
// every store attempt with its own clock); Message() says which step failed,
// why, whether the previous configuration is back or which parts hold what,
// and that the record names this installer.
class CLimiterTransfer
{
    Q_DECLARE_TR_FUNCTIONS(CLimiterTransfer)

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
        StepCheck, // the values were refused before anything was written
    };
    enum Tone
    {
        ToneSuccess,
        ToneFailure,
        ToneNeutral, // a failure shown in the normal style
    };
    using BypassEntries = std::array<CBypassEntry, CLimiterDocument::BypassCount>;

    // A step about to run: its name and its place in the sequence (N of M).
    struct Progress
    {
        Step step = StepNone;
        QString name;
        int n = 0;
        int m = 0;
    };
    using ProgressCallback = std::function<void(const Progress&)>;

    // What the last step or sequence came to, as one value for whoever shows
    // or records it (the window's model, limiterctl, the store journal).
    struct Outcome
    {
        bool done = false;
        Step failed = StepNone;
        // The parts written, in their order (only the user data once the previous configuration was
        // restored).
        QVector<Step> written;
        bool userdataWritten = false;
        // Every part written was put back (the installer's name aside).
        bool restored = false;
        // What failed, with the limiter's or the check's reason.
        QString reason;
        // The status text, as the window shows it, and how it is shown.
        QString text;
        Tone tone = ToneSuccess;

        // The parts a failed store left written and did not put back ("the
        // limiter settings, ..."); empty when none did.
        QString LeftWritten() const { return done || restored ? QString() : StepNames(written); }
    };
    // Asked before every write command of a store: true stops it there, and
    // what was written is restored as after a failure.
    using StopCheck = std::function<bool()>;
    // The points of a store that a journal of stores needs.
    enum StorePoint
    {
        BeforeFirstWrite, // everything was checked and the previous configuration read:
                          // Prepared() and Previous() tell what is written over what
        PartBegins,       // a part of the store is about to be written: CurrentPart()
        Finished,         // after BeforeFirstWrite: the store went through, failed or was stopped,
                          // restoring included
    };
    using StoreHook = std::function<void(StorePoint)>;

    // The handler must be attached; its identity is read by Read() or ReadIdentity().
    explicit CLimiterTransfer(CAppDataHandler& Handler);
    virtual ~CLimiterTransfer() = default;

    void SetProgressCallback(ProgressCallback Callback) { m_Progress = std::move(Callback); }
    void SetStopCheck(StopCheck Check) { m_StopCheck = std::move(Check); }
    void SetStoreHook(StoreHook Hook) { m_StoreHook = std::move(Hook); }

    // --- steps of the connection sequence ----------------------------------------
    bool ReadIdentity();
    // The settings list into SettingList().
    bool ReadSettings();
    // The calendar information and the week's timeslots. A day whose bytes the
    // table cannot hold is taken clamped; its reason is in DayProblems().
    bool ReadTimeslots(CTimeslotTable& Table, cal_info_t& Info);
    const std::array<QString, CTimeslotTable::Days>& DayProblems() const { return m_DayProblems; }
    // The calendar information and the ten bypass entries as their records hold them.
    bool ReadBypasses(BypassEntries& Entries, cal_info_t& Info);
    bool ReadUserdata(QDateTime& Stamp, QString& Name);

    // --- steps of the store-all sequence -------------------------------------------
    bool StoreUserdata(const QString& Installer);
    // User data (unless already written), bypasses, settings, timeslots, with
    // progress; success says "All limiter settings programmed successfully.".
    // Reads the settings list again, checks everything (Prepare() and the
    // installer name), keeps what the limiter holds and restores it when a
    // step fails midway.
    bool StoreAll(const CLimiterDocument& Document, const QString& Installer, bool WithUserdata);
    // The steps the last StoreAll() or Write() left written, in their order
    // (only the user data once the previous configuration was restored).
    const QVector<Step>& StepsDone() const { return m_StepsDone; }
    // After a store: whether the limiter now records the installer's name from
    // it. A failed store keeps the name: the limiter records every attempt.
    bool UserdataWritten() const { return m_bUserdataWritten; }
    // After a failed or stopped store: every part written was put back (the
    // installer's name aside, which the limiter keeps).
    bool Restored() const { return m_bRestored; }
    // During a store (StoreHook): what the limiter held before it, as Read()
    // would have given it, and the part being written.
    CLimiterDocument Previous() const;
    const Progress& CurrentPart() const { return m_CurrentPart; }
    // "the installer name, the limiter settings", ... for the steps given.
    static QString StepNames(const QVector<Step>& Steps);

    // --- the whole configuration at once (limiterctl) -------------------------------
    // Identity, settings list and (models with a calendar) timeslots and bypasses,
    // held as the window's fields hold them. A bypass entry that its editor
    // would refuse leaves its index in InvalidBypass().
    bool Read(CLimiterDocument& Document);
    // Checks everything before anything travels: the model, the bypass
    // entries as their editors check them, every settings write against the
    // minimum and maximum its entry reports. False, with the reason naming the
    // value and the range it must lie in (and InvalidBypass() for an entry),
    // when the document cannot be written. Needs the identity and the settings
    // list (Read() or ReadIdentity() and ReadSettings()).
    bool Prepare(const CLimiterDocument& Document);
    // False, with the reason, when the limiter cannot keep the name whole.
    bool CheckInstaller(const QString& Installer);
    // False, with the reason, when the settings list read has no entry LastEntry
    // although a file sets it: the list was read short, and storing would skip it.
    bool CheckListHolds(int LastEntry);
    // The peak limiter's live commands (the limiter keeps them without a store).
    // After Write(): a failure says which parts were stored and which were not.
    bool SendPeakLimiter();
    // The store-all order with the prepared document; Installer is the user
    // data. Restores the previous configuration when a step fails, as StoreAll().
    bool Write(const QString& Installer);
    // Reads back the whole settings list, timeslots, bypasses and user data and
    // compares them with what the store leaves; false naming the first difference.
    bool Verify();
    // After Verify() failed: true when a read-back failed, so nothing could be
    // compared; false when the limiter holds something else.
    bool Unconfirmed() const { return m_bUnconfirmed; }

    // The document values as the window's fields would hold them for this
    // model and settings list (fields clamp, levels keep one decimal).
    static void LimitAsFields(CLimiterDocument& Document, int Model, bool LimiterControl);
    // A bypass entry as its editor gives it back (dated years in this century,
    // a yearly end in the start's year, date-only limiters' times kept); false
    // when the editor would call it invalid, with its reason.
    static bool AsEditor(const CBypassEntry& Entry, bool WithTime, int CurrentYear, CBypassEntry& Result,
                         QString* pWhy = nullptr);

    const CSettingList& Settings() const { return m_Settings; }
    // What the last read of the calendar information found (models with a calendar).
    const cal_info_t& CalendarInfo() const { return m_CalInfo; }
    // After Prepare(): the document as Write() stores it and the settings writes it sends.
    const CLimiterDocument& Prepared() const { return m_Prepared; }
    const QVector<CLimiterDocument::SettingWrite>& Writes() const { return m_Writes; }
    // The list read at connection; live writes of single entries update it.
    CSettingList& SettingList() { return m_Settings; }
    Step FailedStep() const { return m_FailedStep; }
    int InvalidBypass() const { return m_nInvalidBypass; }
    // What failed, with the limiter's or the check's reason.
    QString LastError() const { return m_strError; }
    // The status text of the last step, as the window shows it.
    QString Message() const { return m_strMessage; }
    // The outcome of the last step or sequence, which returned Done.
    Outcome Result(bool Done) const
    {
        return {Done,         Done ? StepNone : m_FailedStep,
                m_StepsDone,  m_bUserdataWritten,
                m_bRestored,  m_strError,
                m_strMessage, m_Tone};
    }

private:
    bool Fail(Step Failed, const QString& Text);
    bool Fail(Step Failed, const QString& Text, const QString& Message, Tone Shown = ToneFailure);
    // A write the limiter did not take: LastError() is "What: Detail".
    bool FailWrite(Step Failed, const char* What, const QString& Detail, const QString& Message,
                   Tone Shown = ToneFailure);
    bool Succeed(const QString& Message);
    bool FailUnconfirmed(const QString& Text); // a read-back in Verify() failed
    void Report(Step Current, const QString& Name, int N, int M);
    // True, with the failure set, when the stop check asks to stop before the next write.
    bool StopRequested(Step Current);
    void Notify(StorePoint Point);
    bool WriteParts(const QString& Installer, bool WithUserdata);
    bool ReadCalendarInfo();
    // The calendar information that begins each transfer of a table (StepTimeslots
    // or StepBypasses), with the sizes checked; a failure is a StepCalendar one.
    bool BeginTable(Step Table);
    // The calendar information, with a table and calendar of the known sizes.
    bool ReadCalendarUsable();
    bool SettingWrites(const CLimiterDocument& Document, QVector<CLimiterDocument::SettingWrite>& Writes,
                       QString* pError) const;
    bool ReadTimeslotDays(CTimeslotTable& Table);
    bool ReadBypassRecords(BypassEntries& Entries);
    bool SendUserdata(const QString& Installer);
    bool SendBypasses(const BypassEntries& Entries);
    bool SendSettings(const QVector<CLimiterDocument::SettingWrite>& Writes);
    bool SendTimeslots(const CTimeslotTable& Table);
    // The checks of Prepare() on the settings writes and their entries' limits.
    bool CheckWrites(int Model);
    bool Refuse(Step Failed, const QString& Reason);
    // The writes of the prepared document with the snapshot kept, and the way back.
    bool WritePrepared(const QString& Installer, bool WithUserdata);
    void Restore(int Failed, const QVector<Step>& Parts);

    CAppDataHandler& m_Handler;
    CSettingList m_Settings;
    cal_info_t m_CalInfo;
    bool m_bCalInfo = false;
    std::array<QString, CTimeslotTable::Days> m_DayProblems;
    CLimiterDocument m_Prepared;
    QVector<CLimiterDocument::SettingWrite> m_Writes;
    BypassEntries m_Bypasses;
    QString m_strInstaller;
    Step m_FailedStep = StepNone;
    int m_nInvalidBypass = -1;
    bool m_bUnconfirmed = false;
    QString m_strError;
    QString m_strDetail; // of the last failed write: which part and the limiter's reason
    QString m_strMessage;
    Tone m_Tone = ToneSuccess;
    ProgressCallback m_Progress;
    StopCheck m_StopCheck;
    StoreHook m_StoreHook;
    Progress m_CurrentPart;
    QVector<Step> m_StepsDone;
    bool m_bUserdataWritten = false;
    bool m_bRestored = false;
    bool m_bUserdataUnanswered = false; // the user-data write got no reply: it may have been stored
    bool m_bWithCalendar = false;       // the prepared store transfers the timeslots and bypasses
    unsigned m_nBypassLength = 0;       // the bypass record length the entries were checked for; 0 any
    CLimiterSnapshot m_Snapshot;
    int m_nSettingsSent = 0; // settings writes sent by the last store, the failed one included
};

#endif // CLIMITERTRANSFER_H

#ifndef CATTACHEDLIMITER_H
#define CATTACHEDLIMITER_H

#include "climiterdocument.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

class CConnectionRead;

// The limiter the window works with, as plain state it can be asked about and
// tested without a window. It holds three configurations:
//   - held: exactly what the limiter was last read with or sent in a store
//     that went through (never the fields as they are when a store ends);
//   - edited: what the window's fields show (pages write into it);
//   - live: the values sent live (threshold, sound level, switches, peak
//     limiter) that no store has made the held ones yet.
// A part of the configuration holds unstored edits while its edited values
// differ from the held ones or a live value of it differs from the held one,
// however the values got in (typing, an editor, a file, undo, a reconnect).
//
// Outcome convention of this layer: operations that can be refused return
// false and change nothing; everything that changed is said through the
// typed signals below.
class CAttachedLimiter : public QObject
{
    Q_OBJECT

public:
    // The parts of a configuration that a page edits and a store writes.
    enum Part
    {
        PartSettings,
        PartPeakLimiter,
        PartTimeslots,
        PartBypasses,
        PartCount
    };

    explicit CAttachedLimiter(QObject* pParent = nullptr);
    ~CAttachedLimiter() override;

    // Whether A and B hold the same values of Part (levels compared in tenths, as they travel).
    static bool SamePart(const CLimiterDocument& A, const CLimiterDocument& B, Part Which);
    // Whether A and B hold the same value of a live field (a CLimiterControl::Field).
    static bool SameLiveField(const CLimiterDocument& A, const CLimiterDocument& B, int Field);
    static Part PartOfLiveField(int Field);

    // --- the three configurations ---------------------------------------------------
    const CLimiterDocument& Held() const { return m_Held; }
    const CLimiterDocument& Edited() const { return m_Edited; }
    // Pages write their fields into it; CheckEdits() then says what changed.
    CLimiterDocument& Edited() { return m_Edited; }

    // The limiter was read completely and the fields show it: held becomes the
    // edited configuration as it stands, and nothing is unstored.
    void SetInStep();
    // What a connection read of the limiter's configuration: Base with the
    // settings, timeslots and bypasses read (the peak limiter is never reported).
    static CLimiterDocument ReadConfiguration(const CLimiterDocument& Base, const CConnectionRead& Read);
    // The limiter was read, but the fields keep their edits: held becomes Read.
    // Call CheckEdits() once the fields are in the edited configuration.
    void SetHeld(const CLimiterDocument& Read);
    // Compares edited and live with held again; sig_EditsChanged for each part whose state changed.
    void CheckEdits();
    bool IsEdited(Part Which) const;
    bool HasUnstoredEdits() const;

    // A live value of Field (a CLimiterControl::Field) went out with the edited configuration's value.
    void SentLive(int Field);
    // The live fields whose running value differs from the held one.
    QVector<int> LiveFieldsAway() const;
    // Edits dropped: edited becomes held again. Returns the live fields the
    // caller now sends back with the held values.
    QVector<int> DiscardEdits();

    // --- store ---------------------------------------------------------------------------
    bool IsStoring() const { return m_bStoring; }
    // Starts a store of the edited configuration; false while another runs.
    // Snapshot gets what the store writes.
    bool BeginStore(CLimiterDocument* pSnapshot);
    // The store ended. Stored: the limiter now holds the snapshot, so edits
    // made meanwhile stay edits unless they equal it; otherwise held stays.
    void EndStore(bool Stored);

    // --- lock, installer, user data --------------------------------------------------------
    bool IsLocked() const { return m_bLocked; }
    QString Installer() const { return m_strInstaller; }
    void Lock();
    // Unlocked under Installer: the next store or clock synchronisation writes the name, once.
    void Unlock(const QString& Installer);
    // True once per unlock: the caller writes the installer's name now.
    // Claimed when the write is posted, so a second job posted before the
    // first ends does not write it again.
    bool ClaimUserdataWrite();
    // The claimed write ended; a name not written is written by the next store or synchronisation.
    void UserdataWriteEnded(bool Written);

    // The last installer record the limiter gave back (read at connection or after a store that wrote it).
    QDateTime RecordStamp() const { return m_RecordStamp; }
    QString RecordName() const { return m_strRecordName; }
    void SetRecord(const QDateTime& Stamp, const QString& Name);

signals:
    void sig_EditsChanged(int Which, bool Edited);
    void sig_LockChanged(bool Locked);
    void sig_StoringChanged(bool Storing);
    void sig_RecordChanged(const QDateTime& Stamp, const QString& Name);

private:
    bool ComputeEdited(Part Which) const;

    CLimiterDocument m_Held;
    CLimiterDocument m_Edited;
    CLimiterDocument m_Live;
    QSet<int> m_LiveFields; // sent live since the last read or store
    CLimiterDocument m_Storing;
    bool m_bStoring = false;
    bool m_Marks[PartCount] = {};

    bool m_bLocked = true;
    QString m_strInstaller;
    bool m_bUserdataClaimed = false; // the name was written, or its write runs, since the unlock

    QDateTime m_RecordStamp;
    QString m_strRecordName;
};

#endif // CATTACHEDLIMITER_H

#ifndef CHISTORYRECORD_H
#define CHISTORYRECORD_H

#include "cconfigdiff.h"
#include "cconfigfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>

class CLimiterDocument;
class CSystemInfo;

// One entry of a limiter's history: what a program did with the limiter
// (model, serial number), when, for which installer, how it ended, and the
// whole configuration it read or stored as the canonical text its digest is
// taken over (CConfigDigest). A store also carries its journal: the
// configuration the limiter held before it and how far the writes got.
class CHistoryRecord
{
    Q_DECLARE_TR_FUNCTIONS(CHistoryRecord)

public:
    // Stable words kept in the database; Text() gives what a user reads.
    static constexpr const char* ActionRead = "read";
    static constexpr const char* ActionStore = "store";
    static constexpr const char* ActionClock = "sync-clock";
    static constexpr const char* ActionSave = "save";
    static constexpr const char* ActionOpen = "open";
    static constexpr const char* ActionReport = "report";

    static constexpr const char* OutcomeDone = "done";
    static constexpr const char* OutcomeFailed = "failed";
    static constexpr const char* OutcomeRefused = "refused";   // nothing was written
    static constexpr const char* OutcomeRestored = "restored"; // failed, the previous configuration is back
    static constexpr const char* OutcomeInProgress = "in progress";
    static constexpr const char* OutcomeCutShort = "cut short"; // settled after the program died

    // The three ways to settle a store cut short.
    enum Settlement
    {
        SettleStoreAgain,      // store the configuration it was storing
        SettleRestorePrevious, // store what the limiter held before it
        SettleDismiss,         // keep what the limiter holds
    };

    virtual ~CHistoryRecord() = default;

    // A record of the identified limiter by Program for Installer, outcome done.
    static CHistoryRecord Of(const CSystemInfo& Info, const char* Action, const QString& Installer,
                             const QString& Program);

    // The limiter and the configuration as the digest sees them.
    void SetConfiguration(const CLimiterDocument& Document, const CConfigFile::Device& Limiter);
    void SetPrevious(const CLimiterDocument& Document, const CConfigFile::Device& Limiter);

    // A configuration text of this record as a configuration file's bytes, and
    // as the document a load of that file into the recorded limiter gives.
    static QByteArray FileText(const QByteArray& Canonical);
    bool ToDocument(const QByteArray& Canonical, CLimiterDocument& Document, QString* pError = nullptr,
                    CConfigFile::Loaded* pLoaded = nullptr) const;
    // How the configuration of record Newer differs from Older's, value by
    // value as Compare lists them: `file` and `fileShown` hold Older's values,
    // `limiter` and `limiterShown` Newer's. False, with the reason, when a
    // record holds no configuration that reads back.
    static bool Differences(const CHistoryRecord& Older, const CHistoryRecord& Newer,
                            QVector<CConfigDiff::Difference>& List, QString* pError = nullptr);

    // "VRK3TS 0021-10-00156".
    QString LimiterText() const;
    // Outcome and action in the user's language.
    static QString OutcomeText(const QString& Outcome);
    static QString ActionText(const QString& Action);
    // Where a store stopped, "bypasses 2/4"; empty before its first part.
    QString ProgressText() const;
    // The notice of a store cut short, naming the limiter, when, who, which program and how far it got.
    QString InterruptedNotice() const;
    // Of a store cut short: the configuration a settlement stores, loaded over
    // Document (the limiter's own values); false with the reason when there is none.
    bool SettlementDocument(Settlement How, CLimiterDocument& Document, QString* pError = nullptr) const;
    // How the settlement by Installer is noted: with the record's settling, and
    // as the detail of the store that settles it.
    QString SettlementText(Settlement How, const QString& Installer) const;

    qint64 m_nId = 0;
    QDateTime m_Time; // UTC
    CConfigFile::Device m_Limiter;
    QString m_strSerial;
    QString m_strProgram;
    QString m_strInstaller;
    QString m_strAction;
    QString m_strOutcome;
    QString m_strDetail; // file name, failure message
    QByteArray m_Configuration;
    QString m_strSha256;
    // A store's journal.
    QByteArray m_Previous;
    QString m_strPreviousSha256;
    int m_nStep = 0; // CLimiterTransfer::Step of the part reached
    int m_nPart = 0;
    int m_nParts = 0;
    bool m_bJournalOpen = false; // the limiter may hold parts of two configurations
};

#endif // CHISTORYRECORD_H

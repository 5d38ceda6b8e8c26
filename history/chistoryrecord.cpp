#include "chistoryrecord.h"

#include "cconfigdigest.h"
#include "climiterdocument.h"
#include "climitermodel.h"
#include "climitertransfer.h"
#include "csysteminfo.h"

#include <QList>

void CHistoryRecord::SetConfiguration(const CLimiterDocument& Document, const CConfigFile::Device& Limiter)
{
    m_Limiter = Limiter;
    m_Configuration = CConfigDigest::CanonicalText(Document, Limiter);
    m_strSha256 = CConfigDigest::Sha256(Document, Limiter);
}

void CHistoryRecord::SetPrevious(const CLimiterDocument& Document, const CConfigFile::Device& Limiter)
{
    m_Previous = CConfigDigest::CanonicalText(Document, Limiter);
    m_strPreviousSha256 = CConfigDigest::Sha256(Document, Limiter);
}

// "A/x=1", "A/y=2", "B/z=3" become "[A]", "x=1", "y=2", an empty line, "[B]", "z=3". A heading is
// written whenever the group changes, so the lines of one group must stand together or its heading
// comes twice.
QByteArray CHistoryRecord::FileText(const QByteArray& Canonical)
{
    // "Group/key=value" lines, grouped in their order, become the file's groups.
    QByteArray text;
    QByteArray group;
    for (const QByteArray& line : Canonical.split('\n'))
    {
        // Only the first slash splits, so later ones stay in the key or value. A line without a
        // slash (-1) or with an empty group name (0) is dropped.
        const int slash = line.indexOf('/');
        if (line.isEmpty() || slash <= 0)
            continue;
        const QByteArray name = line.left(slash);
        if (name != group)
        {
            if (!group.isEmpty())
                text += '\n';
            text += '[' + name + "]\n";
            group = name;
        }
        text += line.mid(slash + 1) + '\n';
    }
    return text;
}

bool CHistoryRecord::ToDocument(const QByteArray& Canonical, CLimiterDocument& Document, QString* pError,
                                CConfigFile::Loaded* pLoaded) const
{
    // Any result of the loader other than Ok counts as failure, with the reason in pError.
    return CConfigFile::LoadText(FileText(Canonical), m_Limiter, Document, pLoaded, pError) ==
           CConfigFile::Ok;
}

bool CHistoryRecord::Differences(const CHistoryRecord& Older, const CHistoryRecord& Newer,
                                 QVector<CConfigDiff::Difference>& List, QString* pError)
{
    // Cleared before anything can fail, so a false return leaves an empty list and not the result
    // of an earlier call.
    List.clear();
    CLimiterDocument older;
    CLimiterDocument newer;
    for (const CHistoryRecord* pRecord : {&Older, &Newer})
    {
        QString error;
        // An empty text is refused before it is loaded. The record's address decides which
        // document is filled, so Older and Newer must be two separate objects.
        if (pRecord->m_Configuration.isEmpty() ||
            !pRecord->ToDocument(pRecord->m_Configuration, pRecord == &Older ? older : newer, &error))
        {
            if (pError)
                *pError = tr("record %1 holds no configuration that can be compared (%2)")
                              .arg(pRecord->m_nId)
                              .arg(error);
            return false;
        }
    }
    // Older takes the part of the file and Newer that of the limiter: the model and the calendar
    // question follow Newer, while Older's model goes in by name. The order of the documents
    // passed to CompareDocuments must match this.
    CConfigDiff::Limiter limiter;
    limiter.model = Newer.m_Limiter.model;
    limiter.fileModel = CLimiterModel::Name(Older.m_Limiter.model);
    limiter.calendar = CLimiterModel::HasCalendar(limiter.model);
    limiter.bypassRecordLength = static_cast<int>(CBypassEntry::FullBytes);
    List = CConfigDiff::CompareDocuments(limiter, older, newer);
    return true;
}

QString CHistoryRecord::LimiterText() const
{
    return QStringLiteral("%1 %2").arg(CLimiterModel::Name(m_Limiter.model), m_strSerial);
}

// Compares with the stable stored words, not with translated ones, so a change of language does
// not matter. A word it does not know comes back as it is, so a record that holds one still shows
// something.
QString CHistoryRecord::OutcomeText(const QString& Outcome)
{
    if (Outcome == QLatin1String(OutcomeDone))
        return tr("done");
    if (Outcome == QLatin1String(OutcomeFailed))
        return tr("failed");
    if (Outcome == QLatin1String(OutcomeRefused))
        return tr("refused, nothing written");
    if (Outcome == QLatin1String(OutcomeRestored))
        return tr("failed, previous configuration restored");
    if (Outcome == QLatin1String(OutcomeInProgress))
        return tr("in progress");
    if (Outcome == QLatin1String(OutcomeCutShort))
        return tr("cut short");
    return Outcome;
}

// Works like OutcomeText: an unknown action is shown untranslated.
QString CHistoryRecord::ActionText(const QString& Action)
{
    if (Action == QLatin1String(ActionRead))
        return tr("read");
    if (Action == QLatin1String(ActionStore))
        return tr("store");
    if (Action == QLatin1String(ActionClock))
        return tr("clock set");
    if (Action == QLatin1String(ActionSave))
        return tr("saved to file");
    if (Action == QLatin1String(ActionOpen))
        return tr("opened from file");
    if (Action == QLatin1String(ActionReport))
        return tr("report");
    return Action;
}

QString CHistoryRecord::ProgressText() const
{
    // The empty text also tells InterruptedNotice that no part was finished, and so which of its
    // two sentences to use.
    if (m_nParts <= 0)
        return QString();
    // The names the store's progress shows, in the same words.
    const char* name = "settings";
    switch (m_nStep)
    {
    case CLimiterTransfer::StepUserdata:
        name = "user data";
        break;
    case CLimiterTransfer::StepBypasses:
        name = "bypasses";
        break;
    case CLimiterTransfer::StepTimeslots:
        name = "timeslots";
        break;
    // A step not named above keeps the first choice, "settings".
    default:
        break;
    }
    // The name is looked up in the context of CLimiterTransfer, so the literals above must match
    // the source texts there or they stay untranslated. Step StepTimeslots with part 1 of 3 gives
    // "timeslots 1/3".
    return QStringLiteral("%1 %2/%3")
        .arg(QCoreApplication::translate("CLimiterTransfer", name))
        .arg(m_nPart)
        .arg(m_nParts);
}

QString CHistoryRecord::InterruptedNotice() const
{
    // The record's time is UTC; the user reads local time.
    const QString when = m_Time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    const QString progress = ProgressText();
    // All four texts go in with one arg call, so a "%1" inside an installer's or program's name is
    // not taken for a placeholder.
    if (progress.isEmpty())
        return tr("The last store to this limiter (%1, %2, %3, %4) was cut short before its first write "
                  "finished: the limiter may hold parts of two configurations.")
            .arg(LimiterText(), when, m_strInstaller, m_strProgram);
    return tr("The last store to this limiter (%1, %2, %3, %4) was cut short after %5: the limiter may "
              "hold parts of two configurations.")
        .arg(LimiterText(), when, m_strInstaller, m_strProgram, progress);
}

// Leaves the configuration, the digests, the journal and the time at their defaults.
// CHistoryStore::Add sets the time; for a store still to run, the caller has to replace the
// outcome and open the journal.
CHistoryRecord CHistoryRecord::Of(const CSystemInfo& Info, const char* Action, const QString& Installer,
                                  const QString& Program)
{
    CHistoryRecord record;
    record.m_Limiter = CConfigFile::Device::Of(Info);
    record.m_strSerial = Info.SerialNumberText();
    record.m_strProgram = Program;
    record.m_strInstaller = Installer;
    record.m_strAction = QString::fromLatin1(Action);
    record.m_strOutcome = QString::fromLatin1(OutcomeDone);
    return record;
}

bool CHistoryRecord::SettlementDocument(Settlement How, CLimiterDocument& Document, QString* pError) const
{
    // SettleDismiss picks m_Previous here too, but the next test turns it away before anything is
    // loaded. For it, and for an empty text, Document stays untouched.
    const QByteArray& text = How == SettleStoreAgain ? m_Configuration : m_Previous;
    QString error;
    if (How == SettleDismiss || text.isEmpty() || !ToDocument(text, Document, &error))
    {
        if (pError)
            *pError = tr("record %1 holds no configuration that can be stored (%2)").arg(m_nId).arg(error);
        return false;
    }
    return true;
}

// Storing again and restoring name the record, as in "recovery of record 12: stored again";
// Installer is used only when the limiter's content is kept.
QString CHistoryRecord::SettlementText(Settlement How, const QString& Installer) const
{
    switch (How)
    {
    case SettleStoreAgain:
        return tr("recovery of record %1: stored again").arg(m_nId);
    case SettleRestorePrevious:
        return tr("recovery of record %1: the previous configuration").arg(m_nId);
    case SettleDismiss:
        break;
    }
    return tr("kept what the limiter holds (%1)").arg(Installer);
}

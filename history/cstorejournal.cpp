#include "cstorejournal.h"

#include "chistorystore.h"
#include "climitertransfer.h"

CStoreJournal::CStoreJournal(CHistoryStore* pStore, const CHistoryRecord& Base)
    : m_pStore(pStore), m_Record(Base)
{
    m_Record.m_strAction = QString::fromLatin1(CHistoryRecord::ActionStore);
}

void CStoreJournal::Follow(CLimiterTransfer& Transfer)
{
    if (!m_pStore)
        return;
    Transfer.SetStoreHook(
        [this, &Transfer](CLimiterTransfer::StorePoint Point)
        {
            if (Point == CLimiterTransfer::BeforeFirstWrite)
            {
                m_Record.SetConfiguration(Transfer.Prepared(), m_Record.m_Limiter);
                m_Record.SetPrevious(Transfer.Previous(), m_Record.m_Limiter);
                m_Record.m_strOutcome = QString::fromLatin1(CHistoryRecord::OutcomeInProgress);
                m_Record.m_bJournalOpen = true;
                m_pStore->Add(m_Record);
            }
            else if (Point == CLimiterTransfer::PartBegins && m_Record.m_nId > 0)
            {
                const CLimiterTransfer::Progress& part = Transfer.CurrentPart();
                m_pStore->SetProgress(m_Record.m_nId, part.step, part.n, part.m);
            }
        });
}

void CStoreJournal::Finish(const CLimiterTransfer& Transfer, bool Stored, const CLimiterDocument* pTarget)
{
    if (!m_pStore)
        return;
    if (m_Record.m_nId <= 0)
    {
        // Nothing was written: a refusal (or a failure before the first write).
        if (pTarget)
            m_Record.SetConfiguration(*pTarget, m_Record.m_Limiter);
        m_Record.m_strOutcome =
            QString::fromLatin1(Stored ? CHistoryRecord::OutcomeDone : CHistoryRecord::OutcomeRefused);
        m_Record.m_strDetail = Stored ? m_Record.m_strDetail : Transfer.LastError();
        m_Record.m_bJournalOpen = false;
        m_pStore->Add(m_Record);
        return;
    }
    if (Stored)
    {
        m_pStore->Finish(m_Record.m_nId, QString::fromLatin1(CHistoryRecord::OutcomeDone),
                         m_Record.m_strDetail, false);
        return;
    }
    const CLimiterTransfer::Outcome outcome = Transfer.Result(false);
    // A name the limiter refused as the first part changed nothing.
    const bool unchanged =
        outcome.restored || (outcome.failed == CLimiterTransfer::StepUserdata && outcome.written.isEmpty());
    m_pStore->Finish(m_Record.m_nId,
                     QString::fromLatin1(outcome.restored ? CHistoryRecord::OutcomeRestored
                                                          : CHistoryRecord::OutcomeFailed),
                     outcome.reason, !unchanged);
}

void CStoreJournal::FailAfterwards(const QString& Detail)
{
    if (m_pStore && m_Record.m_nId > 0)
        m_pStore->Finish(m_Record.m_nId, QString::fromLatin1(CHistoryRecord::OutcomeFailed), Detail, false);
}

#ifndef CSTOREJOURNAL_H
#define CSTOREJOURNAL_H

#include "chistoryrecord.h"

class CHistoryStore;
class CLimiterDocument;
class CLimiterTransfer;

// The history record of one store, kept as the store runs: "in progress" with
// the target configuration and the limiter's previous one before the first
// write, how far the writes got at every part, and the outcome at the end. A
// program that dies midway leaves the record in progress, which the next
// connection to that limiter finds (CHistoryStore::Interrupted()).
//
// Without a history (a null store) every call does nothing.
class CStoreJournal
{
public:
    // Base names the limiter, program, installer and what is stored (detail).
    CStoreJournal(CHistoryStore* pStore, const CHistoryRecord& Base);
    virtual ~CStoreJournal() = default;

    // Installs the journal's hooks in the transfer (CLimiterTransfer::SetStoreHook).
    void Follow(CLimiterTransfer& Transfer);
    // After the transfer's Write() or StoreAll(): the outcome. pTarget is
    // recorded for a store refused before its first write.
    void Finish(const CLimiterTransfer& Transfer, bool Stored, const CLimiterDocument* pTarget = nullptr);
    // A store that went through but whose read-back failed.
    void FailAfterwards(const QString& Detail);
    // The record's id, 0 while none was written.
    qint64 Id() const { return m_Record.m_nId; }

private:
    CHistoryStore* m_pStore;
    CHistoryRecord m_Record;
};

#endif // CSTOREJOURNAL_H

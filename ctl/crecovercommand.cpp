#include "crecovercommand.h"

#include "chistorystore.h"
#include "climitermodel.h"
#include "climitertransfer.h"
#include "cstorejournal.h"
#include "csysteminfo.h"

int CRecoverCommand::Run(const CCtlArguments& arguments)
{
    const QString name = arguments.Installer().trimmed();
    const bool dismiss = arguments.Settle() == CCtlArguments::SettleDismiss;
    if (!dismiss && name.isEmpty())
        return Fail(CCtlOutput::ExitUsage, tr("an installer name is required to configure the Limiter"));
    CLimiterSession session;
    const int opened = Open(session, arguments.Node(), true);
    if (opened != CCtlOutput::ExitOk)
        return opened;
    CAppDataHandler& handler = session.Handler();
    CLimiterTransfer transfer(handler);
    if (!transfer.ReadIdentity())
        return Fail(CCtlOutput::ExitFailed, transfer.LastError());
    CheckInterrupted(session);
    CHistoryStore* pHistory = History();
    if (!pHistory)
        return Fail(CCtlOutput::ExitFailed, tr("there is no history to settle a store from"));
    const CHistoryRecord cut = Interrupted();
    if (cut.m_nId <= 0)
        return Fail(CCtlOutput::ExitUsage, tr("Nothing to settle: no store to this limiter was cut short."));
    if (dismiss)
    {
        if (!pHistory->Settle(cut.m_nId, cut.SettlementText(CHistoryRecord::SettleDismiss, name)))
            return Fail(CCtlOutput::ExitFailed,
                        tr("the history could not record the settlement: %1").arg(pHistory->LastError()));
        Out() << tr("The store cut short (record %1) is settled: the limiter keeps what it holds.")
                     .arg(cut.m_nId)
              << "\n";
        Out().flush();
        return CCtlOutput::ExitOk;
    }
    const int checked = CheckInstaller(session, name);
    if (checked != CCtlOutput::ExitOk)
        return checked;

    const bool again = arguments.Settle() == CCtlArguments::SettleStoreAgain;
    const CHistoryRecord::Settlement how =
        again ? CHistoryRecord::SettleStoreAgain : CHistoryRecord::SettleRestorePrevious;
    // What the window holds before the recorded configuration is opened: the limiter's own values.
    CLimiterDocument document;
    if (!transfer.Read(document))
        return Fail(CCtlOutput::ExitFailed, transfer.LastError());
    const CSystemInfo& info = handler.SystemInfo();
    QString error;
    if (!cut.SettlementDocument(how, document, &error))
        return Fail(CCtlOutput::ExitFailed, error);

    CHistoryRecord base = NewRecord(info, CHistoryRecord::ActionStore, name);
    base.m_strDetail = cut.SettlementText(how, name);
    CStoreJournal journal(pHistory, base);
    journal.Follow(transfer);
    if (!transfer.Prepare(document))
    {
        journal.Finish(transfer, false, &document);
        return Fail(CCtlOutput::ExitFailed, transfer.LastError());
    }
    const bool stored = transfer.Write(name);
    journal.Finish(transfer, stored, &document);
    if (!stored)
        return Fail(CCtlOutput::ExitFailed, transfer.LastError());
    if (!transfer.Verify())
    {
        const QString why =
            (transfer.Unconfirmed() ? tr("the limiter's configuration could not be confirmed: %1")
                                    : tr("the limiter does not hold what was sent: %1"))
                .arg(transfer.LastError());
        journal.FailAfterwards(why);
        return Fail(CCtlOutput::ExitFailed, why);
    }
    // The complete store closed the journal; the record says how.
    pHistory->Settle(cut.m_nId, base.m_strDetail);
    Out() << (again
                  ? tr("The configuration of the store cut short (record %1) is stored again.")
                  : tr("The configuration the limiter held before the store cut short (record %1) is back."))
                 .arg(cut.m_nId)
          << "\n";
    Out().flush();
    return CCtlOutput::ExitOk;
}

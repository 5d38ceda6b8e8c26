/*
 * Decides which attached limiter the window works with and remembers the answer. Decide guards
 * against being entered twice and passes the scan to DecideAsking, which looks at the free,
 * identified limiters: the remembered one wins at once, otherwise the number of candidates decides
 * between taking, asking and picking. A limiter turned down goes into m_Declined and is not
 * offered again until Stay is called for it. The decision carries a node and serial number to
 * attach to, or a status text for some of the other outcomes.
 */
#include "climiterchoice.h"

#include "climiterchooser.h"
#include "cuserprompts.h"

#include <QLocale>

CLimiterChoice::CLimiterChoice(CUserPrompts& Prompts, QWidget* pDialogParent)
    : m_Prompts(Prompts), m_pDialogParent(pDialogParent)
{
}

void CLimiterChoice::Stay(const QString& Serial, const QString& ModelName)
{
    m_strSerial = Serial;
    m_strModel = ModelName;
    // Staying with a limiter lifts an earlier refusal, so it can be offered again after the window
    // has moved on to another one.
    m_Declined.remove(Serial);
}

int CLimiterChoice::Pick(const QVector<CLimiterScan::Limiter>& Candidates)
{
    QVector<CLimiterChooser::Candidate> offered;
    // The offered list keeps the order of Candidates, so the returned index fits both.
    for (const CLimiterScan::Limiter& limiter : Candidates)
        offered << CLimiterChooser::Candidate{limiter.modelName, limiter.serial, limiter.installer,
                                              limiter.node};
    const int chosen = m_Prompts.ChooseLimiter(m_pDialogParent, offered);
    // Without this the next scan would find the same limiters and open the same dialog again.
    if (chosen < 0)
    {
        for (const CLimiterScan::Limiter& limiter : Candidates)
            m_Declined.insert(limiter.serial);
    }
    return chosen;
}

CLimiterChoice::Decision CLimiterChoice::Decide(const QVector<CLimiterScan::Limiter>& Found)
{
    Decision decision;
    if (m_bAsking)
    {
        decision.outcome = Asking;
        return decision;
    }
    // One question at a time: the answer decides, not a second dialog stacked on the first.
    m_bAsking = true;
    decision = DecideAsking(Found);
    m_bAsking = false;
    return decision;
}

CLimiterChoice::Decision CLimiterChoice::DecideAsking(const QVector<CLimiterScan::Limiter>& Found)
{
    Decision decision;
    QVector<CLimiterScan::Limiter> others; // free, identified, not declined, not the chosen one
    bool declinedThere = false;
    for (const CLimiterScan::Limiter& limiter : Found)
    {
        if (limiter.busy || !limiter.identified)
            continue;
        // Noted for the end of the function: with nothing left to offer, the status can still say
        // that a limiter is there but was not chosen.
        declinedThere = declinedThere || m_Declined.contains(limiter.serial);
        // The remembered limiter is taken wherever it stands in the list and before any question,
        // as questions start after the loop. The test for an empty serial number keeps a fresh
        // window from matching a limiter that reports none.
        if (!m_strSerial.isEmpty() && limiter.serial == m_strSerial)
        {
            decision.outcome = Attach;
            decision.node = limiter.node;
            decision.serial = limiter.serial;
            return decision;
        }
        if (!m_Declined.contains(limiter.serial))
            others << limiter;
    }

    int chosen = -1;
    if (m_strSerial.isEmpty())
    {
        // The first limiter: taken when it is the only one, else chosen.
        if (others.size() == 1)
            chosen = 0;
        else if (others.size() > 1)
            chosen = Pick(others);
    }
    else if (others.size() == 1)
    {
        const CLimiterScan::Limiter& other = others.first();
        if (!m_EditedPages.isEmpty())
        {
            // Edits of the other limiter's configuration fit only a limiter of the same model.
            const QMessageBox::StandardButton answer = m_Prompts.AskKeepEdits(
                m_pDialogParent, tr("Another Limiter"),
                tr("The Limiter %1 (serial number %2) is not attached, but the Limiter %3 (serial number %4) "
                   "is.\n\nChanges not yet stored in the Limiter: %5.\n\nWork with the Limiter %3 now?",
                   nullptr, static_cast<int>(m_EditedPages.size()))
                    .arg(m_strModel, m_strSerial, other.modelName, other.serial,
                         QLocale().createSeparatedList(m_EditedPages)),
                other.modelName == m_strModel);
            // Yes moves to the other limiter with the edits, Discard moves without them. Any other
            // answer counts as a refusal, and the window goes on waiting for its own limiter.
            if (answer == QMessageBox::Yes || answer == QMessageBox::Discard)
            {
                decision.edits = answer == QMessageBox::Yes ? EditsKept : EditsDiscarded;
                chosen = 0;
            }
            else
            {
                m_Declined.insert(other.serial);
            }
        }
        else
        {
            const QMessageBox::StandardButton answer = m_Prompts.Question(
                m_pDialogParent, tr("Another Limiter"),
                tr("The Limiter %1 (serial number %2) is not attached, but the Limiter %3 (serial number %4) "
                   "is.\n\nWork with the Limiter %3 now?")
                    .arg(m_strModel, m_strSerial, other.modelName, other.serial),
                QMessageBox::Yes | QMessageBox::No);
            if (answer == QMessageBox::Yes)
                chosen = 0;
            else
                m_Declined.insert(other.serial);
        }
    }
    else if (others.size() > 1)
    {
        chosen = Pick(others);
    }

    if (chosen >= 0)
    {
        // The index belongs to others, not to Found: with one busy limiter followed by two free
        // ones, index 0 is the first free one.
        decision.outcome = Attach;
        decision.node = others.at(chosen).node;
        decision.serial = others.at(chosen).serial;
        // From here on the next scan attaches to this limiter without asking.
        Stay(others.at(chosen).serial, others.at(chosen).modelName);
        return decision;
    }
    // Reached when nothing was taken. With no limiter remembered, none declined and none offered,
    // the decision goes back as it was built.
    if (!m_strSerial.isEmpty())
    {
        decision.outcome = Waiting;
        decision.status = tr("Waiting for the Limiter %1 (serial number %2): plug it in again.")
                              .arg(m_strModel, m_strSerial);
    }
    else if (declinedThere || !others.isEmpty())
    {
        decision.outcome = NotChosen;
        decision.status = tr("No Limiter chosen: plug in the Limiter to configure.");
    }
    return decision;
}

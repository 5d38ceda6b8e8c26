#ifndef CLIMITERCHOICE_H
#define CLIMITERCHOICE_H

#include "climiterdecider.h"
#include "climiterscan.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class CUserPrompts;
class QWidget;

// Which of the attached limiters the window works with. The first one found
// is taken when it is the only one; among several the person chooses. From
// then on the window stays with that limiter (by serial number): it never
// moves to another by itself; when the chosen one is gone and another is
// there, it asks, once per limiter, whether to work with that one.
class CLimiterChoice : public CLimiterDecider
{
    Q_DECLARE_TR_FUNCTIONS(CLimiterChoice)

public:
    CLimiterChoice(CUserPrompts& Prompts, QWidget* pDialogParent);
    ~CLimiterChoice() override = default;

    // Decides among what a scan found; may ask (a modal dialog, or a prepared
    // answer). A limiter decided on is the one to stay with from then on.
    Decision Decide(const QVector<CLimiterScan::Limiter>& Found) override;
    // The limiter with this serial number is the one to stay with.
    void Stay(const QString& Serial, const QString& ModelName);
    QString Serial() const { return m_strSerial; }
    bool HasChosen() const { return !m_strSerial.isEmpty(); }
    // A question is open (its dialog runs its own event loop, in which the next scan would ask again).
    bool IsAsking() const override { return m_bAsking; }
    // Captions of the pages with unstored edits: a move to another limiter asks
    // whether to keep them for it or discard them.
    void SetEditedPages(const QStringList& Pages) override { m_EditedPages = Pages; }

private:
    Decision DecideAsking(const QVector<CLimiterScan::Limiter>& Found);
    // The person picks one of Candidates; declined all when cancelled.
    int Pick(const QVector<CLimiterScan::Limiter>& Candidates);

    CUserPrompts& m_Prompts;
    QWidget* m_pDialogParent;
    QString m_strSerial; // the limiter the window stays with; empty until the first one
    QString m_strModel;
    QSet<QString> m_Declined; // serial numbers the person did not want
    bool m_bAsking = false;
    QStringList m_EditedPages;
};

#endif // CLIMITERCHOICE_H

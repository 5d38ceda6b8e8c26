#ifndef CLIMITERCHOICE_H
#define CLIMITERCHOICE_H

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
class CLimiterChoice
{
    Q_DECLARE_TR_FUNCTIONS(CLimiterChoice)

public:
    enum Outcome
    {
        Attach,   // attach Node
        NoneFree, // nothing to attach: no limiter, or only busy ones
        Waiting,  // the chosen limiter is not there; Status says so
        NotChosen // the person chose none of those there; Status says so
    };
    enum EditsChoice
    {
        EditsNotAsked,
        EditsKept,     // for the other limiter, to store there
        EditsDiscarded // the other limiter's configuration is shown
    };
    struct Decision
    {
        Outcome outcome = NoneFree;
        QString node;
        QString serial;
        QString status;
        // With unstored edits, what the person said about them when moving to another limiter.
        EditsChoice edits = EditsNotAsked;
    };

    CLimiterChoice(CUserPrompts& Prompts, QWidget* pDialogParent);
    virtual ~CLimiterChoice() = default;

    // Decides among what a scan found; may ask (a modal dialog, or a prepared
    // answer). A limiter decided on is the one to stay with from then on.
    Decision Decide(const QVector<CLimiterScan::Limiter>& Found);
    // The limiter with this serial number is the one to stay with.
    void Stay(const QString& Serial, const QString& ModelName);
    QString Serial() const { return m_strSerial; }
    bool HasChosen() const { return !m_strSerial.isEmpty(); }
    // Captions of the pages with unstored edits: a move to another limiter asks
    // whether to keep them for it or discard them.
    void SetEditedPages(const QStringList& Pages) { m_EditedPages = Pages; }

private:
    // The person picks one of Candidates; declined all when cancelled.
    int Pick(const QVector<CLimiterScan::Limiter>& Candidates);

    CUserPrompts& m_Prompts;
    QWidget* m_pDialogParent;
    QString m_strSerial; // the limiter the window stays with; empty until the first one
    QString m_strModel;
    QSet<QString> m_Declined; // serial numbers the person did not want
    QStringList m_EditedPages;
};

#endif // CLIMITERCHOICE_H

#ifndef CLIMITERDECIDER_H
#define CLIMITERDECIDER_H

#include "climiterscan.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Which of the limiters found the window works with. The connection sequence
// (CLimiterConnection) asks it whenever that is open: among several limiters,
// or when the limiter read is not the one decided on before. Deciding may ask
// the person (a dialog in the window, a scripted answer in a test); nothing
// else in the sequence does.
class CLimiterDecider
{
public:
    enum Outcome
    {
        Attach,    // attach Node
        NoneFree,  // nothing to attach: no limiter, or only busy ones
        Waiting,   // the chosen limiter is not there; Status says so
        NotChosen, // the person chose none of those there; Status says so
        Asking     // a question about the limiters is open already: nothing to do until it is answered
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

    virtual ~CLimiterDecider() = default;

    // Decides among what a scan found; may ask. A limiter decided on is the one to stay with from then on.
    virtual Decision Decide(const QVector<CLimiterScan::Limiter>& Found) = 0;
    // A question is open (a dialog runs its own event loop, in which the next scan would ask again).
    virtual bool IsAsking() const = 0;
    // Names of the pages with unstored edits: a move to another limiter asks
    // whether to keep them for it or discard them.
    virtual void SetEditedPages(const QStringList& Pages) = 0;
};

#endif // CLIMITERDECIDER_H

#ifndef CCLOCK_H
#define CCLOCK_H

#include <QDateTime>

// Where the window takes "now" from: the computer's local clock, or a fixed
// time that a test or a scripted run sets.
class CClock
{
public:
    CClock();
    virtual ~CClock();

    // Local date and time: the fixed one when set, else the computer's.
    virtual QDateTime Now() const;

    void SetFixed(const QDateTime& DateTime);
    void ClearFixed();
    bool IsFixed() const { return m_FixedTime.isValid(); }

private:
    QDateTime m_FixedTime;
};

#endif // CCLOCK_H

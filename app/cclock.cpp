/*
 * Gives the current time, or a fixed one for as long as a valid one is set.
 */
#include "cclock.h"

CClock::CClock() {}

CClock::~CClock() {}

QDateTime CClock::Now() const
{
    if (m_FixedTime.isValid())
        return m_FixedTime;
    return QDateTime::currentDateTime();
}

// An invalid DateTime acts like ClearFixed.
void CClock::SetFixed(const QDateTime& DateTime)
{
    m_FixedTime = DateTime;
}

void CClock::ClearFixed()
{
    m_FixedTime = QDateTime();
}

/*
 * Passes each call of the slot on to the worker's RunNext().
 */
#include "climiterjobrunner.h"

#include "climiterworker.h"

void CLimiterJobRunner::slot_RunNext()
{
    m_Worker.RunNext();
}

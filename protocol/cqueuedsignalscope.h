#ifndef CQUEUEDSIGNALSCOPE_H
#define CQUEUEDSIGNALSCOPE_H

// Wraps an emit whose receivers live on another thread. Qt packs such a call
// into an event (the event, copies of the arguments, a slot in the receiver
// thread's post-event list) and hands it over under a QMutex that locks on a
// futex inside libQt5Core. Debian's Qt is not built with ThreadSanitizer, so the
// tool never sees that mutex and reports the receiving thread's reads and frees
// of the event as races with the allocations made here. A release/acquire pair
// around the emit cannot model it: the allocations happen inside the emit, after
// any release we could make before it, and the receiver may run before the emit
// returns. So, in a ThreadSanitizer build, the emitting thread's own memory
// accesses are not recorded for the duration of the emit; synchronisation still
// is, and everything before and after the emit is checked as usual. A slot
// connected directly would run inside this window unchecked: use it only for
// signals whose receivers are on another thread. Elsewhere it compiles to nothing.
#include "tsandetect.h"

#ifdef ZELVO_TSAN
extern "C" void __tsan_ignore_thread_begin();
extern "C" void __tsan_ignore_thread_end();
#endif

class CQueuedSignalScope
{
public:
#ifdef ZELVO_TSAN
    CQueuedSignalScope()
    {
        __tsan_ignore_thread_begin();
    }
    ~CQueuedSignalScope()
    {
        __tsan_ignore_thread_end();
    }
#else
    CQueuedSignalScope() {}
    ~CQueuedSignalScope() {}
#endif
    CQueuedSignalScope(const CQueuedSignalScope&) = delete;
    CQueuedSignalScope& operator=(const CQueuedSignalScope&) = delete;
};

#endif // CQUEUEDSIGNALSCOPE_H

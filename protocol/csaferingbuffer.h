#ifndef CSAFERINGBUFFER_H
#define CSAFERINGBUFFER_H

#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>

#include <atomic>
#include <chrono>
#include <cstdint>

// Debian's Qt is not built with ThreadSanitizer: QMutex locks on futexes inside
// libQt5Core and QWaitCondition relocks there, so the tool would see neither.
// The queue tells it what the mutex does (lock, unlock, the unlock and relock
// of a wait) at the exact points where they happen; accesses that are not under
// the mutex are still reported. Outside a ThreadSanitizer build these are no-ops.
#include "tsandetect.h"
#ifdef ZELVO_TSAN
#include <sanitizer/tsan_interface.h>
#endif

// Bounded queue shared by one producer thread and one consumer thread. The
// storage is a fixed array built once; Put and Take copy into existing slots.
// The mutex is held only while indices change and an item is copied.
template <typename T, uint16_t N> class CSafeRingbuffer
{
    static_assert(N > 0, "a ring buffer needs at least one slot");

public:
    CSafeRingbuffer()
    {
#ifdef ZELVO_TSAN
        __tsan_mutex_create(&m_Mutex, 0);
#endif
    }
    CSafeRingbuffer(const CSafeRingbuffer&) = delete;
    CSafeRingbuffer& operator=(const CSafeRingbuffer&) = delete;
    virtual ~CSafeRingbuffer()
    {
#ifdef ZELVO_TSAN
        __tsan_mutex_destroy(&m_Mutex, 0);
#endif
    }

    static constexpr uint16_t Capacity()
    {
        return N;
    }

    // How long a Take that finds the queue empty watches it before it sleeps
    // on the condition (0, the default: it sleeps at once). An answer that
    // comes within that time is taken without a thread wake-up, which costs
    // more than the answer itself on a fast device.
    void SetSpinMicroseconds(unsigned us)
    {
        m_nSpinUs.store(us, std::memory_order_relaxed);
    }

    // Stores a copy of item. Returns true when stored without loss. When full:
    // with drop-when-full the item is discarded, otherwise the oldest entry is
    // overwritten; both return false. Wakes every waiting Take.
    bool Put(const T& item)
    {
        bool bStored = true;
        {
            Locker lock(this);
            if (m_nCount < N)
            {
                m_Items[m_nWrite] = item;
                m_nWrite = Next(m_nWrite);
                ++m_nCount;
            }
            else if (m_bDropWhenFull)
            {
                bStored = false;
            }
            else
            {
                m_Items[m_nWrite] = item;
                m_nWrite = Next(m_nWrite);
                m_nRead = Next(m_nRead);
                bStored = false;
            }
            m_bReady.store(true, std::memory_order_release);
            m_NotEmpty.wakeAll();
        }
        return bStored;
    }

    // Takes the oldest entry into item, waiting at most waitMs for one (0: do
    // not wait). Returns false when none arrived in time, and at once when the
    // queue is empty and closed: nothing more will come.
    bool Take(T& item, unsigned long waitMs)
    {
        if (waitMs > 0)
            Spin();
        Locker lock(this);
        if (m_nCount == 0 && waitMs > 0)
        {
            QDeadlineTimer deadline(static_cast<qint64>(waitMs));
            while (m_nCount == 0 && !m_bClosed && !deadline.hasExpired())
                lock.Wait(m_NotEmpty, deadline);
        }
        if (m_nCount == 0)
            return false;
        item = m_Items[m_nRead];
        m_nRead = Next(m_nRead);
        --m_nCount;
        if (m_nCount == 0)
        {
            m_nWrite = 0;
            m_nRead = 0;
            m_bReady.store(m_bClosed, std::memory_order_relaxed);
        }
        return true;
    }

    // Empties the queue (entries are discarded, slots kept).
    void Clear()
    {
        Locker lock(this);
        m_nCount = 0;
        m_nWrite = 0;
        m_nRead = 0;
        m_bReady.store(m_bClosed, std::memory_order_relaxed);
    }

    // The producer has ended: wakes every waiting Take, which then fails once the
    // queue is empty. Entries still queued can be taken. Open() undoes it.
    void Close()
    {
        Locker lock(this);
        m_bClosed = true;
        m_bReady.store(true, std::memory_order_release);
        m_NotEmpty.wakeAll();
    }
    void Open()
    {
        Locker lock(this);
        m_bClosed = false;
        m_bReady.store(m_nCount > 0, std::memory_order_relaxed);
    }
    bool IsClosed() const
    {
        Locker lock(this);
        return m_bClosed;
    }

    void SetDropWhenFull(bool bDrop)
    {
        Locker lock(this);
        m_bDropWhenFull = bDrop;
    }
    bool DropWhenFull() const
    {
        Locker lock(this);
        return m_bDropWhenFull;
    }
    uint16_t Count() const
    {
        Locker lock(this);
        return m_nCount;
    }
    uint16_t ReadIndex() const
    {
        Locker lock(this);
        return m_nRead;
    }
    uint16_t WriteIndex() const
    {
        Locker lock(this);
        return m_nWrite;
    }

private:
    // Locks m_Mutex for its scope, and makes the lock visible to ThreadSanitizer.
    class Locker
    {
    public:
        explicit Locker(const CSafeRingbuffer* owner) : m_pMutex(&owner->m_Mutex)
        {
#ifdef ZELVO_TSAN
            __tsan_mutex_pre_lock(m_pMutex, 0);
#endif
            m_pMutex->lock();
#ifdef ZELVO_TSAN
            __tsan_mutex_post_lock(m_pMutex, 0, 0);
#endif
        }
        ~Locker()
        {
#ifdef ZELVO_TSAN
            __tsan_mutex_pre_unlock(m_pMutex, 0);
#endif
            m_pMutex->unlock();
#ifdef ZELVO_TSAN
            __tsan_mutex_post_unlock(m_pMutex, 0);
#endif
        }
        Locker(const Locker&) = delete;
        Locker& operator=(const Locker&) = delete;

        // Waits on the condition; the mutex is released while waiting and held again after.
        void Wait(QWaitCondition& condition, QDeadlineTimer deadline)
        {
#ifdef ZELVO_TSAN
            __tsan_mutex_pre_unlock(m_pMutex, 0);
            __tsan_mutex_post_unlock(m_pMutex, 0);
#endif
            condition.wait(m_pMutex, deadline);
#ifdef ZELVO_TSAN
            __tsan_mutex_pre_lock(m_pMutex, 0);
            __tsan_mutex_post_lock(m_pMutex, 0, 0);
#endif
        }

    private:
        QMutex* m_pMutex;
    };

    // Watches m_bReady for at most the spin time; the locked path after it
    // decides, so this only saves the sleep.
    void Spin() const
    {
        const unsigned us = m_nSpinUs.load(std::memory_order_relaxed);
        if (us == 0 || m_bReady.load(std::memory_order_acquire))
            return;
        const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(us);
        while (!m_bReady.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < end)
        {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        }
    }

    static uint16_t Next(uint16_t index)
    {
        return static_cast<uint16_t>(index + 1 == N ? 0 : index + 1);
    }

    T m_Items[N];
    uint16_t m_nCount = 0;
    uint16_t m_nWrite = 0;
    uint16_t m_nRead = 0;
    bool m_bDropWhenFull = true;
    bool m_bClosed = false;
    // Mirrors "an entry is queued or the queue is closed" for Spin, which reads
    // it without the mutex; written under the mutex.
    std::atomic<bool> m_bReady{false};
    std::atomic<unsigned> m_nSpinUs{0};
    mutable QMutex m_Mutex;
    QWaitCondition m_NotEmpty;
};

#endif // CSAFERINGBUFFER_H

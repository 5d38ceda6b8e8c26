/*
 * Plays a limiter on a simulated HID port, with faults that can be switched on to disturb its
 * replies. The publisher's output reports enter through OnOutputReport() into m_Commands; the
 * thread in Run() passes them to the device model, applies a matching fault and puts the replies
 * in m_Outgoing, ordered by due time, from where they are sent. Events from the device's ticks and
 * injected reports join the same queue. m_Mutex guards the queues, faults, trace and device, and
 * methods ending in Locked expect it to be held. It is released around calls that publish,
 * unpublish or send.
 */
#include "climitersimulator.h"

#include "appcommands.h"
#include "csimhidpublisher.h"
#include "csimlimiterdevice.h"

#include <algorithm>
#include <chrono>

namespace
{
// Entries kept by TraceLocked(); beyond this the oldest is dropped for each new one.
constexpr size_t kTraceLimit = 100000;

// The steady clock does not jump when the system time is set, and Run() turns these nanoseconds
// back into a time point of the same clock for its deadline.
int64_t SteadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

CLimiterSimulator::CLimiterSimulator(const CSimConfig& config)
    : CLimiterSimulator(config, std::unique_ptr<CSimHidPort>(new CSimHidPublisher))
{
}

CLimiterSimulator::CLimiterSimulator(const CSimConfig& config, std::unique_ptr<CSimHidPort> port)
    : m_Config(config), m_pPublisher(std::move(port)), m_pDevice(new CSimLimiterDevice(config))
{
    // Set before anything asks for the time: NowMs() counts from here, and the device is powered
    // on at 0 on that scale.
    m_nStartNs = SteadyNs();
    m_pDevice->PowerOn(0);
    m_nRandom ^= config.signalSeed;
    m_pPublisher->SetOutputHandler([this](const uint8_t* report, size_t length)
                                   { OnOutputReport(report, length); });
}

CLimiterSimulator::~CLimiterSimulator()
{
    // The thread is ended first, since it sends through the publisher. Unpublish() is repeated
    // because Stop() returns early when the simulator was plugged without being started, and the
    // handler is dropped because it points to this object.
    Stop();
    m_pPublisher->Unpublish();
    m_pPublisher->SetOutputHandler(nullptr);
}

int64_t CLimiterSimulator::NowMs() const
{
    return (SteadyNs() - m_nStartNs) / 1000000;
}

int64_t CLimiterSimulator::ElapsedMs() const
{
    return NowMs();
}

bool CLimiterSimulator::Start(const std::string& root, std::string* error)
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (m_bRunning)
        {
            if (error)
                *error = "simulator already running";
            return false;
        }
        m_strRoot = root;
    }
    // Plugged in before the thread exists, so a failed publish leaves no thread to end and
    // m_bRunning false.
    if (!Plug(error))
        return false;
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_bStopRequested = false;
    m_bRunning = true;
    m_Thread = std::thread(&CLimiterSimulator::Run, this);
    return true;
}

void CLimiterSimulator::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (!m_bRunning)
            return;
        // Set under the mutex, so that Run() cannot test its wait condition and fall asleep
        // between this change and the wake-up.
        m_bStopRequested = true;
    }
    m_Wake.notify_all();
    // Joined without the lock, because Run() has to take m_Mutex again to leave its wait or finish
    // a send.
    if (m_Thread.joinable())
        m_Thread.join();
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_bRunning = false;
    }
    Unplug();
}

bool CLimiterSimulator::IsRunning() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_bRunning;
}

bool CLimiterSimulator::Unplug()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (!m_bPlugged)
            return false;
        // From here OnOutputReport() drops what still arrives. The queues and the held reply are
        // emptied as well, so that nothing from before the unplugging is sent after the next
        // Plug().
        m_bPlugged = false;
        m_pDevice->UsbDisconnected();
        m_Commands.clear();
        m_Outgoing.clear();
        m_LateReply.clear();
    }
    // Outside the lock: the publisher's thread may be waiting for it in OnOutputReport.
    m_pPublisher->Unpublish();
    return true;
}

bool CLimiterSimulator::Plug(std::string* error)
{
    std::string root;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (m_bPlugged)
            return true;
        root = m_strRoot;
    }
    CSimHidDescription description;
    description.name = m_Config.EffectiveDeviceName();
    description.vendorId = m_Config.vendorId;
    description.productId = m_Config.productId;
    description.bcdDevice = m_Config.bcdDevice;
    description.manufacturer = m_Config.manufacturer;
    description.product = m_Config.EffectiveProduct();
    description.serial = m_Config.EffectiveSerial();
    // The published lengths count the report ID byte in front of the payload: a payload of 64
    // bytes gives 65.
    description.inputLength = static_cast<uint16_t>(m_Config.inputPayload + 1);
    description.outputLength = static_cast<uint16_t>(m_Config.outputPayload + 1);
    description.usbPort = m_Config.usbPort;
    std::string reason;
    if (!m_pPublisher->Publish(root, description, &reason))
    {
        if (error)
            *error = m_pPublisher->PublishContext(root) + ": " + reason;
        return false;
    }
    // Marked as plugged only after publishing succeeded; on failure the device never learns of a
    // connection and Plug() can be tried again.
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_bPlugged = true;
    m_pDevice->UsbConnected(NowMs());
    m_Wake.notify_all();
    return true;
}

bool CLimiterSimulator::IsPlugged() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_bPlugged;
}

std::string CLimiterSimulator::Root() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_strRoot;
}

std::string CLimiterSimulator::NodePath() const
{
    return m_pPublisher->IsPublished() ? m_pPublisher->NodePath() : std::string();
}

size_t CLimiterSimulator::ConnectionCount() const
{
    return m_pPublisher->ConnectionCount();
}

// ---------------------------------------------------------------------------
// Faults and injections

void CLimiterSimulator::SetFault(const CSimFault& fault)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (fault.kind == ESimFault::None)
        return;
    // One fault is kept per kind: setting a kind again replaces the earlier one, its count of
    // passed commands included, and moves it to the end of the list, which ReplyFaultLocked()
    // searches from the front.
    m_Faults.erase(std::remove_if(m_Faults.begin(), m_Faults.end(),
                                  [&](const CSimFault& f) { return f.kind == fault.kind; }),
                   m_Faults.end());
    m_Faults.push_back(fault);
    // This fault acts on the device itself rather than on replies, so it takes effect here and
    // ReplyFaultLocked() skips it.
    if (fault.kind == ESimFault::NoHeartbeat)
        m_pDevice->SetHeartbeat(false);
}

void CLimiterSimulator::SetFault(ESimFault kind, int command)
{
    CSimFault fault;
    fault.kind = kind;
    fault.command = command;
    SetFault(fault);
}

void CLimiterSimulator::ClearFault(ESimFault kind)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Faults.erase(
        std::remove_if(m_Faults.begin(), m_Faults.end(), [&](const CSimFault& f) { return f.kind == kind; }),
        m_Faults.end());
    if (kind == ESimFault::NoHeartbeat)
        m_pDevice->SetHeartbeat(true);
}

void CLimiterSimulator::ClearFaults()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Faults.clear();
    m_pDevice->SetHeartbeat(true);
}

std::vector<CSimFault> CLimiterSimulator::Faults() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Faults;
}

// Gives the first fault in the list that applies to the command; later ones have no effect on it.
// The pointer leads into m_Faults and is valid only until that vector changes.
CSimFault* CLimiterSimulator::ReplyFaultLocked(uint8_t code)
{
    for (CSimFault& f : m_Faults)
        if (f.kind != ESimFault::NoHeartbeat && f.AppliesTo(code))
            return &f;
    return nullptr;
}

std::vector<uint8_t> CLimiterSimulator::GarbageLocked()
{
    std::vector<uint8_t> report(m_Config.inputPayload);
    for (uint8_t& b : report)
    {
        // A xorshift step: each byte depends only on the state before it, so the same starting
        // state gives the same garbage again.
        m_nRandom ^= m_nRandom << 13;
        m_nRandom ^= m_nRandom >> 17;
        m_nRandom ^= m_nRandom << 5;
        b = static_cast<uint8_t>(m_nRandom >> 24);
    }
    return report;
}

// The code differs from the command just asked, so the host cannot take this for the answer. The
// data is all zeros, 6 bytes for the clock and 16 for the identity.
std::vector<uint8_t> CLimiterSimulator::UnaskedReplyLocked(uint8_t notThisCode)
{
    // A well-formed clock reply (or identity reply, when the clock was asked for).
    const uint8_t code = notThisCode == CMD_GET_CLOCK ? CMD_GET_SYSTEMINFO : CMD_GET_CLOCK;
    const uint8_t data[16] = {};
    return m_pDevice->MakeReply(code, 1, data, code == CMD_GET_CLOCK ? 6 : 16);
}

void CLimiterSimulator::InjectGarbage(unsigned count)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const int64_t now = NowMs();
    for (unsigned i = 0; i < count; ++i)
        QueueLocked(GarbageLocked(), now);
    m_Wake.notify_all();
}

void CLimiterSimulator::InjectUnaskedReplies(unsigned count)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const int64_t now = NowMs();
    for (unsigned i = 0; i < count; ++i)
        QueueLocked(UnaskedReplyLocked(0xFF), now);
    m_Wake.notify_all();
}

void CLimiterSimulator::InjectEvents(const std::vector<std::pair<uint8_t, uint16_t>>& events)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // One time for the whole group: QueueLocked() keeps reports with equal due times in the order
    // they were added.
    const int64_t now = NowMs();
    for (auto& report : m_pDevice->PackEvents(events))
        QueueLocked(std::move(report), now);
    m_Wake.notify_all();
}

// ---------------------------------------------------------------------------
// Trace and state

void CLimiterSimulator::SetTraceEnabled(bool enabled)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_bTrace = enabled;
}

void CLimiterSimulator::SetTraceCallback(TraceCallback callback)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_TraceCallback = std::move(callback);
}

std::vector<CSimTraceEntry> CLimiterSimulator::Trace() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return std::vector<CSimTraceEntry>(m_Trace.begin(), m_Trace.end());
}

void CLimiterSimulator::ClearTrace()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Trace.clear();
}

// The callback gets entries even while the stored trace is off. It runs with m_Mutex held, so it
// must not call methods of this object that lock it.
void CLimiterSimulator::TraceLocked(CSimTraceEntry::Direction direction, const std::vector<uint8_t>& payload)
{
    if (!m_bTrace && !m_TraceCallback)
        return;
    CSimTraceEntry entry;
    entry.timeMs = NowMs();
    entry.direction = direction;
    entry.payload = payload;
    if (m_TraceCallback)
        m_TraceCallback(entry);
    if (m_bTrace)
    {
        if (m_Trace.size() >= kTraceLimit)
            m_Trace.pop_front();
        m_Trace.push_back(std::move(entry));
    }
}

CSimDeviceState CLimiterSimulator::State() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_pDevice->State(NowMs());
}

// ---------------------------------------------------------------------------
// The device's thread

void CLimiterSimulator::OnOutputReport(const uint8_t* report, size_t length)
{
    if (length < 1)
        return;
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_bPlugged)
        return;
    // Byte 0 is the report ID (0: the device has none); the command follows.
    std::vector<uint8_t> payload(report + 1, report + length);
    TraceLocked(CSimTraceEntry::In, payload);
    m_Commands.push_back(std::move(payload));
    m_Wake.notify_all();
}

// Inserts behind entries with the same due time: with 10, 20 and 20 queued, a new 15 goes after
// the 10 and a new 20 goes last. Run() relies on this order when it takes reports from the front
// until one is not yet due.
void CLimiterSimulator::QueueLocked(std::vector<uint8_t> payload, int64_t dueMs)
{
    auto it = std::upper_bound(m_Outgoing.begin(), m_Outgoing.end(), dueMs,
                               [](int64_t due, const Outgoing& o) { return due < o.dueMs; });
    m_Outgoing.insert(it, Outgoing{dueMs, std::move(payload)});
}

void CLimiterSimulator::HandleCommandLocked(const std::vector<uint8_t>& payload, int64_t nowMs)
{
    const uint8_t code = payload.empty() ? 0 : payload[0];
    // A reply held back by the late fault goes out now, ahead of this command's.
    if (!m_LateReply.empty())
    {
        QueueLocked(std::move(m_LateReply), nowMs);
        m_LateReply.clear();
    }
    CSimFault* fault = ReplyFaultLocked(code);
    // The fault lets its first matching commands through: with after at 2, two are answered
    // normally and the third is hit. A command let through is not offered to the other faults.
    if (fault && fault->passed < fault->after)
    {
        ++fault->passed;
        fault = nullptr;
    }
    std::vector<uint8_t> reply;
    // A refused command never reaches the device, so its state stays as it was. With the other
    // faults the device has carried the command out and only the reply is disturbed.
    if (fault && fault->kind == ESimFault::Refuse)
    {
        // At least three bytes, as the code uses a reply's first three for command code, status
        // and data length.
        reply.assign(std::max<size_t>(m_Config.inputPayload, 3), 0);
        reply[0] = code;
    }
    else
        reply = m_pDevice->HandleCommand(payload.data(), payload.size(), nowMs);
    if (!fault)
    {
        QueueLocked(std::move(reply), nowMs);
        return;
    }
    switch (fault->kind)
    {
    case ESimFault::NoReply:
        break;
    case ESimFault::ReplyDelay:
        // Only this reply is put off: with a delay of 500 ms, the reply to a command that comes
        // 100 ms later goes out first.
        QueueLocked(std::move(reply), nowMs + fault->delayMs);
        break;
    case ESimFault::Late:
        // Held without a due time until the next command arrives, or dropped by Unplug(). If the
        // fault still applies, that command's reply is held in its turn.
        m_LateReply = std::move(reply);
        break;
    case ESimFault::StatusZero:
    case ESimFault::Refuse:
        reply[1] = 0;
        QueueLocked(std::move(reply), nowMs);
        break;
    case ESimFault::WrongCommand:
    {
        // The next code up, stepping past an event or service code, which would not look like a
        // reply.
        uint8_t wrong = static_cast<uint8_t>(code + 1);
        if (wrong == REPORT_EVENTS || wrong == REPORT_SERVICE)
            ++wrong;
        reply[0] = wrong;
        QueueLocked(std::move(reply), nowMs);
        break;
    }
    case ESimFault::WrongLength:
    {
        const unsigned capacity = m_pDevice->DataCapacity();
        // Off by one but within the capacity: if that is 60, a length of 6 becomes 7 and a full 60
        // becomes 59.
        reply[2] = static_cast<uint8_t>(reply[2] < capacity ? reply[2] + 1 : reply[2] - 1);
        QueueLocked(std::move(reply), nowMs);
        break;
    }
    case ESimFault::UnaskedReply:
        // Both are due at once, so the host meets the unasked reply before the real one.
        QueueLocked(UnaskedReplyLocked(code), nowMs);
        QueueLocked(std::move(reply), nowMs);
        break;
    case ESimFault::Flood:
        // The command's own reply is not sent, only the unasked ones.
        for (unsigned i = 0; i < fault->count; ++i)
            QueueLocked(UnaskedReplyLocked(code), nowMs);
        break;
    case ESimFault::Garbage:
    {
        std::vector<uint8_t> garbage = GarbageLocked();
        // Taken as a reply by the host: never an event or service code, never the command's.
        while (garbage[0] == REPORT_EVENTS || garbage[0] == REPORT_SERVICE || garbage[0] == code)
            garbage[0] = static_cast<uint8_t>(garbage[0] + 3);
        QueueLocked(std::move(garbage), nowMs);
        break;
    }
    default:
        QueueLocked(std::move(reply), nowMs);
        break;
    }
    if (fault->once)
    {
        // Copied first, because the fault pointer leads into the vector whose elements are moved
        // and erased here. A command let through by the count returned earlier, so it does not use
        // up a one-time fault.
        const ESimFault kind = fault->kind;
        m_Faults.erase(std::remove_if(m_Faults.begin(), m_Faults.end(),
                                      [&](const CSimFault& f) { return f.kind == kind; }),
                       m_Faults.end());
    }
}

// Each pass answers the waiting commands, ticks the device, sends what is due and otherwise
// sleeps. The mutex is held throughout except while waiting and sending, so other threads get in
// only at those points.
void CLimiterSimulator::Run()
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    std::vector<std::vector<uint8_t>> batch;
    while (!m_bStopRequested)
    {
        int64_t now = NowMs();
        while (!m_Commands.empty())
        {
            std::vector<uint8_t> command = std::move(m_Commands.front());
            m_Commands.pop_front();
            HandleCommandLocked(command, now);
        }
        // The device runs whether or not a cable is in; only a plugged one is heard.
        std::vector<std::vector<uint8_t>> events = m_pDevice->Tick(now);
        if (m_bPlugged)
            for (auto& report : events)
                QueueLocked(std::move(report), now);

        // Due reports are moved out of m_Outgoing before sending, since other threads may change
        // that queue while the lock is released.
        batch.clear();
        while (!m_Outgoing.empty() && m_Outgoing.front().dueMs <= now)
        {
            batch.push_back(std::move(m_Outgoing.front().payload));
            m_Outgoing.pop_front();
        }
        if (!batch.empty())
        {
            const bool plugged = m_bPlugged;
            const unsigned frameDelay = m_Config.frameDelayMs;
            for (const auto& report : batch)
                TraceLocked(CSimTraceEntry::Out, report);
            for (const auto& report : batch)
            {
                // Each frame's wait ends early on a stop: a long batch (a flood) must
                // not hold the simulator for one frame delay per report.
                if (frameDelay && m_Wake.wait_for(lock, std::chrono::milliseconds(frameDelay),
                                                  [this] { return m_bStopRequested; }))
                    break;
                if (plugged)
                {
                    // Sent without the lock: otherwise OnOutputReport() on the publisher's thread
                    // would have to wait for the send to end.
                    lock.unlock();
                    m_pPublisher->SendInputReport(report.data(), report.size());
                    lock.lock();
                }
            }
            // Commands may have come in and time has passed during the sending, so everything is
            // looked at again before sleeping.
            continue;
        }

        int64_t next = m_pDevice->NextDueMs();
        if (!m_Outgoing.empty())
            next = std::min(next, m_Outgoing.front().dueMs);
        // Due times count milliseconds from m_nStartNs, so 1500 means one and a half seconds after
        // construction on the steady clock.
        const auto deadline = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(m_nStartNs)) +
                              std::chrono::milliseconds(next);
        m_Wake.wait_until(lock, deadline, [this] { return m_bStopRequested || !m_Commands.empty(); });
    }
}

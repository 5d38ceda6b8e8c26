#ifndef CLIMITERSIMULATOR_H
#define CLIMITERSIMULATOR_H

#include "csimconfig.h"
#include "csimdevicestate.h"
#include "csimfault.h"
#include "csimheld.h"
#include "csimtraceentry.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CSimHidPort;
class CSimLimiterDevice;

// A simulated limiter published under a ZELVO_HID_ROOT tree, so that the tool
// finds it through its normal Linux path. It runs on a thread of its own
// (std::thread; the caller needs no event loop): commands are answered there,
// events are streamed from there. Every public operation is thread-safe.
class CLimiterSimulator
{
public:
    using TraceCallback = std::function<void(const CSimTraceEntry&)>;

    explicit CLimiterSimulator(const CSimConfig& config); // published under a fake tree
    // Published through the given port instead (a USB gadget).
    CLimiterSimulator(const CSimConfig& config, std::unique_ptr<CSimHidPort> port);
    virtual ~CLimiterSimulator(); // Stop()

    // Publishes the device under root (the port's root) and starts its thread.
    // False with a reason in error when the device could not be published.
    bool Start(const std::string& root, std::string* error = nullptr);
    // Stops the thread and removes the published entries.
    void Stop();
    bool IsRunning() const;

    // The USB cable: the entries disappear / reappear under the same root.
    // The device keeps its stored state; staged tables and service mode end.
    bool Unplug();
    bool Plug(std::string* error = nullptr);
    bool IsPlugged() const;

    const CSimConfig& Config() const { return m_Config; }
    std::string Root() const;
    std::string NodePath() const;   // the SOCK_SEQPACKET node, empty while unplugged
    size_t ConnectionCount() const; // hosts that opened the node

    // Faults, switchable while running. SetFault replaces a fault of the same
    // kind; NoHeartbeat is independent of the reply faults.
    void SetFault(const CSimFault& fault);
    void SetFault(ESimFault kind, int command = CSimFault::AllCommands);
    void ClearFault(ESimFault kind);
    void ClearFaults();
    std::vector<CSimFault> Faults() const;

    // Unasked traffic, sent at once.
    void InjectGarbage(unsigned count = 1);        // reports of random bytes
    void InjectUnaskedReplies(unsigned count = 1); // replies nobody asked for
    void InjectEvents(const std::vector<std::pair<uint8_t, uint16_t>>& events);

    // Trace of every report in and out (off by default; bounded to the last 100000).
    void SetTraceEnabled(bool enabled);
    void SetTraceCallback(TraceCallback callback); // called on the simulator's thread
    std::vector<CSimTraceEntry> Trace() const;
    void ClearTrace();

    // A copy of the device's state.
    CSimDeviceState State() const;
    // What it holds of a configuration (CSimHeld::Part), for comparing before and after a store.
    CSimHeld Held(int Parts = CSimHeld::Configuration) const { return CSimHeld::Of(State(), Parts); }
    // Milliseconds since Start().
    int64_t ElapsedMs() const;

private:
    struct Outgoing
    {
        int64_t dueMs = 0;
        std::vector<uint8_t> payload;
    };

    void Run();
    void OnOutputReport(const uint8_t* report, size_t length); // publisher's thread
    void HandleCommandLocked(const std::vector<uint8_t>& payload, int64_t nowMs);
    void QueueLocked(std::vector<uint8_t> payload, int64_t dueMs);
    void SendNowLocked(const std::vector<uint8_t>& payload);
    void TraceLocked(CSimTraceEntry::Direction direction, const std::vector<uint8_t>& payload);
    std::vector<uint8_t> GarbageLocked();
    std::vector<uint8_t> UnaskedReplyLocked(uint8_t notThisCode);
    CSimFault* ReplyFaultLocked(uint8_t code);
    int64_t NowMs() const;

    const CSimConfig m_Config;
    std::unique_ptr<CSimHidPort> m_pPublisher;
    std::unique_ptr<CSimLimiterDevice> m_pDevice;

    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::thread m_Thread;
    bool m_bRunning = false;
    bool m_bStopRequested = false;
    bool m_bPlugged = false;
    std::string m_strRoot;
    int64_t m_nStartNs = 0;

    std::deque<std::vector<uint8_t>> m_Commands; // received, not yet handled
    std::deque<Outgoing> m_Outgoing;             // sorted by due time
    std::vector<CSimFault> m_Faults;
    std::vector<uint8_t> m_LateReply; // held by the late fault until the next command comes
    uint32_t m_nRandom = 0x9E3779B9;

    bool m_bTrace = false;
    TraceCallback m_TraceCallback;
    std::deque<CSimTraceEntry> m_Trace;
};

#endif // CLIMITERSIMULATOR_H

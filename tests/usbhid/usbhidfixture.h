/*
 * Gives each test a private device tree and the tools to observe the transport. SetUpTree() makes
 * two temporary directories and points the process environment at them, publish() then puts
 * simulated devices below the root, and TearDownTree() drops them again. CRecorder keeps copies of
 * the reports handed to it, while CDescriptorSqueeze and CpuMilliseconds() act on or measure the
 * whole process, not just one device.
 */
#ifndef USBHIDFIXTURE_H
#define USBHIDFIXTURE_H

// Fake kernel trees for the transport's tests: limiters and foreign devices to
// publish, a recorder of the reports a pipe delivers, and a squeeze of the
// process's free descriptors.
#include "csimhidpublisher.h"
#include "cusbhid.h"
#include "cusbhidapi.h"
#include "cusbhiddevice.h"
#include "cusbhidmanager.h"
#include "cusbhidpipe.h"
#include "cusbhidpipedatahandler.h"
#include "cusbhidreport.h"

#include <QtTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace
{

const uint16_t kVendor = 0x22F1;
const uint16_t kProduct = 0x0010;

// Only the strings and the port are set; the IDs and the report descriptor keep the defaults of
// CSimHidDescription.
inline CSimHidDescription Limiter(const std::string& serial, const std::string& port = std::string())
{
    CSimHidDescription d;
    d.manufacturer = "Zelvo";
    d.product = "Limiter";
    d.serial = serial;
    d.usbPort = port;
    return d;
}

// A boot keyboard of a vendor whose strings are never requested.
inline CSimHidDescription Keyboard(uint16_t vendor = 0x046D)
{
    CSimHidDescription d;
    d.vendorId = vendor;
    d.productId = 0xC31C;
    d.manufacturer = "Keys";
    d.product = "Keyboard";
    d.reportDescriptor = {0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x05, 0x07, 0x19, 0xE0, 0x29,
                          0xE7, 0x15, 0x00, 0x25, 0x01, 0x75, 0x01, 0x95, 0x08, 0x81, 0x02,
                          0x95, 0x01, 0x75, 0x08, 0x81, 0x01, 0x95, 0x06, 0x75, 0x08, 0x15,
                          0x00, 0x25, 0x65, 0x19, 0x00, 0x29, 0x65, 0x81, 0x00, 0xC0};
    return d;
}

// One mutex guards the list, so a test can poll count() and at() while reports arrive on another
// thread. It is mutable because both readers are const.
class CRecorder : public CUsbHidPipeDataHandler
{
public:
    bool handlePipeData(const CUsbHidReport& report) override
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Copies the bytes, ID byte included, so the record does not depend on the report after
        // this call.
        m_Reports.emplace_back(report.data(), report.data() + report.size());
        return true;
    }
    size_t count() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Reports.size();
    }
    // Returns a copy made under the lock; an index not yet recorded throws std::out_of_range.
    std::vector<uint8_t> at(size_t i) const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Reports.at(i);
    }

private:
    mutable std::mutex m_Mutex;
    std::vector<std::vector<uint8_t>> m_Reports;
};

// Lowers the soft descriptor limit and fills every free slot below it, then frees
// `free` of them, so that exactly that many descriptors can still be opened.
class CDescriptorSqueeze
{
public:
    explicit CDescriptorSqueeze(int free)
    {
        getrlimit(RLIMIT_NOFILE, &m_Saved);
        // The highest open descriptor sets the new limit: with 10 as the highest, the limit is 74
        // and descriptors up to 73 can exist. Lowering it first keeps the number of fillers small.
        int highest = 0;
        for (int fd = 0; fd < 4096; ++fd)
            if (::fcntl(fd, F_GETFD) != -1)
                highest = fd;
        rlimit lowered = m_Saved;
        lowered.rlim_cur = static_cast<rlim_t>(highest + 64);
        if (lowered.rlim_cur > m_Saved.rlim_cur)
            lowered.rlim_cur = m_Saved.rlim_cur;
        setrlimit(RLIMIT_NOFILE, &lowered);
        for (;;)
        {
            const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                break;
            m_Fillers.push_back(fd);
        }
        // Stops early if fewer fillers exist than were asked for.
        for (int i = 0; i < free && !m_Fillers.empty(); ++i)
        {
            ::close(m_Fillers.back());
            m_Fillers.pop_back();
        }
    }
    ~CDescriptorSqueeze() { Release(); }
    // May be called before the destructor: the second call finds no fillers and only sets the same
    // limit again.
    void Release()
    {
        for (int fd : m_Fillers)
            ::close(fd);
        m_Fillers.clear();
        setrlimit(RLIMIT_NOFILE, &m_Saved);
    }

private:
    rlimit m_Saved;
    std::vector<int> m_Fillers;
};

// User plus system time of all threads in the process. Microseconds are added before dividing:
// 1.25 s user and 0.5 s system give 1000 + 750 = 1750.
inline long CpuMilliseconds()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000L +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000L;
}

} // namespace

// A fresh tree and runtime directory for every test function.
class CUsbHidTreeTest : public QObject
{
protected:
    void SetUpTree()
    {
        m_pRoot.reset(new QTemporaryDir);
        m_pRuntime.reset(new QTemporaryDir);
        QVERIFY(m_pRoot->isValid() && m_pRuntime->isValid());
        qputenv("ZELVO_HID_ROOT", m_pRoot->path().toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", m_pRuntime->path().toLocal8Bit());
    }
    // Publishers go while their directory still exists; the directories stay until the next
    // SetUpTree() or the end of the object.
    void TearDownTree() { m_Publishers.clear(); }

    std::string root() const { return m_pRoot->path().toStdString(); }
    // The fixture owns the publisher, and the returned pointer is valid until TearDownTree(). On
    // failure it is null, with the reason in the test log.
    CSimHidPublisher* publish(const CSimHidDescription& description)
    {
        m_Publishers.emplace_back(new CSimHidPublisher);
        std::string error;
        if (!m_Publishers.back()->Publish(root(), description, &error))
        {
            qWarning("publish: %s", error.c_str());
            return nullptr;
        }
        return m_Publishers.back().get();
    }

    // Members are destroyed in reverse order, so the publishers, declared last, go before the
    // directories they publish into.
    std::unique_ptr<QTemporaryDir> m_pRoot;
    std::unique_ptr<QTemporaryDir> m_pRuntime;
    std::vector<std::unique_ptr<CSimHidPublisher>> m_Publishers;
};

#endif // USBHIDFIXTURE_H

/*
 * Owns the HID manager and the protocol handler, and ties the handler to one limiter interface at
 * a time. Enumerate() has to run first, because Interfaces() and AttachFirstFree() walk the
 * devices it found. Attach() claims the device, gives its pipe to the handler and starts the
 * reader; Detach() undoes all of that and may be called at any point. m_Attached and m_bClaimed
 * record how far an attach got, so that Detach() gives back just what was taken.
 */
#include "climitersession.h"

#include "cappdatahandler.h"
#include "cusbhiddevice.h"
#include "cusbhidmanager.h"
#include "cusbhidpipe.h"
#include "limiterusbid.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

CLimiterSession::CLimiterSession() : m_pManager(new CUsbHidManager), m_pHandler(new CAppDataHandler)
{
    // The filter is set once, so each later enumeration is limited to the limiter's vendor and
    // product ID.
    m_pManager->setFilter(LIMITER_VENDOR_ID, LIMITER_PRODUCT_ID, std::string(), std::string(), -1);
}

CLimiterSession::~CLimiterSession()
{
    Close();
}

bool CLimiterSession::Enumerate()
{
    Detach(); // enumerating destroys the pipes the handler would point at
    return m_pManager->enumerate() == 0;
}

bool CLimiterSession::IsConnected() const
{
    return m_pHandler->IsConnected();
}

QString CLimiterSession::AttachedNode() const
{
    return m_Attached.pipe ? QString::fromStdString(m_Attached.pipe->path()) : QString();
}

std::vector<CLimiterSession::Interface> CLimiterSession::Interfaces() const
{
    std::vector<Interface> found;
    for (uint8_t d = 0; d < m_pManager->deviceCount(); ++d)
    {
        CUsbHidDevice* device = m_pManager->device(d);
        // The null test sits in the loop condition: a missing device simply gives no rounds.
        for (uint8_t p = 0; device && p < device->pipeCount(); ++p)
        {
            CUsbHidPipe* pipe = device->pipe(p);
            if (pipe)
                found.push_back(Interface{device, pipe});
        }
    }
    return found;
}

bool CLimiterSession::Matches(const CUsbHidPipe& pipe, const QString& node)
{
    return MatchesPath(pipe.path(), node);
}

bool CLimiterSession::MatchesPath(const std::string& path, const QString& node)
{
    if (node.isEmpty())
        return false;
    const QString full = QString::fromStdString(path);
    if (full == node)
        return true;
    // A name with a slash must equal the whole path; only a bare name is compared with the last
    // part. "hidraw1" matches "/dev/hidraw1" but not "/dev/hidraw10", and "dev/hidraw1" matches
    // neither.
    return !node.contains(QLatin1Char('/')) && full.section(QLatin1Char('/'), -1) == node;
}

bool CLimiterSession::InsideWsl()
{
    if (!qEnvironmentVariableIsEmpty("WSL_DISTRO_NAME") ||
        QFileInfo::exists(QStringLiteral("/proc/sys/fs/binfmt_misc/WSLInterop")) ||
        QFileInfo::exists(QStringLiteral("/proc/sys/fs/binfmt_misc/WSLInterop-late")))
        return true;
    // The kernel's version text is the last resort, for a process started without the variable
    // where neither binfmt entry exists.
    QFile version(QStringLiteral("/proc/version"));
    return version.open(QIODevice::ReadOnly) &&
           QString::fromLatin1(version.readAll()).contains(QLatin1String("microsoft"), Qt::CaseInsensitive);
}

QString CLimiterSession::WslAttachHint()
{
    if (!InsideWsl())
        return QString();
    return tr("This is Linux inside Windows (WSL): a limiter plugged into Windows has to be attached to WSL "
              "first. In a Windows terminal run \"usbipd list\" to find its bus ID, then \"usbipd attach "
              "--wsl --busid <bus ID>\".");
}

bool CLimiterSession::IsUsbIp(const std::string& deviceNode)
{
    return deviceNode.find("/vhci_hcd.") != std::string::npos;
}

QString CLimiterSession::BusyText(const CUsbHidClaimHolder& Holder)
{
    if (!Holder.isKnown())
        return tr("another program is using this limiter; which program is not known (close the "
                  "configuration tool or the program that uses it first)");
    return tr("another program is using this limiter: used by %1, process %2, user %3 (close it first)")
        .arg(QString::fromStdString(Holder.program))
        .arg(Holder.pid)
        .arg(QString::fromStdString(Holder.user));
}

bool CLimiterSession::Attach(const Interface& limiter, bool requireClaim, QString& error, bool& busy)
{
    // Resets m_Attached, so `limiter` must not be the reference that Attached() returns: it would
    // be empty by the check below.
    Detach();
    busy = false;
    error.clear();
    m_strClaimWarning.clear();
    if (!limiter.device || !limiter.pipe)
    {
        error = tr("no limiter");
        return false;
    }
    // Hold the claim while talking to it, so a tool started meanwhile leaves it alone.
    const UsbHidResult claim = limiter.device->claim();
    if (claim == HID_OK)
    {
        m_bClaimed = true;
    }
    else
    {
        // Only a claim that another program holds means "in use"; any other failure says why.
        busy = claim == HID_IN_USE;
        const QString reason = busy ? BusyText(limiter.device->claimHolder())
                                    : tr("the limiter could not be claimed: %1")
                                          .arg(QString::fromStdString(limiter.device->lastError()));
        // Both returns up to here leave the session detached and without a claim. Past this point
        // a failed claim is only a warning, and m_bClaimed stays false so that Detach() gives up
        // nothing.
        if (busy || requireClaim)
        {
            error = reason;
            return false;
        }
        m_strClaimWarning = reason;
    }
    // Recorded before the reader starts, because Detach() finds the pipe to stop and the device to
    // unclaim through m_Attached if the start fails.
    m_Attached = limiter;
    m_pHandler->setPipe(limiter.pipe);
    if (!m_pHandler->startReading())
    {
        // The reason is fetched before Detach() touches the pipe again.
        error = QString::fromStdString(limiter.pipe->lastError());
        Detach();
        return false;
    }
    m_pHandler->SetConnected(true);
    return true;
}

void CLimiterSession::Detach()
{
    // The order matters: the reader stops before the handler loses its pipe, and the claim goes
    // after both, so another program can take the limiter only once this one has stopped reading.
    // m_Attached is cleared last since the steps above use it.
    if (m_Attached.pipe)
        m_Attached.pipe->stopReadThread(); // also detaches the handler
    m_pHandler->setPipe(nullptr);
    m_pHandler->SetConnected(false);
    if (m_bClaimed && m_Attached.device)
        m_Attached.device->unclaim();
    m_bClaimed = false;
    m_Attached = Interface();
}

void CLimiterSession::Close()
{
    Detach();
    m_pManager->removeAllDevices();
}

bool CLimiterSession::AttachFirstFree(QString& error, bool& busy)
{
    busy = false;
    error.clear();
    // One program per limiter: another window or limiterctl talking to the same
    // limiter would take this one's replies.
    for (uint8_t d = 0; d < m_pManager->deviceCount(); ++d)
    {
        CUsbHidDevice* pDevice = m_pManager->device(d);
        if (!pDevice || !pDevice->pipe(0))
            continue;
        bool held = false;
        if (Attach(Interface{pDevice, pDevice->pipe(0)}, false, error, held))
            return true;
        // Only a held limiter is passed over. Any other failure ends the search with the error
        // Attach() gave, even if more limiters follow.
        if (!held)
            return false;
        // Stays set when a later limiter attaches: with the first held and the second free, the
        // result is true and `busy` is true as well.
        busy = true;
    }
    error = busy ? tr("every limiter found is in use by another program") : tr("no limiter found");
    return false;
}

bool CLimiterSession::ReadIdentityUnchanged()
{
    // A copy, because GetSystemInfo() below replaces the identity in the handler.
    const CSystemInfo before = m_pHandler->SystemInfo();
    // The whole block of CSystemInfo::Size bytes is compared, so a difference in a single byte
    // counts as another limiter. While not connected, nothing is read.
    const bool same = IsConnected() && m_pHandler->GetSystemInfo() &&
                      std::memcmp(m_pHandler->SystemInfo().Bytes(), before.Bytes(), CSystemInfo::Size) == 0;
    if (!same)
        m_pHandler->RestoreSystemInfo(before);
    return same;
}

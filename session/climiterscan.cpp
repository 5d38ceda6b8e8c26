/*
 * Visits limiters one after another to learn what they are. Scan() walks the session's device list
 * and gives the first interface of each device to Identify(), which attaches, reads and detaches.
 * A limiter that cannot be attached or read still gets an entry, with the reason in it.
 */
#include "climiterscan.h"

#include "climitermodel.h"
#include "cusbhiddevice.h"
#include "cusbhidpipe.h"

#include <QDateTime>

CLimiterScan::Limiter CLimiterScan::Identify(CLimiterSession& Session,
                                             const CLimiterSession::Interface& Interface, bool WithInstaller)
{
    Limiter limiter;
    limiter.node = QString::fromStdString(Interface.pipe->path());
    bool busy = false;
    // Without requireClaim, only a claim held elsewhere or a reader that does not start ends the
    // visit here. Attach() leaves nothing attached when it fails, so this return needs no
    // Detach().
    if (!Session.Attach(Interface, false, limiter.error, busy))
    {
        limiter.busy = busy;
        return limiter;
    }
    CAppDataHandler& handler = Session.Handler();
    if (handler.GetSystemInfo())
    {
        const CSystemInfo& info = handler.SystemInfo();
        limiter.identified = true;
        limiter.model = info.Model();
        limiter.modelName = CLimiterModel::IsKnown(limiter.model) ? CLimiterModel::Name(limiter.model)
                                                                  : QString::number(limiter.model);
        limiter.firmware = info.SoftwareVersionByte();
        limiter.serial = info.SerialNumberText();
        // Who configured it last tells two limiters of one model apart; models without user data have none.
        QDateTime stamp;
        // The limiter already counts as identified, so a failed user data read does not change
        // that.
        if (WithInstaller && CLimiterModel::ConfigurableThroughUsb(limiter.model))
            handler.GetUserdata(stamp, limiter.installer);
    }
    else
        limiter.error = handler.LastError();
    Session.Detach();
    return limiter;
}

QVector<CLimiterScan::Limiter> CLimiterScan::Scan(CLimiterSession& Session)
{
    QVector<Limiter> found;
    Session.Detach();
    const CUsbHidManager& manager = Session.Manager();
    for (uint8_t d = 0; d < manager.deviceCount(); ++d)
    {
        CUsbHidDevice* pDevice = manager.device(d);
        if (pDevice && pDevice->pipe(0))
            found << Identify(Session, CLimiterSession::Interface{pDevice, pDevice->pipe(0)}, true);
    }
    return found;
}

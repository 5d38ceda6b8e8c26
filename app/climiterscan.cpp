/*
 * Visits the enumerated limiters one after the other: attach, read the identity and, where the
 * model allows it, the user data, then detach. It works on the session passed in and drops its
 * attachment first, so the caller has to attach again afterwards. Limiters that could not be
 * attached or identified stay in the result with identified left false.
 */
#include "climiterscan.h"

#include "climitermodel.h"
#include "climitersession.h"
#include "cusbhiddevice.h"
#include "cusbhidpipe.h"

#include <QDateTime>

QVector<CLimiterScan::Limiter> CLimiterScan::Scan(CLimiterSession& Session)
{
    QVector<Limiter> found;
    CLimiterSession& session = Session;
    session.Detach();
    const CUsbHidManager& manager = session.Manager();
    for (uint8_t d = 0; d < manager.deviceCount(); ++d)
    {
        CUsbHidDevice* pDevice = manager.device(d);
        if (!pDevice || !pDevice->pipe(0))
            continue;
        Limiter limiter;
        limiter.node = QString::fromStdString(pDevice->pipe(0)->path());
        QString error;
        bool busy = false;
        // An attach can fail for other reasons than a busy device, so the reported flag is copied
        // and not assumed.
        if (!session.Attach(CLimiterSession::Interface{pDevice, pDevice->pipe(0)}, false, error, busy))
        {
            limiter.busy = busy;
            found << limiter;
            continue;
        }
        CAppDataHandler& handler = session.Handler();
        if (handler.GetSystemInfo())
        {
            limiter.identified = true;
            limiter.model = handler.SystemInfo().Model();
            limiter.modelName = CLimiterModel::IsKnown(limiter.model) ? CLimiterModel::Name(limiter.model)
                                                                      : QString::number(limiter.model);
            limiter.serial = handler.SystemInfo().SerialNumberText();
            // Who configured it last tells two limiters of one model apart; models without user data have
            // none.
            QDateTime stamp;
            if (CLimiterModel::ConfigurableThroughUsb(limiter.model))
                handler.GetUserdata(stamp, limiter.installer);
        }
        // Also reached when the identity could not be read, so the next attach starts from a
        // detached session.
        session.Detach();
        found << limiter;
    }
    return found;
}

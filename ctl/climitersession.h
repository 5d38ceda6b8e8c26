#ifndef CLIMITERSESSION_H
#define CLIMITERSESSION_H

#include "cappdatahandler.h"
#include "cusbhidmanager.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

class CUsbHidDevice;
class CUsbHidPipe;

// The limiters this computer can reach and, once one is picked, the protocol
// handler attached to it. Attaching claims the device across processes (the
// window and a second tool leave a claimed limiter alone); the claim and the
// reader end with Detach() or the session.
class CLimiterSession
{
    // One context for all of limiterctl's messages.
    Q_DECLARE_TR_FUNCTIONS(CLimiterCtl)

public:
    struct Interface
    {
        CUsbHidDevice* device = nullptr;
        CUsbHidPipe* pipe = nullptr;
    };

    CLimiterSession();
    virtual ~CLimiterSession(); // Detach()

    // Lists the limiters; false when the HID interfaces could not be listed.
    bool Enumerate();
    const CUsbHidManager& Manager() const { return m_Manager; }
    // Every opened limiter interface, in device-tree order.
    std::vector<Interface> Interfaces() const;
    // True when `node` names the interface: its whole path ("/dev/hidraw1") or
    // the last part of it ("hidraw1").
    static bool Matches(const CUsbHidPipe& pipe, const QString& node);
    static bool MatchesPath(const std::string& path, const QString& node);

    // Claims the device and starts reading from the interface. False with the
    // reason in `error`; `busy` tells whether another program holds the claim.
    // A claim that cannot be made for another reason fails the attach only
    // with `requireClaim`; otherwise the reason is left in ClaimWarning().
    bool Attach(const Interface& limiter, bool requireClaim, QString& error, bool& busy);
    const QString& ClaimWarning() const { return m_strClaimWarning; }
    void Detach();
    bool IsAttached() const { return m_Attached.pipe != nullptr; }
    const Interface& Attached() const { return m_Attached; }
    CAppDataHandler& Handler() { return m_Handler; }

private:
    CLimiterSession(const CLimiterSession&) = delete;
    CLimiterSession& operator=(const CLimiterSession&) = delete;

    CUsbHidManager m_Manager;
    CAppDataHandler m_Handler;
    Interface m_Attached;
    bool m_bClaimed = false;
    QString m_strClaimWarning;
};

#endif // CLIMITERSESSION_H

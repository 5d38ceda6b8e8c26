#ifndef CLIMITERSESSION_H
#define CLIMITERSESSION_H

#include "cappdatahandler.h"
#include "cusbhidmanager.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CUsbHidDevice;
class CUsbHidPipe;

// The limiters this computer can reach and, once one is picked, the protocol
// handler attached to it: the only way the window, limiterctl and the demo mode
// talk to a limiter. Attaching claims the device across processes (the window
// and a second tool leave a claimed limiter alone); the claim and the reader
// end with Detach(), Close() or the session.
//
// Operations return bool; the reason of a failure is in the error text they
// take (and the handler's LastError() for commands).
class CLimiterSession
{
    Q_DECLARE_TR_FUNCTIONS(CLimiterSession)

public:
    struct Interface
    {
        CUsbHidDevice* device = nullptr;
        CUsbHidPipe* pipe = nullptr;
    };

    CLimiterSession();
    virtual ~CLimiterSession(); // Close()

    // Lists the limiters; false when the HID interfaces could not be listed.
    bool Enumerate();
    const CUsbHidManager& Manager() const { return *m_pManager; }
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
    // What a busy limiter's `error` says: the holding program, its process and
    // user when they can be known, else that the program is not known.
    static QString BusyText(const CUsbHidClaimHolder& Holder);

    // Windows' Linux subsystem (WSL): a limiter plugged into Windows reaches it
    // only once attached over USB/IP. Known by WSL_DISTRO_NAME, its binfmt
    // entry or the kernel's version text.
    static bool InsideWsl();
    // What to do when no limiter is found inside WSL; empty elsewhere.
    static QString WslAttachHint();
    // Whether a USB device (CUsbHidPipe::deviceNode's path) hangs off the USB/IP client (vhci_hcd).
    static bool IsUsbIp(const std::string& deviceNode);
    // Attaches the first interface of the first limiter that no other program
    // holds. False with the reason in `error`; `busy` tells whether a limiter
    // was passed over because another program holds it.
    bool AttachFirstFree(QString& error, bool& busy);
    const QString& ClaimWarning() const { return m_strClaimWarning; }
    // Stops the reader, detaches the handler from the pipe and gives up the claim.
    void Detach();
    // Detach() and then lets go of every device found, in that order: the
    // handler never points at a pipe that is gone.
    void Close();
    bool IsAttached() const { return m_Attached.pipe != nullptr; }
    const Interface& Attached() const { return m_Attached; }
    // Node path of the attached interface; empty while none is.
    QString AttachedNode() const;

    CAppDataHandler& Handler() { return *m_pHandler; }
    const CAppDataHandler& Handler() const { return *m_pHandler; }
    // Attached and reading.
    bool IsConnected() const;

    // Reads the identity again; true when the limiter still answers as the one
    // read before. On a change or a failed read the earlier identity stays.
    bool ReadIdentityUnchanged();

private:
    CLimiterSession(const CLimiterSession&) = delete;
    CLimiterSession& operator=(const CLimiterSession&) = delete;

    std::unique_ptr<CUsbHidManager> m_pManager;
    std::unique_ptr<CAppDataHandler> m_pHandler;
    Interface m_Attached;
    bool m_bClaimed = false;
    QString m_strClaimWarning;
};

#endif // CLIMITERSESSION_H

#ifndef CLIMITERSCAN_H
#define CLIMITERSCAN_H

#include "climitersession.h"

#include <QString>
#include <QVector>

#include <cstdint>

// The limiters attached to this computer, each identified by a short visit:
// claim, read the identity (and, when asked, the last installer), let go. The
// window's limiter choice and limiterctl's list both identify limiters here.
// A limiter that another program holds is listed by its node only.
class CLimiterScan
{
public:
    struct Limiter
    {
        QString node;
        bool busy = false;       // another program holds it
        bool identified = false; // its identity was read
        QString error;           // why it was not identified
        int model = -1;
        QString modelName;    // the model table's name, else the code
        uint8_t firmware = 0; // the software version byte (version times ten)
        QString serial;
        QString installer; // the last user data's name; empty when none or not read
    };

    virtual ~CLimiterScan() = default;

    // One interface of an enumerated session, visited and let go again.
    // WithInstaller: also read who configured it last (models with user data only).
    static Limiter Identify(CLimiterSession& Session, const CLimiterSession::Interface& Interface,
                            bool WithInstaller);
    // The limiters of an enumerated session, in device-tree order, with their
    // last installers; leaves none attached.
    static QVector<Limiter> Scan(CLimiterSession& Session);
};

#endif // CLIMITERSCAN_H

#ifndef CLIMITERSCAN_H
#define CLIMITERSCAN_H

#include <QString>
#include <QVector>

class CLimiterSession;

// The limiters attached to this computer, each identified by a short visit:
// claim, read the identity and the last installer, let go.
// A limiter that another program holds is listed by its node only.
class CLimiterScan
{
public:
    struct Limiter
    {
        QString node;
        bool busy = false;       // another program holds it
        bool identified = false; // its identity was read
        int model = -1;
        QString modelName; // the model table's name, else the code
        QString serial;
        QString installer; // the last user data's name; empty when none or not read
    };

    virtual ~CLimiterScan() = default;

    // The limiters of an enumerated session, in device-tree order; leaves none attached.
    static QVector<Limiter> Scan(CLimiterSession& Session);
};

#endif // CLIMITERSCAN_H

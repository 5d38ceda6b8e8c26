#ifndef CREPORTDATA_H
#define CREPORTDATA_H

#include "cconfigfile.h"
#include "climiterdocument.h"

#include <QDateTime>
#include <QString>

// What a configuration report shows: the configuration and where it came from.
// Read from a limiter, everything is known; from a configuration file alone,
// the identity, the clocks and the installer are not (empty texts, invalid
// times), and the file's groups stand for what the limiter offers.
class CReportData
{
public:
    virtual ~CReportData() = default;

    // The data of a configuration file alone, for the limiter its groups
    // describe. False, with the reason, when the file does not load.
    bool FromFile(const QString& FileName, QString* pError = nullptr);

    CLimiterDocument m_Document;
    // Decides the groups shown and digested, as it decides the file's groups.
    CConfigFile::Device m_Limiter;
    // The limiter-control settings (switches, threshold, sound level) apply.
    bool m_bLimiterControl = false;
    // The peak limiter's values are known: a limiter never reports them, a file
    // or the window's fields hold them.
    bool m_bPeakLimiterKnown = false;

    QString m_strSerial;           // empty: not known
    QString m_strFirmware;         // "v1.2"; empty: not known
    QString m_strSourceFile;       // the configuration file read; empty: read from a limiter
    bool m_bUnstoredEdits = false; // the window's configuration, with changes not stored in the limiter
    QDateTime m_LimiterClock;      // invalid: not known
    QDateTime m_ComputerClock;     // the computer's clock when the limiter's was read
    bool m_bUserdata = false;      // the limiter keeps the last installer (configurable through USB)
    QString m_strInstaller;
    QDateTime m_ConfiguredAt; // invalid: never configured
    QDateTime m_ReportDate;
};

#endif // CREPORTDATA_H

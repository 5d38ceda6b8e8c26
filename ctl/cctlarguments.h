#ifndef CCTLARGUMENTS_H
#define CCTLARGUMENTS_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// One limiterctl command line taken apart and checked: a known command, the
// arguments and options it takes and no others.
class CCtlArguments
{
    // One context for all of limiterctl's messages.
    Q_DECLARE_TR_FUNCTIONS(CLimiterCtl)

public:
    enum Result
    {
        Parsed,
        Help,      // --help, -h or "help"
        Version,   // --version
        NoCommand, // nothing but options
        Invalid,   // a usage error, named by Error()
    };

    // arguments[0] is the program name.
    Result Parse(const QStringList& arguments);

    const QString& Error() const { return m_strError; }
    const QString& Command() const { return m_strCommand; }
    // The configuration file of save and load, the PDF of report.
    const QString& File() const { return m_strFile; }
    // The configuration file a report is made from; empty: the attached limiter.
    const QString& From() const { return m_strFrom; }
    const QString& Installer() const { return m_strInstaller; }
    // The --device node; empty when not given.
    const QString& Node() const { return m_strNode; }
    bool Json() const { return m_bJson; }
    bool Identify() const { return m_bIdentify; }
    // No progress on standard error.
    bool Quiet() const { return m_bQuiet; }
    // The history database (--history); empty: the default SQLite file.
    const QString& History() const { return m_strHistory; }
    // history: --serial, --show ID, --export ID (with File() the file to write); 0 when not given.
    const QString& Serial() const { return m_strSerial; }
    qint64 ShowId() const { return m_nShowId; }
    qint64 ExportId() const { return m_nExportId; }
    // recover: how the store cut short is settled.
    enum Settlement
    {
        SettleNone,
        SettleStoreAgain,
        SettleRestorePrevious,
        SettleDismiss,
    };
    Settlement Settle() const { return m_Settle; }

private:
    Result Refuse(const QString& error);

    QString m_strError;
    QString m_strCommand;
    QString m_strFile;
    QString m_strInstaller;
    QString m_strNode;
    QString m_strFrom;
    QString m_strHistory;
    QString m_strSerial;
    qint64 m_nShowId = 0;
    qint64 m_nExportId = 0;
    Settlement m_Settle = SettleNone;
    bool m_bJson = false;
    bool m_bIdentify = false;
    bool m_bQuiet = false;
};

#endif // CCTLARGUMENTS_H

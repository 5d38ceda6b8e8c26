#ifndef CFILECOMPARISON_H
#define CFILECOMPARISON_H

#include "cconfigdiff.h"
#include "cconfigfile.h"

#include <QString>
#include <QVector>

class CAppDataHandler;

// A configuration file against the attached limiter, as storing the file would
// leave it: the limiter read through the transfer, the file loaded over what it
// holds, held to the same limits and checked as a store checks it, then
// compared with CConfigDiff. Reads only; nothing is written to the limiter.
class CFileComparison
{
public:
    enum Result
    {
        Equal,
        Different,
        InvalidFile, // the file cannot be stored: LastError() says why
        Failed,      // reading the limiter failed: LastError() says why
    };

    virtual ~CFileComparison() = default;

    // False, with the reason, when the file names no known model; no device access,
    // so a caller can refuse such a file before it opens a limiter.
    static bool CheckModel(const QString& File, QString& Error);

    // The handler must be attached. File may name the file without its ".vrk".
    Result Compare(CAppDataHandler& Handler, const QString& File);
    const QVector<CConfigDiff::Difference>& Differences() const { return m_Differences; }
    const QString& LastError() const { return m_strError; }

private:
    Result Fail(Result Why, const QString& Error);
    void AddAdjusted(const CConfigFile::Loaded& Loaded);

    QVector<CConfigDiff::Difference> m_Differences;
    QString m_strError;
};

#endif // CFILECOMPARISON_H

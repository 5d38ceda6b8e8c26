#ifndef CSAVINGRECORD_H
#define CSAVINGRECORD_H

#include <QDateTime>
#include <QString>

class CIniFile;

// Who saved a configuration file, when, and from which limiter: the group
// "Saved" (keys "serial", "installer", "time") of the file. It is no part of
// the configuration: loading, comparing and the digest never read it, and
// readers that know only the configuration's groups pass over it.
class CSavingRecord
{
public:
    static constexpr const char* Group = "Saved";

    QString m_strModel;  // the limiter's model name (the file's Limiter/model)
    QString m_strSerial; // the limiter's serial number as its identity shows it
    QString m_strInstaller;
    QDateTime m_Time; // local time with its offset from UTC

    bool IsEmpty() const { return m_strSerial.isEmpty() && m_strInstaller.isEmpty() && !m_Time.isValid(); }

    // Sets the group's keys in File; empty values are left out.
    void WriteInto(CIniFile& File) const;
    // The record File holds; empty when it has none. Values that do not read are left empty.
    static CSavingRecord ReadFrom(const CIniFile& File);

    // The file name a save suggests: model, serial number and date, e.g.
    // "VRK3TS_0021-10-00156_2026-12-18.vrk"; characters no file name may hold become '-'.
    QString SuggestedFileName() const;
};

#endif // CSAVINGRECORD_H

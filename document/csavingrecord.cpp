/*
 * Carries the saving details between a record and the keys of an ini file, and builds a file name
 * from them. Writing and reading share the key names below, so renaming one would leave the values
 * in existing files unread.
 */
#include "csavingrecord.h"

#include "cconfigvalues.h"
#include "cinifile.h"

#include <QRegularExpression>

namespace
{
const char* const KeySerial = "serial";
const char* const KeyInstaller = "installer";
const char* const KeyTime = "time";
const char* const KeyModel = "model";
} // namespace

void CSavingRecord::WriteInto(CIniFile& File) const
{
    const QString group = QLatin1String(Group);
    if (!m_strSerial.isEmpty())
        File.SetValue(group, QLatin1String(KeySerial), m_strSerial);
    if (!m_strInstaller.isEmpty())
        File.SetValue(group, QLatin1String(KeyInstaller), m_strInstaller);
    // Qt::ISODate writes a local time without its offset; converted first, the text ends in one
    // such as +01:00 and still names the same instant in another zone.
    if (m_Time.isValid())
        File.SetValue(group, QLatin1String(KeyTime),
                      m_Time.toOffsetFromUtc(m_Time.offsetFromUtc()).toString(Qt::ISODate));
}

CSavingRecord CSavingRecord::ReadFrom(const CIniFile& File)
{
    const QString group = QLatin1String(Group);
    CSavingRecord record;
    // The model comes from the limiter's own group; WriteInto never writes it.
    record.m_strModel = File.Value(QLatin1String(CConfigValues::GroupLimiter), QLatin1String(KeyModel));
    record.m_strSerial = File.Value(group, QLatin1String(KeySerial));
    record.m_strInstaller = File.Value(group, QLatin1String(KeyInstaller));
    record.m_Time = QDateTime::fromString(File.Value(group, QLatin1String(KeyTime)), Qt::ISODate);
    return record;
}

QString CSavingRecord::SuggestedFileName() const
{
    QStringList parts;
    for (const QString& part : {m_strModel, m_strSerial})
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    if (m_Time.isValid())
        parts << m_Time.date().toString(Qt::ISODate);
    // Replacing after the join also covers inner spaces: "AB 1" and "2/3" give "AB-1_2-3".
    QString name = parts.join(QLatin1Char('_'));
    // A serial number or model name is plain, but a file name must never leave its folder.
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\s]")), QStringLiteral("-"));
    return name + QStringLiteral(".vrk");
}

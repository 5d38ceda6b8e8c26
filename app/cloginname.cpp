/*
 * Looks up the process's real user in the password database and falls through to the next source
 * while a name is empty.
 */
#include "cloginname.h"

#include <QByteArray>
#include <QtGlobal>

#include <pwd.h>
#include <unistd.h>

QString CLoginName::FromGecos(const QString& Gecos)
{
    return Gecos.section(QLatin1Char(','), 0, 0).trimmed();
}

QString CLoginName::FullName()
{
    const struct passwd* pw = getpwuid(getuid());
    if (pw)
    {
        const QString full = pw->pw_gecos ? FromGecos(QString::fromLocal8Bit(pw->pw_gecos)) : QString();
        // An entry such as ",Room 1" has an empty first field, so the login name is tried next.
        if (!full.isEmpty())
            return full;
        if (pw->pw_name && *pw->pw_name)
            return QString::fromLocal8Bit(pw->pw_name);
    }
    return QString::fromLocal8Bit(qgetenv("USER")).trimmed();
}

#ifndef CLOGINNAME_H
#define CLOGINNAME_H

#include <QString>

// Who is logged in, as a suggestion for the installer's name.
class CLoginName
{
public:
    virtual ~CLoginName() {}

    // The full name of the login (first field of the GECOS entry), else the
    // login name, else the USER variable; empty when nothing is known.
    static QString FullName();
    // First GECOS field ("Jane Doe,Room 1,..." gives "Jane Doe"), trimmed.
    static QString FromGecos(const QString& Gecos);
};

#endif // CLOGINNAME_H

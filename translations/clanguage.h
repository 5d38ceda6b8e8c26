#ifndef CLANGUAGE_H
#define CLANGUAGE_H

#include <QString>
#include <QStringList>
#include <QTranslator>

// The language of a program's texts: its own catalog (limiterconfig_<language>.qm)
// and Qt's (qtbase_<language>.qm) for the standard dialogs and buttons. The
// sources are in English, so English needs no catalog. Installing catalogs sends
// every widget a language change, which retranslates the window live.
class CLanguage
{
public:
    CLanguage();
    virtual ~CLanguage();

    // The languages asked for, most wanted first: "-lang=<language>" when given,
    // else the list in LANGUAGE, else the system locale's languages.
    static QStringList Preferred(const QStringList& Arguments);
    // "-lang=<language>" of the arguments; empty when not given.
    static QString FromArguments(const QStringList& Arguments);
    // Where the catalogs are: next to the build tree's programs, then the installed place.
    static QStringList DefaultDirectories();

    void SetDirectories(const QStringList& Directories) { m_Directories = Directories; }
    // Installs the catalogs of the first of Languages that has one (or that is
    // English) and removes those installed before, and makes that language's
    // locale the default one for dates, times and numbers. Returns the language
    // chosen, "en" for English (also when none of Languages has a catalog).
    QString Select(const QStringList& Languages);
    QString Current() const { return m_strLanguage; }

private:
    // "de_DE.UTF-8@euro" and "de-DE" give "de_DE"; "C" and "POSIX" give "en".
    static QString Normalized(const QString& Language);
    void RemoveInstalled();

    QStringList m_Directories;
    QTranslator m_Own;
    QTranslator m_Qt;
    bool m_bOwnInstalled = false;
    bool m_bQtInstalled = false;
    QString m_strLanguage = QStringLiteral("en");
};

#endif // CLANGUAGE_H

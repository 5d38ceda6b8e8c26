#include "clanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace
{
const char* const Catalog = "limiterconfig";
const char* const LanguageOption = "-lang=";
} // namespace

CLanguage::CLanguage() : m_Directories(DefaultDirectories()) {}

CLanguage::~CLanguage()
{
    RemoveInstalled();
    QLocale::setDefault(QLocale::system());
}

QString CLanguage::FromArguments(const QStringList& Arguments)
{
    const QString option = QString::fromLatin1(LanguageOption);
    QString language;
    for (int i = 1; i < Arguments.size(); ++i)
    {
        if (Arguments.at(i).startsWith(option))
            language = Arguments.at(i).mid(option.size());
    }
    return language;
}

QStringList CLanguage::Preferred(const QStringList& Arguments)
{
    const QString given = FromArguments(Arguments);
    if (!given.isEmpty())
        return {given};
    // As gettext does: LANGUAGE is a colon-separated list of languages, most wanted first.
    const QString list = QString::fromLocal8Bit(qgetenv("LANGUAGE"));
    QStringList languages = list.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (!languages.isEmpty())
        return languages;
    return QLocale::system().uiLanguages();
}

QStringList CLanguage::DefaultDirectories()
{
    // The programs run from build/app, build/ctl, ... or from /usr/bin.
    const QString dir = QCoreApplication::applicationDirPath();
    return {QDir::cleanPath(dir + QStringLiteral("/../translations")),
            QDir::cleanPath(dir + QStringLiteral("/../share/limiterconfig/translations"))};
}

QString CLanguage::Normalized(const QString& Language)
{
    QString language = Language.trimmed();
    language = language.left(language.indexOf(QLatin1Char('@')));
    language = language.left(language.indexOf(QLatin1Char('.')));
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (language.isEmpty() || language == QLatin1String("C") || language == QLatin1String("POSIX"))
        return QStringLiteral("en");
    return language;
}

void CLanguage::RemoveInstalled()
{
    if (m_bOwnInstalled)
        QCoreApplication::removeTranslator(&m_Own);
    if (m_bQtInstalled)
        QCoreApplication::removeTranslator(&m_Qt);
    m_bOwnInstalled = false;
    m_bQtInstalled = false;
}

QString CLanguage::Select(const QStringList& Languages)
{
    RemoveInstalled();
    m_strLanguage = QStringLiteral("en");
    for (const QString& wanted : Languages)
    {
        const QString language = Normalized(wanted);
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_")))
            break;
        bool found = false;
        for (const QString& dir : m_Directories)
        {
            // "limiterconfig_de_AT" falls back to "limiterconfig_de".
            if (m_Own.load(QStringLiteral("%1_%2").arg(QLatin1String(Catalog), language), dir))
            {
                found = true;
                break;
            }
        }
        if (!found)
            continue;
        m_strLanguage = language;
        if (m_Qt.load(QStringLiteral("qtbase_") + language,
                      QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
            m_bQtInstalled = QCoreApplication::installTranslator(&m_Qt);
        m_bOwnInstalled = QCoreApplication::installTranslator(&m_Own);
        break;
    }
    // Dates, times and numbers follow the language of the texts: the system's own
    // conventions when it speaks that language (or is the plain C locale under
    // English texts), else the language's.
    const QLocale system = QLocale::system();
    const QLocale chosen(m_strLanguage);
    const bool keepSystem = system.language() == chosen.language() ||
                            (system.language() == QLocale::C && chosen.language() == QLocale::English);
    QLocale::setDefault(keepSystem ? system : chosen);
    // Removing or installing a catalog sends the language change to every widget.
    return m_strLanguage;
}

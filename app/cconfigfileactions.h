#ifndef CCONFIGFILEACTIONS_H
#define CCONFIGFILEACTIONS_H

#include "cconfigfile.h"
#include "cfilecomparison.h"
#include "climiterdocument.h"

#include <QCoreApplication>

class CLimiterLink;
class CWindowServices;
class CSavingRecord;

// The window's Save and Open of a limiter configuration file: the pages
// collect their fields into the document, CConfigFile writes or reads it, the
// pages apply what was loaded; the file dialogs and questions go through the
// window's prompts. Compare reads the connected limiter and lists how it differs
// from a file, as storing the file would leave it; it writes nothing.
class CConfigFileActions
{
    Q_DECLARE_TR_FUNCTIONS(CConfigFileActions)

public:
    CConfigFileActions(CLimiterLink& Link, CWindowServices& Window);
    virtual ~CConfigFileActions() = default;

    void Save();
    void Open();
    void Compare();

    // What the fields hold now, the base a loaded configuration goes over.
    CLimiterDocument CurrentDocument();
    // A loaded configuration into the fields, as Open takes a file: held to
    // the limiter's limits, the adjusted values named, then "Store settings
    // into limiter?" (Question says what was loaded; Ask false: stored at once).
    // Detail and Settles go to the history with the store.
    void Apply(CLimiterDocument Document, const CConfigFile::Loaded& Loaded, const QString& Question,
               bool Ask, const QString& Detail, qint64 Settles = 0);

private:
    QString Filter() const;
    // A file that Open does not take: the status bar and a message say why; nothing changed.
    void Refuse(const QString& Text);
    // Where an opened file came from, as a sentence; empty when it does not say.
    static QString SavedText(const CSavingRecord& Saved);
    // The outcome of Compare, once the limiter was read.
    static void ShowComparison(CWindowServices& Window, const CFileComparison& Comparison,
                               CFileComparison::Result Result, const QString& Name);

    CLimiterLink& m_Link;
    CWindowServices& m_Window;
};

#endif // CCONFIGFILEACTIONS_H

#ifndef CPAGEFACTORY_H
#define CPAGEFACTORY_H

#include <QVector>

class CConfigurationPage;
class CPageHost;

// The window's pages in the order of the tab bar. A new page is one more line here.
class CPageFactory
{
public:
    virtual ~CPageFactory() = default;
    static QVector<CConfigurationPage*> CreatePages(CPageHost& Host);
};

#endif // CPAGEFACTORY_H

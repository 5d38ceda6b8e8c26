#ifndef CPAGEFACTORY_H
#define CPAGEFACTORY_H

#include <QVector>

class CConfigurationPage;
class CLimiterLink;
class CWindowServices;

// The window's pages in the order of the tab bar. A new page is a line here,
// its tab button in forms/mainwindow.ui and that button's click slot in
// MainWindow, which shows the page whose TabButtonName() names the button.
class CPageFactory
{
public:
    virtual ~CPageFactory() = default;
    static QVector<CConfigurationPage*> CreatePages(CLimiterLink& Link, CWindowServices& Services);
};

#endif // CPAGEFACTORY_H

/*
 * Builds the window's pages on one shared link and one set of services, then runs the range guard
 * over each before handing them over.
 */
#include "cpagefactory.h"

#include "cbypasspage.h"
#include "cfieldrangeguard.h"
#include "climitersettingspage.h"
#include "cpeaklimiterpage.h"
#include "cservice2page.h"
#include "cservicepage.h"
#include "ctimeslotpage.h"
#include "cwelcomepage.h"

QVector<CConfigurationPage*> CPageFactory::CreatePages(CLimiterLink& Link, CWindowServices& Services)
{
    // No parent is passed here, so the caller has to give the pages one or delete them itself.
    const QVector<CConfigurationPage*> pages = {
        new CWelcomePage(Link, Services),     new CLimiterSettingsPage(Link, Services),
        new CPeakLimiterPage(Link, Services), new CTimeslotPage(Link, Services),
        new CBypassPage(Link, Services),      new CServicePage(Link, Services),
        new CService2Page(Link, Services),
    };
    // Every number field says its range and passes on only what was typed.
    for (CConfigurationPage* pPage : pages)
        CFieldRangeGuard::GuardAll(pPage);
    return pages;
}

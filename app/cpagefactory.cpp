#include "cpagefactory.h"

#include "cbypasspage.h"
#include "cfieldrangeguard.h"
#include "climitersettingspage.h"
#include "cpeaklimiterpage.h"
#include "cservice2page.h"
#include "cservicepage.h"
#include "ctimeslotpage.h"
#include "cwelcomepage.h"

QVector<CConfigurationPage*> CPageFactory::CreatePages(CPageHost& Host)
{
    const QVector<CConfigurationPage*> pages = {
        new CWelcomePage(Host),  new CLimiterSettingsPage(Host), new CPeakLimiterPage(Host),
        new CTimeslotPage(Host), new CBypassPage(Host),          new CServicePage(Host),
        new CService2Page(Host),
    };
    // Every number field says its range and passes on only what was typed.
    for (CConfigurationPage* pPage : pages)
        CFieldRangeGuard::GuardAll(pPage);
    return pages;
}

#include "cpagefactory.h"

#include "cbypasspage.h"
#include "climitersettingspage.h"
#include "cpeaklimiterpage.h"
#include "cservice2page.h"
#include "cservicepage.h"
#include "ctimeslotpage.h"
#include "cwelcomepage.h"

QVector<CConfigurationPage*> CPageFactory::CreatePages(CPageHost& Host)
{
    return {
        new CWelcomePage(Host),  new CLimiterSettingsPage(Host), new CPeakLimiterPage(Host),
        new CTimeslotPage(Host), new CBypassPage(Host),          new CServicePage(Host),
        new CService2Page(Host),
    };
}

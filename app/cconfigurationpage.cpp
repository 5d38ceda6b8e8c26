/*
 * Gives the window's pages a common base: access to the edited document, reports through the
 * window's services, and default handlers that do nothing or report success, so that a page
 * overrides just what concerns it. CollectAll runs the pages' CollectFields and condenses the
 * results into one index.
 */
#include "cconfigurationpage.h"

#include "cappreplyreport.h"
#include "climiterlink.h"
#include "csysteminfo.h"
#include "cwindowservices.h"

CConfigurationPage::CConfigurationPage(CLimiterLink& Link, CWindowServices& Services, QWidget* pParent)
    : QWidget(pParent), m_Link(Link), m_Services(Services)
{
}

// The document belongs to the link and is shared, so even a const page hands it out for writing,
// and a change made through one page is seen by the others.
CLimiterDocument& CConfigurationPage::Document() const
{
    return m_Link.Limiter().Edited();
}

void CConfigurationPage::ReportSuccess(const QString& Text) const
{
    m_Services.ShowOutcome(Text, false);
}

void CConfigurationPage::ReportFailure(const QString& Text) const
{
    m_Services.ShowOutcome(Text, true);
}

CConfigurationPage::~CConfigurationPage() {}

void CConfigurationPage::ConfigureForModel(const CSystemInfo& Info)
{
    Q_UNUSED(Info);
}

void CConfigurationPage::SetLocked(bool Locked, bool CanUnlock)
{
    Q_UNUSED(Locked);
    Q_UNUSED(CanUnlock);
}

bool CConfigurationPage::ShowRetrieved(const CConnectionRead& Read)
{
    Q_UNUSED(Read);
    return true;
}

void CConfigurationPage::Stored(int Step)
{
    Q_UNUSED(Step);
}

void CConfigurationPage::HandleEvent(const ev_event_t& Event)
{
    Q_UNUSED(Event);
}

void CConfigurationPage::HandleServiceReport(const CAppReplyReport& Report)
{
    Q_UNUSED(Report);
}

void CConfigurationPage::SettingStored(int Index)
{
    Q_UNUSED(Index);
}

// Goes on after a failure, so the remaining pages still reach the document. If two pages fail with
// 3 and 5, the result is 3; -1 means no failure, so a page that returns false must set its index.
int CConfigurationPage::CollectAll(const QVector<CConfigurationPage*>& Pages)
{
    int firstInvalid = -1;
    for (CConfigurationPage* pPage : Pages)
    {
        int invalid = -1;
        if (!pPage->CollectFields(&invalid) && firstInvalid < 0)
            firstInvalid = invalid;
    }
    return firstInvalid;
}

bool CConfigurationPage::CollectFields(int* pInvalidBypass)
{
    Q_UNUSED(pInvalidBypass);
    return true;
}

void CConfigurationPage::ApplyFields(const CConfigFile::Loaded& Groups)
{
    Q_UNUSED(Groups);
}

void CConfigurationPage::ClearOnDisconnect() {}

void CConfigurationPage::ResumeKeptEdits() {}

void CConfigurationPage::ClockTick() {}

void CConfigurationPage::Retranslate() {}

// The signal is sent only on a change, and after the flag is set.
void CConfigurationPage::SetUnstoredEdits(bool Edited)
{
    if (Edited == m_bUnstoredEdits)
        return;
    m_bUnstoredEdits = Edited;
    emit sig_UnstoredEditsChanged(Edited);
}

/*
 * Shows and edits the limiter's bypass entries and marks the current one. A connection read
 * reaches the editors through ShowRetrieved, while later events only change which entry is marked.
 * CollectFields gathers the editors into the document that the pages share, and ApplyFields fills
 * them from it after a configuration was loaded. The format of the last calendar read is
 * remembered, because it decides whether a loaded file's times are shown.
 */
#include "cbypasspage.h"

#include "climiterdocument.h"

#include "calinfo.h"
#include "cbypasswidget.h"
#include "cconnectionread.h"
#include "climiterlink.h"
#include "climitermodel.h"
#include "climitertransfer.h"
#include "csysteminfo.h"
#include "cwindowservices.h"
#include "ui_bypasspage.h"

#include <QtDebug>

CBypassPage::CBypassPage(CLimiterLink& Link, CWindowServices& Services, QWidget* pParent)
    : CConfigurationPage(Link, Services, pParent), ui(new Ui::CBypassPage)
{
    ui->setupUi(this);
    ui->scrollAreaBypasses->FixBackgroundcolorScrollArea();
    ApplyCaptions();
    // Stays in front until ConfigureForModel picks the page that fits the model.
    ui->stackedWidgetBypass->setCurrentWidget(ui->pageBypassBeingRetrieved);
    // Needs setupUi first: the editors become children of its scroll area and go into its layout.
    CreateBypassWidgets();
}

CBypassPage::~CBypassPage() {}

void CBypassPage::CreateBypassWidgets()
{
    ui->BypassesLayout->setSpacing(0);
    for (int i = 0; i < CBypassCalendar::Count; ++i)
    {
        // Entries 1 to 5 in the left column, 6 to 10 in the right one.
        m_pBypassWidgets[i] = new CBypassWidget(ui->scrollAreaWidgetBypasses, i);
        m_pBypassWidgets[i]->setObjectName(QStringLiteral("bypassWidget%1").arg(i + 1));
        // Row, then column: index 7, the eighth entry, goes to row 2 of column 1.
        ui->BypassesLayout->addWidget(m_pBypassWidgets[i], i % 5, i / 5);
    }
}

void CBypassPage::ApplyCaptions()
{
    ui->pushButtonStoreBypasses->setText(tr("&Store settings"));
}

void CBypassPage::Retranslate()
{
    // The generated texts would replace what the limiter reported.
    ui->retranslateUi(this);
    // The kept function runs again and gives the text in the new language; it is empty until a
    // first text was shown.
    if (m_CurrentBypassText)
        ui->labelCurrentBypass->setText(m_CurrentBypassText());
    ApplyCaptions();
}

// The function outlives this call, so it must capture its values by copy, as ShowCurrentBypass
// does with the index.
void CBypassPage::ShowCurrentBypassText(const std::function<QString()>& Text)
{
    m_CurrentBypassText = Text;
    ui->labelCurrentBypass->setText(Text());
}

CBypassWidget* CBypassPage::Editor(int Index) const
{
    return CBypassCalendar::IsValidIndex(Index) ? m_pBypassWidgets[Index] : nullptr;
}

bool CBypassPage::Entries(CBypassCalendar& Calendar, int* pInvalid) const
{
    CBypassCalendar calendar;
    // The first editor speaks for all, since SetEntries and ShowRetrieved pass one format to every
    // editor.
    calendar.SetWithTime(m_pBypassWidgets[0]->WithTime());
    for (int i = 0; i < CBypassCalendar::Count; ++i)
    {
        CBypassEntry entry;
        if (!m_pBypassWidgets[i]->GetEntry(entry))
        {
            if (pInvalid)
                *pInvalid = i;
            return false;
        }
        calendar.SetEntry(i, entry);
    }
    // Assigned only once each entry has proved valid, so on failure the caller's calendar stays as
    // it was.
    Calendar = calendar;
    return true;
}

void CBypassPage::SetEntries(const CBypassCalendar& Calendar)
{
    for (int i = 0; i < CBypassCalendar::Count; ++i)
        m_pBypassWidgets[i]->SetEntry(Calendar.Entry(i), Calendar.WithTime());
}

void CBypassPage::ConfigureForModel(const CSystemInfo& Info)
{
    ui->stackedWidgetBypass->setCurrentWidget(
        CLimiterModel::HasCalendar(Info.Model()) ? ui->pageBypass : ui->pageBypassNotSupported);
}

void CBypassPage::SetLocked(bool Locked, bool CanUnlock)
{
    Q_UNUSED(CanUnlock);
    ui->scrollAreaWidgetBypasses->setEnabled(!Locked);
    ui->pushButtonStoreBypasses->setEnabled(!Locked);
}

QVector<uint8_t> CBypassPage::EventCodes() const
{
    return {EV_BP_CURRENT};
}

void CBypassPage::HandleEvent(const ev_event_t& Event)
{
    if (Event.code == EV_BP_CURRENT)
        ShowCurrentBypass(Event.data);
}

// The old frame is cleared first, so at most one editor is framed. Index 0 is shown as "1"; an
// index outside the calendar is shown as "None".
void CBypassPage::ShowCurrentBypass(int Index)
{
    for (CBypassWidget* pWidget : m_pBypassWidgets)
        pWidget->SetHighlighted(false);
    if (!CBypassCalendar::IsValidIndex(Index))
    {
        ShowCurrentBypassText([]() { return tr("None"); });
        return;
    }
    ShowCurrentBypassText([Index]() { return QString::number(Index + 1); });
    m_pBypassWidgets[Index]->SetHighlighted(true);
}

// A model without a calendar counts as success, as there is nothing to read and so nothing to
// retry.
bool CBypassPage::ShowRetrieved(const CConnectionRead& Read)
{
    if (!CLimiterModel::HasCalendar(Link().Model()))
    {
        ShowCurrentBypassText([]() { return tr("Bypasses are not supported by this Limiter model."); });
        ui->labelCurrentBypass->setStyleSheet(QStringLiteral("color: palette(window-text); font: bold;"));
        return true;
    }
    // Takes back the bold style that a model without a calendar may have left behind.
    ui->labelCurrentBypass->setStyleSheet(QString());

    const cal_info_t& info = Read.m_BypassInfo;
    if (Read.Failed() == CConnectionRead::StageBypasses)
    {
        // If another step than the calendar's failed, the current entry is still shown, though the
        // editors are not refilled.
        if (Read.m_nFailedStep != CLimiterTransfer::StepCalendar)
            ShowCurrentBypass(info.currentBypass);
        return RetrieveFailed(Read);
    }
    ShowCurrentBypass(info.currentBypass);
    m_bDateOnlyRead = !info.FullBypassFormat();
    for (int i = 0; i < CBypassCalendar::Count; ++i)
        m_pBypassWidgets[i]->SetEntry(Read.m_Bypasses[i], info.FullBypassFormat());
    // After a success the same failure counts as new and is logged again.
    m_strLoggedFailure.clear();
    return true;
}

bool CBypassPage::RetrieveFailed(const CConnectionRead& Read)
{
    // The connection sequence retries every few seconds: the reason reaches the log once.
    const QString& why = Read.m_strError;
    if (why != m_strLoggedFailure)
        qInfo().noquote() << "Reading the bypass calendar failed:" << why;
    m_strLoggedFailure = why;
    ReportFailure(Read.m_strMessage);
    return false;
}

// Stores the settings of the whole window, not just the bypasses.
void CBypassPage::on_pushButtonStoreBypasses_clicked()
{
    Services().StoreAllSettings();
}

// Either every entry reaches the document or none does: with an invalid editor it keeps the
// bypasses it had.
bool CBypassPage::CollectFields(int* pInvalidBypass)
{
    CBypassCalendar calendar;
    if (!Entries(calendar, pInvalidBypass))
        return false;
    for (int i = 0; i < CBypassCalendar::Count; ++i)
        Document().m_Bypasses[i] = calendar.Entry(i);
    return true;
}

void CBypassPage::ApplyFields(const CConfigFile::Loaded& Groups)
{
    if (!Groups.calendar)
        return;
    // The file's times are shown and checked, unless the connected limiter
    // keeps dates only.
    CBypassCalendar calendar;
    calendar.SetWithTime(!(Link().IsConnected() && m_bDateOnlyRead));
    // The document must already hold the loaded entries; CConfigFileActions::Apply sees to that
    // before it calls the pages.
    for (int i = 0; i < CBypassCalendar::Count; ++i)
        calendar.SetEntry(i, Document().m_Bypasses[i]);
    SetEntries(calendar);
}

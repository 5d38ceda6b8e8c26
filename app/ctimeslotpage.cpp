/*
 * Connects the week editor, which holds the working copy of the timeslot table, with the limiter
 * and the document. A connection read fills the editor through ShowRetrieved, while live events
 * move its current-slot marker and clock time. CollectFields copies the table into the document
 * and ApplyFields takes it back from there. The page itself keeps only the last clock time, the
 * way to rebuild the current-timeslot text, and what was already logged.
 */
#include "ctimeslotpage.h"

#include "climiterdocument.h"

#include "calinfo.h"
#include "cconnectionread.h"
#include "climiterlink.h"
#include "climitermodel.h"
#include "climitertransfer.h"
#include "csysteminfo.h"
#include "ctimeslotswidget.h"
#include "cwindowservices.h"
#include "ui_timeslotpage.h"

#include <QLocale>
#include <QtDebug>

CTimeslotPage::CTimeslotPage(CLimiterLink& Link, CWindowServices& Services, QWidget* pParent)
    : CConfigurationPage(Link, Services, pParent), ui(new Ui::CTimeslotPage)
{
    ui->setupUi(this);
    ApplyCaptions();
    // Stays in view until ConfigureForModel picks a page by the connected model.
    ui->stackedWidgetTimeslot->setCurrentWidget(ui->pageTimeslotBeingRetrieved);
    connect(ui->widgetTimeslotsWidget, &CTimeslotsWidget::sig_DayNameClicked, this,
            &CTimeslotPage::slot_ShowCloneFromTimeslotContextMenu);
}

CTimeslotPage::~CTimeslotPage() {}

// Has to run after setupUi() and retranslateUi(), since those write the form's own texts.
void CTimeslotPage::ApplyCaptions()
{
    ui->pushButtonStoreTimeslots->setText(tr("&Store settings"));
}

void CTimeslotPage::Retranslate()
{
    // The generated texts would replace what the limiter reported.
    ui->retranslateUi(this);
    // Empty until a timeslot text was first shown; calling an empty std::function would throw.
    if (m_CurrentTimeslotText)
        ui->labelCurrentTimeslot->setText(m_CurrentTimeslotText());
    ApplyCaptions();
}

// Keeps the function rather than its result, so tr() runs again in the new language when
// Retranslate calls it.
void CTimeslotPage::ShowCurrentTimeslotText(const std::function<QString()>& Text)
{
    m_CurrentTimeslotText = Text;
    ui->labelCurrentTimeslot->setText(Text());
}

CTimeslotsWidget* CTimeslotPage::Editor() const
{
    return ui->widgetTimeslotsWidget;
}

CTimeslotTable CTimeslotPage::Table() const
{
    return ui->widgetTimeslotsWidget->Table();
}

void CTimeslotPage::SetTable(const CTimeslotTable& Table)
{
    ui->widgetTimeslotsWidget->SetTable(Table);
}

void CTimeslotPage::ConfigureForModel(const CSystemInfo& Info)
{
    ui->stackedWidgetTimeslot->setCurrentWidget(
        CLimiterModel::HasCalendar(Info.Model()) ? ui->pageTimeslot : ui->pageTimeslotNotSupported);
}

void CTimeslotPage::SetLocked(bool Locked, bool CanUnlock)
{
    Q_UNUSED(CanUnlock);
    ui->scrollAreaWidgetTimeslots->setEnabled(!Locked);
    ui->pushButtonStoreTimeslots->setEnabled(!Locked);
}

QVector<uint8_t> CTimeslotPage::EventCodes() const
{
    return {EV_TS_CURRENT, EV_CLK_TIME, EV_CLK_COLON};
}

void CTimeslotPage::HandleEvent(const ev_event_t& Event)
{
    switch (Event.code)
    {
    case EV_TS_CURRENT:
        ShowCurrentTimeslot(Event.DataHigh(), Event.DataLow());
        break;
    case EV_CLK_TIME:
        m_nDeviceTime = Event.data;
        // Tells a received midnight (0) from no time at all, so a colon event that comes first
        // moves nothing.
        m_bDeviceTime = true;
        Q_FALLTHROUGH();
    case EV_CLK_COLON:
    {
        // Both clock events hand the stored time to the marker, so a current
        // slot reported between two time events moves it at once.
        const int hours = m_nDeviceTime / 100, minutes = m_nDeviceTime % 100;
        if (m_bDeviceTime && hours <= 23 && minutes <= 59) // a time the clock cannot show moves nothing
            ui->widgetTimeslotsWidget->SetDeviceTime(hours * 60 + minutes);
        break;
    }
    default:
        break;
    }
}

void CTimeslotPage::ClearOnDisconnect()
{
    ui->widgetTimeslotsWidget->ClearCurrentSlot();
    // The old time must not be used after a reconnect: colon events do nothing until a new
    // EV_CLK_TIME arrives.
    m_bDeviceTime = false;
}

// Day counts from 0 to 6 and Slot from 0, so slot 1 is shown as "slot 2". A bad slot turns the day
// into 0xFF, which fails the range test below and also reaches the editor as the day.
void CTimeslotPage::ShowCurrentTimeslot(int Day, int Slot)
{
    // A slot the table does not have names no timeslot either.
    if (Slot < 0 || Slot >= CTimeslotTable::SlotsPerDay)
        Day = 0xFF;
    if (Day < 0 || Day > 6)
        ShowCurrentTimeslotText([]() { return tr("Unknown"); });
    else
        ShowCurrentTimeslotText(
            [Day, Slot]() { return tr("%1, slot %2").arg(CTimeslotTable::DayName(Day)).arg(Slot + 1); });
    ui->widgetTimeslotsWidget->SetCurrentSlot(Day, Slot);
}

bool CTimeslotPage::ShowRetrieved(const CConnectionRead& Read)
{
    if (!CLimiterModel::HasCalendar(Link().Model()))
    {
        ShowCurrentTimeslotText([]() { return tr("Timeslots are not supported by this Limiter model."); });
        ui->labelCurrentTimeslot->setStyleSheet(QStringLiteral("color: palette(window-text); font: bold;"));
        // A model without a calendar is a normal outcome, not a failed read.
        return true;
    }
    // Takes back the bold style that an earlier model without a calendar may have left.
    ui->labelCurrentTimeslot->setStyleSheet(QString());

    const cal_info_t& info = Read.m_TimeslotInfo;
    if (Read.Failed() == CConnectionRead::StageTimeslots)
    {
        // The current timeslot is shown once the calendar information was read.
        if (Read.m_nFailedStep != CLimiterTransfer::StepCalendar)
            ShowCurrentTimeslot(info.currentDay, info.currentSlot);
        return RetrieveFailed(Read);
    }
    ShowCurrentTimeslot(info.currentDay, info.currentSlot);
    for (int d = 0; d < CTimeslotTable::Days; ++d)
    {
        // A start or level the editor cannot hold is taken clamped, as the
        // limiter's own table is what it is; the log says which one.
        const QString& problem = Read.m_DayProblems[d];
        // One flag per day: a day that stays bad over several reads is logged once, and again only
        // after a read in which it was good.
        if (!problem.isEmpty() && !m_bLoggedBadDay[d])
            qInfo().noquote() << "Timeslot table from the limiter:" << problem << "(taken clamped)";
        m_bLoggedBadDay[d] = !problem.isEmpty();
    }
    SetTable(Read.m_Timeslots);
    // After a success, the same failure counts as new and is logged again.
    m_strLoggedFailure.clear();
    return true;
}

// Only the log entry is held back on repeats; ReportFailure still runs for each failed read.
bool CTimeslotPage::RetrieveFailed(const CConnectionRead& Read)
{
    // The connection sequence retries every few seconds: the reason reaches the log once.
    const QString& why = Read.m_strError;
    if (why != m_strLoggedFailure)
        qInfo().noquote() << "Reading the timeslot table failed:" << why;
    m_strLoggedFailure = why;
    ReportFailure(Read.m_strMessage);
    return false;
}

void CTimeslotPage::slot_ShowCloneFromTimeslotContextMenu(int DestDay, QPoint MousePos)
{
    ui->widgetTimeslotsWidget->ShowCloneFromMenu(DestDay, MousePos, Services().DialogParent());
}

void CTimeslotPage::on_pushButtonStoreTimeslots_clicked()
{
    Services().StoreAllSettings();
}

bool CTimeslotPage::CollectFields(int* pInvalidBypass)
{
    Q_UNUSED(pInvalidBypass);
    // Takes the table as the editor holds it; nothing is checked here, so this step cannot fail.
    Document().m_Timeslots = Table();
    return true;
}

void CTimeslotPage::ApplyFields(const CConfigFile::Loaded& Groups)
{
    // A file without the calendar group leaves the week in the editor as it is.
    if (Groups.calendar)
        SetTable(Document().m_Timeslots);
}

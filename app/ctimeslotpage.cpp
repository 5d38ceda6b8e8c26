#include "ctimeslotpage.h"

#include "climiterdocument.h"

#include "calinfo.h"
#include "cappdatahandler.h"
#include "climitermodel.h"
#include "cpagehost.h"
#include "csysteminfo.h"
#include "ctimeslotswidget.h"
#include "ui_timeslotpage.h"

#include <QLocale>
#include <QtDebug>

CTimeslotPage::CTimeslotPage(CPageHost& Host, QWidget* pParent)
    : CConfigurationPage(Host, pParent), m_ui(new Ui::CTimeslotPage)
{
    m_ui->setupUi(this);
    ApplyCaptions();
    m_ui->stackedWidgetTimeslot->setCurrentWidget(m_ui->pageTimeslotBeingRetrieved);
    connect(m_ui->widgetTimeslotsWidget, &CTimeslotsWidget::sig_DayNameClicked, this,
            &CTimeslotPage::slot_ShowCloneFromTimeslotContextMenu);
}

CTimeslotPage::~CTimeslotPage() {}

void CTimeslotPage::ApplyCaptions()
{
    m_ui->pushButtonStoreTimeslots->setText(tr("&Store settings"));
}

void CTimeslotPage::Retranslate()
{
    // The generated texts would replace what the limiter reported.
    m_ui->retranslateUi(this);
    if (m_CurrentTimeslotText)
        m_ui->labelCurrentTimeslot->setText(m_CurrentTimeslotText());
    ApplyCaptions();
}

void CTimeslotPage::ShowCurrentTimeslotText(const std::function<QString()>& Text)
{
    m_CurrentTimeslotText = Text;
    m_ui->labelCurrentTimeslot->setText(Text());
}

CTimeslotsWidget* CTimeslotPage::Editor() const
{
    return m_ui->widgetTimeslotsWidget;
}

CTimeslotTable CTimeslotPage::Table() const
{
    return m_ui->widgetTimeslotsWidget->Table();
}

void CTimeslotPage::SetTable(const CTimeslotTable& Table)
{
    m_ui->widgetTimeslotsWidget->SetTable(Table);
}

void CTimeslotPage::ConfigureForModel(const CSystemInfo& Info)
{
    m_ui->stackedWidgetTimeslot->setCurrentWidget(
        CLimiterModel::HasCalendar(Info.Model()) ? m_ui->pageTimeslot : m_ui->pageTimeslotNotSupported);
}

void CTimeslotPage::SetLocked(bool Locked, bool CanUnlock)
{
    Q_UNUSED(CanUnlock);
    m_ui->scrollAreaWidgetTimeslots->setEnabled(!Locked);
    m_ui->pushButtonStoreTimeslots->setEnabled(!Locked);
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
        m_bDeviceTime = true;
        Q_FALLTHROUGH();
    case EV_CLK_COLON:
    {
        // Both clock events hand the stored time to the marker, so a current
        // slot reported between two time events moves it at once.
        const int hours = m_nDeviceTime / 100, minutes = m_nDeviceTime % 100;
        if (m_bDeviceTime && hours <= 23 && minutes <= 59) // a time the clock cannot show moves nothing
            m_ui->widgetTimeslotsWidget->SetDeviceTime(hours * 60 + minutes);
        break;
    }
    default:
        break;
    }
}

void CTimeslotPage::ClearOnDisconnect()
{
    m_ui->widgetTimeslotsWidget->ClearCurrentSlot();
    m_bDeviceTime = false;
}

void CTimeslotPage::ShowCurrentTimeslot(int Day, int Slot)
{
    // A slot the table does not have names no timeslot either.
    if (Slot < 0 || Slot >= CTimeslotTable::SlotsPerDay)
        Day = 0xFF;
    if (Day < 0 || Day > 6)
        ShowCurrentTimeslotText([this]() { return tr("Unknown"); });
    else
        ShowCurrentTimeslotText(
            [this, Day, Slot]()
            { return tr("%1, slot %2").arg(CTimeslotTable::DayName(Day)).arg(Slot + 1); });
    m_ui->widgetTimeslotsWidget->SetCurrentSlot(Day, Slot);
}

bool CTimeslotPage::RetrieveTimeslots()
{
    if (!Host().IsConnected())
        return false;
    if (!CLimiterModel::HasCalendar(Host().Model()))
    {
        ShowCurrentTimeslotText([this]()
                                { return tr("Timeslots are not supported by this Limiter model."); });
        m_ui->labelCurrentTimeslot->setStyleSheet(QStringLiteral("color: black;font:bold;"));
        return true;
    }
    m_ui->labelCurrentTimeslot->setStyleSheet(QString());

    CAppDataHandler& handler = Host().Handler();
    cal_info_t info;
    if (!handler.GetCalendarInfo(info))
        return RetrieveFailed(QStringLiteral("calendar information: %1").arg(handler.LastError()));
    if (!info.TimeslotsUsable())
        return RetrieveFailed(
            QStringLiteral("a timeslot table of %1 days with %2 slots per day is not supported")
                .arg(info.days)
                .arg(info.slotsPerDay));
    ShowCurrentTimeslot(info.currentDay, info.currentSlot);

    CTimeslotsWidget* editor = m_ui->widgetTimeslotsWidget;
    for (int d = 0; d < CTimeslotTable::Days; ++d)
    {
        uint8_t bytes[cal_info_t::DayBytes] = {};
        if (!handler.GetTimeslotDay(static_cast<uint8_t>(d), bytes))
            return RetrieveFailed(QStringLiteral("timeslot day %1: %2").arg(d).arg(handler.LastError()));
        // A start or level the editor cannot hold is taken clamped, as the
        // limiter's own table is what it is; the log says which one.
        CTimeslotTable check;
        QString error;
        if (!check.DayFromBytes(d, bytes, &error))
        {
            if (!m_bLoggedBadDay[d])
                qInfo().noquote() << "Timeslot table from the limiter:" << error << "(taken clamped)";
            m_bLoggedBadDay[d] = true;
        }
        else
        {
            m_bLoggedBadDay[d] = false;
        }
        for (int s = 0; s < CTimeslotTable::SlotsPerDay; ++s)
            editor->SetSlot(d, s, cal_info_t::DecodeSlotStart(bytes[s * 3], bytes[s * 3 + 1]),
                            bytes[s * 3 + 2]);
    }
    m_strLoggedFailure.clear();
    return true;
}

bool CTimeslotPage::RetrieveFailed(const QString& Why)
{
    // The connection sequence retries every few seconds: the reason reaches the log once.
    if (Why != m_strLoggedFailure)
        qInfo().noquote() << "Reading the timeslot table failed:" << Why;
    m_strLoggedFailure = Why;
    Host().ReportFailure(tr("Failed to retrieve timeslot settings."));
    return false;
}

bool CTimeslotPage::StoreTimeslots()
{
    if (!Host().IsConnected())
        return false;
    CAppDataHandler& handler = Host().Handler();
    cal_info_t info;
    if (!handler.GetCalendarInfo(info) || !info.TimeslotsUsable())
    {
        qInfo().noquote() << "Storing the timeslot table:"
                          << (info.TimeslotsUsable()
                                  ? handler.LastError()
                                  : QStringLiteral("%1 days with %2 slots per day are not supported")
                                        .arg(info.days)
                                        .arg(info.slotsPerDay));
        Host().ReportFailure(tr("Failed to set timeslots."));
        return false;
    }
    const CTimeslotTable table = Table();
    for (int d = 0; d < CTimeslotTable::Days; ++d)
    {
        uint8_t bytes[cal_info_t::DayBytes] = {};
        for (int s = 0; s < CTimeslotTable::SlotsPerDay; ++s)
        {
            const timeslot_t slot = table.Slot(d, s);
            cal_info_t::EncodeSlotStart(slot.nStart, bytes[s * 3], bytes[s * 3 + 1]);
            bytes[s * 3 + 2] = slot.nLevel;
        }
        if (!handler.SetTimeslotDay(static_cast<uint8_t>(d), bytes))
        {
            qInfo().noquote() << "Timeslot day" << d << "not transferred:" << handler.LastError();
            Host().ReportFailure(tr("Failed to transfer timeslot data."));
            return false;
        }
    }
    if (!handler.CommitTimeslots())
    {
        Host().ReportFailure(tr("Failed to store timeslot data."));
        return false;
    }
    Host().ReportSuccess(tr("Timeslots programmed succesfully."));
    return true;
}

void CTimeslotPage::slot_ShowCloneFromTimeslotContextMenu(int DestDay, QPoint MousePos)
{
    m_ui->widgetTimeslotsWidget->ShowCloneFromMenu(DestDay, MousePos, Host().DialogParent());
}

void CTimeslotPage::on_pushButtonStoreTimeslots_clicked()
{
    Host().StoreAllSettings();
}

bool CTimeslotPage::CollectFields(int* pInvalidBypass)
{
    Q_UNUSED(pInvalidBypass);
    Host().Document().m_Timeslots = Table();
    return true;
}

void CTimeslotPage::ApplyFields(const CConfigFile::Loaded& Groups)
{
    if (Groups.calendar)
        SetTable(Host().Document().m_Timeslots);
}

/*
 * Turns a few event codes into text lines and keeps the newest of them in a list. EventCodes names
 * the codes the page wants, HandleEvent drops them outside debug mode, and EventLine does the
 * formatting without touching the page.
 */
#include "cservice2page.h"

#include "climiterlink.h"
#include "cwindowservices.h"
#include "ui_service2page.h"

CService2Page::CService2Page(CLimiterLink& Link, CWindowServices& Services, QWidget* pParent)
    : CConfigurationPage(Link, Services, pParent), ui(new Ui::CService2Page)
{
    ui->setupUi(this);
}

// Defined where the Ui class is complete, which the unique_ptr needs to delete it.
CService2Page::~CService2Page() {}

void CService2Page::Retranslate()
{
    ui->retranslateUi(this);
}

// Goes together with the cases of EventLine: a code listed here without a case there gives an
// empty line and is dropped.
QVector<uint8_t> CService2Page::EventCodes() const
{
    return {EV_AI_INVERTED_LINES_DETECTOR, EV_MIC_MICDETECTOR,    EV_MIC_MICTYPE,
            EV_CLK_DST_PERIOD_START,       EV_CLK_DST_PERIOD_END, EV_CLK_SUMMERTIME,
            EV_CLK_DST_PERIOD_TRANSITION};
}

QString CService2Page::EventLine(const ev_event_t& Event)
{
    const unsigned data = Event.data;
    switch (Event.code)
    {
    case EV_AI_INVERTED_LINES_DETECTOR:
    {
        QString line = QString::asprintf("EV_AI_INVERTED_LINES_DETECTOR\tdata:%u (0x%04X)", data, data);
        // The two exact values are compared before the change bit, so a value equal to one of them
        // gets its own text whatever its bits are.
        if (Event.data == EV_INVERTED_TEST_BEGINS)
            line += QStringLiteral(" (enough signal, test will begin shortly...)");
        else if (Event.data == EV_INVERTED_NOT_ENOUGH_SIGNAL)
            line += QStringLiteral(" (not enough signal to test!)");
        else if (Event.data & EV_INVERTED_CHANGE_BIT)
            line += QStringLiteral(" (change detected!!)");
        return line;
    }
    case EV_MIC_MICDETECTOR:
        return QString::asprintf("EV_MIC_MICDETECTOR\tdata:%u (0x%04X)", data, data);
    case EV_MIC_MICTYPE:
        return QString::asprintf("EV_MIC_MICTYPE\tdata:%u (0x%04X)", data, data);
    case EV_CLK_DST_PERIOD_START:
        return QString::asprintf("EV_CLK_DST_PERIOD_START\tdata:%u (0x%04X) %d-%d", data, data,
                                 Event.DataLow(), Event.DataHigh());
    case EV_CLK_DST_PERIOD_END:
        return QString::asprintf("EV_CLK_DST_PERIOD_END\tdata:%u (0x%04X) %d-%d", data, data, Event.DataLow(),
                                 Event.DataHigh());
    case EV_CLK_SUMMERTIME:
        return QString::asprintf("EV_CLK_SUMMERTIME\tdata:%u (0x%04X)", data, data);
    case EV_CLK_DST_PERIOD_TRANSITION:
        return QString::asprintf("EV_CLK_DST_PERIOD_TRANSITION\tdata:%u (0x%04X)", data, data);
    default:
        return QString();
    }
}

void CService2Page::HandleEvent(const ev_event_t& Event)
{
    if (!Services().IsDebug())
        return;
    const QString line = EventLine(Event);
    if (line.isEmpty())
        return;
    QListWidget* pList = ui->listWidgetDebug2Events;
    // Makes room before adding: at 10000 lines the oldest goes and the new one brings the count
    // back to 10000. takeItem hands over ownership, so the item must be deleted here.
    while (pList->count() >= EventListLines)
        delete pList->takeItem(0);
    pList->addItem(line);
}

void CService2Page::on_pushButton_clicked()
{
    ui->listWidgetDebug2Events->clear();
}

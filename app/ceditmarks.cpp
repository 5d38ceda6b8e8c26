#include "ceditmarks.h"

#include "cbypasswidget.h"
#include "cconfigurationpage.h"
#include "ctimeslotswidget.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace
{
// Check boxes that only unlock other fields for editing hold no value of the limiter.
bool HoldsValue(const QAbstractButton* pButton)
{
    return pButton->isCheckable() && !pButton->objectName().endsWith(QLatin1String("AdjustControls"));
}
} // namespace

CEditMarks::CEditMarks(QWidget* pWindow) : QObject(pWindow), m_pWindow(pWindow) {}

CEditMarks::~CEditMarks() {}

QString CEditMarks::Mark()
{
    return QStringLiteral(" *");
}

void CEditMarks::AddPage(CConfigurationPage* pPage)
{
    // Only what a store writes can be left unstored: the pages with a store button.
    bool stores = false;
    for (const QPushButton* pButton : pPage->findChildren<QPushButton*>())
        stores = stores || pButton->objectName().startsWith(QLatin1String("pushButtonStore"));
    if (!stores)
        return;
    Watched page;
    page.pPage = pPage;
    page.pTab = m_pWindow->findChild<QToolButton*>(pPage->TabButtonName());
    page.baseline = FieldState(pPage);
    m_Pages << page;
    // A language change sets the generated caption again: the mark is put back after it.
    if (page.pTab)
        page.pTab->installEventFilter(this);
    connect(pPage, &CConfigurationPage::sig_UnstoredEditsChanged, this,
            [this, pPage]()
            {
                if (const Watched* p = Find(pPage))
                    ShowMark(*p);
            });
    WatchFields(pPage);
}

void CEditMarks::WatchFields(CConfigurationPage* pPage)
{
    const auto compare = [this, pPage]() { Compare(pPage); };
    for (CTimeslotsWidget* pEditor : pPage->findChildren<CTimeslotsWidget*>())
        connect(pEditor, &CTimeslotsWidget::sig_TableEdited, this, compare);
    for (CBypassWidget* pEditor : pPage->findChildren<CBypassWidget*>())
        connect(pEditor, &CBypassWidget::sig_Edited, this, compare);
    for (QSpinBox* pField : pPage->findChildren<QSpinBox*>())
        connect(pField, QOverload<int>::of(&QSpinBox::valueChanged), this, compare);
    for (QDoubleSpinBox* pField : pPage->findChildren<QDoubleSpinBox*>())
        connect(pField, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, compare);
    for (QDateTimeEdit* pField : pPage->findChildren<QDateTimeEdit*>())
        connect(pField, &QDateTimeEdit::dateTimeChanged, this, compare);
    for (QComboBox* pField : pPage->findChildren<QComboBox*>())
        connect(pField, QOverload<int>::of(&QComboBox::currentIndexChanged), this, compare);
    for (QAbstractButton* pField : pPage->findChildren<QAbstractButton*>())
    {
        if (HoldsValue(pField))
            connect(pField, &QAbstractButton::toggled, this, compare);
    }
    for (QGroupBox* pField : pPage->findChildren<QGroupBox*>())
    {
        if (pField->isCheckable())
            connect(pField, &QGroupBox::toggled, this, compare);
    }
}

CEditMarks::Watched* CEditMarks::Find(const QObject* pObject)
{
    for (Watched& page : m_Pages)
    {
        if (page.pPage == pObject || page.pTab == pObject)
            return &page;
    }
    return nullptr;
}

QString CEditMarks::FieldState(const CConfigurationPage* pPage)
{
    QString state;
    for (const CTimeslotsWidget* pEditor : pPage->findChildren<CTimeslotsWidget*>())
    {
        const CTimeslotTable& table = pEditor->Table();
        for (int day = 0; day < CTimeslotTable::Days; ++day)
        {
            for (int slot = 0; slot < CTimeslotTable::SlotsPerDay; ++slot)
            {
                const timeslot_t t = table.Slot(day, slot);
                state += QStringLiteral("%1/%2 ").arg(t.nStart).arg(t.nLevel);
            }
        }
    }
    for (const QSpinBox* pField : pPage->findChildren<QSpinBox*>())
        state += QString::number(pField->value()) + QLatin1Char(';');
    for (const QDoubleSpinBox* pField : pPage->findChildren<QDoubleSpinBox*>())
        state += QString::number(pField->value()) + QLatin1Char(';');
    for (const QDateTimeEdit* pField : pPage->findChildren<QDateTimeEdit*>())
        state += pField->dateTime().toString(Qt::ISODate) + QLatin1Char(';');
    for (const QComboBox* pField : pPage->findChildren<QComboBox*>())
        state += QString::number(pField->currentIndex()) + QLatin1Char(';');
    for (const QAbstractButton* pField : pPage->findChildren<QAbstractButton*>())
    {
        if (HoldsValue(pField))
            state += QLatin1Char(pField->isChecked() ? '1' : '0');
    }
    for (const QGroupBox* pField : pPage->findChildren<QGroupBox*>())
    {
        if (pField->isCheckable())
            state += QLatin1Char(pField->isChecked() ? '1' : '0');
    }
    return state;
}

void CEditMarks::Compare(CConfigurationPage* pPage)
{
    if (m_bPaused)
        return;
    if (const Watched* p = Find(pPage))
        pPage->SetUnstoredEdits(FieldState(pPage) != p->baseline);
}

void CEditMarks::Pause()
{
    m_bPaused = true;
}

void CEditMarks::Resume()
{
    m_bPaused = false;
    for (Watched& page : m_Pages)
        Compare(page.pPage);
}

void CEditMarks::SetInStep()
{
    m_bPaused = false;
    for (Watched& page : m_Pages)
    {
        page.baseline = FieldState(page.pPage);
        page.pPage->SetUnstoredEdits(false);
    }
}

bool CEditMarks::HasUnstoredEdits() const
{
    for (const Watched& page : m_Pages)
    {
        if (page.pPage->HasUnstoredEdits())
            return true;
    }
    return false;
}

QStringList CEditMarks::EditedPageNames() const
{
    QStringList names;
    for (const Watched& page : m_Pages)
    {
        if (!page.pPage->HasUnstoredEdits() || !page.pTab)
            continue;
        QString caption = page.pTab->text();
        if (caption.endsWith(Mark()))
            caption.chop(Mark().size());
        names << caption.simplified().remove(QLatin1Char('&'));
    }
    return names;
}

void CEditMarks::ShowMark(const Watched& Page)
{
    if (!Page.pTab)
        return;
    QString caption = Page.pTab->text();
    const bool marked = caption.endsWith(Mark());
    if (marked == Page.pPage->HasUnstoredEdits())
        return;
    if (marked)
        caption.chop(Mark().size());
    else
        caption += Mark();
    Page.pTab->setText(caption);
}

bool CEditMarks::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange)
    {
        if (const Watched* p = Find(pWatched))
            ShowMark(*p);
    }
    return QObject::eventFilter(pWatched, pEvent);
}

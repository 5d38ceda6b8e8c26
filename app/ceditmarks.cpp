/*
 * Keeps the unstored-edits flag of each watched page, and the mark on its tab, in step with the
 * attached limiter. A changed field leads to Compare, which collects the page's fields into the
 * edited configuration, lets the limiter compare it and then sets the flags; a page's signal in
 * turn updates its tab caption. While paused, field changes are ignored, and this is also the
 * state at the start. SetInStep or Resume ends the pause, the first taking the fields as what the
 * limiter holds, the second comparing them with what it held before.
 */
#include "ceditmarks.h"

#include "cattachedlimiter.h"

#include "cbypasswidget.h"
#include "cconfigurationpage.h"
#include "ctimeslotswidget.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QLocale>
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

CEditMarks::CEditMarks(QWidget* pWindow, CAttachedLimiter& Limiter)
    : QObject(pWindow), m_pWindow(pWindow), m_Limiter(Limiter)
{
    // Live values sent or sent back change the marks without a field of a page changing.
    connect(&m_Limiter, &CAttachedLimiter::sig_EditsChanged, this,
            [this]()
            {
                // During a pause the fields may be half filled from the limiter, so the marks must
                // not follow yet.
                if (!m_bPaused)
                    ShowMarks();
            });
}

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
    // Stays null when the window has no such button; the page is then still compared, but has no
    // caption to mark.
    page.pTab = m_pWindow->findChild<QToolButton*>(pPage->TabButtonName());
    page.part = pPage->EditedPart();
    m_Pages << page;
    // A language change sets the generated caption again: the mark is put back after it.
    if (page.pTab)
        page.pTab->installEventFilter(this);
    connect(pPage, &CConfigurationPage::sig_UnstoredEditsChanged, this,
            [this, pPage]()
            {
                // Looked up anew on each signal instead of capturing a pointer, because adding
                // another page can move the entries of m_Pages.
                if (const Watched* p = Find(pPage))
                    ShowMark(*p);
            });
    WatchFields(pPage);
}

// findChildren searches all levels, so fields inside nested widgets are connected too, but only
// those that exist now: a field created after AddPage would go unnoticed. One user action may call
// Compare several times, which only repeats the same comparison.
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
        // Plain push buttons are not checkable and drop out here, as do the boxes that merely
        // unlock other fields.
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

void CEditMarks::Collect(Watched& Page)
{
    int invalid = -1;
    // Remembered beside the limiter's comparison because a value that cannot be stored would not
    // show up there; ShowMarks counts such a page as edited whatever the limiter answers. The
    // index of the bad entry is not needed.
    Page.invalid = !Page.pPage->CollectFields(&invalid);
}

void CEditMarks::Compare(CConfigurationPage* pPage)
{
    // Taken once the page has finished: a half-filled page would mix two configurations.
    if (m_bPaused || pPage->IsFilling())
        return;
    if (Watched* p = Find(pPage))
        Collect(*p);
    m_Limiter.CheckEdits();
    ShowMarks();
}

void CEditMarks::ShowMarks()
{
    // Goes through all watched pages, not just the one that changed, since live values can alter
    // the answer for another page's part.
    for (Watched& page : m_Pages)
        page.pPage->SetUnstoredEdits(page.invalid || m_Limiter.IsEdited(CAttachedLimiter::Part(page.part)));
}

void CEditMarks::Pause()
{
    m_bPaused = true;
}

void CEditMarks::Resume()
{
    // Has to be cleared first, as Recheck returns at once while paused. All pages are told before
    // any field is collected, so that the comparison sees every page in its resumed state.
    m_bPaused = false;
    for (Watched& page : m_Pages)
        page.pPage->ResumeKeptEdits();
    Recheck();
}

void CEditMarks::Recheck()
{
    if (m_bPaused)
        return;
    for (Watched& page : m_Pages)
        Collect(page);
    m_Limiter.CheckEdits();
    ShowMarks();
}

void CEditMarks::SetInStep()
{
    m_bPaused = false;
    // The fields are collected before the limiter is told, so the edited configuration already
    // matches what the pages show when it is declared in step.
    for (Watched& page : m_Pages)
        Collect(page);
    m_Limiter.SetInStep();
    ShowMarks();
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

QString CEditMarks::PageName(const QString& TabButtonName)
{
    // Each page's name in a sentence: a tab's caption is broken over two lines and may carry a mnemonic.
    static const struct
    {
        const char* pTab;
        const char* pName;
    } names[] = {
        {"toolButtonTabWelcome", QT_TR_NOOP("Welcome")},
        {"toolButtonTabLimiterSettings", QT_TR_NOOP("Limiter settings")},
        {"toolButtonTabPeakLimiterSettings", QT_TR_NOOP("Peak limiter settings")},
        {"toolButtonTabTimeslotSettings", QT_TR_NOOP("Timeslot settings")},
        {"toolButtonTabBypassCalender", QT_TR_NOOP("Bypass calendar")},
        {"toolButtonTabDEBUG", QT_TR_NOOP("Service")},
        {"toolButtonTabDEBUG2", QT_TR_NOOP("Service 2")},
    };
    // An unknown button falls through to its object name, so a page missing from the table still
    // gets a name, though an untranslated one.
    for (const auto& name : names)
        if (TabButtonName == QLatin1String(name.pTab))
            return tr(name.pName);
    return TabButtonName;
}

QStringList CEditMarks::EditedPageNames() const
{
    QStringList names;
    for (const Watched& page : m_Pages)
    {
        if (page.pPage->HasUnstoredEdits() && page.pTab)
            names << PageName(page.pPage->TabButtonName());
    }
    return names;
}

QString CEditMarks::CloseQuestion() const
{
    const QStringList names = EditedPageNames();
    // The number of names selects the singular or plural form of the translation; the list itself
    // is joined by the rules of the default locale.
    return tr("Changes not yet stored in the Limiter: %1.\n\nStore them before closing?", nullptr,
              names.size())
        .arg(QLocale().createSeparatedList(names));
}

void CEditMarks::ShowMark(const Watched& Page)
{
    if (!Page.pTab)
        return;
    QString caption = Page.pTab->text();
    const bool marked = caption.endsWith(Mark());
    // Makes repeated calls harmless: a caption that already agrees with the flag is left alone, so
    // "Service" becomes "Service *" once and never gets a second mark. Chopping removes exactly
    // the two characters that were added.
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
    // The event is passed on, so the button still handles the language change itself.
    return QObject::eventFilter(pWatched, pEvent);
}

/*
 * Collects the tab bar's buttons once, at construction, and turns window-wide key presses into
 * clicks on them. Each key press filters that stored list again, so hidden or disabled tabs drop
 * out of both the numbering and the stepping. The buttons' checked state is the only record of the
 * current tab; no index is kept here.
 */
#include "ctabshortcuts.h"

#include <QLayout>
#include <QShortcut>
#include <QToolButton>
#include <QWidget>

CTabShortcuts::CTabShortcuts(QWidget* pTabBar) : QObject(pTabBar)
{
    if (QLayout* pLayout = pTabBar->layout())
    {
        for (int i = 0; i < pLayout->count(); ++i)
        {
            // Spacers and nested layouts give a null widget here; qobject_cast passes the null on
            // and the test below skips them.
            QToolButton* pButton = qobject_cast<QToolButton*>(pLayout->itemAt(i)->widget());
            if (pButton && pButton->objectName().startsWith(QLatin1String("toolButtonTab")))
                m_Tabs << pButton;
        }
    }
    // Window-wide, so they work whichever field has the focus.
    auto add = [pTabBar](const QKeySequence& Keys)
    {
        QShortcut* pShortcut = new QShortcut(Keys, pTabBar);
        pShortcut->setContext(Qt::WindowShortcut);
        return pShortcut;
    };
    for (int n = 1; n <= NumberedTabs; ++n)
    {
        const int index = n - 1;
        // The index is captured by value because the loop variable is gone when the key is
        // pressed. For n = 3, Ctrl+3 selects index 2.
        connect(add(QKeySequence(Qt::CTRL | (Qt::Key_0 + n))), &QShortcut::activated, this,
                [this, index]() { SelectTab(index); });
    }
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        connect(add(keys), &QShortcut::activated, this, [this]() { SelectNeighbour(1); });
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        connect(add(keys), &QShortcut::activated, this, [this]() { SelectNeighbour(-1); });
}

CTabShortcuts::~CTabShortcuts() {}

QVector<QToolButton*> CTabShortcuts::VisibleTabs() const
{
    QVector<QToolButton*> tabs;
    for (QToolButton* pButton : m_Tabs)
    {
        // isHidden() rather than isVisible(): a tab still counts while the window itself is not
        // shown.
        if (!pButton->isHidden() && pButton->isEnabled())
            tabs << pButton;
    }
    return tabs;
}

bool CTabShortcuts::SelectTab(int Index)
{
    const QVector<QToolButton*> tabs = VisibleTabs();
    if (Index < 0 || Index >= tabs.size())
        return false;
    // A click on the checked button of an exclusive group keeps it checked and shows its page again.
    tabs.at(Index)->click();
    return true;
}

void CTabShortcuts::SelectNeighbour(int Step)
{
    const QVector<QToolButton*> tabs = VisibleTabs();
    if (tabs.isEmpty())
        return;
    int current = -1;
    for (int i = 0; i < tabs.size(); ++i)
    {
        if (tabs.at(i)->isChecked())
            current = i;
    }
    const int count = static_cast<int>(tabs.size());
    // Adding count keeps the sum from going negative: with 4 tabs, a step of -1 from tab 0 gives
    // (0 - 1 + 4) % 4 = 3. If no selectable tab is checked, either direction goes to the first
    // one.
    const int next = current < 0 ? 0 : (current + Step + count) % count;
    tabs.at(next)->click();
}

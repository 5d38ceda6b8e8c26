#ifndef CTABSHORTCUTS_H
#define CTABSHORTCUTS_H

#include <QObject>
#include <QVector>

class QToolButton;
class QWidget;

// Keyboard access to the window's tab bar: Ctrl+1 to Ctrl+7 pick the tabs in
// the order the bar shows them, counting only the visible ones; Ctrl+Tab and
// Ctrl+PgDown go to the next tab, Ctrl+Shift+Tab and Ctrl+PgUp to the previous
// one, wrapping around at the ends. A tab is chosen by clicking its button,
// so the window's own click handler shows the page.
class CTabShortcuts : public QObject
{
    Q_OBJECT

public:
    static const int NumberedTabs = 7;

    // The tab buttons are the tool buttons named "toolButtonTab..." in the
    // bar's layout, in layout order.
    explicit CTabShortcuts(QWidget* pTabBar);
    ~CTabShortcuts() override;

    // The buttons that can be chosen now, in tab-bar order.
    QVector<QToolButton*> VisibleTabs() const;
    // Nth (from 0) visible tab; false when there is none.
    bool SelectTab(int Index);
    // Next (Step 1) or previous (Step -1) visible tab after the checked one.
    void SelectNeighbour(int Step);

private:
    QVector<QToolButton*> m_Tabs;
};

#endif // CTABSHORTCUTS_H

#ifndef CHELPACTIONS_H
#define CHELPACTIONS_H

#include <QObject>
#include <QString>
#include <QUrl>

class QAction;
class QToolButton;
class QWidget;

// Help for the window: a "?" button at the bottom of the tab bar with About
// and Manual, and F1 for the manual. The manual is the limiterconfig(1) page
// that the package installs; it is opened as the URL "man:limiterconfig(1)",
// which the desktop's help viewer shows. Without a viewer for it, a message
// says how to read it in a terminal.
class CHelpActions : public QObject
{
    Q_OBJECT

public:
    // Adds the button to the end of the tab bar's layout.
    explicit CHelpActions(QWidget* pTabBar);
    ~CHelpActions() override;

    static QUrl ManualUrl();
    // Program name, version, licence, and the versions of Qt and Qwt in use.
    static QString AboutText();

    QToolButton* Button() const { return m_pButton; }
    QAction* AboutAction() const { return m_pAbout; }
    QAction* ManualAction() const { return m_pManual; }

    // The texts again, after a language change.
    void Retranslate();

public slots:
    void slot_ShowAbout();
    void slot_OpenManual();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QWidget* m_pTabBar;
    QToolButton* m_pButton = nullptr;
    QAction* m_pAbout = nullptr;
    QAction* m_pManual = nullptr;
};

#endif // CHELPACTIONS_H

#ifndef CHELPACTIONS_H
#define CHELPACTIONS_H

#include <QObject>
#include <QString>
#include <QUrl>

class QAction;
class QDialog;
class QTextBrowser;
class QToolButton;
class QWidget;

// Help for the window: a "?" button at the bottom of the tab bar with About
// and Manual, and F1 for the manual. The manual is built into the program in
// each language of its texts and opens in a window of its own beside the main
// window, in the language of the texts (English when it has none).
class CHelpActions : public QObject
{
    Q_OBJECT

public:
    // Adds the button to the end of the tab bar's layout.
    explicit CHelpActions(QWidget* pTabBar);
    ~CHelpActions() override;

    // The manual in the language of the default locale.
    static QUrl ManualUrl();
    // Program name, version, licence, and the versions of Qt and Qwt in use.
    static QString AboutText();

    QToolButton* Button() const { return m_pButton; }
    QAction* AboutAction() const { return m_pAbout; }
    QAction* ManualAction() const { return m_pManual; }
    // The manual's window once it was opened, else null.
    QDialog* ManualWindow() const { return m_pManualWindow; }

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
    QDialog* m_pManualWindow = nullptr;
    QTextBrowser* m_pManualText = nullptr;
};

#endif // CHELPACTIONS_H

#ifndef CSCREENSHOT_H
#define CSCREENSHOT_H

#include <QObject>
#include <QString>
#include <QStringList>

class CAppOptions;
class MainWindow;

// "-screenshot=<file>": once the window is connected and the front panel has
// had time to show live values, the window is saved as a picture and the
// application quits (exit code 0; 1 when no limiter connected in time or the
// file could not be written). With a page ("-screenshot-page=") the window is
// unlocked first, so the page shows its controls enabled, and that page's tab
// is chosen. Used by scripts/screenshot.sh.
class CScreenshot : public QObject
{
    Q_OBJECT

public:
    explicit CScreenshot(MainWindow* pWindow);
    ~CScreenshot() override;

    // Starts when the option is given; returns whether it was.
    bool StartFromOptions(const CAppOptions& Options);
    void Start(const QString& FileName, const QString& Page = QString());

    // Object name of the tab button for a page name of "-screenshot-page="
    // (welcome, settings, peak, timeslots, bypasses, or a tab button's own
    // object name); empty for an unknown page.
    static QString TabButtonForPage(const QString& Page);

private slots:
    void slot_Poll();

private:
    MainWindow* m_pWindow;
    // Unlocks and picks the page once; false when the page cannot be shown.
    bool ShowPage();

    QString m_strFileName;
    QString m_strPage;
    bool m_bPageShown = false;
    int m_nPolls = 0;
    int m_nConnectedPolls = 0;
};

#endif // CSCREENSHOT_H

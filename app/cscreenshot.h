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
// file could not be written). Used by scripts/screenshot.sh.
class CScreenshot : public QObject
{
    Q_OBJECT

public:
    explicit CScreenshot(MainWindow* pWindow);
    ~CScreenshot() override;

    // Starts when the option is given; returns whether it was.
    bool StartFromOptions(const CAppOptions& Options);
    void Start(const QString& FileName);

private slots:
    void slot_Poll();

private:
    MainWindow* m_pWindow;
    QString m_strFileName;
    int m_nPolls = 0;
    int m_nConnectedPolls = 0;
};

#endif // CSCREENSHOT_H

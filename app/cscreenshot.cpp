/*
 * Takes one picture of the window and ends the application, driven by a timer that calls
 * slot_Poll. Each poll counts the connected polls in a row; the first of them restores the size
 * and picks the page, and enough of them trigger the picture. A lost connection sets that count
 * back to zero, while the total count runs on and limits the whole wait.
 */
#include "cscreenshot.h"

#include "cappoptions.h"
#include "mainwindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

namespace
{
const int PollMs = 250;
const int SettleMs = 3000; // lets meters, LEDs and clock show live values
const int GiveUpMs = 60000;
} // namespace

CScreenshot::CScreenshot(MainWindow* pWindow) : QObject(pWindow), m_pWindow(pWindow) {}

CScreenshot::~CScreenshot() {}

bool CScreenshot::StartFromOptions(const CAppOptions& Options)
{
    if (Options.m_strScreenshotFile.isEmpty())
        return false;
    Start(Options.m_strScreenshotFile, Options.m_strScreenshotPage);
    return true;
}

QString CScreenshot::TabButtonForPage(const QString& Page)
{
    static const char* const Pages[][2] = {
        {"welcome", "toolButtonTabWelcome"},
        {"settings", "toolButtonTabLimiterSettings"},
        {"peak", "toolButtonTabPeakLimiterSettings"},
        {"timeslots", "toolButtonTabTimeslotSettings"},
        {"bypasses", "toolButtonTabBypassCalender"},
        {"debug", "toolButtonTabDEBUG"},
        {"debug2", "toolButtonTabDEBUG2"},
    };
    for (const auto& page : Pages)
    {
        // Page names match in any letter case, a button's object name only exactly: "PEAK" is
        // found, "toolbuttontabwelcome" is not.
        if (Page.compare(QLatin1String(page[0]), Qt::CaseInsensitive) == 0 || Page == QLatin1String(page[1]))
            return QLatin1String(page[1]);
    }
    return QString();
}

void CScreenshot::Start(const QString& FileName, const QString& Page)
{
    m_strFileName = FileName;
    m_strPage = Page;
    // No page asked for counts as already shown, so ShowPage and its unlocking are skipped.
    m_bPageShown = Page.isEmpty();
    // Without a window manager "maximized" means nothing: fill the screen ourselves.
    if (QScreen* pScreen = QGuiApplication::primaryScreen())
        m_pWindow->setGeometry(pScreen->availableGeometry());
    QTimer* pTimer = new QTimer(this);
    connect(pTimer, &QTimer::timeout, this, &CScreenshot::slot_Poll);
    pTimer->start(PollMs);
}

void CScreenshot::slot_Poll()
{
    ++m_nPolls;
    if (m_pWindow->IsConnected())
        ++m_nConnectedPolls;
    else
        m_nConnectedPolls = 0;

    if (m_nConnectedPolls == 1)
    {
        // Again: the window may have restored the size the user left it at.
        if (QScreen* pScreen = QGuiApplication::primaryScreen())
            m_pWindow->setGeometry(pScreen->availableGeometry());
    }
    if (m_nConnectedPolls > 0 && !m_bPageShown)
    {
        if (!ShowPage())
        {
            // exit only asks the event loop to end, so the return is needed to keep this poll from
            // going on to the picture.
            QCoreApplication::exit(1);
            return;
        }
        m_bPageShown = true;
    }
    // Reached at the twelfth connected poll in a row, 12 * 250 = 3000 ms. Tested before the time
    // limit, so a picture due on the last poll is still taken.
    if (m_nConnectedPolls * PollMs >= SettleMs)
    {
        const QPixmap picture = m_pWindow->grab();
        const bool saved = picture.save(m_strFileName);
        if (!saved)
            std::fprintf(stderr, "limiterconfig: write %s failed\n", qPrintable(m_strFileName));
        QCoreApplication::exit(saved ? 0 : 1);
        return;
    }
    // 240 polls in total, connected or not.
    if (m_nPolls * PollMs >= GiveUpMs)
    {
        std::fprintf(stderr, "limiterconfig: no limiter connected within %d s; no screenshot\n",
                     GiveUpMs / 1000);
        QCoreApplication::exit(1);
    }
}

bool CScreenshot::ShowPage()
{
    const QString name = TabButtonForPage(m_strPage);
    QToolButton* pTab = name.isEmpty() ? nullptr : m_pWindow->findChild<QToolButton*>(name);
    if (!pTab)
    {
        std::fprintf(stderr, "limiterconfig: unknown page \"%s\" for -screenshot-page\n",
                     qPrintable(m_strPage));
        return false;
    }
    // isHidden looks at the button's own state, so a window that is itself not visible does not
    // make its tabs count as missing.
    if (pTab->isHidden())
    {
        std::fprintf(stderr, "limiterconfig: this limiter has no page \"%s\"\n", qPrintable(m_strPage));
        return false;
    }
    // Only a limiter that can be configured offers the Unlock button.
    const QPushButton* pUnlock = m_pWindow->findChild<QPushButton*>(QStringLiteral("pushButtonUnlock"));
    if (m_pWindow->IsLocked() && pUnlock && pUnlock->isEnabled())
        m_pWindow->Link().Unlock(QStringLiteral("Screenshot"), m_pWindow->Link().ConnectionSerial());
    // Clicked last: the checks above fail before anything is unlocked, and the page opens with its
    // controls already unlocked.
    pTab->click();
    return true;
}

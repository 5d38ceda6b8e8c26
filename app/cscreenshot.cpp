#include "cscreenshot.h"

#include "cappoptions.h"
#include "mainwindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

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
    Start(Options.m_strScreenshotFile);
    return true;
}

void CScreenshot::Start(const QString& FileName)
{
    m_strFileName = FileName;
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

    if (m_nConnectedPolls * PollMs >= SettleMs)
    {
        const QPixmap picture = m_pWindow->grab();
        const bool saved = picture.save(m_strFileName);
        if (!saved)
            std::fprintf(stderr, "limiterconfig: write %s failed\n", qPrintable(m_strFileName));
        QCoreApplication::exit(saved ? 0 : 1);
        return;
    }
    if (m_nPolls * PollMs >= GiveUpMs)
    {
        std::fprintf(stderr, "limiterconfig: no limiter connected within %d s; no screenshot\n",
                     GiveUpMs / 1000);
        QCoreApplication::exit(1);
    }
}

#include "chelpactions.h"

#include <QAction>
#include <QDesktopServices>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QToolButton>
#include <QWidget>

#include <qwt_global.h>

CHelpActions::CHelpActions(QWidget* pTabBar) : QObject(pTabBar), m_pTabBar(pTabBar)
{
    m_pButton = new QToolButton(pTabBar);
    m_pButton->setObjectName(QStringLiteral("toolButtonHelp"));
    m_pButton->setText(QStringLiteral("?"));
    m_pButton->setPopupMode(QToolButton::InstantPopup);
    m_pButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QMenu* pMenu = new QMenu(m_pButton);
    pMenu->setObjectName(QStringLiteral("menuHelp"));
    m_pManual = pMenu->addAction(QString(), this, &CHelpActions::slot_OpenManual);
    m_pManual->setObjectName(QStringLiteral("actionManual"));
    m_pAbout = pMenu->addAction(QString(), this, &CHelpActions::slot_ShowAbout);
    m_pAbout->setObjectName(QStringLiteral("actionAbout"));
    m_pButton->setMenu(pMenu);
    if (QLayout* pLayout = pTabBar->layout())
        pLayout->addWidget(m_pButton);
    // The menu's shortcut only works while the menu is open; F1 works in the whole window.
    QShortcut* pF1 = new QShortcut(QKeySequence(Qt::Key_F1), pTabBar);
    pF1->setContext(Qt::WindowShortcut);
    connect(pF1, &QShortcut::activated, this, &CHelpActions::slot_OpenManual);
    pTabBar->installEventFilter(this);
    Retranslate();
}

CHelpActions::~CHelpActions() {}

QUrl CHelpActions::ManualUrl()
{
    return QUrl(QStringLiteral("man:limiterconfig(1)"));
}

QString CHelpActions::AboutText()
{
    return tr("<p><b>ZELVO Limiter configuration</b><br>limiterconfig %1</p>"
              "<p>Copyright ZELVO. Proprietary software, licensed for use with ZELVO limiters.</p>"
              "<p>Built with Qt %2 (running on Qt %3) and Qwt %4.</p>")
        .arg(QLatin1String(ZELVO_VERSION), QLatin1String(QT_VERSION_STR), QLatin1String(qVersion()),
             QLatin1String(QWT_VERSION_STR));
}

void CHelpActions::Retranslate()
{
    m_pButton->setToolTip(tr("Help: the manual (F1) and the program's version"));
    m_pButton->setAccessibleName(tr("Help"));
    // The menu shows the part after the tab as the shortcut.
    m_pManual->setText(tr("&Manual") + QStringLiteral("\tF1"));
    m_pAbout->setText(tr("&About limiterconfig"));
}

bool CHelpActions::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pTabBar && pEvent->type() == QEvent::LanguageChange)
        Retranslate();
    return QObject::eventFilter(pWatched, pEvent);
}

void CHelpActions::slot_ShowAbout()
{
    QMessageBox::about(m_pTabBar->window(), tr("About limiterconfig"), AboutText());
}

void CHelpActions::slot_OpenManual()
{
    if (QDesktopServices::openUrl(ManualUrl()))
        return;
    QMessageBox::information(m_pTabBar->window(), tr("Manual"),
                             tr("No help viewer could show the manual. In a terminal, \"man limiterconfig\" "
                                "shows it."));
}

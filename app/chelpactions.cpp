/*
 * Puts a help button into the tab bar and opens the manual and the about box from it. The
 * constructor registers the manual's resource, builds the button with its menu, binds F1 and ends
 * with Retranslate, which sets the translated texts of the button and the menu. Retranslate runs
 * again when the event filter sees a language change on the tab bar, and when the manual window is
 * first built. That window is created on first use and then kept, so later calls just bring it to
 * the front.
 */
#include "chelpactions.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <qwt_global.h>

// The manual lives in this static library: register it once, outside any
// namespace, as the resource initialiser is a global function.
static void InitManual()
{
    // ManualUrl is static and may run before an object of the class exists, so it calls this as
    // well as the constructor; the flag turns the later calls into no-ops.
    static bool done = false;
    if (!done)
    {
        Q_INIT_RESOURCE(manual);
        done = true;
    }
}

CHelpActions::CHelpActions(QWidget* pTabBar) : QObject(pTabBar), m_pTabBar(pTabBar)
{
    InitManual();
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
    // A tab bar without a layout still owns the button as its child, but nothing places it.
    if (QLayout* pLayout = pTabBar->layout())
        pLayout->addWidget(m_pButton);
    // The menu's shortcut only works while the menu is open; F1 works in the whole window.
    QShortcut* pF1 = new QShortcut(QKeySequence(Qt::Key_F1), pTabBar);
    pF1->setContext(Qt::WindowShortcut);
    connect(pF1, &QShortcut::activated, this, &CHelpActions::slot_OpenManual);
    // LanguageChange is delivered to widgets and this object is a plain QObject, so it watches the
    // tab bar's events instead.
    pTabBar->installEventFilter(this);
    Retranslate();
}

CHelpActions::~CHelpActions() {}

QUrl CHelpActions::ManualUrl()
{
    InitManual();
    // A locale name such as de_AT is cut at the underscore to de, which gives
    // :/manual/manual_de.html. QFile takes the path with the leading colon, while the URL puts qrc
    // in front of the same path: qrc:/manual/manual_de.html.
    const QString language = QLocale().name().section(QLatin1Char('_'), 0, 0);
    const QString path = QStringLiteral(":/manual/manual_%1.html").arg(language);
    return QUrl(QStringLiteral("qrc") +
                (QFile::exists(path) ? path : QStringLiteral(":/manual/manual_en.html")));
}

QString CHelpActions::AboutText()
{
    // QT_VERSION_STR is fixed when the program is built and qVersion() comes from the library
    // loaded at run time, so the two can differ.
    return tr("<p><b>ZELVO Limiter configuration</b><br>limiterconfig %1</p>"
              "<p>Copyright ZELVO. Proprietary software, licensed for use with ZELVO limiters.</p>"
              "<p>Built with Qt %2 (running on Qt %3) and Qwt %4.</p>")
        .arg(QLatin1String(ZELVO_VERSION), QLatin1String(QT_VERSION_STR), QLatin1String(qVersion()),
             QLatin1String(QWT_VERSION_STR));
}

void CHelpActions::Retranslate()
{
    // The window and its text browser are created together, so testing one pointer is enough.
    // Setting the source again switches an open manual to the new language at once.
    if (m_pManualWindow)
    {
        m_pManualWindow->setWindowTitle(tr("Manual"));
        m_pManualText->setSource(ManualUrl());
    }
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
    // The event is passed on, not consumed, so the tab bar still handles the language change
    // itself.
    return QObject::eventFilter(pWatched, pEvent);
}

void CHelpActions::slot_ShowAbout()
{
    QMessageBox::about(m_pTabBar->window(), tr("About limiterconfig"), AboutText());
}

void CHelpActions::slot_OpenManual()
{
    // The dialog is not set to delete itself on closing, so Close hides it and the pointer stays
    // valid for the next call.
    if (!m_pManualWindow)
    {
        // A window of its own, not modal: the installer reads it beside the page it explains.
        m_pManualWindow = new QDialog(m_pTabBar->window(), Qt::Window);
        m_pManualWindow->setObjectName(QStringLiteral("dialogManual"));
        m_pManualText = new QTextBrowser(m_pManualWindow);
        m_pManualText->setObjectName(QStringLiteral("textBrowserManual"));
        m_pManualText->setOpenExternalLinks(true);
        QDialogButtonBox* pButtons = new QDialogButtonBox(QDialogButtonBox::Close, m_pManualWindow);
        // A Close button has the reject role, so its click arrives as rejected.
        connect(pButtons, &QDialogButtonBox::rejected, m_pManualWindow, &QDialog::close);
        QVBoxLayout* pLayout = new QVBoxLayout(m_pManualWindow);
        pLayout->addWidget(m_pManualText);
        pLayout->addWidget(pButtons);
        // The size follows the font: 80 average characters wide and 60 / 2 = 30 lines high. With
        // characters of 7 and lines of 16 pixels that is 560 by 480.
        const int em = m_pManualWindow->fontMetrics().averageCharWidth();
        m_pManualWindow->resize(80 * em, 60 * m_pManualWindow->fontMetrics().height() / 2);
        // Has to come after both pointers are set, as Retranslate skips a window that is null and
        // is the one place that loads the page.
        Retranslate();
    }
    m_pManualWindow->show();
    m_pManualWindow->raise();
    m_pManualWindow->activateWindow();
}

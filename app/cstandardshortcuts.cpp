#include "cstandardshortcuts.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QShortcut>
#include <QToolTip>
#include <QWidget>

QVector<CStandardShortcuts::Binding> CStandardShortcuts::Bindings()
{
    // Written out rather than QKeySequence::StandardKey: those are empty on some
    // platforms (Quit on Windows), and the manual names these keys.
    return {
        {"pushButtonImportFromFile", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"pushButtonExportToFile", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"pushButtonPrintReport", QKeySequence(Qt::CTRL | Qt::Key_P)},
    };
}

CStandardShortcuts::CStandardShortcuts(QWidget* pWindow) : QObject(pWindow), m_pWindow(pWindow)
{
    for (const Binding& binding : Bindings())
    {
        QShortcut* pShortcut = new QShortcut(binding.m_Key, pWindow);
        pShortcut->setContext(Qt::WindowShortcut);
        const char* const name = binding.m_pButtonName;
        connect(pShortcut, &QShortcut::activated, this, [this, name]() { Click(name); });
        if (QAbstractButton* pButton = pWindow->findChild<QAbstractButton*>(QLatin1String(name)))
            pButton->installEventFilter(this);
    }
    // Closing asks about unstored edits like the window's own close button.
    QShortcut* pQuit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), pWindow);
    pQuit->setContext(Qt::WindowShortcut);
    connect(pQuit, &QShortcut::activated, pWindow, &QWidget::close);
}

CStandardShortcuts::~CStandardShortcuts() {}

QString CStandardShortcuts::ToolTipWithKey(const QString& ToolTip, const QKeySequence& Key)
{
    const QString key = Key.toString(QKeySequence::NativeText);
    return ToolTip.isEmpty() ? key : ToolTip + QStringLiteral(" (") + key + QLatin1Char(')');
}

QKeySequence CStandardShortcuts::KeyOf(const QString& ButtonName)
{
    for (const Binding& binding : Bindings())
        if (ButtonName == QLatin1String(binding.m_pButtonName))
            return binding.m_Key;
    return QKeySequence();
}

void CStandardShortcuts::Click(const char* ButtonName)
{
    // click() does nothing while the button is disabled, as the key should.
    if (QAbstractButton* pButton = m_pWindow->findChild<QAbstractButton*>(QLatin1String(ButtonName)))
        pButton->click();
}

bool CStandardShortcuts::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The pages set their tooltips again after a language change: the key is added when one is shown.
    if (pEvent->type() == QEvent::ToolTip)
        if (QAbstractButton* pButton = qobject_cast<QAbstractButton*>(pWatched))
        {
            const QKeySequence key = KeyOf(pButton->objectName());
            if (!key.isEmpty())
            {
                QToolTip::showText(static_cast<QHelpEvent*>(pEvent)->globalPos(),
                                   ToolTipWithKey(pButton->toolTip(), key), pButton);
                return true;
            }
        }
    return QObject::eventFilter(pWatched, pEvent);
}

/*
 * Moves the style sheet set on a scroll area to its viewport and content widget, bound to their
 * object name so that it does not cascade to the widgets inside.
 */
#include "cbackgroundscrollarea.h"

CBackgroundScrollArea::CBackgroundScrollArea(QWidget* parent) : QScrollArea(parent) {}

CBackgroundScrollArea::~CBackgroundScrollArea() {}

// Call it once, after the content widget is set: it uses up the style sheet, and a second call
// would find none and apply the transparent default.
void CBackgroundScrollArea::FixBackgroundcolorScrollArea()
{
    const QString name = objectName();
    QWidget* pContent = widget();
    QWidget* pViewport = viewport();
    QString style = styleSheet();
    if (style.isEmpty())
        style = QStringLiteral("background-color: transparent;");
    const QString scoped =
        QStringLiteral("QWidget#") + name + QStringLiteral("{") + style + QStringLiteral("}");
    if (pContent)
    {
        pContent->setObjectName(name);
        pContent->setStyleSheet(scoped);
    }
    if (pViewport)
    {
        pViewport->setObjectName(name);
        pViewport->setStyleSheet(scoped);
    }
    // Cleared only after it was copied; left in place, it would still reach the children.
    setStyleSheet(QString());
}

#ifndef MNEMONICHELPERS_H
#define MNEMONICHELPERS_H

// Mnemonics (Alt+letter) of the controls a window or dialog shows.

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QWidget>

// "Alt+E: Unlock, Export" for every letter that two controls in view share.
inline QStringList MnemonicClashes(QWidget* pWindow)
{
    QMap<QChar, QStringList> owners;
    for (QWidget* pWidget : pWindow->findChildren<QWidget*>())
    {
        if (!pWidget->isVisible())
            continue;
        QString text;
        if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
            text = pButton->text();
        else if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
            text = pLabel->buddy() ? pLabel->text() : QString(); // only a buddy makes a label's & a key
        else if (auto* pGroup = qobject_cast<QGroupBox*>(pWidget))
            text = pGroup->isCheckable() ? pGroup->title() : QString();
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            owners[QChar(key[0] & ~Qt::KeyboardModifierMask).toUpper()]
                << (pWidget->objectName().isEmpty() ? text : pWidget->objectName());
    }
    QStringList clashes;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it.value().size() > 1)
            clashes << QStringLiteral("Alt+%1: %2").arg(it.key(), it.value().join(QStringLiteral(", ")));
    return clashes;
}

#endif // MNEMONICHELPERS_H

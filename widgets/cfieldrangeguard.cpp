/*
 * Watches a spin box as an event filter, so it sees each event before the field handles it. A
 * printable key is first tried against the field's own validator; if that would refuse it,
 * m_bRefused is set and a hint goes out. While the flag is set, Enter or loss of focus restores a
 * value instead of committing the shortened text. Typing over the whole value or into an emptied
 * field clears the flag. Tooltips and hints build their range from the field's current limits and
 * suffix.
 */
#include "cfieldrangeguard.h"

#include "clocaletext.h"

#include <QAbstractSpinBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolTip>
#include <QValidator>

namespace
{
const int HintMs = 8000;

QString NumberText(const QAbstractSpinBox* pField, double Value)
{
    if (const auto* pDouble = qobject_cast<const QDoubleSpinBox*>(pField))
        return CLocaleText::Number(Value, pDouble->decimals());
    return CLocaleText::Number(Value, 0);
}
} // namespace

// The field is the guard's parent and deletes it, so m_pField needs no null check. The starting
// value is read here because a field that already has the focus sends no FocusIn before its first
// key.
CFieldRangeGuard::CFieldRangeGuard(QAbstractSpinBox* pField) : QObject(pField), m_pField(pField)
{
    m_dBefore = Value();
    pField->installEventFilter(this);
}

CFieldRangeGuard::~CFieldRangeGuard() {}

void CFieldRangeGuard::GuardAll(QWidget* pRoot)
{
    // findChildren() looks below the root but leaves out the root itself, hence the separate test
    // for it.
    QList<QAbstractSpinBox*> fields = pRoot->findChildren<QAbstractSpinBox*>();
    if (auto* pSelf = qobject_cast<QAbstractSpinBox*>(pRoot))
        fields << pSelf;
    // Date editors are spin boxes too and are sorted out here. A field that already has a guard as
    // direct child is skipped, so repeated calls over one tree add no second filter.
    for (QAbstractSpinBox* pField : fields)
        if (!qobject_cast<QDateTimeEdit*>(pField) &&
            !pField->findChild<CFieldRangeGuard*>(QString(), Qt::FindDirectChildrenOnly))
            new CFieldRangeGuard(pField);
}

// A field that is neither a QSpinBox nor a QDoubleSpinBox keeps the zeros and reads "0 to 0".
QString CFieldRangeGuard::RangeText(const QAbstractSpinBox* pField)
{
    double lowest = 0;
    double highest = 0;
    QString suffix;
    if (const auto* pDouble = qobject_cast<const QDoubleSpinBox*>(pField))
    {
        lowest = pDouble->minimum();
        highest = pDouble->maximum();
        suffix = pDouble->suffix();
    }
    else if (const auto* pInt = qobject_cast<const QSpinBox*>(pField))
    {
        lowest = pInt->minimum();
        highest = pInt->maximum();
        suffix = pInt->suffix();
    }
    // Both texts go into one arg() call, so a "%1" inside a suffix is not taken for a placeholder.
    return tr("%1 to %2").arg(NumberText(pField, lowest), NumberText(pField, highest) + suffix);
}

QString CFieldRangeGuard::RefusalText(const QAbstractSpinBox* pField)
{
    const QString name = pField->accessibleName();
    return name.isEmpty() ? tr("This field takes values from %1.").arg(RangeText(pField))
                          : tr("%1 takes values from %2.").arg(name, RangeText(pField));
}

// Rebuilds on a copy what the line edit would hold after the key and asks the validator. Only
// Invalid counts as refused: with -10 as the lowest value, "-" is merely incomplete and passes,
// while "0" typed after "-5" gives "-50" and is refused.
bool CFieldRangeGuard::WouldRefuse(const QString& Text) const
{
    const QLineEdit* pEdit = m_pField->findChild<QLineEdit*>();
    if (!pEdit || !pEdit->validator() || m_pField->isReadOnly())
        return false;
    QString candidate = pEdit->text();
    int position = pEdit->cursorPosition();
    if (pEdit->hasSelectedText())
    {
        // The cursor may stand at the end of the selection; the new text belongs where the
        // selection began.
        position = pEdit->selectionStart();
        candidate.remove(position, pEdit->selectedText().size());
    }
    candidate.insert(position, Text);
    position += Text.size();
    return pEdit->validator()->validate(candidate, position) == QValidator::Invalid;
}

bool CFieldRangeGuard::StartsAnew() const
{
    QString clean;
    if (const auto* pDouble = qobject_cast<const QDoubleSpinBox*>(m_pField))
        clean = pDouble->cleanText();
    else if (const auto* pInt = qobject_cast<const QSpinBox*>(m_pField))
        clean = pInt->cleanText();
    // Signs do not count as a value: after "-" in an emptied field, the "5" that follows still
    // starts anew.
    clean.remove(m_pField->locale().negativeSign()).remove(QLatin1Char('-')).remove(QLatin1Char('+'));
    if (clean.trimmed().isEmpty())
        return true;
    const QLineEdit* pEdit = m_pField->findChild<QLineEdit*>();
    return pEdit && pEdit->hasSelectedText() && pEdit->selectedText().size() >= clean.size();
}

double CFieldRangeGuard::Value() const
{
    if (const auto* pDouble = qobject_cast<const QDoubleSpinBox*>(m_pField))
        return pDouble->value();
    if (const auto* pInt = qobject_cast<const QSpinBox*>(m_pField))
        return pInt->value();
    return 0;
}

void CFieldRangeGuard::PutBackCommittedValue()
{
    // Without keyboard tracking the field's value is still the committed one:
    // setting it again shows it and sends nothing, as it does not change. A
    // field that tracks the keyboard goes back to its value before the edit.
    const double value = m_pField->keyboardTracking() ? m_dBefore : Value();
    if (auto* pDouble = qobject_cast<QDoubleSpinBox*>(m_pField))
        pDouble->setValue(value);
    else if (auto* pInt = qobject_cast<QSpinBox*>(m_pField))
        pInt->setValue(qRound(value));
}

// In a window that is no QMainWindow, only the signal carries the hint.
void CFieldRangeGuard::ShowHint()
{
    const QString hint = RefusalText(m_pField);
    if (auto* pWindow = qobject_cast<QMainWindow*>(m_pField->window()))
        pWindow->statusBar()->showMessage(hint, HintMs);
    emit sig_Refused(hint);
}

bool CFieldRangeGuard::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type())
    {
    case QEvent::ToolTip:
        if (pWatched == m_pField)
        {
            const QString tip = m_pField->toolTip();
            const QString range = tr("Range: %1").arg(RangeText(m_pField));
            QToolTip::showText(static_cast<QHelpEvent*>(pEvent)->globalPos(),
                               tip.isEmpty() ? range : tip + QLatin1Char('\n') + range, m_pField);
            return true;
        }
        break;
    case QEvent::KeyPress:
    {
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        if (pKey->key() == Qt::Key_Return || pKey->key() == Qt::Key_Enter)
        {
            if (!m_bRefused)
                break;
            // The value put back stays in view with the hint; Enter does not also close a dialog.
            PutBackCommittedValue();
            // Cleared here, or leaving the field later would put the value back a second time.
            m_bRefused = false;
            ShowHint();
            return true;
        }
        // Backspace, cursor keys and Ctrl or Alt shortcuts stop here and leave m_bRefused as it
        // is.
        const QString text = pKey->text();
        if (pWatched != m_pField || text.isEmpty() || !text.at(0).isPrint() ||
            (pKey->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            break;
        // Typing anew (into an emptied field or over all of it) starts a new value.
        if (StartsAnew())
            m_bRefused = false;
        // A dropped keystroke leaves the field holding something else than was
        // typed, whatever follows, until the value is typed anew.
        if (WouldRefuse(text))
        {
            m_bRefused = true;
            ShowHint();
        }
        break;
    }
    case QEvent::FocusIn:
        if (pWatched == m_pField)
            m_dBefore = Value();
        break;
    case QEvent::FocusOut:
        // The filter runs before the field's own focus handling, so the field finds the restored
        // value, not the shortened text.
        if (pWatched == m_pField && m_bRefused)
        {
            PutBackCommittedValue();
            m_bRefused = false;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

#ifndef CFIELDRANGEGUARD_H
#define CFIELDRANGEGUARD_H

#include <QObject>
#include <QString>

class QAbstractSpinBox;
class QWidget;

// Makes a number field say its range and never pass on a value the installer
// did not type. A spin box silently drops a keystroke that would leave its
// range ("-50" becomes "-5" where -10 is the lowest), and committing the field
// would then send the shortened value. With the guard:
//   - the field's tooltip ends with its range, as the locale writes numbers;
//   - a dropped keystroke shows "... takes values from A to B." in the status
//     bar of the window the field is in (and sig_Refused);
//   - after a dropped keystroke, committing the field (Enter, leaving it)
//     puts back the value it had before, so nothing changes and nothing is
//     sent, unless the installer typed the value anew.
// Date and time editors are left alone.
class CFieldRangeGuard : public QObject
{
    Q_OBJECT

public:
    // Guards one field; the guard lives as long as the field.
    explicit CFieldRangeGuard(QAbstractSpinBox* pField);
    ~CFieldRangeGuard() override;

    // Guards every number field inside Root (Root included).
    static void GuardAll(QWidget* pRoot);
    // "−10.0 to 0.0 dB": the field's range as the locale writes it, with its suffix.
    static QString RangeText(const QAbstractSpinBox* pField);
    // The hint a dropped keystroke shows.
    static QString RefusalText(const QAbstractSpinBox* pField);

signals:
    void sig_Refused(const QString& Hint);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // Whether typing Text at the cursor would be dropped.
    bool WouldRefuse(const QString& Text) const;
    // The field is empty (but for a sign) or wholly selected: the next keystroke begins a new value.
    bool StartsAnew() const;
    void PutBackCommittedValue();
    void ShowHint();
    double Value() const;

    QAbstractSpinBox* m_pField;
    bool m_bRefused = false; // a keystroke was dropped since the last commit
    double m_dBefore = 0;    // the value when the field got the focus
};

#endif // CFIELDRANGEGUARD_H

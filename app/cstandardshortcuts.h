#ifndef CSTANDARDSHORTCUTS_H
#define CSTANDARDSHORTCUTS_H

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QVector>

class QAbstractButton;
class QWidget;

// The keys every desktop program has: Ctrl+O opens a configuration file,
// Ctrl+S saves one, Ctrl+P prints the report and Ctrl+Q closes the window
// (with its close question). A key clicks the page's own button, so it does
// exactly what the button does and nothing while the button is disabled; the
// button's tooltip names its key.
class CStandardShortcuts : public QObject
{
    Q_OBJECT

public:
    explicit CStandardShortcuts(QWidget* pWindow);
    ~CStandardShortcuts() override;

    // A button's tooltip with its key in the form the platform shows keys.
    static QString ToolTipWithKey(const QString& ToolTip, const QKeySequence& Key);
    // The key that clicks the button of that object name; empty for none.
    static QKeySequence KeyOf(const QString& ButtonName);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    struct Binding
    {
        const char* m_pButtonName;
        QKeySequence m_Key;
    };
    static QVector<Binding> Bindings();
    void Click(const char* ButtonName);

    QWidget* m_pWindow;
};

#endif // CSTANDARDSHORTCUTS_H

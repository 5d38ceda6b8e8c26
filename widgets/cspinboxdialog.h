#ifndef CSPINBOXDIALOG_H
#define CSPINBOXDIALOG_H

#include <QDialog>
#include <QString>

namespace Ui
{
class CSpinboxDialog;
}

// A small modal dialog asking for one whole number: an introduction, a
// labelled spin box with a suffix, OK and Cancel. The caller runs it modally.
class CSpinboxDialog : public QDialog
{
    Q_OBJECT

public:
    CSpinboxDialog(QWidget* parent, const QString& title, const QString& introduction, const QString& label,
                   const QString& suffix, int minimum, int maximum, int value);
    ~CSpinboxDialog() override;

    int GetValue() const;
    // Shown in place of the lowest value, when that has a name of its own.
    void SetMinimumText(const QString& text);
    // For callers that answer in place of a person (tests).
    void SetValue(int value);

private:
    Ui::CSpinboxDialog* ui;
};

#endif // CSPINBOXDIALOG_H

/*
 * Fills the generated form with the caller's texts, limits and start value, and hands the number
 * back through GetValue, which still works once the dialog has closed.
 */
#include "cspinboxdialog.h"

#include "cfieldrangeguard.h"
#include "ui_spinboxdialog.h"

CSpinboxDialog::CSpinboxDialog(QWidget* parent, const QString& title, const QString& introduction,
                               const QString& label, const QString& suffix, int minimum, int maximum,
                               int value)
    : QDialog(parent), ui(new Ui::CSpinboxDialog)
{
    ui->setupUi(this);
    setWindowTitle(title);
    ui->labelIntroduction->setText(introduction);
    ui->labelSpinboxLabel->setText(label);
    ui->spinBox->setSuffix(suffix);
    // The range has to come before the value: a spin box clamps what it is given to its current
    // range, so -12 set under the default 0 to 99 would turn into 0.
    ui->spinBox->setRange(minimum, maximum);
    ui->spinBox->setValue(value);
    // The label names the field for a screen reader; the introduction says what it is for.
    ui->labelSpinboxLabel->setBuddy(ui->spinBox);
    ui->spinBox->setAccessibleName(label);
    ui->spinBox->setAccessibleDescription(introduction);
    new CFieldRangeGuard(ui->spinBox);
}

CSpinboxDialog::~CSpinboxDialog()
{
    delete ui;
}

void CSpinboxDialog::SetMinimumText(const QString& text)
{
    ui->spinBox->setSpecialValueText(text);
}

int CSpinboxDialog::GetValue() const
{
    return ui->spinBox->value();
}

void CSpinboxDialog::SetValue(int value)
{
    ui->spinBox->setValue(value);
}

/*
 * Lists the candidates in a tree and reports the selected row as an index into the vector passed
 * in. Rows are added in the vector's order and the index is the row's position, so reordering the
 * rows would break the match. The OK button follows the selection through one slot.
 */
#include "climiterchooser.h"

#include "ui_limiterchooser.h"

#include <QHeaderView>
#include <QPushButton>

CLimiterChooser::CLimiterChooser(const QVector<Candidate>& Candidates, QWidget* pParent)
    : QDialog(pParent), ui(new Ui::CLimiterChooser)
{
    ui->setupUi(this);
    for (const Candidate& c : Candidates)
    {
        QTreeWidgetItem* pItem = new QTreeWidgetItem(ui->treeWidgetLimiters);
        pItem->setText(0, c.model);
        pItem->setText(1, c.serial);
        pItem->setText(2, c.installer.isEmpty() ? tr("unknown") : c.installer);
        pItem->setText(3, c.node);
    }
    ui->treeWidgetLimiters->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The first row is preselected. For an empty list, -1 finds no item and OK stays disabled.
    Choose(Candidates.isEmpty() ? -1 : 0);
}

CLimiterChooser::~CLimiterChooser() {}

int CLimiterChooser::Chosen() const
{
    QTreeWidgetItem* pItem = ui->treeWidgetLimiters->currentItem();
    // In Qt an item can be current without being selected, for instance after clearSelection, so
    // both are tested.
    return pItem && pItem->isSelected() ? ui->treeWidgetLimiters->indexOfTopLevelItem(pItem) : -1;
}

void CLimiterChooser::Choose(int Index)
{
    QTreeWidgetItem* pItem = ui->treeWidgetLimiters->topLevelItem(Index);
    if (pItem)
        ui->treeWidgetLimiters->setCurrentItem(pItem);
    else
        ui->treeWidgetLimiters->clearSelection();
    // Called directly because no signal comes when the selection stays the same, as with an empty
    // list.
    on_treeWidgetLimiters_itemSelectionChanged();
}

void CLimiterChooser::on_treeWidgetLimiters_itemSelectionChanged()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(Chosen() >= 0);
}

void CLimiterChooser::on_treeWidgetLimiters_itemDoubleClicked()
{
    if (Chosen() >= 0)
        accept();
}

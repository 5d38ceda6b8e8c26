/*
 * Shows the records of one limiter and lets the user compare two of them or pick one to load. The
 * table model supplies the rows, and a change of the selection runs slot_SelectionChanged, which
 * enables the load button for a single record or fetches two records from the store and lists
 * their differences. Loading reads the selected record into m_Chosen and then accepts the dialog,
 * so the caller looks at Chosen() after that. The store is held by reference and has to outlive
 * the dialog.
 */
#include "chistorydialog.h"

#include "chistorystore.h"
#include "chistorytablemodel.h"
#include "csysteminfo.h"
#include "ui_historydialog.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include <algorithm>

CHistoryDialog::CHistoryDialog(CHistoryStore& Store, const CSystemInfo& Limiter, QWidget* pParent)
    : QDialog(pParent), ui(new Ui::CHistoryDialog), m_Store(Store), m_pModel(new CHistoryTableModel(this))
{
    ui->setupUi(this);
    // This record is built just for its LimiterText in the heading; it is not handed to the store
    // here.
    const CHistoryRecord limiter =
        CHistoryRecord::Of(Limiter, CHistoryRecord::ActionRead, QString(), QString());
    ui->labelLimiter->setText(
        tr("What this computer did with the Limiter %1, newest first:").arg(limiter.LimiterText()));
    m_pModel->SetLimiter(&Store, Limiter.Model(), Limiter.SerialNumberText());
    // The view gets a new selection model with setModel, so the connection to selectionModel()
    // below has to follow this line.
    ui->tableHistory->setModel(m_pModel);
    ui->tableHistory->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->tableHistory->horizontalHeader()->setStretchLastSection(true);
    connect(ui->tableHistory->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CHistoryDialog::slot_SelectionChanged);
    // The error is tested before the row count, as a failed read with no rows would otherwise be
    // reported as an empty history.
    if (!m_pModel->LastError().isEmpty())
        ui->labelDifferences->setText(tr("The history could not be read: %1").arg(m_pModel->LastError()));
    else if (m_pModel->rowCount() == 0)
        ui->labelDifferences->setText(tr("Nothing has been recorded for this Limiter yet."));
    ui->plainTextEditDifferences->setVisible(false);
}

CHistoryDialog::~CHistoryDialog() = default;

QVector<int> CHistoryDialog::SelectedRows() const
{
    QVector<int> rows;
    for (const QModelIndex& index : ui->tableHistory->selectionModel()->selectedRows())
        rows << index.row();
    // The selection model promises no order. Sorting puts the smaller row, which is the newer
    // record, first: rows delivered as 5, 2 become 2, 5.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CHistoryDialog::slot_SelectionChanged()
{
    const QVector<int> rows = SelectedRows();
    // The size test guards rows.front(), which must not be called on an empty vector. A record
    // without a hash cannot be loaded, so the button stays disabled for it.
    ui->pushButtonLoad->setEnabled(rows.size() == 1 &&
                                   !m_pModel->RecordAt(rows.front()).m_strSha256.isEmpty());
    if (rows.size() != 2)
    {
        ui->labelDifferences->setText(tr("Select two records to see how their configurations differ."));
        ui->plainTextEditDifferences->setVisible(false);
        return;
    }
    // Newest first: the lower row is the older record.
    CHistoryRecord newer;
    CHistoryRecord older;
    if (!m_Store.Get(m_pModel->RecordAt(rows[0]).m_nId, newer) ||
        !m_Store.Get(m_pModel->RecordAt(rows[1]).m_nId, older))
    {
        ui->labelDifferences->setText(tr("The history could not be read: %1").arg(m_Store.LastError()));
        ui->plainTextEditDifferences->setVisible(false);
        return;
    }
    QVector<CConfigDiff::Difference> differences;
    QString error;
    // The older record goes in first and fills the file side of each difference, the newer one the
    // limiter side. The lines below rely on that when they print fileShown with the older number
    // and limiterShown with the newer.
    if (!CHistoryRecord::Differences(older, newer, differences, &error))
    {
        ui->labelDifferences->setText(
            tr("Only records that hold a configuration can be compared: %1").arg(error));
        ui->plainTextEditDifferences->setVisible(false);
        return;
    }
    if (differences.isEmpty())
    {
        ui->labelDifferences->setText(
            tr("Records %1 and %2 hold the same configuration.").arg(older.m_nId).arg(newer.m_nId));
        ui->plainTextEditDifferences->setVisible(false);
        return;
    }
    QStringList lines;
    for (const CConfigDiff::Difference& d : differences)
        lines << tr("%1: %2 in record %3, %4 in record %5")
                     .arg(d.label, d.fileShown)
                     .arg(older.m_nId)
                     .arg(d.limiterShown)
                     .arg(newer.m_nId);
    // The count goes to tr itself, which fills %n and picks the plural form; arg then fills the
    // two record numbers.
    ui->labelDifferences->setText(
        tr("Record %1 (older) and record %2 differ in %n value(s):", nullptr, differences.size())
            .arg(older.m_nId)
            .arg(newer.m_nId));
    ui->plainTextEditDifferences->setPlainText(lines.join(QLatin1Char('\n')));
    ui->plainTextEditDifferences->setVisible(true);
}

void CHistoryDialog::on_pushButtonLoad_clicked()
{
    const QVector<int> rows = SelectedRows();
    if (rows.size() != 1)
        return;
    // On failure the dialog stays open with the reason shown, as accept() is reached only after a
    // good read.
    if (!m_Store.Get(m_pModel->RecordAt(rows.front()).m_nId, m_Chosen))
    {
        ui->labelDifferences->setText(tr("The history could not be read: %1").arg(m_Store.LastError()));
        return;
    }
    accept();
}

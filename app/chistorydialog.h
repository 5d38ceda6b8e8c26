#ifndef CHISTORYDIALOG_H
#define CHISTORYDIALOG_H

#include "chistoryrecord.h"

#include <QDialog>

#include <memory>

class CHistoryStore;
class CHistoryTableModel;
class CSystemInfo;

namespace Ui
{
class CHistoryDialog;
}

// The records of one limiter, newest first. Two selected records show how
// their configurations differ, key by key in the configuration file's units
// as Compare lists them; "Load into the window" closes the dialog with the
// selected record read whole (Chosen()).
class CHistoryDialog : public QDialog
{
    Q_OBJECT

public:
    CHistoryDialog(CHistoryStore& Store, const CSystemInfo& Limiter, QWidget* pParent = nullptr);
    ~CHistoryDialog() override;

    // After Accepted: the record to load, with its configuration.
    const CHistoryRecord& Chosen() const { return m_Chosen; }

private slots:
    void on_pushButtonLoad_clicked();
    void slot_SelectionChanged();

private:
    QVector<int> SelectedRows() const;

    std::unique_ptr<Ui::CHistoryDialog> ui;
    CHistoryStore& m_Store;
    CHistoryTableModel* m_pModel = nullptr;
    CHistoryRecord m_Chosen;
};

#endif // CHISTORYDIALOG_H

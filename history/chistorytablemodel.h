#ifndef CHISTORYTABLEMODEL_H
#define CHISTORYTABLEMODEL_H

#include "chistoryrecord.h"

#include <QAbstractTableModel>
#include <QVector>

class CHistoryStore;

// One limiter's records for a table view, newest first: when (in the user's
// language), what, how it ended, the installer, the program and the digest
// shortened. Rows come from the store a page at a time as the view scrolls to
// them, so a limiter with thousands of records opens at once; the records
// carry no configuration text (CHistoryStore::Get() reads one whole).
class CHistoryTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        ColumnTime,
        ColumnAction,
        ColumnOutcome,
        ColumnInstaller,
        ColumnProgram,
        ColumnDigest,
        ColumnCount,
    };
    static const int PageRows = 256;

    explicit CHistoryTableModel(QObject* pParent = nullptr);

    // The records of Model's limiter Serial in Store (null: none); reads the first page.
    void SetLimiter(CHistoryStore* pStore, int Model, const QString& Serial);
    const CHistoryRecord& RecordAt(int Row) const { return m_Records.at(Row); }
    // A reading failure, for the dialog to show; empty while all went well.
    QString LastError() const { return m_strError; }

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& Parent) const override;
    void fetchMore(const QModelIndex& Parent) override;

private:
    CHistoryStore* m_pStore = nullptr;
    int m_nModel = -1;
    QString m_strSerial;
    QVector<CHistoryRecord> m_Records;
    bool m_bAtEnd = true;
    QString m_strError;
};

#endif // CHISTORYTABLEMODEL_H

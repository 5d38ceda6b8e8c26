#include "chistorytablemodel.h"

#include "chistorystore.h"

#include <QLocale>

CHistoryTableModel::CHistoryTableModel(QObject* pParent) : QAbstractTableModel(pParent) {}

void CHistoryTableModel::SetLimiter(CHistoryStore* pStore, int Model, const QString& Serial)
{
    beginResetModel();
    m_pStore = pStore;
    m_nModel = Model;
    m_strSerial = Serial;
    m_Records.clear();
    m_strError.clear();
    m_bAtEnd = pStore == nullptr;
    endResetModel();
    if (canFetchMore(QModelIndex()))
        fetchMore(QModelIndex());
}

int CHistoryTableModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : m_Records.size();
}

int CHistoryTableModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : ColumnCount;
}

bool CHistoryTableModel::canFetchMore(const QModelIndex& Parent) const
{
    return !Parent.isValid() && !m_bAtEnd;
}

void CHistoryTableModel::fetchMore(const QModelIndex& Parent)
{
    if (!canFetchMore(Parent))
        return;
    QVector<CHistoryRecord> page;
    const qint64 before = m_Records.isEmpty() ? 0 : m_Records.last().m_nId;
    if (!m_pStore->ListPage(page, m_nModel, m_strSerial, before, PageRows))
    {
        m_strError = m_pStore->LastError();
        m_bAtEnd = true;
        return;
    }
    m_bAtEnd = page.size() < PageRows;
    if (page.isEmpty())
        return;
    beginInsertRows(QModelIndex(), m_Records.size(), m_Records.size() + page.size() - 1);
    m_Records += page;
    endInsertRows();
}

QVariant CHistoryTableModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() >= m_Records.size())
        return QVariant();
    const CHistoryRecord& r = m_Records.at(Index.row());
    if (Role == Qt::ToolTipRole)
    {
        if (Index.column() == ColumnDigest)
            return r.m_strSha256;
        if (Index.column() == ColumnOutcome && !r.m_strDetail.isEmpty())
            return r.m_strDetail;
        return QVariant();
    }
    if (Role != Qt::DisplayRole)
        return QVariant();
    switch (Index.column())
    {
    case ColumnTime:
        return QLocale().toString(r.m_Time.toLocalTime(), QLocale::ShortFormat);
    case ColumnAction:
        return CHistoryRecord::ActionText(r.m_strAction);
    case ColumnOutcome:
    {
        QString text = CHistoryRecord::OutcomeText(r.m_strOutcome);
        if (r.m_bJournalOpen && !r.ProgressText().isEmpty())
            text += QStringLiteral(" (") + tr("after %1").arg(r.ProgressText()) + QLatin1Char(')');
        return text;
    }
    case ColumnInstaller:
        return r.m_strInstaller;
    case ColumnProgram:
        return r.m_strProgram;
    case ColumnDigest:
        return r.m_strSha256.left(12);
    default:
        return QVariant();
    }
}

QVariant CHistoryTableModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(Section, Orientation, Role);
    switch (Section)
    {
    case ColumnTime:
        return tr("When");
    case ColumnAction:
        return tr("Action");
    case ColumnOutcome:
        return tr("Outcome");
    case ColumnInstaller:
        return tr("Installer");
    case ColumnProgram:
        return tr("Program");
    case ColumnDigest:
        return QStringLiteral("SHA-256");
    default:
        return QVariant();
    }
}

#include "generation/ui/error_log_model.h"

int ErrorLogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ErrorLogModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ErrorLogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || role != Qt::DisplayRole)
        return {};
    const ErrorLogRow &row = m_rows.at(index.row());
    switch (index.column()) {
    case Status:
        return row.status;
    case Seq:
        return row.seq;
    case Tipo:
        return row.tipo;
    case Id:
        return row.id;
    case Erro:
        return row.erro;
    case Corrigir:
        return row.solucao.left(kCorrigirWidth);
    default:
        return {};
    }
}

QVariant ErrorLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList titles = {QStringLiteral("..."), QStringLiteral("SEQ"),  QStringLiteral("TIPO"),
                                       QStringLiteral("CHAVE"), QStringLiteral("ERRO"), QStringLiteral("SOLUÇÃO")};
    return titles.value(section);
}

void ErrorLogModel::append(const QList<ErrorLogRow> &rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size() - 1));
    m_rows.append(rows);
    endInsertRows();
}

void ErrorLogModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

#include "generation/ui/error_log_model.h"

ErrorLogModel::ErrorLogModel(QObject *parent)
    : RowListModel({QStringLiteral("..."), QStringLiteral("SEQ"), QStringLiteral("TIPO"), QStringLiteral("CHAVE"),
                    QStringLiteral("ERRO"), QStringLiteral("SOLUÇÃO")},
                   parent)
{
}

QVariant ErrorLogModel::data(const QModelIndex &index, int role) const
{
    const ErrorLogRow *row = rowAt(index);
    if (!row)
        return {};
    // Texts cut by their column show whole in the tooltip.
    if (role == Qt::ToolTipRole && index.column() == Erro)
        return row->erro;
    if (role == Qt::ToolTipRole && index.column() == Corrigir)
        return row->solucao;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Status:
        return row->status;
    case Seq:
        return row->seq;
    case Tipo:
        return row->tipo;
    case Id:
        return row->id;
    case Erro:
        return row->erro;
    case Corrigir:
        return row->solucao.left(kCorrigirWidth);
    default:
        return {};
    }
}

/*
 * Presents the run's error log rows in six columns and keeps a set of row numbers marked fixed.
 * Fixed rows are struck through in grey. Reference rows show in dark blue, with no sequence number
 * and an explaining tooltip on the status column. setFixed marks rows by target, and clear drops
 * the marks together with the rows, since the marks are row positions.
 */
#include "generation/ui/error_log_model.h"

#include <QColor>
#include <QFont>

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
    const bool reference = row->status == ErrorLogRow::kReferencia;
    if (reference && role == Qt::ToolTipRole && index.column() == Status)
        return QStringLiteral("Referência entre arquivos: o Tribunal recusaria este registro");
    // Fixed is tested first, so a fixed reference row turns grey, not blue.
    if (isFixed(index.row())) {
        if (role == Qt::FontRole) {
            QFont font;
            font.setStrikeOut(true);
            return font;
        }
        if (role == Qt::ForegroundRole)
            return QColor(Qt::gray);
    } else if (reference && role == Qt::ForegroundRole) {
        return QColor(0x1f, 0x3f, 0x73);
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Status:
        return row->status;
    case Seq:
        return reference ? QVariant() : QVariant(row->seq);
    case Tipo:
        return row->tipo;
    case Id:
        return row->id;
    case Erro:
        return row->erro;
    case Corrigir:
        // The cell holds at most kCorrigirWidth characters; the tooltip carries the whole text.
        return row->solucao.left(kCorrigirWidth);
    default:
        return {};
    }
}

void ErrorLogModel::setFixed(const LogTarget &target)
{
    for (int row = 0; row < rowCount(); ++row) {
        // A row already marked sends no second change signal.
        if (rows().at(row).target == target && !m_fixed.contains(row)) {
            m_fixed.insert(row);
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        }
    }
}

void ErrorLogModel::clear()
{
    // The marks are row numbers, so kept marks would fall on the next run's rows.
    m_fixed.clear();
    RowListModel::clear();
}

/*
 * Shows the differences of a relation copy as a five-column read-only grid over a list kept by
 * value; setRows replaces the list with a model reset. Each row's status gives both the text of
 * the Situação column and, in that column only, its background.
 */
#include "relationships/ui/relation_difference_model.h"

#include <QColor>

void RelationDifferenceModel::setRows(const QList<RelationDifference> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int RelationDifferenceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RelationDifferenceModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString RelationDifferenceModel::statusText(CopyStatus status)
{
    switch (status) {
    case CopyStatus::Copiar:
        return QStringLiteral("Copiar");
    case CopyStatus::Conflito:
        return QStringLiteral("Conflito: valor atual diferente");
    case CopyStatus::Ambiguo:
        return QStringLiteral("Ambíguo: valores diferentes no exercício anterior");
    case CopyStatus::AusenteTce:
        return QStringLiteral("Ausente na tabela atual do TCE-RJ");
    }
    // Reached only by a value outside the four statuses; the cell is then empty.
    return {};
}

QVariant RelationDifferenceModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const RelationDifference &row = m_rows.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case Relacionamento:
            return relationName(row.relation);
        case Chave:
            return row.key;
        case ValorAtual:
            return row.current;
        case ValorAnterior:
            return row.previous;
        case Situacao:
            return statusText(row.status);
        }
    }
    // Only the rows the copy cannot take as they are stand out.
    if (role == Qt::BackgroundRole && index.column() == Situacao) {
        switch (row.status) {
        case CopyStatus::Copiar:
            // Copiar gets no colour, so the view's own background shows.
            return {};
        case CopyStatus::Conflito:
            // A conflict is orange; ambiguous rows and rows missing from the court table share the
            // red that the grids use for a missing code.
            return QColor(255, 214, 153);
        case CopyStatus::Ambiguo:
        case CopyStatus::AusenteTce:
            return QColor(0xFF, 0x80, 0x80);
        }
    }
    // Other roles and other columns give no value, and so does a display column outside the five.
    return {};
}

QVariant RelationDifferenceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList titles = {QStringLiteral("Relacionamento"), QStringLiteral("Chave"),
                                       QStringLiteral("Valor Atual"), QStringLiteral("Exercício Anterior"),
                                       QStringLiteral("Situação")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return titles.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

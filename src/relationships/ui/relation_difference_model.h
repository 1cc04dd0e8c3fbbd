#pragma once

#include "relationships/relation_copy.h"

#include <QAbstractTableModel>
#include <QList>

// The preview of a copy of relations: one row per difference, coloured by
// what the copy does with it.
class RelationDifferenceModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Relacionamento, Chave, ValorAtual, ValorAnterior, Situacao, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const QList<RelationDifference> &rows);
    const QList<RelationDifference> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // What the user reads for each status.
    static QString statusText(CopyStatus status);

private:
    QList<RelationDifference> m_rows;
};

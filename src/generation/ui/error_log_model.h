#pragma once

#include "generation/error_log.h"

#include <QAbstractTableModel>
#include <QList>

// The error grid of the generation window: the log rows of the run, in the
// order they were found.
class ErrorLogModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Status, Seq, Tipo, Id, Erro, Corrigir, ColumnCount };
    static constexpr int kCorrigirWidth = 250;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void append(const QList<ErrorLogRow> &rows);
    void clear();
    const QList<ErrorLogRow> &rows() const { return m_rows; }

private:
    QList<ErrorLogRow> m_rows;
};

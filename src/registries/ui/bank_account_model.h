#pragma once

#include "registries/bank_account_lookup.h"

#include <QAbstractTableModel>

// cdsLocDescon: the bank accounts of the last search, ordered by a column.
class BankAccountModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Banco, Conta, Empresa, Recur, Debit, Credi, Saldo, Balco, Tipo, Vingrupo, Vincodigo, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(QList<BankAccountRow> rows);
    const BankAccountRow &row(int index) const { return m_rows.at(index); }
    // The row of an account code, -1 when it is not listed.
    int rowOf(const QString &conta) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Ascending only, as a click on a column title orders the rows.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QVariant value(const BankAccountRow &row, int column) const;

    QList<BankAccountRow> m_rows;
};

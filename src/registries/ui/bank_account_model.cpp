#include "registries/ui/bank_account_model.h"

#include "format/decimal.h"
#include "report/display_format.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// The exact amount of an amount column; none for the other columns.
std::optional<Decimal> amountOf(const BankAccountRow &row, int column)
{
    switch (column) {
    case BankAccountModel::Debit: return row.debit;
    case BankAccountModel::Credi: return row.credi;
    case BankAccountModel::Saldo: return row.saldo;
    default: return std::nullopt;
    }
}

} // namespace

void BankAccountModel::setRows(QList<BankAccountRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int BankAccountModel::rowOf(const QString &conta) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).conta == conta)
            return i;
    return -1;
}

int BankAccountModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int BankAccountModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BankAccountModel::value(const BankAccountRow &row, int column) const
{
    switch (column) {
    case Banco: return row.banco;
    case Conta: return row.conta;
    case Empresa: return row.empresa;
    case Recur: return row.recur;
    case Balco: return row.balco;
    case Tipo: return row.tipo;
    case Vingrupo: return row.vingrupo;
    case Vincodigo: return row.vincodigo;
    default: return {};
    }
}

QVariant BankAccountModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const BankAccountRow &row = m_rows.at(index.row());
    const std::optional<Decimal> amount = amountOf(row, index.column());
    if (role == Qt::TextAlignmentRole && amount)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    if (amount)
        return report::formatDisplay(amount->toString(), QStringLiteral("#,0.00;-#,0.00"));
    return value(row, index.column());
}

QVariant BankAccountModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList titles = {"BANCO", "CONTA", "EMPRESA", "RECUR", "DEBIT", "CREDI",
                                       "SALDO", "BALCO", "TIPO", "VINGRUPO", "VINCODIGO"};
    return titles.value(section);
}

void BankAccountModel::sort(int column, Qt::SortOrder)
{
    beginResetModel();
    std::stable_sort(m_rows.begin(), m_rows.end(), [this, column](const BankAccountRow &a, const BankAccountRow &b) {
        if (const auto amount = amountOf(a, column))
            return *amount < *amountOf(b, column);
        return QVariant::compare(value(a, column), value(b, column)) == QPartialOrdering::Less;
    });
    endResetModel();
}

/*
 * Shows a list of chart accounts as a five-column grid in which only the court code can be typed.
 * setAccounts keeps the full list and a list of the positions of the rows shown. Every row-based
 * call (account, data, setData, accountChanged) goes through those positions, so a grid row is not
 * an index into accounts(). The court chart set by setChart is only borrowed; together with the
 * code's emptiness it decides which court codes are painted as marked, and a typed code the chart
 * lacks raises courtAccountMissing.
 */
#include "relationships/ui/chart_cache_model.h"

#include "relationships/ui/grid_colors.h"

#include <QBrush>

ChartCacheModel::ChartCacheModel(QObject *parent) : QAbstractTableModel(parent) {}

void ChartCacheModel::setAccounts(QList<ChartAccount> accounts, bool onlyUnrelated)
{
    beginResetModel();
    m_accounts = std::move(accounts);
    // m_visible maps grid rows to account positions: with accounts A (related), B and C, and
    // onlyUnrelated true, it becomes {1, 2}, so grid row 0 shows B.
    m_visible.clear();
    for (int i = 0; i < m_accounts.size(); ++i)
        if (!onlyUnrelated || !m_accounts[i].isRelated())
            m_visible.append(i);
    endResetModel();
}

void ChartCacheModel::setChart(const CourtTable *chart)
{
    beginResetModel();
    // The marking of every row depends on the chart, so the whole view is reset.
    m_chart = chart;
    endResetModel();
}

void ChartCacheModel::accountsChanged()
{
    // With no rows the last index would be index(-1, ...), so nothing is emitted.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void ChartCacheModel::accountChanged(int row)
{
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

int ChartCacheModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_visible.size());
}

int ChartCacheModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// The court account is missing, or the loaded chart lacks it.
bool ChartCacheModel::isMarked(const ChartAccount &account) const
{
    if (account.codigoTce.isEmpty())
        return true;
    // Without a loaded chart only emptiness marks a code; find answers below zero when the CONTA
    // column lacks the code.
    return m_chart && m_chart->find(QStringLiteral("CONTA"), account.codigoTce) < 0;
}

QVariant ChartCacheModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const ChartAccount &row = account(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case Balco:
            return row.balco;
        case CodigoTce:
            return row.codigoTce;
        case Titco:
            return row.titco;
        case SeqTce:
            return row.seqTce;
        case Empresa:
            return row.empresa;
        default:
            return {};
        }
    case Qt::BackgroundRole:
        // A title account keeps the heading colour even when its code is marked.
        if (row.isTitle())
            return QBrush(GridColors::kHeading);
        if (index.column() == CodigoTce && isMarked(row))
            return QBrush(GridColors::kMissingCode);
        return QBrush(GridColors::row(index.row()));
    case Qt::ForegroundRole:
        return QBrush(row.isTitle() ? GridColors::kSelected : QColor(Qt::black));
    case GridColors::kSelectedBackgroundRole:
        // A selected court code keeps its marking.
        if (!row.isTitle() && index.column() == CodigoTce && isMarked(row))
            return GridColors::kMissingCode;
        return {};
    case GridColors::kHeadingRole:
        return row.isTitle();
    default:
        return {};
    }
}

bool ChartCacheModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() != CodigoTce)
        return false;
    // The trimmed text is handed on even when the chart lacks it; the signal only informs the
    // view, and the row is repainted and true returned either way.
    if (!setCourtAccount(account(index.row()), value.toString().trimmed(), m_chart))
        emit courtAccountMissing();
    accountChanged(index.row());
    return true;
}

Qt::ItemFlags ChartCacheModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == CodigoTce)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant ChartCacheModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList titles = {QStringLiteral("BALCO"), QStringLiteral("TCE - SIGFIS"),
                                       QStringLiteral("DESCRIÇÃO"), QStringLiteral("SEQ. TCE"),
                                       QStringLiteral("EMPRESA")};
    // value() gives an empty title for a section outside the five.
    return titles.value(section);
}

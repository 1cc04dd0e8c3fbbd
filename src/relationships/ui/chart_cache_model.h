#pragma once

#include "relationships/chart_working_copy.h"

#include <QAbstractTableModel>
#include <QList>

// The chart-of-accounts working copy as a grid: the court account code is
// the one editable column, and typing it brings the court's sequence number.
class ChartCacheModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Balco, CodigoTce, Titco, SeqTce, Empresa, ColumnCount };

    explicit ChartCacheModel(QObject *parent = nullptr);

    // Shows the accounts, all of them or only those without relation.
    void setAccounts(QList<ChartAccount> accounts, bool onlyUnrelated);
    void setChart(const CourtTable *chart);

    const QList<ChartAccount> &accounts() const { return m_accounts; }
    QList<ChartAccount> &accounts() { return m_accounts; }
    ChartAccount &account(int row) { return m_accounts[m_visible.at(row)]; }
    const ChartAccount &account(int row) const { return m_accounts[m_visible.at(row)]; }
    // Every account was changed in place (an import).
    void accountsChanged();
    void accountChanged(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // A typed court account code that the court's chart lacks.
    void courtAccountMissing();

private:
    bool isMarked(const ChartAccount &account) const;

    QList<ChartAccount> m_accounts;
    QList<int> m_visible;
    const CourtTable *m_chart = nullptr;
};

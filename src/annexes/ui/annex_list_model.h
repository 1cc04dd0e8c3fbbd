#pragma once

#include "annexes/annex_entry.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>

// The entries of the annex browser: the model and its description, the
// entry's icon, a tick once it was used while the window lives, and rows
// painted alternately RGB(233,243,233) and white.
class AnnexListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Modelo, Descricao, ColumnCount };

    explicit AnnexListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const AnnexEntry &entry(int row) const { return AnnexEntry::all().at(row); }
    bool isTicked(int row) const { return m_ticked.at(row); }
    void tick(int row);

private:
    QList<bool> m_ticked;
    QList<QIcon> m_icons; // by AnnexEntry::Icon
};

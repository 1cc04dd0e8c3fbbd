#pragma once

#include "generation/status_list.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>

// The status list of the generation window: one row per file of the run,
// with the picture of its status code.
class StatusListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Arquivo, Linhas, Data, Tamanho, Caminho, ColumnCount };

    struct LegendEntry
    {
        QIcon picture;
        QString text;
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A file that starts: a row with code "2", the current one from now on.
    void addFile(const QString &fileName);
    // The current row as the run left it.
    void setCurrent(const StatusEntry &entry);
    void clear();

    const StatusEntry &entry(int row) const { return m_entries.at(row); }

    static QIcon picture(FileStatus status);
    // The five entries explained below the list; "Não Gerado" has no code.
    static QList<LegendEntry> legend();
    static int columnWidth(int column);

private:
    QList<StatusEntry> m_entries;
};

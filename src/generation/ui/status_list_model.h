#pragma once

#include "generation/status_list.h"
#include "widgets/row_list_model.h"

#include <QIcon>
#include <QList>

// The status list of the generation window: one row per file of the run,
// with the picture of its status code.
class StatusListModel : public RowListModel<StatusEntry>
{
    Q_OBJECT

public:
    enum Column { Arquivo, Linhas, Data, Tamanho, Caminho, ColumnCount };

    struct LegendEntry
    {
        QIcon picture;
        QString text;
    };

    explicit StatusListModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // A file that starts: a row being written, the current one from now on.
    void addFile(const QString &fileName);
    // The current row as the run left it.
    void setCurrent(const StatusEntry &entry);

    static QIcon picture(FileStatus status);
    // The five entries explained below the list; "Não Gerado" has no status.
    static QList<LegendEntry> legend();
    static int columnWidth(int column);
};

#pragma once

#include "generation/error_log.h"
#include "shell/ui/row_list_model.h"

// The error grid of the generation window: the log rows of the run, in the
// order they were found.
class ErrorLogModel : public RowListModel<ErrorLogRow>
{
    Q_OBJECT

public:
    enum Column { Status, Seq, Tipo, Id, Erro, Corrigir, ColumnCount };
    static constexpr int kCorrigirWidth = 250;

    explicit ErrorLogModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

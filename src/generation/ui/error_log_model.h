#pragma once

#include "generation/error_log.h"
#include "widgets/row_list_model.h"

#include <QSet>

// The error grid of the generation window: the log rows of the run, in the
// order they were found. A row whose relation was saved since shows as
// fixed (struck through, grey) until the next run or check.
class ErrorLogModel : public RowListModel<ErrorLogRow>
{
    Q_OBJECT

public:
    enum Column { Status, Seq, Tipo, Id, Erro, Corrigir, ColumnCount };
    static constexpr int kCorrigirWidth = 250;

    explicit ErrorLogModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Marks every row pointing at the target as fixed.
    void setFixed(const LogTarget &target);
    bool isFixed(int row) const { return m_fixed.contains(row); }
    // Also forgets the fixed marks.
    void clear();

private:
    QSet<int> m_fixed;
};

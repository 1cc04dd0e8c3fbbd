#pragma once

#include "relationships/ui/heading_item_delegate.h"

// The editor of a code cell of the relationship grids: a plain line that
// takes no more characters than the database column holds (digits only for
// an integer column), so the save is never refused for it; an emptied cell
// is an empty text, which the grids store as no code.
class CodeEditDelegate : public HeadingItemDelegate
{
    Q_OBJECT

public:
    CodeEditDelegate(int maxLength, bool digitsOnly, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    int m_maxLength;
    bool m_digitsOnly;
};

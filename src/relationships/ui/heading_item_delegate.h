#pragma once

#include <QStyledItemDelegate>

// Paints a selected grouping item or title account in its own colours
// (#008080 with #F7DE9C text), and a selected cell in the colour its model
// gives for it, instead of the grid's selection colour.
class HeadingItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

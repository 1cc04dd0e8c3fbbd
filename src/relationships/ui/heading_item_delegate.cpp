/*
 * Sets the selection colours before painting: the model's own selected colour first, then the
 * heading colours, which override it on a heading row.
 */
#include "relationships/ui/heading_item_delegate.h"

#include "relationships/ui/grid_colors.h"

void HeadingItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant selected = index.data(GridColors::kSelectedBackgroundRole);
    if (selected.isValid())
        option->palette.setColor(QPalette::Highlight, selected.value<QColor>());
    if (!index.data(GridColors::kHeadingRole).toBool())
        return;
    option->palette.setColor(QPalette::Highlight, GridColors::kHeading);
    option->palette.setColor(QPalette::HighlightedText, GridColors::kSelected);
}

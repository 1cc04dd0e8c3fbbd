#include "registries/ui/lookup_grid.h"

#include <QAbstractItemView>
#include <QPalette>
#include <QTableView>

void styleLookupGrid(QTableView *grid)
{
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setAlternatingRowColors(true);

    QPalette palette = grid->palette();
    // The same colours whether or not the grid has the focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, QColor(239, 239, 230));
        palette.setColor(group, QPalette::AlternateBase, QColor(247, 247, 239));
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::Highlight, QColor(247, 222, 156));
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    grid->setPalette(palette);
}

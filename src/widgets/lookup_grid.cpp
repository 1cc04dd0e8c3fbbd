#include "widgets/lookup_grid.h"

#include <QAbstractItemView>
#include <QPalette>
#include <QTableView>

void paintGrid(QTableView *grid, const QColor &odd, const QColor &even, const QColor &selected)
{
    grid->setAlternatingRowColors(true);
    QPalette palette = grid->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, odd);
        palette.setColor(group, QPalette::AlternateBase, even);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::Highlight, selected);
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    grid->setPalette(palette);
}

void styleLookupGrid(QTableView *grid)
{
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    paintGrid(grid, QColor(239, 239, 230), QColor(247, 247, 239), QColor(247, 222, 156));
}

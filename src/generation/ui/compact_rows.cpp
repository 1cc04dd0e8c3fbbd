/*
 * Sets each row to a text line plus four pixels, and the view's least height to its header, `rows`
 * rows and both frame edges.
 */
#include "generation/ui/compact_rows.h"

#include <QHeaderView>
#include <QTableView>

void compactRows(QTableView *view, int rows)
{
    view->verticalHeader()->setMinimumSectionSize(0);
    const int height = view->fontMetrics().height() + 4;
    view->verticalHeader()->setDefaultSectionSize(height);
    view->setMinimumHeight(view->horizontalHeader()->sizeHint().height() + rows * height + 2 * view->frameWidth());
}

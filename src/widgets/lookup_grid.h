#pragma once

class QColor;
class QTableView;

// Rows alternately `odd` and `even` (first row odd), black text, the
// selection `selected`, whether or not the grid has the focus.
void paintGrid(QTableView *grid, const QColor &odd, const QColor &even, const QColor &selected);

// The colours of the lookup grids: rows alternately RGB(239,239,230) and
// RGB(247,247,239), black text, the selection RGB(247,222,156); read-only,
// whole rows selected.
void styleLookupGrid(QTableView *grid);

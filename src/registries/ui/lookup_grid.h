#pragma once

class QTableView;

// The colours of the lookup grids: rows alternately RGB(239,239,230) and
// RGB(247,247,239), black text, the selection RGB(247,222,156); read-only,
// whole rows selected.
void styleLookupGrid(QTableView *grid);

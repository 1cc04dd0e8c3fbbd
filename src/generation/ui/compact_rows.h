#pragma once

class QTableView;

// Rows as high as a line of text, so a list shows as many as it can; the
// view is never lower than `rows` of them under its header.
void compactRows(QTableView *view, int rows);

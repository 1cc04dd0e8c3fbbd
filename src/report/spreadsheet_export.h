#pragma once

#include "report/report_definition.h"

namespace report {

// The report as a worksheet (XLSX): the page header once, then every band in
// print order without pages, and the page footer once at the end; each line
// of text of a band is a row and each text a cell in the column of the
// detail's value it stands over or under. Numbers and dates are typed cells
// with their formats. Throws SigfisError when the file cannot be written.
void writeSpreadsheet(const ReportDefinition &definition, const RowSet &rows, const QString &path);

} // namespace report

#pragma once

#include "report/report.h"

struct RemittanceComparison;

// The comparison printed as the statements are (preview, printer, PDF,
// spreadsheet): one line per record added or removed and per field changed.
// `subtitle` says which remittances were compared.
report::Report comparisonReport(const QString &subtitle, const RemittanceComparison &comparison);

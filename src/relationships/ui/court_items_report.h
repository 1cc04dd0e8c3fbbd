#pragma once

#include "report/report.h"

// The court's revenue or expenditure items as printed from their
// consultation: code, description and entry mark, one line each.
report::Report courtItemsReport(const QString &title, const report::Rows &items);

#pragma once

#include "annexes/annex_context.h"

#include <QHash>
#include <QString>

#include <functional>

class QWidget;

// Opens a statement window for one use: shows it modally and frees it (or
// prints the statement at once, for the entries printed directly).
using StatementWindowOpener = std::function<void(QWidget *parent, const AnnexContext &context)>;

// The statement windows of the annex browser by window class
// ("TFRelD200_Modelo6", "TFAnexo_IX"): the one place where each statement
// window is made known to the browser. Entries without one say that the
// statement is not available.
QHash<QString, StatementWindowOpener> statementWindows();

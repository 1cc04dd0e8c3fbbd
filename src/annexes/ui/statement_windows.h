#pragma once

#include "annexes/annex_context.h"
#include "annexes/statement_model.h"

#include <functional>

class QWidget;

// Opens a statement's window for one use: shows it modally and frees it (or
// prints the statement at once, for the statements printed directly).
using StatementWindowOpener =
    std::function<void(StatementId statement, QWidget *parent, const AnnexContext &context)>;

// The window of each statement of the table: the one place where the
// browser learns it.
void openStatementWindow(StatementId statement, QWidget *parent, const AnnexContext &context);

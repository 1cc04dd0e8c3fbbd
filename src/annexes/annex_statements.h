#pragma once

#include "annexes/statement_model.h"

#include <QList>

// The one table of the printed statements, in the order the command line
// lists them and --todos prints them. The annex browser takes its captions
// and actions from here and the windows are found by `StatementId`.
const QList<StatementModel> &annexStatements();

// The row of a statement.
const StatementModel &annexStatement(StatementId id);

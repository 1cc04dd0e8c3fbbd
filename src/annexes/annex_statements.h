#pragma once

#include "annexes/statement_model.h"

#include <QList>

// Every printed statement, in the order the command line's --todos prints them.
QList<StatementModel> annexStatements();

#include "annexes/ui/statement_windows.h"

QHash<QString, StatementWindowOpener> statementWindows()
{
    return {};
}

/*
 * Turns the two nature boxes into the DESDIS.EXTRA filter value and the heading's nature line.
 * When both boxes are checked, or neither, there is no filter.
 */
#include "annexes/budget_nature.h"

QString BudgetNature::extraValue() const
{
    if (budgetary == extraBudgetary)
        return {};
    return budgetary ? QStringLiteral("N") : QStringLiteral("S");
}

QString BudgetNature::line(const QString &previous) const
{
    if (budgetary && extraBudgetary)
        return {};
    if (budgetary)
        return QStringLiteral("ORÇAMENTÁRIA");
    if (extraBudgetary)
        return QStringLiteral("EXTRA ORÇAMENTÁRIA");
    return previous;
}

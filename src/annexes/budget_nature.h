#pragma once

#include <QString>

// The two boxes "ORÇAMENTÁRIA" and "EXTRA-ORÇAMENTÁRIA" of the payment lists.
struct BudgetNature
{
    bool budgetary = true;       // as the windows start
    bool extraBudgetary = false;

    // The value of DESDIS.EXTRA the payments must have: "N" or "S"; empty
    // when both or neither box is checked (every sheet).
    QString extraValue() const;

    // The nature line of the heading; with neither box checked the line keeps
    // its `previous` text.
    QString line(const QString &previous) const;
};

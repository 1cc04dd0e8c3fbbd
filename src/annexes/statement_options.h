#pragma once

#include "format/month_period.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <optional>

// The budget nature of the payments a statement lists.
enum class Natureza { Orcamentaria, Extra, Ambas };

// The choices a statement is printed with: those of its window, or of the
// command line, which stands for the same controls. A statement reads only
// the ones its window has.
struct StatementOptions
{
    MonthPeriod period;          // the reference month of the exercise year
    std::optional<int> entidade; // none: every entity (the consolidated statement)
    QString conta;               // bank account; empty: none chosen
    QDate inicio;                // explicit period; the month's days unless given
    QDate fim;
    QString vinculoGrupo;        // funding link; empty: none chosen
    QString vinculoCodigo;
    Natureza natureza = Natureza::Orcamentaria;
    bool fundeb = false;
    // A statement's own choices by option name: the value, or an empty text
    // for a switch that is on. Absent: not given.
    QHash<QString, QString> proprias;
};

#pragma once

#include "format/decimal.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

// The period of "QUADRO A": both date edits when both are filled, else the
// month of the exercise year.
struct BudgetCreditsChoices
{
    QDate dataInicial; // null when the edit is empty
    QDate dataFinal;
    int month = 0;     // 1 to 12, 0 when no month is chosen
    int exercise = 0;  // MEXER

    // Throws StatementInputError when neither a whole period nor a month is
    // given.
    void period(QDate &inicio, QDate &fim) const;
};

// One decree and credit type with the sums of its changes by funding source.
struct BudgetCreditRow
{
    QString lei;
    QString decreto;
    QDate datapub;
    QString tipo; // "S", "E" or "Ex"
    Decimal superavit;
    Decimal excessoConvenios;
    Decimal excessoOutros;
    Decimal anulacao;
    Decimal opCredito;

    bool hasValues() const;
};

// One line of the budget summary; `valor` is null for a heading line.
struct BudgetSummaryLine
{
    QString descricao;
    std::optional<Decimal> valor;
};

struct BudgetCreditsData
{
    QDate inicio;
    QDate fim;
    QString referencia; // "REFERÊNTE AO PERÍODO DE 01/02/2012 ATÉ 29/02/2012"
    QList<BudgetCreditRow> rows;
    BudgetCreditRow total; // the sums of the five value columns
    QList<BudgetSummaryLine> resumo;
    Decimal orcamentoFinal; // (D) = A + B - C

    // Throws StatementInputError when no period is given, SigfisError when a
    // query fails.
    static BudgetCreditsData load(const QSqlDatabase &database, const BudgetCreditsChoices &choices);
};

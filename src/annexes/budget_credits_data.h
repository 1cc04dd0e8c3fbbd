#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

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
    qint64 superavit = 0;         // cents
    qint64 excessoConvenios = 0;
    qint64 excessoOutros = 0;
    qint64 anulacao = 0;
    qint64 opCredito = 0;

    bool hasValues() const;
};

// One line of the budget summary; `valor` is null for a heading line.
struct BudgetSummaryLine
{
    QString descricao;
    QVariant valor; // cents as qint64, or null
};

struct BudgetCreditsData
{
    QDate inicio;
    QDate fim;
    QString referencia; // "REFERÊNTE AO PERÍODO DE 01/02/2012 ATÉ 29/02/2012"
    QList<BudgetCreditRow> rows;
    BudgetCreditRow total; // the sums of the five value columns
    QList<BudgetSummaryLine> resumo;
    qint64 orcamentoFinal = 0; // (D) = A + B - C

    // Throws StatementInputError when no period is given, SigfisError when a
    // query fails.
    static BudgetCreditsData load(const QSqlDatabase &database, const BudgetCreditsChoices &choices);
};

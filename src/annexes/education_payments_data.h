#pragma once

#include "annexes/budget_nature.h"
#include "annexes/payment_period.h"
#include "format/decimal.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The choices of the "Relação de Pagamentos Realizados da Educação" window.
struct EducationPaymentsChoices
{
    PaymentPeriod period;
    std::optional<int> entity; // none: every entity
    bool fundebOnly = false;   // "SOMENTE FUNDEB"
    BudgetNature nature;
};

// One line: the payments of a commitment on one day to one creditor.
struct EducationPaymentRow
{
    int nempg = 0;
    QDate datae;
    QDate dtpag;
    QString nome;
    QString produ;
    QString programa;
    QString programaNome;
    QString fongrupo;
    QString fongrupodesc;
    QString foncodigo;
    QString foncodigodesc;
    QString vingrupo;
    QString vincodigo;
    QString vincodigonome;
    Decimal vadem; // the commitment counted once per payment row
    Decimal vapag;
};

// The education payments with the heading lines and the grand totals.
struct EducationPaymentsData
{
    QList<EducationPaymentRow> rows;
    QString filterLine;
    QString natureLine;
    QString referencia;
    Decimal totalVadem;
    Decimal totalVapag;

    // Reads the payments of function 12. `previousNatureLine` is the nature
    // line of the window's previous print ("Filtro" at first). Throws
    // StatementInputError for a missing date, SigfisError when the query
    // fails.
    static EducationPaymentsData load(const QSqlDatabase &database, const EducationPaymentsChoices &choices,
                                      const QString &previousNatureLine = QStringLiteral("Filtro"));
};

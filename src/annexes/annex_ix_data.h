#pragma once

#include "annexes/budget_nature.h"
#include "annexes/payment_period.h"
#include "format/decimal.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The choices of the "Relação de Pagamentos Realizados" window.
struct AnnexIxChoices
{
    PaymentPeriod period;
    std::optional<int> entity; // none: every entity
    QString linkGroup;         // funding link, blank for any
    QString linkCode;
    QString account;           // paying account as typed, blank for any
    BudgetNature nature;
};

// One payment of the period.
struct AnnexIxRow
{
    int nempg = 0;
    QDate datae;
    Decimal vapag;
    Decimal desco; // the commitment's discounts
    QDate dtpag;
    QString conta;     // first cheque's account of the payment order
    QString nrocheque; // first cheque's number
    QString proc;
    QString nome;
};

// The payments of Annex IX with the heading lines and the grand totals.
struct AnnexIxData
{
    QList<AnnexIxRow> rows;
    QString filterLine; // empty: the line is hidden
    QString natureLine;
    QString referencia;
    Decimal totalVapag;
    Decimal totalDesco;

    // Reads the payments. `previousNatureLine` is the nature line of the
    // window's previous print ("Orçamentário" at first). Throws
    // StatementInputError for a missing date, SigfisError when the query
    // fails.
    static AnnexIxData load(const QSqlDatabase &database, const AnnexIxChoices &choices,
                            const QString &previousNatureLine = QStringLiteral("Orçamentário"));
};

#pragma once

#include <QDate>
#include <QString>

// The period of the payment lists, both dates required.
struct PaymentPeriod
{
    QDate inicio;
    QDate fim;

    // Throws StatementInputError with the windows' message when a date is
    // missing or the period ends before it starts.
    void check() const;

    // "Período: 01/03/2024 até 31/03/2024".
    QString referencia() const;
};

/*
 * Validates the payment lists' period with check(), then formats it as the heading's "Período:"
 * text.
 */
#include "annexes/payment_period.h"

#include "annexes/statement_input_error.h"

void PaymentPeriod::check() const
{
    // Either date being invalid gives this message, and it always points at EvDateINI, even when
    // only `fim` is missing.
    if (!inicio.isValid() || !fim.isValid())
        throw StatementInputError(QStringLiteral("A Data Inicial e Final, devem ser devidamente preenchidas..."),
                                  QStringLiteral("EvDateINI"));
    // The list would print an empty period.
    if (fim < inicio)
        throw StatementInputError(QStringLiteral("A Data Final (%1) é anterior à Data Inicial (%2).\r\rCorrija o "
                                                 "período.")
                                      .arg(fim.toString(QStringLiteral("dd/MM/yyyy")),
                                           inicio.toString(QStringLiteral("dd/MM/yyyy"))),
                                  QStringLiteral("EvDateFIM"));
}

// An invalid date formats as empty text, so this text is only complete after check() has passed.
QString PaymentPeriod::referencia() const
{
    return QStringLiteral("Período: ") + inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" até ")
        + fim.toString(QStringLiteral("dd/MM/yyyy"));
}

#include "annexes/annex_statements.h"

QList<StatementModel> annexStatements()
{
    return {
        {QStringLiteral("2"), QStringLiteral("Demonstrativos dos Adiantamentos Concedidos"), {}, {}},
        {QStringLiteral("5"), QStringLiteral("Relação de Restos a Pagar"), {}, {}},
        {QStringLiteral("6"), QStringLiteral("Conciliação Bancária"), {}, {}},
        {QStringLiteral("ix"), QStringLiteral("Relação de Pagamentos Realizados"), {}, {}},
        {QStringLiteral("pagamentos"), QStringLiteral("Relação de Pagamentos Realizados da Educação"), {}, {}},
        {QStringLiteral("quadro-a"), QStringLiteral("Consolidado"), {}, {}},
    };
}

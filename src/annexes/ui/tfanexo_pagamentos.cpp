/*
 * The window for the education payments list. Its only own choice is "SOMENTE FUNDEB"; it also
 * shows a checked, disabled "FUNÇÃO 12 - EDUCAÇÃO" box beside PaymentListWindow's rows. Imprime
 * passes the period, entity, nature and the FUNDEB flag to educationPaymentsStatement, under the
 * nature line "Filtro".
 */
#include "annexes/ui/tfanexo_pagamentos.h"

#include "annexes/annex_statements.h"
#include "annexes/education_payments_report.h"

#include <QCheckBox>
#include <QGridLayout>

TFAnexo_Pagamentos::TFAnexo_Pagamentos(QSqlDatabase database, const MonthPeriod &month, QWidget *parent)
    : PaymentListWindow(database, month, annexStatement(StatementId::PagamentosEducacao).entryTitle(),
                        QStringLiteral(" Relação de Pagamentos Realizados da Educação"), parent),
      m_chFUNDEB(new QCheckBox(QStringLiteral("SOMENTE FUNDEB"), this))
{
    // The caption the nature line carries into the statement.
    natureLine() = QStringLiteral("Filtro");
    // The function is always education: shown checked, not to be changed.
    auto *ch12 = new QCheckBox(QStringLiteral("FUNÇÃO 12 - EDUCAÇÃO"), this);
    ch12->setObjectName(QStringLiteral("ch12"));
    ch12->setChecked(true);
    ch12->setEnabled(false);
    m_chFUNDEB->setObjectName(QStringLiteral("chFUNDEB"));
    // Both boxes share grid row 4, each spanning two columns.
    grid()->addWidget(ch12, 4, 0, 1, 2);
    grid()->addWidget(m_chFUNDEB, 4, 2, 1, 2);
    finishLayout();
}

report::Report TFAnexo_Pagamentos::Imprime()
{
    EducationPaymentsChoices choices;
    choices.period = period();
    choices.entity = entity();
    // The function box is never read; only the FUNDEB check reaches the choices.
    choices.fundebOnly = m_chFUNDEB->isChecked();
    choices.nature = nature();
    return educationPaymentsStatement(database(), choices, natureLine());
}

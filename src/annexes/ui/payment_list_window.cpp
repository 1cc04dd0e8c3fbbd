/*
 * Base window of the payment lists. It places the date range, the entity list and the two
 * budget-nature boxes in a grid inside StatementWindow's choices, then a subclass adds its rows
 * and calls finishLayout. Printing goes through printStatement: the period is checked, the
 * subclass's Imprime builds the report, and the nature line is kept for the next print.
 */
#include "annexes/ui/payment_list_window.h"

#include "annexes/entity_choice.h"
#include "report/report.h"
#include "widgets/optional_date_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PaymentListWindow::PaymentListWindow(QSqlDatabase database, const MonthPeriod &month, const QString &caption,
                                     const QString &title, QWidget *parent)
    : StatementWindow(database, caption, title, parent),
      EvDateINI(optionalDateEdit(QStringLiteral("EvDateINI"), this)),
      EvDateFIM(optionalDateEdit(QStringLiteral("EvDateFIM"), this)), CboEnt(new QComboBox(this)),
      ckOrca(new QCheckBox(QStringLiteral("ORÇAMENTÁRIA"), this)),
      ckExtra(new QCheckBox(QStringLiteral("EXTRA-ORÇAMENTÁRIA"), this)), m_grid(new QGridLayout)
{
    CboEnt->setObjectName(QStringLiteral("CboEnt"));
    // Uses the full item list with its first item selected, unlike addEntityChoice, which drops
    // the first item; entity() maps the chosen text back to a number.
    CboEnt->addItems(entity_choice::items(database));
    CboEnt->setCurrentIndex(0);
    CboEnt->setMinimumWidth(360);
    ckOrca->setObjectName(QStringLiteral("ckOrca"));
    // Budgetary is ticked by default and extra-budgetary is not.
    ckOrca->setChecked(true);
    ckExtra->setObjectName(QStringLiteral("ckExtra"));
    EvDateINI->setDate(month.first());
    EvDateFIM->setDate(month.last());

    m_grid->addWidget(new QLabel(QStringLiteral("Data Inicial:"), this), 0, 0);
    m_grid->addWidget(EvDateINI, 0, 1);
    m_grid->addWidget(new QLabel(QStringLiteral("Data Final:"), this), 0, 2);
    m_grid->addWidget(EvDateFIM, 0, 3);
    m_grid->addWidget(new QLabel(QStringLiteral("Selecione a Entidade (Opcional)"), this), 1, 0, 1, 4);
    m_grid->addWidget(CboEnt, 2, 0, 1, 4);
    m_grid->addWidget(ckOrca, 3, 0, 1, 2);
    m_grid->addWidget(ckExtra, 3, 2, 1, 2);
    // The grid uses rows 0 to 3, so a subclass adding its controls through grid() starts at row 4.
    choices()->addLayout(m_grid);

    // Enter moves from the first date to the second and then to the entity list. There focus
    // stays, and the default print button takes Enter.
    enterMovesTo(EvDateINI, EvDateFIM);
    enterMovesTo(EvDateFIM, CboEnt);
}

void PaymentListWindow::finishLayout()
{
    BtnOk = addButtons(QStringLiteral("Imprimir"), QStringLiteral("BtnOk"), QStringLiteral("btnCancelar"));
    // Enter moves through the dates to the entity; there it prints.
    BtnOk->setDefault(true);
    connect(BtnOk, &QPushButton::clicked, this, &PaymentListWindow::btnOkClick);
}

void PaymentListWindow::btnOkClick()
{
    printStatement([this] {
        // Throws for bad dates before anything is read, and printStatement shows the message.
        period().check();
        report::Report report = Imprime();
        // Runs only after Imprime returns, so a failed print keeps the previous nature line; the
        // old line is passed into line() as well.
        m_natureLine = nature().line(m_natureLine);
        return report;
    });
}

PaymentPeriod PaymentListWindow::period() const
{
    return {EvDateINI->chosenDate(), EvDateFIM->chosenDate()};
}

std::optional<int> PaymentListWindow::entity() const
{
    return entity_choice::entityOfItem(CboEnt->currentText());
}

BudgetNature PaymentListWindow::nature() const
{
    return {ckOrca->isChecked(), ckExtra->isChecked()};
}

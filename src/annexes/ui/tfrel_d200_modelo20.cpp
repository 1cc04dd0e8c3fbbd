/*
 * The model 20 stock listing window. It lists the stock by unit/sector or in general, for one
 * entity chosen from a list that opens on the current entity. The print button fills
 * StockListChoices and passes them, with the ini file, to stockListStatement.
 */
#include "annexes/ui/tfrel_d200_modelo20.h"

#include "annexes/stock_list_report.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFRelD200_Modelo20::TFRelD200_Modelo20(QSqlDatabase database, const MonthPeriod &period, const IniFile &keboIni,
                                       std::optional<int> currentEntity, QWidget *parent)
    : StatementWindow(database, QStringLiteral("TCE-RJ"), QStringLiteral(" BENS EM ALMOXARIFADO"), parent),
      m_period(period), m_keboIni(keboIni),
      m_unidade(new QRadioButton(QStringLiteral("Imprimir Arrolamento das Existências (UNIDADE SETOR)"), this)),
      m_geral(new QRadioButton(QStringLiteral("Imprimir Arrolamento das Existências (GERAL)"), this))
{
    addChoiceGroup(QStringLiteral(" Opções de Impressão "), QStringLiteral("RadioGroup1"), {m_unidade, m_geral});
    // A SigfisError here, raised when the list cannot be read, ends the construction of the
    // window; the list stays reachable through cboEntidade().
    addEntityChoice(currentEntity);
    choices()->addStretch();
    m_BtnImprimir = addButtons(QStringLiteral("Imprimir"), QStringLiteral("BtnImprimir"), QStringLiteral("btncancelar"));
    connect(m_BtnImprimir, &QPushButton::clicked, this, &TFRelD200_Modelo20::BtnImprimirClick);
    resize(460, 230);
}

void TFRelD200_Modelo20::BtnImprimirClick()
{
    StockListChoices chosen;
    // The unit/sector button checked sets porDestino; "GERAL" leaves it false.
    chosen.porDestino = m_unidade->isChecked();
    chosen.period = m_period;
    printStatement([&] {
        // Read inside the build, so a missing entity is refused under "Atenção" with the focus on
        // the list before any statement is read; entity 7 goes into the choices as "7".
        chosen.empresa = QString::number(requiredEntity());
        return stockListStatement(database(), chosen, m_keboIni);
    });
}

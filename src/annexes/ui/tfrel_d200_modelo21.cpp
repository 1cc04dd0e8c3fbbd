/*
 * A window that shows, for the kind of stock chosen, the previous balance, entries, exits and
 * current balance of the browser's period, and prints them as a statement. Checking a kind's radio
 * button sets m_kind and calls loadTotals, which reads the totals into m_data and the four labels.
 * Printing reuses m_data and reloads it only when the last load left it empty. The entity printed
 * is read only when printStatement runs the builder.
 */
#include "annexes/ui/tfrel_d200_modelo21.h"

#include "annexes/statement_heading.h"
#include "annexes/stock_operations_report.h"
#include "format/decimal.h"
#include "report/display_format.h"
#include "common/sigfis_error.h"
#include "widgets/message_box.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

TFRelD200_Modelo21::TFRelD200_Modelo21(QSqlDatabase database, const MonthPeriod &period, const IniFile &keboIni,
                                       std::optional<int> currentEntity, QWidget *parent)
    : StatementWindow(database, QStringLiteral("Bens em Almoxarifado"), QStringLiteral(" BENS EM ALMOXARIFADO"),
                      parent),
      m_period(period), m_keboIni(keboIni)
{
    auto *totals = new QGroupBox(QStringLiteral("Saldo de Estoque"), this);
    auto *form = new QFormLayout(totals);
    const QStringList names = {QStringLiteral("SALDO ANTERIOR"), QStringLiteral("ENTRADAS"), QStringLiteral("SAIDAS"),
                               QStringLiteral("SALDO ATUAL")};
    // The labels are stored in the order of names, so m_saldo[i] here and values[i] in loadTotals
    // refer to the same total.
    for (int i = 0; i < 4; ++i) {
        m_saldo[i] = new QLabel(totals);
        m_saldo[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        form->addRow(names.at(i), m_saldo[i]);
    }
    const QStringList captions = {QStringLiteral("Material de Consumo"), QStringLiteral("Material Permanente"),
                                  QStringLiteral("Ambos")};
    for (int i = 0; i < 3; ++i) {
        m_tipos[i] = new QRadioButton(captions.at(i));
        // toggled also fires for the button being turned off, so only the one turned on reloads.
        // Index i becomes StockKind(i), and tipo() maps back with int(kind), so the captions must
        // stay in the enum's order.
        connect(m_tipos[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                RzTipoChanging(StockKind(i));
        });
    }
    // Checking the first kind reads its totals into the labels above.
    addChoiceGroup(QStringLiteral(" Tipo "), QStringLiteral("RzTipo"), {m_tipos[0], m_tipos[1], m_tipos[2]},
                   Qt::Horizontal);
    choices()->addWidget(totals);
    addEntityChoice(currentEntity);
    choices()->addStretch();
    m_btnConsumo = addButtons(QStringLiteral("&Imprimir"), QStringLiteral("btnConsumo"), QStringLiteral("btncancelar"));
    connect(m_btnConsumo, &QPushButton::clicked, this, &TFRelD200_Modelo21::btnConsumoClick);
    resize(460, 330);
}

QRadioButton *TFRelD200_Modelo21::tipo(StockKind kind) const
{
    return m_tipos[int(kind)];
}

void TFRelD200_Modelo21::RzTipoChanging(StockKind kind)
{
    m_kind = kind;
    try {
        loadTotals();
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("Erro"), error.message());
    }
}

void TFRelD200_Modelo21::loadTotals()
{
    // Emptying m_data and the labels first means a throwing load leaves nothing stale:
    // btnConsumoClick then sees no data and retries instead of printing the previous kind's
    // totals.
    m_data.reset();
    for (QLabel *label : m_saldo)
        label->clear();
    // The totals span m_period from its first to its last day.
    m_data = StockOperationsData::load(database(), m_kind, m_period.first(), m_period.last(), QStringLiteral("%"));
    const Decimal values[4] = {m_data->saldoAnterior, m_data->entradas, m_data->saidas, m_data->saldoAtual};
    for (int i = 0; i < 4; ++i)
        m_saldo[i]->setText(report::formatDisplay((values[i]).toString(), QStringLiteral("#,0.00")));
}

void TFRelD200_Modelo21::btnConsumoClick()
{
    // The totals of the kind chosen failed to load: one more try, or why not.
    if (!m_data) {
        // The retry uses the kind still selected; on success m_data and the labels are filled, as
        // after a click on the kind.
        try {
            loadTotals();
        } catch (const SigfisError &error) {
            MessageBox::warning(this, QStringLiteral("Atenção"),
                                QStringLiteral("O demonstrativo não pode ser impresso: os saldos do estoque não "
                                               "foram lidos.\r\r")
                                    + error.message());
            // Nothing is printed without totals.
            return;
        }
    }
    StockOperationsChoices chosen;
    chosen.kind = m_kind;
    chosen.period = m_period;
    // The builder captures this copy by reference, so it uses the totals as they are now shown.
    const StockOperationsData data = *m_data;
    printStatement([&] {
        chosen.empresa = QString::number(requiredEntity());
        return buildStockOperationsReport(data, chosen, StatementHeading::read(database()),
                                          readStockSigners(m_keboIni));
    });
}

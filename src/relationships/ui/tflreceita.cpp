/*
 * Lists the court's revenue items or expenditure items, read from one of two files in the
 * parameter folder, with a code search box and a printable report. The constructor only builds
 * widgets. The caller may set the title and the search text, then calls FormShow, which loads the
 * file, applies the starting filter and only then hooks up the search box. In revenue mode every
 * filter carries the year condition, so only the kReceitaYear rows appear. In picker mode,
 * choosing a row accepts; otherwise choosing does nothing.
 */
#include "relationships/ui/tflreceita.h"

#include "relationships/ui/court_items_report.h"
#include "report/ui/report_preview.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The revenue items of the court's table version in force.
const QString kReceitaYear = QStringLiteral("2008");

} // namespace

TFLReceita::TFLReceita(const QString &courtFolder, Mode mode, bool picker, QWidget *parent)
    : CourtListWindow({{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 12},
                       {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 0},
                       {QStringLiteral("TIPO"), QStringLiteral("LANÇ."), 6}},
                      parent),
      m_courtFolder(courtFolder), m_mode(mode), m_picker(picker), m_edPesquisa(new QLineEdit(this)),
      m_btnVoltar(new QPushButton(QStringLiteral("&Voltar"), this)),
      m_btnImprimir(new QPushButton(QStringLiteral("Imprimir"), this)),
      m_btnOK(new QPushButton(QStringLiteral("&OK"), this))
{
    setObjectName(QStringLiteral("FLReceita"));
    if (mode == Mode::Receita) {
        setWindowTitle(QStringLiteral("SIGFIS - Especificação Receita"));
        setTitleLine(QStringLiteral("ITENS DE RECEITA TCE - RJ"));
    } else {
        setWindowTitle(QStringLiteral("SIGFIS - Especificação Despesa"));
        setTitleLine(QStringLiteral("ITENS DE DESPESA TCE - RJ"));
    }
    model()->setHeadingRule(QStringLiteral("TIPO"), QStringLiteral("0"));

    m_edPesquisa->setObjectName(QStringLiteral("edPesquisa"));
    topArea()->addWidget(new QLabel(QStringLiteral("(Digite o Código para Localizar o Item)"), this));
    topArea()->addWidget(m_edPesquisa);
    m_btnVoltar->setObjectName(QStringLiteral("btnVoltar"));
    m_btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    for (QPushButton *button : {m_btnVoltar, m_btnImprimir, m_btnOK}) {
        button->setAutoDefault(false);
        buttonArea()->addWidget(button);
    }
    connect(m_btnVoltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnImprimir, &QPushButton::clicked, this, &TFLReceita::btnImprimirClick);
}

void TFLReceita::FormShow()
{
    if (m_mode == Mode::Receita) {
        loadTable(m_courtFolder + kReceitaFile);
        applyFilter(QStringLiteral(" ANO = '") + kReceitaYear + QStringLiteral("' "));
    } else {
        loadTable(m_courtFolder + kDespesaFile);
    }
    // Text set before FormShow, as a picker caller does, is applied now, because the textChanged
    // connection below does not yet exist to catch it.
    if (!m_edPesquisa->text().isEmpty())
        edPesquisaChange();
    // UniqueConnection keeps a second FormShow from adding a second connection, which would filter
    // twice for each keystroke.
    connect(m_edPesquisa, &QLineEdit::textChanged, this, &TFLReceita::edPesquisaChange, Qt::UniqueConnection);
    showCount();
}

// Revenue items of the 2008 table, expenditure items of any year, whose
// code begins with the text.
void TFLReceita::edPesquisaChange()
{
    const QString text = quoted(m_edPesquisa->text());
    QStringList conditions;
    // For text that quoted leaves unchanged, typing 1112 in revenue mode gives "CODIGO = '1112*'
    // AND ANO = '2008' ". An empty box in expenditure mode gives an empty filter.
    if (!text.isEmpty())
        conditions.append(QStringLiteral("CODIGO = '") + text + QStringLiteral("*'"));
    if (m_mode == Mode::Receita)
        conditions.append(QStringLiteral("ANO = '") + kReceitaYear + QStringLiteral("' "));
    applyFilter(conditions.join(QStringLiteral(" AND ")));
}

void TFLReceita::btnImprimirClick()
{
    report::Rows items;
    // The report walks the model's rows, so what is printed follows whatever filter is applied at
    // that moment.
    for (int row = 0; row < model()->rowCount(); ++row) {
        report::Row item;
        for (const QString &field : {QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), QStringLiteral("TIPO")})
            item.insert(field, model()->value(row, field));
        items.append(item);
    }
    const report::Report report = courtItemsReport(
        m_mode == Mode::Receita ? QStringLiteral("TABELA DA ESPECIFICAÇÃO DA RECEITA  -  TCE - RJ")
                                : QStringLiteral("TABELA DA ESPECIFICAÇÃO DA DESPESA  -  TCE - RJ"),
        items);
    ReportPreview::preview(this, report);
}

void TFLReceita::chooseRow()
{
    // In consultation mode, choosing a row does nothing, and the window closes only through OK or
    // Voltar.
    if (m_picker)
        accept();
}

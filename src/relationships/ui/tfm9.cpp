/*
 * Edits the court's revenue code (BALCO_TCE) and the export flag EXP_TCE of each non-extra revenue
 * sheet (RECDIS joined to RECTAB), through RelationshipWindow's edit buffer keyed by FICHA. The
 * constructor builds the entity selector and the context menu, then calls FormShow. FormShow loads
 * the court's revenue table, which is used to check and describe codes, fills the entity list from
 * TABEMPRESA and opens every sheet. Aplicar and locate reopen the list for one entity or for all
 * of them. F2 opens TFLReceita as a picker and writes the chosen CODIGO into the current row.
 */
#include "relationships/ui/tfm9.h"

#include "format/text_format.h"
#include "relationships/ui/grid_colors.h"
#include "relationships/ui/relationship_grid.h"
#include "relationships/ui/tflreceita.h"
#include "shell/database_session.h"
#include "common/sigfis_error.h"
#include "shell/read_failure.h"
#include "widgets/message_box.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// The query ends inside its WHERE clause, so callers append either "AND RECDIS.EMPRESA = ?" or
// just the ORDER BY.
const QString kRecords = QStringLiteral(
    "SELECT RECDIS.BALCO_TCE, RECDIS.FICHA,RECDIS.CODRE,RECTAB.NOMRE, RECDIS.BALCO, RECDIS.EXP_TCE FROM RECDIS "
    "INNER JOIN RECTAB ON RECTAB.CODRE=RECDIS.CODRE WHERE RECDIS.EXTRA='N' ");

const RelationshipWindow::Texts kReceitaTexts{
    .caption = QStringLiteral("   Relacionamento da Receita Orçamentária"),
    .title = QStringLiteral(" Relacionamento da Receita Orçamentária"),
    .hints = {QStringLiteral("Setas de Direção = Navegação"), QStringLiteral("F2 - para Relacionar Receitas do TCE")},
    .saveButton = QStringLiteral("&Salvar"),
    .savedMessage = QStringLiteral("Informações Salvas Com Sucesso!"),
    .countSuffix = QStringLiteral(" Registro Encontrados..."),
    .courtLine = true
};

} // namespace

TFM9::TFM9(DatabaseSession &dm, const QString &courtFolder, QWidget *parent)
    : RelationshipWindow(dm,
                         RelationshipEditBuffer(QStringLiteral("RECDIS"), {QStringLiteral("FICHA")},
                                                {QStringLiteral("BALCO_TCE"), QStringLiteral("EXP_TCE")},
                                                UpdateCondition::KeyOnly),
                         {{QStringLiteral("CODRE"), QStringLiteral("COD RECEITA"), 13},
                          {.field = QStringLiteral("BALCO_TCE"), .title = QStringLiteral("TCE - SIGFIS"), .width = 13,
                           .maxLength = 18},
                          {QStringLiteral("FICHA"), QStringLiteral("FICHA"), 8},
                          {QStringLiteral("NOMRE"), QStringLiteral("NOME RECEITA"), 0}},
                         kReceitaTexts, parent),
      m_courtFolder(courtFolder), m_cboEnt(new QComboBox(this)), m_BitAplicar(new QPushButton(QStringLiteral("Aplicar"), this))
{
    setObjectName(QStringLiteral("FM9"));
    model()->setSelectedColours({}, GridColors::kSelectedMissingCode);
    resize(1000, 640);

    auto *hint = new QLabel(QStringLiteral("Preencha a Coluna Plano TCE"), this);
    hint->setStyleSheet(QStringLiteral("QLabel { color: #1f3f73; font-weight: bold; }"));
    m_cboEnt->setObjectName(QStringLiteral("cboEnt"));
    m_cboEnt->setMinimumWidth(360);
    m_cboEnt->setPlaceholderText(QStringLiteral("Selecione a Entidade"));
    m_BitAplicar->setObjectName(QStringLiteral("BitAplicar"));
    m_BitAplicar->setAutoDefault(false);
    connect(m_BitAplicar, &QPushButton::clicked, this, &TFM9::BitAplicarClick);
    auto *entity = new QHBoxLayout;
    entity->addWidget(hint);
    entity->addStretch(1);
    entity->addWidget(new QLabel(QStringLiteral("Selecione a Entidade"), this));
    entity->addWidget(m_cboEnt);
    entity->addWidget(m_BitAplicar);
    topArea()->addLayout(entity);
    auto *pages = new QTabBar(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    pages->addTab(QStringLiteral("RECEITA ORÇAMENTÁRIA"));
    topArea()->addWidget(pages);

    grid()->setContextMenuPolicy(Qt::CustomContextMenu);
    // Both actions overwrite EXP_TCE on every row and then save at once; see marcarTodos.
    connect(grid(), &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Marcar Todos os Itens"), this, [this] { marcarTodos(true); });
        menu.addAction(QStringLiteral("Desmarcar Todos os Itens"), this, [this] { marcarTodos(false); });
        menu.exec(grid()->viewport()->mapToGlobal(position));
    });
    // Because FormShow runs here, a SigfisError from the entity query propagates out of the
    // constructor.
    FormShow();
}

void TFM9::FormShow()
{
    const QString path = m_courtFolder + TFLReceita::kReceitaFile;
    // Without the file, m_cdsXML is left as it was (unset on first opening), setCourtCheck below
    // gets nullptr, and courtDescription returns nothing.
    if (QFileInfo::exists(path))
        m_cdsXML = CourtTable::load(path);
    else
        MessageBox::information(this, QStringLiteral("Atenção"),
                                QStringLiteral("Tabdef está desatualizado! Atualize o Modulo \"Definição das Tabelas\"!"
                                               "\rO seguinte erro ocorreu: Arquivo XML não Encontrado"));
    // The buffer gets a pointer into m_cdsXML, so the optional must keep its table for as long as
    // the buffer can check codes against it.
    buffer().setCourtCheck(QStringLiteral("BALCO_TCE"), m_cdsXML ? &*m_cdsXML : nullptr, QStringLiteral("CODIGO"),
                           SO_NUMEROS);

    m_cboEnt->clear();
    // kConsolidado is the first entry. setCurrentIndex(-1) below then leaves nothing chosen, so
    // Aplicar asks for an entity until one is picked.
    m_cboEnt->addItem(kConsolidado);
    QSqlQuery query(m_dm.database());
    if (!query.exec(QStringLiteral(
            "SELECT (CAST(TABEMPRESA.EMPRESA AS VARCHAR(2))||CAST(' - ' AS VARCHAR(5))||CAST(TABEMPRESA.NOME AS "
            "VARCHAR(80)))  ENTIDADE FROM TABEMPRESA ORDER BY NOME")))
        throw SigfisError(QStringLiteral("Erro ao ler as entidades:\n") + query.lastError().text());
    while (query.next())
        m_cboEnt->addItem(query.value(0).toString());
    // Checked after the loop as well, because next() also returns false when reading fails, not
    // only at the end of the rows.
    throwIfReadFailed(query, QStringLiteral("Erro ao ler as entidades:"));
    m_cboEnt->setCurrentIndex(-1);

    // The window opens on every sheet, the same list that the consolidated choice gives.
    reopen(kRecords + QStringLiteral(" ORDER BY RECDIS.FICHA"));
}

void TFM9::BitAplicarClick()
{
    if (m_cboEnt->currentIndex() < 0) {
        MessageBox::information(this, QStringLiteral("ATENÇÃO"), QStringLiteral("Selecione uma Entidade ..."));
        return;
    }
    // The entity code is the text before " - ", of one digit or two.
    bool number = false;
    // "12 - NAME" gives section "12" and empresa 12, and the list is reopened for EMPRESA 12.
    // "<CONSOLIDADO>", text that does not parse, and a code of 0 all list every sheet.
    const int empresa = m_cboEnt->currentText().section(QStringLiteral(" - "), 0, 0).trimmed().toInt(&number);
    if (m_cboEnt->currentText() != kConsolidado && number && empresa > 0)
        reopen(kRecords + QStringLiteral(" AND RECDIS.EMPRESA = ? ORDER BY RECDIS.FICHA"), {empresa});
    else
        reopen(kRecords + QStringLiteral(" ORDER BY RECDIS.FICHA"));
}

bool TFM9::locate(int empresa, const QString &codre)
{
    // The separator in the prefix keeps entity 5 ("5 - ") from matching "15 - ". The first
    // matching entry is applied. If none matches, the list stays as it was and CODRE is searched
    // in it.
    const QString prefix = QString::number(empresa) + QStringLiteral(" - ");
    for (int item = 0; item < m_cboEnt->count(); ++item) {
        if (m_cboEnt->itemText(item).startsWith(prefix)) {
            m_cboEnt->setCurrentIndex(item);
            BitAplicarClick();
            break;
        }
    }
    return RelationshipWindow::locate(QStringLiteral("CODRE"), codre);
}

void TFM9::marcarTodos(bool marcar)
{
    // Every buffer row is changed, not only the visible ones. valuesChanged refreshes the grid,
    // and btnOKClick saves at once, so marking never stays pending as an unsaved edit.
    const int column = buffer().column(QStringLiteral("EXP_TCE"));
    for (int row = 0; row < buffer().rowCount(); ++row)
        buffer().setValue(row, column, marcar ? QStringLiteral("S") : QStringLiteral("N"));
    model()->valuesChanged();
    if (model()->rowCount() > 0)
        grid()->setCurrentIndex(model()->index(0, 0));
    btnOKClick();
}

void TFM9::DBGrid1F2()
{
    const int row = currentRow();
    // Without a current row there is no sheet to relate, so F2 does nothing.
    if (row < 0)
        return;
    const QString codre = buffer().value(row, QStringLiteral("CODRE")).toString();
    try {
        TFLReceita picker(m_courtFolder, TFLReceita::Mode::Receita, true, this);
        picker.setTitleLine(codre + QStringLiteral("  -  ") + buffer().value(row, QStringLiteral("NOMRE")).toString());
        // Seeding the search before FormShow makes the picker open already filtered: CODRE
        // "11120000" gives "1112".
        picker.edPesquisa()->setText(codre.left(4));
        picker.FormShow();
        // An empty picker list has no current row to read, so nothing is written.
        if (picker.exec() != QDialog::Accepted || picker.model()->rowCount() == 0)
            return;
        // The code is written into the grid's current row, which the modal picker left unchanged.
        setCurrentValue(QStringLiteral("BALCO_TCE"), picker.currentValue(QStringLiteral("CODIGO")));
    } catch (const SigfisError &error) {
        // SigfisError covers the picker's FormShow failing on a missing or malformed file; the row
        // keeps its code.
        MessageBox::error(this, QStringLiteral("Erro"), error.message());
    }
}

// The code as stored, not its digits: a code typed with dots is painted as
// related but shows no description.
QString TFM9::courtDescription(int row) const
{
    if (!m_cdsXML)
        return {};
    const QString code = buffer().value(row, QStringLiteral("BALCO_TCE")).toString();
    const int found = m_cdsXML->find(QStringLiteral("CODIGO"), code);
    // The 17-space indent and the two spaces before the description match the court line of the
    // chart window.
    return found < 0 ? QString()
                     : QString(17, QLatin1Char(' ')) + code + QStringLiteral("  ")
                           + m_cdsXML->value(found, QStringLiteral("DESCRICAO"));
}

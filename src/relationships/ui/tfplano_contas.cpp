/*
 * Edits the relation between the local chart of accounts and the court's chart, that is, the court
 * code and sequence of each account and entity. The work is done on a working copy kept as a cache
 * file in the parameter folder. FormShow reads the accounts from the database, refreshes the cache
 * file with them, records their relations in m_stored and loads the cache into ChartCacheModel.
 * When the court chart file exists, FormShow loads it into m_cdsXML and hands it to the model.
 * Salvar checks changed relations against the chart, writes them to the database and updates
 * m_stored. m_stored is the baseline that hasUnsavedEdits, discardEdits and saveRefusal compare
 * against. Export and import move relations between the model and an XML file.
 */
#include "relationships/ui/tfplano_contas.h"

#include "relationships/chart_working_copy.h"
#include "relationships/ui/chart_cache_model.h"
#include "relationships/ui/code_edit_delegate.h"
#include "relationships/ui/relationship_grid.h"
#include "relationships/ui/tfltce.h"
#include "shell/database_session.h"
#include "common/sigfis_error.h"
#include "widgets/file_dialogs.h"
#include "widgets/message_box.h"
#include "widgets/tfrmaguarde.h"
#include "widgets/screen_fit.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {

const QString kAtencao = QStringLiteral("Atenção");

QLabel *hintLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("QLabel { color: #1f3f73; font-weight: bold; }"));
    return label;
}

// What the database keeps of an account's relation.
std::pair<QString, QString> relation(const ChartAccount &account)
{
    // Both parts are trimmed, so padding differences between the database and the cache never
    // count as edits.
    return {account.codigoTce.trimmed(), account.seqTce.trimmed()};
}

QString courtLine(const QString &code, const QString &description)
{
    // Example: code "1111" and description "CAIXA" give 17 spaces, then "1111  CAIXA".
    return QString(17, QLatin1Char(' ')) + code + QStringLiteral("  ") + description;
}

} // namespace

TFPlanoContas::TFPlanoContas(DatabaseSession &dm, const QString &courtFolder, QWidget *parent)
    : UnsavedEditsDialog(parent), m_dm(dm), m_courtFolder(courtFolder), m_model(new ChartCacheModel(this)),
      m_grid(new RelationshipGrid(this)), m_lblTitulo(new QLabel(this)),
      m_CheckBox1(new QCheckBox(QStringLiteral("Mostrar Itens sem Relacionamento"), this)),
      m_statusBar(new QStatusBar(this))
{
    fitToScreen(this);
    // Every opening reads through a fresh connection.
    m_dm.disconnect();
    setObjectName(QStringLiteral("FPlanoContas"));
    setWindowTitle(QStringLiteral("(KEBO - SIGFIS)"));
    resize(1000, 640);

    auto *title = new QLabel(QStringLiteral("  Relacionamento dos Códigos do \n  Plano de Contas KEBO com o SIGFIS"), this);
    title->setObjectName(QStringLiteral("pnlTitulo"));
    title->setStyleSheet(QStringLiteral("QLabel { color: white; font-weight: bold; font-size: 13pt; }"));
    auto *spExporta = new QPushButton(QStringLiteral("Exportar\nRelacionamento"), this);
    auto *spImportar = new QPushButton(QStringLiteral("Importar\nRelacionamento"), this);
    spExporta->setObjectName(QStringLiteral("spExporta"));
    spImportar->setObjectName(QStringLiteral("spImportar"));
    auto *titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("pnlTopo"));
    titleBar->setStyleSheet(QStringLiteral("#pnlTopo { background: #1f3f73; }"));
    titleBar->setAttribute(Qt::WA_StyledBackground);
    auto *titleLayout = new QHBoxLayout(titleBar);
    titleLayout->addWidget(title, 1);
    titleLayout->addWidget(spExporta);
    titleLayout->addWidget(spImportar);

    m_grid->setModel(m_model);
    // Column widths are counted in average characters of the grid's font. The code column's editor
    // is limited to kCourtAccountCodeLength characters.
    const int character = m_grid->fontMetrics().averageCharWidth();
    m_grid->setColumnWidth(ChartCacheModel::Balco, character * 10);
    m_grid->setColumnWidth(ChartCacheModel::CodigoTce, character * 18);
    m_grid->setColumnWidth(ChartCacheModel::SeqTce, character * 10);
    m_grid->horizontalHeader()->setSectionResizeMode(ChartCacheModel::Titco, QHeaderView::Stretch);
    m_grid->setItemDelegateForColumn(ChartCacheModel::CodigoTce,
                                     new CodeEditDelegate(kCourtAccountCodeLength, false, m_grid));

    m_lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    m_lblTitulo->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    auto *court = new QHBoxLayout;
    court->addWidget(hintLabel(QStringLiteral("TCE-RJ: "), this));
    court->addWidget(m_lblTitulo, 1);

    auto *btnOK = new QPushButton(QStringLiteral("&Salvar"), this);
    auto *btncancelar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btncancelar->setObjectName(QStringLiteral("btncancelar"));
    m_CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(hintLabel(QStringLiteral("F2 - Localizar Plano de Contas TCE"), this));
    bottom->addSpacing(20);
    bottom->addWidget(m_CheckBox1);
    bottom->addStretch(1);
    bottom->addWidget(btnOK);
    bottom->addWidget(btncancelar);
    for (QPushButton *button : {spExporta, spImportar, btnOK, btncancelar})
        button->setAutoDefault(false);
    m_statusBar->setSizeGripEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleBar);
    layout->addWidget(m_grid, 1);
    layout->addLayout(court);
    layout->addLayout(bottom);
    layout->addWidget(m_statusBar);

    connect(spExporta, &QPushButton::clicked, this, &TFPlanoContas::spExportaClick);
    connect(spImportar, &QPushButton::clicked, this, &TFPlanoContas::spImportarClick);
    connect(btnOK, &QPushButton::clicked, this, &TFPlanoContas::btnOKClick);
    connect(btncancelar, &QPushButton::clicked, this, &TFPlanoContas::btncancelarClick);
    connect(m_CheckBox1, &QCheckBox::clicked, this, &TFPlanoContas::CheckBox1Click);
    connect(m_grid, &RelationshipGrid::f2Pressed, this, &TFPlanoContas::DBGrid1F2);
    connect(m_grid, &RelationshipGrid::keyReleased, this, &TFPlanoContas::updateCourtLine);
    connect(m_grid, &RelationshipGrid::clicked, this, &TFPlanoContas::updateCourtLine);
    // Each courtAccountMissing from the model shows this notice; the model decides when to emit
    // it.
    connect(m_model, &ChartCacheModel::courtAccountMissing, this, [this] {
        MessageBox::information(this, kAtencao, QStringLiteral("Conta Não Encontrada no Elenco do TCE-RJ!"));
    });
    // dataChanged keeps the court line in step with edits typed into the grid.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &TFPlanoContas::updateCourtLine);
    FormShow();
}

QString TFPlanoContas::cachePath() const
{
    return m_courtFolder + kChartCacheFile;
}

QString TFPlanoContas::chartPath() const
{
    return m_courtFolder + TFLTCE::kFileName;
}

void TFPlanoContas::FormShow()
{
    // The cache is refreshed from the database before it is loaded. m_stored is cleared and
    // rebuilt from the same rows, so the baseline is what the database holds now.
    const QList<ChartAccount> stored = readChartAccounts(m_dm.database());
    refreshChartCache(cachePath(), stored);
    m_stored.clear();
    keepStoredRelations(stored);
    loadCache();
    // Without the chart file, m_cdsXML stays unset and the model gets no chart. updateCourtLine
    // and saveRefusal then have nothing to check against.
    if (QFileInfo::exists(chartPath())) {
        m_cdsXML = CourtTable::load(chartPath());
        m_model->setChart(&*m_cdsXML);
    } else {
        warnChartMissing();
    }
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, ChartCacheModel::CodigoTce));
    updateCourtLine();
}

void TFPlanoContas::loadCache()
{
    // A missing cache file gives an empty list. The check box state is passed with the accounts,
    // so reloading is how a change of the box takes effect.
    m_model->setAccounts(QFileInfo::exists(cachePath()) ? loadChartCache(cachePath()) : QList<ChartAccount>(),
                         m_CheckBox1->isChecked());
    showCount();
}

void TFPlanoContas::saveCache()
{
    saveChartCache(cachePath(), m_model->accounts());
}

void TFPlanoContas::showCount()
{
    m_statusBar->showMessage(QString::number(m_model->rowCount()) + QStringLiteral(" Registro Encontrados..."));
}

void TFPlanoContas::warnChartMissing()
{
    MessageBox::information(this, kAtencao,
                            QStringLiteral("Tabdef está desatualizado! Atualize o Modulo \"Definição das Tabelas\"!"
                                           "\rO seguinte erro ocorreu: Arquivo XML não Encontrado"));
}

bool TFPlanoContas::locate(const QString &balco, int empresa)
{
    // The entity's own account is tried first, then owner 0: locate("1111", 3) looks for (1111, 3)
    // and then (1111, 0). The first match is centred and the court line refreshed; false means
    // neither exists.
    for (const int owner : {empresa, 0}) {
        if (const int row = rowOf(balco, owner); row >= 0) {
            m_grid->showCentred(m_model->index(row, ChartCacheModel::CodigoTce));
            updateCourtLine();
            return true;
        }
    }
    return false;
}

int TFPlanoContas::rowOf(const QString &balco, int empresa) const
{
    // BALCO is compared trimmed on both sides, but the entity has to match exactly.
    const QString wanted = balco.trimmed();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const ChartAccount &account = m_model->account(row);
        if (account.empresa == empresa && account.balco.trimmed() == wanted)
            return row;
    }
    return -1;
}

void TFPlanoContas::makeCurrent(const ChartAccount &account)
{
    if (m_model->rowCount() == 0)
        return;
    // An account that is no longer in the list gives rowOf -1, which std::max turns into the first
    // row.
    const QModelIndex index = m_model->index(std::max(rowOf(account.balco, account.empresa), 0),
                                             ChartCacheModel::CodigoTce);
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
}

int TFPlanoContas::currentRow() const
{
    const QModelIndex index = m_grid->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void TFPlanoContas::updateCourtLine()
{
    const int row = currentRow();
    // The code is looked up untrimmed. The line is cleared when there is no chart, no current row
    // or no match.
    const int found = m_cdsXML && row >= 0
                          ? m_cdsXML->find(QStringLiteral("CONTA"), m_model->account(row).codigoTce)
                          : -1;
    m_lblTitulo->setText(found < 0 ? QString()
                                   : courtLine(m_model->account(row).codigoTce,
                                               m_cdsXML->value(found, QStringLiteral("DESCRICAO"))));
}

void TFPlanoContas::DBGrid1F2()
{
    // The file on disk is checked each time, so a chart removed after opening is reported before
    // the picker tries to load it.
    if (!QFileInfo::exists(chartPath())) {
        warnChartMissing();
        return;
    }
    const int row = currentRow();
    if (row < 0)
        return;
    // Title accounts are refused before the picker opens.
    if (m_model->account(row).isTitle()) {
        MessageBox::information(this, kAtencao, QStringLiteral("CONTAS do Títulos não podem Receber Lançamento.!"));
        return;
    }
    const ChartAccount &account = m_model->account(row);
    // The picker's "Usar Filtro (Conta)" prefix is the account's first character: BALCO "21110"
    // gives "2".
    TFLTCE picker(m_courtFolder, account.balco.left(1), this);
    picker.setTitleLine(account.balco + QStringLiteral(" - ") + account.titco);
    try {
        picker.FormShow();
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("Erro"), error.message());
        return;
    }
    // Nothing is written when the picker is closed with Voltar or when the local list is empty.
    if (picker.exec() != QDialog::Accepted || m_model->rowCount() == 0)
        return;
    // A second guard on the chosen row's TIPO, run before anything is changed.
    if (picker.currentValue(QStringLiteral("TIPO")) == QStringLiteral("N")) {
        MessageBox::information(this, kAtencao,
                                QStringLiteral("CONTAS do Tipo \"N\" não podem Receber Lançamento.!"));
        return;
    }
    ChartAccount &chosen = m_model->account(row);
    // After the code and sequence are set, accountChanged refreshes the row. saveCache then writes
    // the choice to the working copy before any Salvar.
    setCourtAccount(chosen, picker.currentValue(QStringLiteral("CONTA")), m_cdsXML ? &*m_cdsXML : nullptr);
    chosen.seqTce = picker.currentValue(QStringLiteral("SEQ"));
    m_model->accountChanged(row);
    saveCache();
}

void TFPlanoContas::CheckBox1Click()
{
    // Yes saves first. Either answer then reloads the list from the cache file, so only edits
    // already written there carry over to the new display.
    if (MessageBox::question(this, kAtencao,
                             QStringLiteral("Deseja Salvar Alterações da Lista Antes de Alterar a Exibição?"))
        == QMessageBox::Yes)
        btnOKClick();
    loadCache();
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, ChartCacheModel::CodigoTce));
}

bool TFPlanoContas::btnOKClick()
{
    // Committing the open editor makes the value being typed part of the save. The current account
    // is copied so the grid can go back to it if the list is rebuilt.
    m_grid->commitOpenEditor();
    const int row = currentRow();
    const std::optional<ChartAccount> current =
        row >= 0 ? std::optional<ChartAccount>(m_model->account(row)) : std::nullopt;
    ChartSaveResult result;
    QString refusal;
    try {
        // The wait window lives inside the try block, so it closes before any message below
        // appears.
        WaitWindow wait;
        // The cache is written before the refusal check, so the edits survive in the working copy
        // even when the save is refused.
        saveCache();
        refusal = saveRefusal();
        if (refusal.isEmpty()) {
            QList<ChartAccount> accounts = m_model->accounts();
            // accounts can come back changed. When some were skipped, the model is reset from it,
            // the cache is rewritten and the previous current account is found again by BALCO and
            // entity.
            result = saveChartRelation(m_dm.database(), accounts);
            if (!result.skipped.isEmpty()) {
                m_model->setAccounts(accounts, m_CheckBox1->isChecked());
                saveCache();
                showCount();
                if (current)
                    makeCurrent(*current);
            }
            // A partial failure keeps the old baseline, so hasUnsavedEdits still reports the list
            // as changed.
            if (result.failed.isEmpty())
                keepStoredRelations(accounts);
        }
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("Erro"), error.message());
        return false;
    }
    if (!refusal.isEmpty()) {
        MessageBox::warning(this, kAtencao, refusal);
        return false;
    }
    if (result.failed.isEmpty())
        MessageBox::information(this, kAtencao, QStringLiteral("Alteração Salva Com Sucesso!"));
    else
        MessageBox::warning(this, kAtencao,
                            QStringLiteral("As contas abaixo não foram gravadas (as demais foram):\r\r")
                                + result.failed.join(QLatin1Char('\r')));
    if (!result.skipped.isEmpty())
        MessageBox::information(this, kAtencao,
                                QStringLiteral("Contas da lista que o banco de dados não tem mais (não gravadas e "
                                               "retiradas da lista):\r\r")
                                    + result.skipped.join(QStringLiteral(", ")));
    // True only when nothing failed. A refusal or an error returns false earlier, and saveEdits
    // passes that result on.
    return result.failed.isEmpty();
}

void TFPlanoContas::keepStoredRelations(const QList<ChartAccount> &accounts)
{
    for (const ChartAccount &account : accounts)
        m_stored.insert({account.balco, account.empresa}, relation(account));
}

std::optional<std::pair<QString, QString>> TFPlanoContas::storedRelation(const ChartAccount &account) const
{
    const auto stored = m_stored.constFind({account.balco, account.empresa});
    // An account with no baseline entry gives nullopt.
    return stored == m_stored.cend() ? std::nullopt : std::optional(*stored);
}

QString TFPlanoContas::saveRefusal() const
{
    if (!m_cdsXML)
        return {};
    QStringList refused;
    for (const ChartAccount &account : m_model->accounts()) {
        // An unchanged relation is skipped even if the chart rejects it, so a bad code already in
        // the database does not block other saves. An account with no baseline never equals its
        // relation, so it is always checked.
        if (storedRelation(account) == relation(account))
            continue;
        const QString conta = QStringLiteral("%1 (entidade %2): ").arg(account.balco).arg(account.empresa);
        switch (chartRelation(account.codigoTce, account.seqTce, *m_cdsXML)) {
        case ChartRelation::ContaInexistente:
            // Each refused line reads like "1111 (entidade 2): 999 não está no Elenco".
            refused << conta + QStringLiteral("%1 não está no Elenco").arg(account.codigoTce.trimmed());
            break;
        case ChartRelation::SequenciaDivergente:
            refused << conta
                    + QStringLiteral("a sequência %1 não é a de %2 no Elenco")
                          .arg(account.seqTce.trimmed(), account.codigoTce.trimmed());
            break;
        case ChartRelation::Nenhuma:
        case ChartRelation::Valida:
            break;
        }
    }
    // An empty string is how callers learn that saving may go on.
    if (refused.isEmpty())
        return {};
    return QStringLiteral("Nenhuma alteração foi gravada. As contas abaixo estão relacionadas a códigos que o "
                          "Elenco de Contas do TCE-RJ não aceita:\r\r")
        + refused.join(QLatin1Char('\r'))
        + QStringLiteral("\r\rCorrija-as (F2 localiza as contas do TCE-RJ) ou apague o código. Suas alterações "
                         "continuam na lista.");
}

void TFPlanoContas::btncancelarClick()
{
    reject();
}

bool TFPlanoContas::hasUnsavedEdits()
{
    m_grid->commitOpenEditor();
    const QList<ChartAccount> &accounts = m_model->accounts();
    // Accounts without a baseline never count as unsaved here, although saveRefusal does check
    // them.
    return std::any_of(accounts.cbegin(), accounts.cend(), [this](const ChartAccount &account) {
        const auto stored = storedRelation(account);
        return stored && *stored != relation(account);
    });
}

bool TFPlanoContas::saveEdits()
{
    return btnOKClick();
}

// The file of the working copy gets the database's relation at the next
// opening.
void TFPlanoContas::discardEdits()
{
    // Only accounts with a baseline are restored; the others keep their current values. The cache
    // file is not rewritten here.
    for (ChartAccount &account : m_model->accounts())
        if (const auto stored = storedRelation(account))
            std::tie(account.codigoTce, account.seqTce) = *stored;
    m_model->accountsChanged();
}

void TFPlanoContas::spExportaClick()
{
    const QString path = FileDialogs::saveFileName(this, QStringLiteral("Salvando Arquivo XML"), QString(),
                                                   QStringLiteral("Arquivo XML (*.xml)"), QStringLiteral("xml"));
    // A cancelled dialog or a missing folder does nothing.
    if (path.isEmpty() || !QFileInfo(path).dir().exists())
        return;
    exportTo(path);
}

void TFPlanoContas::exportTo(const QString &path)
{
    // The open editor is committed so the export includes the value being typed.
    m_grid->commitOpenEditor();
    try {
        exportChartRelation(path, m_model->accounts());
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("Erro"), error.message());
        return;
    }
    MessageBox::information(this, kAtencao,
                            QStringLiteral("Arquivo:\r\r") + path + QStringLiteral("\r\rSalvo com Sucesso!"));
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, ChartCacheModel::CodigoTce));
}

void TFPlanoContas::spImportarClick()
{
    // The dialog starts at plano.xml in the parameter folder.
    const QString path = FileDialogs::openFileName(this, QStringLiteral("Abrir"), m_courtFolder + QStringLiteral("plano.xml"),
                                                   QStringLiteral("Arquivo XML (*.xml)"));
    if (!path.isEmpty() && QFileInfo::exists(path))
        importFrom(path);
}

void TFPlanoContas::importFrom(const QString &path)
{
    m_grid->commitOpenEditor();
    try {
        // The import changes the model's accounts in place. The cache file is not written here, so
        // imported relations reach it only at the next saveCache, from Salvar or F2.
        importChartRelation(path, m_model->accounts());
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("Erro"), error.message());
        return;
    }
    m_model->accountsChanged();
    MessageBox::information(this, kAtencao, QStringLiteral("Operação Concluída com Sucesso!"));
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, ChartCacheModel::CodigoTce));
}

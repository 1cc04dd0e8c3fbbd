/*
 * Builds a dialog that previews copying relationship values from an earlier exercise into the
 * current one, and then copies them. Showing the dialog from the program runs compare. compare
 * loads or reuses a PreviousExercise for the year in the spin box and fills the
 * RelationDifferenceModel with its comparison rows. showSummary recounts those rows after every
 * compare and every toggle of the overwrite checkbox, and enables Apply only while an exercise is
 * loaded and some row would be written. apply asks for confirmation, writes the chosen rows and
 * then compares again, so the grid shows the new state.
 */
#include "relationships/ui/relationship_copy_window.h"

#include "widgets/dialog_parts.h"
#include "widgets/lookup_grid.h"
#include "relationships/previous_exercise.h"
#include "relationships/ui/relation_difference_model.h"
#include "shell/database_session.h"
#include "widgets/message_box.h"
#include "widgets/screen_fit.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Copiar Relacionamentos do Exercício Anterior");

} // namespace

RelationshipCopyWindow::RelationshipCopyWindow(const Installation &installation, DatabaseSession &dm, QWidget *parent)
    : QDialog(parent),
      m_installation(installation),
      m_dm(dm),
      m_model(new RelationDifferenceModel(this)),
      m_grid(new QTableView)
{
    fitToScreen(this);
    setWindowTitle(kCaption);

    QLabel *title = titlePanel(QStringLiteral("  ") + kCaption);

    // The spin box offers only earlier years, from 1990 to the year before the current one: Ano
    // 2024 gives 1990..2023, with 2023 preselected. qMax keeps the range valid when the year reads
    // as 0 or anything below 1991; the spin box then clamps the value to 1990.
    const int ano = installation.settings().Ano.toInt();
    edExercicio = new QSpinBox;
    edExercicio->setObjectName(QStringLiteral("edExercicio"));
    edExercicio->setRange(1990, qMax(1990, ano - 1));
    edExercicio->setValue(ano - 1);
    btnComparar = dialogButton(QStringLiteral("&Comparar"), QStringLiteral("btnComparar"));
    connect(btnComparar, &QPushButton::clicked, this, &RelationshipCopyWindow::compare);

    auto *hint = new QLabel(QStringLiteral(
        "Os relacionamentos vazios no exercício atual recebem o valor do exercício anterior. "
        "Valores diferentes (conflitos) só são substituídos quando marcada a opção abaixo; "
        "valores ambíguos ou ausentes na tabela atual do TCE-RJ nunca são copiados."));
    hint->setWordWrap(true);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Exercício anterior:")));
    top->addWidget(edExercicio);
    top->addWidget(btnComparar);
    top->addSpacing(16);
    top->addWidget(hint, 1);

    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setModel(m_model);
    styleLookupGrid(m_grid);
    m_grid->verticalHeader()->hide();
    m_grid->setColumnWidth(RelationDifferenceModel::Relacionamento, 120);
    m_grid->setColumnWidth(RelationDifferenceModel::Chave, 220);
    m_grid->setColumnWidth(RelationDifferenceModel::ValorAtual, 190);
    m_grid->setColumnWidth(RelationDifferenceModel::ValorAnterior, 260);
    m_grid->horizontalHeader()->setStretchLastSection(true);

    lblResumo = new QLabel;
    lblResumo->setObjectName(QStringLiteral("lblResumo"));
    chSobrescrever = new QCheckBox(QStringLiteral("Substituir também os valores em conflito"));
    chSobrescrever->setObjectName(QStringLiteral("chSobrescrever"));
    // Toggling the checkbox only changes which rows would be written, so the summary is recounted
    // without reading the database again.
    connect(chSobrescrever, &QCheckBox::toggled, this, &RelationshipCopyWindow::showSummary);
    btnAplicar = dialogButton(QStringLiteral("&Aplicar"), QStringLiteral("btnAplicar"));
    btnFechar = dialogButton(QStringLiteral("&Fechar"), QStringLiteral("btnFechar"));
    connect(btnAplicar, &QPushButton::clicked, this, &RelationshipCopyWindow::apply);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(chSobrescrever);
    bottom->addStretch(1);
    bottom->addWidget(btnAplicar);
    bottom->addWidget(btnFechar);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    body->addLayout(top);
    body->addWidget(m_grid, 1);
    body->addWidget(lblResumo);
    body->addLayout(bottom);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(title);
    layout->addLayout(body, 1);
    resize(1100, 620);
    // At this point the model is empty and m_previous is null, so every count reads zero and Apply
    // starts disabled.
    showSummary();
}

RelationshipCopyWindow::~RelationshipCopyWindow() = default;

void RelationshipCopyWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show asked for by the program, such as exec or show, triggers a comparison.
    // Spontaneous shows from the window system, such as restoring a minimised window, keep the
    // current preview.
    if (!event->spontaneous())
        compare();
}

void RelationshipCopyWindow::compare()
{
    // The grid is emptied first, so a failure below leaves no rows from an earlier comparison on
    // screen.
    m_model->setRows({});
    const QString year = QString::number(edExercicio->value());
    try {
        // The PreviousExercise is kept between comparisons and rebuilt only when the chosen year
        // differs from the one it was opened for. Comparing 2023 twice reuses it; switching to
        // 2022 replaces it. The old one is reset before the new one is built, so the two are not
        // held at once.
        if (!m_previous || m_previous->year() != year) {
            m_previous.reset();
            m_previous = std::make_unique<PreviousExercise>(m_installation, openExercise(m_dm), year);
        }
        m_model->setRows(m_previous->copy().compare());
    } catch (const SigfisError &error) {
        // Dropping the cached exercise also keeps Apply disabled, through showSummary, until a
        // comparison succeeds.
        m_previous.reset();
        MessageBox::warning(this, QStringLiteral("Atenção"), error.message());
    }
    showSummary();
}

void RelationshipCopyWindow::showSummary()
{
    RelationCopyCounts total;
    // The four counts are summed over each relation kind in kCopiedRelations. The "to be written"
    // figure comes separately from rowsToCopy, which depends on the overwrite checkbox.
    for (const CopiedRelation relation : kCopiedRelations) {
        const RelationCopyCounts counts = RelationCopy::count(m_model->rows(), relation);
        total.copiar += counts.copiar;
        total.conflito += counts.conflito;
        total.ambiguo += counts.ambiguo;
        total.ausenteTce += counts.ausenteTce;
    }
    const qsizetype toCopy = RelationCopy::rowsToCopy(m_model->rows(), chSobrescrever->isChecked()).size();
    lblResumo->setText(QStringLiteral("A copiar: %1     Conflitos: %2     Ambíguos: %3     Ausentes na tabela do TCE-RJ: %4"
                                      "     Serão gravados: %5")
                           .arg(total.copiar)
                           .arg(total.conflito)
                           .arg(total.ambiguo)
                           .arg(total.ausenteTce)
                           .arg(toCopy));
    // Apply needs both a loaded exercise and at least one row that would be written.
    btnAplicar->setEnabled(m_previous && toCopy > 0);
}

void RelationshipCopyWindow::apply()
{
    // apply is public, so this guards direct calls even though the button is disabled in this
    // state.
    if (!m_previous)
        return;
    // The rows are taken from the model again at the moment of applying, with the checkbox as it
    // stands now, so they match the last summary.
    const QList<RelationDifference> rows = RelationCopy::rowsToCopy(m_model->rows(), chSobrescrever->isChecked());
    if (rows.isEmpty()) {
        MessageBox::information(this, QStringLiteral("Atenção"), QStringLiteral("Não há relacionamentos a copiar."));
        return;
    }
    const QString question = QStringLiteral("Copiar %1 relacionamento(s) do exercício %2 para o exercício atual?")
                                 .arg(rows.size())
                                 .arg(m_previous->year());
    if (MessageBox::question(this, QStringLiteral("Atenção"), question) != QMessageBox::Yes)
        return;
    try {
        // A non-empty failure list is reported as nothing having been copied, with one failure per
        // line.
        const QStringList failures = m_previous->copy().apply(rows);
        if (!failures.isEmpty()) {
            MessageBox::error(this, QStringLiteral("Atenção"),
                              QStringLiteral("Nenhum relacionamento foi copiado: o banco de dados recusou a cópia.\n\n")
                                  + failures.join(QLatin1Char('\n')));
        } else {
            MessageBox::information(this, QStringLiteral("Atenção"),
                                    QStringLiteral("%1 relacionamento(s) copiado(s) com sucesso!").arg(rows.size()));
        }
    } catch (const SigfisError &error) {
        MessageBox::error(this, QGuiApplication::applicationDisplayName(), error.message());
    }
    // Whatever the outcome (copied, refused or exception), a new comparison rebuilds the preview,
    // so the grid and counts follow the database.
    compare();
}

#include "generation/ui/remittance_history_window.h"

#include "common/sigfis_error.h"
#include "format/month_period.h"
#include "generation/comparison_report.h"
#include "generation/file_step.h"
#include "generation/remittance_run.h"
#include "generation/ui/remittance_months_model.h"
#include "relationships/entity_list.h"
#include "report/ui/report_preview.h"
#include "shell/database_session.h"
#include "shell/ini_file.h"
#include "widgets/dialog_parts.h"
#include "widgets/message_box.h"
#include "widgets/screen_fit.h"
#include "widgets/tfrmaguarde.h"

#include <QComboBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kHistoryCaption = QStringLiteral("Remessas do Exercício");
const QString kHistoryNotice = QStringLiteral("Atenção");

QString runDescription(const KeptRun &run)
{
    return QStringLiteral("remessa gerada em %1").arg(run.manifest.momento.toString(QStringLiteral("dd/MM/yyyy hh:mm")));
}

} // namespace

RemittanceHistoryWindow::RemittanceHistoryWindow(const Installation &installation, DatabaseSession &dm,
                                                 StepFactory steps, RecordKeys keys, QWidget *parent)
    : QDialog(parent),
      m_installation(installation),
      m_dm(dm),
      m_steps(std::move(steps)),
      m_keys(std::move(keys)),
      m_exercicio(dm.cliente().exercicio()),
      m_months(new RemittanceMonthsModel(this)),
      m_monthsGrid(new QTableView),
      m_runsGrid(new QTableWidget(0, 4))
{
    setWindowTitle(kHistoryCaption);
    fitToScreen(this);
    resize(1100, 680);

    cboEntidade = new QComboBox;
    cboEntidade->setObjectName(QStringLiteral("cboEntidade"));
    const IniFile parametros(installation.DIRETORIO(FolderKind::Dados) + RemittanceRun::kParamFileName);
    // The entity and month of the last generation, where the accountant left off.
    const RunInputs remembered = RunInputs::remembered(parametros);
    for (const EntityRecord &entity : entitiesByName(dm.database())) {
        cboEntidade->addItem(QStringLiteral("%1 - %2").arg(entity.empresa).arg(entity.nome), entity.empresa);
        if (remembered.entidade == entity.empresa)
            cboEntidade->setCurrentIndex(cboEntidade->count() - 1);
    }

    m_monthsGrid->setObjectName(QStringLiteral("gridMeses"));
    m_monthsGrid->setModel(m_months);
    m_monthsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_monthsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_monthsGrid->verticalHeader()->hide();
    m_monthsGrid->verticalHeader()->setDefaultSectionSize(22); // the twelve months in view
    m_monthsGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_monthsGrid->setColumnWidth(0, 130);
    m_monthsGrid->setColumnWidth(2, 140);
    m_monthsGrid->setColumnWidth(3, 100);

    m_runsGrid->setObjectName(QStringLiteral("gridRemessas"));
    m_runsGrid->setHorizontalHeaderLabels({QStringLiteral("Gerada em"), QStringLiteral("Responsável"),
                                           QStringLiteral("Enviada em"), QStringLiteral("Arquivo Guardado")});
    m_runsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_runsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_runsGrid->verticalHeader()->hide();
    m_runsGrid->verticalHeader()->setDefaultSectionSize(22);
    m_runsGrid->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    m_runsGrid->setColumnWidth(0, 160);
    m_runsGrid->setColumnWidth(1, 250);

    lblDanificadas = new QLabel;
    lblDanificadas->setObjectName(QStringLiteral("lblDanificadas"));
    lblDanificadas->setStyleSheet(QStringLiteral("color: red"));
    lblDanificadas->setWordWrap(true);

    btnMarcarEnviada = dialogButton(QStringLiteral("Marcar como Enviada"), QStringLiteral("btnMarcarEnviada"));
    btnConferir = dialogButton(QStringLiteral("Conferir com os Livros"), QStringLiteral("btnConferir"));
    btnComparar = dialogButton(QStringLiteral("Ver Comparação"), QStringLiteral("btnComparar"));
    btnFechar = dialogButton(QStringLiteral("Fechar"), QStringLiteral("btnFechar"));

    // Enter in a grid must not mark a month as sent.
    for (QPushButton *button : {btnMarcarEnviada, btnConferir, btnComparar, btnFechar})
        button->setAutoDefault(false);

    auto *entityRow = new QHBoxLayout;
    entityRow->addWidget(new QLabel(QStringLiteral("Entidade Contábil:")));
    entityRow->addWidget(cboEntidade, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {btnMarcarEnviada, btnConferir, btnComparar})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(btnFechar);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titlePanel(QStringLiteral("  ") + kHistoryCaption + QStringLiteral(" ") + QString::number(m_exercicio)));
    layout->addLayout(entityRow);
    layout->addWidget(m_monthsGrid, 3);
    layout->addWidget(new QLabel(QStringLiteral("Remessas geradas no mês:")));
    layout->addWidget(m_runsGrid, 2);
    layout->addWidget(lblDanificadas);
    layout->addLayout(buttons);

    connect(cboEntidade, &QComboBox::currentIndexChanged, this, &RemittanceHistoryWindow::reload);
    connect(m_monthsGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &RemittanceHistoryWindow::showRuns);
    connect(m_monthsGrid, &QTableView::doubleClicked, this, &RemittanceHistoryWindow::btnCompararClick);
    connect(btnMarcarEnviada, &QPushButton::clicked, this, &RemittanceHistoryWindow::btnMarcarEnviadaClick);
    connect(btnConferir, &QPushButton::clicked, this, &RemittanceHistoryWindow::btnConferirClick);
    connect(btnComparar, &QPushButton::clicked, this, &RemittanceHistoryWindow::btnCompararClick);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);

    reload();
    selectMonth(remembered.mes.value_or(1));
}

RemittanceHistoryWindow::~RemittanceHistoryWindow() = default;

std::optional<int> RemittanceHistoryWindow::entity() const
{
    const QVariant code = cboEntidade->currentData();
    return code.isValid() ? std::optional(code.toInt()) : std::nullopt;
}

void RemittanceHistoryWindow::reload()
{
    const int mes = selectedMonth();
    const HistoryListing listing =
        entity() ? RemittanceHistory(m_installation, m_exercicio).list(entity()) : HistoryListing{};
    m_months->setRuns(listing.runs);
    QStringList damaged;
    for (const DamagedArchive &archive : listing.damaged)
        damaged << archive.name;
    lblDanificadas->setText(damaged.isEmpty() ? QString()
                                              : QStringLiteral("Remessas guardadas danificadas, ignoradas: ")
                                                    + damaged.join(QStringLiteral(", ")));
    selectMonth(mes);
    showRuns();
}

int RemittanceHistoryWindow::selectedMonth() const
{
    const QModelIndex current = m_monthsGrid->currentIndex();
    return current.isValid() ? current.row() + 1 : 1;
}

void RemittanceHistoryWindow::selectMonth(int mes)
{
    m_monthsGrid->setCurrentIndex(m_months->index(mes - 1, 0));
}

void RemittanceHistoryWindow::showRuns()
{
    const MonthRuns &month = m_months->month(selectedMonth());
    m_runsGrid->setRowCount(int(month.runs.size()));
    for (int row = 0; row < month.runs.size(); ++row) {
        const KeptRun &run = month.runs[month.runs.size() - 1 - row]; // latest first
        const QStringList cells = {run.manifest.momento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
                                   run.manifest.inputs.nome,
                                   run.enviadaEm ? run.enviadaEm->toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                                   run.name()};
        for (int column = 0; column < cells.size(); ++column)
            m_runsGrid->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

void RemittanceHistoryWindow::btnMarcarEnviadaClick()
{
    const int mes = selectedMonth();
    if (!entity())
        return;
    try {
        const std::optional<KeptRun> latest = m_months->month(mes).latest();
        if (!latest) {
            MessageBox::information(this, kHistoryNotice, noRunMessage(mes, *entity()));
            return;
        }
        if (latest->enviadaEm) {
            MessageBox::information(this, kHistoryNotice,
                                    QStringLiteral("A última remessa de %1 já foi marcada como enviada em %2.")
                                        .arg(monthLabel(mes), latest->enviadaEm->toString(QStringLiteral("dd/MM/yyyy"))));
            return;
        }
        const KeptRun marked = RemittanceHistory(m_installation, m_exercicio).markSent(mes, *entity(), QDate::currentDate());
        reload();
        MessageBox::information(this, kHistoryNotice,
                                QStringLiteral("A %1 de %2 foi marcada como enviada em %3.")
                                    .arg(runDescription(marked), monthLabel(mes),
                                         marked.enviadaEm->toString(QStringLiteral("dd/MM/yyyy"))));
    } catch (const SigfisError &error) {
        MessageBox::error(this, QGuiApplication::applicationDisplayName(), error.message());
    }
}

RemittanceComparison RemittanceHistoryWindow::sinceSent(int mes)
{
    // Always the books of now: they may have changed since the last look.
    const MonthRuns &month = m_months->month(mes);
    RunObserver observer;
    const RemittanceComparison comparison =
        compareWithBooks(m_installation, m_dm.database(), m_exercicio, m_steps(m_exercicio), m_keys, *month.sent(), observer);
    m_months->setSinceSent(mes, comparison);
    return comparison;
}

void RemittanceHistoryWindow::btnConferirClick()
{
    try {
        // Each month is a check of the books: a moment each at a large scale.
        WaitWindow wait;
        for (int mes = 1; mes <= 12; ++mes) {
            if (m_months->month(mes).sent())
                sinceSent(mes);
        }
    } catch (const SigfisError &error) {
        MessageBox::error(this, QGuiApplication::applicationDisplayName(), error.message());
    }
}

std::optional<std::pair<RemittanceComparison, QString>> RemittanceHistoryWindow::comparisonOf(int mes)
{
    const MonthRuns &month = m_months->month(mes);
    const QString heading = QStringLiteral("%1 - %2 - entidade %3: ").arg(QString::number(m_exercicio), monthLabel(mes)).arg(entity().value_or(0));
    if (const std::optional<KeptRun> sent = month.sent()) {
        std::optional<RemittanceComparison> comparison;
        {
            WaitWindow wait;
            comparison = sinceSent(mes);
        }
        return std::pair{*comparison,
                         heading + QStringLiteral("%1, enviada em %2, e os livros em %3")
                                       .arg(runDescription(*sent), sent->enviadaEm->toString(QStringLiteral("dd/MM/yyyy")),
                                            QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")))};
    }
    if (month.runs.size() >= 2) {
        const KeptRun &before = month.runs[month.runs.size() - 2];
        const KeptRun &after = month.runs.last();
        return std::pair{compareKeptRuns(before, after, m_steps(m_exercicio), m_keys),
                         heading + runDescription(before) + QStringLiteral(" e ") + runDescription(after)};
    }
    MessageBox::information(this, kHistoryNotice,
                            QStringLiteral("Nenhuma remessa de %1 foi marcada como enviada, e não há duas remessas "
                                           "geradas para comparar.")
                                .arg(monthLabel(mes)));
    return std::nullopt;
}

void RemittanceHistoryWindow::btnCompararClick()
{
    try {
        const auto comparison = comparisonOf(selectedMonth());
        if (!comparison)
            return;
        const report::Report printed = comparisonReport(comparison->second, comparison->first);
        ReportPreview::preview(this, printed);
    } catch (const SigfisError &error) {
        MessageBox::error(this, QGuiApplication::applicationDisplayName(), error.message());
    }
}

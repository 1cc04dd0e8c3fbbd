#pragma once

#include "generation/entity_check.h"
#include "generation/error_log.h"
#include "shell/database_session.h"
#include "shell/installation.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class ErrorLogModel;
class FileStep;
class QCheckBox;
class QComboBox;
class QLabel;
class OptionalDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTableView;
class RowsProgressBar;
class StatusListModel;
struct EntityRecord;
struct RunInputs;
enum class InputField;
enum class RunMode;

// The monthly SIGFIS remittance: the inputs of a run, "Gerar Arquivos", the
// status list of the files and the log of the errors found in the data.
// Hosted as a maximised child of the main window.
class TfrmGeraArquivoTXT : public QWidget
{
    Q_OBJECT

public:
    using StepFactory = ::StepFactory;

    TfrmGeraArquivoTXT(const Installation &installation, DatabaseSession &session, StepFactory steps,
                       QWidget *parent = nullptr);
    ~TfrmGeraArquivoTXT() override;

signals:
    // "Imprimir Erros": the log of the last run, to be printed.
    void imprimirErrosSolicitado(const QList<ErrorLogRow> &rows);
    // "Sequência de Importação": the guide of the files in the output folder.
    void sequenciaImportacaoSolicitada(const QString &outputFolder);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class RunDisplay;

    void buildControls();
    QWidget *buildStatusPanel();
    QWidget *buildErrorPanel();

    void FormShow();
    void btnAbrirClick();
    void btnEntidadeClick();
    void edEmpresaExit();
    void showEntity(const EntityRecord &entity);
    void btnGeraArqClick();
    // "Verificar": the queries and checks of every file, nothing written.
    void btnVerificarClick();
    void btnVerificarTodasClick();
    void BitPararClick();
    void lstStatusDblClick(const QModelIndex &index);
    // Double click or Enter on a log row: the window where it is fixed.
    void DBGridLogDblClick(const QModelIndex &index);

    void runOrCheck(RunMode mode);
    // The display of a run about to start: lists and log emptied, buttons off.
    void startDisplay(int fileCount);
    void finishDisplay();
    void showEntityCheck(const EntityCheck &check);
    void openRelation(const LogTarget &target);
    RunInputs inputsFromControls() const;
    void putInputs(const RunInputs &inputs);
    QWidget *controlOf(InputField field) const;
    void showError(const QString &message);

    // The whole texts of the log's current row, below the grid.
    void showCurrentError(int row);
    void openErrorGrid();
    void closeErrorGrid();
    int statusListShare() const;

    Installation m_installation;
    DatabaseSession &m_session;
    StepFactory m_steps;
    ClientRecord m_cliente;
    QString m_entidadeMostrada; // the code whose name and unit are shown
    bool m_shown = false;
    bool m_running = false;
    bool m_parar = false;
    QHash<QObject *, QWidget *> m_enterNext;

    QLabel *pnlTitulo = nullptr;
    QComboBox *cboMes = nullptr;
    QLineEdit *edNome = nullptr;
    QLineEdit *edCPF = nullptr;
    OptionalDateEdit *evDtInicio = nullptr;
    QComboBox *cbAto = nullptr;
    QLineEdit *edCaminho = nullptr;
    QPushButton *btnAbrir = nullptr;
    QLineEdit *edUnidade = nullptr;
    QLineEdit *edEmpresa = nullptr;
    QLabel *lblNome = nullptr;
    QPushButton *btnEntidade = nullptr;
    QCheckBox *chContas = nullptr;
    QPushButton *btnGeraArq = nullptr;
    QPushButton *btnVerificar = nullptr;
    QPushButton *btnVerificarTodas = nullptr;
    QPushButton *BitParar = nullptr;
    QPushButton *btnVisualizar = nullptr;
    QPushButton *BtnImportar = nullptr;
    QLabel *lblStatus = nullptr;
    RowsProgressBar *GParte = nullptr;
    QProgressBar *GTodos = nullptr;
    QSplitter *pnlInferior = nullptr;
    QTableView *lstStatus = nullptr;
    QWidget *pnlErro = nullptr;
    QTableView *DBGridLog = nullptr;
    QLabel *lblErroAtual = nullptr;
    StatusListModel *m_status = nullptr;
    ErrorLogModel *m_errors = nullptr;
};

#pragma once

#include "generation/entity_check.h"
#include "generation/error_log.h"
#include "shell/installation.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class DatabaseSession;
class FixingWindowOpener;
class QLabel;
class QPushButton;
class RunController;
class RunInputsForm;
class RunLists;
class RunProgress;

// The monthly SIGFIS remittance: the inputs of a run, "Gerar Arquivos", the
// status list of the files and the log of the errors found in the data.
// Hosted as a maximised child of the main window; it wires its parts: the
// inputs form, the run's controller and progress, the lists of the run and
// the windows that fix a log row.
class TfrmGeraArquivoTXT : public QWidget
{
    Q_OBJECT

public:
    using StepFactory = ::StepFactory;

    // The runs check the references of `references` between their files.
    TfrmGeraArquivoTXT(const Installation &installation, DatabaseSession &session, StepFactory steps,
                       ReferenceTable references, QWidget *parent = nullptr);
    ~TfrmGeraArquivoTXT() override;

signals:
    // "Imprimir Erros": the log of the last run, to be printed.
    void imprimirErrosSolicitado(const QList<ErrorLogRow> &rows);
    // "Sequência de Importação": the guide of the files in the output folder.
    void sequenciaImportacaoSolicitada(const QString &outputFolder);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void FormShow();
    void btnVerificarTodasClick();
    // Double click or Enter on a log row: the window where it is fixed.
    void DBGridLogDblClick(const ErrorLogRow &row);
    void showEntityCheck(const EntityCheck &check);
    void setRunButtonsEnabled(bool enabled);
    void showError(const QString &message);

    Installation m_installation;
    DatabaseSession &m_session;
    bool m_shown = false;

    QLabel *pnlTitulo = nullptr;
    RunInputsForm *m_form = nullptr;
    QPushButton *btnGeraArq = nullptr;
    QPushButton *btnVerificar = nullptr;
    QPushButton *btnVerificarTodas = nullptr;
    QPushButton *BitParar = nullptr;
    QPushButton *btnVisualizar = nullptr;
    QPushButton *BtnImportar = nullptr;
    RunProgress *m_progress = nullptr;
    RunLists *m_lists = nullptr;
    RunController *m_run = nullptr;
    std::unique_ptr<FixingWindowOpener> m_fixing;
};

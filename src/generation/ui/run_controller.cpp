#include "generation/ui/run_controller.h"

#include "common/sigfis_error.h"
#include "generation/file_step.h"
#include "generation/remittance_run.h"
#include "generation/run_inputs.h"
#include "generation/ui/error_log_pane.h"
#include "generation/ui/run_inputs_form.h"
#include "generation/ui/run_lists.h"
#include "generation/ui/run_progress.h"
#include "generation/ui/status_list_pane.h"
#include "generation/ui/status_list_model.h"
#include "shell/database_session.h"
#include "widgets/message_box.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

namespace {

const QString kCaptionAtencao = QStringLiteral("Atenção");

} // namespace

// Shows a run in the window and keeps the window alive between files, where
// "Cancelar" is seen.
class RunController::Display : public RunObserver
{
public:
    explicit Display(RunController &controller) : c(controller) {}

    void runStarted(int fileCount) override
    {
        // A check of every entity starts one run per entity.
        c.m_lists.status()->clear();
        c.m_lists.log()->clear();
        c.m_progress.startFiles(fileCount);
    }

    void fileStarted(int, const FileStep &step) override
    {
        c.m_lists.status()->addFile(step.fileName());
        c.m_progress.fileStarted(step.caption());
        c.m_window->repaint();
        QCoreApplication::processEvents();
    }

    void rowsWritten(qint64 rows) override { c.m_progress.rowsWritten(rows); }

    void fileFinished(int index, const StatusEntry &entry, const QList<ErrorLogRow> &newErrors) override
    {
        c.m_lists.status()->setCurrent(entry);
        if (!newErrors.isEmpty()) {
            c.m_lists.log()->append(newErrors);
            if (!c.m_lists.isErrorGridOpen())
                c.m_lists.openErrorGrid();
        }
        c.m_progress.fileFinished(index + 1);
        c.m_window->repaint();
        QCoreApplication::processEvents();
    }

    void referencesChecking(int done, int total, const QString &caption) override
    {
        c.m_progress.referencesChecking(done, total, caption);
        c.m_window->repaint();
        QCoreApplication::processEvents();
    }

    bool stopRequested() override { return c.m_parar; }

private:
    RunController &c;
};

RunController::RunController(const Installation &installation, DatabaseSession &session, StepFactory steps,
                             ReferenceTable references, RunInputsForm &form, RunProgress &progress, RunLists &lists, QWidget *window)
    : QObject(window),
      m_installation(installation),
      m_session(session),
      m_steps(std::move(steps)),
      m_references(std::move(references)),
      m_form(form),
      m_progress(progress),
      m_lists(lists),
      m_window(window)
{
}

void RunController::startDisplay(int fileCount)
{
    m_lists.closeErrorGrid();
    m_progress.start(fileCount);
    m_lists.log()->clear();
    m_lists.log()->setTitle({});
    m_parar = false;
    emit busy();
    m_lists.status()->clear();
    m_window->repaint();
}

void RunController::run(RunMode mode)
{
    // A click let through while a cancelled run still finishes its file.
    if (m_running)
        return;
    const bool check = mode == RunMode::Verificacao;
    try {
        const int exercicio = m_cliente.exercicio();
        RemittanceRun run(m_installation, m_session.database(), exercicio, m_steps(exercicio));
        run.setReferences(m_references);
        RunInputs inputs = m_form.inputs();
        if (const auto problem = run.checkInputs(inputs, mode)) {
            if (problem->warning)
                MessageBox::warning(m_window, kCaptionAtencao, problem->message);
            else
                MessageBox::information(m_window, kCaptionAtencao, problem->message);
            m_form.focusField(problem->field);
            return;
        }
        // A run would label another entity's files with this code.
        if (!m_session.entidade(*inputs.entidade)) {
            MessageBox::information(m_window, kCaptionAtencao, RemittanceRun::unknownEntityMessage(*inputs.entidade));
            m_form.focusField(InputField::Entidade);
            return;
        }
        if (!check)
            m_form.setOutputFolder(inputs.caminho);

        startDisplay(run.fileCount());
        Display display(*this);
        m_running = true;
        RunOutcome outcome;
        try {
            outcome = run.run(inputs, display, mode);
        } catch (...) {
            m_running = false;
            m_progress.fileStopped();
            // Failed before its first file (log or parameters not written):
            // nothing is left to cancel, so the window is idle again.
            if (m_lists.status()->model()->rowCount() == 0 || check)
                emit idle();
            throw;
        }
        m_running = false;
        // The remittance is in place even when its copy could not be kept.
        if (!run.keepingProblem().isEmpty())
            MessageBox::warning(m_window, kCaptionAtencao, run.keepingProblem());

        if (outcome == RunOutcome::Cancelada) {
            MessageBox::information(m_window, kCaptionAtencao,
                                    check ? RemittanceRun::cancelledMessage()
                                          : RemittanceRun::cancelledMessage() + QStringLiteral("\n\n")
                                              + RemittanceRun::nothingReplacedMessage());
            return;
        }
        // The references come after every file's rows, as their own kind.
        const ReferenceResult &references = run.references();
        if (!references.findings.isEmpty()) {
            m_lists.log()->append(references.logRows());
            if (!m_lists.isErrorGridOpen())
                m_lists.openErrorGrid();
        }
        const bool errors = outcome == RunOutcome::ConcluidaComErros;
        const bool findings = !references.findings.isEmpty();
        QString message;
        if (!check)
            message = errors ? RemittanceRun::errorsMessage() : RemittanceRun::successMessage(m_form.outputFolder());
        else if (errors)
            message = QStringLiteral("Verificação Concluída: %1 Erro(s) Encontrado(s).\nNenhum Arquivo Foi Gravado.")
                          .arg(run.errorLog().rows().size());
        else
            message = QStringLiteral("Verificação Concluída: %1.\nNenhum Arquivo Foi Gravado.")
                          .arg(findings ? QStringLiteral("Nenhum Erro nos Dados dos Arquivos")
                                        : QStringLiteral("Nenhum Erro Encontrado"));
        if (!references.endMessage().isEmpty())
            message += QStringLiteral("\n\n") + references.endMessage();
        if (errors || findings)
            MessageBox::warning(m_window, kCaptionAtencao, message);
        else
            MessageBox::information(m_window, kCaptionAtencao, message);
        emit errorsPrintable(errors || findings);
        emit idle();
    } catch (const SigfisError &error) {
        showError(error.message());
    }
}

std::optional<QList<EntityCheck>> RunController::checkEveryEntity()
{
    if (m_running)
        return std::nullopt;
    try {
        const int exercicio = m_cliente.exercicio();
        RemittanceRun run(m_installation, m_session.database(), exercicio, m_steps(exercicio));
        if (const auto problem = checkCommonInputs(run, m_form.inputs())) {
            MessageBox::information(m_window, kCaptionAtencao, problem->message);
            m_form.focusField(problem->field);
            return std::nullopt;
        }
        startDisplay(run.fileCount());
        Display display(*this);
        m_running = true;
        QList<EntityCheck> checks;
        try {
            checks = checkAllEntities(m_installation, m_session.database(), exercicio, m_form.inputs(), m_steps,
                                      m_references, display);
        } catch (...) {
            m_running = false;
            m_progress.fileStopped();
            emit idle();
            throw;
        }
        m_running = false;
        emit idle();
        if (m_parar) {
            MessageBox::information(m_window, kCaptionAtencao, RemittanceRun::cancelledMessage());
            return std::nullopt;
        }
        return checks;
    } catch (const SigfisError &error) {
        showError(error.message());
        return std::nullopt;
    }
}

void RunController::cancel()
{
    m_parar = true;
    emit idle();
    if (!m_lists.log()->rows().isEmpty()) {
        MessageBox::warning(m_window, kCaptionAtencao, RemittanceRun::cancelledWithErrorsMessage());
        emit errorsPrintable(true);
    }
}

void RunController::showError(const QString &message)
{
    MessageBox::error(m_window, QGuiApplication::applicationDisplayName(), message);
}

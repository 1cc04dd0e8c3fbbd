#pragma once

#include "generation/entity_check.h"
#include "shell/database_session.h"
#include "shell/installation.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QWidget;
class RunInputsForm;
class RunLists;
class RunProgress;
enum class RunMode;

// Runs from the generation window a generation, a check, or the check of
// every entity: the inputs checked first, the run shown as it goes (files,
// rows, log) with the window kept alive between files, where "Cancelar" is
// seen, and its end told to the user. The window's buttons follow its
// signals.
class RunController : public QObject
{
    Q_OBJECT

public:
    RunController(const Installation &installation, DatabaseSession &session, StepFactory steps,
                  ReferenceTable references, RunInputsForm &form, RunProgress &progress, RunLists &lists, QWidget *window);

    // The installation record whose exercise the runs are of.
    void setCliente(const ClientRecord &cliente) { m_cliente = cliente; }
    bool isRunning() const { return m_running; }

    // "Gerar Arquivos" or "Verificar".
    void run(RunMode mode);
    // "Verificar Todas as Entidades": the check of each entity; none when
    // the inputs were refused, the checks cancelled or a read failed.
    std::optional<QList<EntityCheck>> checkEveryEntity();
    // "Cancelar": the run ends after the file being written.
    void cancel();

signals:
    // A run starts: its buttons are off and "Imprimir Erros" hidden.
    void busy();
    // The buttons are on again.
    void idle();
    // Whether "Imprimir Erros" shows, at the end of a run.
    void errorsPrintable(bool shown);

private:
    class Display;

    void startDisplay(int fileCount);
    void showError(const QString &message);

    Installation m_installation;
    DatabaseSession &m_session;
    StepFactory m_steps;
    ReferenceTable m_references;
    RunInputsForm &m_form;
    RunProgress &m_progress;
    RunLists &m_lists;
    QWidget *m_window;
    ClientRecord m_cliente;
    bool m_running = false;
    bool m_parar = false;
};

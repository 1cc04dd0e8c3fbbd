#include "generation/entity_check.h"

#include "generation/file_step.h"
#include "generation/remittance_run.h"
#include "relationships/entity_list.h"
#include "shell/read_snapshot.h"

#include <algorithm>

int EntityCheck::filesWithErrors() const
{
    return int(std::count_if(status.cbegin(), status.cend(),
                             [](const StatusEntry &entry) { return entry.status == FileStatus::ComErros; }));
}

RunInputs EntityCheck::inputs(const RunInputs &common) const
{
    RunInputs inputs = common;
    inputs.entidade = empresa;
    inputs.nomeEntidade = nome;
    inputs.unidade = unidade;
    return inputs;
}

std::optional<InputProblem> checkCommonInputs(const RemittanceRun &run, const RunInputs &common)
{
    RunInputs standIn = common;
    standIn.entidade = 0;
    standIn.unidade = QStringLiteral("0");
    return run.checkInputs(standIn, RunMode::Verificacao);
}

QList<EntityCheck> checkAllEntities(const Installation &installation, QSqlDatabase database, int exercicio,
                                    const RunInputs &common, const StepFactory &steps, const ReferenceTable &references,
                                    RunObserver &observer)
{
    // One moment of the books for every entity.
    const ReadSnapshot moment(database);
    QList<EntityRecord> entities = entitiesByName(database);
    std::stable_sort(entities.begin(), entities.end(),
                     [](const EntityRecord &a, const EntityRecord &b) { return a.empresa < b.empresa; });
    QList<EntityCheck> checks;
    for (const EntityRecord &entity : entities) {
        EntityCheck check{entity.empresa, entity.nome, entity.codaudesp, {}, {}, {}};
        if (!check.semUnidade()) {
            RemittanceRun run(installation, database, exercicio, steps(exercicio));
            run.setReferences(references);
            const RunOutcome outcome = run.run(check.inputs(common), observer, RunMode::Verificacao);
            check.status = run.statusList().entries();
            check.rows = run.errorLog().rows();
            check.references = run.references();
            if (outcome == RunOutcome::Cancelada) {
                checks.append(check);
                break;
            }
        }
        checks.append(check);
    }
    return checks;
}

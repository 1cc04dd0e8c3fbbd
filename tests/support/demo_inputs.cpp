#include "demo_inputs.h"

#include "shell/database_session.h"

RunInputs demoInputs(DatabaseSession &session, int mes, const QString &caminho)
{
    const std::optional<EntityRecord> entity = session.entidade(1);
    if (!entity)
        qFatal("the demo's entity 1 is missing");
    RunInputs inputs;
    inputs.mes = mes;
    inputs.entidade = 1;
    inputs.nomeEntidade = entity->nome;
    inputs.unidade = entity->codaudesp;
    inputs.nome = QStringLiteral("Márcia Conceição Simões");
    inputs.cpf = QStringLiteral("111.444.777-35");
    inputs.dataInicioMandato = QStringLiteral("01/01/2021");
    inputs.tipoAto = QStringLiteral("1 - Lei");
    inputs.caminho = caminho;
    return inputs;
}

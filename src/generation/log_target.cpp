/*
 * Gives each target kind its command-line name and formats a target as the text in a log row's
 * last column. It also sorts the kinds into relations kept by this program and records kept by
 * other modules.
 */
#include "generation/log_target.h"

namespace {

struct KindName
{
    LogTargetKind kind;
    const char *name;
    bool byEntity;
};

// One line per kind: its name on the command line and whether its key
// belongs to an entity.
constexpr KindName kKinds[] = {
    {LogTargetKind::PlanoContas, "conta", true},
    {LogTargetKind::FonteRecurso, "fonte", false},
    {LogTargetKind::Receita, "receita", true},
    {LogTargetKind::UnidadeGestora, "unidade", true},
    {LogTargetKind::Credor, "credor", false},
    {LogTargetKind::Empenho, "empenho", true},
    {LogTargetKind::Licitacao, "licitacao", false},
    {LogTargetKind::Contrato, "contrato", false},
    {LogTargetKind::Obra, "obra", false},
    {LogTargetKind::Fiscal, "fiscal", false},
    {LogTargetKind::ClassificacaoDespesa, "despesa", false},
    {LogTargetKind::ClassificacaoReceita, "classificacao-receita", false},
};

} // namespace

bool LogTarget::isRelation() const
{
    // Exactly these four kinds count as relations; isRecord covers every other kind except Nenhum.
    return kind == LogTargetKind::PlanoContas || kind == LogTargetKind::FonteRecurso
        || kind == LogTargetKind::Receita || kind == LogTargetKind::UnidadeGestora;
}

bool LogTarget::isRecord() const
{
    return kind != LogTargetKind::Nenhum && !isRelation();
}

QString LogTarget::text() const
{
    for (const KindName &entry : kKinds) {
        if (entry.kind != kind)
            continue;
        QString text = QLatin1String(entry.name) + QLatin1Char(':');
        // A kind keyed by entity, other than the entity itself, puts the entity first: conta with
        // empresa 1 and key 211204 gives "conta:1/211204". unidade ignores the key, so entity 3
        // gives "unidade:3".
        if (entry.byEntity && kind != LogTargetKind::UnidadeGestora)
            text += QString::number(empresa) + QLatin1Char('/');
        return text + (kind == LogTargetKind::UnidadeGestora ? QString::number(empresa) : key);
    }
    // Nenhum has no line in the table, so it yields an empty text.
    return {};
}

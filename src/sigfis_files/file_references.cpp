#include "sigfis_files/file_references.h"

namespace {

QString file(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

const ReferenceTable &fileReferences()
{
    using Scope = FileReference::Scope;
    const QString empenho = file("Empenho.txt");
    const QString licitacao = file("Licitaca.txt");
    const QString contrato = file("Contrato.txt");
    const QString obra = file("Obra.txt");
    const QString fiscal = file("Fiscal.txt");
    // A commitment is its UG, unit and number; a tender, a contract, a work
    // and an inspector their UG and code.
    const QList<int> commitmentKey{1, 2, 3};
    const QList<int> codeKey{1, 2};
    static const ReferenceTable table{
        {
            {file("LiqEmp.txt"), {3, 1, 2}, empenho, commitmentKey, 2, LogTargetKind::Empenho},
            {file("PagEmp.txt"), {1, 2, 3}, empenho, commitmentKey, 3, LogTargetKind::Empenho},
            // A reversal of a commitment that is not in the books names none:
            // the court refuses that too.
            {file("EstorEmp.txt"), {1, 2, 3}, empenho, commitmentKey, 3, LogTargetKind::Empenho},
            {file("NotaFiscal.txt"), {1, 2, 3}, empenho, commitmentKey, 3, LogTargetKind::Empenho},
            {file("Retencao.txt"), {1, 2, 3}, empenho, commitmentKey, 3, LogTargetKind::Empenho},
            {file("Processo.txt"), {1, 2, 3}, empenho, commitmentKey, 3, LogTargetKind::Empenho},
            {file("Restosap.txt"), {1, 4, 3}, empenho, commitmentKey, 3, LogTargetKind::Empenho,
             Scope::ExercicioAnterior},
            // A tender's publication goes in the month it was published,
            // before the tender itself (the month of its ratification): it is
            // sent ahead by design, and not checked.
            {file("ItemLic.txt"), {1, 2}, licitacao, codeKey, 2, LogTargetKind::Licitacao},
            {file("PartLic.txt"), {2, 1}, licitacao, codeKey, 1, LogTargetKind::Licitacao},
            {file("Cotacao.txt"), {2, 1}, licitacao, codeKey, 1, LogTargetKind::Licitacao},
            {file("Cotacao.txt"), {2, 1, 4}, file("ItemLic.txt"), {1, 2, 3}, 1, LogTargetKind::Licitacao},
            {file("ConvLict.txt"), {2, 1}, licitacao, codeKey, 1, LogTargetKind::Licitacao},
            // A contract made without a tender names none.
            {file("Contrato.txt"), {1, 2}, licitacao, codeKey, 2, LogTargetKind::Licitacao, Scope::Exercicio, true},
            {file("AdCont.txt"), {1, 2}, contrato, {1, 3}, 2, LogTargetKind::Contrato},
            {file("ObraContrato.txt"), {1, 3}, contrato, {1, 3}, 3, LogTargetKind::Contrato},
            {file("ObraContrato.txt"), {1, 2}, obra, codeKey, 2, LogTargetKind::Obra},
            {file("ObraFis.txt"), {1, 2}, obra, codeKey, 2, LogTargetKind::Obra},
            {file("ObraMed.txt"), {1, 2}, obra, codeKey, 2, LogTargetKind::Obra},
            {file("ObraFis.txt"), {1, 4}, fiscal, codeKey, 4, LogTargetKind::Fiscal},
            // A measurement names one or two inspectors.
            {file("ObraMed.txt"), {1, 11}, fiscal, codeKey, 11, LogTargetKind::Fiscal, Scope::Exercicio, true},
            {file("ObraMed.txt"), {1, 12}, fiscal, codeKey, 12, LogTargetKind::Fiscal, Scope::Exercicio, true},
        },
        {
            {empenho, commitmentKey, 11, CommitmentStage::Empenhado},
            {file("EstorEmp.txt"), commitmentKey, 8, CommitmentStage::Empenhado, -1},
            {file("LiqEmp.txt"), {3, 1, 2}, 5, CommitmentStage::Liquidado},
            {file("PagEmp.txt"), commitmentKey, 6, CommitmentStage::Pago},
        },
    };
    return table;
}

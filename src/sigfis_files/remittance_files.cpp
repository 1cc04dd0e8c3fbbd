#include "sigfis_files/remittance_files.h"

#include "generation/file_step.h"
#include "sigfis_files/accounting_files.h"
#include "sigfis_files/budget_files.h"
#include "sigfis_files/budget_structure_files.h"
#include "sigfis_files/commitment_files.h"
#include "sigfis_files/contract_files.h"
#include "sigfis_files/personnel_files.h"
#include "sigfis_files/procurement_files.h"
#include "sigfis_files/retention_invoice_unpaid_files.h"
#include "sigfis_files/revenue_files.h"
#include "sigfis_files/works_files.h"

#include <functional>

namespace {

using StepFactory = std::function<std::unique_ptr<FileStep>(QString fileName, QString caption)>;

template<typename Step>
StepFactory make()
{
    return [](QString fileName, QString caption) {
        return std::make_unique<Step>(std::move(fileName), std::move(caption));
    };
}

struct RunTableEntry
{
    QString fileName;
    QString caption;
    StepFactory factory;
};

// File names and captions as the court's import expects them; the numbers in
// the captions are part of the texts, not positions.
const std::vector<RunTableEntry> &runTable()
{
    static const std::vector<RunTableEntry> table = {
        {QStringLiteral("AdCont.txt"), QStringLiteral("1. ADITIVO DE CONTRATO"), make<AdContStep>()},
        {QStringLiteral("AdConv.txt"), QStringLiteral("2. ADITIVO DE CONVENIO"), make<AdConvStep>()},
        {QStringLiteral("AltOrc.txt"), QStringLiteral("3. ALTERAÇÃO ORÇAMENTARIA"), make<AltOrcStep>()},
        {QStringLiteral("APrevRec.txt"), QStringLiteral("5. ATUALIZAÇÃO PREVISTA RECEITA"), make<APrevRecStep>()},
        {QStringLiteral("Bilhete.txt"), QStringLiteral("7. BILHETE PASSAGEM"), make<BilheteStep>()},
        {QStringLiteral("Concilia.txt"), QStringLiteral("13. CONCILIAÇÃO"), make<ConciliaStep>()},
        {QStringLiteral("ContaCont.txt"), QStringLiteral("15. CONTA CONTÁBIL"), make<ContaContStep>()},
        {QStringLiteral("Contrato.txt"), QStringLiteral("16. CONTRATOS"), make<ContratoStep>()},
        {QStringLiteral("Convenio.txt"), QStringLiteral("18. CONVENIOS"), make<ConvenioStep>()},
        {QStringLiteral("ConvLict.txt"), QStringLiteral("19. CONVIDADOS LICITAÇÃO"), make<ConvLictStep>()},
        {QStringLiteral("Cotacao.txt"), QStringLiteral("20. COTAÇÃO - PARTICIPANTES DA LICITAÇÃO"), make<CotacaoStep>()},
        {QStringLiteral("Diaria.txt"), QStringLiteral("21. DIARIA"), make<DiariaStep>()},
        {QStringLiteral("Dotacao.txt"), QStringLiteral("25. DOTAÇÃO ORÇAMENTÁRIA"), make<DotacaoStep>()},
        {QStringLiteral("Empenho.txt"), QStringLiteral("26. EMPENHOS"), make<EmpenhoStep>()},
        {QStringLiteral("EspDesp.txt"), QStringLiteral("27. ESPECIFICAÇÃO DESPESA"), make<EspDespStep>()},
        {QStringLiteral("EspRec.txt"), QStringLiteral("28. ESPECIFICAÇÕES RECEITA"), make<EspRecStep>()},
        {QStringLiteral("EstorEmp.txt"), QStringLiteral("19. ESTORNO DE EMPENHOS"), make<EstorEmpStep>()},
        {QStringLiteral("Fiscal.txt"), QStringLiteral("30. FISCAL DE OBRA"), make<FiscalStep>()},
        {QStringLiteral("FolhaPgt.txt"), QStringLiteral("31. FOLHA DE PAGAMENTO"), make<FolhaPgtStep>()},
        {QStringLiteral("Fonte.txt"), QStringLiteral("32. FONTE DE RECURSO"), make<FonteStep>()},
        {QStringLiteral("ItemLic.txt"), QStringLiteral("33. ITENS LICITAÇÃO"), make<ItemLicStep>()},
        {QStringLiteral("LiqEmp.txt"), QStringLiteral("34. LIQUIDAÇÃO DESPESA"), make<LiqEmpStep>()},
        {QStringLiteral("MovConta.txt"), QStringLiteral("35. MOVIMENTO CONTABIL MENSAL"), make<MovContaStep>()},
        {QStringLiteral("NotaFiscal.txt"), QStringLiteral("37. NOTA FISCAL"), make<NotaFiscalStep>()},
        {QStringLiteral("Obra.txt"), QStringLiteral("38. OBRAS"), make<ObraStep>()},
        {QStringLiteral("ObraContrato.txt"), QStringLiteral("39. OBRA CONTRATO"), make<ObraContratoStep>()},
        {QStringLiteral("ObraFis.txt"), QStringLiteral("40. OBRA FISCAL"), make<ObraFisStep>()},
        {QStringLiteral("ObraMed.txt"), QStringLiteral("41. OBRA MEDIÇÃO"), make<ObraMedStep>()},
        {QStringLiteral("Orgao.txt"), QStringLiteral("42. ORGÃO"), make<OrgaoStep>()},
        {QStringLiteral("PagEmp.txt"), QStringLiteral("43. PAGAMENTO DE EMPENHOS"), make<PagEmpStep>()},
        {QStringLiteral("PartConv.txt"), QStringLiteral("44. PARTICIPANTES DE CONVENIO"), make<PartConvStep>()},
        {QStringLiteral("PartLic.txt"), QStringLiteral("45. PARTICIPANTES DE LICITAÇÃO"), make<PartLicStep>()},
        {QStringLiteral("PrevRec.txt"), QStringLiteral("47. PREVISÃO DE RECEITA"), make<PrevRecStep>()},
        {QStringLiteral("Processo.txt"), QStringLiteral("48. PROCESSO PAGAMENTO"), make<ProcessoStep>()},
        {QStringLiteral("Licitaca.txt"), QStringLiteral("49. PRCESSO LICITARIO"), make<LicitacaStep>()},
        {QStringLiteral("Programappa.txt"), QStringLiteral("50. PROGRAMAS PPA"), make<ProgramappaStep>()},
        {QStringLiteral("Programa.txt"), QStringLiteral("51. PROGRAMA"), make<ProgramaStep>()},
        {QStringLiteral("ProjAtv.txt"), QStringLiteral("53. PROJETO ATIVIDADE"), make<ProjAtvStep>()},
        {QStringLiteral("PubLic.txt"), QStringLiteral("55. PUBLICIDADE LICITAÇÃO"), make<PubLicStep>()},
        {QStringLiteral("RecLanc.txt"), QStringLiteral("56. RECEITA ARRECADADA"), make<RecLancStep>()},
        {QStringLiteral("Regulariza.txt"), QStringLiteral("58. REGULARIZAÇÃO"), make<RegularizaStep>()},
        {QStringLiteral("Retencao.txt"), QStringLiteral("61. RETENÇÃO EMPENHO"), make<RetencaoStep>()},
        {QStringLiteral("UnidOrca.txt"), QStringLiteral("67. UNIDADE ORÇAMENTARIA"), make<UnidOrcaStep>()},
        {QStringLiteral("Restosap.txt"), QStringLiteral("68. RESTOS A PAGAR - PAGAMENTOS / CANCELAMENTOS"), make<RestosapStep>()},
    };
    return table;
}

} // namespace

std::vector<std::unique_ptr<FileStep>> remittanceSteps(int exercicio)
{
    const bool writesRestosAPagar = exercicio > 2008;
    std::vector<std::unique_ptr<FileStep>> steps;
    for (const RunTableEntry &entry : runTable()) {
        if (entry.fileName == QLatin1String("Restosap.txt") && !writesRestosAPagar)
            continue;
        steps.push_back(entry.factory(entry.fileName, entry.caption));
    }
    return steps;
}

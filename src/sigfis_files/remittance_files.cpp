#include "sigfis_files/remittance_files.h"

#include "generation/file_step.h"
#include "sigfis_files/budget_structure_files.h"
#include "sigfis_files/personnel_files.h"
#include "sigfis_files/retention_invoice_unpaid_files.h"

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
    StepFactory factory; // empty while the file is not written yet
};

// File names and captions as the court's import expects them; the numbers in
// the captions are part of the texts, not positions.
const std::vector<RunTableEntry> &runTable()
{
    static const std::vector<RunTableEntry> table = {
        {QStringLiteral("AdCont.txt"), QStringLiteral("1. ADITIVO DE CONTRATO"), {}},
        {QStringLiteral("AdConv.txt"), QStringLiteral("2. ADITIVO DE CONVENIO"), {}},
        {QStringLiteral("AltOrc.txt"), QStringLiteral("3. ALTERAÇÃO ORÇAMENTARIA"), {}},
        {QStringLiteral("APrevRec.txt"), QStringLiteral("5. ATUALIZAÇÃO PREVISTA RECEITA"), {}},
        {QStringLiteral("Bilhete.txt"), QStringLiteral("7. BILHETE PASSAGEM"), make<BilheteStep>()},
        {QStringLiteral("Concilia.txt"), QStringLiteral("13. CONCILIAÇÃO"), {}},
        {QStringLiteral("ContaCont.txt"), QStringLiteral("15. CONTA CONTÁBIL"), {}},
        {QStringLiteral("Contrato.txt"), QStringLiteral("16. CONTRATOS"), {}},
        {QStringLiteral("Convenio.txt"), QStringLiteral("18. CONVENIOS"), {}},
        {QStringLiteral("ConvLict.txt"), QStringLiteral("19. CONVIDADOS LICITAÇÃO"), {}},
        {QStringLiteral("Cotacao.txt"), QStringLiteral("20. COTAÇÃO - PARTICIPANTES DA LICITAÇÃO"), {}},
        {QStringLiteral("Diaria.txt"), QStringLiteral("21. DIARIA"), make<DiariaStep>()},
        {QStringLiteral("Dotacao.txt"), QStringLiteral("25. DOTAÇÃO ORÇAMENTÁRIA"), {}},
        {QStringLiteral("Empenho.txt"), QStringLiteral("26. EMPENHOS"), {}},
        {QStringLiteral("EspDesp.txt"), QStringLiteral("27. ESPECIFICAÇÃO DESPESA"), {}},
        {QStringLiteral("EspRec.txt"), QStringLiteral("28. ESPECIFICAÇÕES RECEITA"), {}},
        {QStringLiteral("EstorEmp.txt"), QStringLiteral("19. ESTORNO DE EMPENHOS"), {}},
        {QStringLiteral("Fiscal.txt"), QStringLiteral("30. FISCAL DE OBRA"), {}},
        {QStringLiteral("FolhaPgt.txt"), QStringLiteral("31. FOLHA DE PAGAMENTO"), make<FolhaPgtStep>()},
        {QStringLiteral("Fonte.txt"), QStringLiteral("32. FONTE DE RECURSO"), {}},
        {QStringLiteral("ItemLic.txt"), QStringLiteral("33. ITENS LICITAÇÃO"), {}},
        {QStringLiteral("LiqEmp.txt"), QStringLiteral("34. LIQUIDAÇÃO DESPESA"), {}},
        {QStringLiteral("MovConta.txt"), QStringLiteral("35. MOVIMENTO CONTABIL MENSAL"), {}},
        {QStringLiteral("NotaFiscal.txt"), QStringLiteral("37. NOTA FISCAL"), make<NotaFiscalStep>()},
        {QStringLiteral("Obra.txt"), QStringLiteral("38. OBRAS"), {}},
        {QStringLiteral("ObraContrato.txt"), QStringLiteral("39. OBRA CONTRATO"), {}},
        {QStringLiteral("ObraFis.txt"), QStringLiteral("40. OBRA FISCAL"), {}},
        {QStringLiteral("ObraMed.txt"), QStringLiteral("41. OBRA MEDIÇÃO"), {}},
        {QStringLiteral("Orgao.txt"), QStringLiteral("42. ORGÃO"), make<OrgaoStep>()},
        {QStringLiteral("PagEmp.txt"), QStringLiteral("43. PAGAMENTO DE EMPENHOS"), {}},
        {QStringLiteral("PartConv.txt"), QStringLiteral("44. PARTICIPANTES DE CONVENIO"), {}},
        {QStringLiteral("PartLic.txt"), QStringLiteral("45. PARTICIPANTES DE LICITAÇÃO"), {}},
        {QStringLiteral("PrevRec.txt"), QStringLiteral("47. PREVISÃO DE RECEITA"), {}},
        {QStringLiteral("Processo.txt"), QStringLiteral("48. PROCESSO PAGAMENTO"), {}},
        {QStringLiteral("Licitaca.txt"), QStringLiteral("49. PRCESSO LICITARIO"), {}},
        {QStringLiteral("Programappa.txt"), QStringLiteral("50. PROGRAMAS PPA"), make<ProgramappaStep>()},
        {QStringLiteral("Programa.txt"), QStringLiteral("51. PROGRAMA"), make<ProgramaStep>()},
        {QStringLiteral("ProjAtv.txt"), QStringLiteral("53. PROJETO ATIVIDADE"), make<ProjAtvStep>()},
        {QStringLiteral("PubLic.txt"), QStringLiteral("55. PUBLICIDADE LICITAÇÃO"), {}},
        {QStringLiteral("RecLanc.txt"), QStringLiteral("56. RECEITA ARRECADADA"), {}},
        {QStringLiteral("Regulariza.txt"), QStringLiteral("58. REGULARIZAÇÃO"), {}},
        {QStringLiteral("Retencao.txt"), QStringLiteral("61. RETENÇÃO EMPENHO"), make<RetencaoStep>()},
        {QStringLiteral("UnidOrca.txt"), QStringLiteral("67. UNIDADE ORÇAMENTARIA"), make<UnidOrcaStep>()},
        {QStringLiteral("Restosap.txt"), QStringLiteral("68. RESTOS A PAGAR - PAGAMENTOS / CANCELAMENTOS"), make<RestosapStep>()},
    };
    return table;
}

} // namespace

std::vector<std::unique_ptr<FileStep>> remittanceSteps(const QString &mexer)
{
    const bool writesRestosAPagar = mexer.toInt() > 2008;
    std::vector<std::unique_ptr<FileStep>> steps;
    for (const RunTableEntry &entry : runTable()) {
        if (!entry.factory)
            continue;
        if (entry.fileName == QLatin1String("Restosap.txt") && !writesRestosAPagar)
            continue;
        steps.push_back(entry.factory(entry.fileName, entry.caption));
    }
    return steps;
}

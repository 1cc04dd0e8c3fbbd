/*
 * Keeps the remittance files in the order the court's system imports them, and writes a plain-text
 * guide to the ones found in an output folder. It also lays that text out as a printable report.
 * importSequence is the single ordered table; buildImportGuide filters it by the folder's
 * contents, and its text is what importGuideReport prints as one memo.
 */
#include "generation/import_guide.h"

#include "format/text_format.h"
#include "report/report.h"

#include <QDir>
#include <QSet>

namespace {

// The width of the name column. The longest name in the table, "Programappa.txt", has 15
// characters, so every name fits before the bar.
constexpr int kNameWidth = 19;
// The width of the rule under the heading and of each rule between entries.
constexpr int kRuleWidth = 98;

} // namespace

const QList<ImportGuideEntry> &importSequence()
{
    // This order decides the guide's order, whatever order the folder lists its files in; e.g.
    // Cargo.txt always comes before ContaCont.txt. A file in the folder that is not in this table
    // never appears in the guide. The function-local static is built once, on the first call, and
    // every caller shares the same reference.
    static const QList<ImportGuideEntry> sequence = {
        {QStringLiteral("Cargo.txt"), QStringLiteral("Cadastro/Cargos")},
        {QStringLiteral("ContaCont.txt"), QStringLiteral("Cadastro/Plano de Contas")},
        {QStringLiteral("Programappa.txt"), QStringLiteral("PPA/Programa")},
        {QStringLiteral("IndProg.txt"), QStringLiteral("PPA/Programa/Indicadores")},
        {QStringLiteral("Orgao.txt"), QStringLiteral("Orçamento/Órgão")},
        {QStringLiteral("UnidOrca.txt"), QStringLiteral("Orçamento/Unidade Orçamentária")},
        {QStringLiteral("Programa.txt"), QStringLiteral("Orçamento/Programa")},
        {QStringLiteral("ProjAtv.txt"), QStringLiteral("Orçamento/Projeto-Atividade")},
        {QStringLiteral("EspRec.txt"), QStringLiteral("Orçamento/Itens de Receita")},
        {QStringLiteral("EspDesp.txt"), QStringLiteral("Orçamento/Itens de Despesa")},
        {QStringLiteral("Fonte.txt"), QStringLiteral("Orçamento/Fonte Recurso")},
        {QStringLiteral("PrevRec.txt"), QStringLiteral("Orçamento/Previsão Receita")},
        {QStringLiteral("Dotacao.txt"), QStringLiteral("Orçamento/Dotação Orçamentária")},
        {QStringLiteral("Licitaca.txt"), QStringLiteral("Informes/Licitações")},
        {QStringLiteral("ConvLic.txt"), QStringLiteral("Informes/Licitações/Convidados")},
        {QStringLiteral("PubLic.txt"), QStringLiteral("Informes/Licitações/Publicações")},
        {QStringLiteral("ItemLic.txt"), QStringLiteral("Informes/Licitações/Itens")},
        {QStringLiteral("PartLic.txt"), QStringLiteral("Informes/Licitações/Participantes")},
        {QStringLiteral("CpartLic.txt"), QStringLiteral("Informes/Licitações/Participantes/Certidões")},
        {QStringLiteral("Cotacao.txt"), QStringLiteral("Informes/Licitações/Cotações")},
        {QStringLiteral("Dispensa.txt"), QStringLiteral("Informes/Dispensas-Inexigibilidades")},
        {QStringLiteral("AltOrc.txt"), QStringLiteral("Informes/exec. orçamentária/Alteração Orçamentária")},
        {QStringLiteral("RecLanc.txt"), QStringLiteral("Informes/exec. orçamentária/Receita Arrecadada")},
        {QStringLiteral("AprevRec.txt"), QStringLiteral("Informes/exec. orçamentária/Atualizar Prev. Receita")},
        {QStringLiteral("MovConta.txt"), QStringLiteral("Informes/Movimento Contábil")},
        {QStringLiteral("Concilia.txt"), QStringLiteral("Informes/Conciliação Bancária")},
        {QStringLiteral("Empenho.txt"), QStringLiteral("Informes/exec. orçamentária/Empenhos")},
        {QStringLiteral("EstorEmp.txt"), QStringLiteral("Informes/exec. orçamentária/Empenhos/Estornos")},
        {QStringLiteral("LiqEmp.txt"), QStringLiteral("Informes/exec. orçamentária/Empenhos/Liquidações")},
        {QStringLiteral("PagEmp.txt"), QStringLiteral("Informes/exec. orçamentária/Empenhos/Pagamentos")},
        {QStringLiteral("Retencao.txt"),
         QStringLiteral("Informes/exec. orçamentária/Empenhos/Pagamentos/Retenções")},
        {QStringLiteral("NotaFisc.txt"),
         QStringLiteral("Informes/exec. orçamentária/Empenhos/Pagamentos/Notas Fiscais")},
        {QStringLiteral("Recibo.txt"), QStringLiteral("Informes/exec. orçamentária/Empenhos/Pagamentos/Recibos")},
        {QStringLiteral("FolhaPgt.txt"),
         QStringLiteral("Informes/exec. orçamentária/Empenhos/Pagamentos/Folhas Pagamento")},
        {QStringLiteral("Diaria.txt"), QStringLiteral("Informes/exec. orçamentária/Empenhos/Pagamentos/Diárias")},
        {QStringLiteral("Bilhete.txt"),
         QStringLiteral("Informes/exec. orçamentária/Empenhos/Pagamentos/Bilhetes")},
        {QStringLiteral("DocDiver.txt"),
         QStringLiteral("Informes/exec. orçamentária/Empenhos/Pagamentos/Diversos")},
        {QStringLiteral("Contrato.txt"), QStringLiteral("Informes/Contratos")},
        {QStringLiteral("MaoObra.txt"), QStringLiteral("Informes/Mão de Obra")},
        {QStringLiteral("AdCont.txt"), QStringLiteral("Informes/Contratos/Aditivos")},
        {QStringLiteral("DivFunda.txt"), QStringLiteral("Informes/Inscrição Dívida Fundada")},
        {QStringLiteral("MovDivid.txt"), QStringLiteral("Informes/Movimentação Dívida Fundada")},
        {QStringLiteral("Convenio.txt"), QStringLiteral("Informes/Convênios")},
        {QStringLiteral("PartConv.txt"), QStringLiteral("Informes/Convênios/Participantes")},
        {QStringLiteral("AdConv.txt"), QStringLiteral("Informes/Convênios/Aditivos")},
        {QStringLiteral("Bolsa.txt"), QStringLiteral("Informes/Bolsa-Estágio")},
        {QStringLiteral("Concurso.txt"), QStringLiteral("Informes/Concursos")},
        {QStringLiteral("Area.txt"), QStringLiteral("Informes/Concursos/Especialidades")},
        {QStringLiteral("ResConc.txt"), QStringLiteral("Informes/Concursos/Especialidades/Resultados")},
        {QStringLiteral("Pessoal.txt"), QStringLiteral("Informes/Atos de Pessoal")},
        {QStringLiteral("BenefPen.txt"), QStringLiteral("Atos de Pessaol/Beneficiários Pensão")},
        {QStringLiteral("ProvApo.txt"), QStringLiteral("Atos de Pessaol/Proventos Aposentadoria")},
        {QStringLiteral("Fiscal.txt"), QStringLiteral("Informes/Fiscais de Obra")},
        {QStringLiteral("Obra.txt"), QStringLiteral("Informes/Obras")},
        {QStringLiteral("ObraFis.txt"), QStringLiteral("Informes/Obras/Fiscais")},
    };
    return sequence;
}

QString buildImportGuide(const QString &outputFolder)
{
    // File names are compared without regard to case, as the court's own
    // (Windows) file system does.
    QSet<QString> present;
    // Hidden and system files are listed too, so no file is dropped for its attributes; folders
    // are not listed. A folder that doesn't exist or can't be read gives an empty list, and the
    // guide then holds only its heading.
    const QStringList files = QDir(outputFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &file : files)
        present.insert(file.toLower());

    // Four heading lines: a title, the folder path after the same prefix, a full rule of 98 '='
    // characters, and an empty line.
    QStringList lines{
        QStringLiteral("====================== ARQUIVOS ENCONTRADOS NO DIRETORIO  "
                       "========================================"),
        QStringLiteral("====================== ") + outputFolder,
        QString(kRuleWidth, u'='),
        QString(),
    };
    for (const ImportGuideEntry &entry : importSequence()) {
        // Both sides are lower-cased, so "CARGO.TXT" in the folder matches "Cargo.txt". The guide
        // then prints the table's spelling, not the folder's.
        if (!present.contains(entry.fileName.toLower()))
            continue;
        // E.g. "Cargo.txt" is padded to 19 characters before "|Cadastro/Cargos". With a
        // fixed-pitch font every bar then falls in the same column.
        lines << ALINHA_ESQUERDA(kNameWidth, entry.fileName) + u'|' + entry.menuPath;
        lines << QString(kRuleWidth, u'-');
    }
    // join puts '\n' only between lines, so one more is added to end the last line as well.
    return lines.join(u'\n') + u'\n';
}

report::Report importGuideReport(const QString &text)
{
    using namespace report;
    ReportDefinition definition;
    definition.name = QStringLiteral("SEQUENCIA DE IMPORTAÇÃO");
    definition.page.paper = QPageSize::Letter;
    const double width = definition.page.bodyWidth();

    // The two lines at 12 and 12.8 draw a double rule under the titles.
    definition.pageHeader.height = 15;
    // Calls are written report::text because the parameter named text hides that function inside
    // this body.
    definition.pageHeader.elements = {
        report::text({0, 0, width, 7}, QStringLiteral("SEQUENCIA DE IMPORTAÇÃO"), bold(14, Qt::AlignHCenter)),
        report::text({0, 7, width, 4}, QStringLiteral("LISTA PARA IMPORTAÇÃO SIGFIS"), plain(8, Qt::AlignHCenter)),
        pageNumber({width - 50, 7, 50, 4}, plain(8, Qt::AlignRight)),
        line({0, 12}, {width, 12}),
        line({0, 12.8}, {width, 12.8}),
    };

    // Courier New with fixedPitch keeps the padded name column of the guide aligned on paper as it
    // is in the text.
    Style body = plain(9);
    body.family = QStringLiteral("Courier New");
    body.fixedPitch = true;
    body.alignment = Qt::AlignLeft | Qt::AlignTop;
    definition.detail.height = 4;
    // The whole guide goes into one memo bound to TEXTO. The report gets a single row, so the
    // detail band prints once.
    definition.detail.elements = {memo({0, 0, width, 4}, QStringLiteral("TEXTO"), body)};

    // The summary band comes after the last detail and closes the report with a double rule and "F
    // I M".
    definition.summary.height = 12;
    definition.summary.elements = {
        line({0, 2}, {width, 2}),
        line({0, 2.8}, {width, 2.8}),
        report::text({0, 4, width, 6}, QStringLiteral("F I M"), bold(10, Qt::AlignHCenter)),
    };

    definition.pageFooter.height = 4;
    definition.pageFooter.elements = {line({0, 2}, {width, 2})};

    // The single row's key must be TEXTO, the field name the memo reads.
    return Report(std::move(definition), {Row{{QStringLiteral("TEXTO"), text}}});
}

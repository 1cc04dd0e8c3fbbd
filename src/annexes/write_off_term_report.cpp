/*
 * Builds the landscape write-off term as a framed statement whose detail rows are the written-off
 * assets. The rows are grouped by entity and then by control unit, and each group starts a new
 * page. The control unit's header carries the unit names, the municipality, the month, the
 * justification, a fixed sentence and the asset columns; its footer holds a blank signature grid.
 * writeOffTermStatement feeds the builder the assets of the chosen period and the heading read
 * from the database.
 */
#include "annexes/write_off_term_report.h"

#include "annexes/asset_list_data.h"
#include "annexes/asset_list_layout.h"
#include "annexes/signature_grid.h"
#include "annexes/statement_frame.h"
#include "format/calendar.h"

using namespace report;

QString tendoEmVista(const QStringList &justificativa)
{
    // The lines are joined with nothing between them, so a word break survives only where a line
    // keeps its own space: ["por ", "desuso"] gives "Tendo em vista: por desuso", while ["por",
    // "desuso"] gives "pordesuso".
    return QStringLiteral("Tendo em vista: ") + justificativa.join(QString()).trimmed();
}

Report buildWriteOffTermReport(Rows rows, const WriteOffTermChoices &choices, const StatementHeading &heading)
{
    ReportDefinition definition = framedStatement(
        heading, {QStringLiteral("BENS PATRIMONIAS - TERMO DE BAIXA DEFINITIVA"),
                  QStringLiteral("Deliberação TCE-RJ Nº 200/96 - Modelo 17"), QPageLayout::Landscape});
    // Every x position and width below is laid out against this body width, so the right-hand
    // cells end exactly at the page body.
    const double width = definition.page.bodyWidth();
    const QString mes = QStringLiteral("Mês de ") + NOME_MES(choices.period.twoDigits()) + QStringLiteral(" de ")
        + QString::number(choices.period.year());

    Group entity;
    entity.field = QStringLiteral("UNIDADE");
    entity.newPage = true;
    Group unit;
    unit.field = QStringLiteral("CODIGO_SET");
    unit.newPage = true;
    unit.repeatHeader = true;
    Band &header = unit.header;
    header.height = 16;
    header.elements = {
        text({0, 1, 35, 4.5}, QStringLiteral("Órgão / Entidade"), plain(8)),
        field({35, 1, 130, 4.5}, QStringLiteral("DESCR_UNIDADE"), bold(8)),
        text({170, 1, 22, 4.5}, QStringLiteral("Município"), plain(8)),
        text({192, 1, width - 192, 4.5}, heading.value(QStringLiteral("CID")), bold(8)),
        text({0, 5.5, 35, 4.5}, QStringLiteral("Unidade de Controle"), plain(8)),
        field({35, 5.5, 130, 4.5}, QStringLiteral("DESCR_SUBUNIDADE"), bold(8)),
        text({170, 5.5, width - 170, 4.5}, mes, bold(8)),
        text({0, 11, width, 4.5}, tendoEmVista(choices.justificativa), plain(9)).growing(),
    };
    Band sentence;
    sentence.height = 7;
    sentence.elements = {text({0, 1, width, 5},
                              QStringLiteral("Os bens abaixo relacionados foram definitivamente baixados do patrimônio."),
                              plain(9))};
    // The sentence goes below the header's own elements first. The asset columns are then placed
    // at the header height as it stands after that, so they sit under the sentence and not over
    // it.
    appendBelow(header, sentence);
    appendAssetListColumns(header, header.height, definition.detail, width, AssetListColumns::Baixa);
    // Blank: the officials sign the term by hand.
    unit.footer.height = 4;
    // The footer height of 4 is set before the grid is appended below it, which leaves that space
    // above the signature grid.
    appendBelow(unit.footer, signatureGrid(width));
    // The order gives the nesting: entity is the outer group and control unit the inner one.
    definition.groups = {entity, unit};
    return Report(std::move(definition), std::move(rows));
}

Report writeOffTermStatement(const QSqlDatabase &database, const WriteOffTermChoices &choices)
{
    return buildWriteOffTermReport(loadWrittenOffAssets(database, choices.period.first(), choices.period.last()),
                                   choices, StatementHeading::read(database));
}

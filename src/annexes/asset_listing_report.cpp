/*
 * Puts together model 11, the listing of the assets held on a day. assetListingStatement loads the
 * rows and the two signers, and buildAssetListingReport lays them out in a landscape framed
 * statement. Rows are grouped by unit code and then by destination name, so they must come in unit
 * order. Each unit ends with its own VALOR total and the report with the grand total.
 */
#include "annexes/asset_listing_report.h"

#include "annexes/asset_list_data.h"
#include "annexes/asset_list_layout.h"
#include "annexes/signature_grid.h"
#include "annexes/statement_frame.h"

using namespace report;

namespace {

const QString kMoney = QStringLiteral("#,0.00;-#,0.00");

// A caption and the sum of the values under "Global".
Band total(double width, const QString &caption, SumScope scope, double pointSize)
{
    // The sum starts 120 from the right edge and is 63 wide, so it ends 57 from the edge, next to
    // the 56-wide notes column of the listing.
    Band band;
    band.height = 6;
    band.elements = {
        line({0, 0.5}, {width, 0.5}, 0.3),
        text({0, 1, width - 120, 5}, caption, bold(pointSize, Qt::AlignRight)),
        sum({width - 120, 1, 63, 5}, QStringLiteral("VALOR"), scope, bold(pointSize, Qt::AlignRight), kMoney),
    };
    return band;
}

} // namespace

QDate assetListingDate(int exercicio, bool exercicioAnterior)
{
    // For exercise 2024 this gives 31/12/2023 when the previous exercise is chosen, and 31/12/2024
    // otherwise.
    return QDate(exercicioAnterior ? exercicio - 1 : exercicio, 12, 31);
}

Report buildAssetListingReport(Rows rows, const AssetListingChoices &choices, const StatementHeading &heading,
                               const Signer &elaborador, const Signer &conferidor)
{
    // The year in the title comes from the chosen date, not from the exercise.
    ReportDefinition definition = framedStatement(
        heading, {QStringLiteral("BENS PATRIMONIAS - ARROLAMENTO DAS EXISTÊNCIAS EM 31/12/")
                      + QString::number(choices.data.year()),
                  QStringLiteral("Deliberação TCE-RJ Nº 200/96 - Modelo 11"), QPageLayout::Landscape});
    const double width = definition.page.bodyWidth();
    Band footer = signatureGrid(width, {{elaborador.nome, elaborador.matricula},
                                        {conferidor.nome, conferidor.matricula}});
    // The frame's own page footer goes under the grid, so the signatures print above it on every
    // page.
    appendBelow(footer, definition.pageFooter);
    definition.pageFooter = footer;

    // The unit by its code: two units of the same name stay apart.
    Group unit;
    unit.field = QStringLiteral("UNIDADE");
    unit.newPage = choices.newPagePerUnit;
    // Group scope makes each unit's total cover only its own rows; the report summary below uses
    // report scope for the grand total.
    unit.footer = total(width, QStringLiteral("A TRANSPORTAR/TOTAL"), SumScope::Group, 9);
    Group destination;
    destination.field = QStringLiteral("DESCR_SUBUNIDADE");
    destination.repeatHeader = true;
    destination.header.height = 11;
    destination.header.elements = {
        text({0, 1, 35, 4.5}, QStringLiteral("Órgão / Entidade"), plain(8)),
        field({35, 1, width - 35, 4.5}, QStringLiteral("DESCR_UNIDADE"), bold(8)),
        text({0, 5.5, 35, 4.5}, QStringLiteral("Unidade de Controle"), plain(8)),
        field({35, 5.5, width - 35, 4.5}, QStringLiteral("DESCR_SUBUNIDADE"), bold(8)),
    };
    // The column headings go under the two caption lines, at the header's height of 11, so they
    // repeat along with the destination header.
    appendAssetListColumns(destination.header, destination.header.height, definition.detail, width,
                           AssetListColumns::Arrolamento);
    definition.groups = {unit, destination};
    definition.summary = total(width, QStringLiteral("TOTAL GERAL"), SumScope::Report, 10);
    return Report(std::move(definition), std::move(rows));
}

Report assetListingStatement(const QSqlDatabase &database, const AssetListingChoices &choices,
                             const IniFile &keboIni)
{
    // Both signers are read from the same settings, under the preparer and checker keys of the
    // asset statements.
    const SignerSettings settings(keboIni);
    return buildAssetListingReport(loadAssetListing(database, choices.data), choices,
                                   StatementHeading::read(database),
                                   settings.read(SignerSettings::kPatrimonioElaborador),
                                   settings.read(SignerSettings::kPatrimonioConferidor));
}

#include "generation/comparison_report.h"

#include "generation/remittance_comparison.h"

namespace {

report::Rows comparisonRows(const RemittanceComparison &comparison)
{
    const auto row = [](const QString &arquivo, const QString &situacao, const QString &chave, const QString &campo,
                        const QString &colunas, const QString &antes, const QString &depois) {
        return report::Row{{QStringLiteral("ARQUIVO"), arquivo}, {QStringLiteral("SITUACAO"), situacao},
                           {QStringLiteral("CHAVE"), chave},     {QStringLiteral("CAMPO"), campo},
                           {QStringLiteral("COLUNAS"), colunas}, {QStringLiteral("ANTES"), antes},
                           {QStringLiteral("DEPOIS"), depois}};
    };
    report::Rows rows;
    for (const FileComparison &file : comparison.files) {
        for (const QString &record : file.removed)
            rows.append(row(file.fileName, QStringLiteral("Excluído"), {}, {}, {}, record, {}));
        for (const QString &record : file.added)
            rows.append(row(file.fileName, QStringLiteral("Incluído"), {}, {}, {}, {}, record));
        for (const ChangedRecord &record : file.changed) {
            for (const FieldChange &field : record.fields)
                rows.append(row(file.fileName, QStringLiteral("Alterado"), record.key, field.name,
                                QStringLiteral("%1 a %2").arg(field.start).arg(field.start + field.width - 1),
                                field.before, field.after));
        }
    }
    return rows;
}

} // namespace

report::Report comparisonReport(const QString &subtitle, const RemittanceComparison &comparison)
{
    using namespace report;
    ReportDefinition definition;
    definition.name = QStringLiteral("Comparação da Remessa");
    definition.page.orientation = QPageLayout::Landscape;
    const double width = definition.page.bodyWidth();
    // Columns: file, state, key, field, columns, before, after.
    const double x[] = {0, 28, 46, 116, 151, 171, 171 + (width - 171) / 2, width};
    const auto column = [&x](int index, double top, double height) {
        return QRectF(x[index], top, x[index + 1] - x[index] - 1, height);
    };

    definition.pageHeader.height = 26;
    definition.pageHeader.elements = {
        report::text({0, 0, width, 7}, QStringLiteral("COMPARAÇÃO DA REMESSA SIGFIS, REGISTRO POR REGISTRO"),
                     bold(12, Qt::AlignHCenter)),
        report::text({0, 8, width - 50, 5}, subtitle, plain(9)),
        pageNumber({width - 50, 8, 50, 5}, plain(8, Qt::AlignRight)),
        report::text({0, 14, width, 5},
                     QStringLiteral("%1 registro(s) diferente(s) em %2 arquivo(s)")
                         .arg(comparison.records())
                         .arg(comparison.files.size()),
                     plain(9)),
        report::text(column(0, 20, 5), QStringLiteral("ARQUIVO"), bold(8)),
        report::text(column(1, 20, 5), QStringLiteral("SITUAÇÃO"), bold(8)),
        report::text(column(2, 20, 5), QStringLiteral("CHAVE"), bold(8)),
        report::text(column(3, 20, 5), QStringLiteral("CAMPO"), bold(8)),
        report::text(column(4, 20, 5), QStringLiteral("COLUNAS"), bold(8)),
        report::text(column(5, 20, 5), QStringLiteral("ANTES"), bold(8)),
        report::text(column(6, 20, 5), QStringLiteral("DEPOIS"), bold(8)),
        line({0, 25.5}, {width, 25.5}),
    };
    definition.detail.height = 4.5;
    definition.detail.elements = {
        field(column(0, 0, 4.5), QStringLiteral("ARQUIVO"), plain(7)),
        field(column(1, 0, 4.5), QStringLiteral("SITUACAO"), plain(7)),
        memo(column(2, 0, 4.5), QStringLiteral("CHAVE"), plain(7)),
        memo(column(3, 0, 4.5), QStringLiteral("CAMPO"), plain(7)),
        field(column(4, 0, 4.5), QStringLiteral("COLUNAS"), plain(7)),
        memo(column(5, 0, 4.5), QStringLiteral("ANTES"), plain(7)),
        memo(column(6, 0, 4.5), QStringLiteral("DEPOIS"), plain(7)),
    };
    definition.pageFooter.height = 4;
    definition.pageFooter.elements = {line({0, 2}, {width, 2})};
    return Report(std::move(definition), comparisonRows(comparison));
}

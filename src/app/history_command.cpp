/*
 * Carries out three history subcommands: listing the kept runs, marking the month's latest run as
 * sent, and comparing the sent run with the books. Each reads the kept runs of one exercise
 * through RemittanceHistory and writes tab-separated rows to the standard output. The listing and
 * the comparison also name damaged archives on the standard error. A run's situation depends on
 * where it sits in its listing, so in both places here printRun is given the same list the run was
 * taken from. The return values are ExitCode values from command_line.h.
 */
#include "app/history_command.h"

#include "app/command_line.h"
#include "generation/file_step.h"
#include "generation/remittance_comparison.h"
#include "generation/remittance_history.h"
#include "shell/console.h"
#include "sigfis_files/record_keys.h"
#include "sigfis_files/remittance_files.h"

#include <QDir>

namespace {

// Day/month/year format for the sent date, used in the listing column and in the comparison's
// header message.
const QString kDate = QStringLiteral("dd/MM/yyyy");

// Each damaged archive is only reported, with its reason after the "Ignorada: " prefix; it does
// not stop the command.
void reportDamaged(const QList<DamagedArchive> &damaged)
{
    for (const DamagedArchive &archive : damaged)
        standardError() << QStringLiteral("Ignorada: ") << archive.reason << '\n';
}

// "gerada", "enviada" or, for a run sent after an earlier one of its month
// was, "retificacao".
QString situation(const KeptRun &run, const QList<KeptRun> &runs)
{
    // A run never marked as sent is "gerada", whatever the other runs are.
    if (!run.enviadaEm)
        return QStringLiteral("gerada");
    // Only the runs listed before this one are looked at, because the scan stops at the run
    // itself, found by address. So `run` must be an element of `runs`, not a copy. Example: March
    // runs A and then B of one entity, both sent, give A "enviada" and B "retificacao".
    for (const KeptRun &other : runs) {
        if (&other == &run)
            break;
        // An earlier sent run of the same month and entity makes this one a rectification.
        if (other.enviadaEm && other.mes() == run.mes() && other.entidade() == run.entidade())
            return QStringLiteral("retificacao");
    }
    return QStringLiteral("enviada");
}

void printRun(const KeptRun &run, const QString &situacao)
{
    const RemittanceManifest &manifest = run.manifest;
    // Columns: name, month as two digits (3 prints as 03), entity, the manifest's unit, its moment
    // to the second, its input name, its number of files, the situation, and the sent date (empty
    // when not sent).
    standardOutput() << run.name() << '\t' << QStringLiteral("%1").arg(run.mes(), 2, 10, QLatin1Char('0')) << '\t'
                     << run.entidade() << '\t' << manifest.inputs.unidade << '\t'
                     << manifest.momento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) << '\t'
                     << manifest.inputs.nome << '\t' << manifest.arquivos.size() << '\t' << situacao << '\t'
                     << (run.enviadaEm ? run.enviadaEm->toString(kDate) : QString()) << '\n';
}

void printComparison(const RemittanceComparison &comparison)
{
    // First comes one summary row per file, with the counts of added, removed and changed records.
    for (const FileComparison &file : comparison.files)
        standardOutput() << file.fileName << '\t' << file.added.size() << '\t' << file.removed.size() << '\t'
                         << file.changed.size() << '\n';
    // The blank line between the summary and the detail rows appears only when the comparison does
    // not match.
    if (!comparison.matches())
        standardOutput() << '\n';
    // Detail rows share one column layout: file, kind, key, field, span, before, after. A removed
    // record fills the before column and ends with an empty after column. An added record fills
    // the after column. The key, field and span columns stay empty for both.
    for (const FileComparison &file : comparison.files) {
        for (const QString &record : file.removed)
            standardOutput() << file.fileName << QStringLiteral("\texcluido\t\t\t\t") << record << "\t\n";
        for (const QString &record : file.added)
            standardOutput() << file.fileName << QStringLiteral("\tincluido\t\t\t\t\t") << record << '\n';
        for (const ChangedRecord &record : file.changed) {
            // One row per changed field. The span is inclusive: a field starting at 10 with width
            // 3 prints as 10-12.
            for (const FieldChange &field : record.fields)
                standardOutput() << file.fileName << QStringLiteral("\talterado\t") << record.key << '\t' << field.name
                                 << '\t' << field.start << '-' << field.start + field.width - 1 << '\t' << field.before
                                 << '\t' << field.after << '\n';
        }
    }
    standardOutput().flush();
}

} // namespace

// Lists the exercise's kept runs, of one entity when one is given. It returns Sucesso, since
// damaged archives are only reported.
int printKeptRuns(const Installation &installation, int exercicio, std::optional<int> entidade)
{
    const HistoryListing listing = RemittanceHistory(installation, exercicio).list(entidade);
    reportDamaged(listing.damaged);
    for (const KeptRun &run : listing.runs)
        printRun(run, situation(run, listing.runs));
    standardOutput().flush();
    return ExitCode::Sucesso;
}

int markSentRun(const Installation &installation, int exercicio, int mes, int entidade)
{
    const RemittanceHistory history(installation, exercicio);
    // When the month has no kept run for the entity, the command returns EntradaInvalida before
    // anything is marked.
    if (!latestRun(history.list(entidade).runs, mes, entidade)) {
        standardError() << noRunMessage(mes, entidade) << '\n';
        return ExitCode::EntradaInvalida;
    }
    // markSent returns the run it marked. The listing is read again afterwards so the printed
    // situation reflects the new sent date, and the marked run is found by its path.
    const KeptRun marked = history.markSent(mes, entidade, QDate::currentDate());
    const HistoryListing listing = history.list(entidade);
    for (const KeptRun &run : listing.runs) {
        if (run.path == marked.path)
            printRun(run, situation(run, listing.runs));
    }
    standardOutput().flush();
    return ExitCode::Sucesso;
}

// Compares the month's sent run with what the books give today. It returns ComErros when the
// comparison does not match.
int compareSentRun(const Installation &installation, QSqlDatabase database, int exercicio, int mes,
                   int entidade, RunObserver &observer)
{
    const HistoryListing listing = RemittanceHistory(installation, exercicio).list(entidade);
    reportDamaged(listing.damaged);
    // sentRun picks the month's sent run for the entity from the listing; without one, the command
    // stops with EntradaInvalida.
    const std::optional<KeptRun> sent = sentRun(listing.runs, mes, entidade);
    if (!sent) {
        standardError() << QStringLiteral("Nenhuma remessa do mês %1 da entidade %2 foi marcada como enviada.\n")
                               .arg(mes, 2, 10, QLatin1Char('0'))
                               .arg(entidade);
        return ExitCode::EntradaInvalida;
    }
    // The header goes to the standard error, which keeps the standard output to comparison rows
    // only.
    standardError() << QStringLiteral("Remessa enviada em %1: %2\n").arg(sent->enviadaEm->toString(kDate), sent->name());
    // compareWithBooks is given the database, the exercise's remittance steps, recordKeyFields and
    // the sent run; the observer is passed through.
    const RemittanceComparison comparison =
        compareWithBooks(installation, database, exercicio, remittanceSteps(exercicio), recordKeyFields, *sent, observer);
    printComparison(comparison);
    return comparison.matches() ? ExitCode::Sucesso : ExitCode::ComErros;
}

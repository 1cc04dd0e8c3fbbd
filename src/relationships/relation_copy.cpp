/*
 * Compares the relation codes of the current exercise with those of an earlier one and turns each
 * difference into a guarded UPDATE on the current database. For each source from sources(),
 * compare first loads the earlier database into a hash keyed by the matching columns. It then
 * streams the current rows, looks each one up in that hash and classes it as Copiar, Conflito,
 * Ambiguo or AusenteTce. rowsToCopy picks the rows to write, apply runs their updates in one
 * WriteTransaction and rolls back when any fails, and count tallies the statuses per relation. The
 * court-check closures refer to the RelationCopy's own tables, so they are used only inside
 * compare.
 */
#include "relationships/relation_copy.h"

#include "relationships/relationship_edit_buffer.h"

#include "format/text_format.h"
#include "shell/kebo_settings.h"
#include "shell/read_snapshot.h"
#include "common/sigfis_error.h"
#include "shell/read_failure.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// The value to write for a previous exercise's value, nothing when the
// current court table lacks it.
using CourtCheck = std::function<std::optional<QStringList>(const QStringList &previous)>;

// Where a relation is kept. The current exercise's query gives the row's
// identifying columns (the first `matchColumns` of them match the previous
// exercise), then the value columns; the previous exercise's query gives the
// matching columns, then the value columns. The update sets the values and
// finds the row by its identifying columns and the values that were read.
struct RelationSource
{
    CopiedRelation relation;
    QString currentSql;
    QString previousSql;
    // The matching columns are a prefix of the identity columns, so matchColumns must not exceed
    // identityColumns; for RECDIS it is 2 of 3 because FICHA is left out of the match.
    int matchColumns;
    int identityColumns;
    // Both queries give this many value columns after their key columns, and the update binds that
    // many twice: once in SET and once in its guard.
    int valueColumns;
    QString updateSql;
    CourtCheck courtCheck;
    // Goes before the reported key only, never the hash lookup; with "0/", a general chart account
    // 111 is reported as "0/111".
    QString keyPrefix = {};
};

// identity and values are the text forms used for keys, comparison and display; identityValues and
// readValues keep the QVariants as read, nulls included, for binding into the update's WHERE
// clause.
struct CurrentRow
{
    QStringList identity;
    QVariantList identityValues;
    QVariantList readValues;
    QStringList values;
};

// SQL NULL becomes an empty string, so a null code and an empty one compare and display alike.
QString text(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

// A relation is held when its first value (the code) is not blank.
QString code(const QStringList &values)
{
    return values.value(0).trimmed();
}

// {"", ""} gives "", {"3.1", "7"} gives "3.1/7" and {"", "7"} gives "/7".
QString shown(const QStringList &values)
{
    if (code(values).isEmpty() && values.join(QString()).trimmed().isEmpty())
        return {};
    return values.join(QLatin1Char('/'));
}

QString readError(const QString &exercise)
{
    return QStringLiteral("Erro ao ler os relacionamentos do exercício %1:").arg(exercise);
}

// The caller names the exercise "anterior" or "atual", and that name goes into the message thrown
// when exec fails.
QSqlQuery run(QSqlDatabase database, const QString &sql, const QString &exercise)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(sql))
        throw SigfisError(QStringLiteral("%1\n%2").arg(readError(exercise), query.lastError().text()));
    return query;
}

// The closure holds a reference to the table, so the CourtTable must outlive it; it passes the
// previous value through unchanged when the code run through SO_NUMEROS is found in column CODIGO,
// and gives nothing otherwise.
CourtCheck digitsIn(const CourtTable &table)
{
    return [&table](const QStringList &previous) -> std::optional<QStringList> {
        if (table.find(QStringLiteral("CODIGO"), SO_NUMEROS(code(previous))) < 0)
            return std::nullopt;
        return previous;
    };
}

// Each current query orders by its identity columns, which gives compare its key order; each
// update's placeholders take the written values, then the identity values, then the values read.
QList<RelationSource> sources(const CopyCourtTables &tables)
{
    // Entity codes are not checked against any court table.
    const CourtCheck anyValue = [](const QStringList &previous) { return std::optional<QStringList>(previous); };
    // The court's sequence of the account comes from the current chart.
    const CourtCheck chartAccount = [&tables](const QStringList &previous) -> std::optional<QStringList> {
        // Only the account code is looked up, in column CONTA; the previous exercise's sequence is
        // dropped, and the pair written is that code with SEQ from the matching current chart row.
        const int row = tables.plano.find(QStringLiteral("CONTA"), code(previous));
        if (row < 0)
            return std::nullopt;
        return QStringList{code(previous), tables.plano.value(row, QStringLiteral("SEQ"))};
    };
    // IS NOT DISTINCT FROM treats two nulls as equal, so a value read as null still finds its row,
    // while a value changed since compare makes the update match no row; for RECDIS every sheet of
    // an entity's classification is offered the same previous value.
    return {
        {CopiedRelation::Entidade, QStringLiteral("SELECT EMPRESA, CODAUDESP FROM TABEMPRESA ORDER BY EMPRESA"),
         QStringLiteral("SELECT EMPRESA, CODAUDESP FROM TABEMPRESA"), 1, 1, 1,
         QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = ? WHERE EMPRESA = ? AND CODAUDESP IS NOT DISTINCT FROM ?"),
         anyValue},
        {CopiedRelation::Fonte, QStringLiteral("SELECT FONCODIGO, FONCODIGOTCE FROM FONCODIGO ORDER BY FONCODIGO"),
         QStringLiteral("SELECT FONCODIGO, FONCODIGOTCE FROM FONCODIGO"), 1, 1, 1,
         QStringLiteral("UPDATE FONCODIGO SET FONCODIGOTCE = ? WHERE FONCODIGO = ? AND FONCODIGOTCE IS NOT DISTINCT FROM ?"),
         digitsIn(tables.fontes)},
        {CopiedRelation::Receita,
         QStringLiteral("SELECT EMPRESA, CODRE, FICHA, BALCO_TCE FROM RECDIS WHERE EXTRA = 'N' ORDER BY EMPRESA, CODRE, FICHA"),
         QStringLiteral("SELECT EMPRESA, CODRE, BALCO_TCE FROM RECDIS WHERE EXTRA = 'N'"), 2, 3, 1,
         QStringLiteral("UPDATE RECDIS SET BALCO_TCE = ? WHERE EMPRESA IS NOT DISTINCT FROM ? AND CODRE = ? AND FICHA = ? "
                        "AND BALCO_TCE IS NOT DISTINCT FROM ?"),
         digitsIn(tables.receitas)},
        {CopiedRelation::Plano,
         QStringLiteral("SELECT EMPRESA, BALCO, CODIGO_TCE, SEQ_TCE FROM CONPLA_KEBO ORDER BY EMPRESA, BALCO"),
         QStringLiteral("SELECT EMPRESA, BALCO, CODIGO_TCE, SEQ_TCE FROM CONPLA_KEBO"), 2, 2, 2,
         QStringLiteral("UPDATE CONPLA_KEBO SET CODIGO_TCE = ?, SEQ_TCE = ? WHERE EMPRESA IS NOT DISTINCT FROM ? "
                        "AND BALCO = ? AND CODIGO_TCE IS NOT DISTINCT FROM ? AND SEQ_TCE IS NOT DISTINCT FROM ?"),
         chartAccount},
        // The general chart, shown as entity 0 as the chart-of-accounts window does.
        {CopiedRelation::Plano, QStringLiteral("SELECT BALCO, CODIGO_TCE, SEQ_TCE FROM CONPLA ORDER BY BALCO"),
         QStringLiteral("SELECT BALCO, CODIGO_TCE, SEQ_TCE FROM CONPLA"), 1, 1, 2,
         QStringLiteral("UPDATE CONPLA SET CODIGO_TCE = ?, SEQ_TCE = ? WHERE BALCO = ? "
                        "AND CODIGO_TCE IS NOT DISTINCT FROM ? AND SEQ_TCE IS NOT DISTINCT FROM ?"),
         chartAccount, QStringLiteral("0/")},
    };
}

// Every distinct value (by code) the previous exercise holds per key.
QHash<QString, QList<QStringList>> previousValues(QSqlDatabase database, const RelationSource &source)
{
    QHash<QString, QList<QStringList>> values;
    QSqlQuery query = run(database, source.previousSql, QStringLiteral("anterior"));
    while (query.next()) {
        // The key joins the matching columns with '/', the same form compareSource builds from the
        // leading identity columns of a current row.
        QStringList key;
        for (int i = 0; i < source.matchColumns; ++i)
            key << text(query.value(i));
        QStringList value;
        for (int i = 0; i < source.valueColumns; ++i)
            value << text(query.value(source.matchColumns + i));
        // A blank code holds no relation, so such a row is never offered as a candidate.
        if (code(value).isEmpty())
            continue;
        // Values are kept distinct by code alone: rows coded "A", "A" and "B" under one key leave
        // two candidates, which compareSource reports as Ambiguo; for the chart, the first
        // sequence seen for a code is the one kept.
        QList<QStringList> &known = values[key.join(QLatin1Char('/'))];
        const bool seen = std::any_of(known.cbegin(), known.cend(),
                                      [&value](const QStringList &other) { return code(other) == code(value); });
        if (!seen)
            known.append(value);
    }
    throwIfReadFailed(query, readError(QStringLiteral("anterior")));
    return values;
}

void compareSource(QSqlDatabase current, QSqlDatabase previous, const RelationSource &source,
                   QList<RelationDifference> &differences)
{
    // The whole previous exercise is read before the current query starts streaming against it.
    const QHash<QString, QList<QStringList>> earlier = previousValues(previous, source);
    QSqlQuery query = run(current, source.currentSql, QStringLiteral("atual"));
    while (query.next()) {
        CurrentRow row;
        for (int i = 0; i < source.identityColumns; ++i) {
            row.identity << text(query.value(i));
            row.identityValues << query.value(i);
        }
        for (int i = 0; i < source.valueColumns; ++i) {
            const QVariant value = query.value(source.identityColumns + i);
            row.readValues << value;
            row.values << text(value);
        }
        // A current row whose matching columns have no entry in the previous exercise produces no
        // difference at all.
        const QList<QStringList> candidates = earlier.value(row.identity.mid(0, source.matchColumns).join(QLatin1Char('/')));
        if (candidates.isEmpty())
            continue;
        // A RECDIS row with EMPRESA 1, CODRE 4 and FICHA 12 looks up "1/4" but is reported as
        // "1/4/12".
        const QString key = source.keyPrefix + row.identity.join(QLatin1Char('/'));
        // A current code equal to any candidate's code leaves the row alone, even when other
        // columns such as the chart sequence differ.
        const bool alreadyHeld = std::any_of(candidates.cbegin(), candidates.cend(),
                                             [&row](const QStringList &value) { return code(value) == code(row.values); });
        if (alreadyHeld)
            continue;
        // Several distinct codes leave the choice to the user: the row lists them all, joined by "
        // | ", and gets no update.
        if (candidates.size() > 1) {
            QStringList all;
            for (const QStringList &value : candidates)
                all << shown(value);
            differences.append({source.relation, key, shown(row.values), all.join(QStringLiteral(" | ")),
                                CopyStatus::Ambiguo, {}});
            continue;
        }
        // With a single candidate, the court check decides what is written; for the chart, this is
        // where the current sequence replaces the earlier one.
        const std::optional<QStringList> written = source.courtCheck(candidates.first());
        if (!written) {
            differences.append({source.relation, key, shown(row.values), shown(candidates.first()),
                                CopyStatus::AusenteTce, {}});
            continue;
        }
        // For an entity, the bound values are the new CODAUDESP, then EMPRESA, then the CODAUDESP
        // that was read, matching SET, key and guard.
        QVariantList values;
        for (const QString &value : *written)
            values << value;
        values << row.identityValues << row.readValues;
        // A blank current code is a plain copy, any other code a conflict; kChangedByAnotherUser
        // is the message given when the guard finds no row.
        differences.append({source.relation, key, shown(row.values), shown(*written),
                            code(row.values).isEmpty() ? CopyStatus::Copiar : CopyStatus::Conflito,
                            {source.updateSql, values, RelationshipEditBuffer::kChangedByAnotherUser}});
    }
    throwIfReadFailed(query, readError(QStringLiteral("atual")));
}

} // namespace

// A value outside the enum falls through the switch to an empty name.
QString relationName(CopiedRelation relation)
{
    switch (relation) {
    case CopiedRelation::Entidade:
        return QStringLiteral("ENTIDADE");
    case CopiedRelation::Fonte:
        return QStringLiteral("FONTE");
    case CopiedRelation::Receita:
        return QStringLiteral("RECEITA");
    case CopiedRelation::Plano:
        return QStringLiteral("PLANO");
    }
    return {};
}

QString copyStatusName(CopyStatus status)
{
    switch (status) {
    case CopyStatus::Copiar:
        return QStringLiteral("copiar");
    case CopyStatus::Conflito:
        return QStringLiteral("conflito");
    case CopyStatus::Ambiguo:
        return QStringLiteral("ambiguo");
    case CopyStatus::AusenteTce:
        return QStringLiteral("ausente-tce");
    }
    return {};
}

// The path is the folder and file name concatenated, so tabdefFolder must end with a separator;
// the existence check yields a message naming the full path before CourtTable::load reads it.
CopyCourtTables CopyCourtTables::load(const QString &tabdefFolder)
{
    const auto table = [&tabdefFolder](const QString &name) {
        const QString path = tabdefFolder + name;
        if (!QFileInfo::exists(path))
            throw SigfisError(QStringLiteral("Tabela do TCE-RJ não encontrada: %1").arg(path));
        return CourtTable::load(path);
    };
    return {table(QStringLiteral("FONTE_RECURSO_RJ.XML")), table(QStringLiteral("ESP_RECEITA_RJ.XML")),
            table(QStringLiteral("PLANO_CONTAS_RJ.XML"))};
}

// Ano "2025" with year "2023" gives 2; "23" throws for not having four characters, and "2025" or
// "2026" throw for not being earlier.
int yearsBefore(const KeboSettings &settings, const QString &year)
{
    bool currentOk = false;
    bool earlierOk = false;
    const int current = settings.Ano.toInt(&currentOk);
    const int earlier = year.toInt(&earlierOk);
    if (!currentOk)
        throw SigfisError(QStringLiteral("O exercício da instalação (Kebo.ini, Ano) não é um ano: '%1'.").arg(settings.Ano));
    if (!earlierOk || year.size() != 4 || earlier >= current)
        throw SigfisError(QStringLiteral("Exercício inválido: '%1' (informe um exercício anterior a %2).")
                              .arg(year, settings.Ano));
    return current - earlier;
}

RelationCopy::RelationCopy(QSqlDatabase current, QSqlDatabase previous, const CopyCourtTables &tables)
    : m_current(std::move(current)), m_previous(std::move(previous)), m_tables(tables)
{
}

// The snapshots stay in scope across all five sources, and the sources' court checks refer to
// m_tables, which lives as long as this object.
QList<RelationDifference> RelationCopy::compare() const
{
    // Both exercises as they are at one moment.
    const ReadSnapshot currentMoment(m_current);
    const ReadSnapshot previousMoment(m_previous);
    QList<RelationDifference> differences;
    // Differences come out in source order: entities, funding sources, revenue, the per-entity
    // charts, then the general chart.
    for (const RelationSource &source : sources(m_tables))
        compareSource(m_current, m_previous, source, differences);
    return differences;
}

// Ambiguo and AusenteTce rows are never returned, so every row handed on to apply carries an
// update.
QList<RelationDifference> RelationCopy::rowsToCopy(const QList<RelationDifference> &rows, bool overwrite)
{
    QList<RelationDifference> copied;
    for (const RelationDifference &row : rows)
        if (row.status == CopyStatus::Copiar || (overwrite && row.status == CopyStatus::Conflito))
            copied.append(row);
    return copied;
}

// rows should come from rowsToCopy; updates are appended in row order, so a FailedChange index
// points back to the row that failed.
QStringList RelationCopy::apply(const QList<RelationDifference> &rows) const
{
    QList<PendingChange> changes;
    for (const RelationDifference &row : rows)
        changes.append(row.update);
    WriteTransaction transaction(m_current);
    // Zero from apply is the committed path; otherwise the failures are collected, each naming its
    // relation and key, and the whole transaction is rolled back.
    if (transaction.apply(changes) == 0)
        return {};
    QStringList failures;
    for (const FailedChange &failed : transaction.lastErrors()) {
        const RelationDifference &row = rows.at(failed.index);
        failures << QStringLiteral("%1 %2: %3").arg(relationName(row.relation), row.key, failed.error);
    }
    transaction.rollback();
    return failures;
}

// Rows of the per-entity chart and of the general chart both count under Plano.
RelationCopyCounts RelationCopy::count(const QList<RelationDifference> &rows, CopiedRelation relation)
{
    RelationCopyCounts counts;
    for (const RelationDifference &row : rows) {
        if (row.relation != relation)
            continue;
        switch (row.status) {
        case CopyStatus::Copiar:
            ++counts.copiar;
            break;
        case CopyStatus::Conflito:
            ++counts.conflito;
            break;
        case CopyStatus::Ambiguo:
            ++counts.ambiguo;
            break;
        case CopyStatus::AusenteTce:
            ++counts.ausenteTce;
            break;
        }
    }
    return counts;
}

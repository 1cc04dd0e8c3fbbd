/*
 * Reads what an error-log target points at from the accounting database. readTargetRecord fetches
 * a record kept by another module for display. isRelationFixed tells whether a relation kept by
 * this program now meets the court's table. Both go through runQuery, which prepares, binds by
 * position and executes, throwing SigfisError on failure. Court tables are loaded from the court
 * folder on each call, and a missing table file counts as not fixed.
 */
#include "generation/log_target_reader.h"

#include "common/sigfis_error.h"
#include "format/documents.h"
#include "format/text_format.h"
#include "generation/step_row.h"
#include "relationships/chart_working_copy.h"
#include "relationships/court_table.h"
#include "shell/read_failure.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Values bind in list order to the ? markers, so callers must list them in the order the SQL uses.
// Forward-only, since every caller reads the rows once, from front to back.
QSqlQuery runQuery(QSqlDatabase database, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw SigfisError(QStringLiteral("Erro no banco de dados:\n%1").arg(query.lastError().text()));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw SigfisError(QStringLiteral("Erro no banco de dados:\n%1").arg(query.lastError().text()));
    return query;
}

// The texts of every row, blanks around them cut.
QList<QStringList> textRows(QSqlDatabase database, const QString &sql, const QVariantList &values)
{
    // Null columns become empty texts, so callers test for emptiness rather than null.
    QSqlQuery query = runQuery(database, sql, values);
    QList<QStringList> rows;
    while (query.next()) {
        QStringList texts;
        for (int column = 0; column < query.record().count(); ++column) {
            const QVariant value = query.value(column);
            texts.append(value.isNull() ? QString() : value.toString().trimmed());
        }
        rows.append(texts);
    }
    // Checked after the loop, because next() returning false can mean either the end of the rows
    // or a failed read.
    throwIfReadFailed(query, QStringLiteral("Erro no banco de dados:"));
    return rows;
}

// The texts of the first column of every row.
QStringList firstColumn(QSqlDatabase database, const QString &sql, const QVariantList &values)
{
    QStringList texts;
    // Each caller's query selects exactly one column, which row.first() relies on.
    for (const QStringList &row : textRows(database, sql, values))
        texts.append(row.first());
    return texts;
}

// How each kind kept by another module is read: its title, its query (one
// bound key, and the entity where the kind has one) and the labels of the
// query's columns.
struct RecordQuery
{
    LogTargetKind kind;
    const char *title;
    const char *sql;
    bool byEntity;
    QStringList labels;
};

// Each entry's labels pair by position with the columns of its SELECT. Only Empenho binds a second
// value: the entity, after the key, as its SQL expects.
const QList<RecordQuery> &recordQueries()
{
    static const QList<RecordQuery> queries = {
        {LogTargetKind::Credor, "Credor", "SELECT CODIF, NOME, INSMF FROM DESFOR WHERE CODIF = ?", false,
         {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("CPF/CNPJ gravado")}},
        {LogTargetKind::Empenho, "Empenho",
         "SELECT A.NEMPG, A.DATAE, A.VADEM, A.CONTRATO, A.NUMLIC, A.CODIF, C.NOME FROM DESPES A "
         "INNER JOIN DESDIS B ON B.FICHA = A.FICHA INNER JOIN DESFOR C ON C.CODIF = A.CODIF "
         "WHERE A.NEMPG = ? AND (B.EMPRESA = ? OR B.EMPRESA IS NULL) ORDER BY A.PKEMP",
         true,
         {QStringLiteral("Número"), QStringLiteral("Data"), QStringLiteral("Valor"), QStringLiteral("Contrato"),
          QStringLiteral("Licitação"), QStringLiteral("Credor"), QStringLiteral("Nome do credor")}},
        {LogTargetKind::Licitacao, "Licitação",
         "SELECT NUMLIC, DATAE, DTPUB, DTADJ, DTHOM, DISCR FROM CADLIC WHERE NUMLIC = ?", false,
         {QStringLiteral("Número"), QStringLiteral("Data"), QStringLiteral("Publicação"),
          QStringLiteral("Adjudicação"), QStringLiteral("Homologação"), QStringLiteral("Objeto")}},
        {LogTargetKind::Contrato, "Contrato",
         "SELECT CODIGO, EMPRESA, NPROLI, DTASSI, VIGENI, VIGENF, OBJETO FROM CONTRATOS WHERE CODIGO = ?", false,
         {QStringLiteral("Código"), QStringLiteral("Entidade"), QStringLiteral("Processo licitatório"),
          QStringLiteral("Assinatura"), QStringLiteral("Início da vigência"), QStringLiteral("Fim da vigência"),
          QStringLiteral("Objeto")}},
        {LogTargetKind::Obra, "Obra", "SELECT NUMERO, EMPRESA, DATA, DESCRICAO FROM CADOBRA WHERE NUMERO = ?", false,
         {QStringLiteral("Número"), QStringLiteral("Entidade"), QStringLiteral("Data"), QStringLiteral("Descrição")}},
        {LogTargetKind::Fiscal, "Fiscal de obra", "SELECT CODIGO, NOME, CREA FROM CADFISCAL WHERE CODIGO = ?", false,
         {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("CREA")}},
        {LogTargetKind::ClassificacaoDespesa, "Classificação da despesa",
         "SELECT CATEC, NOME FROM TABCATEC WHERE CATEC = ?", false,
         {QStringLiteral("Código"), QStringLiteral("Nome")}},
        {LogTargetKind::ClassificacaoReceita, "Classificação da receita",
         "SELECT CODRE, NOMRE FROM RECTAB WHERE CODRE = ?", false,
         {QStringLiteral("Código"), QStringLiteral("Nome")}},
    };
    return queries;
}

} // namespace

TargetRecord readTargetRecord(QSqlDatabase database, const LogTarget &target)
{
    for (const RecordQuery &entry : recordQueries()) {
        if (entry.kind != target.kind)
            continue;
        // The title is built before the query runs, so a key with no row still yields a record
        // with its title and no fields.
        TargetRecord record{QString::fromUtf8(entry.title) + QLatin1Char(' ') + target.key, {}, {}};
        QVariantList values{target.key};
        if (entry.byEntity)
            values.append(target.empresa);
        QSqlQuery query = runQuery(database, QString::fromLatin1(entry.sql), values);
        // Only the first row is shown. For Empenho, ORDER BY PKEMP picks the lowest one among rows
        // whose distribution has this entity or no entity.
        if (!query.next())
            return record;
        for (int column = 0; column < entry.labels.size(); ++column)
            record.fields.append({entry.labels[column], StepRow::text(query.value(column))});
        // Column 2 of the Credor query is the stored INSMF; documentFailure's result on it becomes
        // the record's failure.
        if (target.kind == LogTargetKind::Credor)
            record.failure = documentFailure(query.value(2).toString());
        return record;
    }
    // Relations and Nenhum have no query here, so they get an empty TargetRecord.
    return {};
}

bool isRelationFixed(QSqlDatabase database, const QString &courtFolder, const LogTarget &target)
{
    const auto anyFilled = [](const QStringList &texts) {
        return std::any_of(texts.cbegin(), texts.cend(), [](const QString &text) { return !text.isEmpty(); });
    };
    switch (target.kind) {
    case LogTargetKind::PlanoContas: {
        // courtFolder is joined to the file name directly, so it must already end with a
        // separator.
        const QString path = courtFolder + QStringLiteral("PLANO_CONTAS_RJ.XML");
        if (!QFileInfo::exists(path))
            return false;
        const CourtTable chart = CourtTable::load(path);
        QList<QStringList> relations = textRows(
            database, QStringLiteral("SELECT CODIGO_TCE, SEQ_TCE FROM CONPLA_KEBO WHERE BALCO = ? AND EMPRESA = ?"),
            {target.key, target.empresa});
        // The entity's own CONPLA_KEBO relation comes first; the shared CONPLA row is read only
        // when the entity has none.
        if (relations.isEmpty())
            relations = textRows(database, QStringLiteral("SELECT CODIGO_TCE, SEQ_TCE FROM CONPLA WHERE BALCO = ?"),
                                 {target.key});
        return std::any_of(relations.cbegin(), relations.cend(), [&chart](const QStringList &relation) {
            // Fixed when any row has a non-empty sequence and chartRelation finds that code and
            // sequence valid in the chart.
            return !relation[1].isEmpty() && chartRelation(relation[0], relation[1], chart) == ChartRelation::Valida;
        });
    }
    case LogTargetKind::FonteRecurso: {
        const QString path = courtFolder + QStringLiteral("FONTE_RECURSO_RJ.XML");
        if (!QFileInfo::exists(path))
            return false;
        const CourtTable sources = CourtTable::load(path);
        const QStringList codes = firstColumn(
            database, QStringLiteral("SELECT FONCODIGOTCE FROM FONCODIGO WHERE FONCODIGO = ?"), {target.key});
        return std::any_of(codes.cbegin(), codes.cend(), [&sources](const QString &code) {
            // Fixed when any linked court code, reduced to digits by SO_NUMEROS, is found in the
            // table's CODIGO column.
            return !code.isEmpty() && sources.find(QStringLiteral("CODIGO"), SO_NUMEROS(code)) >= 0;
        });
    }
    case LogTargetKind::UnidadeGestora:
        // The entity counts as fixed once TABEMPRESA gives it a non-blank CODAUDESP.
        return anyFilled(firstColumn(
            database, QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = ?"), {target.empresa}));
    case LogTargetKind::Receita: {
        const QString path = courtFolder + QStringLiteral("ESP_RECEITA_RJ.XML");
        if (!QFileInfo::exists(path))
            return false;
        const CourtTable table = CourtTable::load(path);
        const QStringList codes = firstColumn(
            database,
            QStringLiteral("SELECT BALCO_TCE FROM RECDIS WHERE EXTRA = 'N' AND EMPRESA = ? AND CODRE = ?"),
            {target.empresa, target.key});
        // Unlike the other relations, every distribution of the revenue with EXTRA 'N' for the
        // entity must have a code the table knows. No such distribution at all means not fixed.
        return !codes.isEmpty() && std::all_of(codes.cbegin(), codes.cend(), [&table](const QString &code) {
            return table.tipoOfCodigo(code).has_value();
        });
    }
    default:
        // Record kinds and Nenhum are never reported fixed here.
        return false;
    }
}

#include "demo/demo_previous_exercise.h"

#include "demo/batch_database.h"
#include "common/sigfis_error.h"
#include "shell/read_failure.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

struct CopiedTable
{
    QString name;
    QStringList columns;
    QString where; // the rows copied; all when empty
};

// The tables the relations live in, with the installation record; and what
// the demo year names of the previous one: its unpaid commitments, on the
// sheets that carry them, and the tenders and contracts of that year.
const QList<CopiedTable> kTables = {
    {QStringLiteral("CADCLI"), {"CGC", "CLNT1", "CLNT2", "CID", "ENDERE", "MEXER", "EMPRESA"}, {}},
    {QStringLiteral("TABEMPRESA"), {"EMPRESA", "NOME", "CGC", "CODAUDESP", "PODER"}, {}},
    {QStringLiteral("FONCODIGO"), {"FONCODIGO", "FONCODIGODESC", "TIPO", "FONCODIGOTCE"}, {}},
    {QStringLiteral("RECTAB"), {"CODRE", "NOMRE"}, {}},
    {QStringLiteral("RECDIS"), {"FICHA", "EMPRESA", "CODRE", "BALCO", "EXTRA", "TOTOR", "BALCO_TCE", "EXP_TCE"}, {}},
    {QStringLiteral("CONPLA"), {"BALCO", "TITCO", "D_C", "CODIGO_TCE", "SEQ_TCE"}, {}},
    {QStringLiteral("CONPLA_KEBO"), {"BALCO", "EMPRESA", "TITCO", "D_C", "CODIGO_TCE", "SEQ_TCE"}, {}},
    {QStringLiteral("DESDIS"), {"FICHA", "EMPRESA", "CODLO", "BALCO", "EXTRA"}, QStringLiteral("BALCO LIKE '3211%'")},
    {QStringLiteral("DESPES"), {"PKEMP", "NEMPG", "FICHA", "CODIF", "DATAE", "VADEM"},
     QStringLiteral("VADEM > 0 AND DATAE < ? AND FICHA IN (SELECT FICHA FROM DESDIS WHERE BALCO LIKE '3211%')")},
    {QStringLiteral("CADLIC"), {"NUMLIC", "DATAE", "DTPUB", "DTADJ", "DTHOM"}, QStringLiteral("DTHOM < ?")},
    {QStringLiteral("CONTRATOS"), {"CODIGO", "EMPRESA", "NPROLI", "VIGENI", "VIGENF"}, QStringLiteral("VIGENI < ?")},
};

void run(QSqlDatabase database, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(database);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw SigfisError(QStringLiteral("Erro ao gravar o exercício anterior:\n%1").arg(query.lastError().text()));
}

} // namespace

void writePreviousExercise(QSqlDatabase demoYear, QSqlDatabase previous, int previousYear)
{
    {
        BatchDatabase batch(previous);
        const QDate demoYearStart(previousYear + 1, 1, 1);
        for (const auto &[table, columns, where] : kTables) {
            QSqlQuery rows(demoYear);
            rows.setForwardOnly(true);
            QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), table);
            if (!where.isEmpty())
                sql += QStringLiteral(" WHERE ") + where;
            rows.prepare(sql);
            if (where.contains(QLatin1Char('?')))
                rows.addBindValue(demoYearStart);
            if (!rows.exec())
                throw SigfisError(QStringLiteral("Erro ao ler %1:\n%2").arg(table, rows.lastError().text()));
            TableWriter &writer = batch.table(table, columns);
            while (rows.next()) {
                QVariantList values;
                for (int i = 0; i < columns.size(); ++i)
                    values << rows.value(i);
                writer.insert(values);
            }
            throwIfReadFailed(rows, QStringLiteral("Erro ao ler %1:").arg(table));
        }
        batch.finish();
    }

    if (!previous.transaction())
        throw SigfisError(previous.lastError().text());
    run(previous, QStringLiteral("UPDATE CADCLI SET MEXER = ?"), {QString::number(previousYear)});
    // Related there, empty in the demo year: copied.
    run(previous, QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = ? WHERE EMPRESA = ?"), {4220, 4});
    run(previous, QStringLiteral("UPDATE FONCODIGO SET FONCODIGOTCE = ? WHERE FONCODIGO = ?"), {"199", "0010"});
    run(previous, QStringLiteral("UPDATE RECDIS SET BALCO_TCE = ? WHERE CODRE = ?"), {"12400000", "1240000000000"});
    run(previous, QStringLiteral("UPDATE CONPLA_KEBO SET CODIGO_TCE = ?, SEQ_TCE = ? WHERE BALCO = ?"),
        {"1.1.3.1.1.01.00", "25", "112102"});
    run(previous, QStringLiteral("UPDATE CONPLA SET CODIGO_TCE = ?, SEQ_TCE = ? WHERE BALCO = ?"),
        {"1.1.3.1.1.01.00", "25", "112102"});
    // Related otherwise there: conflicts.
    run(previous, QStringLiteral("UPDATE FONCODIGO SET FONCODIGOTCE = ? WHERE FONCODIGO = ?"), {"199", "0009"});
    run(previous, QStringLiteral("UPDATE CONPLA_KEBO SET CODIGO_TCE = ?, SEQ_TCE = ? WHERE BALCO = ? AND EMPRESA = ?"),
        {"1.2.3.1.1.03.00", "41", "142103", 1});
    // A code the court no longer has.
    run(previous, QStringLiteral("UPDATE FONCODIGO SET FONCODIGOTCE = ? WHERE FONCODIGO = ?"), {"126", "0011"});
    // The ITR classification split over two sheets related differently.
    run(previous, QStringLiteral("UPDATE RECDIS SET BALCO_TCE = ? WHERE CODRE = ? AND EXTRA = 'N'"),
        {"17210105", "1721010500000"});
    run(previous, QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, BALCO, EXTRA, TOTOR, BALCO_TCE, EXP_TCE) "
                                 "SELECT MAX(FICHA) + 1, 1, CAST(? AS VARCHAR(13)), '411102', 'N', 0, CAST(? AS VARCHAR(18)), 'S' FROM RECDIS"),
        {"1721010500000", "17210000"});
    if (!previous.commit())
        throw SigfisError(previous.lastError().text());
}

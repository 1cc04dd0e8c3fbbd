#include "generation/reference_books.h"

#include "common/sigfis_error.h"
#include "relationships/relation_copy.h"
#include "shell/database_session.h"
#include "shell/read_failure.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// How the books place each kind of named record: the year of one code in
// the exercise's books, and every code of the kind in the previous
// exercise's, in one query (the unpaid commitments of a month run to
// thousands). Commitment numbers start again every year: in the exercise's
// books only the budget's own commitments are this year's, as the files read
// them; in the previous exercise's, the unpaid ones of still earlier years
// count too. The commitments' queries take the entity.
struct BookQueries
{
    LogTargetKind kind;
    const char *year;
    const char *previousCodes;
};

constexpr BookQueries kBookQueries[] = {
    {LogTargetKind::Empenho,
     "SELECT MIN(EXTRACT(YEAR FROM A.DATAE)) FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
     "WHERE A.NEMPG = ? AND (B.EMPRESA = ? OR B.EMPRESA IS NULL) AND A.VADEM > 0 AND B.EXTRA = 'N'",
     "SELECT DISTINCT A.NEMPG FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
     "WHERE (B.EMPRESA = ? OR B.EMPRESA IS NULL) AND A.VADEM > 0"},
    {LogTargetKind::Licitacao, "SELECT EXTRACT(YEAR FROM DTHOM) FROM CADLIC WHERE NUMLIC = ?",
     "SELECT NUMLIC FROM CADLIC WHERE DTHOM IS NOT NULL"},
    {LogTargetKind::Contrato, "SELECT EXTRACT(YEAR FROM VIGENI) FROM CONTRATOS WHERE CODIGO = ?",
     "SELECT CODIGO FROM CONTRATOS WHERE VIGENI IS NOT NULL"},
    {LogTargetKind::Obra, "SELECT EXTRACT(YEAR FROM DATA) FROM CADOBRA WHERE NUMERO = ?",
     "SELECT NUMERO FROM CADOBRA WHERE DATA IS NOT NULL"},
};

// None for a kind the books do not date (the inspectors' register, sent whole).
const BookQueries *bookQueries(LogTargetKind kind)
{
    for (const BookQueries &queries : kBookQueries) {
        if (queries.kind == kind)
            return &queries;
    }
    return nullptr;
}

QString keyOf(LogTargetKind kind, const QString &code)
{
    return QString::number(int(kind)) + QLatin1Char('/') + code;
}

const QString kFailure = QStringLiteral("Erro no banco de dados ao conferir as referências entre os arquivos:");

QSqlQuery executed(QSqlDatabase database, const char *sql, const QVariantList &values)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(QString::fromLatin1(sql)))
        throw SigfisError(kFailure + QLatin1Char('\n') + query.lastError().text());
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw SigfisError(kFailure + QLatin1Char('\n') + query.lastError().text());
    return query;
}

} // namespace

DatabaseReferenceBooks::DatabaseReferenceBooks(const Installation &installation, QSqlDatabase current, int exercicio,
                                               int empresa)
    : m_installation(installation), m_current(std::move(current)), m_exercicio(exercicio), m_empresa(empresa)
{
}

DatabaseReferenceBooks::~DatabaseReferenceBooks() = default;

ReferenceBooks DatabaseReferenceBooks::books()
{
    return {
        [this](LogTargetKind kind, const QString &code) {
            const QString key = keyOf(kind, code);
            if (!m_years.contains(key))
                m_years.insert(key, yearOf(kind, code));
            return m_years.value(key);
        },
        [this](LogTargetKind kind, const QString &code) -> std::optional<bool> {
            const std::optional<QSqlDatabase> database = previous();
            if (!database)
                return std::nullopt;
            if (!m_previousCodes.contains(int(kind)))
                m_previousCodes.insert(int(kind), codesOf(*database, kind));
            return m_previousCodes[int(kind)].contains(comparableCode(code));
        },
    };
}

// None when the books hold no record of the code, or its date is empty.
std::optional<int> DatabaseReferenceBooks::yearOf(LogTargetKind kind, const QString &code) const
{
    const BookQueries *queries = bookQueries(kind);
    if (!queries)
        return std::nullopt;
    QVariantList values{code};
    if (kind == LogTargetKind::Empenho)
        values.append(m_empresa);
    QSqlQuery query = executed(m_current, queries->year, values);
    if (!query.next()) {
        throwIfReadFailed(query, kFailure);
        return std::nullopt;
    }
    const QVariant year = query.value(0);
    return year.isNull() ? std::nullopt : std::optional<int>(year.toInt());
}

QSet<QString> DatabaseReferenceBooks::codesOf(QSqlDatabase database, LogTargetKind kind) const
{
    QSet<QString> codes;
    const BookQueries *queries = bookQueries(kind);
    if (!queries)
        return codes;
    QSqlQuery query = executed(database, queries->previousCodes,
                               kind == LogTargetKind::Empenho ? QVariantList{m_empresa} : QVariantList{});
    while (query.next())
        codes.insert(comparableCode(query.value(0).toString()));
    throwIfReadFailed(query, kFailure);
    return codes;
}

std::optional<QSqlDatabase> DatabaseReferenceBooks::previous()
{
    if (!m_previousTried) {
        m_previousTried = true;
        try {
            const int yearsBack = yearsBefore(m_installation.settings(), QString::number(m_exercicio - 1));
            m_previousSession = std::make_unique<DatabaseSession>(
                m_installation, QStringLiteral("ReferenciasExercicioAnterior"), yearsBack);
            m_previousSession->connect();
        } catch (const SigfisError &) {
            // Without the previous books, their records are not checkable.
            m_previousSession.reset();
        }
    }
    if (!m_previousSession)
        return std::nullopt;
    return m_previousSession->database();
}

#include "generation/reference_books.h"

#include "common/sigfis_error.h"
#include "relationships/relation_copy.h"
#include "shell/database_session.h"
#include "shell/read_failure.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// The year each kind of named record belongs to, by its code. Commitment
// numbers start again every year: in the exercise's books only the budget's
// own commitments are this year's, as the files read them; in the previous
// exercise's, the unpaid ones of still earlier years count too.
const char *yearQuery(LogTargetKind kind, bool previousBooks)
{
    switch (kind) {
    case LogTargetKind::Empenho:
        return previousBooks
            ? "SELECT MIN(EXTRACT(YEAR FROM A.DATAE)) FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
              "WHERE A.NEMPG = ? AND (B.EMPRESA = ? OR B.EMPRESA IS NULL) AND A.VADEM > 0"
            : "SELECT MIN(EXTRACT(YEAR FROM A.DATAE)) FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
              "WHERE A.NEMPG = ? AND (B.EMPRESA = ? OR B.EMPRESA IS NULL) AND A.VADEM > 0 AND B.EXTRA = 'N'";
    case LogTargetKind::Licitacao:
        return "SELECT EXTRACT(YEAR FROM DTHOM) FROM CADLIC WHERE NUMLIC = ?";
    case LogTargetKind::Contrato:
        return "SELECT EXTRACT(YEAR FROM VIGENI) FROM CONTRATOS WHERE CODIGO = ?";
    case LogTargetKind::Obra:
        return "SELECT EXTRACT(YEAR FROM DATA) FROM CADOBRA WHERE NUMERO = ?";
    default:
        return nullptr;
    }
}

QString keyOf(LogTargetKind kind, const QString &code)
{
    return QString::number(int(kind)) + QLatin1Char('/') + code;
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
                m_years.insert(key, yearOf(m_current, kind, code, false));
            return m_years.value(key);
        },
        [this](LogTargetKind kind, const QString &code) -> std::optional<bool> {
            const QString key = keyOf(kind, code);
            if (const auto found = m_inPrevious.constFind(key); found != m_inPrevious.cend())
                return *found;
            const std::optional<QSqlDatabase> database = previous();
            if (!database)
                return std::nullopt;
            const bool held = yearOf(*database, kind, code, true).has_value();
            m_inPrevious.insert(key, held);
            return held;
        },
    };
}

// None when the books hold no record of the code, or its date is empty.
std::optional<int> DatabaseReferenceBooks::yearOf(QSqlDatabase database, LogTargetKind kind, const QString &code,
                                                  bool previousBooks) const
{
    const char *sql = yearQuery(kind, previousBooks);
    if (!sql)
        return std::nullopt;
    const QString failure = QStringLiteral("Erro no banco de dados ao conferir as referências entre os arquivos:");
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(QString::fromLatin1(sql)))
        throw SigfisError(failure + QLatin1Char('\n') + query.lastError().text());
    query.addBindValue(code);
    if (kind == LogTargetKind::Empenho)
        query.addBindValue(m_empresa);
    if (!query.exec())
        throw SigfisError(failure + QLatin1Char('\n') + query.lastError().text());
    if (!query.next()) {
        throwIfReadFailed(query, failure);
        return std::nullopt;
    }
    const QVariant year = query.value(0);
    return year.isNull() ? std::nullopt : std::optional<int>(year.toInt());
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

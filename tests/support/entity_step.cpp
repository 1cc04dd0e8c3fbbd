#include "entity_step.h"

#include "generation/step_row.h"

EntityStep::EntityStep(const QString &fileName, bool validates, QString sql)
    : FileStep(fileName, QStringLiteral("9. ") + fileName.toUpper()), m_validates(validates), m_sql(std::move(sql))
{
}

QString EntityStep::sql(const RunContext &) const
{
    return m_sql;
}

const RecordLayout &EntityStep::layout() const
{
    static const RecordLayout layout{
        {1, 1, 3, FieldFormat::NumeroDireita, column(QStringLiteral("EMPRESA"))},
        {2, 4, 12, FieldFormat::Texto, column(QStringLiteral("NOME"))},
    };
    return layout;
}

void EntityStep::validate(const StepRow &row, StepReport &report) const
{
    if (m_validates && row.text(QStringLiteral("CODAUDESP")).isEmpty())
        report.logError(7, QStringLiteral("ENTIDADE"), QStringLiteral("RELACIONE A ENTIDADE"),
                        QStringLiteral("SEM UNIDADE GESTORA"), row.text(QStringLiteral("EMPRESA")));
}

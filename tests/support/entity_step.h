#pragma once

#include "generation/file_step.h"

#include <QString>

// A step over the entities table for the run's own tests: one record per
// entity (three-digit code, name in twelve characters); when it validates, an
// entity without a court unit is logged.
class EntityStep : public FileStep
{
public:
    static inline const QString kAllFromTheRunsEntity =
        QStringLiteral("SELECT EMPRESA, NOME, CODAUDESP FROM TABEMPRESA WHERE EMPRESA >= :EMPRESA ORDER BY EMPRESA");
    static inline const QString kNoRows =
        QStringLiteral("SELECT EMPRESA, NOME, CODAUDESP FROM TABEMPRESA WHERE EMPRESA > 10 + :EMPRESA");

    // Captioned "9. " + the file name in capitals.
    explicit EntityStep(const QString &fileName, bool validates = true, QString sql = kAllFromTheRunsEntity);

    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
    void validate(const StepRow &row, StepReport &report) const override;

private:
    bool m_validates;
    QString m_sql;
};

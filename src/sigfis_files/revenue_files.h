#pragma once

#include "generation/file_step.h"

class CourtTable;

// The revenue collected in the month, one record per revenue classification;
// deductions from revenue are told apart from ordinary collections.
class RecLancStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
    void begin(const RunContext &run) override;
    // A classification whose court item is not at the level the court accepts.
    void validate(const StepRow &row, StepReport &report) const override;

private:
    const CourtTable *m_receitas = nullptr;
};

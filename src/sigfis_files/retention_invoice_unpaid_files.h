#pragma once

#include "generation/file_step.h"

// Amounts retained from commitments, invoices of paid commitments, and
// payments and cancellations of unpaid commitments of earlier years.

class RetencaoStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

// An invoice without amount is sent with zero and logged once per
// commitment number.
class NotaFiscalStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
    void validate(const StepRow &row, StepReport &report) const override;
};

class RestosapStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

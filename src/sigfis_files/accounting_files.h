#pragma once

#include "generation/file_step.h"

// The accounting side of the month: the ledger accounts in use, their
// movement, the pending bank reconciliation items and the earlier items
// reconciled during the month.

class ContaContStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
    // Exercises of 2008 and earlier have no funding source field.
    QString record(const StepRow &row) const override;
    void begin(const RunContext &run) override;
    // An account without the court's sequence number, or whose number is
    // not the chart's for its code.
    void validate(const StepRow &row, StepReport &report) const override;
};

class MovContaStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

class ConciliaStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

class RegularizaStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

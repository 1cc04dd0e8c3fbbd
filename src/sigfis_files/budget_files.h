#pragma once

#include "generation/file_step.h"

// The budget's code tables and figures: funding sources, revenue and
// expenditure items, allocations, budget alterations, the revenue forecast
// and its updates.

class FonteStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
    void begin(const RunContext &run) override;
    void validate(const StepRow &row, StepReport &report) const override;
};

class EspRecStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
    void begin(const RunContext &run) override;
    void validate(const StepRow &row, StepReport &report) const override;
};

class EspDespStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
    void begin(const RunContext &run) override;
    void validate(const StepRow &row, StepReport &report) const override;
};

class DotacaoStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

class AltOrcStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

class PrevRecStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
    void begin(const RunContext &run) override;
    void validate(const StepRow &row, StepReport &report) const override;
};

class APrevRecStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

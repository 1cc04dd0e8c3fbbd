#pragma once

#include "generation/file_step.h"

// Public works: the works registered in the month with their contracts,
// inspector assignments and measurements, and the register of inspectors.
// None validates.

class ObraStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

class ObraContratoStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

class ObraFisStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

class ObraMedStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

class FiscalStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

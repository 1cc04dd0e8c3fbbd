#pragma once

#include "generation/file_step.h"

// The budget's structure and the multi-year plan: organs, budget units,
// programmes, plan programmes, projects and activities. None validates.

class OrgaoStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

class UnidOrcaStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

class ProgramaStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

class ProgramappaStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

class ProjAtvStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

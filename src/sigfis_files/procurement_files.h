#pragma once

#include "generation/file_step.h"

// Tenders: the processes ratified in the month, their invited suppliers,
// bids, items and participants, and the tenders' publications.

class LicitacaStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

// Logs an invalid supplier document and marks the file.
class ConvLictStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
    void validate(const StepRow &row, StepReport &report) const override;
};

class CotacaoStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

class ItemLicStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

// Logs an invalid participant document without marking the file.
class PartLicStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
    void validate(const StepRow &row, StepReport &report) const override;
};

class PubLicStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

#pragma once

#include "generation/file_step.h"

// Payroll payments, daily travel allowances and travel tickets, all taken
// from payments of commitments. None validates.

class FolhaPgtStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

// The allowances come from the liquidations or from the commitments,
// as the installation record says (CADCLI.OBRIG_DIARIA_LIQ), read anew in
// every run.
class DiariaStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

class BilheteStep : public FileStep
{
public:
    using FileStep::FileStep;
    QString sql(const RunContext &run) const override;
    const RecordLayout &layout() const override;
};

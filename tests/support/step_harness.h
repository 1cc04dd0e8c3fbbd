#pragma once

#include "generation/error_log.h"
#include "generation/remittance_run.h"
#include "generation/run_inputs.h"
#include "generation/status_list.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class FileStep;
class TestInstallation;

// The steps of the remittance with these file names, in run order.
std::vector<std::unique_ptr<FileStep>> remittanceStepsNamed(int exercicio, const QStringList &names);

// Runs file steps through the real run on a test installation: the four
// court tables exist (empty unless a test fills one), the inputs are those of
// a plausible remittance of March of the installation's year.
class StepHarness
{
public:
    explicit StepHarness(TestInstallation &installation);

    RunInputs inputs;

    // Replaces a court table of the parameter-table folder; each row gives
    // the values of the fields in order.
    void setCourtTable(const QString &fileName, const QStringList &fields, const QList<QStringList> &rows);

    struct Result
    {
        RunOutcome outcome;
        QList<StatusEntry> status;
        QList<ErrorLogRow> errors;
    };
    Result run(std::vector<std::unique_ptr<FileStep>> steps, RunMode mode = RunMode::Geracao);
    // One step, created with its file name and a caption.
    template<typename Step>
    Result run(const QString &fileName)
    {
        std::vector<std::unique_ptr<FileStep>> steps;
        steps.push_back(std::make_unique<Step>(fileName, fileName));
        return run(std::move(steps));
    }

    QString outputFolder() const;
    bool exists(const QString &fileName) const;
    QByteArray bytes(const QString &fileName) const;
    // The file's records (Windows-1252 decoded), without their CR LF.
    QStringList records(const QString &fileName) const;

private:
    TestInstallation &m_installation;
};

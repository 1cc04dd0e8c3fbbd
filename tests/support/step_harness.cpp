#include "step_harness.h"

#include "format/windows1252.h"
#include "generation/file_step.h"
#include "relationships/data_packet.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "sigfis_files/remittance_files.h"
#include "test_installation.h"

#include <QDir>
#include <QFile>
#include <QTest>

std::vector<std::unique_ptr<FileStep>> remittanceStepsNamed(int exercicio, const QStringList &names)
{
    std::vector<std::unique_ptr<FileStep>> chosen;
    for (auto &step : remittanceSteps(exercicio)) {
        if (names.contains(step->fileName()))
            chosen.push_back(std::move(step));
    }
    return chosen;
}

StepHarness::StepHarness(TestInstallation &installation) : m_installation(installation)
{
    inputs.mes = 3;
    inputs.nome = QStringLiteral("Maria da Conceição Souza");
    inputs.cpf = QStringLiteral("111.444.777-35");
    inputs.dataInicioMandato = QStringLiteral("01/01/2021");
    inputs.tipoAto = QStringLiteral("1 - Lei");
    inputs.caminho = outputFolder();
    inputs.unidade = QStringLiteral("1234");
    inputs.entidade = 1;
    inputs.nomeEntidade = QStringLiteral("Prefeitura Municipal");
    QDir().mkpath(outputFolder());

    setCourtTable(QStringLiteral("FONTE_RECURSO_RJ.XML"), {QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")}, {});
    const QStringList itemFields = {QStringLiteral("ANO"), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"),
                                    QStringLiteral("TIPO")};
    setCourtTable(QStringLiteral("ESP_DESPESA_RJ.XML"), itemFields, {});
    setCourtTable(QStringLiteral("ESP_RECEITA_RJ.XML"), itemFields, {});
    setCourtTable(QStringLiteral("PLANO_CONTAS_RJ.XML"),
                  {QStringLiteral("CONTA"), QStringLiteral("DESCRICAO"), QStringLiteral("TIPO"), QStringLiteral("SEQ")},
                  {});
}

void StepHarness::setCourtTable(const QString &fileName, const QStringList &fields, const QList<QStringList> &rows)
{
    DataPacket packet;
    for (const QString &field : fields)
        packet.fields.append({field, DataPacketFieldType::String, 100, 0, {}, false});
    for (const QStringList &row : rows) {
        QVariantList values;
        for (const QString &value : row)
            values.append(value);
        packet.rows.append(values);
    }
    packet.save(m_installation.folder() + QStringLiteral("TABDEF/") + fileName);
}

StepHarness::Result StepHarness::run(std::vector<std::unique_ptr<FileStep>> steps, RunMode mode)
{
    const Installation installation(m_installation.folder());
    DatabaseSession session(installation, QStringLiteral("harness"));
    RemittanceRun remittance(installation, session.database(), m_installation.year().toInt(), std::move(steps));
    RunInputs checked = inputs;
    if (const auto problem = remittance.checkInputs(checked, mode))
        qFatal("inputs rejected: %s", qPrintable(problem->message));
    RunObserver quiet;
    const RunOutcome outcome = remittance.run(checked, quiet, mode);
    return {outcome, remittance.statusList().entries(), remittance.errorLog().rows()};
}

QString StepHarness::outputFolder() const
{
    return m_installation.folder() + QStringLiteral("saida/");
}

bool StepHarness::exists(const QString &fileName) const
{
    return QFile::exists(outputFolder() + fileName);
}

QByteArray StepHarness::bytes(const QString &fileName) const
{
    QFile file(outputFolder() + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList StepHarness::records(const QString &fileName) const
{
    QStringList lines = fromWindows1252(bytes(fileName)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

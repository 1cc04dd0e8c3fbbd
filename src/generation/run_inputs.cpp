#include "generation/run_inputs.h"

#include "common/sigfis_error.h"
#include "format/calendar.h"
#include "shell/ini_file.h"

namespace {

const QString kSection = QStringLiteral("PCERJ");

QString firebirdLiteral(const QDate &date)
{
    return QLatin1Char('\'') + date.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\'');
}

} // namespace

RunInputs RunInputs::remembered(const IniFile &parametros)
{
    RunInputs inputs;
    inputs.nome = parametros.readString(kSection, QStringLiteral("NOME"));
    inputs.cpf = parametros.readString(kSection, QStringLiteral("CPF"));
    inputs.dataInicioMandato = parametros.readString(kSection, QStringLiteral("DATA"));
    inputs.tipoAto = parametros.readString(kSection, QStringLiteral("TIPO"));
    inputs.caminho = parametros.readString(kSection, QStringLiteral("CAMINHO"));
    inputs.unidade = parametros.readString(kSection, QStringLiteral("UNIDADE"));
    inputs.entidade = parametros.readString(kSection, QStringLiteral("COD_ENT"));
    inputs.nomeEntidade = parametros.readString(kSection, QStringLiteral("NOME_ENT"));
    inputs.periodo = parametros.readString(kSection, QStringLiteral("PERIODO"));
    return inputs;
}

void RunInputs::remember(IniFile &parametros) const
{
    parametros.writeString(kSection, QStringLiteral("NOME"), nome);
    parametros.writeString(kSection, QStringLiteral("CPF"), cpf);
    parametros.writeString(kSection, QStringLiteral("DATA"), dataInicioMandato);
    parametros.writeString(kSection, QStringLiteral("TIPO"), tipoAto);
    parametros.writeString(kSection, QStringLiteral("CAMINHO"), caminho);
    parametros.writeString(kSection, QStringLiteral("UNIDADE"), unidade);
    parametros.writeString(kSection, QStringLiteral("COD_ENT"), entidade);
    parametros.writeString(kSection, QStringLiteral("NOME_ENT"), nomeEntidade);
    parametros.writeString(kSection, QStringLiteral("PERIODO"), periodo);
}

RemittancePeriod RemittancePeriod::of(const QString &mes, const QString &exercicio)
{
    bool monthOk = false;
    bool yearOk = false;
    const int month = mes.toInt(&monthOk);
    const int year = exercicio.toInt(&yearOk);
    if (!monthOk || !yearOk || month < 1 || month > 12 || year < 1 || year > 9999)
        throw SigfisError(QStringLiteral("Mês de referência ou exercício inválido: %1/%2").arg(mes, exercicio));
    return {QDate(year, month, 1), QDate(year, month, ULTIMO_DIA_MES(month, year))};
}

QString RemittancePeriod::sDtIni() const
{
    return firebirdLiteral(inicio);
}

QString RemittancePeriod::sDtFim() const
{
    return firebirdLiteral(fim);
}

QString periodoText(int month)
{
    return QStringLiteral("%1 - %2").arg(month, 2, 10, QLatin1Char('0')).arg(NOME_MES(QString::number(month)));
}

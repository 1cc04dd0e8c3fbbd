/*
 * Loads and stores a remittance's last inputs in the PCERJ section of an ini file, one key per
 * field. Texts are copied as they are read. The entity code and the month become numbers on
 * reading and text again on writing. A stored value that cannot become a number is read as none
 * rather than raising an error.
 */
#include "generation/run_inputs.h"

#include "common/sigfis_error.h"
#include "format/month_period.h"
#include "shell/ini_file.h"

namespace {

const QString kSection = QStringLiteral("PCERJ");

// "03 - Março": only the first two characters count, as the window's list
// shows every month.
std::optional<int> rememberedMonth(const QString &periodo)
{
    try {
        // For "03 - Março" only "03" is looked up. A SigfisError from monthOfText is caught and
        // read as no month.
        return MonthPeriod::monthOfText(periodo.left(2));
    } catch (const SigfisError &) {
        return std::nullopt; // not a month of the list: none is chosen
    }
}

} // namespace

std::optional<int> entityCodeOfText(const QString &text)
{
    bool isNumber = false;
    // The extra tests turn away a sign or surrounding blanks. So "01" gives 1, while "+1", " 1"
    // and "" give none.
    const int code = text.toInt(&isNumber);
    if (!isNumber || text.contains(QLatin1Char('+')) || text.trimmed() != text)
        return std::nullopt;
    return code;
}

RunInputs RunInputs::remembered(const IniFile &parametros)
{
    RunInputs inputs;
    inputs.nome = parametros.readString(kSection, QStringLiteral("NOME"));
    inputs.cpf = parametros.readString(kSection, QStringLiteral("CPF"));
    inputs.dataInicioMandato = parametros.readString(kSection, QStringLiteral("DATA"));
    inputs.tipoAto = parametros.readString(kSection, QStringLiteral("TIPO"));
    inputs.caminho = parametros.readString(kSection, QStringLiteral("CAMINHO"));
    inputs.unidade = parametros.readString(kSection, QStringLiteral("UNIDADE"));
    // A stored code that is not a whole number is read as no entity chosen.
    inputs.entidade = entityCodeOfText(parametros.readString(kSection, QStringLiteral("COD_ENT")));
    inputs.nomeEntidade = parametros.readString(kSection, QStringLiteral("NOME_ENT"));
    inputs.mes = rememberedMonth(parametros.readString(kSection, QStringLiteral("PERIODO")));
    return inputs;
}

void RunInputs::remember(IniFile &parametros) const
{
    // All nine keys are written in one call. An unchosen entity is written as an empty text, which
    // entityCodeOfText reads back as none; an unchosen month is also written empty.
    parametros.writeStrings(kSection, {{QStringLiteral("NOME"), nome},
                                       {QStringLiteral("CPF"), cpf},
                                       {QStringLiteral("DATA"), dataInicioMandato},
                                       {QStringLiteral("TIPO"), tipoAto},
                                       {QStringLiteral("CAMINHO"), caminho},
                                       {QStringLiteral("UNIDADE"), unidade},
                                       {QStringLiteral("COD_ENT"), entidade ? QString::number(*entidade) : QString()},
                                       {QStringLiteral("NOME_ENT"), nomeEntidade},
                                       {QStringLiteral("PERIODO"), mes ? monthLabel(*mes) : QString()}});
}

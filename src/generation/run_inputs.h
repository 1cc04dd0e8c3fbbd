#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class IniFile;

// The inputs of a remittance. The month and the entity are numbers from
// the window's list and field or the command line on; their texts are only
// shown and remembered.
struct RunInputs
{
    // The types of legal act the court knows, as the window lists them.
    static inline const QStringList kTiposAto = {QStringLiteral("1 - Lei"), QStringLiteral("2 - Decreto"),
                                                 QStringLiteral("3 - Portaria"), QStringLiteral("4 - Outros")};

    std::optional<int> mes;       // reference month, 1 to 12; none: not chosen
    QString nome;                 // responsible secretary
    QString cpf;
    QString dataInicioMandato;    // dd/mm/yyyy as typed
    QString tipoAto;              // "1 - Lei" ...
    QString caminho;              // output folder
    QString unidade;              // court management-unit code
    std::optional<int> entidade;  // TABEMPRESA.EMPRESA; none: not chosen
    QString nomeEntidade;
    bool ignorarContasSemRelacionamento = false;

    // TCERJPARAM.INI, section PCERJ: the last inputs, as the window's
    // controls show them ("03 - Março", "1").
    static RunInputs remembered(const IniFile &parametros);
    void remember(IniFile &parametros) const;
};

// The entity code as typed or remembered ("1", "01"); none when the text is
// not a whole number, blanks and sign included, as no query may take it.
std::optional<int> entityCodeOfText(const QString &text);

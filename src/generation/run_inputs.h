#pragma once

#include <QDate>
#include <QString>

class IniFile;

// The inputs of a remittance, as the generation window's controls hold them.
struct RunInputs
{
    QString periodo;           // "03 - Março"; only the first two characters count
    QString nome;              // responsible secretary
    QString cpf;
    QString dataInicioMandato; // dd/mm/yyyy as typed
    QString tipoAto;           // "1 - Lei" ...
    QString caminho;           // output folder
    QString unidade;           // court management-unit code
    QString entidade;          // accounting entity code
    QString nomeEntidade;
    bool ignorarContasSemRelacionamento = false;

    QString mes() const { return periodo.left(2); }

    // TCERJPARAM.INI, section PCERJ: the last inputs of the window.
    static RunInputs remembered(const IniFile &parametros);
    void remember(IniFile &parametros) const;
};

// The reference month's first and last day.
struct RemittancePeriod
{
    QDate inicio;
    QDate fim;

    // Throws SigfisError when the month or the year is not valid.
    static RemittancePeriod of(const QString &mes, const QString &exercicio);

    // The quoted Firebird literals the accounting system's screens show,
    // e.g. '01.03.2024'; the queries bind the dates instead.
    QString sDtIni() const;
    QString sDtFim() const;
    QString anoReferencia() const { return QString::number(fim.year()); }
};

// "03 - Março" for month 3.
QString periodoText(int month);

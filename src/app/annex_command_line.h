#pragma once

#include "annexes/statement_model.h"

#include <QList>
#include <QStringList>

// Exit codes of sigfis-anexo; scripts depend on them.
namespace AnnexExitCode {
constexpr int Sucesso = 0;
constexpr int EntradaInvalida = 2; // an input was refused, nothing printed
constexpr int Falha = 3;           // a database or file error
}

// Prints statements to PDF (and spreadsheet) without a display: the same
// reports as the statement windows, from the same builders.
int runAnnexCommandLine(const QStringList &arguments, const QList<StatementModel> &models);

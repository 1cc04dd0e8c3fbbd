#pragma once

#include <QStringList>

// Exit codes of sigfis-gerar; scripts depend on them.
namespace ExitCode {
constexpr int Sucesso = 0;        // no error logged
constexpr int ComErros = 1;       // files written, errors logged
constexpr int EntradaInvalida = 2; // an input check failed, nothing written
constexpr int Falha = 3;          // a database or file error ended the run
}

// The command-line generator: the same run as the generation window.
int runCommandLine(const QStringList &arguments);

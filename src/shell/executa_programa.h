#pragma once

#include <QString>

// Starts a command line as a new process of its own and never waits for it.
// The program is the first word, or the text between the first pair of
// double quotes when the line starts with one (paths with blanks). Returns
// whether the process started.
bool EXECUTA_PROGRAMA(const QString &commandLine);

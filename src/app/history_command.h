#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

class Installation;
class RunObserver;

// The kept remittances from the command line. Each prints its rows on the
// standard output, tab-separated, and returns sigfis-gerar's exit code.

// One line per kept run of the exercise (of one entity when given); a
// damaged archive is named on the standard error and skipped.
int printKeptRuns(const Installation &installation, int exercicio, std::optional<int> entidade);

// Marks the month's latest kept run as the one sent today.
int markSentRun(const Installation &installation, int exercicio, int mes, int entidade);

// Compares the month's sent run with the books today: 0 when they match,
// 1 when they differ.
int compareSentRun(const Installation &installation, QSqlDatabase database, int exercicio, int mes,
                   int entidade, RunObserver &observer);

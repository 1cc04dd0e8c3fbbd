#pragma once

#include <QCommandLineParser>
#include <QTextStream>

#include <optional>

// The month of the --mes option of the benchmarks; none, after printing why
// to `out`, when it is not 01 to 12.
std::optional<int> monthOption(const QCommandLineParser &parser, QTextStream &out);

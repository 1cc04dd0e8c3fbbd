/*
 * Reads the --mes option as a month number; a SigfisError becomes a printed message and no value.
 */
#include "app/month_option.h"

#include "common/sigfis_error.h"
#include "format/month_period.h"

std::optional<int> monthOption(const QCommandLineParser &parser, QTextStream &out)
{
    try {
        return MonthPeriod::monthOfText(parser.value(QStringLiteral("mes")));
    } catch (const SigfisError &error) {
        out << error.message() << '\n';
        return std::nullopt;
    }
}

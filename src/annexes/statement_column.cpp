/*
 * Lays out a statement's column headings in a header band and the matching field cells in a detail
 * band, walking the columns left to right. Runs of adjacent columns sharing a non-empty upper
 * heading line form a group. A group prints its upper line once across the span over a half-height
 * rule, with each column's lower part beneath. A column outside a group prints its whole heading
 * over the full height. Detail cells take `detail.height`, so the caller sets that before calling.
 */
#include "annexes/statement_column.h"

#include <algorithm>

using namespace report;

namespace {

// "Valor R$\nUnitário" → "Valor R$"; a heading of one line has no upper part.
QString upperLine(const StatementColumn &column)
{
    // Only the first newline counts: "A\nB\nC" gives the upper line "A" and the lower part "B\nC".
    const qsizetype breakAt = column.heading.indexOf(QLatin1Char('\n'));
    return breakAt < 0 ? QString() : column.heading.left(breakAt);
}

} // namespace

void layOutColumns(const QList<StatementColumn> &columns, double top, double height, double headingPoints,
                   Band &header, Band &detail, const QStringList &memos)
{
    // The box spans the sum of the column widths, whatever the page width is.
    double width = 0;
    for (const StatementColumn &column : columns)
        width += column.width;
    header.elements.append(box({0, top, width, height}, 0.3));
    const Style headingStyle = bold(headingPoints, Qt::AlignHCenter);
    const double half = height / 2;
    double left = 0;
    for (qsizetype i = 0; i < columns.size();) {
        // Neighbours that share their upper line print it once across them,
        // over a rule, with each one's lower line beneath.
        const QString upper = upperLine(columns.at(i));
        qsizetype end = i + 1;
        // One-line headings have an empty upper line and are never grouped, even when two
        // neighbours are identical.
        while (!upper.isEmpty() && end < columns.size() && upperLine(columns.at(end)) == upper)
            ++end;
        // No rule is drawn at the left edge; the box already closes it.
        if (left > 0)
            header.elements.append(line({left, top}, {left, top + height}));
        if (end - i > 1) {
            double spanWidth = 0;
            for (qsizetype j = i; j < end; ++j)
                spanWidth += columns.at(j).width;
            header.elements.append(text({left, top, spanWidth, half}, upper, headingStyle));
            header.elements.append(line({left, top + half}, {left + spanWidth, top + half}));
        }
        for (qsizetype j = i; j < end; ++j) {
            const StatementColumn &column = columns.at(j);
            if (end - i > 1) {
                // Inside a group the rules between columns run only through the lower half, so the
                // shared upper line reads across them.
                if (j > i)
                    header.elements.append(line({left, top + half}, {left, top + height}));
                // Dropping the upper line and its newline turns "Valor R$\nUnitário" into
                // "Unitário".
                header.elements.append(text({left, top + half, column.width, half},
                                            column.heading.mid(upper.size() + 1), headingStyle));
            } else {
                header.elements.append(text({left, top, column.width, height}, column.heading, headingStyle));
            }
            const QRectF rect(left + 1, 0, column.width - 2, detail.height);
            // Memo cells use plain 8 pt with its default alignment and no display format; the
            // column's own alignment and format apply only to ordinary fields.
            detail.elements.append(memos.contains(column.field)
                                       ? memo(rect, column.field, plain(8))
                                       : field(rect, column.field, plain(8, column.alignment), column.format));
            left += column.width;
        }
        i = end;
    }
    // max() keeps a taller height the caller already set: a top of 16 and a height of 9 give at
    // least 26 mm.
    header.height = std::max(header.height, top + height + 1);
}

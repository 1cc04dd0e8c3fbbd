/*
 * Builds the signature grid as a single band. It draws an outer box, a header row of column titles
 * and three labelled rows, with a vertical rule at each column's left edge. It also prints any
 * texts `filled` supplies.
 */
#include "annexes/signature_grid.h"

#include <QStringList>

using namespace report;

Band signatureGrid(double width, const QList<QStringList> &filled)
{
    const QStringList columns = {QStringLiteral("Elaborado por"), QStringLiteral("Conferido por"),
                                 QStringLiteral("Visto"), QStringLiteral("Data")};
    const QStringList rows = {QStringLiteral("Nome"), QStringLiteral("Matrícula"), QStringLiteral("Assinatura")};
    constexpr double kLabelWidth = 22;
    constexpr double kRowHeight = 5;
    // For a 284.3 mm body, (284.3 − 22) / 4 gives columns 65.575 mm wide.
    const double columnWidth = (width - kLabelWidth) / columns.size();
    Band band;
    // Four 5 mm rows (titles plus three) make a box from 0.5 to 20.5 mm, and 0.5 mm below it gives
    // a 21 mm band.
    band.height = kRowHeight * (rows.size() + 1) + 1;
    band.elements.append(box({0, 0.5, width, kRowHeight * (rows.size() + 1)}));
    for (int i = 0; i < columns.size(); ++i) {
        const double left = kLabelWidth + i * columnWidth;
        // The first column's rule, at 22 mm, is the one that separates the row labels from the
        // grid.
        band.elements.append(line({left, 0.5}, {left, band.height - 0.5}));
        band.elements.append(text({left, 0.5, columnWidth, kRowHeight}, columns.at(i), bold(7, Qt::AlignHCenter)));
        // value() returns an empty list for a column that `filled` leaves out, so that column
        // stays blank. Texts beyond the three rows are ignored.
        const QStringList values = filled.value(i);
        for (int row = 0; row < values.size() && row < rows.size(); ++row)
            band.elements.append(text({left + 1, 0.5 + kRowHeight * (row + 1), columnWidth - 2, kRowHeight},
                                      values.at(row), plain(7, Qt::AlignHCenter)));
    }
    for (int i = 0; i < rows.size(); ++i) {
        const double top = 0.5 + kRowHeight * (i + 1);
        band.elements.append(line({0, top}, {width, top}));
        band.elements.append(text({1, top, kLabelWidth - 1, kRowHeight}, rows.at(i), plain(7)));
    }
    return band;
}

#include "annexes/statement_column.h"

using namespace report;

void layOutColumns(const QList<StatementColumn> &columns, double top, double height, double headingPoints,
                   Band &header, Band &detail)
{
    double left = 0;
    for (const StatementColumn &column : columns) {
        header.elements.append(
            text({left, top, column.width, height}, column.heading, bold(headingPoints, Qt::AlignHCenter)));
        if (left > 0)
            header.elements.append(line({left, top}, {left, top + height}));
        detail.elements.append(field({left + 1, 0, column.width - 2, detail.height}, column.field,
                                     plain(8, column.alignment), column.format));
        left += column.width;
    }
    header.height = top + height + 1;
}

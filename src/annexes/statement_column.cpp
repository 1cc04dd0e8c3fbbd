#include "annexes/statement_column.h"

#include <algorithm>

using namespace report;

void layOutColumns(const QList<StatementColumn> &columns, double top, double height, double headingPoints,
                   Band &header, Band &detail, const QStringList &memos)
{
    double width = 0;
    for (const StatementColumn &column : columns)
        width += column.width;
    header.elements.append(box({0, top, width, height}, 0.3));
    double left = 0;
    for (const StatementColumn &column : columns) {
        header.elements.append(
            text({left, top, column.width, height}, column.heading, bold(headingPoints, Qt::AlignHCenter)));
        if (left > 0)
            header.elements.append(line({left, top}, {left, top + height}));
        const QRectF rect(left + 1, 0, column.width - 2, detail.height);
        detail.elements.append(memos.contains(column.field)
                                   ? memo(rect, column.field, plain(8))
                                   : field(rect, column.field, plain(8, column.alignment), column.format));
        left += column.width;
    }
    header.height = std::max(header.height, top + height + 1);
}

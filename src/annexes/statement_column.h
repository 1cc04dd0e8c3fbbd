#pragma once

#include "report/report_definition.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

// A column of a statement's list: its heading ("\n" between lines), the
// field it prints, its width in millimetres, its alignment and display format.
struct StatementColumn
{
    QString heading;
    QString field;
    double width;
    Qt::Alignment alignment;
    QString format;
};

// The columns side by side from the left: their headings (bold 7 pt) in a
// box `height` high at `top` of `header`, with a line between columns, and
// their fields (8 pt) in `detail`; the fields named in `memos` wrap and
// grow the detail.
void appendColumns(report::Band &header, double top, double height, report::Band &detail,
                   const QList<StatementColumn> &columns, const QStringList &memos = {});

#pragma once

#include "report/report_definition.h"

#include <QList>
#include <QString>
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

// Lays the columns side by side from the left margin: each bold heading in
// the box of `header` that starts at `top` and is `height` high, a rule
// between two headings, and each field in `detail`, as high as its band.
// `header` ends one millimetre below the box.
void layOutColumns(const QList<StatementColumn> &columns, double top, double height, double headingPoints,
                   report::Band &header, report::Band &detail);

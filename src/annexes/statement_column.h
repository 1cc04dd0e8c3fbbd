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

// Lays the columns side by side from the left margin: a box round the
// headings at `top` of `header`, `height` high, each bold heading in it with
// a rule between two, and each field in `detail`, as high as its band; the
// fields named in `memos` wrap and grow the detail. Neighbouring headings
// with the same first line ("Valor R$\nUnitário", "Valor R$\nGlobal") share
// that line, printed once across them. `header` ends at least one millimetre
// below the box.
void layOutColumns(const QList<StatementColumn> &columns, double top, double height, double headingPoints,
                   report::Band &header, report::Band &detail, const QStringList &memos = {});

#pragma once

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

#pragma once

#include "report/report_definition.h"

#include <QImage>
#include <QSqlDatabase>
#include <QString>

// What the page frame of every statement prints from the database: the
// installation record (CADCLI, every column) and the coat of arms (LOGO).
struct StatementHeading
{
    report::Row cadcli;
    QImage logo; // null when the table holds no readable picture

    // Throws SigfisError when the database cannot be read.
    static StatementHeading read(QSqlDatabase database);

    QString value(const QString &column) const { return cadcli.value(column).toString().trimmed(); }
};

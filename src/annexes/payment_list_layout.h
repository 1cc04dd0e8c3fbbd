#pragma once

#include "annexes/statement_heading.h"
#include "report/report_definition.h"

#include <QList>
#include <QString>

// The layout shared by the two lists of payments: centred heading lines,
// the page count at the left and the period at the right, a ruled row of
// column headings, detail lines with vertical rules, and a summary with the
// grand totals and the signatures of the mayor and the accountant.
struct PaymentListLayout
{
    struct Column
    {
        QString heading; // "\n" between its lines
        QString field;
        double width = 0; // millimetres
        Qt::Alignment alignment = Qt::AlignLeft;
        QString format;
        bool wraps = false;
        QString total; // exact decimal text of the column's grand total, empty for none
    };

    QString name;
    QPageSize::PageSizeId paper = QPageSize::A4;
    QList<std::pair<QString, double>> headingLines; // text and point size, bold and centred
    QString referencia;
    double referenciaPointSize = 10;
    QList<Column> columns; // their widths fill the body's width
    StatementHeading heading; // the signers: PREN over PRE, CONN over CON

    report::ReportDefinition definition() const;
};

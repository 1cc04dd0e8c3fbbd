#pragma once

#include "annexes/statement_heading.h"
#include "report/report_definition.h"

#include <QPageLayout>
#include <QString>

// The page frame that every statement shares: A4 with 6.35 mm margins, at
// the top of each page the coat of arms, the entity's name, address, tax
// number, "Exercício:" and "Página x de y", the statement's title under
// them, and the model's line at the foot of the page.

inline const QString kStatementAmount = QStringLiteral("$#,0.00;-$#,0.00");
inline const QString kStatementDate = QStringLiteral("dd/mm/yyyy");

struct StatementPage
{
    QString title;  // 10 pt bold under the frame; also the document's name
    QString footer; // 7 pt, "Deliberação TCE-RJ Nº 200/96 - Modelo n"
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
};

// The report with its page set up, the frame as its page header and the
// footer as its page footer; the statement adds its own bands, and its
// column headings under the frame with appendBelow().
report::ReportDefinition framedStatement(const StatementHeading &heading, const StatementPage &page);

// Adds the elements of `below` under those of `band`, which grows by its height.
void appendBelow(report::Band &band, const report::Band &below);

#pragma once

#include <QList>
#include <QString>

namespace report {
class Report;
}

// The order in which the court's SIGFIS system imports the remittance
// files, each with the SIGFIS menu that imports it.
struct ImportGuideEntry
{
    QString fileName;
    QString menuPath;
};

const QList<ImportGuideEntry> &importSequence();

// The guide for the files present in the folder, in import order: four
// heading lines, then each present file's line ("Cargo.txt          |Cadastro/
// Cargos") followed by a rule. File names are matched without regard to case.
// Lines end with "\n".
QString buildImportGuide(const QString &outputFolder);

// The guide's print (Letter): the text in a fixed-pitch font over as many
// pages as it needs, closed by "F I M".
report::Report importGuideReport(const QString &text);

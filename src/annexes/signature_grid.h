#pragma once

#include "report/report_definition.h"

#include <QList>
#include <QStringList>

// The blank grid that the lists of commitments leave for the signatures:
// "Elaborado por", "Conferido por", "Visto" and "Data" across, "Nome",
// "Matrícula" and "Assinatura" down, as many millimetres high as it returns.
// `filled` gives, column by column, the texts printed in its rows from the
// top ("Nome", then "Matrícula"); columns and rows it leaves out stay blank
// for hand signature.
report::Band signatureGrid(double width, const QList<QStringList> &filled = {});

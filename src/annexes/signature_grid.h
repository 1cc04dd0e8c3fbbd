#pragma once

#include "report/report_definition.h"

// The blank grid that the lists of commitments leave for the signatures:
// "Elaborado por", "Conferido por", "Visto" and "Data" across, "Nome",
// "Matrícula" and "Assinatura" down, as many millimetres high as it returns.
report::Band signatureGrid(double width);

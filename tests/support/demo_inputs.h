#pragma once

#include "generation/run_inputs.h"

#include <QString>

class DatabaseSession;

// The inputs of a remittance of the demo's entity 1 (with its name and
// unit) by the demo's responsible secretary, into `caminho`.
RunInputs demoInputs(DatabaseSession &session, int mes, const QString &caminho);

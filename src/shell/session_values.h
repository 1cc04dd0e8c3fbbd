#pragma once

#include <QString>

// The accounting system's current entity, read from its registry values when
// the main window shows; the statements that filter by entity use them.
extern QString EMPRESA_ATUAL; // entity code as the registry holds it, empty when absent
extern bool MULTI_EMPRESA;    // several entities share the database and EMPRESA_ATUAL names one of them

#pragma once

#include <optional>

// The accounting system's current entity, read from its registry values when
// the main window shows; the statements that filter by entity use them.
extern std::optional<int> EMPRESA_ATUAL; // the registry's entity; none when absent or not a number
extern bool MULTI_EMPRESA; // several entities share the database and EMPRESA_ATUAL names one of them

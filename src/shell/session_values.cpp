#include "shell/session_values.h"

std::optional<int> EMPRESA_ATUAL;
bool MULTI_EMPRESA = false;

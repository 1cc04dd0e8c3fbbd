#include "shell/session_values.h"

QString EMPRESA_ATUAL;
bool MULTI_EMPRESA = false;

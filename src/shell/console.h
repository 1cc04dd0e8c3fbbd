#pragma once

#include <QTextStream>

// The standard output and error of the command-line tools, as UTF-8 text.
QTextStream &standardOutput();
QTextStream &standardError();

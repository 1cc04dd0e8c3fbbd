#include "shell/console.h"

#include <cstdio>

// Each stream is created on first use and shared by every later caller.
QTextStream &standardOutput()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &standardError()
{
    static QTextStream stream(stderr);
    return stream;
}

#pragma once

#include <QString>
#include <QStringList>

// Starts a command line as a new process of its own and never waits for it.
// The program is the first word, or the text between the first pair of
// double quotes when the line starts with one (paths with blanks). Returns
// whether the process started.
bool EXECUTA_PROGRAMA(const QString &commandLine);

// Starts a program with its arguments as a process of its own and never
// waits for it; returns whether it started. Like every program this system
// starts, it inherits none of our open files (the database, its locks), so
// it may outlive us and we may reconnect while it runs.
bool startDetachedProgram(const QString &program, const QStringList &arguments);

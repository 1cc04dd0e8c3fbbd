#pragma once

#include <QString>

// Creates a new, empty accounting database (Firebird 3, dialect 3, WIN1252)
// from the schema script shipped inside the program, with asynchronous
// writes when gfix is at hand. Used by the demo installation and by the
// tests; the program itself never creates databases.
// Throws SigfisError when isql cannot be run or the script fails.
void createAccountingDatabase(const QString &fdbPath, const QString &user, const QString &password);

// The schema script of the accounting database.
QString accountingSchemaScript();

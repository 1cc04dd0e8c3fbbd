#pragma once

#include <QString>

#include <optional>

// The character set an accounting database declares: none in older ones
// (holding Windows-1252 bytes), WIN1252 or UTF8 in newer ones.
enum class DeclaredCharacterSet { None, Win1252, Utf8 };

// "NONE", "WIN1252" or "UTF8", as Firebird names them.
QString characterSetName(DeclaredCharacterSet set);
std::optional<DeclaredCharacterSet> characterSetNamed(const QString &name);

// Creates a new, empty accounting database (Firebird 3, dialect 3) in the
// character set from the schema script shipped inside the program, with
// asynchronous writes when gfix is at hand. Used by the demo installation and
// by the tests; the program itself never creates databases.
// Throws SigfisError when isql cannot be run or the script fails.
void createAccountingDatabase(const QString &fdbPath, const QString &user, const QString &password,
                              DeclaredCharacterSet set = DeclaredCharacterSet::Win1252);

// The schema script of the accounting database.
QString accountingSchemaScript();

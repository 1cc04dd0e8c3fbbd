#pragma once

#include <QString>

// The court's four parameter tables in the folder given, consistent with the
// demo's own codes: most related codes are there, a few are not.
void writeDemoCourtTables(const QString &tabdefFolder, int year);

// The Word templates the annex browser opens from TABDEF/rj: small RTF
// documents under the .doc names Word expects.
void writeDemoTemplates(const QString &templateFolder);

// The justification text of the write-off term, kept in the year folder.
void writeDemoWriteOffJustification(const QString &yearFolder);

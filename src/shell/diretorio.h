#pragma once

#include <QChar>
#include <QString>

struct KeboSettings;

// Folder of the accounting installation named by a short kind code: "D" year
// data folder, "TD" parameter tables, "B" database folder, and the backup,
// temporary, export, import and earlier-year folders. Paths for this machine
// use localSeparator; paths handed to the database server use "/" when the
// server runs Linux and "\" otherwise. Kinds that name a work folder create it
// (one level) and throw SigfisError when that fails; a non-numeric year or
// year offset throws SigfisError too.
QString DIRETORIO(const KeboSettings &settings, const QString &kind, QChar localSeparator);

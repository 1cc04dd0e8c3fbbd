#pragma once

#include <QString>

// The accounting system's per-user values: MULT ("SIM" when several entities
// share one database) and EMPRESA (code of the entity selected there).
struct KeboRegistryValues
{
    QString mult;
    QString empresa;
};

// Reads the values without creating anything; absent values read as empty.
// Windows: HKEY_CURRENT_USER\Software\KEBO8. Elsewhere the accounting system
// keeps them in an INI file, section KEBO8: the file named by the environment
// variable SIGFIS_REGISTRO, else the installation's own registro.ini when it
// has one, else KEBO8/registro.ini in the user's configuration folder.
KeboRegistryValues readKeboRegistry(const QString &installationFolder);

// The installation's own registry file, for an installation that no
// accounting system runs beside (the demo).
QString installationRegistryPath(const QString &installationFolder);
void writeKeboRegistry(const QString &path, const KeboRegistryValues &values);

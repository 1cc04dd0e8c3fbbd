#include "shell/kebo_registry.h"

#ifdef Q_OS_WIN
#include <QSettings>
#else
#include "shell/ini_file.h"

#include <QStandardPaths>
#endif

KeboRegistryValues readKeboRegistry()
{
    KeboRegistryValues values;
#ifdef Q_OS_WIN
    // Reading through QSettings never creates the key.
    const QSettings key(QStringLiteral("HKEY_CURRENT_USER\\Software\\KEBO8"), QSettings::NativeFormat);
    values.mult = key.value(QStringLiteral("MULT")).toString();
    values.empresa = key.value(QStringLiteral("EMPRESA")).toString();
#else
    QString path = qEnvironmentVariable("SIGFIS_REGISTRO");
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/KEBO8/registro.ini");
    const IniFile file(path);
    values.mult = file.readString(QStringLiteral("KEBO8"), QStringLiteral("MULT"));
    values.empresa = file.readString(QStringLiteral("KEBO8"), QStringLiteral("EMPRESA"));
#endif
    return values;
}

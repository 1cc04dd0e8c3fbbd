#include "shell/kebo_registry.h"

#include "shell/ini_file.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QSettings>
#else
#include <QStandardPaths>
#endif

namespace {

const QString kSection = QStringLiteral("KEBO8");
const QString kMult = QStringLiteral("MULT");
const QString kEmpresa = QStringLiteral("EMPRESA");

#ifndef Q_OS_WIN
QString registryPath(const QString &installationFolder)
{
    const QString named = qEnvironmentVariable("SIGFIS_REGISTRO");
    if (!named.isEmpty())
        return named;
    const QString own = installationRegistryPath(installationFolder);
    if (QFileInfo::exists(own))
        return own;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/KEBO8/registro.ini");
}
#endif

} // namespace

KeboRegistryValues readKeboRegistry(const QString &installationFolder)
{
    KeboRegistryValues values;
#ifdef Q_OS_WIN
    Q_UNUSED(installationFolder);
    // Reading through QSettings never creates the key.
    const QSettings key(QStringLiteral("HKEY_CURRENT_USER\\Software\\KEBO8"), QSettings::NativeFormat);
    values.mult = key.value(kMult).toString();
    values.empresa = key.value(kEmpresa).toString();
#else
    const IniFile file(registryPath(installationFolder));
    values.mult = file.readString(kSection, kMult);
    values.empresa = file.readString(kSection, kEmpresa);
#endif
    return values;
}

QString installationRegistryPath(const QString &installationFolder)
{
    return QDir(installationFolder).filePath(QStringLiteral("registro.ini"));
}

void writeKeboRegistry(const QString &path, const KeboRegistryValues &values)
{
    IniFile(path).writeStrings(kSection, {{kMult, values.mult}, {kEmpresa, values.empresa}});
}

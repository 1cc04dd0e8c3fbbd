#include "shell/loaded_modules.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#ifdef Q_OS_LINUX
#include <elf.h>
#include <link.h>
#endif

namespace {

LoadedModule programModule()
{
    LoadedModule program;
    program.fileName = QCoreApplication::applicationFilePath();
    program.contains.append(QFileInfo(program.fileName).completeBaseName() + QStringLiteral(" (Main Unit )"));
    return program;
}

bool isUnderPluginFolder(const QString &fileName)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    const QStringList folders = QCoreApplication::libraryPaths();
    return std::any_of(folders.cbegin(), folders.cend(), [&path](const QString &folder) {
        return path.startsWith(QDir(folder).absolutePath() + QLatin1Char('/'));
    });
}

// What a Qt plugin says of itself in its metadata; nothing for other modules.
void describePlugin(LoadedModule &module)
{
    if (!isUnderPluginFolder(module.fileName))
        return;
    const QJsonObject metaData = QPluginLoader(module.fileName).metaData();
    if (metaData.isEmpty())
        return;
    const int version = metaData.value(QStringLiteral("version")).toInt();
    module.description = QStringLiteral("%1, Qt %2.%3.%4")
                             .arg(metaData.value(QStringLiteral("className")).toString())
                             .arg((version >> 16) & 0xff)
                             .arg((version >> 8) & 0xff)
                             .arg(version & 0xff);
    module.contains.append(metaData.value(QStringLiteral("IID")).toString());
    const QJsonArray keys = metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
    for (const QJsonValue &key : keys)
        module.contains.append(key.toString());
}

#ifdef Q_OS_LINUX
// The DT_NEEDED names of a loaded object's dynamic section. The loader
// relocates the string-table address in most objects but not in read-only
// ones such as the vDSO, where it is still an offset from the load address.
QStringList neededLibraries(const dl_phdr_info *info)
{
    QStringList needed;
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        if (info->dlpi_phdr[i].p_type != PT_DYNAMIC)
            continue;
        const auto *dynamic = reinterpret_cast<const ElfW(Dyn) *>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
        ElfW(Addr) strings = 0;
        for (const ElfW(Dyn) *entry = dynamic; entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_STRTAB)
                strings = entry->d_un.d_ptr;
        }
        if (strings == 0)
            return needed;
        if (strings < info->dlpi_addr)
            strings += info->dlpi_addr;
        for (const ElfW(Dyn) *entry = dynamic; entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_NEEDED)
                needed.append(QString::fromLocal8Bit(reinterpret_cast<const char *>(strings + entry->d_un.d_val)));
        }
    }
    return needed;
}

int collectModule(dl_phdr_info *info, size_t, void *data)
{
    auto &modules = *static_cast<QList<LoadedModule> *>(data);
    // The loader lists the program first, without a name.
    const bool program = modules.isEmpty() && info->dlpi_name[0] == '\0';
    LoadedModule module;
    if (program) {
        module = programModule();
    } else {
        module.fileName = QString::fromLocal8Bit(info->dlpi_name);
        describePlugin(module);
    }
    if (module.fileName.isEmpty())
        return 0;
    module.needed = neededLibraries(info);
    modules.append(module);
    return 0;
}
#endif

} // namespace

QList<LoadedModule> loadedModules()
{
    QList<LoadedModule> modules;
#ifdef Q_OS_LINUX
    dl_iterate_phdr(collectModule, &modules);
#else
    modules.append(programModule());
#endif
    return modules;
}

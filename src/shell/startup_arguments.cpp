#include "shell/startup_arguments.h"

#include "common/sigfis_error.h"

StartupArguments StartupArguments::parse(const QStringList &arguments, const QString &defaultFolder)
{
    const QString option = QStringLiteral("--instalacao");
    StartupArguments parsed;
    parsed.installationFolder = defaultFolder;
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        QString folder;
        if (i > 0 && argument == option)
            folder = arguments.value(++i);
        else if (i > 0 && argument.startsWith(option + QLatin1Char('=')))
            folder = argument.mid(option.size() + 1);
        else {
            positional.append(argument);
            continue;
        }
        if (folder.isEmpty())
            throw SigfisError(QStringLiteral("Informe a pasta da instalação depois de %1.").arg(option));
        parsed.installationFolder = folder;
    }
    parsed.design = positional.value(2) == QLatin1String("design");
    return parsed;
}
